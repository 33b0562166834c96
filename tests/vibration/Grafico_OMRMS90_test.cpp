#include "vibration/Grafico_OMRMS90.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using namespace orvalis;

namespace {

const Tabelas_OMRMS90& Tabelas() {
    static const Tabelas_OMRMS90 t = Ler_Tabelas_OMRMS90(ORVALIS_TESTES_DIR "/../data/Genericos/OMRMS90.txt");
    return t;
}

} // namespace

TEST(Grafico_OMRMS90, AmortecimentoMudaSoAsZonas) {
    ASSERT_TRUE(Tabelas().Leitura.Ok) << Tabelas().Leitura.Mensagem;
    const Grafico_OMRMS90 g3 = Construir_Grafico_OMRMS90(Tabelas(), 3, 6.5, 9000, "Tarsa 150");
    const Grafico_OMRMS90 g1 = Construir_Grafico_OMRMS90(Tabelas(), 1, 6.5, 9000, "Tarsa 150");
    EXPECT_EQ(g3.Titulo[0], "Gráfico de OM-RMS90 - Amortecimento de 3%");
    EXPECT_EQ(g3.Titulo[1], "Laje [ Tarsa 150 ]");
    // Zone D's outline starts at 1 Hz with 25889 kg at 3 % and 25861 kg at 1 %.
    ASSERT_EQ(g3.Nomes_Zonas[3], "Zona D");
    EXPECT_DOUBLE_EQ(g3.Zonas[3].front().Massa, 25889);
    EXPECT_DOUBLE_EQ(g1.Zonas[3].front().Massa, 25861);
    EXPECT_DOUBLE_EQ(g3.Zonas[3].back().Frequencia, 20); // row 71 forced to (20, 100)
    EXPECT_DOUBLE_EQ(g3.Zonas[3].back().Massa, 100);
    // The point and its arrows do not move with the damping.
    EXPECT_EQ(g1.Seta_Frequencia.Rotulo, g3.Seta_Frequencia.Rotulo);
    EXPECT_EQ(g3.Seta_Frequencia.Rotulo, "    6.50 Hz");
    EXPECT_EQ(g3.Seta_Massa.Rotulo, "    9000 kg");
    EXPECT_DOUBLE_EQ(g3.Seta_Frequencia.Inicio.Massa, 11000);
    EXPECT_DOUBLE_EQ(g3.Seta_Massa.Inicio.Frequencia, 6.0);
    EXPECT_DOUBLE_EQ(g3.Seta_Massa.Fim.Frequencia, 6.45);
}

TEST(Grafico_OMRMS90, ZonaDoPonto) {
    ASSERT_TRUE(Tabelas().Leitura.Ok);
    const Tabela_OMRMS90 t = Tabela_Grafico(Tabelas(), 3);
    // At 1 Hz the 3 % boundaries are 428, 1693, 6204, 25889 kg and the top of the chart.
    const struct {
        double f, M;
        std::string_view zona;
    } casos[] = {
        {1.0, 300, "Zona Interdita"},  {1.0, 1000, "Zona F"},        {1.0, 5000, "Zona E"},
        {1.0, 20000, "Zona D"},        {1.0, 60000, "Zona C"},       {5.0, 150000, "Zona A"},
        {20.5, 5000, Fora_Do_Grafico}, {0.5, 5000, Fora_Do_Grafico},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Zona_OMRMS90(t, c.f, c.M), c.zona) << c.f << " Hz " << c.M << " kg";
    // Heavier floors sit in better zones at the same frequency.
    const std::string_view ordem[] = {"Zona Interdita", "Zona F", "Zona E", "Zona D",
                                      "Zona C",         "Zona B", "Zona A"};
    auto posicao = [&](std::string_view z) {
        return std::find(std::begin(ordem), std::end(ordem), z) - ordem;
    };
    long anterior = 0;
    for (double M = 120; M < 100000; M *= 1.5) {
        const long p = posicao(Zona_OMRMS90(t, 4.0, M));
        EXPECT_GE(p, anterior) << M;
        anterior = p;
    }
}
