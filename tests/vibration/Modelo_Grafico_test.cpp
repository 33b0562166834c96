#include "vibration/Modelo_Grafico.hpp"

#include <gtest/gtest.h>

using namespace orvalis;

TEST(Modelo_Grafico, LeituraNaEstacaoMaisProxima) {
    Modelo_Grafico g;
    g.Estacoes_X = {0, 0.5, 1.0, 1.5};
    Serie_Grafico a;
    a.Nome = "Esforço Ved";
    a.Estacoes = true;
    a.Pontos = {{0, 10}, {0.5, 5}, {1.0, -2.345}, {1.5, -8}};
    Serie_Grafico lacunas; // no value at 0.5
    lacunas.Nome = "Esforço VRD = VRd1 / LS + VRd2 ";
    lacunas.Estacoes = true;
    lacunas.Pontos = {{0, 12}, {1.0, 11}, {1.5, 11}};
    Serie_Grafico fixa; // not read
    fixa.Nome = "Maximo +";
    fixa.Pontos = {{0, 30}, {1.5, 30}};
    g.Series = {a, lacunas, fixa};

    const struct {
        double x, Estacao;
        std::vector<std::string> Linhas;
    } casos[] = {
        {0.9, 1.0, {"x = 1.00 m", "Esforço Ved = -2.35", "Esforço VRD = VRd1 / LS + VRd2 = 11.00"}},
        {0.6, 0.5, {"x = 0.50 m", "Esforço Ved = 5.00"}},
        {-3, 0, {"x = 0.00 m", "Esforço Ved = 10.00", "Esforço VRD = VRd1 / LS + VRd2 = 12.00"}},
        {9, 1.5, {"x = 1.50 m", "Esforço Ved = -8.00", "Esforço VRD = VRd1 / LS + VRd2 = 11.00"}},
    };
    for (const auto& c : casos) {
        const Leitura_Grafico l = Ler_Grafico(g, c.x);
        ASSERT_TRUE(l.Valida);
        EXPECT_DOUBLE_EQ(l.x, c.Estacao);
        EXPECT_EQ(l.Linhas, c.Linhas) << c.x;
    }
    // A chart without stations (the comfort chart) reads nothing by itself.
    EXPECT_FALSE(Ler_Grafico(Modelo_Grafico{}, 1.0).Valida);
}
