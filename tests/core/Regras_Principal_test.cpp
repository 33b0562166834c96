#include "core/Regras_Principal.hpp"

#include <gtest/gtest.h>
#include <string>

namespace orvalis {
namespace {

TEST(Regras_Principal, PedidosDeJanelaDeLaje) {
    Configuracao_Global cfg;
    cfg.Abrir_Ficheiro = true;
    cfg.Abrir_Clone = true;
    Pedir_Janela_Laje(cfg, Abertura_Laje::Nova);
    EXPECT_EQ(cfg.Contador_Lajes, 1);
    EXPECT_FALSE(cfg.Abrir_Ficheiro);
    EXPECT_FALSE(cfg.Abrir_Clone);

    Pedir_Janela_Laje(cfg, Abertura_Laje::Ficheiro);
    EXPECT_EQ(cfg.Contador_Lajes, 2);
    EXPECT_TRUE(cfg.Abrir_Ficheiro);
    EXPECT_FALSE(cfg.Abrir_Clone);

    // A pending clone is taken once: the next timer tick must not open a second window.
    cfg.Clone_Pendente = true;
    Pedir_Janela_Laje(cfg, Abertura_Laje::Clone);
    EXPECT_EQ(cfg.Contador_Lajes, 3);
    EXPECT_TRUE(cfg.Abrir_Ficheiro);
    EXPECT_TRUE(cfg.Abrir_Clone);
    EXPECT_FALSE(cfg.Clone_Pendente);
}

TEST(Regras_Principal, RotuloDoCaminhoDeUmaLajeNova) {
    struct Caso {
        std::string caminho, esperado;
    };
    const std::string sessenta = "/" + std::string(49, 'a') + "/L.Orvalis"; // 60 characters
    ASSERT_EQ(sessenta.size(), 60u);
    const Caso casos[] = {
        {"/home/ana/.local/share/orvalis/Trabalho/Laje_No_Nome.Orvalis",
         "/home/ana/.local/share/orvalis/Trabalho/Laje_No_Nome.Orvalis"},
        {sessenta, sessenta},
        // 61 characters, but only two components: shown whole.
        {"/" + std::string(50, 'a') + "/L.Orvalis", "(Path) /" + std::string(50, 'a') + "/L.Orvalis"},
        {"/srv/projectos/clientes/empresa_de_construcao/obra_2024/Trabalho/Laje_No_Nome.Orvalis",
         "(Path) empresa_de_construcao/obra_2024/Trabalho/Laje_No_Nome.Orvalis"},
        // Characters, not bytes: 60 accented letters are within the limit.
        {"/" + std::string("\xC3\xA7") + std::string(48, 'b') + "/L.Orvalis",
         "/" + std::string("\xC3\xA7") + std::string(48, 'b') + "/L.Orvalis"},
        // Over 60 characters with more than four components: the last four.
        {"/a/b/c/" + std::string(44, 'd') + "/e/f/L.Orvalis",
         "(Path) " + std::string(44, 'd') + "/e/f/L.Orvalis"},
        {std::string(70, 'x'), "(Path) " + std::string(70, 'x')},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Rotulo_Caminho_Novo(c.caminho), c.esperado) << c.caminho;
}

TEST(Regras_Principal, MenusSeguemOContadorEAsJanelas) {
    EXPECT_EQ(Estado_Menus_De(0, 0), (Estado_Menus{false, false, false}));
    EXPECT_EQ(Estado_Menus_De(1, 1), (Estado_Menus{true, true, true}));
    // A catalogue list window alone: nothing to close or save, but something to close all of.
    EXPECT_EQ(Estado_Menus_De(0, 1), (Estado_Menus{false, false, true}));
    EXPECT_EQ(Estado_Menus_De(-1, 0), (Estado_Menus{false, false, false}));
}

TEST(Regras_Principal, NoMaximoTresListasDeCatalogo) {
    Contador_Catalogos c;
    EXPECT_TRUE(c.Abrir());
    EXPECT_TRUE(c.Abrir());
    EXPECT_TRUE(c.Abrir());
    EXPECT_FALSE(c.Pode_Abrir());
    EXPECT_FALSE(c.Abrir());
    EXPECT_EQ(c.Abertos(), 3);
    c.Fechar();
    EXPECT_TRUE(c.Abrir());
    for (int i = 0; i < 5; ++i)
        c.Fechar();
    EXPECT_EQ(c.Abertos(), 0);
    EXPECT_TRUE(c.Pode_Abrir());
}

TEST(Regras_Principal, LadrilhosCobremAArea) {
    for (bool horizontal : {true, false}) {
        for (int n : {1, 2, 3, 7}) {
            const auto r = Ladrilhar_Janelas(n, 1000, 601, horizontal);
            ASSERT_EQ(r.size(), static_cast<std::size_t>(n));
            int soma = 0;
            for (const auto& q : r) {
                EXPECT_GT(q.Largura, 0);
                EXPECT_GT(q.Altura, 0);
                if (horizontal) {
                    EXPECT_EQ(q.Y, soma);
                    EXPECT_EQ(q.Largura, 1000);
                    soma += q.Altura;
                } else {
                    EXPECT_EQ(q.X, soma);
                    EXPECT_EQ(q.Altura, 601);
                    soma += q.Largura;
                }
            }
            EXPECT_EQ(soma, horizontal ? 601 : 1000);
        }
    }
    EXPECT_TRUE(Ladrilhar_Janelas(0, 100, 100, true).empty());
    EXPECT_TRUE(Ladrilhar_Janelas(3, 0, 100, true).empty());
    // More windows than pixels: every window still gets a place inside the area.
    const auto apertado = Ladrilhar_Janelas(5, 100, 3, true);
    ASSERT_EQ(apertado.size(), 5u);
    for (const auto& q : apertado) {
        EXPECT_GE(q.Altura, 1);
        EXPECT_LE(q.Y + q.Altura, 3);
    }
}

} // namespace
} // namespace orvalis
