#include "analysis/Analise_Laje.hpp"
#include "core/Dados_Geometricos.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace orvalis;

namespace {

// A type that only brings its weight and stiffness; the analysis checks nothing.
Valores_Tipo Tipo(double g0) {
    Valores_Tipo t;
    t.g0 = g0;
    t.EI = t.EIs = 5000;
    t.VL1Rd = 10;
    t.VL2Rd = 5;
    return t;
}

Cargas_Laje Cargas(double L1, double L2, double gs, double Q) {
    Cargas_Laje c;
    c.L1 = L1;
    c.L2 = L2;
    c.L = L1 + L2;
    c.gs[0] = c.gs[1] = gs;
    c.Q[0] = c.Q[1] = Q;
    c.c[0] = c.c[1] = 0.3;
    return c;
}

// Exact two-span beam, EI constant (three-moment equation): support moment under uniform loads
// w1, w2 on spans L1, L2, and the largest sagging moment of a span of load w and length L whose
// far end carries the support moment M: R = w.L/2 + M/L at the outer support, Mmax = R^2/(2w)
// where the shear vanishes inside the span (R > 0), else 0 at the outer support.
double Momento_Apoio(double w1, double w2, double L1, double L2) {
    return -(w1 * L1 * L1 * L1 + w2 * L2 * L2 * L2) / (8 * (L1 + L2));
}
double Maximo_Vao(double w, double L, double M) {
    const double R = w * L / 2 + M / L;
    return R > 0 ? R * R / (2 * w) : 0.0;
}

} // namespace

// The imposed load on one span or both: each design action is the envelope, the support moment 70 %
// of the elastic one (30 % redistributed), each span's sagging moment with its end moment after
// redistribution, each naming the arrangement that governs it.
TEST(Analise_Laje, ArranjosDaSobrecargaContraASolucaoExacta) {
    struct Caso {
        double L1, L2, gs, Q;
    };
    const Valores_Tipo t = Tipo(2.5);
    for (const Caso& caso : {Caso{4, 4, 1.5, 5}, Caso{3.4, 4.2, 1.5, 3}, Caso{2, 6, 1, 4}}) {
        SCOPED_TRACE(testing::Message() << caso.L1 << " + " << caso.L2);
        const Cargas_Laje c = Cargas(caso.L1, caso.L2, caso.gs, caso.Q);
        Analise_Laje a;
        Analisar_Laje(t, c, a);
        ASSERT_TRUE(a.Calculada);
        const double g = 1.35 * t.g0 + 1.5 * caso.gs, q = 1.5 * caso.Q;
        const double L[2] = {caso.L1, caso.L2};
        // Support: Q on both spans.
        const double MB = Momento_Apoio(g + q, g + q, caso.L1, caso.L2);
        EXPECT_NEAR(a.Momento_Apoio_Elastico, MB, 0.005 * std::fabs(MB));
        EXPECT_NEAR(a.Med_Menos_Apoio.Valor, 0.7 * MB, 0.005 * std::fabs(MB));
        EXPECT_EQ(a.Med_Menos_Apoio.Arranjo_Governante, Arranjo::Ambos);
        // Each span: the largest of the three arrangements, Q on that span alone governing.
        for (int s = 0; s < 2; ++s) {
            double esperado = 0;
            Arranjo governa = Arranjo::Ambos;
            for (int k = 0; k < 3; ++k) {
                const double w1 = g + (k != 2 ? q : 0), w2 = g + (k != 1 ? q : 0);
                const double M = 0.7 * Momento_Apoio(w1, w2, caso.L1, caso.L2);
                const double m = Maximo_Vao(s == 0 ? w1 : w2, L[s], M);
                if (m > esperado + 1e-9) {
                    esperado = m;
                    governa = static_cast<Arranjo>(k);
                }
            }
            EXPECT_NEAR(a.Med_Mais_Tramo[s].Valor, esperado, 0.01 * esperado) << "tramo " << s + 1;
            EXPECT_EQ(a.Med_Mais_Tramo[s].Arranjo_Governante, governa) << "tramo " << s + 1;
        }
    }
    // Equal spans: Q on one span alone gives that span's sagging maximum (0.0957 q.L^2 elastic).
    Analise_Laje a;
    Analisar_Laje(t, Cargas(4, 4, 1.5, 5), a);
    EXPECT_EQ(a.Med_Mais_Tramo[0].Arranjo_Governante, Arranjo::Tramo1);
    EXPECT_EQ(a.Med_Mais_Tramo[1].Arranjo_Governante, Arranjo::Tramo2);
}

// A restrained end carries -k.w.L^2/12 and the sagging moment shifts by the end-moment line:
// M(x) = MA.(1 - x/L) + w.x.(L - x)/2, largest at x = L/2 - MA/(w.L).
TEST(Analise_Laje, ApoioRestringidoPorMomentoDeExtremidade) {
    struct Caso {
        double kA, kB;
    };
    const Valores_Tipo t = Tipo(2.5);
    for (const Caso& caso : {Caso{0.5, 0}, Caso{0, 1}, Caso{1, 1}}) {
        SCOPED_TRACE(testing::Message() << "kA " << caso.kA << ", kB " << caso.kB);
        Cargas_Laje c = Cargas(5, 0, 1.5, 0);
        c.kA = caso.kA;
        c.kB = caso.kB;
        Analise_Laje a;
        Analisar_Laje(t, c, a);
        const double w = 1.35 * 2.5 + 1.5 * 1.5, L = 5;
        const double MA = -caso.kA * w * L * L / 12, MB = -caso.kB * w * L * L / 12;
        EXPECT_NEAR(a.Med_Menos_Extremo[0].Valor, MA, 1e-9);
        EXPECT_NEAR(a.Med_Menos_Extremo[1].Valor, MB, 1e-9);
        // M(x) = MA.(1 - x/L) + MB.x/L + w.x.(L - x)/2: largest where its slope is zero.
        const double x = L / 2 + (MB - MA) / (w * L);
        const double M = MA * (1 - x / L) + MB * x / L + w * x * (L - x) / 2;
        EXPECT_NEAR(a.Med_Mais.Valor, M, 0.01 * M);
        // The end reactions change by the end moments' difference over the span.
        EXPECT_NEAR(a.Ved_Mais.Valor, w * L / 2 + (MB - MA) / L, 0.01 * w * L);
    }
}

// Two spans designed as simply supported: no moment over the interior support, each span w.L^2/8
// with the imposed load on it, each face the span's own reaction, the shear span L/4 whole.
TEST(Analise_Laje, VaosSimplesmenteApoiados) {
    Cargas_Laje c = Cargas(3.4, 4.2, 1.5, 3);
    c.Metodo = Metodo_Dois_Tramos::Simplesmente_Apoiados;
    Analise_Laje a;
    Analisar_Laje(Tipo(2.5), c, a);
    const double w = 1.35 * 2.5 + 1.5 * 1.5 + 1.5 * 3;
    EXPECT_EQ(a.Redistribuicao, 0.0);
    EXPECT_EQ(a.Med_Menos_Apoio.Valor, 0.0);
    EXPECT_NEAR(a.Med_Mais_Tramo[0].Valor, w * 3.4 * 3.4 / 8, 0.01 * w * 3.4 * 3.4 / 8);
    EXPECT_NEAR(a.Med_Mais_Tramo[1].Valor, w * 4.2 * 4.2 / 8, 0.01 * w * 4.2 * 4.2 / 8);
    EXPECT_NEAR(a.Faces_Min[0], -w * 3.4 / 2, 0.01 * w);
    EXPECT_NEAR(a.Faces_Max[1], w * 4.2 / 2, 0.01 * w);
    EXPECT_NEAR(a.LSmax.Valor, 4.2 / 4, 0.01 * 4.2 / 4);
    // Deflection of the longer span: 5.w.L^4/(384.EI) under the quasi-permanent load.
    const double wqp = 2.5 + 1.5 + 0.3 * 3;
    const double d2 = 5 * wqp * std::pow(4.2, 4) / (384 * 5000);
    EXPECT_NEAR(a.Flecha[1].Valor, d2, 0.01 * d2);
}

// Data the model cannot stand for give an analysis marked not done, all zero.
TEST(Analise_Laje, DadosSemSentido) {
    for (double EI : {0.0, -1.0, std::nan("")}) {
        Valores_Tipo t = Tipo(2.5);
        t.EI = EI;
        Analise_Laje a;
        Analisar_Laje(t, Cargas(4, 0, 1.5, 2), a);
        EXPECT_FALSE(a.Calculada) << EI;
        EXPECT_EQ(a.Med_Mais.Valor, 0.0);
    }
    // A service stiffness that does not read leaves no deflection to check on two spans.
    Valores_Tipo t = Tipo(2.5);
    t.EIs = 0;
    Analise_Laje a;
    Analisar_Laje(t, Cargas(3.4, 4.2, 1.5, 2), a);
    EXPECT_TRUE(a.Calculada);
    EXPECT_FALSE(a.Servico_Calculado);
}

// Restraints outside 0..100 % in a damaged file are read at the nearest end of the range.
TEST(Analise_Laje, EncastramentosForaDoIntervaloNoFicheiro) {
    Registo_Laje laje{};
    laje.Medidas[Medida_L1].Valor = 4;
    const std::array<std::array<int, 4>, 3> casos = {
        {{-50, 250, 0, 100}, {100, 0, 100, 0}, {2147483647, -2147483647 - 1, 100, 0}}};
    for (const auto& caso : casos) {
        laje.Apoio_A = caso[0];
        laje.Apoio_B = caso[1];
        const Cargas_Laje c = Cargas_Da_Laje(laje);
        EXPECT_DOUBLE_EQ(c.kA, caso[2] / 100.0) << caso[0];
        EXPECT_DOUBLE_EQ(c.kB, caso[3] / 100.0) << caso[1];
    }
}
