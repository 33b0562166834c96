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

// Exact solution of two continuous spans L1 + L2 on simple supports, EI constant, uniform loads q1
// and q2 (downward positive), from the three-moment equation (Clapeyron) with zero end moments:
//   2.MB.(L1 + L2) = -(q1.L1^3 + q2.L2^3)/4   =>   MB = -(q1.L1^3 + q2.L2^3) / (8.(L1 + L2)).
// Each span is then a simple beam with its load and the end moment MB:
//   span 1 (x from A):  RA = q1.L1/2 + MB/L1,  V = RA - q1.x,  M = RA.x - q1.x^2/2;
//   span 2 (x from C):  RC = q2.L2/2 + MB/L2,  V = -(RC - q2.x),  M = RC.x - q2.x^2/2;
//   faces of B: VBl = RA - q1.L1 (span 1's end), VBr = q2.L2 - RC (span 2's start).
// Largest sagging moment of a span: R^2/(2q) at x = R/q when that lies inside the span, else the
// larger end value. Deflection of a span (x from its outer support, EI.w'' = -M, w downward):
//   EI.w = -R.x^3/6 + q.x^4/24 + C.x with w(L) = 0, C = R.L^2/6 - q.L^3/24;
// its largest magnitude is found by sampling the span finely.
struct Exacta_Dois_Vaos {
    double MB = 0, VBl = 0, VBr = 0;
    double M_vao[2] = {}, w_vao[2] = {}; // largest moment (kN.m) and |deflection| (m) of each span
};

Exacta_Dois_Vaos Exacta(double L1, double L2, double q1, double q2, double EI) {
    Exacta_Dois_Vaos e;
    e.MB = -(q1 * L1 * L1 * L1 + q2 * L2 * L2 * L2) / (8 * (L1 + L2));
    const double L[2] = {L1, L2}, q[2] = {q1, q2};
    double R[2];
    for (int t = 0; t < 2; ++t) {
        R[t] = q[t] * L[t] / 2 + e.MB / L[t];
        const double x0 = R[t] / q[t];
        e.M_vao[t] = x0 > 0 && x0 < L[t] ? R[t] * R[t] / (2 * q[t]) : std::max(0.0, e.MB);
        const double C = R[t] * L[t] * L[t] / 6 - q[t] * L[t] * L[t] * L[t] / 24;
        const int partes = 200000;
        for (int k = 0; k <= partes; ++k) {
            const double x = L[t] * k / partes;
            const double w = (-R[t] * x * x * x / 6 + q[t] * x * x * x * x / 24 + C * x) / EI;
            e.w_vao[t] = std::max(e.w_vao[t], std::abs(w));
        }
    }
    e.VBl = R[0] - q1 * L1;
    e.VBr = q2 * L2 - R[1];
    return e;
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

TEST(Viga_Um_Tramo, CargaConcentradaSomaACargaUniforme) {
    struct Caso {
        double a;
        int estacao; // the node of the load (a / dx, dx = 0.05 m)
    };
    // 5 m, q = 10 kN/m, W = 20 kN at a. Simply supported: RA = q.L/2 + W.(L - a)/L; beyond the
    // load the shear RA - W - q.x vanishes at x0 = (RA - W)/q (here x0 > a), where
    // M = RA.x0 - W.(x0 - a) - q.x0^2/2. At a = 1.7 m: RA = 25 + 13.2 = 38.2 kN, x0 = 1.82 m,
    // M = 69.524 - 2.4 - 16.562 = 50.562 kN.m.
    for (const Caso& caso : {Caso{1.7, 34}, Caso{2.0, 40}}) {
        Dados d;
        d.W1 = 20;
        d.a1 = caso.a;
        const Calculo c = Calcular(d);
        const double q = d.q1, L = d.L1, W = d.W1, a = caso.a;
        const double RA = q * L / 2 + W * (L - a) / L;
        const double x0 = (RA - W) / q;
        const double M_max = RA * x0 - W * (x0 - a) - q * x0 * x0 / 2;
        const auto M = c[Bloco_Momento], V = c[Bloco_Corte];
        EXPECT_NEAR(*std::max_element(M.begin(), M.end()), M_max, 0.01 * M_max) << "a = " << a;
        // Both loads reach the supports whole: q.L + W.
        EXPECT_NEAR(V[0] - V[100], q * L + W, 1e-6) << "a = " << a;
        // Under the load: q.a.(L - a)/2 + W.a.(L - a)/L (54.0 at a = 2 m).
        EXPECT_NEAR(M[caso.estacao], q * a * (L - a) / 2 + W * a * (L - a) / L, 0.005) << "a = " << a;
    }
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
    d.L2 = 0.5; // two spans: an interior support at x = L1 (91 elements of 5/91 m, 9 of 0.5/9 m)
    {
        const Calculo c = Calcular(d);
        const auto v = c[Bloco_Flecha], M = c[Bloco_Momento], x = c[Bloco_Abcissa];
        const int apoio = c.r.Apoio.Estacao;
        ASSERT_EQ(apoio, 91);
        EXPECT_EQ(x[apoio], d.L1);
        EXPECT_EQ(v[apoio], 0);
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
    EXPECT_EQ(c.r.Apoio.Estacao, 50);
    EXPECT_EQ(v[50], 0);
    EXPECT_NEAR(M[50], -d.q1 * d.L1 * d.L1 / 8, 1e-9);
    EXPECT_NEAR(c[Bloco_Momento_Calculo][50], 0.7 * M[50], 1e-9);
    // The stations beside the support stay where they are, one element (0.08 m) from it, and carry
    // their own deflection and moment; the faces of the support carry -+5/8 q.L.
    EXPECT_NEAR(x[49], 3.92, 1e-12);
    EXPECT_NEAR(x[51], 4.08, 1e-12);
    for (int i : {49, 51}) {
        EXPECT_LT(v[i], 0);
        EXPECT_GT(M[i], M[50]);
    }
    EXPECT_NEAR(c.r.Apoio.Corte[0], -0.625 * d.q1 * d.L1, 1e-9);
    EXPECT_NEAR(c.r.Apoio.Corte[1], 0.625 * d.q1 * d.L1, 1e-9);
    EXPECT_NEAR(c[Bloco_Corte][50], 0, 1e-9);
    // Rayleigh's quotient with the static deflection of two equal spans.
    EXPECT_NEAR(c.f, 4.91, 0.005);
    // Redistribution leaves the end moments alone and relieves the support.
    EXPECT_NEAR(c[Bloco_Momento_Calculo][0], M[0], 1e-12);
    EXPECT_NEAR(c[Bloco_Momento_Calculo][100], M[100], 1e-12);
    double soma_massa = 0;
    for (double m : c[Bloco_Massa_Modal])
        soma_massa += m;
    EXPECT_NEAR(c.massa, 0.981 * soma_massa, 1e-9);
}

TEST(Viga_Dois_Vaos, ApoioInteriorNumNoComElementosProprios) {
    struct Caso {
        double L1, L2;
        int n1; // elements of span 1: round(100 L1 / (L1 + L2)); the support at station n1
    };
    const Caso casos[] = {
        {4.0, 4.0, 50},         {3.4, 4.2, 45}, // 44.74
        {4.2, 3.4, 55},                         // the mirror: 55.26
        {2.0, 4.0, 33},                         // 33.33
        {4.13, 3.07, 57},                       // 57.36
        {3.90625, 2.34375, 62},                 // 62.5: the tie goes to the even count
        {2.34375, 3.90625, 38},                 // 37.5: likewise, so mirrored spans get mirrored meshes
        {1.0, 39.0, 2},                         // 2.5
        {0.01, 10.0, 1},                        // 0.1: at least one element
        {50.0, 0.5, 99},                        // 99.01: at most 99
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.L1 << " + " << caso.L2);
        Dados d = Dois_Vaos_De_Quatro();
        d.L1 = caso.L1;
        d.L2 = caso.L2;
        ASSERT_TRUE(Viga_Calculavel(d.EI1, d.EI2, d.L1, d.L2, d.a1, d.a2, d.W1, d.W2, d.q1, d.q2));
        const Calculo c = Calcular(d);
        ASSERT_TRUE(Tudo_Finito(c));
        const int b = caso.n1;
        const auto x = c[Bloco_Abcissa], v = c[Bloco_Flecha];
        EXPECT_EQ(c.r.Apoio.Estacao, b);
        EXPECT_EQ(x[b], caso.L1);
        EXPECT_EQ(x[100], caso.L1 + caso.L2);
        EXPECT_EQ(v[b], 0);
        // Equal elements within each span: L1/n1 on span 1, L2/(100 - n1) on span 2.
        for (int i = 1; i <= 100; ++i) {
            const double h = i <= b ? caso.L1 / b : caso.L2 / (100 - b);
            EXPECT_NEAR(x[i] - x[i - 1], h, 1e-12 * (caso.L1 + caso.L2)) << "estação " << i;
        }
        // Only the supports are without deflection.
        for (int i = 1; i < 100; ++i)
            if (i != b) {
                EXPECT_NE(v[i], 0) << "estação " << i;
            }
        EXPECT_LT(c[Bloco_Momento][b], 0);
    }
}

TEST(Viga_Dois_Vaos, CargaConcentradaNoNoMaisProximo) {
    // 3.40 + 4.20 m: 45 elements of 0.07556 m, then 55 of 0.07636 m; no uniform load. W1 at a1
    // acts at the station nearest a1 within span 1, W2 at a2 from the interior support at the one
    // nearest a2 within span 2 (counted from the support's station 45).
    struct Caso {
        double a1, a2;
        int estacao;
    };
    const Caso casos[] = {
        {1.00, 0, 13},      // 13.24 h1
        {1.03, 0, 14},      // 13.63 h1
        {0, 2.00, 45 + 26}, // 26.19 h2
        {0, 1.01, 45 + 13}, // 13.23 h2
        {0, 2.05, 45 + 27}, // 26.85 h2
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
    EXPECT_NEAR(c.r.Apoio.Corte_Calculo[0], -c.r.Apoio.Corte_Calculo[1], 1e-9);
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
    // 3 + 5 m: 38 elements of 3/38 m, 62 of 5/62 m. Each station stands for one element's length
    // of beam, carrying q1 in both spans.
    Dados d = Dois_Vaos_De_Quatro();
    d.L1 = 3;
    d.L2 = 5;
    d.q2 = 4;
    const Calculo c = Calcular(d);
    ASSERT_EQ(c.r.Apoio.Estacao, 38);
    const auto v = c[Bloco_Flecha];
    for (int i = 0; i <= 100; ++i) {
        const double F = d.q1 * (i < 38 ? 3.0 / 38 : i > 38 ? 5.0 / 62 : (3.0 / 38 + 5.0 / 62) / 2);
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

TEST(Viga_Dois_Vaos, SolucaoExactaDaEquacaoDosTresMomentos) {
    struct Caso {
        double L1, L2, q1, q2;
    };
    const Caso casos[] = {
        {3.40, 4.20, 10, 10}, {3.40, 4.20, 10, 6}, {4.13, 3.07, 10, 10},
        {4.13, 3.07, 6, 10},  {2.0, 6.0, 10, 10},  {2.0, 6.0, 10, 4},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message()
                     << caso.L1 << " + " << caso.L2 << " m, q1 = " << caso.q1 << ", q2 = " << caso.q2);
        Dados d;
        d.L1 = caso.L1;
        d.L2 = caso.L2;
        d.q1 = caso.q1;
        d.q2 = caso.q2;
        const Calculo c = Calcular(d);
        const Exacta_Dois_Vaos e = Exacta(d.L1, d.L2, d.q1, d.q2, d.EI1);
        const auto M = c[Bloco_Momento], v = c[Bloco_Flecha], x = c[Bloco_Abcissa];
        const int b = c.r.Apoio.Estacao;
        ASSERT_GT(b, 0);

        EXPECT_NEAR(M[b], e.MB, 0.005 * std::abs(e.MB));
        EXPECT_NEAR(c.r.Apoio.Corte[0], e.VBl, 0.01 * std::abs(e.VBl));
        EXPECT_NEAR(c.r.Apoio.Corte[1], e.VBr, 0.01 * std::abs(e.VBr));
        double M_vao[2] = {0, 0}, w_vao[2] = {0, 0};
        for (int i = 0; i < Estacoes_Viga; ++i) {
            const int t = i <= b ? 0 : 1;
            M_vao[t] = std::max(M_vao[t], M[i]);
            w_vao[t] = std::max(w_vao[t], std::abs(v[i]));
        }
        for (int t = 0; t < 2; ++t) {
            // A span lifted by its neighbour has no sagging: compare with the support moment's scale.
            const double escala = e.M_vao[t] > 0.05 * std::abs(e.MB) ? e.M_vao[t] : std::abs(e.MB);
            EXPECT_NEAR(M_vao[t], e.M_vao[t], 0.01 * escala) << "vão " << t + 1;
            EXPECT_NEAR(w_vao[t], e.w_vao[t], 0.01 * e.w_vao[t]) << "vão " << t + 1;
        }
        // The supports on their nodes and consistent loads make every station's moment exact.
        double maior = 0;
        for (int i = 0; i < Estacoes_Viga; ++i) {
            const double exacto = i <= b ? (d.q1 * d.L1 / 2 + e.MB / d.L1) * x[i] - d.q1 * x[i] * x[i] / 2
                                         : (d.q2 * d.L2 / 2 + e.MB / d.L2) * (x[100] - x[i]) -
                                               d.q2 * (x[100] - x[i]) * (x[100] - x[i]) / 2;
            maior = std::max(maior, std::abs(M[i] - exacto));
        }
        EXPECT_LT(maior, 1e-6 * std::abs(e.MB));
    }
}

TEST(Viga_Dois_Vaos, VaoDeCorteDeVaosIguais) {
    // Two equal spans L under w: MB = -w.L^2/8, 30 % of it redistributed (t = 0.3.MB): the design
    // shear is 0.375.w.L + 0.0375.w.L = 0.4125.w.L at the end supports and -0.5875.w.L at the left
    // face of the interior one. The shear span on the interior side is the area of the shear
    // triangle over the face shear, 0.5875^2/2 / 0.5875 . L = 0.29375 L, taken as 0.9 of it for a
    // continuous slab: 0.264 L; on the end side 0.4125^2/2 / 0.4125 . L = 0.20625 L.
    for (double L : {3.0, 4.0, 6.5}) {
        Dados d = Dois_Vaos_De_Quatro();
        d.L1 = d.L2 = L;
        const Calculo c = Calcular(d);
        const auto Ls = c[Bloco_Vao_Corte], zona = c[Bloco_Zona_Corte];
        double maior = 0;
        for (double ls : Ls)
            maior = std::max(maior, std::abs(ls));
        EXPECT_NEAR(maior, 0.9 * 0.29375 * L, 0.01 * 0.264 * L) << "L = " << L;
        const int b = c.r.Apoio.Estacao;
        EXPECT_EQ(zona[b - 1], 2) << "L = " << L;
        EXPECT_NEAR(std::abs(Ls[b - 1]), 0.9 * 0.29375 * L, 0.01 * 0.264 * L) << "L = " << L;
        EXPECT_NEAR(Ls[0], 0.20625 * L, 0.01 * 0.20625 * L) << "L = " << L;
        EXPECT_NEAR(c.r.Apoio.Corte_Calculo[0], -0.5875 * d.q1 * L, 1e-9 * d.q1 * L) << "L = " << L;
        EXPECT_NEAR(c[Bloco_Corte_Calculo][0], 0.4125 * d.q1 * L, 1e-9 * d.q1 * L) << "L = " << L;
    }
}
