// The main window's "Projectos recentes" and the projects it is given to open (the command line):
// a project opened in a slab window goes on the menu, an entry opens its project again, a project
// that is gone is said and leaves the list.
#include "Apoio_Principal.hpp"
#include "Apoio_Testes.hpp"
#include "core/Projectos_Recentes.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Main.hpp"
#include "ui/UNovaLaje.hpp"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

using namespace orvalis;
namespace fs = std::filesystem;

namespace {

class Recentes_Teste : public ::testing::Test {
protected:
    void SetUp() override { Definir_Resposta_Automatica(Resultado_Sim); }
    void TearDown() override {
        janela_.Area()->closeAllSubWindows();
        casca_testes::Esperar([&] { return janela_.Janelas_Filhas() == 0; });
        Definir_Resposta_Automatica(0);
    }

    // A project file of the test's folder, with its identification as its name.
    fs::path Projecto(const std::string& nome) {
        Registo_Laje laje = orvalis_testes::Laje_De_Teste();
        laje.Identificacao = nome;
        const fs::path f = pasta_ / "obras" / (nome + ".Orvalis");
        fs::create_directories(f.parent_path());
        EXPECT_TRUE(Escrever_Laje(f, laje));
        return f;
    }
    // The project files the slab windows hold, in the order of the windows.
    std::vector<std::string> Ficheiros_Abertos() {
        std::vector<std::string> v;
        for (QMdiSubWindow* s : janela_.Area()->subWindowList(QMdiArea::CreationOrder))
            if (auto* laje = qobject_cast<TForm_NovaLaje*>(s->widget())) v.push_back(laje->Nome_Ficheiro());
        return v;
    }
    std::vector<QString> Itens() {
        std::vector<QString> v;
        for (QAction* a : janela_.Menu_Recentes()->actions())
            if (!a->isSeparator()) v.push_back(a->text());
        return v;
    }
    QAction* Item(const char* nome) {
        return janela_.Menu_Recentes()->findChild<QAction*>(QLatin1String(nome));
    }
    bool Fechar_Lajes() {
        janela_.Area()->closeAllSubWindows();
        return casca_testes::Esperar([&] { return janela_.Janelas_Filhas() == 0; });
    }

    casca_testes::Aplicacao app_;
    orvalis_testes::Pasta_Temporaria pasta_;
    const fs::path lista_ = Ficheiro_Projectos_Recentes(pasta_.Caminho);
    orvalis::Configuracao_Global sinais_;
    Coordenador_Janelas coordenador_{sinais_, nullptr, lista_};
    TMainForm janela_{nullptr, &coordenador_};
};

TEST_F(Recentes_Teste, AbrirPoeNoMenuEOItemAbreDeNovo) {
    janela_.show();
    janela_.Arrancar(false);
    QAction* submenu = janela_.Menu_Recentes()->menuAction();
    EXPECT_FALSE(submenu->isEnabled());
    EXPECT_EQ(Itens(), std::vector<QString>{QStringLiteral("Limpar lista")});

    const fs::path a = Projecto("Piso A");
    const fs::path b = Projecto("Piso B");
    janela_.Abrir_Projecto(a);
    ASSERT_TRUE(
        casca_testes::Esperar([&] { return Ficheiros_Abertos() == std::vector<std::string>{a.string()}; }));
    janela_.Abrir_Projecto(b);
    ASSERT_TRUE(casca_testes::Esperar([&] {
        return Ficheiros_Abertos().size() == 2 && !coordenador_.Recentes().Vazia() &&
               coordenador_.Recentes().Lista().front() == b;
    }));

    // Newest first, "&N name — folder", and written to the user folder's list.
    EXPECT_TRUE(submenu->isEnabled());
    const QString pasta = Qs_Caminho(a.parent_path());
    EXPECT_EQ(Itens(), (std::vector<QString>{QStringLiteral("&1 Piso B.Orvalis — ") + pasta,
                                             QStringLiteral("&2 Piso A.Orvalis — ") + pasta,
                                             QStringLiteral("Limpar lista")}));
    EXPECT_EQ(orvalis_testes::Ler_Ficheiro(lista_), b.string() + "\n" + a.string() + "\n");

    // An entry opens its project again, in a window of its own.
    ASSERT_TRUE(Fechar_Lajes());
    Item("Recente_2")->trigger();
    ASSERT_TRUE(
        casca_testes::Esperar([&] { return Ficheiros_Abertos() == std::vector<std::string>{a.string()}; }));
    EXPECT_EQ(coordenador_.Recentes().Lista().front(), a);

    // A project that was removed meanwhile: said, taken off the list, no window.
    ASSERT_TRUE(Fechar_Lajes());
    fs::remove(b);
    Item("Recente_2")->trigger();
    EXPECT_EQ(janela_.Janelas_Filhas(), 0);
    EXPECT_EQ(sinais_.Contador_Lajes, 0);
    EXPECT_EQ(Itens(), (std::vector<QString>{QStringLiteral("&1 Piso A.Orvalis — ") + pasta,
                                             QStringLiteral("Limpar lista")}));
    EXPECT_EQ(orvalis_testes::Ler_Ficheiro(lista_), a.string() + "\n");

    // Another copy of the program added a project: the menu shows it when the file menu opens.
    {
        Configuracao_Global outros;
        Coordenador_Janelas outro(outros, nullptr, lista_);
        outro.Projecto_Usado(pasta_ / "obras" / "Piso C.Orvalis");
    }
    auto* ficheiro = qobject_cast<QMenu*>(janela_.Menu_Recentes()->parent());
    ASSERT_NE(ficheiro, nullptr);
    emit ficheiro->aboutToShow();
    EXPECT_EQ(Itens().size(), 3u);
    EXPECT_EQ(Itens().front(), QStringLiteral("&1 Piso C.Orvalis — ") + pasta);

    Item("Limpar_Recentes")->trigger();
    EXPECT_FALSE(submenu->isEnabled());
    EXPECT_EQ(Itens(), std::vector<QString>{QStringLiteral("Limpar lista")});
    EXPECT_EQ(orvalis_testes::Ler_Ficheiro(lista_), "");
}

// The files of the command line open one window each, in order; one that cannot be read is said
// by its window, which closes, and the others and the main window carry on.
TEST_F(Recentes_Teste, VariosProjectosDaLinhaDeComandos) {
    janela_.show();
    janela_.Arrancar(false);
    const fs::path a = Projecto("Um");
    const fs::path b = Projecto("Dois");
    const fs::path danificado = pasta_ / "obras" / "curto.Orvalis";
    orvalis_testes::Escrever_Ficheiro(danificado, std::string(100, 'x'));
    janela_.Abrir_Projectos({a, pasta_ / "obras" / "nao_existe.Orvalis", danificado, b});
    ASSERT_TRUE(casca_testes::Esperar([&] {
        return Ficheiros_Abertos() == std::vector<std::string>{a.string(), b.string()} &&
               janela_.Janelas_Filhas() == 2;
    })) << testing::PrintToString(Ficheiros_Abertos());
    EXPECT_TRUE(janela_.isVisible());
    EXPECT_FALSE(sinais_.Abrir_Ficheiro); // every request answered
    EXPECT_EQ(sinais_.Contador_Lajes, 2);
    // Only the projects that opened are recent.
    EXPECT_EQ(coordenador_.Recentes().Lista(), (std::vector<fs::path>{b, a}));

    // A name relative to the current folder opens the same file.
    ASSERT_TRUE(Fechar_Lajes());
    const fs::path antes = fs::current_path();
    fs::current_path(a.parent_path());
    janela_.Abrir_Projecto(a.filename());
    fs::current_path(antes);
    ASSERT_TRUE(
        casca_testes::Esperar([&] { return Ficheiros_Abertos() == std::vector<std::string>{a.string()}; }));
}

} // namespace
