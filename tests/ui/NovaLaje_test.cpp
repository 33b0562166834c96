/*
 * Drives the slab editor window through its whole life in tests. Each test builds a window through
 * the fixture and swaps in scripted dialogs that record every call and give preset answers. It
 * then acts on the window, either directly or through child windows caught by Quando_Aberta, and
 * checks the record, the saved file, the shared flags and the recent list. The fixture points the
 * global configuration at a temporary folder and restores it after each test. The flags the window
 * exchanges with the main window live in a Configuracao_Global of the test's own, behind a
 * coordinator, and a QPointer shows when the window has deleted itself.
 */
#include "Apoio_Janelas.hpp"
#include "Apoio_Testes.hpp"
#include "analysis/windows/Paineis_Lista.hpp"
#include "catalogue/Catalogo_Projecto.hpp"
#include "catalogue/windows/Gestor_Pav.hpp"
#include "cli/Correr_Orvalis.hpp"
#include "core/UN_VarGlobal.hpp"
#include "loads/windows/UBetonilhas_RTP.hpp"
#include "loads/windows/UPesos_Sobrecargas.hpp"
#include "report/UReporte.hpp"
#include "report/render/Medidor_Texto_Qt.hpp"
#include "report/windows/UFRView.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Coordenador_Janelas.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Painel_Resultados.hpp"
#include "ui/UDadosGeometricos.hpp"
#include "ui/UDadosInformativos.hpp"
#include "ui/UNovaLaje.hpp"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace orvalis;
namespace fs = std::filesystem;

namespace {

// The answers the test gives to the file dialogs and questions, and what was asked; kept by the
// test, since the window (and its dialogs) may be gone when the test looks.
struct Respostas {
    // The path each dialog returns; an empty optional stands for a cancelled dialog, as
    // GravacaoCanceladaAoFecharMantemAJanela and the "desistiu" answers use it.
    std::optional<fs::path> Ficheiro_Abrir, Ficheiro_Guardar;
    // One answer for every question asked, Yes unless a test changes it before the question comes.
    int Resposta = Resultado_Sim;
    // Counts of calls to the open dialog, the save dialog, questions and warnings, raised by
    // Dialogos_Teste on each call so a test can tell that a dialog was skipped.
    int Aberturas = 0, Gravacoes = 0, Perguntas = 0, Avisos = 0;
    // Titles of the questions in the order they were asked, so a test can check which question
    // came.
    std::vector<std::string> Titulos;
};

// Answers every dialog the window raises from a Respostas the test keeps; the window owns this
// object, but the counts survive it because they live in the test.
struct Dialogos_Teste : Dialogos_Laje {
    explicit Dialogos_Teste(Respostas* r) : R(r) {}
    // Not owned. `r_ = Respostas()` assigns in place, so dialogs already handed to a window keep
    // writing into the fresh values.
    Respostas* R;

    // The suggested folder is ignored; each call counts and returns the preset path or nothing.
    std::optional<fs::path> Escolher_Abrir(const fs::path&) override {
        ++R->Aberturas;
        return R->Ficheiro_Abrir;
    }
    // Used for saving: the first save of an unnamed record and Guardar_Como go through here, which
    // is how tests count how many times a path was asked for.
    std::optional<fs::path> Escolher_Ficheiro(const fs::path&) override {
        ++R->Gravacoes;
        return R->Ficheiro_Guardar;
    }
    // Records the title before answering so the order of questions can be checked afterwards.
    int Perguntar(const Pedido_Dialogo& p) override {
        ++R->Perguntas;
        R->Titulos.push_back(p.Titulo);
        return R->Resposta;
    }
    // Only counted; the text of the warning is not checked.
    void Avisar(const QString&, const QString&) override { ++R->Avisos; }
};

class Gestor_Teste : public ::testing::Test {
protected:
    // The global configuration is copied before it is changed, so TearDown can put it back. Each
    // folder ends in "/" because file names are joined to it by plain string concatenation, as
    // Ficheiro_Clone and Ficheiro_Lista are.
    void SetUp() override {
        guardada_ = Var_Global();
        Configuracao_Global& cfg = Var_Global();
        cfg.Caminho_Trabalho = (pasta_.Caminho / "Trabalho").string() + "/";
        cfg.Ficheiro_Clone = cfg.Caminho_Trabalho + "clone.Orvalis";
        cfg.Caminho_Lista = (pasta_.Caminho / "Lista").string() + "/";
        cfg.Ficheiro_Lista = cfg.Caminho_Lista + "Paineis.txt";
        cfg.Caminho_Impressao = (pasta_.Caminho / "Impress").string() + "/";
        // The work folder holds the clone file and every file the tests save.
        fs::create_directories(cfg.Caminho_Trabalho);
        // Tests that switch to manufacturer 2 after opening rely on the window starting with 1.
        cfg.Numero_Fabricante = 1;
        // The main window counted the window it is about to open.
        sinais_.Contador_Lajes = 1;
        // TearDown sets this back to 0.
        Definir_Resposta_Automatica(Resultado_Sim);
    }
    void TearDown() override {
        // Deletes a window still open; once the window has deleted itself the QPointer gives null,
        // and deleting null does nothing.
        delete janela_.data();
        Var_Global() = guardada_;
        Definir_Resposta_Automatica(0);
    }

    // The test dialogs are installed before show, so anything the window does on showing already
    // uses them. One round of events lets that work run before the test goes on.
    TForm_NovaLaje* Abrir(const Registo_Laje& laje = orvalis_testes::Laje_De_Teste()) {
        janela_ = Nova_Janela(laje);
        janela_->Definir_Dialogos(std::make_unique<Dialogos_Teste>(&r_));
        janela_->show();
        QApplication::processEvents();
        return janela_;
    }
    TForm_NovaLaje* Nova_Janela(const Registo_Laje& laje = orvalis_testes::Laje_De_Teste()) {
        // No parent and the fixture's coordinator; the path text given here is what Texto_Caminho
        // shows until the record is saved.
        return new TForm_NovaLaje(laje, QStringLiteral("(Path) novo"), nullptr, &coordenador_);
    }
    // A project "Do ficheiro" written to `ficheiro` and opened in the window, as the main window's
    // open request does.
    void Abrir_Projecto_Gravado(const fs::path& ficheiro) {
        Registo_Laje laje = orvalis_testes::Laje_De_Teste();
        laje.Identificacao = "Do ficheiro";
        // ASSERT only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
        // the test as well.
        ASSERT_TRUE(Escrever_Laje(ficheiro, laje));
        // With this flag set, the window asks for a file when it is shown, and the open dialog
        // returns `ficheiro`.
        sinais_.Abrir_Ficheiro = true;
        r_.Ficheiro_Abrir = ficheiro;
        Abrir();
        ASSERT_TRUE(orvalis_testes::Esperar([&] { return janela_->Nome_Ficheiro() == ficheiro.string(); }));
    }
    bool Fechada() {
        // False when the wait runs out with the window still alive, which is how tests check that
        // a window stayed open.
        return orvalis_testes::Esperar([&] { return janela_.isNull(); });
    }
    // Changes L1 through the geometry window, left with "X".
    void Alterar_Geometria(const QString& l1) {
        // Registered before Abrir_Dados_Geometricos opens the geometry window; the text is
        // captured by value so the callback owns its copy.
        orvalis_testes::Quando_Aberta<TForm_DadosG>([l1](TForm_DadosG* g) {
            g->findChild<QLineEdit*>(QStringLiteral("L1"))->setText(l1);
            g->close();
        });
        janela_->Abrir_Dados_Geometricos();
    }

    // Declared first, so the application exists before any widget the fixture makes.
    orvalis_testes::Aplicacao app_;
    orvalis_testes::Pasta_Temporaria pasta_;
    Configuracao_Global guardada_;
    // The flags the main window and the slab windows share, in a coordinator of the test's own.
    Configuracao_Global sinais_;
    // Built from sinais_, so it must be declared after it: members are constructed in declaration
    // order.
    Coordenador_Janelas coordenador_{sinais_};
    // Turns null when the window is deleted, which is how closing is detected.
    QPointer<TForm_NovaLaje> janela_;
    Respostas r_;
};

TEST_F(Gestor_Teste, NovaSemAlteracoesFechaSemPerguntar) {
    // SetUp set Contador_Lajes to 1 for this window; an untouched new record closes without a
    // question and takes the count back to 0.
    Abrir();
    EXPECT_TRUE(sinais_.Laje_Aberta);
    // "Nil" is the name of a record that has no file yet.
    EXPECT_EQ(janela_->Nome_Ficheiro(), "Nil");
    EXPECT_EQ(janela_->Texto_Caminho(), QStringLiteral("(Path) novo"));
    janela_->close();
    ASSERT_TRUE(Fechada());
    EXPECT_EQ(r_.Perguntas, 0);
    EXPECT_FALSE(sinais_.Laje_Aberta);
    EXPECT_EQ(sinais_.Contador_Lajes, 0);
}

// The geometry window's copy comes back even when it was left with "X"; the window is then
// changed, saved (the first save asks for a path, the second does not) and closes without asking.
TEST_F(Gestor_Teste, GeometriaDevolvidaGuardadaEFechadaSemPerguntar) {
    Abrir();
    Alterar_Geometria(QStringLiteral("5.5"));
    EXPECT_DOUBLE_EQ(janela_->Registo().Medidas[Medida_L1].Valor, 5.5);
    // A change through the geometry window marks the record as needing a question on close, and
    // the window shows the geometry tab.
    EXPECT_TRUE(janela_->Estado().Perguntar_Ao_Fechar());
    EXPECT_EQ(janela_->Paginas()->currentIndex(), Separador_Geometria);

    const fs::path destino = pasta_.Caminho / "Trabalho" / "laje.Orvalis";
    r_.Ficheiro_Guardar = destino;
    // The first save asks for a path through the save dialog and the second reuses it, so
    // Gravacoes stays at 1.
    ASSERT_TRUE(janela_->Guardar());
    ASSERT_TRUE(janela_->Guardar());
    EXPECT_EQ(r_.Gravacoes, 1);
    EXPECT_EQ(janela_->Nome_Ficheiro(), destino.string());
    EXPECT_EQ(janela_->Texto_Caminho(), QStringLiteral("(Path) ") + QString::fromStdString(destino.string()));
    Registo_Laje lido{};
    ASSERT_TRUE(Ler_Laje(destino, lido));
    // Read back from disk, so the value checked is the one written to the file, not only the one
    // in memory.
    EXPECT_DOUBLE_EQ(lido.Medidas[Medida_L1].Valor, 5.5);
    // The record carries the short manufacturer name of the window.
    EXPECT_EQ(lido.Fabricante_Nome.Ver(), "GENERICO");

    janela_->close();
    ASSERT_TRUE(Fechada());
    EXPECT_EQ(r_.Perguntas, 0);
}

TEST_F(Gestor_Teste, AlteradaDepoisDeGuardarPerguntaENaoDescarta) {
    Abrir();
    const fs::path destino = pasta_.Caminho / "Trabalho" / "laje.Orvalis";
    r_.Ficheiro_Guardar = destino;
    Alterar_Geometria(QStringLiteral("4"));
    ASSERT_TRUE(janela_->Guardar());
    // The bytes of the first save, to show that answering No writes nothing.
    const std::string antes = orvalis_testes::Ler_Ficheiro(destino);
    Alterar_Geometria(QStringLiteral("6"));

    // "No" to the close question discards the unsaved change and closes.
    r_.Resposta = Resultado_Nao;
    janela_->close();
    ASSERT_TRUE(Fechada());
    ASSERT_EQ(r_.Perguntas, 1);
    EXPECT_EQ(r_.Titulos[0], " ATENÇÃO !");
    EXPECT_EQ(orvalis_testes::Ler_Ficheiro(destino), antes);
}

TEST_F(Gestor_Teste, RespostaSimGuardaEFecha) {
    Abrir();
    Alterar_Geometria(QStringLiteral("4"));
    const fs::path destino = pasta_.Caminho / "Trabalho" / "sim.Orvalis";
    r_.Ficheiro_Guardar = destino;
    // Yes with a path chosen saves to that path, and only then does the window close.
    r_.Resposta = Resultado_Sim;
    janela_->close();
    ASSERT_TRUE(Fechada());
    EXPECT_TRUE(fs::exists(destino));
}

// Answering Yes and then cancelling the save dialog keeps the window and its data.
TEST_F(Gestor_Teste, GravacaoCanceladaAoFecharMantemAJanela) {
    Abrir();
    Alterar_Geometria(QStringLiteral("4"));
    // The save dialog is cancelled, so the close is called off and the change stays pending.
    r_.Ficheiro_Guardar.reset();
    janela_->close();
    // Waits out the whole timeout, since the window is expected to stay.
    EXPECT_FALSE(Fechada());
    EXPECT_EQ(r_.Perguntas, 1);
    EXPECT_TRUE(janela_->Estado().Perguntar_Ao_Fechar());
}

TEST_F(Gestor_Teste, InformacaoSemAlteracoesNaoMarcaAlterada) {
    Abrir();
    const Registo_Laje antes = janela_->Registo();
    // Leaving the information window untouched must not mark the record changed; Mesmos_Bytes
    // compares the whole record with the copy taken before.
    orvalis_testes::Quando_Aberta<TForm_Dados_Setup>([](TForm_Dados_Setup* f) { f->Sair(); });
    janela_->Abrir_Dados_Informativos();
    EXPECT_FALSE(janela_->Estado().Alterado);
    EXPECT_TRUE(orvalis_testes::Mesmos_Bytes(janela_->Registo(), antes));

    orvalis_testes::Quando_Aberta<TForm_Dados_Setup>([](TForm_Dados_Setup* f) {
        auto* c = f->findChild<QLineEdit*>(QStringLiteral("Caixa1"));
        c->setText(QStringLiteral("Piso 3 - zona B"));
        // setText alone does not emit textEdited in Qt, and the window reacts to the edit signal,
        // so the test emits it as typing would.
        emit c->textEdited(c->text());
        f->Sair();
    });
    janela_->Abrir_Dados_Informativos();
    EXPECT_TRUE(janela_->Estado().Alterado);
    EXPECT_EQ(janela_->Registo().Identificacao.Utf8(), "Piso 3 - zona B");
    // A changed record loses its acceptance, and the Setup page label follows the new name.
    EXPECT_EQ(janela_->Registo().Aceite, 0);
    EXPECT_EQ(janela_->findChild<QLabel*>(QStringLiteral("Setup_Texto1"))->text(),
              QStringLiteral("Piso 3 - zona B"));
}

TEST_F(Gestor_Teste, ListaDePaineisEscolhe203) {
    // The list file gives the panel its code and its name; both are checked on the record below.
    orvalis_testes::Escrever_Ficheiro(Var_Global().Ficheiro_Lista, "//203<Painel dois zero tres>\n");
    QImage imagem(60, 40, QImage::Format_RGB888);
    imagem.fill(Qt::gray);
    const fs::path simples = pasta_.Caminho / "p.bmp";
    ASSERT_TRUE(imagem.save(QString::fromStdString(simples.string()), "BMP"));
    // The two packed images are built from the same plain gray bitmap; the picture only has to
    // exist for the shape page to show something.
    ASSERT_EQ(Empacotar(simples, pasta_.Caminho / "Lista" / "203.KORMOP"), Resultado_Pacote::Feito);
    ASSERT_EQ(Empacotar(simples, pasta_.Caminho / "Lista" / "203c.KORMOP"), Resultado_Pacote::Feito);

    Abrir();
    // Escolher(2, 3) is expected to land on panel 203; the record takes its code as a number, as a
    // copy and as text, along with the name from the list.
    orvalis_testes::Quando_Aberta<TListas_Paineis>([](TListas_Paineis* l) { l->Escolher(2, 3); });
    janela_->Abrir_Lista_Paineis();
    const Registo_Laje& r = janela_->Registo();
    EXPECT_EQ(r.Codigo_Configuracao, 203);
    EXPECT_EQ(r.Codigo_Configuracao_Copia, 203);
    EXPECT_EQ(r.Codigo_Configuracao_Texto.Ver(), "203");
    EXPECT_EQ(r.Configuracao_Nome.Ver(), "Painel dois zero tres");
    EXPECT_TRUE(janela_->Estado().Alterado);
    // The slab-shape page now shows the panel's picture.
    EXPECT_FALSE(janela_->findChild<QLabel*>(QStringLiteral("Forma_Imagem"))->pixmap().isNull());
}

// A clone made after switching to another manufacturer no longer has a chosen slab type.
TEST_F(Gestor_Teste, CloneDepoisDeMudarDeFabricante) {
    Registo_Laje laje = orvalis_testes::Laje_De_Teste();
    laje.Solucao_Nome = "TARSA 150";
    Abrir(laje);
    // The manufacturer is switched after the window has opened. The clone takes the new number and
    // has its chosen slab type and picture reset, while the window keeps its own manufacturer name
    // and type.
    Var_Global().Numero_Fabricante = 2;
    janela_->Criar_Clone_Laje();
    EXPECT_TRUE(sinais_.Clone_Pendente);
    EXPECT_EQ(janela_->Registo().Fabricante_Nome.Ver(), " Orvalis ");
    EXPECT_EQ(janela_->Registo().Solucao_Nome.Ver(), "TARSA 150");
    Registo_Laje clone{};
    ASSERT_TRUE(Ler_Laje(Var_Global().Ficheiro_Clone, clone));
    EXPECT_EQ(clone.Fabricante_Numero, 2);
    EXPECT_EQ(clone.Solucao_Nome.Utf8(), "Laje não escolhida");
    EXPECT_EQ(clone.Solucao_Imagem.Ver(), "nil");
}

TEST_F(Gestor_Teste, AbreOCloneQuandoMostrada) {
    Registo_Laje laje = orvalis_testes::Laje_De_Teste();
    laje.Identificacao = "Clonada";
    laje.Fabricante_Numero = 1;
    // A clone file is ready and both flags are set, as when the main window asks for a clone to be
    // opened.
    ASSERT_TRUE(Criar_Clone(Var_Global().Ficheiro_Clone, laje, 1));
    sinais_.Abrir_Clone = true;
    sinais_.Clone_Pendente = true;
    Abrir();
    ASSERT_TRUE(orvalis_testes::Esperar([&] { return janela_->Registo().Identificacao.Ver() == "Clonada"; }));
    // Opening the clone deletes its file and clears both flags. The window stays unnamed, so a
    // later save asks for a path.
    EXPECT_FALSE(fs::exists(Var_Global().Ficheiro_Clone));
    EXPECT_FALSE(sinais_.Abrir_Clone);
    EXPECT_FALSE(sinais_.Clone_Pendente);
    EXPECT_EQ(janela_->Nome_Ficheiro(), "Nil");
}

TEST_F(Gestor_Teste, AbreFicheiroPedidoErecusaFicheiroDanificado) {
    Registo_Laje laje = orvalis_testes::Laje_De_Teste();
    laje.Identificacao = "Do ficheiro";
    const fs::path bom = pasta_.Caminho / "Trabalho" / "bom.Orvalis";
    ASSERT_TRUE(Escrever_Laje(bom, laje));

    // Opening is asked for by the main window before the window shows; the test's dialogs are
    // handed over before the event loop runs.
    sinais_.Abrir_Ficheiro = true;
    janela_ = Nova_Janela();
    r_.Ficheiro_Abrir = bom;
    janela_->Definir_Dialogos(std::make_unique<Dialogos_Teste>(&r_));
    janela_->show();
    // Waits for the open dialog, which the window raises on showing because Abrir_Ficheiro was
    // set.
    ASSERT_TRUE(orvalis_testes::Esperar([&] { return r_.Aberturas == 1; }));
    EXPECT_EQ(janela_->Registo().Identificacao.Ver(), "Do ficheiro");
    EXPECT_EQ(janela_->Nome_Ficheiro(), bom.string());
    EXPECT_FALSE(sinais_.Abrir_Ficheiro);
    // The first window is deleted before the second is made, so the same file is never held by two
    // editors.
    delete janela_.data();

    const fs::path curto = pasta_.Caminho / "Trabalho" / "curto.Orvalis";
    // 100 bytes of 'x' stand in for a damaged file: it must be refused with exactly one warning
    // and no window left behind.
    orvalis_testes::Escrever_Ficheiro(curto, std::string(100, 'x'));
    sinais_.Abrir_Ficheiro = true;
    janela_ = Nova_Janela();
    // Reset in place so the counts start again; the new window's dialogs point at the same object.
    r_ = Respostas();
    r_.Ficheiro_Abrir = curto;
    janela_->Definir_Dialogos(std::make_unique<Dialogos_Teste>(&r_));
    janela_->show();
    ASSERT_TRUE(orvalis_testes::Esperar([&] { return r_.Aberturas == 1; }));
    EXPECT_EQ(r_.Avisos, 1);
    // Nothing is left open behind the message.
    EXPECT_TRUE(Fechada());
}

// Opening and saving a project put it at the top of the recent list; a window that reads the clone
// or starts on a new record adds nothing.
TEST_F(Gestor_Teste, AbrirEGuardarEntramNosRecentes) {
    Abrir();
    // A new window adds nothing to the recent list until it is saved.
    EXPECT_TRUE(coordenador_.Recentes().Vazia());
    const fs::path guardado = pasta_.Caminho / "Trabalho" / "guardado.Orvalis";
    r_.Ficheiro_Guardar = guardado;
    ASSERT_TRUE(janela_->Guardar());
    EXPECT_EQ(coordenador_.Recentes().Lista(), std::vector<fs::path>{guardado});
    delete janela_.data();

    const fs::path aberto = pasta_.Caminho / "Trabalho" / "aberto.Orvalis";
    ASSERT_NO_FATAL_FAILURE(Abrir_Projecto_Gravado(aberto));
    EXPECT_EQ(coordenador_.Recentes().Lista(), (std::vector<fs::path>{aberto, guardado}));
    // Saving under another name: the new name comes first.
    const fs::path outro = pasta_.Caminho / "Trabalho" / "outro.Orvalis";
    r_.Ficheiro_Guardar = outro;
    janela_->Guardar_Como();
    EXPECT_EQ(coordenador_.Recentes().Lista(), (std::vector<fs::path>{outro, aberto, guardado}));
    // Deleting the window leaves the recent list in the coordinator, so the next window sees it.
    delete janela_.data();

    ASSERT_TRUE(orvalis::Criar_Clone(Var_Global().Ficheiro_Clone, orvalis_testes::Laje_De_Teste(), 1));
    sinais_.Abrir_Clone = true;
    Abrir();
    // Once the clone is read the flag is cleared; the list keeps the same three entries.
    ASSERT_TRUE(orvalis_testes::Esperar([&] { return !sinais_.Abrir_Clone; }));
    EXPECT_EQ(coordenador_.Recentes().Lista().size(), 3u);
}

TEST_F(Gestor_Teste, PedidosDaJanelaPrincipal) {
    Abrir();
    Alterar_Geometria(QStringLiteral("4"));
    // "Fechar" of a changed window asks first; "Não" closes it without saving.
    r_.Resposta = Resultado_Nao;
    // Verificar_Pedidos reads the request flags from sinais_ and clears each one it handles.
    sinais_.Pedido_Sair = true;
    janela_->Verificar_Pedidos();
    ASSERT_TRUE(Fechada());
    EXPECT_EQ(r_.Perguntas, 1);
    EXPECT_EQ(r_.Gravacoes, 0);
    EXPECT_FALSE(sinais_.Pedido_Sair);

    Abrir();
    const fs::path destino = pasta_.Caminho / "Trabalho" / "pedido.Orvalis";
    r_.Ficheiro_Guardar = destino;
    // An untouched new window asked to save goes through the save dialog, writes the file and then
    // closes.
    sinais_.Pedido_Guardar = true;
    janela_->Verificar_Pedidos();
    ASSERT_TRUE(Fechada());
    EXPECT_TRUE(fs::exists(destino));
    EXPECT_FALSE(sinais_.Pedido_Guardar);
}

TEST_F(Gestor_Teste, EnrolarEDesenrolar) {
    Abrir();
    // A known height of 560, so the collapsed height (under 150) and the restored one (over 525)
    // can be checked against it.
    janela_->resize(900, 560);
    janela_->Enrolar();
    ASSERT_TRUE(orvalis_testes::Esperar([&] { return janela_->Enrolada(); }));
    EXPECT_LT(janela_->height(), 150);
    // The restore button is shown only while the window is collapsed.
    EXPECT_TRUE(janela_->findChild<QToolButton*>(QStringLiteral("Desenrolar"))->isVisible());
    janela_->Desenrolar();
    ASSERT_TRUE(orvalis_testes::Esperar([&] { return !janela_->Enrolada(); }));
    EXPECT_GT(janela_->height(), 525);
    EXPECT_FALSE(janela_->findChild<QToolButton*>(QStringLiteral("Desenrolar"))->isVisible());
}

TEST_F(Gestor_Teste, PaginaDeResultados) {
    Registo_Laje laje = orvalis_testes::Laje_De_Teste(4, 0);
    laje.Medidas[Medida_Comprimento_Total].Valor = 4;
    TPavimento tipo;
    tipo.Escrever(Campo_Pavimento::NOME, "TESTE 150");
    tipo.Escrever(Campo_Pavimento::PESOM2, "2.5");
    tipo.Escrever(Campo_Pavimento::MRD, "400");
    tipo.Escrever(Campo_Pavimento::VRD, "600");
    tipo.Escrever(Campo_Pavimento::MFCTK, "200");
    tipo.Escrever(Campo_Pavimento::EI, "500000");
    // The type's values travel in the record's text block; the results read the resistance moment
    // 400 from it.
    laje.Solucao_Textos = tipo.Bloco();
    Abrir(laje);
    janela_->Mostrar_Pagina(Separador_Resultados);
    const auto& p = janela_->Resultados()->Paineis();
    EXPECT_EQ(p[0].Titulo, " E.L.U. de Resistência");
    EXPECT_TRUE(p[0].Passa);
    // Values are right-aligned in eight characters with two decimals: 400 gives "  400.00" and 10
    // gives "   10.00".
    EXPECT_EQ(p[0].Linhas[3].Valor, "  400.00");
    EXPECT_EQ(p[2].Linhas[1].Valor, "   10.00");
}

TEST_F(Gestor_Teste, ImprimirDimensionamentoSoComTipoEscolhido) {
    Abrir();
    auto* imprimir = janela_->findChild<QToolButton*>(QStringLiteral("Imprimir_Dimensionamento"));
    ASSERT_NE(imprimir, nullptr);
    // With no slab type in the record the detailed print is disabled.
    EXPECT_FALSE(imprimir->isEnabled());
    delete janela_.data();

    Registo_Laje laje = orvalis_testes::Laje_De_Teste(4, 0);
    laje.Medidas[Medida_Comprimento_Total].Valor = 4;
    TPavimento tipo;
    tipo.Escrever(Campo_Pavimento::NOME, "TESTE 150");
    tipo.Escrever(Campo_Pavimento::PESOM2, "2.5");
    tipo.Escrever(Campo_Pavimento::MRD, "400");
    tipo.Escrever(Campo_Pavimento::VRD, "600");
    tipo.Escrever(Campo_Pavimento::EI, "500000");
    laje.Solucao_Textos = tipo.Bloco();
    Abrir(laje);
    // Iniciar_Render is called before the click that builds the report; after that the button is
    // enabled because a type is set.
    Iniciar_Render();
    imprimir = janela_->findChild<QToolButton*>(QStringLiteral("Imprimir_Dimensionamento"));
    ASSERT_TRUE(imprimir->isEnabled());
    // The detailed report of the record in the window (never saved) opens in the viewer.
    int paginas = 0, tipo_pagina = 0;
    orvalis_testes::Quando_Aberta<TFRView>([&](TFRView* v) {
        paginas = v->Modelo().Numero_Paginas();
        // Read while the viewer is open, because the report is empty again once the viewer closes,
        // as the last check shows.
        tipo_pagina = Reporte().Paginas().front().Tipo();
        v->close();
    });
    imprimir->click();
    EXPECT_GE(paginas, 1);
    EXPECT_EQ(tipo_pagina, 1);
    EXPECT_EQ(Reporte().NumeroPaginas(), 0);
}

TEST_F(Gestor_Teste, CargasTomadasDeVoltaEPagina3Actualizada) {
    Abrir(orvalis_testes::Laje_De_Teste(4, 0));
    orvalis_testes::Quando_Aberta<TPesos_Sobrecargas>([](TPesos_Sobrecargas* cargas) {
        // Row 7 of the loads manager gives category 7 with a load of 6.0; the window takes it back
        // on close and shows it on the loads page.
        cargas->Escolher_Linha(7);
        cargas->close();
    });
    janela_->findChild<QToolButton*>(QStringLiteral("Lateral_Cargas"))->click();
    EXPECT_EQ(janela_->Registo().Sobrecarga_Tramo1.Categoria_Indice, 7);
    EXPECT_DOUBLE_EQ(janela_->Registo().Sobrecarga_Tramo1.Q, 6.0);
    EXPECT_EQ(janela_->Paginas()->currentIndex(), Separador_Cargas);
    auto* q = janela_->findChild<QLabel*>(QStringLiteral("Cargas1_2"));
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->text().contains(QStringLiteral("6.0"))) << q->text().toStdString();
}

TEST_F(Gestor_Teste, CalculoECargasDisponiveis) {
    Abrir();
    for (const char* nome : {"Lateral_Cargas", "Lateral_Calculo"}) {
        auto* b = janela_->findChild<QToolButton*>(QLatin1String(nome));
        ASSERT_NE(b, nullptr) << nome;
        EXPECT_TRUE(b->isEnabled()) << nome;
        // Both side buttons work and carry no "next version" notice.
        EXPECT_FALSE(b->toolTip().contains(QStringLiteral("Disponível numa próxima versão"))) << nome;
    }
    const QStringList paginas = {"Setup",         "Forma da Laje",   "Dados Geométricos",
                                 "Carregamentos", "Dimensionamento", "Resultados"};
    // Six tabs whose titles follow the order of the list above.
    ASSERT_EQ(janela_->Paginas()->count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(janela_->Paginas()->tabText(i), paginas[i]);
}

// The calculation manager works on a copy, with the settings on the slab's manufacturer: left
// without choosing, the record stays as it was; a chosen type comes back with the record, shows on
// page 4 and marks the window changed. The manufacturer number is restored either way.
TEST_F(Gestor_Teste, CalculoDevolveORegistoSoComTipoEscolhido) {
    // The calculation window works with the slab's manufacturer (1), while the global number is 2
    // and must come back as 2.
    Definicoes_Fabricante(1, {});
    Var_Global().Numero_Fabricante = 2;
    Abrir(orvalis_testes::Laje_De_Teste(3.4, 4.2));
    const Registo_Laje antes = janela_->Registo();
    orvalis_testes::Quando_Aberta<TGestor_Calculo>([](TGestor_Calculo* g) {
        // The calculation window's own question is answered No; leaving with Sair gives back
        // nothing, so the record stays byte for byte the same.
        g->Definir_Pergunta([](const QString&, const QString&) { return Resultado_Nao; });
        g->Clicar_Item(1);
        g->Sair();
    });
    janela_->findChild<QToolButton*>(QStringLiteral("Lateral_Calculo"))->click();
    EXPECT_TRUE(orvalis_testes::Mesmos_Bytes(janela_->Registo(), antes));
    EXPECT_FALSE(janela_->Estado().Alterado);
    EXPECT_FALSE(janela_->Estado().Dimensionado);
    EXPECT_EQ(Var_Global().Numero_Fabricante, 2);

    std::string nome;
    orvalis_testes::Quando_Aberta<TGestor_Calculo>([&nome](TGestor_Calculo* g) {
        // An ASSERT in this callback only leaves the callback, so the checks on `nome` afterwards
        // still catch a missing choice.
        ASSERT_FALSE(g->Modelo().Sem_Solucao());
        g->Clicar_Item(1);
        nome = g->Modelo().Tipo_Mostrado(1)->Texto(Campo_Pavimento::NOME);
        // Choosing sends the record back: the type's name is stored, acceptance is reset, the
        // record is marked sized and changed, and page 4 shows the name.
        g->Escolher();
    });
    janela_->Abrir_Calculo();
    ASSERT_FALSE(nome.empty());
    EXPECT_EQ(janela_->Registo().Solucao_Nome.Win1252(), nome);
    EXPECT_EQ(janela_->Registo().Aceite, 0);
    EXPECT_TRUE(janela_->Estado().Dimensionado);
    EXPECT_TRUE(janela_->Estado().Alterado);
    EXPECT_EQ(janela_->Paginas()->currentIndex(), Separador_Dimensionamento);
    EXPECT_EQ(janela_->findChild<QLabel*>(QStringLiteral("Dimensionamento0"))->text(), Qs_Win1252(nome));
    EXPECT_EQ(Var_Global().Numero_Fabricante, 2);
}

// One project file is edited in one window: asking to open it again brings that window forward
// and leaves no second editor; giving up the choice of a file leaves no blank editor either.
TEST_F(Gestor_Teste, FicheiroJaAbertoEEscolhaDesistida) {
    const fs::path bom = pasta_.Caminho / "Trabalho" / "bom.Orvalis";
    ASSERT_NO_FATAL_FAILURE(Abrir_Projecto_Gravado(bom));
    QPointer<TForm_NovaLaje> primeira = janela_;

    Respostas outra;
    // The same file by another spelling of its path.
    outra.Ficheiro_Abrir = pasta_.Caminho / "Trabalho" / "." / "bom.Orvalis";
    sinais_.Abrir_Ficheiro = true;
    QPointer<TForm_NovaLaje> segunda = Nova_Janela();
    segunda->Definir_Dialogos(std::make_unique<Dialogos_Teste>(&outra));
    segunda->show();
    ASSERT_TRUE(orvalis_testes::Esperar([&] { return segunda.isNull(); }));
    EXPECT_EQ(outra.Aberturas, 1);
    EXPECT_EQ(outra.Avisos, 0);
    EXPECT_FALSE(primeira.isNull());

    // No path is set, so the open dialog is cancelled and the window closes instead of staying
    // blank.
    Respostas desistiu; // the open dialog was cancelled
    sinais_.Abrir_Ficheiro = true;
    QPointer<TForm_NovaLaje> terceira = Nova_Janela();
    terceira->Definir_Dialogos(std::make_unique<Dialogos_Teste>(&desistiu));
    terceira->show();
    ASSERT_TRUE(orvalis_testes::Esperar([&] { return terceira.isNull(); }));
    EXPECT_EQ(desistiu.Aberturas, 1);
    EXPECT_FALSE(primeira.isNull());

    // Once the first window is gone, the file opens again.
    delete primeira.data();
    Respostas de_novo;
    de_novo.Ficheiro_Abrir = bom;
    sinais_.Abrir_Ficheiro = true;
    janela_ = Nova_Janela();
    janela_->Definir_Dialogos(std::make_unique<Dialogos_Teste>(&de_novo));
    janela_->show();
    ASSERT_TRUE(orvalis_testes::Esperar([&] { return janela_->Nome_Ficheiro() == bom.string(); }));
    EXPECT_FALSE(janela_.isNull());
}

// The side bar is part of the keyboard's way through the window.
TEST_F(Gestor_Teste, BarraLateralComTeclado) {
    Abrir();
    auto* setup = janela_->findChild<QToolButton*>(QStringLiteral("Lateral_Setup"));
    auto* clone = janela_->findChild<QToolButton*>(QStringLiteral("Lateral_Clone"));
    ASSERT_NE(setup, nullptr);
    ASSERT_NE(clone, nullptr);
    // Both side buttons take Tab focus.
    EXPECT_TRUE(setup->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(clone->focusPolicy() & Qt::TabFocus);
    // Following the tab chain from the first side button reaches the clone button.
    QWidget* w = setup;
    bool encontrado = false;
    // Bounded at 50 steps so a chain that never reaches the clone button ends the loop.
    for (int i = 0; i < 50 && !encontrado; ++i) {
        w = w->nextInFocusChain();
        encontrado = w == clone;
    }
    EXPECT_TRUE(encontrado);
}

// Saving under the name of a file another editor holds is refused with a message; the file keeps
// what the other window has.
TEST_F(Gestor_Teste, NaoGuardaPorCimaDeOutraJanela) {
    const fs::path bom = pasta_.Caminho / "Trabalho" / "bom.Orvalis";
    ASSERT_NO_FATAL_FAILURE(Abrir_Projecto_Gravado(bom));

    Respostas outra;
    outra.Ficheiro_Guardar = bom;
    // Owned by the unique_ptr and never shown; the save is refused after the save dialog, with one
    // warning, and the name stays "Nil".
    std::unique_ptr<TForm_NovaLaje> segunda(Nova_Janela());
    segunda->Definir_Dialogos(std::make_unique<Dialogos_Teste>(&outra));
    EXPECT_FALSE(segunda->Guardar());
    EXPECT_EQ(outra.Gravacoes, 1);
    EXPECT_EQ(outra.Avisos, 1);
    EXPECT_EQ(segunda->Nome_Ficheiro(), "Nil");
    Registo_Laje lido{};
    ASSERT_TRUE(Ler_Laje(bom, lido));
    // The file still holds the record the first window wrote.
    EXPECT_EQ(lido.Identificacao.Ver(), "Do ficheiro");
}

} // namespace

// The loads of both spans entered through the windows (loads manager, screeds, the span-2 manager)
// and saved come out as the command line writes the same slab.
TEST_F(Gestor_Teste, CargasPelasJanelasComoNaLinhaDeComandos) {
    // Span lengths 3.4 and 4.2, matching --l1 and --l2 given to the command line below.
    Abrir(orvalis_testes::Laje_De_Teste(3.4, 4.2));
    // Each callback is registered before the step that opens its window: the screeds and span-2
    // windows open from inside the loads manager, so their handlers are set within its callback.
    orvalis_testes::Quando_Aberta<TPesos_Sobrecargas>([](TPesos_Sobrecargas* tramo1) {
        tramo1->Escolher_Linha(4);
        orvalis_testes::Quando_Aberta<TFBetonilhas_RTP>([](TFBetonilhas_RTP* b) {
            b->Clicar_Exemplo(3);
            b->Aceitar();
        });
        tramo1->Abrir_Betonilhas();
        orvalis_testes::Quando_Aberta<TPesos_Sobrecargas2>([](TPesos_Sobrecargas2* tramo2) {
            tramo2->Escolher_Linha(7);
            orvalis_testes::Quando_Aberta<TFBetonilhas_RTP>([](TFBetonilhas_RTP* b) {
                b->Clicar_Exemplo(7);
                b->Aceitar();
            });
            tramo2->Abrir_Betonilhas();
            tramo2->Aceitar();
        });
        tramo1->Abrir_Tramo2();
        tramo1->Aceitar();
    });
    janela_->findChild<QToolButton*>(QStringLiteral("Lateral_Cargas"))->click();
    const fs::path janelas = pasta_.Caminho / "Trabalho" / "janelas.Orvalis";
    r_.Ficheiro_Guardar = janelas;
    // The loads come back to the window when the managers are accepted, and this save writes them
    // to the file compared below.
    ASSERT_TRUE(janela_->Guardar());

    const fs::path antes = pasta_.Caminho / "Trabalho" / "linha1.Orvalis";
    const fs::path linha = pasta_.Caminho / "Trabalho" / "linha.Orvalis";
    using orvalis_testes::Aspas;
    // The command line builds the same slab in two steps: span 1 into one file, then span 2
    // starting from that file.
    ASSERT_EQ(orvalis_testes::Correr("nova -o " + Aspas(antes.string()) +
                                     " --l1 3.4 --l2 4.2 --tramo 1 --categoria 4 --betonilha 3")
                  .Estado,
              0);
    ASSERT_EQ(orvalis_testes::Correr("nova -o " + Aspas(linha.string()) + " --partir-de " +
                                     Aspas(antes.string()) + " --tramo 2 --categoria 7 --betonilha 7")
                  .Estado,
              0);
    // Both files are printed as JSON and compared key by key on the load fields.
    const auto a =
        nlohmann::json::parse(orvalis_testes::Correr("mostrar " + Aspas(janelas.string()) + " --json").Saida);
    const auto b =
        nlohmann::json::parse(orvalis_testes::Correr("mostrar " + Aspas(linha.string()) + " --json").Saida);
    for (const char* chave : {"Cargas_Tramo1", "Cargas_Tramo2", "Sobrecarga_Tramo1", "Sobrecarga_Tramo2",
                              "Betonilha_Tipo", "Betonilha_Imagem", "Betonilha_Peso", "Betonilha_Peso_Texto"})
        EXPECT_EQ(a[chave], b[chave]) << chave;
    // Checks that span 2 really took category 7, so two files that both lost the load cannot match
    // by chance.
    EXPECT_EQ(a["Sobrecarga_Tramo2"]["Categoria_Indice"], 7);
}
