// The report viewer, the busy window and the about box on the offscreen platform: zoom by buttons
// and keys, the zoom rectangle, the rulers' tick rule, the thumbnail column, report scripts opened
// in the viewer, and the desktop presentation of a report writer.
#include "report/Geometria_Visor.hpp"
#include "report/Script_Reporte.hpp"
#include "report/UCanvas.hpp"
#include "report/UReporte.hpp"
#include "report/render/Medidor_Texto_Qt.hpp"
#include "report/windows/Apresentacao_Janelas.hpp"
#include "report/windows/Area_Pagina_Visor.hpp"
#include "report/windows/Miniaturas_Visor.hpp"
#include "report/windows/Regua_Visor.hpp"
#include "report/windows/Sobre_Reporte.hpp"
#include "report/windows/UFEsperar.hpp"
#include "report/windows/UFRView.hpp"
#include "ui/Apoio_Janelas.hpp"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

using namespace orvalis;
namespace fs = std::filesystem;

namespace {

// A report of `n` pages of the given types (the last type repeats), each with a frame and its
// number, so that pages tell themselves apart.
TReporte Reporte_Teste(int n, std::vector<int> tipos = {1}) {
    TReporte r;
    for (int k = 1; k <= n; ++k) {
        const int tipo = tipos[std::min<std::size_t>(static_cast<std::size_t>(k - 1), tipos.size() - 1)];
        TZCanvas c;
        c.Largura_Caneta = 2;
        c.Retangulo(10, 10, Largura_Pagina[static_cast<std::size_t>(tipo)] - 10,
                    Altura_Pagina[static_cast<std::size_t>(tipo)] - 10);
        c.Tamanho_Fonte = 40;
        c.EscreverEm(30, 30, "Pagina " + std::to_string(k));
        TPagina pagina(tipo, 0, 0);
        TBloco bloco(0, 0, Largura_Pagina[static_cast<std::size_t>(tipo)],
                     Altura_Pagina[static_cast<std::size_t>(tipo)]);
        bloco.AdicionarComandos(c.Comandos());
        pagina.AdicionarBloco(std::move(bloco));
        r.AdicionarPagina(std::move(pagina));
    }
    return r;
}

struct Visor_Teste : ::testing::Test {
    orvalis_testes::Aplicacao app;
    bool alta = Alta_Definicao, pb = Preto_Branco;
    void SetUp() override { Iniciar_Render(); }
    void TearDown() override {
        Alta_Definicao = alta;
        Preto_Branco = pb;
    }
    template <class T> static T* Filho(QWidget& w, const char* nome) {
        T* f = w.findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(f, nullptr) << nome;
        return f;
    }
    // Shows the viewer and lets its first redraw happen.
    static void Mostrar(TFRView& v) {
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
        v.Tique();
    }
};

TEST_F(Visor_Teste, Zoom_Pelos_Botoes_E_Teclas_Fica_Entre_20_E_400_Com_O_Tamanho_Arredondado) {
    TReporte r = Reporte_Teste(3);
    TFRView v(r);
    Mostrar(v);
    auto* zoom = Filho<QLabel>(v, "Painel_Zoom");
    EXPECT_EQ(zoom->text(), QStringLiteral("  ZOOM:   100 %"));

    // 110 %: the A4 page is 231 screen millimetres wide (209 x 1.1 also rounds to 230, so one
    // more), 891 pixels at 3.8592 pixels per millimetre.
    Filho<QAction>(v, "AcAumentar")->trigger();
    v.Tique();
    EXPECT_EQ(v.Area()->Painel().width(), 891);
    EXPECT_EQ(zoom->text(), QStringLiteral("  ZOOM:   110 %"));

    for (int k = 0; k < 40; ++k)
        Filho<QAction>(v, "AcAumentar")->trigger();
    EXPECT_EQ(v.Modelo().Zoom(), 400);
    EXPECT_EQ(zoom->text(), QStringLiteral("  ZOOM:   400 %"));

    // The keypad's minus, also while the thumbnail list has the focus.
    for (int k = 0; k < 50; ++k)
        QTest::keyClick(v.Lista(), Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(v.Modelo().Zoom(), 20);
    QTest::keyClick(&v, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(v.Modelo().Zoom(), 30);
    // The plus of the main keyboard is not a zoom key.
    QTest::keyClick(&v, Qt::Key_Plus);
    EXPECT_EQ(v.Modelo().Zoom(), 30);

    Filho<QAction>(v, "AcReal")->trigger();
    EXPECT_EQ(v.Modelo().Zoom(), 100);

    // A resized window draws its page again at the new size on the next tick.
    v.Tique();
    v.resize(v.width() - 200, v.height() - 150);
    QApplication::processEvents();
    v.Tique();
    EXPECT_EQ(v.Area()->Imagem().size(), v.Area()->size());
}

TEST_F(Visor_Teste, Rectangulo_De_Zoom_Para_Cima_Repoe_Pequeno_Nada_Grande_Amplia) {
    TReporte r = Reporte_Teste(2);
    TFRView v(r);
    Mostrar(v);
    QWidget* area = v.Area();
    const QPoint canto = v.Area()->Painel().topLeft();
    auto arrastar = [&](QPoint de, QPoint ate) {
        QTest::mousePress(area, Qt::LeftButton, {}, canto + de);
        QTest::mouseMove(area, canto + ate);
        QTest::mouseRelease(area, Qt::LeftButton, {}, canto + ate);
    };

    Filho<QAction>(v, "AcAumentar")->trigger();
    arrastar({100, 100}, {120, 200}); // 20 x 100 pixels: too narrow
    EXPECT_EQ(v.Modelo().Zoom(), 110);

    arrastar({100, 100}, {60, 300}); // dragged to the left
    EXPECT_EQ(v.Modelo().Zoom(), 100);
    EXPECT_EQ(v.Modelo().Desvio_X(), 0);
    EXPECT_EQ(v.Modelo().Desvio_Y(), 0);

    // 200 x 100 pixels from (100, 50): the width fills the page area less 33 pixels and the start
    // point moves to the corner of the view.
    arrastar({100, 50}, {300, 150});
    const double e = (area->width() - 33) / 200.0;
    EXPECT_NEAR(v.Modelo().Zoom(), 100 * e, 1e-9);
    EXPECT_EQ(v.Modelo().Desvio_X(), -26); // -100 / 3.8592
    EXPECT_EQ(v.Modelo().Desvio_Y(), -13); // -50 / 3.8592
    v.Tique();
    EXPECT_EQ(v.Area()->Painel().left(),
              static_cast<int>(std::lround(-26 * 3.8592 * v.Modelo().Zoom() / 100)));
}

// Dark pixels along a row of a ruler's picture: one per tick crossing it.
int Marcas_Na_Linha(QWidget* regua, int y, int ate_x) {
    const QImage imagem = regua->grab().toImage();
    int n = 0;
    for (int x = 0; x < std::min(ate_x, imagem.width()); ++x)
        if (qGray(imagem.pixel(x, y)) < 100) ++n;
    return n;
}

TEST_F(Visor_Teste, Regua_Mais_Espacada_A_55_Por_Cento_Ou_Menos) {
    TReporte r = Reporte_Teste(1);
    TFRView v(r);
    Mostrar(v);
    auto* regua = Filho<Regua_Visor>(v, "H_Regua");
    const int y = Regua_Visor::Espessura - 3; // crossed by every tick, however short
    // At 60 %: a tick every millimetre, 2.3 pixels apart; at 50 %: every 4 millimetres.
    regua->Definir(0, 60);
    const int a_60 = Marcas_Na_Linha(regua, y, 232); // 100 mm
    regua->Definir(0, 55);
    const int a_55 = Marcas_Na_Linha(regua, y, 212); // 100 mm
    EXPECT_GE(a_60, 95);
    EXPECT_LE(a_60, 101);
    EXPECT_GE(a_55, 24);
    EXPECT_LE(a_55, 26);
}

TEST_F(Visor_Teste, Relatorio_De_Uma_Pagina_Esconde_A_Coluna_De_Miniaturas) {
    TReporte um = Reporte_Teste(1);
    TFRView v1(um);
    Mostrar(v1);
    EXPECT_FALSE(Filho<QWidget>(v1, "Painel_Lateral")->isVisible());
    EXPECT_FALSE(Filho<QWidget>(v1, "tb_Miniaturas")->isVisible());

    TReporte tres = Reporte_Teste(3, {1, 4});
    TFRView v3(tres);
    Mostrar(v3);
    EXPECT_TRUE(Filho<QWidget>(v3, "Painel_Lateral")->isVisible());
    ASSERT_EQ(v3.Lista()->count(), 3);
    // Thumbnails drawn at the item height less the caption (115 pixels for the page's height); the
    // turned A3 page is narrowed to the column.
    EXPECT_EQ(v3.Lista()->Miniatura(1).size(), QSize(81, 115));
    EXPECT_EQ(v3.Lista()->Miniatura(2).size(), QSize(130, 92));
    // Double-clicking the second item shows it at 100 %.
    Filho<QAction>(v3, "AcAumentar")->trigger();
    emit v3.Lista()->Pagina_Pedida(2);
    EXPECT_EQ(v3.Modelo().Pagina(), 2);
    EXPECT_EQ(v3.Modelo().Zoom(), 100);
    // Thumbnails off: the items stay, without pictures.
    Filho<QAction>(v3, "AcMiniaturas")->trigger();
    EXPECT_EQ(v3.Lista()->count(), 3);
    EXPECT_TRUE(v3.Lista()->Miniatura(1).isNull());
    // High definition starts on and black and white off; the switches follow the buttons.
    EXPECT_TRUE(Alta_Definicao);
    Filho<QAction>(v3, "AcPretoBranco")->trigger();
    EXPECT_TRUE(Preto_Branco);
    v3.close();
    EXPECT_EQ(v3.Lista()->count(), 0);
    EXPECT_TRUE(Preto_Branco); // kept after the viewer closed
}

TEST_F(Visor_Teste, Guiao_Danificado_Mostra_A_Linha_E_Fica_Com_As_Paginas_Lidas) {
    QTemporaryDir pasta;
    auto escrever = [&](const char* nome, const std::string& terceira) {
        const fs::path f = fs::path(pasta.path().toStdString()) / nome;
        std::ofstream(f, std::ios::binary) << "[REPORT]\r\n[PAGE]\r\n[LINE]10,10,100,100;\r\n[END PAGE]\r\n"
                                              "[PAGE]\r\n[LINE]10,100,100,10;\r\n[END PAGE]\r\n"
                                              "[PAGE]\r\n"
                                           << terceira << "\r\n[END PAGE]\r\n[END REPORT]\r\n";
        return f;
    };
    const fs::path bom = escrever("bom.RepK", "[LINE]0,0,50,50;");
    const fs::path mau = escrever("mau.RepK", "[LINE]1,99999999999;"); // line 9: a number too large
    const int linha = 9;

    TReporte r = Reporte_Teste(1);
    TFRView v(r);
    Mostrar(v);
    QString mensagem;
    orvalis_testes::Quando_Aberta<QMessageBox>([&](QMessageBox* caixa) {
        mensagem = caixa->text();
        caixa->accept();
    });
    v.Abrir_Ficheiro(mau);
    EXPECT_TRUE(mensagem.contains(QStringLiteral("linha %1").arg(linha))) << mensagem.toStdString();
    EXPECT_EQ(r.NumeroPaginas(), 2);
    EXPECT_EQ(v.Lista()->count(), 2);
    EXPECT_EQ(v.Modelo().Pagina(), 1);

    // A file that is not there changes nothing; a good one is read whole.
    v.Abrir_Ficheiro(fs::path(pasta.path().toStdString()) / "nenhum.RepK");
    EXPECT_EQ(r.NumeroPaginas(), 2);
    v.Pedir_Abrir = [&](QWidget*) { return bom; };
    Filho<QAction>(v, "AcAbrir")->trigger();
    EXPECT_EQ(r.NumeroPaginas(), 3);
    EXPECT_EQ(v.Lista()->count(), 3);
}

TEST_F(Visor_Teste, Espera_Roda_E_Desactiva_As_Janelas_Enquanto_O_Reporte_Se_Faz) {
    QWidget principal;
    principal.show();
    TFEsperar espera;
    const QString passos[] = {QStringLiteral("|"), QStringLiteral("/"), QStringLiteral("-"),
                              QStringLiteral("\\"), QStringLiteral("|")};
    espera.Mostrar();
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    for (const QString& p : passos) {
        EXPECT_EQ(espera.Rodizio_Actual(), p);
        espera.Tique();
    }
    espera.Fechar();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    Apresentacao_Janelas ap(&principal);
    ap.Mostrar_Espera();
    EXPECT_FALSE(principal.isEnabled());
    ap.Fechar_Espera();
    EXPECT_TRUE(principal.isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Visor_Teste, Acerca_Fecha_No_Quarto_Tique) {
    TForm_RepAbout sobre;
    sobre.show();
    for (int k = 0; k < 3; ++k)
        sobre.Tique();
    EXPECT_TRUE(sobre.isVisible());
    sobre.Tique();
    EXPECT_FALSE(sobre.isVisible());
    EXPECT_EQ(sobre.result(), QDialog::Accepted);
}

} // namespace

// The mouse wheel over the page scrolls it (down the page when turned towards the user, never past
// the end) and, with Ctrl held, zooms one step a notch.
TEST_F(Visor_Teste, Roda_Desloca_A_Pagina_E_Com_Ctrl_Amplia) {
    TReporte r = Reporte_Teste(1);
    TFRView v(r);
    Mostrar(v);
    for (int k = 0; k < 5; ++k)
        Filho<QAction>(v, "AcAumentar")->trigger();
    v.Tique();
    QScrollBar* barra = Filho<QScrollBar>(v, "V_SBar");
    ASSERT_TRUE(barra->isVisible());
    ASSERT_EQ(barra->value(), 0);
    auto rodar = [&](int oitavos, Qt::KeyboardModifiers teclas) {
        const QPointF centro = v.Area()->rect().center();
        QWheelEvent roda(centro, v.Area()->mapToGlobal(centro), QPoint(), QPoint(0, oitavos), Qt::NoButton,
                         teclas, Qt::NoScrollPhase, false);
        QApplication::sendEvent(v.Area(), &roda);
        v.Tique();
    };
    rodar(-120, Qt::NoModifier);
    EXPECT_EQ(barra->value(), Passo_Roda);
    EXPECT_LT(v.Modelo().Desvio_Y(), 0);
    rodar(-120 * 1000, Qt::NoModifier);
    EXPECT_EQ(barra->value(), barra->maximum());
    rodar(120 * 1000, Qt::NoModifier);
    EXPECT_EQ(barra->value(), 0);

    const double zoom = v.Modelo().Zoom();
    rodar(120, Qt::ControlModifier);
    EXPECT_EQ(v.Modelo().Zoom(), zoom + 10);
    rodar(-240, Qt::ControlModifier);
    EXPECT_EQ(v.Modelo().Zoom(), zoom - 10);
    // A touchpad's parts of a notch add up to a step.
    rodar(60, Qt::ControlModifier);
    EXPECT_EQ(v.Modelo().Zoom(), zoom - 10);
    rodar(60, Qt::ControlModifier);
    EXPECT_EQ(v.Modelo().Zoom(), zoom);
    EXPECT_EQ(barra->value(), 0) << "Ctrl+roda amplia, não desloca";
}

// One click on a thumbnail shows its page; its caption fits the item, whatever the page format and
// number.
TEST_F(Visor_Teste, Um_Clique_Na_Miniatura_Mostra_A_Pagina_E_A_Legenda_Cabe) {
    TReporte r = Reporte_Teste(12, {1, 2, 1, 6, 1, 1, 1, 1, 1, 1, 1, 8});
    TFRView v(r);
    Mostrar(v);
    Miniaturas_Visor* lista = v.Lista();
    ASSERT_EQ(lista->count(), 12);
    const QRect segundo = lista->visualItemRect(lista->item(1));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, segundo.center());
    EXPECT_EQ(v.Modelo().Pagina(), 2);

    for (int pagina = 1; pagina <= 12; ++pagina) {
        const QRect item = lista->visualItemRect(lista->item(pagina - 1));
        const QString legenda = QString::fromStdString(Legenda_Miniatura(pagina, r.Pagina(pagina)->Tipo()));
        const QFont fonte = Fonte_Legenda_Item(legenda, item.width());
        EXPECT_LE(QFontMetrics(fonte).horizontalAdvance(legenda), Largura_Legenda_Item(item.width()))
            << legenda.toStdString() << " em " << item.width() << " pixeis";
        EXPECT_GE(fonte.pointSize(), 5);
    }
    // "Pág. 12  [ A2 Horizontal ]" does not fit the column at the caption's full size.
    const QString longa = QString::fromStdString(Legenda_Miniatura(12, 8));
    const int largura = lista->visualItemRect(lista->item(11)).width();
    QFont oito(Fonte_Legenda_Item(longa, 10000));
    EXPECT_EQ(oito.pointSize(), 8);
    EXPECT_GT(QFontMetrics(oito).horizontalAdvance(longa), Largura_Legenda_Item(largura));
}
