// The document editor on the offscreen platform: the formatting actions change the document and
// survive a save, plain text is saved as such, a read-only file is refused without being touched,
// a damaged file leaves the open document as it was, and closing with unsaved changes asks.
#include "Apoio_Testes.hpp"
#include "core/Dialogo.hpp"
#include "core/rtf/Leitor_Rtf.hpp"
#include "ui/Apoio_Janelas.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Editor_Documento.hpp"
#include "ui/Regua_Texto.hpp"

#include <QAction>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace orvalis;
namespace fs = std::filesystem;

namespace {

class Editor : public ::testing::Test {
protected:
    void SetUp() override { Definir_Resposta_Automatica(Resultado_Nao); }
    void TearDown() override { Definir_Resposta_Automatica(0); }

    // An editor shown on a file holding `rtf`.
    std::unique_ptr<TEditor_Documento> Abrir(const fs::path& ficheiro, const std::string& rtf) {
        orvalis_testes::Escrever_Ficheiro(ficheiro, rtf);
        auto e = std::make_unique<TEditor_Documento>(QStringLiteral("Documento"),
                                                     QString::fromStdString(ficheiro.string()));
        e->show();
        QApplication::processEvents();
        return e;
    }
    static std::vector<std::string> Ficheiros(const fs::path& pasta) {
        std::vector<std::string> v;
        for (const auto& f : fs::directory_iterator(pasta))
            v.push_back(f.path().filename().string());
        return v;
    }

    orvalis_testes::Aplicacao app_;
    orvalis_testes::Pasta_Temporaria pasta_;
};

} // namespace

TEST_F(Editor, AccoesDeFormatoGuardadasEmRtfETextoSimples) {
    const auto e = Abrir(pasta_ / "nota.rtf",
                         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 um dois\\par tr\\'eas\\par quatro\\par}");
    QTextEdit* t = e->Texto();
    ASSERT_EQ(t->document()->blockCount(), 3);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Documento"));
    EXPECT_FALSE(t->document()->isModified());

    QTextCursor c = t->textCursor();
    c.setPosition(3);
    c.setPosition(7, QTextCursor::KeepAnchor); // "dois"
    t->setTextCursor(c);
    e->Accao("Negrito")->trigger();
    e->Accao("Italico")->trigger();
    e->Accao("Centro")->trigger();
    c.setPosition(t->document()->findBlockByNumber(1).position());
    t->setTextCursor(c);
    e->Accao("Marcas")->trigger();
    e->Accao("Aumentar_Recuo")->trigger();
    c.setPosition(t->document()->findBlockByNumber(2).position());
    t->setTextCursor(c);
    e->Accao("Direita")->trigger();
    e->Regua()->Definir_Recuos(30, -15, 12);
    EXPECT_TRUE(t->document()->isModified());

    ASSERT_TRUE(e->Guardar());
    EXPECT_FALSE(t->document()->isModified());
    rtf::Documento d;
    ASSERT_TRUE(rtf::Ler_Rtf(orvalis_testes::Ler_Ficheiro(pasta_ / "nota.rtf"), d).Ok);
    ASSERT_EQ(d.Blocos.size(), 3u);
    const auto& p0 = std::get<rtf::Paragrafo>(d.Blocos[0]);
    EXPECT_EQ(p0.Formato.Alinhar, rtf::Alinhamento::Centro);
    ASSERT_EQ(p0.Trocos.size(), 2u);
    EXPECT_EQ(p0.Trocos[1].Texto, "dois");
    EXPECT_TRUE(p0.Trocos[1].Formato.Negrito && p0.Trocos[1].Formato.Italico);
    EXPECT_FALSE(p0.Trocos[0].Formato.Negrito);
    const auto& p1 = std::get<rtf::Paragrafo>(d.Blocos[1]);
    EXPECT_TRUE(p1.Formato.Marca);
    EXPECT_EQ(p1.Formato.Esquerda, 2 * 568); // room for the bullet, then one step more
    EXPECT_EQ(p1.Trocos.at(0).Texto, "três");
    const auto& p2 = std::get<rtf::Paragrafo>(d.Blocos[2]);
    EXPECT_EQ(p2.Formato.Alinhar, rtf::Alinhamento::Direita);
    EXPECT_EQ(p2.Formato.Esquerda, 450);
    EXPECT_EQ(p2.Formato.Primeira_Linha, -225);
    EXPECT_EQ(p2.Formato.Direita, 180);

    // The same document as plain text, UTF-8.
    ASSERT_TRUE(e->Guardar_Em(QString::fromStdString((pasta_ / "nota.txt").string())));
    EXPECT_EQ(orvalis_testes::Ler_Ficheiro(pasta_ / "nota.txt"), "um dois\ntrês\nquatro");
    EXPECT_EQ(e->Caminho(), QString::fromStdString((pasta_ / "nota.txt").string()));

    // "Marcas" again takes the item out of its list.
    c.setPosition(t->document()->findBlockByNumber(1).position());
    t->setTextCursor(c);
    EXPECT_TRUE(e->Accao("Marcas")->isChecked());
    e->Accao("Marcas")->trigger();
    EXPECT_EQ(t->document()->findBlockByNumber(1).textList(), nullptr);
    EXPECT_FALSE(e->Accao("Marcas")->isChecked());
}

TEST_F(Editor, FicheiroSoDeLeituraRecusadoSemPerderOAntigo) {
    const std::string antigo = "{\\rtf1 antigo\\par}";
    const auto e = Abrir(pasta_ / "nota.rtf", antigo);
    ASSERT_EQ(::chmod((pasta_ / "nota.rtf").c_str(), 0444), 0);
    e->Texto()->textCursor().insertText(QStringLiteral("novo "));
    EXPECT_FALSE(e->Guardar());
    EXPECT_EQ(orvalis_testes::Ler_Ficheiro(pasta_ / "nota.rtf"), antigo);
    EXPECT_EQ(Ficheiros(pasta_.Caminho), std::vector<std::string>{"nota.rtf"}); // no temporary file left
    EXPECT_TRUE(e->Texto()->document()->isModified());
    EXPECT_EQ(e->Texto()->toPlainText(), QStringLiteral("novo antigo"));
}

TEST_F(Editor, FicheiroDanificadoDeixaODocumentoAberto) {
    const auto e = Abrir(pasta_ / "bom.rtf", "{\\rtf1 bom\\par}");
    orvalis_testes::Escrever_Ficheiro(pasta_ / "mau.rtf", "{\\rtf1 {\\b sem fim");
    EXPECT_FALSE(e->Abrir_Ficheiro(QString::fromStdString((pasta_ / "mau.rtf").string())));
    EXPECT_EQ(e->Texto()->toPlainText(), QStringLiteral("bom"));
    EXPECT_EQ(e->Caminho(), QString::fromStdString((pasta_ / "bom.rtf").string()));
    // A file that is not RTF is read as plain text, Windows-1252 when it is not UTF-8.
    orvalis_testes::Escrever_Ficheiro(pasta_ / "velho.txt", "Bet\xE3o armado");
    EXPECT_TRUE(e->Abrir_Ficheiro(QString::fromStdString((pasta_ / "velho.txt").string())));
    EXPECT_EQ(e->Texto()->toPlainText(), QStringLiteral("Betão armado"));
}

TEST_F(Editor, FecharComAlteracoesPergunta) {
    const struct {
        int Resposta;
        bool Fica_Aberto;
        bool Guardado;
    } casos[] = {
        {Resultado_Cancelar, true, false}, {Resultado_Nao, false, false}, {Resultado_Sim, false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Resposta);
        const std::string original = "{\\rtf1 texto\\par}";
        const auto e = Abrir(pasta_ / "nota.rtf", original);
        e->Texto()->textCursor().insertText(QStringLiteral("mais "));
        Definir_Resposta_Automatica(c.Resposta);
        e->close();
        QApplication::processEvents();
        EXPECT_EQ(e->isVisible(), c.Fica_Aberto);
        EXPECT_EQ(orvalis_testes::Ler_Ficheiro(pasta_ / "nota.rtf") != original, c.Guardado);
        Definir_Resposta_Automatica(Resultado_Nao);
        e->close();
    }
    // Unchanged: no question, whatever the answer would be.
    const auto e = Abrir(pasta_ / "nota.rtf", "{\\rtf1 texto\\par}");
    Definir_Resposta_Automatica(Resultado_Cancelar);
    e->close();
    EXPECT_FALSE(e->isVisible());
}

// A file with formatting the editor does not keep: a save asks first; "Não" leaves the file as it
// was, "Sim" saves and, the file then holding only what the editor keeps, the next save asks no
// more. A file without such formatting never asks, whatever the answer would be.
TEST_F(Editor, FormatacaoQueSePerdePerguntaAntesDeGuardar) {
    const std::string original = "{\\rtf1\\paperw11906\\margl1134 {\\pard\\brdrb\\brdrs\\sl360 Titulo\\par}}";
    const auto e = Abrir(pasta_ / "memoria.rtf", original);
    e->Texto()->textCursor().insertText(QStringLiteral("Novo "));
    Definir_Resposta_Automatica(Resultado_Nao);
    EXPECT_FALSE(e->Guardar());
    EXPECT_EQ(orvalis_testes::Ler_Ficheiro(pasta_ / "memoria.rtf"), original);
    EXPECT_TRUE(e->Texto()->document()->isModified());

    Definir_Resposta_Automatica(Resultado_Sim);
    EXPECT_TRUE(e->Guardar());
    EXPECT_NE(orvalis_testes::Ler_Ficheiro(pasta_ / "memoria.rtf"), original);
    Definir_Resposta_Automatica(Resultado_Nao);
    e->Texto()->textCursor().insertText(QStringLiteral("Mais "));
    EXPECT_TRUE(e->Guardar());

    const auto simples = Abrir(pasta_ / "simples.rtf", "{\\rtf1 Texto\\par}");
    simples->Texto()->textCursor().insertText(QStringLiteral("x"));
    Definir_Resposta_Automatica(Resultado_Cancelar);
    EXPECT_TRUE(simples->Guardar());
    Definir_Resposta_Automatica(Resultado_Nao);
}
