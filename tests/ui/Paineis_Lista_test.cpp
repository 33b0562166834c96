#include "Apoio_Janelas.hpp"
#include "Apoio_Testes.hpp"
#include "analysis/windows/Paineis_Lista.hpp"
#include "core/UN_VarGlobal.hpp"
#include "ui/Dialogo_Janela.hpp"

#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvalis;

namespace {

// A panel list folder: the list file with rows 1 and 2, and the list pictures of some codes.
class Lista_Teste : public ::testing::Test {
protected:
    void SetUp() override {
        guardada_ = Var_Global();
        Configuracao_Global& cfg = Var_Global();
        cfg.Caminho_Lista = (pasta_.Caminho / "Lista").string() + "/";
        cfg.Ficheiro_Lista = cfg.Caminho_Lista + "Paineis.txt";
        std::string lista = "Tipos de laje\n";
        for (int l = 1; l <= 2; ++l)
            for (int c = 1; c <= 12; ++c)
                lista +=
                    "// " + std::to_string(l * 100 + c) + " <Painel " + std::to_string(l * 100 + c) + ">\n";
        orvalis_testes::Escrever_Ficheiro(cfg.Ficheiro_Lista, lista);
        for (const char* codigo : {"101", "203", "212"})
            Imagem(codigo);
        Definir_Resposta_Automatica(Resultado_Sim);
    }
    void TearDown() override {
        Var_Global() = guardada_;
        Definir_Resposta_Automatica(0);
    }

    void Imagem(const std::string& codigo) {
        QImage imagem(120, 80, QImage::Format_RGB888);
        imagem.fill(QColor(40, 90, 160));
        const auto simples = pasta_.Caminho / "simples.bmp";
        ASSERT_TRUE(imagem.save(QString::fromStdString(simples.string()), "BMP"));
        ASSERT_EQ(Empacotar(simples, pasta_.Caminho / "Lista" / (codigo + ".KORMOP")),
                  Resultado_Pacote::Feito);
    }

    orvalis_testes::Aplicacao app_;
    orvalis_testes::Pasta_Temporaria pasta_;
    Configuracao_Global guardada_;
};

TEST_F(Lista_Teste, EscolherEntradaComImagem) {
    TListas_Paineis lista(1, 1, 101);
    EXPECT_EQ(lista.windowTitle(), QStringLiteral("Lista de Paineis"));
    lista.show();
    EXPECT_TRUE(lista.Tem_Imagem(1, 1));
    EXPECT_TRUE(lista.Tem_Imagem(2, 3));
    EXPECT_FALSE(lista.Tem_Imagem(2, 4));
    EXPECT_EQ(lista.Tabela().Entrada(2, 3)->Titulo, "Painel 203");

    EXPECT_TRUE(lista.Escolher(2, 3));
    EXPECT_TRUE(orvalis_testes::Esperar([&] { return !lista.isVisible(); }));
    EXPECT_TRUE(lista.Escolhido());
    EXPECT_EQ(lista.Codigo(), 203);
    EXPECT_EQ(lista.Codigo_Texto(), "203");
    EXPECT_EQ(lista.Titulo_Win1252(), "Painel 203");
    EXPECT_EQ(lista.Linha(), 2);
    EXPECT_EQ(lista.Coluna(), 3);
    EXPECT_EQ(lista.result(), QDialog::Accepted);
}

// Without a list picture an entry is not drawn and cannot be chosen; cancelling chooses nothing.
TEST_F(Lista_Teste, SemImagemOuCanceladoNaoEscolhe) {
    TListas_Paineis lista(0, 0, 203);
    lista.show();
    EXPECT_FALSE(lista.Escolher(2, 4));
    EXPECT_FALSE(lista.Escolher(7, 1));
    EXPECT_FALSE(lista.Escolher(1, 13));
    EXPECT_TRUE(lista.isVisible());
    lista.close();
    EXPECT_TRUE(orvalis_testes::Esperar([&] { return !lista.isVisible(); }));
    EXPECT_FALSE(lista.Escolhido());
}

// The entry under a point: rows 140 pixels high, entries 180 pixels apart, with the scroll offset.
TEST_F(Lista_Teste, EntradaSobOPontoComDeslocamento) {
    TListas_Paineis lista(1, 1, 101);
    lista.resize(600, 500);
    lista.show();
    Vista_Paineis* vista = lista.Vista();
    vista->horizontalScrollBar()->setValue(0);
    vista->verticalScrollBar()->setValue(0);
    auto e = vista->Entrada_Em(QPoint(10, 150));
    EXPECT_EQ(e.Linha, 2);
    EXPECT_EQ(e.Coluna, 1);
    vista->horizontalScrollBar()->setValue(200);
    e = vista->Entrada_Em(QPoint(170, 10));
    EXPECT_EQ(e.Linha, 1);
    EXPECT_EQ(e.Coluna, 3); // (170 + 200) / 180 + 1
    ASSERT_GT(vista->horizontalScrollBar()->maximum(), 0);
    vista->horizontalScrollBar()->setValue(vista->horizontalScrollBar()->maximum());
    e = vista->Entrada_Em(QPoint(vista->viewport()->width() - 2, 10));
    EXPECT_EQ(e.Coluna, 12);
}

// The window opens scrolled to the entry chosen before.
TEST_F(Lista_Teste, AbreNaEntradaEscolhidaAntes) {
    TListas_Paineis lista(2, 12, 101);
    lista.resize(600, 500);
    lista.show();
    lista.Vista()->Mostrar_Entrada(2, 12);
    const int x = 11 * Largura_Entrada_Painel - lista.Vista()->horizontalScrollBar()->value();
    EXPECT_GE(x, 0);
    EXPECT_LE(x + Largura_Entrada_Painel, lista.Vista()->viewport()->width() + 1);
}

// The keyboard walks the drawn entries (here 101, 110, 203 and 212), skipping the blank places, and
// the list scrolls to keep the marked entry in view.
TEST_F(Lista_Teste, TeclasMovemAMarcaEntreAsEntradas) {
    Imagem("110");
    TListas_Paineis lista(1, 1, 101);
    lista.resize(600, 500);
    lista.show();
    Vista_Paineis* vista = lista.Vista();
    // The list holds the keyboard from the start.
    QApplication::setActiveWindow(&lista);
    ASSERT_TRUE(orvalis_testes::Esperar([&] { return QApplication::focusWidget() == vista; }));

    const struct {
        Qt::Key tecla;
        Qt::KeyboardModifiers mod;
        int linha, coluna;
    } passos[] = {
        {Qt::Key_Left, Qt::NoModifier, 1, 1},      // nothing to the left: stays
        {Qt::Key_Right, Qt::NoModifier, 1, 10},    // past the blank 102..109
        {Qt::Key_Right, Qt::NoModifier, 1, 10},    // end of the row: stays
        {Qt::Key_Down, Qt::NoModifier, 2, 12},     // nearest to column 10 in row 2
        {Qt::Key_Left, Qt::NoModifier, 2, 3},      //
        {Qt::Key_Down, Qt::NoModifier, 2, 3},      // rows 3..6 are blank: stays
        {Qt::Key_Up, Qt::NoModifier, 1, 1},        // nearest to column 3 in row 1
        {Qt::Key_End, Qt::NoModifier, 1, 10},      //
        {Qt::Key_Home, Qt::NoModifier, 1, 1},      //
        {Qt::Key_End, Qt::ControlModifier, 2, 12}, // last entry of the list
        {Qt::Key_Home, Qt::ControlModifier, 1, 1}, // first entry of the list
        {Qt::Key_PageDown, Qt::NoModifier, 2, 3},  //
        {Qt::Key_PageUp, Qt::NoModifier, 1, 1},    //
    };
    for (const auto& p : passos) {
        QTest::keyClick(vista, p.tecla, p.mod);
        SCOPED_TRACE(QTest::toString(QKeySequence(p.tecla | p.mod)));
        EXPECT_EQ(lista.Linha_Marcada(), p.linha);
        EXPECT_EQ(lista.Coluna_Marcada(), p.coluna);
        const int x = (p.coluna - 1) * Largura_Entrada_Painel - vista->horizontalScrollBar()->value();
        const int y = (p.linha - 1) * Altura_Linha_Painel - vista->verticalScrollBar()->value();
        EXPECT_GE(x, 0);
        EXPECT_LE(x + Largura_Entrada_Painel, vista->viewport()->width());
        EXPECT_GE(y, 0);
        EXPECT_LE(y + Altura_Linha_Painel, vista->viewport()->height());
    }
    EXPECT_TRUE(lista.isVisible());
    EXPECT_FALSE(lista.Escolhido());
}

// Enter chooses the marked entry as a double click does; Escape leaves without choosing.
TEST_F(Lista_Teste, EnterEscolheEEscapeSai) {
    for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        TListas_Paineis lista(1, 1, 101);
        lista.show();
        QTest::keyClick(lista.Vista(), Qt::Key_Down);
        QTest::keyClick(lista.Vista(), enter);
        EXPECT_TRUE(orvalis_testes::Esperar([&] { return !lista.isVisible(); }));
        EXPECT_TRUE(lista.Escolhido());
        EXPECT_EQ(lista.Codigo_Texto(), "203");
        EXPECT_EQ(lista.result(), QDialog::Accepted);
    }
    {
        TListas_Paineis lista(1, 1, 101);
        lista.show();
        QTest::keyClick(lista.Vista(), Qt::Key_Down);
        QTest::keyClick(lista.Vista(), Qt::Key_Escape);
        EXPECT_TRUE(orvalis_testes::Esperar([&] { return !lista.isVisible(); }));
        EXPECT_FALSE(lista.Escolhido());
        EXPECT_EQ(lista.result(), QDialog::Rejected);
    }
    {
        // On the cancel button Enter presses it, not the choice.
        TListas_Paineis lista(1, 1, 101);
        lista.show();
        auto* cancelar = lista.findChild<QPushButton*>(QStringLiteral("Cancelar"));
        ASSERT_NE(cancelar, nullptr);
        cancelar->setFocus();
        QTest::keyClick(cancelar, Qt::Key_Return);
        EXPECT_TRUE(orvalis_testes::Esperar([&] { return !lista.isVisible(); }));
        EXPECT_FALSE(lista.Escolhido());
    }
}

TEST_F(Lista_Teste, FicheiroDaListaEmFalta) {
    Var_Global().Ficheiro_Lista = (pasta_.Caminho / "nao_existe.txt").string();
    TListas_Paineis lista(1, 1, 101);
    EXPECT_TRUE(lista.Tabela().Ficheiro_Em_Falta);
    EXPECT_TRUE(lista.Tabela().Entrada(2, 3)->Titulo.empty());
    // The pictures still name their codes: the list opens and an entry can still be chosen.
    lista.show();
    EXPECT_TRUE(lista.Escolher(2, 3));
    EXPECT_EQ(lista.Codigo_Texto(), "203");
    EXPECT_EQ(lista.Titulo_Win1252(), "");
}

} // namespace
