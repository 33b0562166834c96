// The sheet alone as formwork: the plate reduction of EN 1993-1-5 4.4 at the points of Table 4.1,
// the effective section of the 1.0 mm sheet worked by hand in sagging and hogging, web crippling
// worked by hand, and the order of the properties over the thicknesses.
#include "Catalogo_Generico.hpp"
#include "Chapa_Isolada.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace orvalis::catalogo_generico {
namespace {

TEST(Chapa_Isolada, Coeficiente_De_Encurvadura_Nos_Pontos_Da_Tabela) {
    struct Caso {
        double psi, k;
    };
    // EN 1993-1-5 Table 4.1: 4.0 (uniform), 7.81 (psi = 0), 23.9 (pure bending), 5.98 (1 - psi)^2.
    for (const Caso c : {Caso{1.0, 4.0}, Caso{0.0, 7.81}, Caso{-1.0, 23.9}, Caso{-2.0, 53.82}})
        EXPECT_NEAR(K_Sigma_Interno(c.psi), c.k, 0.03) << "psi = " << c.psi;
    // The expressions meet, to the table's rounding, at psi = 0 and psi = -1.
    EXPECT_NEAR(K_Sigma_Interno(1e-9), K_Sigma_Interno(0.0), 1e-3);
    EXPECT_NEAR(K_Sigma_Interno(-1.0 + 1e-9), K_Sigma_Interno(-1.0 - 1e-9), 0.05);
}

TEST(Chapa_Isolada, Reducao_De_Placa_Interna) {
    // 85 mm crest, t = 0.96, fy = 320: eps = sqrt(235/320) = 0.8570,
    // lambda_p = (85 / 0.96) / (28.4 * 0.8570 * 2) = 88.54 / 48.67 = 1.819,
    // rho = (1.819 - 0.22) / 1.819^2 = 1.599 / 3.309 = 0.4833.
    EXPECT_NEAR(Rho_Interno(85.0, 0.96, 1.0, 320.0), 0.4833, 0.0005);
    // A stocky plate is whole: lambda_p = (20 / 0.96) / 48.67 = 0.43 < 0.673.
    EXPECT_EQ(Rho_Interno(20.0, 0.96, 1.0, 320.0), 1.0);
    // Just at the limit 0.673 the two expressions agree (rho = 1).
    const double b_limite = 0.673 * 48.675 * 0.96;
    EXPECT_NEAR(Rho_Interno(b_limite * 1.0001, 0.96, 1.0, 320.0), 1.0, 1e-3);
}

// One pitch (205 mm) with its tension flange of length Lt at z = 0, the effective compressed
// flange be at z = 60 and two whole webs (64.08 mm, centroid at z = 30); per metre x 1000/205 x t.
struct Mao {
    double zn, I, W, M;
};
Mao Seccao_A_Mao(double Lt, double be, double t) {
    const double sw = std::sqrt(60.0 * 60.0 + 22.5 * 22.5);
    const double A = Lt + be + 2.0 * sw;
    const double zn = (be * 60.0 + 2.0 * sw * 30.0) / A;
    const double I = (Lt * zn * zn + be * (60.0 - zn) * (60.0 - zn) +
                      2.0 * sw * (60.0 * 60.0 / 12.0 + (30.0 - zn) * (30.0 - zn))) *
                     t * 1000.0 / 205.0;
    const double W = I / std::max(zn, 60.0 - zn);
    return {zn, I, W, W * 320.0 / 1e6};
}

TEST(Chapa_Isolada, Seccao_Efectiva_Da_Chapa_De_1mm_A_Mao) {
    const auto c = Calcular_Chapa_Isolada(1.0);
    EXPECT_DOUBLE_EQ(c.t_calculo, 0.96);

    // Sagging: crest 85 mm compressed, rho = 0.4833 -> b_eff = 41.08 mm (the stiffener lost);
    // trough 75 in tension; webs: z_n = (41.08 * 60 + 128.16 * 30) / 244.24 = 25.83 mm,
    // psi = -25.83 / 34.17 = -0.756, k = 7.81 + 6.29 * 0.756 + 9.78 * 0.756^2 = 18.15,
    // lambda_p = (64.08 / 0.96) / (28.4 * 0.857 * 4.26) = 0.644 < 0.5 + sqrt(0.085 + 0.055 * 0.756)
    // = 0.856: webs whole. Per pitch 75 * 25.83^2 + 41.08 * 34.17^2 + 128.16 * (60^2/12 + 4.17^2)
    // = 50 040 + 47 965 + 40 676 = 138 681 mm3, x 0.96 x 1000/205 = 649 400 mm4/m,
    // W = 649 400 / 34.17 = 19 005 mm3/m, MRd = 19 005 x 320 = 6.08 kN.m/m.
    const double rho_sup = Rho_Interno(85.0, 0.96, 1.0, 320.0);
    EXPECT_NEAR(c.Positivo.Rho_Banzo, rho_sup, 1e-12);
    EXPECT_EQ(c.Positivo.Rho_Alma, 1.0);
    const Mao pos = Seccao_A_Mao(75.0, rho_sup * 85.0, 0.96);
    EXPECT_NEAR(pos.zn, 25.83, 0.01);
    EXPECT_NEAR(pos.I, 649400.0, 100.0);
    EXPECT_NEAR(pos.M, 6.08, 0.005);
    EXPECT_NEAR(c.Positivo.z, pos.zn, 1e-9);
    EXPECT_NEAR(c.Positivo.I, pos.I, 1e-6 * pos.I);
    EXPECT_NEAR(c.Positivo.M_Rd, pos.M, 1e-9);
    EXPECT_NEAR(c.Positivo.Psi_Alma, -pos.zn / (60.0 - pos.zn), 1e-9);

    // Hogging: trough 75 mm compressed, lambda_p = 78.13 / 48.67 = 1.605,
    // rho = (1.605 - 0.22) / 1.605^2 = 0.5376 -> b_eff = 40.3 mm; crest 85 + 12 in tension;
    // z_n = (40.3 * 60 + 128.16 * 30) / 265.5 = 23.6 mm, psi = -0.65: webs whole again.
    const double rho_inf = Rho_Interno(75.0, 0.96, 1.0, 320.0);
    EXPECT_NEAR(rho_inf, 0.5376, 0.0005);
    EXPECT_NEAR(c.Negativo.Rho_Banzo, rho_inf, 1e-12);
    EXPECT_EQ(c.Negativo.Rho_Alma, 1.0);
    const Mao neg = Seccao_A_Mao(97.0, rho_inf * 75.0, 0.96);
    EXPECT_NEAR(neg.zn, 23.6, 0.05);
    EXPECT_NEAR(c.Negativo.I, neg.I, 1e-6 * neg.I);
    EXPECT_NEAR(c.Negativo.M_Rd, neg.M, 1e-9);

    // Both effective sections are less stiff than the gross one (898 170 mm4/m).
    EXPECT_LT(c.Positivo.I, c.I_Bruto);
    EXPECT_LT(c.Negativo.I, c.I_Bruto);
}

TEST(Chapa_Isolada, Esmagamento_Da_Alma_A_Mao) {
    const auto c = Calcular_Chapa_Isolada(1.0);
    // One web, t = 0.96, r = 3, phi = atan(60 / 22.5) = 69.44 deg:
    //   t^2 sqrt(fy E) = 0.9216 * sqrt(320 * 210000) = 0.9216 * 8197.6 = 7555 N,
    //   (1 - 0.1 sqrt(3 / 0.96)) = 0.8232, (2.4 + (69.44 / 90)^2) = 2.995;
    // end (alpha 0.075, la 10):   x 0.075 x (0.5 + sqrt(0.2 / 0.96) = 0.9564) = 1336 N;
    // interior (0.15, la 75):     x 0.15 x (0.5 + sqrt(1.5 / 0.96) = 1.75)     = 4890 N;
    // two webs per 205 mm pitch: x 9.756 per metre.
    EXPECT_NEAR(c.Rw_Extremo, 1.336 * 9.756, 0.02);
    EXPECT_NEAR(c.Rw_Interior, 4.890 * 9.756, 0.06);
}

TEST(Chapa_Isolada, Propriedades_Crescem_Com_A_Espessura) {
    Chapa_Isolada anterior;
    for (double t : Espessuras) {
        const auto c = Calcular_Chapa_Isolada(t);
        for (const Seccao_Efectiva* s : {&c.Positivo, &c.Negativo}) {
            EXPECT_GT(s->Rho_Banzo, 0.0);
            EXPECT_LE(s->Rho_Banzo, 1.0);
            EXPECT_GT(s->z, 0.0);
            EXPECT_LT(s->z, 60.0);
            EXPECT_LT(s->I, c.I_Bruto);
            EXPECT_GT(s->Rho_Alma, 0.0);
            EXPECT_LE(s->Rho_Alma, 1.0);
            // Webs of 64 mm: whole from 1.0 mm (b/t = 66.8 at 0.96 mm), reduced in the thinner sheets
            // (b/t = 97 at 0.66 mm).
            if (t >= 1.0) EXPECT_EQ(s->Rho_Alma, 1.0) << t;
        }
        EXPECT_GT(c.Positivo.M_Rd, anterior.Positivo.M_Rd) << t;
        EXPECT_GT(c.Negativo.M_Rd, anterior.Negativo.M_Rd) << t;
        EXPECT_GT(c.Positivo.I, anterior.Positivo.I) << t;
        EXPECT_GT(c.Rw_Extremo, anterior.Rw_Extremo) << t;
        EXPECT_GT(c.Rw_Interior, c.Rw_Extremo) << t;
        if (t == 0.7) EXPECT_LT(c.Positivo.Rho_Alma, 1.0);
        anterior = c;
    }
}

TEST(Chapa_Isolada, Ficheiro_Tem_Uma_Linha_Por_Espessura) {
    const std::string texto = Texto_Chapas();
    int dados = 0;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fim = texto.find('\n', inicio);
        const std::string linha = texto.substr(inicio, fim - inicio);
        if (!linha.empty() && linha[0] != '#') ++dados;
        inicio = fim + 1;
    }
    EXPECT_EQ(dados, static_cast<int>(Espessuras.size()));
    EXPECT_EQ(texto.find('\r'), std::string::npos);
}

} // namespace
} // namespace orvalis::catalogo_generico
