// Closing a slab window inside the main window, by every way there is to close it, never loses
// work: a project with unsaved changes asks "Guardar as alterações?" (Sim saves, Não drops the
// changes, Cancelar keeps everything open); an unchanged one closes without a word. Also the file
// menu's "Guardar" (saves, stays open) and "Guardar como" (the window moves to the new file).
// The dialogs are answered through the slab windows' dialog interface, never by real boxes.
#include "Apoio_Principal.hpp"
#include "Apoio_Testes.hpp"
#include "ui/Apoio_Janelas.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Main.hpp"
#include "ui/UDadosGeometricos.hpp"
#include "ui/UNovaLaje.hpp"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace orvalis;
namespace fs = std::filesystem;

namespace {

// What the test answers and what the windows asked.
struct Respostas {
    std::optional<fs::path> Ficheiro_Guardar; // the save dialog's choice; none: cancelled
    int Resposta = Resultado_Cancelar;        // the answer to "Guardar as alterações?"
    int Perguntas = 0, Gravacoes = 0, Avisos = 0;
    std::vector<std::string> Mensagens;
};

struct Dialogos_Teste : Dialogos_Laje {
    explicit Dialogos_Teste(Respostas* r) : R(r) {}
    Respostas* R;

    std::optional<fs::path> Escolher_Abrir(const fs::path&) override { return std::nullopt; }
    std::optional<fs::path> Escolher_Ficheiro(const fs::path&) override {
        ++R->Gravacoes;
        return R->Ficheiro_Guardar;
    }
    int Perguntar(const Pedido_Dialogo& p) override {
        ++R->Perguntas;
        R->Mensagens.push_back(p.Mensagem);
        EXPECT_EQ(p.Botoes, T_Botoes::BSIM_NAO_CANCELAR);
        return R->Resposta;
    }
    void Avisar(const QString&, const QString&) override { ++R->Avisos; }
};

enum class Caminho { Menu_Fechar, Faixa_X, Caixa_Fechar, Sair, Fechar_Principal };
enum class Projecto { Inalterado, Alterado, Nunca_Guardado };

const char* Nome(Caminho c) {
    switch (c) {
    case Caminho::Menu_Fechar:
        return "Ficheiro > Fechar";
    case Caminho::Faixa_X:
        return "X da faixa";
    case Caminho::Caixa_Fechar:
        return "caixa de fecho";
    case Caminho::Sair:
        return "Sair";
    case Caminho::Fechar_Principal:
        return "fechar a janela principal";
    }
    return "";
}
const char* Nome(Projecto p) {
    return p == Projecto::Inalterado ? "inalterado" : p == Projecto::Alterado ? "alterado" : "nunca guardado";
}

class Fecho_Laje : public ::testing::Test {
protected:
    void SetUp() override {
        guardada_ = Var_Global();
        Configuracao_Global& cfg = Var_Global();
        cfg.Caminho_Trabalho = (pasta_.Caminho / "Trabalho").string() + "/";
        cfg.Ficheiro_Clone = cfg.Caminho_Trabalho + "clone.Orvalis";
        cfg.Caminho_Lista = (pasta_.Caminho / "Lista").string() + "/";
        cfg.Caminho_Impressao = (pasta_.Caminho / "Impress").string() + "/";
        fs::create_directories(cfg.Caminho_Trabalho);
        cfg.Numero_Fabricante = 1;
        // Any other box (none is expected) is answered at once.
        Definir_Resposta_Automatica(Resultado_Cancelar);
    }
    void TearDown() override {
        if (janela_) {
            // Nothing may be asked any more: the windows go as they are.
            r_.Resposta = Resultado_Nao;
            janela_->close();
            janela_.reset();
        }
        Var_Global() = guardada_;
        Definir_Resposta_Automatica(0);
    }

    // The main window, its slab windows answered by the test.
    TMainForm& Principal() {
        c_ = std::make_unique<casca_testes::Coordenacao>();
        janela_ = std::make_unique<TMainForm>(nullptr, &c_->Coordenador);
        janela_->Definir_Dialogos_Laje([this] { return std::make_unique<Dialogos_Teste>(&r_); });
        janela_->show();
        janela_->Arrancar(false);
        return *janela_;
    }

    // A slab window on a project as the case says: opened from a file and left as it is, opened
    // and changed, or a new project changed and never saved.
    TForm_NovaLaje* Laje(Projecto p, const fs::path& ficheiro) {
        if (p == Projecto::Nunca_Guardado) {
            janela_->Nova_Laje();
        } else {
            Registo_Laje laje = orvalis_testes::Laje_De_Teste(3.4, 0);
            laje.Identificacao = "Obra do ficheiro";
            EXPECT_TRUE(Escrever_Laje(ficheiro, laje));
            janela_->Abrir_Projecto(ficheiro);
        }
        QPointer<TForm_NovaLaje> laje = janela_->Laje_Activa();
        EXPECT_NE(laje, nullptr);
        if (laje == nullptr) return nullptr;
        if (p != Projecto::Nunca_Guardado) {
            EXPECT_TRUE(casca_testes::Esperar([&] { return laje->Nome_Ficheiro() == ficheiro.string(); }));
        } else {
            casca_testes::Esperar([] { return false; }, 50); // the window answers its open request
        }
        if (p != Projecto::Inalterado) Alterar(laje, QStringLiteral("4.5"));
        return laje;
    }

    // L1 changed through the geometry window.
    static void Alterar(TForm_NovaLaje* laje, const QString& l1) {
        orvalis_testes::Quando_Aberta<TForm_DadosG>([l1](TForm_DadosG* g) {
            g->findChild<QLineEdit*>(QStringLiteral("L1"))->setText(l1);
            g->close();
        });
        laje->Abrir_Dados_Geometricos();
    }

    QAction* Accao(const char* nome) {
        auto* a = janela_->findChild<QAction*>(QLatin1String(nome));
        EXPECT_NE(a, nullptr) << nome;
        return a;
    }

    void Fechar_Por(Caminho c, TForm_NovaLaje* laje) {
        QMdiSubWindow* moldura = qobject_cast<QMdiSubWindow*>(laje->parentWidget());
        switch (c) {
        case Caminho::Menu_Fechar:
            Accao("Fechar")->trigger();
            // What the slab window's one-second timer does with the request.
            laje->Verificar_Pedidos();
            break;
        case Caminho::Faixa_X:
            laje->findChild<QToolButton*>(QStringLiteral("Fechar"))->click();
            break;
        case Caminho::Caixa_Fechar:
            ASSERT_NE(moldura, nullptr);
            moldura->close();
            break;
        case Caminho::Sair:
            Accao("Sair")->trigger();
            break;
        case Caminho::Fechar_Principal:
            janela_->close();
            break;
        }
        // Closing waits for the close request to return before asking.
        casca_testes::Esperar([] { return false; }, 60);
    }

    orvalis_testes::Pasta_Temporaria pasta_;
    orvalis_testes::Aplicacao app_;
    Configuracao_Global guardada_;
    std::unique_ptr<casca_testes::Coordenacao> c_;
    std::unique_ptr<TMainForm> janela_;
    Respostas r_;
};

// The table: every close path × (unchanged / changed / never saved) × (Sim / Não / Cancelar), and
// for a never-saved project "Sim" with the save dialog cancelled, which cancels the close.
TEST_F(Fecho_Laje, CaminhosDeFechoPerguntamSoComAlteracoes) {
    struct Resposta {
        const char* Nome;
        int Botao;
        bool Escolhe_Ficheiro; // the save dialog of a never-saved project gives a file
    };
    const Resposta respostas[] = {{"Sim", Resultado_Sim, true},
                                  {"Sim, gravação cancelada", Resultado_Sim, false},
                                  {"Não", Resultado_Nao, true},
                                  {"Cancelar", Resultado_Cancelar, true}};
    const Caminho caminhos[] = {Caminho::Menu_Fechar, Caminho::Faixa_X, Caminho::Caixa_Fechar, Caminho::Sair,
                                Caminho::Fechar_Principal};
    const Projecto projectos[] = {Projecto::Inalterado, Projecto::Alterado, Projecto::Nunca_Guardado};
    int caso = 0;
    for (Caminho c : caminhos)
        for (Projecto p : projectos)
            for (const Resposta& resposta : respostas) {
                // A save dialog is only shown for a never-saved project.
                if (!resposta.Escolhe_Ficheiro && p != Projecto::Nunca_Guardado) continue;
                ++caso;
                const std::string contexto =
                    std::string(Nome(c)) + ", projecto " + Nome(p) + ", resposta " + resposta.Nome;
                SCOPED_TRACE(contexto);
                r_ = Respostas();
                Principal();
                const fs::path ficheiro =
                    pasta_.Caminho / "Trabalho" / ("caso" + std::to_string(caso) + ".Orvalis");
                const fs::path novo =
                    pasta_.Caminho / "Trabalho" / ("novo" + std::to_string(caso) + ".Orvalis");
                QPointer<TForm_NovaLaje> laje = Laje(p, ficheiro);
                ASSERT_FALSE(laje.isNull());
                const std::string antes =
                    p == Projecto::Nunca_Guardado ? "" : orvalis_testes::Ler_Ficheiro(ficheiro);
                r_.Resposta = resposta.Botao;
                if (resposta.Escolhe_Ficheiro) r_.Ficheiro_Guardar = novo;

                ASSERT_NO_FATAL_FAILURE(Fechar_Por(c, laje));

                const bool pergunta = p != Projecto::Inalterado;
                const bool fica =
                    pergunta && (resposta.Botao == Resultado_Cancelar || !resposta.Escolhe_Ficheiro);
                const bool principal = c == Caminho::Sair || c == Caminho::Fechar_Principal;
                EXPECT_EQ(r_.Perguntas, pergunta ? 1 : 0);
                if (pergunta && !r_.Mensagens.empty()) {
                    EXPECT_EQ(r_.Mensagens[0].rfind("Guardar as alterações?", 0), 0u) << r_.Mensagens[0];
                }
                if (fica) {
                    EXPECT_FALSE(laje.isNull());
                    if (!laje.isNull()) {
                        EXPECT_TRUE(laje->Estado().Perguntar_Ao_Fechar());
                    }
                } else {
                    EXPECT_TRUE(casca_testes::Esperar([&] { return laje.isNull(); }));
                }
                // Closing the main window stops with the slab window it could not close.
                if (principal) {
                    EXPECT_EQ(janela_->isVisible(), fica);
                }
                // Sim writes the changes (to the file the project came from, or to the one the
                // save dialog gave); anything else leaves the disk as it was.
                const bool grava = pergunta && resposta.Botao == Resultado_Sim && resposta.Escolhe_Ficheiro;
                if (p == Projecto::Nunca_Guardado) {
                    EXPECT_EQ(fs::exists(novo), grava);
                    EXPECT_EQ(r_.Gravacoes, resposta.Botao == Resultado_Sim ? 1 : 0);
                } else {
                    EXPECT_EQ(r_.Gravacoes, 0);
                    EXPECT_EQ(orvalis_testes::Ler_Ficheiro(ficheiro) != antes, grava);
                }
                if (grava) {
                    Registo_Laje lido{};
                    ASSERT_TRUE(Ler_Laje(p == Projecto::Nunca_Guardado ? novo : ficheiro, lido));
                    EXPECT_DOUBLE_EQ(lido.Medidas[Medida_L1].Valor, 4.5);
                }
                r_.Resposta = Resultado_Nao;
                janela_->close();
                janela_.reset();
            }
}

// Closing the main window asks about each changed slab window in turn; "Cancelar" on the second
// closes nothing, not even the first, already answered "Não".
TEST_F(Fecho_Laje, CancelarNaSegundaLajeNaoFechaNenhuma) {
    Principal();
    QPointer<TForm_NovaLaje> primeira = Laje(Projecto::Alterado, pasta_.Caminho / "Trabalho" / "a.Orvalis");
    QPointer<TForm_NovaLaje> segunda = Laje(Projecto::Alterado, pasta_.Caminho / "Trabalho" / "b.Orvalis");
    QPointer<TForm_NovaLaje> terceira = Laje(Projecto::Inalterado, pasta_.Caminho / "Trabalho" / "c.Orvalis");
    ASSERT_EQ(janela_->Janelas_Filhas(), 3);
    struct Dialogos_Sequencia : Dialogos_Teste {
        using Dialogos_Teste::Dialogos_Teste;
        int Perguntar(const Pedido_Dialogo& p) override {
            Dialogos_Teste::Perguntar(p);
            return R->Perguntas == 1 ? Resultado_Nao : Resultado_Cancelar;
        }
    };
    primeira->Definir_Dialogos(std::make_unique<Dialogos_Sequencia>(&r_));
    segunda->Definir_Dialogos(std::make_unique<Dialogos_Sequencia>(&r_));
    EXPECT_FALSE(janela_->close());
    casca_testes::Esperar([] { return false; }, 60);
    EXPECT_EQ(r_.Perguntas, 2);
    // Each question names its project.
    ASSERT_EQ(r_.Mensagens.size(), 2u);
    EXPECT_NE(r_.Mensagens[0].find("a.Orvalis"), std::string::npos) << r_.Mensagens[0];
    EXPECT_NE(r_.Mensagens[1].find("b.Orvalis"), std::string::npos) << r_.Mensagens[1];
    EXPECT_FALSE(primeira.isNull());
    EXPECT_FALSE(segunda.isNull());
    EXPECT_FALSE(terceira.isNull());
    EXPECT_EQ(janela_->Janelas_Filhas(), 3);
    EXPECT_TRUE(janela_->isVisible());
}

// "Guardar" (Ctrl+S) writes the active slab window's project and leaves the window open, with
// nothing left to ask about; a never-saved project asks for its file once.
TEST_F(Fecho_Laje, GuardarNaoFecha) {
    Principal();
    QAction* guardar = Accao("Guardar");
    ASSERT_NE(guardar, nullptr);
    EXPECT_EQ(guardar->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_FALSE(guardar->isEnabled()); // no slab window yet

    const fs::path ficheiro = pasta_.Caminho / "Trabalho" / "obra.Orvalis";
    QPointer<TForm_NovaLaje> laje = Laje(Projecto::Alterado, ficheiro);
    janela_->Actualizar();
    ASSERT_TRUE(guardar->isEnabled());
    guardar->trigger();
    Registo_Laje lido{};
    ASSERT_TRUE(Ler_Laje(ficheiro, lido));
    EXPECT_DOUBLE_EQ(lido.Medidas[Medida_L1].Valor, 4.5);
    EXPECT_EQ(r_.Gravacoes, 0);
    casca_testes::Esperar([] { return false; }, 60);
    ASSERT_FALSE(laje.isNull());
    EXPECT_FALSE(laje->Estado().Perguntar_Ao_Fechar());

    QPointer<TForm_NovaLaje> nova = Laje(Projecto::Nunca_Guardado, {});
    const fs::path destino = pasta_.Caminho / "Trabalho" / "nova.Orvalis";
    r_.Ficheiro_Guardar = destino;
    guardar->trigger();
    guardar->trigger();
    EXPECT_EQ(r_.Gravacoes, 1);
    EXPECT_TRUE(fs::exists(destino));
    ASSERT_FALSE(nova.isNull());
    EXPECT_EQ(nova->Nome_Ficheiro(), destino.string());
    EXPECT_EQ(r_.Perguntas, 0);
}

// "Guardar como" writes the project to the new file, which the window then belongs to: the next
// "Guardar" writes there without asking, the old file keeps what it had, and the old name is free
// for another window.
TEST_F(Fecho_Laje, GuardarComoMudaAJanelaParaONovoFicheiro) {
    Principal();
    const fs::path velho = pasta_.Caminho / "Trabalho" / "velho.Orvalis";
    const fs::path novo = pasta_.Caminho / "Trabalho" / "novo.Orvalis";
    QPointer<TForm_NovaLaje> laje = Laje(Projecto::Alterado, velho);
    const std::string antes = orvalis_testes::Ler_Ficheiro(velho);
    QAction* como = Accao("Guardar_Como");
    EXPECT_EQ(como->shortcut(), QKeySequence(QKeySequence::SaveAs));
    janela_->Actualizar();
    r_.Ficheiro_Guardar = novo;
    como->trigger();
    EXPECT_EQ(r_.Gravacoes, 1);
    EXPECT_EQ(laje->Nome_Ficheiro(), novo.string());
    EXPECT_EQ(laje->Texto_Caminho(), QStringLiteral("(Path) ") + QString::fromStdString(novo.string()));
    EXPECT_EQ(orvalis_testes::Ler_Ficheiro(velho), antes);
    EXPECT_EQ(c_->Coordenador.Editor_Do_Ficheiro(novo), laje.data());
    EXPECT_EQ(c_->Coordenador.Editor_Do_Ficheiro(velho), nullptr);

    Alterar(laje, QStringLiteral("5.25"));
    r_.Ficheiro_Guardar.reset();
    Accao("Guardar")->trigger();
    EXPECT_EQ(r_.Gravacoes, 1);
    Registo_Laje lido{};
    ASSERT_TRUE(Ler_Laje(novo, lido));
    EXPECT_DOUBLE_EQ(lido.Medidas[Medida_L1].Valor, 5.25);
    EXPECT_EQ(lido.Ficheiro.Utf8(), novo.string());
    EXPECT_EQ(orvalis_testes::Ler_Ficheiro(velho), antes);

    // "Guardar como" given up: the window stays on its file.
    como->trigger();
    EXPECT_EQ(r_.Gravacoes, 2);
    EXPECT_EQ(laje->Nome_Ficheiro(), novo.string());
}

} // namespace
