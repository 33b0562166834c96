// The diagrams window at work on the offscreen platform: the mode animation only while its tab
// shows, its rests as timer states while the event loop runs on, printing (the preview replaced
// by a hook) that stops the animation, export to PNG, SVG and PDF, the diagrams report from the
// hidden "Impressões" picture, the dynamics variant with its two picture viewers, and closing.
#include "Apoio_Diagramas.hpp"
#include "documents/Relatorio_Diagramas.hpp"
#include "report/UComandos.hpp"
#include "report/UPagina.hpp"
#include "report/UReporte.hpp"
#include "report/windows/UFRView.hpp"
#include "vibration/windows/Animador_Modo.hpp"
#include "vibration/windows/Imprimir_Grafico.hpp"
#include "vibration/windows/Janelas_Diagramas.hpp"
#include "vibration/windows/Visores_Dinamica.hpp"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <regex>

using namespace orvalis;
using namespace diagramas_testes;
using orvalis_testes::Esperar;
using orvalis_testes::Quando_Aberta;
using Estado = Animador_Modo::Estado;

namespace {

// Records the charts the print preview would have shown.
struct Impressoes_Gravadas {
    std::vector<std::string> Titulos;
    // Installs the preview hook so printing records the chart's first title line instead of
    // opening a preview; the lambda captures this, hence the destructor's reset.
    Impressoes_Gravadas() {
        Definir_Pre_Visualizacao_Grafico(
            [this](QWidget*, const Modelo_Grafico& g) { Titulos.push_back(g.Titulo.at(0)); });
    }
    // Clears the hook with an empty function, so later tests never call into a destroyed recorder.
    ~Impressoes_Gravadas() { Definir_Pre_Visualizacao_Grafico({}); }
};

template <class T> T* Filho(QWidget& w, const QString& nome) {
    // EXPECT rather than ASSERT so the helper can return a value; a missing child is reported and
    // comes back as nullptr.
    T* f = w.findChild<T*>(nome);
    EXPECT_NE(f, nullptr) << nome.toStdString();
    return f;
}

double Amplitude_Desenhada(const TFormDesenhaDiagramas& j) {
    // The station where the mode reaches 1 shows the amplitude drawn.
    const auto& modo = j.Dados().Modal.Modo;
    // Index of the largest |mode| value, where dividing by modo[i] is best conditioned; e.g. a
    // mode peak of -0.8 drawn at -0.08 gives 0.1.
    const std::size_t i = static_cast<std::size_t>(
        std::max_element(modo.begin(), modo.end(),
                         [](double a, double b) { return std::fabs(a) < std::fabs(b); }) -
        modo.begin());
    return j.Grafico(TFormDesenhaDiagramas::Aba_Modo).Serie(Serie_Modo)->Pontos[i].y / modo[i];
}

} // namespace

TEST(TFormDesenhaDiagramas, Imprimir_Cada_Aba_E_Parar_A_Animacao) {
    Preparar();
    Impressoes_Gravadas impressoes;
    TFormDesenhaDiagramas j(Laje_Carregada(3.4, 4.2), Tipo_Catalogo(3));
    Janela_Mostrada m(j);
    QPushButton* animacao = j.Botao_Animacao();
    EXPECT_FALSE(j.Animador().Activo()); // opened on the shear tab

    j.Mostrar_Aba(TFormDesenhaDiagramas::Aba_Modo);
    EXPECT_TRUE(j.Animador().Activo());
    EXPECT_EQ(animacao->text().toStdString(), Parar_Animacao);
    // Print buttons are named after their tab index, as the loop below does with Imprimir_%1;
    // printing here must stop the animation and reset the button text.
    Filho<QPushButton>(j, QStringLiteral("Imprimir_2"))->click();
    EXPECT_FALSE(j.Animador().Activo());
    EXPECT_EQ(animacao->text().toStdString(), Iniciar_Animacao);
    // One title means the print went through the recording hook exactly once.
    ASSERT_EQ(impressoes.Titulos.size(), 1u);
    EXPECT_EQ(impressoes.Titulos[0], "Modo de Vibração ");

    // Every tab prints its own chart; three of them export.
    const struct {
        TFormDesenhaDiagramas::Aba Aba;
        const char* Titulo;
        bool Exporta;
    } casos[] = {{TFormDesenhaDiagramas::Aba_Corte, "Diagrama de Esforço Transverso", true},
                 {TFormDesenhaDiagramas::Aba_Momentos, "Diagrama de Momentos ", true},
                 {TFormDesenhaDiagramas::Aba_Corte_Horizontal, "Esforço de Corte Horizontal", false},
                 {TFormDesenhaDiagramas::Aba_Deformada, "Deformada em mm", false},
                 {TFormDesenhaDiagramas::Aba_Conforto, "Gráfico de OM-RMS90 - Amortecimento de 3%", true}};
    for (const auto& c : casos) {
        j.Mostrar_Aba(c.Aba);
        Filho<QPushButton>(j, QStringLiteral("Imprimir_%1").arg(c.Aba))->click();
        EXPECT_EQ(impressoes.Titulos.back(), c.Titulo);
        // The export button exists only on tabs whose case says Exporta.
        EXPECT_EQ(j.findChild<QPushButton*>(QStringLiteral("Exportar_%1").arg(c.Aba)) != nullptr, c.Exporta);
    }
    // The mode tab has no export button.
    EXPECT_EQ(j.findChild<QPushButton*>(QStringLiteral("Exportar_2")), nullptr);
}

TEST(TFormDesenhaDiagramas, Pausas_Da_Animacao_Nao_Param_O_Ciclo_De_Eventos) {
    Preparar();
    TFormDesenhaDiagramas j(Laje_Carregada(3.4, 4.2), Tipo_Catalogo(3));
    Janela_Mostrada m(j);
    j.Mostrar_Aba(TFormDesenhaDiagramas::Aba_Modo);
    Animador_Modo& a = j.Animador();
    ASSERT_TRUE(a.Activo());

    int tiques = 0;
    // A 10 ms counter that only advances while the event loop runs, used to prove the animator's
    // rests are timer states, not blocking waits.
    QTimer contador;
    QObject::connect(&contador, &QTimer::timeout, [&] { ++tiques; });
    contador.start(10);

    // Rising through 0.1: the new amplitude waits 1000 ms, then is drawn.
    a.Parar();
    a.Animacao().Colocar(0, 1);
    a.Iniciar();
    ASSERT_TRUE(Esperar([&] { return a.Estado_Actual() == Estado::Pausa_Antes; }, 1000));
    EXPECT_EQ(a.Temporizador().interval(), 1000);
    // In Pausa_Antes the new amplitude is not drawn yet, so the opening amplitude is still shown.
    EXPECT_DOUBLE_EQ(Amplitude_Desenhada(j), 1.0); // still the amplitude shown on opening
    const int antes = tiques;
    // A predicate that is never true just lets the loop run 300 ms; about 30 ticks fit, and only
    // 10 are demanded to allow for a slow machine.
    Esperar([] { return false; }, 300);
    EXPECT_GE(tiques - antes, 10); // the loop kept running through the rest
    // The 2000 ms limit covers the 1000 ms rest with margin.
    ASSERT_TRUE(Esperar([&] { return a.Estado_Actual() == Estado::A_Correr; }, 2000));
    EXPECT_NEAR(Amplitude_Desenhada(j), 0.1, 1e-12);

    // Past 1: a rest of 2500 ms; the user leaves the tab meanwhile and the swing stops at once.
    a.Parar();
    a.Animacao().Colocar(10, 1);
    a.Iniciar();
    ASSERT_TRUE(Esperar([&] { return a.Estado_Actual() == Estado::Pausa_Antes; }, 1000));
    EXPECT_EQ(a.Temporizador().interval(), 2500);
    // Leaving the mode tab must stop the timer at once, mid-rest, and reset the button text.
    j.Mostrar_Aba(TFormDesenhaDiagramas::Aba_Deformada);
    EXPECT_EQ(a.Estado_Actual(), Estado::Parado);
    EXPECT_FALSE(a.Temporizador().isActive());
    EXPECT_EQ(j.Botao_Animacao()->text().toStdString(), Iniciar_Animacao);

    // Sinking through the middle: drawn at once, then a rest of 500 ms before the next tick.
    j.Mostrar_Aba(TFormDesenhaDiagramas::Aba_Modo);
    a.Parar();
    a.Animacao().Colocar(1, -1);
    a.Iniciar();
    // In Pausa_Depois the amplitude is drawn first and the rest follows.
    ASSERT_TRUE(Esperar([&] { return a.Estado_Actual() == Estado::Pausa_Depois; }, 1000));
    EXPECT_EQ(a.Temporizador().interval(), 500);
    EXPECT_NEAR(Amplitude_Desenhada(j), 0.0, 1e-12);

    // The button stops and starts it; closing stops it.
    j.Botao_Animacao()->click();
    EXPECT_FALSE(a.Activo());
    j.Botao_Animacao()->click();
    EXPECT_TRUE(a.Activo());
    EXPECT_EQ(j.Botao_Animacao()->text().toStdString(), Parar_Animacao);
    j.Fechar();
    // Closing is awaited through visibility; only then is the animator checked.
    EXPECT_TRUE(Esperar([&] { return !j.isVisible(); }));
    EXPECT_FALSE(a.Activo());
}

TEST(TFormDesenhaDiagramas, Exportar_Em_PNG_SVG_E_PDF) {
    Preparar();
    TFormDesenhaDiagramas j(Laje_Carregada(3.4, 4.2), Tipo_Catalogo(3));
    Janela_Mostrada m(j);
    const Modelo_Grafico& g = j.Grafico(TFormDesenhaDiagramas::Aba_Momentos);
    orvalis_testes::Pasta_Temporaria pasta;
    const struct {
        Formato_Grafico Formato;
        const char* Nome;
        // W and H are pixels for PNG and SVG and millimetres for PDF; the two PDF cases are
        // landscape and portrait A4.
        int W, H;
    } casos[] = {{Formato_Grafico::PNG, "m.png", 1600, 900},
                 {Formato_Grafico::SVG, "m.svg", 1200, 700},
                 {Formato_Grafico::PDF, "m.pdf", 297, 210},
                 {Formato_Grafico::PDF, "a4.pdf", 210, 297}};
    for (const auto& c : casos) {
        const auto f = pasta / c.Nome;
        ASSERT_TRUE(Exportar_Grafico(g, f, c.Formato, c.W, c.H)) << c.Nome;
        // After a successful export no file with the ".parcial" suffix is left in the folder.
        EXPECT_FALSE(std::filesystem::exists(pasta / (std::string(c.Nome) + ".parcial")));
        const std::string bytes = orvalis_testes::Ler_Ficheiro(f);
        switch (c.Formato) {
        case Formato_Grafico::PNG: {
            const QImage img(QString::fromStdString(f.string()));
            EXPECT_EQ(img.size(), QSize(c.W, c.H));
            break;
        }
        case Formato_Grafico::SVG:
            EXPECT_NE(bytes.find("viewBox=\"0 0 " + std::to_string(c.W) + " " + std::to_string(c.H) + "\""),
                      std::string::npos);
            EXPECT_NE(bytes.find("Diagrama de Momentos"), std::string::npos);
            break;
        case Formato_Grafico::PDF: {
            std::smatch caixa;
            ASSERT_TRUE(
                std::regex_search(bytes, caixa, std::regex(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])")));
            // Points of 1/72 inch.
            EXPECT_NEAR(std::stod(caixa[1]) * 25.4 / 72, c.W, 0.5) << c.Nome;
            EXPECT_NEAR(std::stod(caixa[2]) * 25.4 / 72, c.H, 0.5) << c.Nome;
            break;
        }
        }
    }

    // Refused: a size out of range or a folder that cannot be written; nothing is left behind.
    EXPECT_FALSE(Exportar_Grafico(g, pasta / "x.png", Formato_Grafico::PNG, 50, 900));
    EXPECT_FALSE(Exportar_Grafico(g, pasta / "x.pdf", Formato_Grafico::PDF, 5000, 210));
    EXPECT_FALSE(std::filesystem::exists(pasta / "x.png"));
    // Resultado tests false on failure and carries the message checked below.
    const Resultado r = Exportar_Grafico(g, pasta / "nao_existe" / "x.svg", Formato_Grafico::SVG, 800, 600);
    EXPECT_FALSE(r);
    EXPECT_NE(r.Texto().find("Não foi possível escrever"), std::string::npos);
    // The missing parent folder is not created.
    EXPECT_FALSE(std::filesystem::exists(pasta / "nao_existe"));

    // The export window of the comfort tab: SVG, a file named without its extension.
    j.Mostrar_Aba(TFormDesenhaDiagramas::Aba_Conforto);
    // Quando_Aberta must be registered before the click that opens the dialog; index 1 of the
    // format box picks SVG.
    Quando_Aberta<TFExportar_Grafico>([&](TFExportar_Grafico* e) {
        e->Formato()->setCurrentIndex(1);
        e->Ficheiro()->setText(QString::fromStdString((pasta / "conforto").string()));
        Filho<QPushButton>(*e, QStringLiteral("Exportar"))->click();
    });
    Filho<QPushButton>(j, QStringLiteral("Exportar_5"))->click();
    // The exporter adds the extension to a name given without one.
    EXPECT_NE(orvalis_testes::Ler_Ficheiro(pasta / "conforto.svg").find("OM-RMS90"), std::string::npos);
}

TEST(TFormDesenhaDiagramas, Impressoes_Faz_O_Relatorio_Dos_Diagramas) {
    Preparar();
    TFormDesenhaDiagramas j(Laje_Carregada(3.4, 4.2), Tipo_Catalogo(3));
    Janela_Mostrada m(j);
    QToolButton* impressoes = j.Botao_Impressoes();
    // The Impressões button is hidden but still answers a programmatic click.
    EXPECT_TRUE(impressoes->isHidden());
    int paginas = -1, tipo = -1;
    std::vector<std::string> imagens;
    // The report is read while its viewer is open, because it is emptied once the viewer closes.
    Quando_Aberta<TFRView>([&](TFRView* v) {
        paginas = Reporte().NumeroPaginas();
        if (paginas == 1) {
            tipo = Reporte().Pagina(1)->Tipo();
            for (const TComandos& c : Reporte().Pagina(1)->Blocos().at(0).Comandos())
                if (c.Tipo == T_Tipo_Comando::Imagem)
                    imagens.push_back(
                        std::filesystem::path(std::string(c.Settings.Imagem.Ver())).filename().string());
        }
        v->reject();
    });
    impressoes->click();
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(tipo, 4);
    // Each of the five chart images must appear exactly once in the page's first block.
    for (const char* n : {"ch1.bmp", "ch2.bmp", "ch3.bmp", "ch4.bmp", "ch5.bmp"})
        EXPECT_EQ(std::count(imagens.begin(), imagens.end(), n), 1) << n;
    // After the viewer closes, the report is empty and the temporary chart files are removed.
    EXPECT_EQ(Reporte().NumeroPaginas(), 0);
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(std::filesystem::exists(Ficheiro_Grafico(Pasta_Temporaria(), n))) << n;
}

TEST(TFormDesenhaDiagramasQuilta, So_Dinamica_Aberta_No_Conforto_Com_Os_Visores) {
    Preparar();
    TFormDesenhaDiagramasQuilta d(Laje_Carregada(3.4, 4.2), Tipo_Catalogo(3));
    Janela_Mostrada md(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Dinâmica"));
    // The dynamics variant opens on the comfort tab, so the mode animation is not running.
    EXPECT_EQ(d.Abas()->currentIndex(), TFormDesenhaDiagramas::Aba_Conforto);
    // Only the mode and comfort tabs remain visible.
    for (int i = 0; i < TFormDesenhaDiagramas::Abas_Total; ++i)
        EXPECT_EQ(d.Abas()->isTabVisible(i),
                  i == TFormDesenhaDiagramas::Aba_Modo || i == TFormDesenhaDiagramas::Aba_Conforto)
            << i;
    EXPECT_FALSE(d.Animador().Activo());
    EXPECT_EQ(d.Amortecimento(), 3);

    // "?" and "Classe de  Conforto" open their viewers, each with its picture.
    const struct {
        const char* Botao;
        QString Titulo;
    } visores[] = {{"Ajuda_Amortecimento", QStringLiteral("Coeficiente de Amortecimento")},
                   {"Classe_Conforto", QStringLiteral("Classe de Conforto")}};
    for (const auto& v : visores) {
        QString titulo;
        bool imagem = false;
        Quando_Aberta<Visor_Imagem_Dinamica>([&](Visor_Imagem_Dinamica* w) {
            titulo = w->windowTitle();
            imagem = w->Com_Imagem();
            // Closing through the viewer's own button lets the click below return.
            w->Botao_Fechar()->click();
        });
        Filho<QPushButton>(d, QString::fromLatin1(v.Botao))->click();
        EXPECT_EQ(titulo, v.Titulo);
        EXPECT_TRUE(imagem) << v.Botao;
    }

    // The diagrams variant has neither.
    TFormDesenhaDiagramas j(Laje_Carregada(3.4, 4.2), Tipo_Catalogo(3));
    EXPECT_EQ(j.windowTitle().toStdString(), Titulo_Diagramas_Janela);
    EXPECT_EQ(j.findChild<QPushButton*>(QStringLiteral("Ajuda_Amortecimento")), nullptr);
    EXPECT_EQ(j.findChild<QPushButton*>(QStringLiteral("Classe_Conforto")), nullptr);
}

TEST(Abrir_Diagramas, Abre_Maximizada_E_Modal_Cada_Variante) {
    Preparar();
    for (bool dinamica : {false, true}) {
        bool vista = false;
        // Abrir_Diagramas does not return while the modal window is open, so the callback checks
        // its state and closes it; vista proves the callback ran.
        Quando_Aberta<TFormDesenhaDiagramas>([&](TFormDesenhaDiagramas* j) {
            vista = true;
            EXPECT_EQ(j->Dinamica(), dinamica);
            EXPECT_TRUE(j->windowState() & Qt::WindowMaximized);
            EXPECT_TRUE(j->isModal());
            EXPECT_TRUE(j->Calculado());
            EXPECT_EQ(j->Abas()->currentIndex(),
                      dinamica ? TFormDesenhaDiagramas::Aba_Conforto : TFormDesenhaDiagramas::Aba_Corte);
            j->Fechar();
        });
        Abrir_Diagramas(nullptr, Laje_Carregada(3.4, 4.2), Tipo_Catalogo(3), dinamica);
        EXPECT_TRUE(vista) << dinamica;
    }
}
