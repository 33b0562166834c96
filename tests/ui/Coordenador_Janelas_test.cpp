#include "Apoio_Principal.hpp"
#include "ui/Coordenador_Janelas.hpp"

#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>

using namespace orvalis;
namespace fs = std::filesystem;

namespace {

// Each request reaches one window once: an open request is consumed by the window that shows, a
// pending clone with it; a save request outranks a close request and clears both.
TEST(Coordenador_Janelas, PedidosConsumidosUmaVez) {
    casca_testes::Aplicacao app;
    casca_testes::Coordenacao c;
    int mudou = 0;
    QObject::connect(&c.Coordenador, &Coordenador_Janelas::Mudou, [&] { ++mudou; });

    c.Coordenador.Pedir_Janela_Laje(Abertura_Laje::Ficheiro);
    EXPECT_EQ(c.Coordenador.Contador_Lajes(), 1);
    EXPECT_EQ(c.Coordenador.Tomar_Pedido_Abertura(), Coordenador_Janelas::Abertura::Ficheiro);
    EXPECT_EQ(c.Coordenador.Tomar_Pedido_Abertura(), Coordenador_Janelas::Abertura::Nada);

    c.Coordenador.Clone_Escrito();
    EXPECT_TRUE(c.Coordenador.Clone_Pendente());
    c.Coordenador.Pedir_Janela_Laje(Abertura_Laje::Clone);
    EXPECT_FALSE(c.Coordenador.Clone_Pendente());
    EXPECT_EQ(c.Coordenador.Tomar_Pedido_Abertura(), Coordenador_Janelas::Abertura::Clone);
    EXPECT_FALSE(c.Sinais.Abrir_Ficheiro);

    c.Coordenador.Pedir_Fecho();
    c.Coordenador.Pedir_Gravacao();
    EXPECT_EQ(c.Coordenador.Tomar_Pedido_Fecho(), Coordenador_Janelas::Pedido_Fecho::Guardar_E_Fechar);
    EXPECT_EQ(c.Coordenador.Tomar_Pedido_Fecho(), Coordenador_Janelas::Pedido_Fecho::Nenhum);
    c.Coordenador.Pedir_Fecho();
    EXPECT_EQ(c.Coordenador.Tomar_Pedido_Fecho(), Coordenador_Janelas::Pedido_Fecho::Fechar);

    c.Coordenador.Laje_Criada();
    EXPECT_TRUE(c.Coordenador.Laje_Aberta());
    c.Coordenador.Laje_Fechada();
    c.Coordenador.Laje_Fechada();
    c.Coordenador.Laje_Fechada();
    EXPECT_EQ(c.Coordenador.Contador_Lajes(), 0); // never below zero
    EXPECT_FALSE(c.Coordenador.Laje_Aberta());
    EXPECT_GE(mudou, 10);
    // The process's own settings were never touched.
    EXPECT_NE(&c.Sinais, &Var_Global());
}

// A project file is known by where it is, whatever the spelling of its path; a window that is gone
// holds nothing.
TEST(Coordenador_Janelas, FicheirosDosEditores) {
    casca_testes::Aplicacao app;
    casca_testes::Coordenacao c;
    const fs::path pasta = fs::temp_directory_path();
    const fs::path f = pasta / "orvalis_coordenador.Orvalis";
    auto* a = new QWidget;
    QWidget b;
    c.Coordenador.Registar_Ficheiro(a, f);
    EXPECT_EQ(c.Coordenador.Editor_Do_Ficheiro(pasta / "." / "orvalis_coordenador.Orvalis"), a);
    EXPECT_EQ(c.Coordenador.Editor_Do_Ficheiro(f, a), nullptr);
    EXPECT_EQ(c.Coordenador.Editor_Do_Ficheiro(pasta / "outro.Orvalis"), nullptr);
    // Saved under another name, the window holds only the new one.
    c.Coordenador.Registar_Ficheiro(a, pasta / "outro.Orvalis");
    EXPECT_EQ(c.Coordenador.Editor_Do_Ficheiro(f), nullptr);
    c.Coordenador.Registar_Ficheiro(&b, f);
    EXPECT_EQ(c.Coordenador.Editor_Do_Ficheiro(f), &b);
    delete a;
    EXPECT_EQ(c.Coordenador.Editor_Do_Ficheiro(pasta / "outro.Orvalis"), nullptr);
}

// Open requests are answered in the order they were made, one per window, whatever their kind;
// the flags tell at every moment what the next window reads.
TEST(Coordenador_Janelas, PedidosDeAberturaPorOrdem) {
    casca_testes::Aplicacao app;
    casca_testes::Coordenacao c;
    c.Coordenador.Pedir_Janela_Laje(fs::path("/obras/a.Orvalis"));
    c.Coordenador.Pedir_Janela_Laje(Abertura_Laje::Nova);
    c.Coordenador.Pedir_Janela_Laje(fs::path("/obras/b.Orvalis"));
    c.Coordenador.Pedir_Janela_Laje(Abertura_Laje::Clone);
    c.Coordenador.Pedir_Janela_Laje(Abertura_Laje::Ficheiro);
    EXPECT_EQ(c.Coordenador.Contador_Lajes(), 5);

    const struct {
        Coordenador_Janelas::Abertura abertura;
        const char* ficheiro;
        bool abrir_ficheiro, abrir_clone; // the flags once it was taken
    } esperados[] = {
        {Coordenador_Janelas::Abertura::Ficheiro, "/obras/a.Orvalis", false, false},
        {Coordenador_Janelas::Abertura::Nada, "", true, false},
        {Coordenador_Janelas::Abertura::Ficheiro, "/obras/b.Orvalis", true, true},
        {Coordenador_Janelas::Abertura::Clone, "", true, false},
        {Coordenador_Janelas::Abertura::Ficheiro, "", false, false}, // the user picks
        {Coordenador_Janelas::Abertura::Nada, "", false, false},
    };
    for (const auto& e : esperados) {
        fs::path f = "lixo";
        EXPECT_EQ(c.Coordenador.Tomar_Pedido_Abertura(&f), e.abertura);
        EXPECT_EQ(f, fs::path(e.ficheiro));
        EXPECT_EQ(c.Sinais.Abrir_Ficheiro, e.abrir_ficheiro) << e.ficheiro;
        EXPECT_EQ(c.Sinais.Abrir_Clone, e.abrir_clone) << e.ficheiro;
    }
}

} // namespace
