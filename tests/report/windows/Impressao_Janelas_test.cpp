#include "Apoio_Impressao.hpp"
#include "Apoio_Testes.hpp"
#include "report/windows/Janelas_Impressao.hpp"
#include "report/windows/UFRView.hpp"
#include "report/windows/UPrint1F.hpp"
#include "report/windows/UPrintRp.hpp"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <regex>

using namespace orvalis;
using namespace orvalis_testes;
namespace fs = std::filesystem;

namespace {

// Standard output of a command; nothing when it cannot be run.
std::optional<std::string> Saida_De(const std::string& comando) {
    FILE* p = popen((comando + " 2>/dev/null").c_str(), "r");
    if (p == nullptr) return std::nullopt;
    std::string r;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0)
        r.append(buf.data(), n);
    if (pclose(p) != 0) return std::nullopt;
    return r;
}

// The page numbers ("Folha <n>") of a PDF's pages, in order.
std::vector<int> Folhas_Do_PDF(const fs::path& pdf) {
    std::vector<int> r;
    const auto texto = Saida_De("pdftotext -layout '" + pdf.string() + "' -");
    if (!texto) return r;
    // pdftotext ends every page with a form feed.
    std::size_t inicio = 0;
    for (std::size_t ff; (ff = texto->find('\f', inicio)) != std::string::npos; inicio = ff + 1) {
        std::smatch m;
        const std::string pagina = texto->substr(inicio, ff - inicio);
        r.push_back(std::regex_search(pagina, m, std::regex(R"(Folha (\d+))")) ? std::stoi(m[1]) : 0);
    }
    return r;
}

std::vector<bool> Papeis_Activos(const Configurar_Impressao& janela) {
    std::vector<bool> r;
    for (int i = 0; i < Numero_Papeis; ++i)
        r.push_back(janela.Botao_Papel(static_cast<Papel>(i))->isEnabled());
    return r;
}

} // namespace

// The report window only when there are several pages of one format; the caption line names the
// format of the page the viewer shows.
TEST(Janelas_Impressao, Janela_Conforme_As_Paginas_Do_Reporte) {
    Aplicacao app;
    Sistema_Teste sistema;
    Definir_Servicos_Impressao(sistema.Servicos());
    struct Caso {
        std::vector<int> tipos;
        int pagina;
        const char* janela;
        const char* tamanho;
    };
    const std::vector<Caso> casos{
        {{1, 2, 1}, 2, "TFPrint1", "Tamanho Original é A4 Horizontal"},
        {{3}, 1, "TFPrint1", "Tamanho Original é A3 Vertical"},
        {{1, 1, 1}, 3, "TFPrintR", "Tamanho Original é A4 Vertical"},
    };
    for (const Caso& c : casos) {
        const TReporte r = Reporte_Com_Tipos(c.tipos);
        QString aberta, tamanho;
        Quando_Aberta<Configurar_Impressao>([&](Configurar_Impressao* janela) {
            aberta = janela->objectName();
            tamanho = janela->Legenda_Tamanho()->text();
            janela->findChild<QPushButton*>(QStringLiteral("Cancelar"))->click();
        });
        Abrir_Impressao(nullptr, r, c.pagina);
        EXPECT_EQ(aberta, QString::fromUtf8(c.janela));
        EXPECT_EQ(tamanho, QString::fromUtf8(c.tamanho));
    }
    Definir_Servicos_Impressao(Servicos_Do_Sistema());
}

// The printer's paper sizes decide the choices; "A0 +" exists upright only; without a paper
// choice "&OK" prints nothing.
TEST(Janelas_Impressao, Papeis_Da_Impressora_E_Orientacao) {
    Aplicacao app;
    Sistema_Teste sistema({{QStringLiteral("Laser"), Papel_A4, false},
                           {QStringLiteral("Plotter"), Papeis_Plotter, false},
                           {QStringLiteral("Plotter A0"), {{8410, 11890}}, false}});
    const TReporte a3 = Reporte_Com_Tipos({3});
    TFPrint1 janela(a3, 1, sistema.Servicos());
    ASSERT_EQ(janela.Impressoras()->count(), 4);
    EXPECT_EQ(janela.Impressoras()->itemText(3), Nome_Impressora_PDF);

    // A4 only: the A3 page starts on A4, upright.
    EXPECT_EQ(Papeis_Activos(janela),
              (std::vector<bool>{true, false, false, false, false, false, false, false, false}));
    EXPECT_EQ(janela.Grupo_Papel()->title(), QStringLiteral(" Formato do Papel "));
    EXPECT_EQ(janela.Alvo(), 1);
    EXPECT_TRUE(janela.Botao_Propriedades()->isEnabled());

    janela.Escolher_Impressora(1);
    EXPECT_EQ(Papeis_Activos(janela),
              (std::vector<bool>{true, true, true, true, false, true, false, true, true}));
    EXPECT_EQ(janela.Grupo_Papel()->title(), QStringLiteral(" Formatos do Papel "));
    EXPECT_EQ(janela.Alvo(), 1) << "A4 still offered, still chosen";

    janela.Horizontal()->click();
    janela.Botao_Papel(Papel::A0_Mais)->click();
    EXPECT_FALSE(janela.Horizontal()->isEnabled());
    EXPECT_TRUE(janela.Vertical()->isChecked());
    EXPECT_EQ(janela.Alvo(), 17);
    janela.Botao_Papel(Papel::A1)->click();
    EXPECT_TRUE(janela.Horizontal()->isEnabled());
    janela.Horizontal()->click();
    EXPECT_EQ(janela.Alvo(), 12);

    // The file printer offers every format and has no properties of its own.
    janela.Escolher_Impressora(3);
    EXPECT_EQ(Papeis_Activos(janela), std::vector<bool>(Numero_Papeis, true));
    EXPECT_FALSE(janela.Botao_Propriedades()->isEnabled());

    // A printer without the chosen paper nor A4: nothing chosen, and "&OK" says so.
    janela.Escolher_Impressora(2);
    EXPECT_EQ(janela.Alvo(), std::nullopt);
    EXPECT_FALSE(janela.Imprimir());
    EXPECT_EQ(sistema.Mensagens, QStringList{QStringLiteral("Escolha um formato de papel.")});
    // Back on the plotter the page's own format is offered again (turned, as chosen before).
    janela.Escolher_Impressora(1);
    EXPECT_EQ(janela.Alvo(), 4);
}

// A field that is not a whole number: the conversion message, and nothing printed.
TEST(Janelas_Impressao, Campo_Que_Nao_E_Numero_Nao_Imprime) {
    Aplicacao app;
    Pasta_Temporaria pasta;
    Sistema_Teste sistema;
    sistema.PDF = pasta / "reporte.pdf";
    const TReporte r = Reporte_Com_Tipos({1, 1, 1});
    struct Caso {
        QString copias, de;
    };
    for (const Caso& c :
         {Caso{QStringLiteral("abc"), QStringLiteral("1")}, Caso{QStringLiteral("2x"), QStringLiteral("1")},
          Caso{QStringLiteral("2"), QStringLiteral("um")}}) {
        sistema.Mensagens.clear();
        TFPrintR janela(r, 1, sistema.Servicos());
        janela.Copias()->setText(c.copias);
        janela.Intervalo()->click();
        janela.De()->setText(c.de);
        EXPECT_FALSE(janela.Imprimir());
        const QString errado = c.copias == QStringLiteral("2") ? c.de : c.copias;
        EXPECT_EQ(sistema.Mensagens,
                  QStringList{QStringLiteral("'%1' não é um número inteiro válido.").arg(errado)});
    }
    EXPECT_EQ(sistema.Pedidos_PDF, 0);
    EXPECT_FALSE(fs::exists(pasta / "reporte.pdf"));
}

// The file printer writes the whole print into one PDF, pages and copies in printing order; a
// range running out of the report stops there with the pages before it printed.
TEST(Janelas_Impressao, Impressora_PDF_Ordem_Das_Paginas) {
    Aplicacao app;
    if (!Saida_De("command -v pdftotext")) GTEST_SKIP() << "sem poppler-utils";
    const TReporte r = Reporte_Com_Tipos({1, 1, 1});
    struct Caso {
        QString de, ate, copias;
        bool agrupar;
        std::vector<int> folhas;
        QString aviso;
    };
    const std::vector<Caso> casos{
        {"3", "1", "2", true, {3, 2, 1, 3, 2, 1}, {}},
        {"3", "1", "2", false, {3, 3, 2, 2, 1, 1}, {}},
        {"2", "5", "1", false, {2, 3}, QStringLiteral("A página 4 não existe: o reporte tem 3 páginas.")},
    };
    for (const Caso& c : casos) {
        Pasta_Temporaria pasta;
        Sistema_Teste sistema({{QStringLiteral("Laser"), Papel_A4, false}});
        sistema.PDF = pasta / "reporte.pdf";
        TFPrintR janela(r, 1, sistema.Servicos());
        janela.Escolher_Impressora(1);
        janela.Intervalo()->click();
        janela.De()->setText(c.de);
        janela.Ate()->setText(c.ate);
        janela.Copias()->setText(c.copias);
        janela.Agrupar()->setChecked(c.agrupar);
        EXPECT_TRUE(janela.Imprimir());
        EXPECT_EQ(Folhas_Do_PDF(pasta / "reporte.pdf"), c.folhas)
            << c.de.toStdString() << " a " << c.ate.toStdString();
        EXPECT_EQ(sistema.Mensagens, c.aviso.isEmpty() ? QStringList{} : QStringList{c.aviso});
    }
}

// "Imprimir" in the viewer of a report of several pages of one format prints every page as one
// print job: on an installed printer (here a printer writing its job to a PDF file) the job holds
// all the pages, in order.
TEST(Janelas_Impressao, Imprimir_Do_Visor_Todas_As_Paginas_Num_So_Trabalho) {
    Aplicacao app;
    Pasta_Temporaria pasta;
    const fs::path saida = pasta / "trabalho.pdf";
    Sistema_Teste sistema({{QStringLiteral("Laser"), Papel_A4, false}});
    Servicos_Impressao servicos = sistema.Servicos();
    int trabalhos = 0;
    servicos.Abrir_Impressora = [&](const Impressora_Disponivel&) {
        ++trabalhos;
        auto impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
        impressora->setOutputFormat(QPrinter::PdfFormat);
        impressora->setOutputFileName(QString::fromStdString(saida.string()));
        return impressora;
    };
    const Servicos_Impressao antes = Servicos_Impressao_Actuais();
    Definir_Servicos_Impressao(servicos);
    TReporte r = Reporte_Com_Tipos({1, 1, 1});
    TFRView visor(r);
    visor.show();
    bool impresso = false;
    Quando_Aberta<TFPrintR>([&](TFPrintR* janela) {
        EXPECT_TRUE(janela->Todas()->isChecked());
        impresso = janela->Imprimir();
    });
    visor.findChild<QAction*>(QStringLiteral("AcImprimir"))->trigger();
    Definir_Servicos_Impressao(antes);
    EXPECT_TRUE(impresso);
    EXPECT_EQ(trabalhos, 1);
    EXPECT_TRUE(sistema.Mensagens.isEmpty()) << sistema.Mensagens.join(QLatin1Char('\n')).toStdString();
    const std::string pdf = Ler_Ficheiro(saida);
    const std::regex pagina(R"(/Type\s*/Page[^s])");
    EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), pagina), std::sregex_iterator()), 3);
    if (Saida_De("command -v pdftotext")) {
        EXPECT_EQ(Folhas_Do_PDF(saida), (std::vector<int>{1, 2, 3}));
    }
}
