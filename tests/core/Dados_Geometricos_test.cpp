#include "Apoio_Testes.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/UN_Funcoes.hpp"

#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>

using namespace orvalis;

namespace {

std::unique_ptr<Registo_Laje> Laje_Nova() {
    return std::make_unique<Registo_Laje>(orvalis_testes::Laje_De_Teste());
}

} // namespace

TEST(Dados_Geometricos, RelacaoEntreVaos) {
    struct Caso {
        const char *l1, *l2;
        bool aceite;
    };
    const Caso casos[] = {
        {"2", "5", true},                          // L1/L2 = 0.4
        {"1.99", "5", false},                      // below 0.3999
        {"5", "2", true},                          // 2.5, within 2.5099
        {"5", "1.99", false},                      // 2.51
        {"3", "3", true},     {"4,5", "3", true},  // decimal comma
        {"4", "0", false},                         // a second span of no length
        {"0", "4", false},    {"-2", "-5", false}, // the ratio alone would pass
        {"abc", "4", false},
    };
    for (const auto& c : casos) {
        auto laje = Laje_Nova();
        const double total_antes = laje->Medidas[Medida_Comprimento_Total].Valor;
        const auto r = Aceitar_Geometria(*laje, 2, c.l1, c.l2);
        EXPECT_EQ(r.Aceite, c.aceite) << c.l1 << " / " << c.l2;
        EXPECT_EQ(r.Aviso.empty(), c.aceite) << c.l1 << " / " << c.l2;
        // The texts are stored in any case; the total only when accepted.
        EXPECT_EQ(laje->Medidas[Medida_L1].Texto.Utf8(), c.l1);
        EXPECT_EQ(laje->Medidas[Medida_L2].Texto.Utf8(), c.l2);
        const double l1 = Ler_Numero(c.l1), l2 = Ler_Numero(c.l2);
        EXPECT_DOUBLE_EQ(laje->Medidas[Medida_L1].Valor, l1);
        EXPECT_DOUBLE_EQ(laje->Medidas[Medida_L2].Valor, l2);
        if (c.aceite) {
            EXPECT_DOUBLE_EQ(laje->Medidas[Medida_Comprimento_Total].Valor, l1 + l2);
            EXPECT_EQ(laje->Medidas[Medida_Comprimento_Total].Texto.Win1252(), Numero_Texto2(l1 + l2));
        } else {
            EXPECT_DOUBLE_EQ(laje->Medidas[Medida_Comprimento_Total].Valor, total_antes);
        }
    }
    // The warning of a bad ratio is the window's own text.
    auto laje = Laje_Nova();
    EXPECT_EQ(Aceitar_Geometria(*laje, 2, "1.99", "5").Aviso, Aviso_Relacao_Vaos);
    EXPECT_EQ(Registar_Vaos(*laje, 2, "5", "1.99"), Aviso_Relacao_Vaos);
    EXPECT_EQ(Registar_Vaos(*laje, 1, "5", "1.99"), "");
}

// Spans enter as text and are read the program's way, exponents included: "1e306" once reached the
// beam analysis and hung the diagrams. Each refusal names the span at fault.
TEST(Dados_Geometricos, VaosForaDaGamaRecusadosPeloNome) {
    struct Caso {
        int tramos;
        const char *l1, *l2;
        const char* aviso; // part of the warning; nullptr when accepted
    };
    const Caso casos[] = {
        {1, "30", "0", nullptr},
        {1, "30.01", "0", "vão L1"},
        {1, "1e306", "0", "vão L1"},
        {2, "12", "30", nullptr},
        {2, "20", "31", "vão L2"},
        {2, "1e306", "1e306", "vão L1"},
        {2, "5", "-1e306", "maiores que zero"},
        {1, "1e400", "0", "maiores que zero"}, // beyond a double: not a number, read as 0
    };
    for (const Caso& c : casos) {
        auto laje = Laje_Nova();
        const auto r = Aceitar_Geometria(*laje, c.tramos, c.l1, c.l2);
        SCOPED_TRACE(std::string(c.l1) + " / " + c.l2);
        EXPECT_EQ(r.Aceite, c.aviso == nullptr);
        if (c.aviso) {
            EXPECT_NE(r.Aviso.find(c.aviso), std::string::npos) << r.Aviso;
        }
    }
    EXPECT_TRUE(Vao_Valido(Vao_Maximo));
    for (double v : {0.0, -1.0, Vao_Maximo * 1.0001, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(Vao_Valido(v)) << v;
}

// A project file carries the values as numbers: a damaged one is refused before any analysis.
TEST(Dados_Geometricos, ProjectoComVaoDanificado) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        double l1, l2;
        const char* nomeado;
    };
    const Caso casos[] = {
        {3.4, 0, nullptr}, {inf, 0, "L1"},
        {1e306, 0, "L1"},  {-2, 0, "L1"},
        {5, 6, nullptr},   {5, 1e306, "L2"},
        {5, inf, "L2"},    {5, std::numeric_limits<double>::quiet_NaN(), "L2"},
    };
    for (const Caso& c : casos) {
        auto laje = Laje_Nova();
        laje->Medidas[Medida_L1].Valor = c.l1;
        laje->Medidas[Medida_L2].Valor = c.l2;
        const Resultado r = Verificar_Vaos_Projecto(*laje);
        EXPECT_EQ(static_cast<bool>(r), c.nomeado == nullptr) << c.l1 << " / " << c.l2;
        if (c.nomeado) {
            EXPECT_NE(r.Texto().find(std::string("vão ") + c.nomeado), std::string::npos) << r.Texto();
            EXPECT_LT(r.Texto().size(), 200u);
        }
    }
}

TEST(Dados_Geometricos, UmTramoGuardaL2Nulo) {
    auto laje = Laje_Nova();
    const auto r = Aceitar_Geometria(*laje, 1, "6.25", "4");
    ASSERT_TRUE(r.Aceite) << r.Aviso;
    EXPECT_EQ(laje->Medidas[Medida_L2].Texto.Win1252(), " 0.0 ");
    EXPECT_EQ(laje->Medidas[Medida_L2].Valor, 0.0);
    EXPECT_DOUBLE_EQ(laje->Medidas[Medida_Comprimento_Total].Valor, 6.25);
    EXPECT_EQ(laje->Medidas[Medida_Comprimento_Total].Texto.Win1252(), Numero_Texto2(6.25));
    EXPECT_EQ(Tramos_Da_Laje(*laje), 1);

    EXPECT_FALSE(Aceitar_Geometria(*laje, 1, "0", "").Aceite);
    EXPECT_FALSE(Aceitar_Geometria(*laje, 1, "", "").Aceite);
}

TEST(Dados_Geometricos, TramosPeloSegundoVao) {
    auto laje = Laje_Nova();
    laje->Medidas[Medida_L2].Valor = 0.5;
    EXPECT_EQ(Tramos_Da_Laje(*laje), 1);
    laje->Medidas[Medida_L2].Valor = 0.51;
    EXPECT_EQ(Tramos_Da_Laje(*laje), 2);
}

TEST(Dados_Geometricos, TextoDoVaoCortadoAVinteCaracteres) {
    auto laje = Laje_Nova();
    Registar_Vaos(*laje, 2, "3.000000000000000000000001", "3");
    EXPECT_EQ(laje->Medidas[Medida_L1].Texto.Ver().size(), 20u);
    EXPECT_DOUBLE_EQ(laje->Medidas[Medida_L1].Valor, 3.0);
}

TEST(Dados_Geometricos, EncastramentoDosApoios) {
    auto laje = Laje_Nova();
    ASSERT_TRUE(Definir_Encastramento(*laje, 'A', 50).Aceite);
    ASSERT_TRUE(Definir_Encastramento(*laje, 'B', 100).Aceite);
    EXPECT_EQ(laje->Apoio_A, 50);
    EXPECT_EQ(laje->Apoio_A_Texto.Win1252(), " 50 %");
    EXPECT_EQ(laje->Apoio_B, 100);
    EXPECT_EQ(laje->Apoio_B_Texto.Win1252(), " 100 %");

    const auto antes = std::make_unique<Registo_Laje>(*laje);
    for (int p : {-1, 101})
        EXPECT_FALSE(Definir_Encastramento(*laje, 'A', p).Aceite) << p;
    EXPECT_FALSE(Definir_Encastramento(*laje, 'C', 10).Aceite);
    EXPECT_EQ(std::memcmp(laje.get(), antes.get(), sizeof *antes), 0);
}
