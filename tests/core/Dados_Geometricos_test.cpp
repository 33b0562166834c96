#include "Apoio_Testes.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/UN_Funcoes.hpp"

#include <cmath>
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

// The span for calculation (entry 0) and the total length (entry 1) follow the spans through every
// way they change: accepting the window, leaving a length box, and a new record (two 3.40 m spans).
TEST(Dados_Geometricos, ComprimentosSeguemOsVaos) {
    struct Caso {
        int tramos;
        const char *l1, *l2;
        bool ao_sair; // through Registar_Vaos (leaving a box) instead of accepting
        double vao_calculo, total;
    };
    const Caso casos[] = {
        {1, "4.2", "", false, 4.2, 4.2},    {1, "6.25", "4", false, 6.25, 6.25}, // L2 ignored for one span
        {2, "3.4", "4.2", false, 4.2, 7.6}, {2, "5", "2", false, 5, 7},
        {2, "3.4", "4.2", true, 4.2, 7.6},  {2, "4,13", "3.07", true, 4.13, 7.2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.l1) + " / " + c.l2);
        auto laje = Laje_Nova();
        if (c.ao_sair)
            EXPECT_EQ(Registar_Vaos(*laje, c.tramos, c.l1, c.l2), "");
        else
            ASSERT_TRUE(Aceitar_Geometria(*laje, c.tramos, c.l1, c.l2).Aceite);
        EXPECT_NEAR(laje->Medidas[Medida_Vao_Calculo].Valor, c.vao_calculo, 1e-12);
        EXPECT_NEAR(laje->Medidas[Medida_Comprimento_Total].Valor, c.total, 1e-12);
        EXPECT_EQ(laje->Medidas[Medida_Comprimento_Total].Texto.Win1252(), Numero_Texto2(c.total));
        EXPECT_EQ(laje->Medidas[Medida_Vao_Calculo].Texto.Win1252(), Numero_Texto2(c.vao_calculo));
    }
    const auto nova = Laje_Nova();
    EXPECT_EQ(Tramos_Da_Laje(*nova), 2);
    EXPECT_DOUBLE_EQ(nova->Medidas[Medida_Comprimento_Total].Valor, 6.8);
    EXPECT_DOUBLE_EQ(nova->Medidas[Medida_Vao_Calculo].Valor, 3.4);

    // Leaving L1 of a two-span slab while the window shows one span: the record still has two, and
    // a total of L1 alone would be wrong for it; nothing follows until the window accepts.
    auto laje = Laje_Nova();
    Registar_Vaos(*laje, 1, "5", "3.4");
    EXPECT_DOUBLE_EQ(laje->Medidas[Medida_Comprimento_Total].Valor, 6.8);
}

// The supports as typed in the geometry window: restraints 0..100 % and bearing lengths
// 0.075..1.0 m. A refused value names the support and keeps the stored one.
TEST(Dados_Geometricos, ApoiosEscritosNaJanela) {
    struct Caso {
        char apoio;
        bool entrega; // bearing length, else restraint
        const char* texto;
        double valor; // stored value; NAN when refused
    };
    const double nao = std::numeric_limits<double>::quiet_NaN();
    const Caso casos[] = {
        {'A', false, "50", 50},   {'B', false, " 75 %", 75},     {'A', false, "37.5", 38},
        {'B', false, "0,4", 0},   {'A', false, "100%", 100},     {'A', false, "101", nao},
        {'B', false, "-1", nao},  {'A', false, "abc", nao},      {'A', false, "", nao},
        {'A', false, "nan", nao}, {'A', false, "1e3", nao},      {'A', true, "0.15", 0.15},
        {'B', true, "0,2", 0.2},  {'A', true, " 0.075 ", 0.075}, {'B', true, "1", 1},
        {'A', true, "0.05", nao}, {'B', true, "1.5", nao},       {'A', true, "x", nao},
        {'B', true, "inf", nao},  {'A', true, "", nao},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(1, c.apoio) + (c.entrega ? " entrega " : " encastramento ") + c.texto);
        auto laje = Laje_Nova();
        laje->Apoio_A = laje->Apoio_B = 20;
        laje->Entrega_1 = laje->Entrega_2 = 0.3;
        const auto r = c.entrega ? Definir_Entrega(*laje, c.apoio, c.texto)
                                 : Definir_Encastramento(*laje, c.apoio, std::string_view(c.texto));
        const double guardado = c.entrega ? (c.apoio == 'A' ? laje->Entrega_1 : laje->Entrega_2)
                                          : (c.apoio == 'A' ? laje->Apoio_A : laje->Apoio_B);
        EXPECT_EQ(r.Aceite, !std::isnan(c.valor));
        if (r.Aceite) {
            EXPECT_DOUBLE_EQ(guardado, c.valor);
        } else {
            EXPECT_DOUBLE_EQ(guardado, c.entrega ? 0.3 : 20);
            EXPECT_NE(r.Aviso.find(std::string("apoio ") + c.apoio), std::string::npos) << r.Aviso;
        }
    }
    // The window's accept: the good values are kept, the first bad one is told.
    auto laje = Laje_Nova();
    const auto r = Aceitar_Apoios(*laje, "25", "200", "0.2", "0.01");
    EXPECT_FALSE(r.Aceite);
    EXPECT_NE(r.Aviso.find("encastramento do apoio B"), std::string::npos) << r.Aviso;
    EXPECT_EQ(laje->Apoio_A, 25);
    EXPECT_EQ(laje->Apoio_A_Texto.Win1252(), " 25 %");
    EXPECT_EQ(laje->Apoio_B, 0);
    EXPECT_DOUBLE_EQ(laje->Entrega_1, 0.2);
    EXPECT_EQ(laje->Entrega_A_Texto.Win1252(), "0.2");
    EXPECT_DOUBLE_EQ(laje->Entrega_2, 0.15);
    EXPECT_TRUE(Aceitar_Apoios(*laje, "25", "100", "0.2", "0.1").Aceite);
}
