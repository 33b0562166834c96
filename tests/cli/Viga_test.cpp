/*
 * Runs the "viga" beam command and checks its JSON: twelve blocks of 101 stations each, the shears
 * at an interior support, the frequency and the modal mass. Results for one 5 m span and for two 4
 * m spans are compared with textbook beam values. Error cases check the exit status and that
 * nothing reaches the captured output.
 */
#include "Correr_Orvalis.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

using namespace orvalis_testes;

namespace {

// The JSON of the viga command, read from standard output alone.
nlohmann::json Correr_Json(const std::string& argumentos) {
    const Resultado_Programa r = Correr("viga " + argumentos + " --json");
    EXPECT_EQ(r.Estado, 0) << r.Saida;
    // With exceptions off, bad JSON parses to a discarded value instead of throwing, so the
    // contains checks fail cleanly rather than abort the test.
    return nlohmann::json::parse(r.Saida, nullptr, false);
}

} // namespace

TEST(Comando_Viga, UmVaoDeCincoMetros) {
    const auto j = Correr_Json("--l1 5 --q1 10 --ei1 1000");
    ASSERT_TRUE(j.contains("blocos"));
    // 101 stations mean 100 elements, so station 50 is at midspan on one span and at the interior
    // support on two equal spans.
    ASSERT_EQ(j["blocos"].size(), 12u);
    for (const auto& bloco : j["blocos"])
        ASSERT_EQ(bloco.size(), 101u);
    const auto& b = j["blocos"];
    // Simply supported midspan moment qL²/8 = 10·25/8 = 31.25.
    EXPECT_NEAR(b[1][50].get<double>(), 10.0 * 5 * 5 / 8, 0.005);
    // End shears ±qL/2 = ±10·5/2 = ±25.
    EXPECT_NEAR(b[2][0].get<double>(), 25, 1e-6);
    EXPECT_NEAR(b[2][100].get<double>(), -25, 1e-6);
    // Midspan deflection −5qL⁴/(384EI) = −5·10·625/384000 ≈ −0.0814.
    EXPECT_NEAR(b[0][50].get<double>(), -5 * 10.0 * 625 / (384 * 1000), 1e-5);
    EXPECT_NEAR(b[5][10].get<double>(), 1.25, 1e-6);
    EXPECT_NEAR(j["frequencia"].get<double>(), 2.007, 0.001);
    EXPECT_NEAR(j["massa_modal"].get<double>(), 2471, 1.0);
}

TEST(Comando_Viga, DoisVaosDeQuatroMetrosComVirgulaDecimal) {
    const auto j = Correr_Json("--l1 4,0 --l2 4 --q1 10 --q2 10,0");
    ASSERT_TRUE(j.contains("blocos"));
    const auto& b = j["blocos"];
    // Block 0 holds deflections, which are zero at the interior support.
    EXPECT_EQ(b[0][50].get<double>(), 0);
    // Two equal spans: support moment −qL²/8 = −10·16/8 = −20.
    EXPECT_NEAR(b[1][50].get<double>(), -20, 0.01);
    // Block 6 keeps 70 % of the support moment, the 30 % reduction that the corrected shears below
    // also use.
    EXPECT_NEAR(b[6][50].get<double>(), 0.7 * b[1][50].get<double>(), 1e-9);
    // The stations beside the support stay one element (0.08 m) from it; its faces carry -+5/8 q.L.
    EXPECT_NEAR(b[3][49].get<double>(), 3.92, 1e-9);
    EXPECT_NEAR(b[3][51].get<double>(), 4.08, 1e-9);
    ASSERT_TRUE(j.contains("apoio_interior"));
    const auto& apoio = j["apoio_interior"];
    // Station 50 of 8 m total lies at 4.0 m, the support.
    EXPECT_EQ(apoio["estacao"].get<int>(), 50);
    // Shear at each face of the interior support is ±5/8·qL = ±5/8·10·4 = ±25.
    EXPECT_NEAR(apoio["corte"][0].get<double>(), -25, 1e-9);
    EXPECT_NEAR(apoio["corte"][1].get<double>(), 25, 1e-9);
    // 30 % of the support moment 20 kN.m redistributed: 6/4 = 1.5 kN less at each face.
    EXPECT_NEAR(apoio["corte_calculo"][0].get<double>(), -23.5, 1e-9);
    EXPECT_NEAR(apoio["corte_calculo"][1].get<double>(), 23.5, 1e-9);
    EXPECT_NEAR(j["frequencia"].get<double>(), 4.91, 0.005);
}

TEST(Comando_Viga, UmVaoNaoTemApoioInterior) {
    EXPECT_FALSE(Correr_Json("--l1 5 --q1 10").contains("apoio_interior"));
}

TEST(Comando_Viga, ErrosDeUsoEDeDados) {
    struct Caso {
        const char* argumentos;
        int estado;
    };
    // A usage or number error returns 2 and a span the solver rejects returns 1; in each case the
    // captured output stays empty.
    const Caso casos[] = {
        {"viga --l1 abc --q1 10", 2}, // unreadable number
        {"viga --l1 5 --q1 inf", 2},  // not finite
        {"viga --q1 10", 2},          // no span
        {"viga --l1 0 --q1 10", 1},   // a span the solver cannot stand for
    };
    for (const auto& c : casos) {
        const Resultado_Programa r = Correr(c.argumentos);
        EXPECT_EQ(r.Estado, c.estado) << c.argumentos;
        EXPECT_TRUE(r.Saida.empty()) << c.argumentos;
    }
}
