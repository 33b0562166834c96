/*
 * Tests the project-data form TForm_Dados_Setup and the geometry form TForm_DadosG. Each test
 * builds a window from a Laje_De_Teste record, shows it, edits child widgets found by object name,
 * then leaves through a button, Aceitar or close. Esperar runs events until the window hides, and
 * the test reads the result back through Registo(). The setup tests cover unchanged and changed
 * exits and Enter moving focus. The geometry tests cover the span ratio and range limits, the
 * one-span case and the support boxes.
 */
#include "Apoio_Janelas.hpp"
#include "Apoio_Testes.hpp"
#include "core/Dados_Geometricos.hpp"
#include "ui/UDadosGeometricos.hpp"
#include "ui/UDadosInformativos.hpp"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace orvalis;
using orvalis_testes::Laje_De_Teste;

namespace {

// Records a failure naming the missing box but does not stop the test; the pointer is returned as
// found.
QLineEdit* Caixa(QWidget* janela, const QString& nome) {
    auto* c = janela->findChild<QLineEdit*>(nome);
    EXPECT_NE(c, nullptr) << nome.toStdString();
    return c;
}

TEST(TForm_Dados_Setup, SemAlteracoesNaoDevolveAceite) {
    orvalis_testes::Aplicacao app;
    // Kept to compare byte for byte with the record after leaving without edits.
    const Registo_Laje laje = Laje_De_Teste();
    TForm_Dados_Setup janela(laje);
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Dados do Projecto"));
    janela.show();
    EXPECT_EQ(Caixa(&janela, "Caixa1")->text(), QStringLiteral(" Laje do Piso 1 "));
    EXPECT_EQ(Caixa(&janela, "Caixa4")->text(), QStringLiteral(" Observação 1 "));
    janela.Sair();
    EXPECT_TRUE(orvalis_testes::Esperar([&] { return !janela.isVisible(); }));
    // Leaving with nothing edited leaves Aceite at 0 and the record equal to its input.
    EXPECT_EQ(janela.Registo().Aceite, 0);
    EXPECT_TRUE(orvalis_testes::Mesmos_Bytes(janela.Registo(), laje));
}

// Every way out keeps what was changed: the "Sair" picture, "Ok", and closing the window.
TEST(TForm_Dados_Setup, QualquerSaidaGuardaAsAlteracoes) {
    orvalis_testes::Aplicacao app;
    // saida picks the way out: 0 is the "Sair" button, 1 is "Ok", 2 closes the window.
    for (int saida = 0; saida < 3; ++saida) {
        TForm_Dados_Setup janela(Laje_De_Teste());
        janela.show();
        QLineEdit* c = Caixa(&janela, "Caixa2");
        c->setText(QStringLiteral("Rua das Flores, Porto"));
        // QLineEdit::setText does not emit textEdited, so it is emitted here for the form to treat
        // the text as typed by the user.
        emit c->textEdited(c->text());
        auto* aco = janela.findChild<QGroupBox*>(QStringLiteral("Aco"));
        ASSERT_NE(aco, nullptr);
        // The fifth radio button of the "Aco" group; the record should then hold Classe_Aco 4 with
        // its caption.
        aco->findChildren<QRadioButton*>().at(4)->click();
        if (saida == 0) janela.findChild<QPushButton*>(QStringLiteral("Sair"))->click();
        if (saida == 1) janela.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        if (saida == 2) janela.close();
        EXPECT_TRUE(orvalis_testes::Esperar([&] { return !janela.isVisible(); })) << saida;
        const Registo_Laje& r = janela.Registo();
        EXPECT_EQ(r.Aceite, 1) << saida;
        EXPECT_EQ(r.Localizacao.Utf8(), "Rua das Flores, Porto");
        EXPECT_EQ(r.Classe_Aco, 4);
        EXPECT_EQ(r.Aco_Texto.Ver(), "A500NRSD");
        EXPECT_EQ(r.Betao_Texto.Ver(), "C20 / 25"); // the caption of the class kept
    }
}

TEST(TForm_Dados_Setup, EnterPassaAoCampoSeguinte) {
    orvalis_testes::Aplicacao app;
    TForm_Dados_Setup janela(Laje_De_Teste());
    janela.show();
    // Qt gives keyboard focus only inside the active window, so without this hasFocus would stay
    // false whatever the form does.
    janela.activateWindow();
    QApplication::setActiveWindow(&janela);
    // Each pair is the box where Enter is sent and the box that should then hold focus; Caixa3 is
    // not used as a source.
    const std::pair<const char*, const char*> passos[] = {
        {"Caixa1", "Caixa2"}, {"Caixa2", "Caixa3"}, {"Caixa4", "Caixa5"}, {"Caixa5", "Caixa6"}};
    for (auto [de, para] : passos) {
        QLineEdit* origem = Caixa(&janela, de);
        origem->setFocus();
        // The signal is emitted directly instead of a key event; the form's handler for it moves
        // the focus.
        emit origem->returnPressed();
        EXPECT_TRUE(Caixa(&janela, para)->hasFocus()) << de;
    }
    // Moving between boxes with Enter does not mark the form as changed.
    EXPECT_FALSE(janela.Alterado());
}

// One geometry case: the span count, the L1 and L2 texts as typed, and whether Aceitar should
// accept them.
struct Caso_Geometria {
    int Tramos;
    const char *L1, *L2;
    bool Aceite;
};

TEST(TForm_DadosG, RelacaoEntreVaos) {
    orvalis_testes::Aplicacao app;
    // "5,03" shows a comma read as the decimal point: 5.03 / 2 = 2.515, above the upper limit, so
    // it is refused.
    const Caso_Geometria casos[] = {
        {2, "2", "5", true},     // 0.4
        {2, "1.99", "5", false}, // below 0.3999
        {2, "5", "2", true},     // 2.5, below 2.5099
        {2, "5,03", "2", false}, // 2.515
        {1, "4", "9", true},     // one span: L2 does not count
    };
    for (const Caso_Geometria& c : casos) {
        TForm_DadosG janela(Laje_De_Teste());
        EXPECT_EQ(janela.windowTitle(), QStringLiteral("Dimensões da Laje "));
        janela.show();
        // Set before the texts, since with one span the L2 box is hidden and its value ignored.
        janela.Definir_Tramos(c.Tramos);
        Caixa(&janela, "L1")->setText(QString::fromLatin1(c.L1));
        Caixa(&janela, "L2")->setText(QString::fromLatin1(c.L2));
        // On refusal the warning label shows and the window stays open; on acceptance the window
        // hides, which Esperar waits for.
        EXPECT_EQ(janela.Aceitar(), c.Aceite) << c.L1 << "/" << c.L2;
        EXPECT_EQ(janela.Aviso_Visivel(), !c.Aceite);
        if (!c.Aceite) {
            EXPECT_EQ(janela.findChild<QLabel*>(QStringLiteral("Aviso"))->text(),
                      QStringLiteral("A relação entre os vão deve ser L1/L2 > 0.4  e  L2/L1 >0.4"));
            EXPECT_TRUE(janela.isVisible());
        } else {
            EXPECT_TRUE(orvalis_testes::Esperar([&] { return !janela.isVisible(); }));
        }
    }
}

// A span beyond what the program designs (or not a number at all) is refused by the form with a
// warning that names the span, and the window stays open.
TEST(TForm_DadosG, VaoForaDaGamaRecusadoPeloNome) {
    orvalis_testes::Aplicacao app;
    const struct {
        int tramos;
        const char *l1, *l2, *nome;
    } casos[] = {{1, "1e306", "0", "L1"}, {2, "25", "45", "L2"}, {1, "30.5", "0", "L1"}};
    for (const auto& c : casos) {
        TForm_DadosG janela(Laje_De_Teste());
        janela.show();
        janela.Definir_Tramos(c.tramos);
        Caixa(&janela, "L1")->setText(QString::fromLatin1(c.l1));
        Caixa(&janela, "L2")->setText(QString::fromLatin1(c.l2));
        EXPECT_FALSE(janela.Aceitar()) << c.l1 << "/" << c.l2;
        EXPECT_TRUE(janela.Aviso_Visivel());
        // The warning holds "vão " followed by the name of the refused box.
        EXPECT_TRUE(janela.findChild<QLabel*>(QStringLiteral("Aviso"))
                        ->text()
                        .contains(QStringLiteral("vão ") + QString::fromLatin1(c.nome)));
        EXPECT_TRUE(janela.isVisible());
    }
}

TEST(TForm_DadosG, UmTramoGuardaL2ZeroETotalL1) {
    orvalis_testes::Aplicacao app;
    // The record starts with two spans, so switching to one span is what must clear L2.
    TForm_DadosG janela(orvalis_testes::Laje_De_Teste(4, 3));
    janela.show();
    EXPECT_EQ(janela.Tramos(), 2);
    // Clicking the radio hides the L2 box and swaps the one-span and two-span pictures.
    janela.findChild<QRadioButton*>(QStringLiteral("Um_Tramo"))->click();
    EXPECT_FALSE(janela.findChild<QLineEdit*>(QStringLiteral("L2"))->isVisible());
    EXPECT_TRUE(janela.findChild<QWidget*>(QStringLiteral("Imagem_1_Tramo"))->isVisible());
    EXPECT_FALSE(janela.findChild<QWidget*>(QStringLiteral("Imagem_2_Tramos"))->isVisible());
    Caixa(&janela, "L1")->setText(QStringLiteral("4.25"));
    ASSERT_TRUE(janela.Aceitar());
    const Registo_Laje& r = janela.Registo();
    EXPECT_DOUBLE_EQ(r.Medidas[Medida_L2].Valor, 0.0);
    // The texts are fixed-width: " 0.0 " for the cleared L2 and "    4.25" for the total, which
    // equals L1 when there is one span.
    EXPECT_EQ(r.Medidas[Medida_L2].Texto.Ver(), " 0.0 ");
    EXPECT_DOUBLE_EQ(r.Medidas[Medida_Comprimento_Total].Valor, 4.25);
    EXPECT_EQ(r.Medidas[Medida_Comprimento_Total].Texto.Ver(), "    4.25");
}

// The supports are edited beside the spans: the boxes show the record's restraints and bearing
// lengths; accepted values reach the record, a refused one keeps the window open, names the
// support and leaves the stored value.
TEST(TForm_DadosG, ApoiosEditadosComOsVaos) {
    orvalis_testes::Aplicacao app;
    Registo_Laje laje = orvalis_testes::Laje_De_Teste(3.4, 4.2);
    // The restraint of support A is set on the record before the window reads it, so the box must
    // show it.
    ASSERT_TRUE(Definir_Encastramento(laje, 'A', 50).Aceite);
    TForm_DadosG janela(laje);
    janela.show();
    // Restraints show with a " %" suffix; support B keeps its default of 0.
    EXPECT_EQ(Caixa(&janela, "Apoio_A")->text(), QStringLiteral("50 %"));
    EXPECT_EQ(Caixa(&janela, "Apoio_B")->text(), QStringLiteral("0 %"));
    EXPECT_EQ(Caixa(&janela, "Entrega_A")->text(), QStringLiteral("0.15"));
    EXPECT_TRUE(Caixa(&janela, "Entrega_B")->isVisible());

    // 120 is beyond a percentage: Aceitar refuses and writes nothing, so Apoio_B stays 0 below.
    Caixa(&janela, "Apoio_B")->setText(QStringLiteral("120"));
    EXPECT_FALSE(janela.Aceitar());
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(
        janela.findChild<QLabel*>(QStringLiteral("Aviso"))->text().contains(QStringLiteral("apoio B")));
    EXPECT_EQ(janela.Registo().Apoio_B, 0);

    Caixa(&janela, "Apoio_B")->setText(QStringLiteral("25"));
    // The comma is read as a decimal point, giving Entrega_2 = 0.2.
    Caixa(&janela, "Entrega_B")->setText(QStringLiteral("0,2"));
    Caixa(&janela, "L2")->setText(QStringLiteral("4.2"));
    ASSERT_TRUE(janela.Aceitar());
    const Registo_Laje& r = janela.Registo();
    EXPECT_EQ(r.Apoio_A, 50);
    EXPECT_EQ(r.Apoio_B, 25);
    // The stored caption uses the same " %" layout as the box, with a leading space.
    EXPECT_EQ(r.Apoio_B_Texto.Ver(), " 25 %");
    EXPECT_DOUBLE_EQ(r.Entrega_2, 0.2);
    // The lengths that follow the spans.
    EXPECT_DOUBLE_EQ(r.Medidas[Medida_Comprimento_Total].Valor, 7.6);
    // The total above is 3.4 + 4.2 = 7.6; the calculation span 4.2 here is both L2 and the larger
    // span.
    EXPECT_DOUBLE_EQ(r.Medidas[Medida_Vao_Calculo].Valor, 4.2);
}

// "X" accepts like "Ok": with a refused ratio the window stays open with its warning.
TEST(TForm_DadosG, FecharComRelacaoRecusadaFicaAberta) {
    orvalis_testes::Aplicacao app;
    TForm_DadosG janela(Laje_De_Teste());
    janela.show();
    // 1 / 6 ≈ 0.17 is below the ratio limit, so the close should be refused.
    janela.Definir_Tramos(2);
    Caixa(&janela, "L1")->setText(QStringLiteral("1"));
    Caixa(&janela, "L2")->setText(QStringLiteral("6"));
    janela.close();
    // The result is not checked here; the next two lines check the window and its warning.
    orvalis_testes::Esperar([&] { return janela.Aviso_Visivel(); }, 500);
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(janela.Aviso_Visivel());
    Caixa(&janela, "L1")->setText(QStringLiteral("3"));
    janela.close();
    // With L1 = 3 the ratio is 0.5, so closing now accepts and the total becomes 3 + 6 = 9.
    EXPECT_TRUE(orvalis_testes::Esperar([&] { return !janela.isVisible(); }));
    EXPECT_DOUBLE_EQ(janela.Registo().Medidas[Medida_Comprimento_Total].Valor, 9.0);
}

} // namespace
