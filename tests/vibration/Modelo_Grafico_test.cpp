#include "vibration/Modelo_Grafico.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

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

// Axis marks stay few whatever the range: a damaged span of 1e306 or an infinite one once made the
// diagrams report step forever by a step that no longer moved the value.
TEST(Marcas_Eixo, PoucasMarcasQualquerQueSejaAGama) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        double lo, hi, passo;
    };
    const Caso casos[] = {
        {0, inf, 1},         {-inf, inf, 1},     {nan, 1, 1},        {0, nan, 0.5},
        {0, 1e306, 1},       {-1e308, 1e308, 1}, {0, 1e306, 1e-300}, {1e20, 1e20 + 1e6, 1},
        {0, 1e-300, 1e-310}, {0, 1, 1e-300},     {5, -5, 1},         {-1e306, -1e300, 0.25},
        {0, 10, inf},        {0, 10, nan},       {0, 10, -1},        {0, 10, 0},
    };
    for (const Caso& c : casos) {
        const Marcas_Eixo m = Marcas_Lineares(c.lo, c.hi, c.passo);
        SCOPED_TRACE(testing::Message() << c.lo << " .. " << c.hi << " passo " << c.passo);
        EXPECT_LE(m.Valores.size(), Maximo_Marcas_Eixo);
        EXPECT_TRUE(std::is_sorted(m.Valores.begin(), m.Valores.end()));
        for (double v : m.Valores) {
            EXPECT_TRUE(std::isfinite(v));
            EXPECT_GE(v, c.lo - std::fabs(m.Passo));
            EXPECT_LE(v, c.hi + std::fabs(m.Passo));
        }
        const std::vector<double> log = Candidatos_Logaritmicos(c.lo, c.hi, c.passo);
        EXPECT_LE(log.size(), Maximo_Linhas_Grelha);
        for (double v : log)
            EXPECT_TRUE(std::isfinite(v) && v > 0);
    }
}

TEST(Marcas_Eixo, GamasNormaisGuardamOPassoPedido) {
    // A slab diagram: 0 to 7.2 m by 0.5 m.
    const Marcas_Eixo m = Marcas_Lineares(0, 7.2, 0.5);
    EXPECT_EQ(m.Passo, 0.5);
    ASSERT_EQ(m.Valores.size(), 15u);
    EXPECT_DOUBLE_EQ(m.Valores.back(), 7.0);
    // Too fine a step for the range becomes a coarser round one that fits the limit.
    const Marcas_Eixo grossa = Marcas_Lineares(0, 1000, 1);
    EXPECT_LE(grossa.Valores.size(), Maximo_Marcas_Eixo);
    EXPECT_GE(grossa.Valores.size(), Maximo_Marcas_Eixo / 5);
    EXPECT_EQ(grossa.Valores.front(), 0.0);
    EXPECT_DOUBLE_EQ(grossa.Valores.back(), 1000.0);
    // The frequency chart's logarithmic axis: 1 to 9 in each of two decades.
    const std::vector<double> log = Candidatos_Logaritmicos(1, 100, 0);
    EXPECT_EQ(log.size(), 19u);
    // A huge logarithmic range keeps the powers of ten only, spaced to fit.
    const std::vector<double> largo = Candidatos_Logaritmicos(1e-300, 1e300, 0, 50);
    EXPECT_LE(largo.size(), 50u);
    EXPECT_GE(largo.size(), 10u);
}

TEST(Marcas_Eixo, PassoRedondo) {
    const struct {
        double gama;
        int partes;
        double passo;
    } casos[] = {{10, 10, 1},
                 {3.4, 10, 0.5},
                 {7.2, 10, 1},
                 {250, 8, 50},
                 {0, 10, 1},
                 {-3, 10, 1},
                 {std::numeric_limits<double>::infinity(), 10, 1}};
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(Passo_Redondo(c.gama, c.partes), c.passo) << c.gama;
}
