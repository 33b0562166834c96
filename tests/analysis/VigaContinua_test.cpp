#include "analysis/VigaContinua.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace orvalis;

namespace {

struct Dados {
    double EI1 = 1000, EI2 = 1000, L1 = 5, L2 = 0, a1 = 0, a2 = 0, W1 = 0, W2 = 0, q1 = 10, q2 = 0;
};

struct Calculo {
    Resultado_Viga r{};
    double f = 0, massa = 0;

    auto operator[](Bloco_Viga b) const { return Bloco(r, b); }
};

Calculo Calcular(const Dados& d) {
    Calculo c;
    Calcular_Viga(c.r, c.f, c.massa, d.EI1, d.EI2, d.L1, d.L2, d.a1, d.a2, d.W1, d.W2, d.q1, d.q2);
    return c;
}

Dados Dois_Vaos_De_Quatro() {
    Dados d;
    d.L1 = 4;
    d.L2 = 4;
    d.q2 = 10;
    return d;
}

bool Tudo_Finito(const Calculo& c) {
    return std::isfinite(c.f) && std::isfinite(c.massa) &&
           std::all_of(c.r.begin(), c.r.end(), [](double v) { return std::isfinite(v); });
}

bool Tudo_Zero(const Calculo& c) {
    return c.f == 0 && c.massa == 0 && std::all_of(c.r.begin(), c.r.end(), [](double v) { return v == 0; });
}

// Station where the shear drops by the concentrated load (with no uniform load the shear is
// constant on each side of it).
int Estacao_Da_Carga(const Calculo& c) {
    const auto V = c[Bloco_Corte];
    int estacao = -1;
    double maior = 0;
    for (int i = 1; i < Estacoes_Viga; ++i)
        if (V[i - 1] - V[i] > maior) {
            maior = V[i - 1] - V[i];
            estacao = i;
        }
    return estacao;
}

} // namespace

TEST(Viga_Um_Tramo, VaoDeCincoMetrosComCargaUniforme) {
    const Dados d; // 5 m, q = 10 kN/m, EI = 1000 kN*m2
    const Calculo c = Calcular(d);
    const auto v = c[Bloco_Flecha], M = c[Bloco_Momento], V = c[Bloco_Corte], x = c[Bloco_Abcissa];
    const double q = d.q1, L = d.L1, EI = d.EI1;

    EXPECT_NEAR(M[50], q * L * L / 8, 0.005);
    EXPECT_NEAR(M[0], 0, 1e-9);
    EXPECT_NEAR(M[100], 0, 1e-9);
    EXPECT_NEAR(V[0], q * L / 2, 1e-6);
    EXPECT_NEAR(V[100], -q * L / 2, 1e-6);
    EXPECT_NEAR(v[50], -5 * q * std::pow(L, 4) / (384 * EI), 1e-5);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[100], 0);
    EXPECT_NEAR(x[100], L, 1e-12);
    EXPECT_NEAR(x[50], L / 2, 1e-12);

    // The shear span of each half is the area of its shear triangle over the end shear, L/4.
    const auto zona = c[Bloco_Zona_Corte], Ls = c[Bloco_Vao_Corte];
    for (int i = 0; i <= 100; ++i) {
        const bool esquerda = i < 50;
        EXPECT_EQ(zona[i], esquerda ? 1 : 2) << "estação " << i;
        EXPECT_NEAR(Ls[i], esquerda ? L / 4 : -L / 4, 1e-6) << "estação " << i;
    }

    EXPECT_NEAR(c.f, 2.007, 0.001);
    EXPECT_NEAR(c.massa, 2471, 1.0);

    // One span: the design blocks are the analysis blocks.
    for (int i = 0; i <= 100; ++i) {
        EXPECT_EQ(c[Bloco_Momento_Calculo][i], M[i]);
        EXPECT_EQ(c[Bloco_Corte_Calculo][i], V[i]);
    }
}

TEST(Viga_Um_Tramo, CargaConcentradaSubstituiACargaNodalUniforme) {
    Dados d;
    d.W1 = 20;
    d.a1 = 2.0;
    const Calculo c = Calcular(d);
    // q*a*(L - a)/2 + W*a*(L - a)/L would give 54.0; the node of the load loses its share q*dx.
    const double a = d.a1, L = d.L1, dx = L / 100;
    const double esperado = d.q1 * a * (L - a) / 2 + (d.W1 - d.q1 * dx) * a * (L - a) / L;
    EXPECT_NEAR(c[Bloco_Momento][40], 53.40, 0.005);
    EXPECT_NEAR(c[Bloco_Momento][40], esperado, 0.005);
}

TEST(Viga_Um_Tramo, EstacaoDaCargaConcentrada) {
    struct Caso {
        double L1, a1;
        int estacao;
    };
    const Caso casos[] = {
        {5, 2.00, 40},
        {5, 2.02, 40},
        {5, 2.05, 41},
        // Halfway between two nodes (dx = 1 m): the tie goes to the even station.
        {100, 38.5, 38},
        {100, 39.5, 40},
        {100, 39.49, 39},
        {100, 39.51, 40},
    };
    for (const auto& caso : casos) {
        Dados d;
        d.L1 = caso.L1;
        d.q1 = 0;
        d.W1 = 20;
        d.a1 = caso.a1;
        EXPECT_EQ(Estacao_Da_Carga(Calcular(d)), caso.estacao) << "a1 = " << caso.a1;
    }
}

TEST(Viga_Um_Tramo, CargasConcentradasIgnoradas) {
    Dados sem;
    sem.q1 = 0;
    Dados no_apoio = sem; // at the end support: dropped
    no_apoio.W1 = 20;
    no_apoio.a1 = no_apoio.L1;
    Dados pequena = sem; // below 0.001 kN: dropped
    pequena.W1 = 0.0005;
    pequena.a1 = 2;
    EXPECT_EQ(Calcular(no_apoio).r, Calcular(sem).r);
    const Calculo c = Calcular(pequena);
    EXPECT_EQ(c.r, Calcular(sem).r);
    for (Bloco_Viga b : {Bloco_Flecha, Bloco_Momento, Bloco_Corte})
        for (double valor : c[b])
            EXPECT_EQ(valor, 0);

    Dados aplicada = pequena;
    aplicada.W1 = 0.002;
    const double a = aplicada.a1, L = aplicada.L1;
    EXPECT_NEAR(Calcular(aplicada)[Bloco_Momento][40], aplicada.W1 * a * (L - a) / L, 1e-9);
}

TEST(Viga_Um_Tramo, ArgumentosDoSegundoVaoIgnorados) {
    Dados d;
    d.W1 = 20;
    d.a1 = 1.3;
    Dados outro = d;
    outro.EI2 = std::numeric_limits<double>::quiet_NaN();
    outro.a2 = 1;
    outro.W2 = 50;
    outro.q2 = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Calcular(outro).r, Calcular(d).r);
}

TEST(Viga, LimiteEntreUmEDoisVaos) {
    Dados d;
    d.q2 = 10;
    d.L2 = 0.49; // one span over L1 + 0.49 m
    {
        const Calculo c = Calcular(d);
        Calculo directo;
        Calcular_Viga1Tramo(directo.r, directo.f, directo.massa, d.EI1, d.EI2, d.L1, d.L2, d.a1, d.a2, d.W1,
                            d.W2, d.q1, d.q2);
        EXPECT_EQ(c.r, directo.r);
        EXPECT_EQ(c.f, directo.f);
        EXPECT_NEAR(c[Bloco_Abcissa][100], d.L1 + d.L2, 1e-12);
        for (int i = 1; i < 100; ++i)
            EXPECT_LT(c[Bloco_Flecha][i], 0) << "estação " << i;
    }
    d.L2 = 0.5; // two spans: an interior support near x = L1, hogging over it
    {
        const Calculo c = Calcular(d);
        const auto v = c[Bloco_Flecha], M = c[Bloco_Momento], x = c[Bloco_Abcissa];
        const double dx = (d.L1 + d.L2) / 100;
        int apoio = -1;
        for (int i = 2; i < 99; ++i)
            if (v[i - 1] == 0 && v[i] == 0 && v[i + 1] == 0) apoio = i;
        ASSERT_NE(apoio, -1);
        EXPECT_NEAR(x[apoio], d.L1, dx);
        EXPECT_LT(M[apoio], 0);
        EXPECT_LT(v[apoio - 5], 0);
        EXPECT_EQ(c[Bloco_Zona_Corte][100], 4);
    }
}

TEST(Viga_Dois_Vaos, DoisVaosDeQuatroMetros) {
    const Dados d = Dois_Vaos_De_Quatro();
    const Calculo c = Calcular(d);
    const auto v = c[Bloco_Flecha], M = c[Bloco_Momento], x = c[Bloco_Abcissa];
    // Interior support at node 51, station 50.
    EXPECT_EQ(v[50], 0);
    EXPECT_NEAR(M[50], -d.q1 * d.L1 * d.L1 / 8, 0.01);
    EXPECT_NEAR(c[Bloco_Momento_Calculo][50], 0.7 * M[50], 1e-9);
    // The stations beside the support are drawn onto its faces.
    EXPECT_NEAR(x[49], 3.99, 1e-9);
    EXPECT_NEAR(x[51], 4.01, 1e-9);
    for (int i : {49, 51}) {
        EXPECT_EQ(v[i], 0);
        EXPECT_EQ(M[i], M[50]);
    }
    EXPECT_NEAR(c.f, 4.91, 0.005);
    // Redistribution leaves the end moments alone and relieves the support.
    EXPECT_NEAR(c[Bloco_Momento_Calculo][0], M[0], 1e-12);
    EXPECT_NEAR(c[Bloco_Momento_Calculo][100], M[100], 1e-12);
    double soma_massa = 0;
    for (double m : c[Bloco_Massa_Modal])
        soma_massa += m;
    EXPECT_NEAR(c.massa, 0.981 * soma_massa, 1e-9);
}

// Station of the interior support: the two stations beside it are drawn onto its faces with zero
// deflection, so it is the middle of the only three inner stations in a row without deflection.
int Estacao_Do_Apoio(const Calculo& c) {
    const auto v = c[Bloco_Flecha];
    for (int i = 2; i < Estacoes_Viga - 2; ++i)
        if (v[i - 1] == 0 && v[i] == 0 && v[i + 1] == 0) return i;
    return -1;
}

TEST(Viga_Dois_Vaos, ApoioInteriorNoNoMaisProximo) {
    struct Caso {
        double L1, L2;
        int estacao; // station of the support, at estacao * dx
    };
    const Caso casos[] = {
        {4.0, 4.0, 50},         // dx = 0.08: exactly on a node
        {3.4, 4.2, 45},         // dx = 0.076: 3.40 m is 44.74 dx, the support goes to 3.42 m
        {4.2, 3.4, 55},         // the mirror: 4.20 m is 55.26 dx, at 4.18 m
        {2.0, 4.0, 33},         // dx = 0.06: 33.33 dx
        {3.90625, 2.34375, 62}, // dx = 0.0625: 62.5 dx, the tie goes to the even station
        {2.34375, 3.90625, 38}, // 37.5 dx: likewise
    };
    for (const auto& caso : casos) {
        Dados d = Dois_Vaos_De_Quatro();
        d.L1 = caso.L1;
        d.L2 = caso.L2;
        const Calculo c = Calcular(d);
        const double dx = (caso.L1 + caso.L2) / 100;
        const int b = caso.estacao;
        EXPECT_EQ(Estacao_Do_Apoio(c), b) << caso.L1 << " + " << caso.L2;
        EXPECT_EQ(c[Bloco_Flecha][b], 0) << caso.L1 << " + " << caso.L2;
        EXPECT_NEAR(c[Bloco_Abcissa][b], b * dx, 1e-9) << caso.L1 << " + " << caso.L2;
        EXPECT_LE(std::abs(c[Bloco_Abcissa][b] - caso.L1), dx / 2 + 1e-9) << caso.L1 << " + " << caso.L2;
    }
}

TEST(Viga_Dois_Vaos, CargaConcentradaNoNoMaisProximo) {
    // 3.40 + 4.20 m, dx = 0.076 m, no uniform load: the load W2 at a2 from the interior support
    // acts at the station nearest to L1 + a2, W1 at the one nearest to a1.
    struct Caso {
        double a1, a2;
        int estacao;
    };
    const Caso casos[] = {
        {1.00, 0, 13}, // 13.16 dx
        {1.03, 0, 14}, // 13.55 dx
        {0, 2.00, 71}, // 5.40 m = 71.05 dx
        {0, 1.01, 58}, // 4.41 m = 58.03 dx
        {0, 2.05, 72}, // 5.45 m = 71.71 dx
    };
    for (const auto& caso : casos) {
        Dados d;
        d.L1 = 3.4;
        d.L2 = 4.2;
        d.q1 = d.q2 = 0;
        d.a1 = caso.a1;
        d.a2 = caso.a2;
        (caso.a1 > 0 ? d.W1 : d.W2) = 20;
        const Calculo c = Calcular(d);
        // The shear jumps down by W at the load's station.
        const auto V = c[Bloco_Corte];
        const int k = caso.estacao;
        EXPECT_NEAR(V[k - 1] - V[k], 20, 1e-6) << caso.a1 << " / " << caso.a2;
    }
}

TEST(Viga_Dois_Vaos, VaosIguaisDaoResultadoSimetrico) {
    // A stiffer zone around the support keeps the symmetry and draws moment to the support.
    Dados d = Dois_Vaos_De_Quatro();
    d.EI2 = 2000;
    const Calculo c = Calcular(d);
    for (int i = 0; i <= 100; ++i) {
        const int j = 100 - i;
        EXPECT_NEAR(c[Bloco_Flecha][i], c[Bloco_Flecha][j], 1e-12) << i;
        EXPECT_NEAR(c[Bloco_Momento][i], c[Bloco_Momento][j], 1e-9) << i;
        EXPECT_NEAR(c[Bloco_Momento_Calculo][i], c[Bloco_Momento_Calculo][j], 1e-9) << i;
        EXPECT_NEAR(c[Bloco_Corte_Calculo][i], -c[Bloco_Corte_Calculo][j], 1e-9) << i;
    }
    EXPECT_LT(c[Bloco_Momento][50], Calcular(Dois_Vaos_De_Quatro())[Bloco_Momento][50] - 0.1);
}

TEST(Viga_Dois_Vaos, CargasConcentradasNoFimDoVaoIgnoradas) {
    const Dados sem = Dois_Vaos_De_Quatro();
    Dados d1 = sem;
    d1.W1 = 20;
    d1.a1 = d1.L1;
    Dados d2 = sem;
    d2.W2 = 20;
    d2.a2 = d2.L2;
    EXPECT_EQ(Calcular(d1).r, Calcular(sem).r);
    EXPECT_EQ(Calcular(d2).r, Calcular(sem).r);
    d2.a2 = 1; // inside the span it counts
    EXPECT_NE(Calcular(d2).r, Calcular(sem).r);
}

TEST(Viga_Dois_Vaos, VibracaoUsaACargaDoPrimeiroVao) {
    Dados d = Dois_Vaos_De_Quatro();
    d.q2 = 4;
    const Calculo c = Calcular(d);
    const double F = d.q1 * (d.L1 + d.L2) / 100;
    const auto v = c[Bloco_Flecha];
    for (int i = 0; i <= 100; ++i) {
        EXPECT_NEAR(c[Bloco_Trabalho_Vibracao][i], F * std::abs(v[i]), 1e-12) << i;
        EXPECT_NEAR(c[Bloco_Energia_Vibracao][i], F * v[i] * v[i], 1e-14) << i;
        EXPECT_NEAR(c[Bloco_Massa_Modal][i], 98.1 * F * std::pow(c[Bloco_Modo][i], 2), 1e-9) << i;
    }
}

TEST(Viga, TodosOsBlocosEscritosEmCadaChamada) {
    Dados dois = Dois_Vaos_De_Quatro();
    dois.W2 = 7;
    dois.a2 = 1.5;
    for (const Dados& d : {Dados{}, dois}) {
        Calculo sujo;
        sujo.r.fill(std::numeric_limits<double>::quiet_NaN());
        sujo.f = sujo.massa = -1;
        Calcular_Viga(sujo.r, sujo.f, sujo.massa, d.EI1, d.EI2, d.L1, d.L2, d.a1, d.a2, d.W1, d.W2, d.q1,
                      d.q2);
        const Calculo limpo = Calcular(d);
        EXPECT_EQ(sujo.r, limpo.r);
        EXPECT_EQ(sujo.f, limpo.f);
        EXPECT_EQ(sujo.massa, limpo.massa);
    }
}

TEST(Viga, SemCargasNaoHaDivisoesPorZero) {
    for (Dados d : {Dados{}, Dois_Vaos_De_Quatro()}) {
        d.q1 = d.q2 = 0;
        const Calculo c = Calcular(d);
        ASSERT_TRUE(Tudo_Finito(c));
        EXPECT_EQ(c.f, 0);
        EXPECT_EQ(c.massa, 0);
        for (Bloco_Viga b : {Bloco_Flecha, Bloco_Momento, Bloco_Vao_Corte, Bloco_Modo, Bloco_Massa_Modal})
            for (double valor : c[b])
                EXPECT_EQ(valor, 0) << "bloco " << b;
        EXPECT_NEAR(c[Bloco_Abcissa][100], d.L1 + d.L2, 1e-12);
    }
}

TEST(Viga, DadosSemSentidoDaoResultadoNulo) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<Dados> casos;
    // Every argument of a two-span call, in turn not a number or infinite.
    for (double mau : {nan, inf, -inf})
        for (double Dados::*campo : {&Dados::EI1, &Dados::EI2, &Dados::L1, &Dados::L2, &Dados::a1, &Dados::a2,
                                     &Dados::W1, &Dados::W2, &Dados::q1, &Dados::q2}) {
            Dados d = Dois_Vaos_De_Quatro();
            d.*campo = mau;
            casos.push_back(d);
        }
    auto com = [](Dados d, auto alterar) {
        alterar(d);
        return d;
    };
    casos.push_back(com(Dados{}, [](Dados& d) { d.EI1 = 0; }));
    casos.push_back(com(Dados{}, [](Dados& d) { d.EI1 = -1000; }));
    casos.push_back(com(Dados{}, [](Dados& d) { d.L1 = 0; }));
    casos.push_back(com(Dados{}, [](Dados& d) { d.L1 = -5; }));
    casos.push_back(com(Dados{}, [](Dados& d) { d.L2 = -1; }));
    casos.push_back(com(Dois_Vaos_De_Quatro(), [](Dados& d) { d.EI2 = 0; }));
    casos.push_back(com(Dois_Vaos_De_Quatro(), [](Dados& d) { d.L1 = -4; }));
    // Interior support on or next to an end node.
    casos.push_back(com(Dois_Vaos_De_Quatro(), [](Dados& d) { d.L1 = 0.01, d.L2 = 10; }));
    casos.push_back(com(Dois_Vaos_De_Quatro(), [](Dados& d) { d.L1 = 50, d.L2 = 0.5; }));

    for (const Dados& d : casos) {
        SCOPED_TRACE(testing::Message() << "EI1=" << d.EI1 << " EI2=" << d.EI2 << " L1=" << d.L1 << " L2="
                                        << d.L2 << " a1=" << d.a1 << " a2=" << d.a2 << " W1=" << d.W1
                                        << " W2=" << d.W2 << " q1=" << d.q1 << " q2=" << d.q2);
        EXPECT_TRUE(Tudo_Zero(Calcular(d)));
        EXPECT_FALSE(Viga_Calculavel(d.EI1, d.EI2, d.L1, d.L2, d.a1, d.a2, d.W1, d.W2, d.q1, d.q2));
    }
}

TEST(Viga, ResultadoQueTransbordaNaoSaiInfinito) {
    Dados flexivel; // deflections beyond the largest double
    flexivel.EI1 = 1e-300;
    Dados enorme; // element stiffness terms that vanish below the smallest double
    enorme.L1 = 1e308;
    enorme.L2 = 0.4;
    for (const Dados& d : {flexivel, enorme}) {
        const Calculo c = Calcular(d);
        EXPECT_TRUE(Tudo_Finito(c));
        EXPECT_TRUE(Tudo_Zero(c));
    }
}

TEST(Viga_Dois_Vaos, ApoioInteriorNosLimitesDaMalha) {
    // Support node 3 and node 99: the most unequal spans the mesh can carry (dx = 0.4 m; 1 m is
    // 2.5 dx and goes to the even node; 39.2 m is 98 dx).
    struct Caso {
        double L1, L2;
        int estacao_apoio;
    };
    for (const Caso& caso : {Caso{1, 39, 2}, Caso{39.2, 0.8, 98}}) {
        Dados d = Dois_Vaos_De_Quatro();
        d.L1 = caso.L1;
        d.L2 = caso.L2;
        d.W1 = d.W2 = 5;
        d.a1 = d.L1 / 2;
        d.a2 = d.L2 / 2;
        ASSERT_TRUE(Viga_Calculavel(d.EI1, d.EI2, d.L1, d.L2, d.a1, d.a2, d.W1, d.W2, d.q1, d.q2));
        const Calculo c = Calcular(d);
        EXPECT_TRUE(Tudo_Finito(c));
        EXPECT_EQ(c[Bloco_Flecha][caso.estacao_apoio], 0);
        EXPECT_LT(c[Bloco_Momento][caso.estacao_apoio], 0);
        EXPECT_GT(c.f, 0);
    }
}
