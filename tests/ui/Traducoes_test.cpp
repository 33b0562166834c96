// Qt's own dialogs in Portuguese once the translations are loaded (the machine set-up installs
// them), and the program still starts, in English pickers, when they are missing.
#include "Apoio_Janelas.hpp"
#include "Apoio_Testes.hpp"
#include "ui/Traducoes.hpp"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace orvalis;

namespace {

// Each test fills carregadas_ with the translators it loads, and the fixture owns them. TearDown
// takes each one off the application before deleting it, so the application never points at a
// freed translator and the next test starts with none installed.
class Traducoes_Teste : public ::testing::Test {
protected:
    void TearDown() override {
        for (QTranslator* t : carregadas_.Tradutores) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }

    // Looks through every descendant of type T for an exact text match, '&' mnemonics included,
    // and returns false when none matches.
    template <class T> static bool Tem_Texto(const QWidget& janela, const QString& texto) {
        for (const T* w : janela.findChildren<T*>())
            if (w->text() == texto) return true;
        return false;
    }

    // app_ is declared first, so the application exists before the tests ask
    // QCoreApplication::instance() for it.
    orvalis_testes::Aplicacao app_;
    Traducoes_Qt carregadas_;
};

TEST_F(Traducoes_Teste, DialogosDoQtEmPortugues) {
    carregadas_ = Carregar_Traducoes_Qt(*QCoreApplication::instance());
    // The test stops here when fewer than two Qt files were found, because every check below
    // depends on them; the message names the set-up script that installs them.
    ASSERT_EQ(carregadas_.Ficheiros, 2) << "faltam as traduções do Qt (tools/preparar_maquina.sh)";

    // The standard buttons are compared with their mnemonic ampersands, so "&Sim" and "Sim" are
    // different answers.
    QMessageBox caixa(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("m"),
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel | QMessageBox::Yes |
                          QMessageBox::No);
    EXPECT_EQ(caixa.button(QMessageBox::Save)->text(), QStringLiteral("Guardar"));
    EXPECT_EQ(caixa.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(caixa.button(QMessageBox::Yes)->text(), QStringLiteral("&Sim"));
    EXPECT_EQ(caixa.button(QMessageBox::No)->text(), QStringLiteral("&Não"));
    QDialogButtonBox botoes(QDialogButtonBox::Ok | QDialogButtonBox::Close | QDialogButtonBox::Help);
    EXPECT_EQ(botoes.button(QDialogButtonBox::Close)->text(), QStringLiteral("Fechar"));
    EXPECT_EQ(botoes.button(QDialogButtonBox::Help)->text(), QStringLiteral("Ajuda"));

    // The pickers as the program shows them (Qt's own widgets; no desktop dialog under test).
    QFileDialog ficheiro;
    // DontUseNativeDialog builds Qt's own widgets, so the labels exist as children that Tem_Texto
    // can find.
    ficheiro.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_TRUE(Tem_Texto<QLabel>(ficheiro, QStringLiteral("&Nome do Ficheiro:")));
    EXPECT_TRUE(Tem_Texto<QLabel>(ficheiro, QStringLiteral("Ficheiros do tipo:")));
    EXPECT_FALSE(Tem_Texto<QLabel>(ficheiro, QStringLiteral("File &name:")));
    QColorDialog cor;
    cor.setOption(QColorDialog::DontUseNativeDialog);
    EXPECT_TRUE(Tem_Texto<QLabel>(cor, QStringLiteral("Cores &básicas")));
    EXPECT_TRUE(Tem_Texto<QLabel>(cor, QStringLiteral("&Vermelho:")));
    QFontDialog fonte;
    fonte.setOption(QFontDialog::DontUseNativeDialog);
    EXPECT_TRUE(Tem_Texto<QCheckBox>(fonte, QStringLiteral("&Sublinhar")));
    EXPECT_TRUE(Tem_Texto<QLabel>(fonte, QStringLiteral("&Tamanho")));
}

// Without Qt's files the pickers keep their English; the standard buttons still read Portuguese.
TEST_F(Traducoes_Teste, SemFicheirosOProgramaSegue) {
    orvalis_testes::Pasta_Temporaria vazia;
    // An empty folder is given as the place to look, so nothing can be loaded and Ficheiros must
    // come back as 0.
    carregadas_ =
        Carregar_Traducoes_Qt(*QCoreApplication::instance(), QString::fromStdString(vazia.Caminho.string()));
    EXPECT_EQ(carregadas_.Ficheiros, 0);
    // Even with zero Qt files loaded, the standard "Cancel" text in the QPlatformTheme context is
    // expected to read "Cancelar".
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    QFileDialog ficheiro;
    ficheiro.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_TRUE(Tem_Texto<QLabel>(ficheiro, QStringLiteral("File &name:")));
}

} // namespace
