#include "analysis/Armadura_Apoio.hpp"
#include "catalogue/Catalogo_Pavimentos.hpp"
#include "catalogue/Pesquisa_Solucoes.hpp"
#include "catalogue/TPavimento.hpp"

#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using namespace orvalis;

namespace {

// The 150 mm slab of the catalogue's 60 mm deck (hc = 90 mm) in C25/30 with A500 bars, 25 mm
// cover; the ribs are 75 mm wide at the bottom every 205 mm: b = 75 000 / 205 = 365.85 mm/m.
Seccao_Apoio Seccao(double h = 150, double wk = 0.3) {
    Seccao_Apoio s;
    s.h = h;
    s.hc = h - 60;
    s.recobrimento = 25;
    s.fck = 25;
    s.fyk = 500;
    s.b_compressao = 75000.0 / 205;
    s.wk_max = wk;
    return s;
}

// Two spans of 2 + 6 m, support at x = 2; hogging of 14 kN.m/m over it, sagging in both spans.
const std::vector<double> X_Duas{0, 1.0, 1.5, 2.0, 2.5, 3.0, 5.0, 8.0};
const std::vector<double> M_Duas{0, 3, -6, -14, -7, -1, 12, 0};

Momentos_Apoio Momentos(double Med, double Mqp, double Mcr = 4) {
    Momentos_Apoio m;
    m.Med = Med;
    m.Mqp = Mqp;
    m.Mcr = Mcr;
    m.x = X_Duas;
    m.M = M_Duas;
    m.x_apoio = 2.0;
    return m;
}

} // namespace

// The hand calculation of the strength-governed case (h = 150, C25/30, A500, Med = 20, Mqp = 9):
//   fcd = 25/1.5 = 16.667, fyd = 500/1.15 = 434.78, fctm = 0.30·25^(2/3) = 2.565 MPa,
//   Ecm = 22·3.3^0.3 = 31.48 GPa, alpha_e = 2·210/31.48 = 13.34.
//   Uncracked strip: ribs 365.85·60 = 21 951 mm² at 30, topping 90 000 mm² at 105:
//   y0 = (658 536 + 9 450 000) / 111 951 = 90.29 mm, hcr = 59.71 mm, Act = 59 706 mm²/m.
//   Ø12//0.25: As = 113.10/0.25 = 452.4 mm²/m, d = 150 - 25 - 6 = 119 mm.
//   Strength: y = 452.4·434.78 / (16.667·365.85) = 32.26 mm, x = 40.3 mm < x at yield
//     119·0.0035/(0.0035 + 0.00207) = 74.8 mm: MRd = 196.70 kN · (119 - 16.13) mm = 20.23 kN.m/m,
//     Med/MRd = 0.988. Area for Med: mu = 20e6/(6097.6·119²) = 0.2316,
//     y = 119·(1 - sqrt(1 - 0.4632)) = 31.81 mm, As = 6097.6·31.81/434.78 = 446.2 mm²/m.
//   Crack rules: phi* = 12·(2.9/2.565)·2·31/(0.4·59.71) = 35.2 mm > 32 (Table 7.2N gives nothing);
//     s = 250 mm: Table 7.3N, sigma_s,max = 200 MPa.
//     As,min = 0.4·1.0·2.565·59 706/200 = 306.3 mm²/m (ratio 0.677).
//     Service: alpha_e·As = 6036.6; x = (-6036.6 + sqrt(6036.6² + 2·365.85·6036.6·119))/365.85
//     = 48.30 mm; sigma_s = 9e6/(452.4·(119 - 16.10)) = 193.3 MPa (ratio 0.967); smax at
//     193.3 MPa = 300 - 50·33.3/40 = 258 mm.
//   Lighter bars fall short in strength: Ø8//0.125 (402 mm²/m) 18.65, Ø10//0.20 (393) 18.10,
//   Ø12//0.30 (377) 17.30 kN.m/m.
TEST(Armadura_Apoio, Calculo_A_Mao_Resistencia_Governa) {
    const auto r = Dimensionar_Armadura_Apoio(Seccao(), Momentos(20, 9), Metodo_Dois_Tramos::Continua, false);
    EXPECT_TRUE(r.Mensagem.empty()) << r.Mensagem;
    EXPECT_TRUE(r.Passa);
    EXPECT_EQ(r.Armadura, "Ø12//0.25");
    EXPECT_EQ(r.Diametro, 12);
    EXPECT_DOUBLE_EQ(r.Espacamento, 0.25);
    EXPECT_NEAR(r.As_Adoptada, 452.4, 0.1);
    EXPECT_NEAR(r.MRd_Menos, 20.23, 0.01);
    EXPECT_NEAR(r.As_Resistencia, 446.2, 0.2);
    EXPECT_NEAR(r.As_Minima, 306.3, 0.2);
    EXPECT_NEAR(r.As_Necessaria, 446.2, 0.2);
    EXPECT_NEAR(r.Sigma_s, 193.3, 0.1);
    EXPECT_NEAR(r.Sigma_s_Max, 200.0, 1e-9);
    EXPECT_NEAR(r.Razao, 20 / 20.234, 0.001);
    EXPECT_EQ(r.Nivel, 4);
    EXPECT_EQ(r.Wk_Regra, "s = 250 mm ≤ smáx 258 mm (σs = 193 MPa, wk ≤ 0,3 mm)");
}

// Which condition governs the bars, and the verdict when none is met. Hand values:
//  - crack width: h 150, Med 12, Mqp 9: Ø6//0.10 (282.7 mm²/m, d 122): MRd 13.76 (0.872);
//    Act as above, phi* = 6·1.1306·56/23.88 = 15.9 -> 240.9 MPa, s = 100 -> 320 MPa;
//    sigma_s = 293.7 MPa, 293.7/320 = 0.918; smax at 293.7 = 150 - 50·13.7/40 = 133 mm.
//    The lighter Ø8//0.20 and Ø10//0.30 carry Med (12.24, 12.60) but their bars would be at 331
//    and 322 MPa where 240 and 180 MPa are allowed; Ø6//0.125 carries 11.21 only.
//  - minimum area: h 250 (hc 190), Med 10, Mqp 5: y0 = (658 536 + 190 000·155)/211 951 = 142.05,
//    hcr = Act/1000 = 107.95; Ø8//0.125: d 221, phi* = 8·1.1306·58/43.18 = 12.15 -> 278.5 MPa,
//    s = 125 -> 300 MPa; As,min = 0.4·2.565·107 950/300 = 369.2 <= 402.1 (0.918). Ø10//0.20
//    (392.7) allows 242.9 MPa only: As,min 455.9.
//  - the same with wk 0.4: Ø10//0.20, phi* = 10·1.1306·60/43.18 = 15.71, read in the 0.4 column
//    280 + 40·(16 - 15.71)/4 = 282.9 MPa, above the 280 MPa of s = 200; As,min = 391.5 (0.997);
//    phi_s,max at sigma_s 64 MPa: 40·(2.565/2.9)·0.4·107.95/(2·30) = 25.5 mm.
//  - too thin: h 100 (hc 40), Med 15: no bar set reaches 15 kN.m/m; the best, Ø12//0.10, gives
//    12.32 (ratio 1.218, level 3).
//  - simply supported spans: 0.2 % · 1000 · 90 = 180 -> Ø6//0.15 (188.5); 0.4 % -> 360 ->
//    Ø12//0.30 (377.0); h 100: 80 mm²/m but spacing <= 2h = 200 mm -> Ø6//0.20 (141.4). The
//    design moment is not carried (a large one is given and ignored).
TEST(Armadura_Apoio, Condicao_Que_Governa) {
    struct Caso {
        const char* Nome;
        double h, wk, Med, Mqp;
        Metodo_Dois_Tramos Metodo;
        bool Escorada;
        const char* Armadura;
        double As_Necessaria, Razao;
        bool Passa;
        int Nivel;
        const char* Wk_Regra;
    };
    const auto C = Metodo_Dois_Tramos::Continua;
    const auto SA = Metodo_Dois_Tramos::Simplesmente_Apoiados;
    const Caso casos[] = {
        {"fendas", 150, 0.3, 12, 9, C, false, "Ø6//0.10", 243.6, 293.73 / 320, true, 4,
         "s = 100 mm ≤ smáx 133 mm (σs = 294 MPa, wk ≤ 0,3 mm)"},
        {"armadura minima", 250, 0.3, 10, 5, C, false, "Ø8//0.125", 369.2, 369.17 / 402.12, true, 4,
         "s = 125 mm ≤ smáx 300 mm (σs = 63 MPa, wk ≤ 0,3 mm)"},
        {"regra do diametro", 250, 0.4, 10, 5, C, false, "Ø10//0.20", 391.5, 0.9969, true, 4,
         "Ø10 ≤ Øs,máx 25,5 mm (σs = 64 MPa, wk ≤ 0,4 mm)"},
        {"laje fina", 100, 0.3, 15, 6, C, false, "Ø12//0.10", 120.9, 1.2176, false, 3, nullptr},
        {"apoiados", 150, 0.3, 50, 20, SA, false, "Ø6//0.15", 180, 180 / 188.50, true, 4,
         "As ≥ 0,2 % de b·hc = 180 mm²/m (vãos simplesmente apoiados, não escorada)"},
        {"apoiados escorada", 150, 0.3, 50, 20, SA, true, "Ø12//0.30", 360, 360 / 376.99, true, 4,
         "As ≥ 0,4 % de b·hc = 360 mm²/m (vãos simplesmente apoiados, escorada)"},
        {"apoiados h 100", 100, 0.3, 0, 0, SA, false, "Ø6//0.20", 80, 80 / 141.37, true, 5, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        const auto r =
            Dimensionar_Armadura_Apoio(Seccao(c.h, c.wk), Momentos(c.Med, c.Mqp), c.Metodo, c.Escorada);
        EXPECT_TRUE(r.Mensagem.empty()) << r.Mensagem;
        EXPECT_EQ(r.Armadura, c.Armadura);
        EXPECT_NEAR(r.As_Necessaria, c.As_Necessaria, 0.2);
        EXPECT_NEAR(r.Razao, c.Razao, 0.001);
        EXPECT_EQ(r.Passa, c.Passa);
        EXPECT_EQ(r.Nivel, c.Nivel);
        EXPECT_EQ(r.Nivel, Nivel_Razao(r.Razao));
        if (c.Wk_Regra) {
            EXPECT_EQ(r.Wk_Regra, c.Wk_Regra);
        }
        if (c.Metodo == C && r.Passa) {
            EXPECT_GE(r.MRd_Menos, c.Med);
        }
    }
}

// More hogging under service or at the ultimate limit state never makes the bars lighter, and
// the bars always carry what they are said to carry.
TEST(Armadura_Apoio, Mais_Momento_Nunca_Aligeira) {
    for (double h : {100.0, 150.0, 250.0}) {
        double anterior_qp = 0, anterior_ed = 0;
        for (int i = 0; i <= 30; ++i) {
            SCOPED_TRACE("h " + std::to_string(h) + ", passo " + std::to_string(i));
            const auto qp = Dimensionar_Armadura_Apoio(Seccao(h), Momentos(8, 0.5 * i),
                                                       Metodo_Dois_Tramos::Continua, false);
            const auto ed = Dimensionar_Armadura_Apoio(Seccao(h), Momentos(i, 0.4 * i),
                                                       Metodo_Dois_Tramos::Continua, false);
            if (qp.Passa) {
                EXPECT_GE(qp.As_Adoptada, anterior_qp);
                EXPECT_LE(qp.Sigma_s, qp.Sigma_s_Max);
                EXPECT_GE(qp.As_Adoptada, qp.As_Necessaria);
                anterior_qp = qp.As_Adoptada;
            }
            if (ed.Passa) {
                EXPECT_GE(ed.As_Adoptada, anterior_ed);
                EXPECT_GE(ed.MRd_Menos, i);
                EXPECT_GE(ed.As_Adoptada, ed.As_Necessaria);
                anterior_ed = ed.As_Adoptada;
            }
        }
    }
}

// Bar length: on each side with span, the cracked hogging region (M < -Mcr, linear between
// stations) or a quarter of the span, whichever is longer, plus lbd. For Ø12 in C25/30:
// fctd = 0.7·2.565/1.5 = 1.197, fbd = 2.25·1.197 = 2.693 MPa, lbd = 12/4 · 434.78/2.693 = 484.3 mm.
//  - 2 + 6 m, Mcr 4: left, -6 at 0.5 m, +3 at 1.0 m: 0.5 + 0.5·2/9 = 0.611 > 0.25·2; right,
//    -7 at 0.5, -1 at 1.0: 0.75 < 0.25·6 = 1.5. 0.611 + 1.5 + 2·0.4843 = 3.080 m.
//  - Mcr above the support moment: 0.5 + 1.5 + 0.969 = 2.969 m.
//  - no station at the support: -6.5 there by interpolation, the same crossings.
//  - restrained end at x = 0 of a 4 m span, Mcr 1: -2 at 1.0, +5 at 2.0: 1 + 1/7 = 1.143 > 1.0;
//    nothing on the side without span: 1.143 + 0.484 = 1.627 m; the same with the end's abscissa
//    off by rounding.
TEST(Armadura_Apoio, Comprimento_Dos_Varoes) {
    struct Caso {
        const char* Nome;
        std::vector<double> x, M;
        double x_apoio, Mcr, Esquerda, Direita;
    };
    const double lbd = 0.48431;
    const std::vector<double> X_Entre{0, 1.0, 1.5, 2.5, 3.0, 5.0, 8.0}, M_Entre{0, 3, -6, -7, -1, 12, 0};
    const std::vector<double> X_Faces{0, 1.0, 1.5, 2.0, 2.0, 2.5, 3.0, 5.0, 8.0};
    const std::vector<double> M_Faces{0, 3, -6, -14, -3, -7, -1, 12, 0};
    const std::vector<double> X_Extremo{0, 0.5, 1.0, 2.0, 3.0, 4.0}, M_Extremo{-12, -6, -2, 5, 5, 0};
    const double fendilhada = 0.5 + 0.5 * 2 / 9, extremo = 1 + 1.0 / 7;
    const Caso casos[] = {
        {"regiao fendilhada", X_Duas, M_Duas, 2.0, 4, fendilhada + lbd, 1.5 + lbd},
        {"quarto do vao", X_Duas, M_Duas, 2.0, 20, 0.5 + lbd, 1.5 + lbd},
        {"apoio entre estacoes", X_Entre, M_Entre, 2.0, 4, fendilhada + lbd, 1.5 + lbd},
        {"duas faces no apoio", X_Faces, M_Faces, 2.0, 4, fendilhada + lbd, 1.5 + lbd},
        {"extremo encastrado", X_Extremo, M_Extremo, 0.0, 1, 0, extremo + lbd},
        {"extremo arredondado", X_Extremo, M_Extremo, -1e-9, 1, 0, extremo + lbd},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Momentos_Apoio m = Momentos(20, 9, c.Mcr);
        m.x = c.x;
        m.M = c.M;
        m.x_apoio = c.x_apoio;
        const auto r = Dimensionar_Armadura_Apoio(Seccao(), m, Metodo_Dois_Tramos::Continua, false);
        ASSERT_EQ(r.Diametro, 12) << r.Mensagem;
        EXPECT_NEAR(r.Amarracao, lbd, 1e-4);
        EXPECT_NEAR(r.Comprimento_Esquerda, c.Esquerda, 1e-4);
        EXPECT_NEAR(r.Comprimento_Direita, c.Direita, 1e-4);
        EXPECT_NEAR(r.Comprimento, c.Esquerda + c.Direita, 1e-4);
    }
}

TEST(Armadura_Apoio, Dados_Que_Nao_Se_Leem) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> curto{0, 1};
    const std::vector<double> decrescente{8, 5, 3, 2.5, 2, 1.5, 1, 0};
    using Alteracao = std::function<void(Seccao_Apoio&, Momentos_Apoio&)>;
    const auto seccao = [](std::function<void(Seccao_Apoio&)> f) -> Alteracao {
        return [f](Seccao_Apoio& s, Momentos_Apoio&) { f(s); };
    };
    const auto momentos = [](std::function<void(Momentos_Apoio&)> f) -> Alteracao {
        return [f](Seccao_Apoio&, Momentos_Apoio& m) { f(m); };
    };
    const std::pair<const char*, Alteracao> casos[] = {
        {"h NaN", seccao([&](Seccao_Apoio& s) { s.h = nan; })},
        {"h negativa", seccao([](Seccao_Apoio& s) { s.h = -150; })},
        {"hc acima de h", seccao([](Seccao_Apoio& s) { s.hc = 200; })},
        {"fck nulo", seccao([](Seccao_Apoio& s) { s.fck = 0; })},
        {"fyk nulo", seccao([](Seccao_Apoio& s) { s.fyk = 0; })},
        {"sem nervuras", seccao([](Seccao_Apoio& s) { s.b_compressao = 0; })},
        {"recobrimento maior que h", seccao([](Seccao_Apoio& s) { s.recobrimento = 160; })},
        {"wk fora das tabelas", seccao([](Seccao_Apoio& s) { s.wk_max = 0.25; })},
        {"laje mais fina que o espacamento",
         seccao([](Seccao_Apoio& s) { s.h = 45, s.hc = 20, s.recobrimento = 10; })},
        {"Med NaN", momentos([&](Momentos_Apoio& m) { m.Med = nan; })},
        {"Mqp infinito", momentos([&](Momentos_Apoio& m) { m.Mqp = inf; })},
        {"envolvente de tamanhos diferentes", momentos([&](Momentos_Apoio& m) { m.x = curto; })},
        {"envolvente vazia", momentos([](Momentos_Apoio& m) { m.x = {}, m.M = {}; })},
        {"envolvente fora de ordem", momentos([&](Momentos_Apoio& m) { m.x = decrescente; })},
        {"apoio fora da envolvente", momentos([](Momentos_Apoio& m) { m.x_apoio = 9; })},
    };
    for (const auto& [nome, alterar] : casos) {
        SCOPED_TRACE(nome);
        Seccao_Apoio s = Seccao();
        Momentos_Apoio m = Momentos(20, 9);
        alterar(s, m);
        for (auto metodo : {Metodo_Dois_Tramos::Continua, Metodo_Dois_Tramos::Simplesmente_Apoiados}) {
            const auto r = Dimensionar_Armadura_Apoio(s, m, metodo, false);
            EXPECT_FALSE(r.Passa);
            EXPECT_EQ(r.Nivel, 1);
            EXPECT_FALSE(r.Mensagem.empty());
            EXPECT_TRUE(r.Armadura.empty());
        }
    }
}

// The tables of EN 1992-1-1 read at their rows and between them, and fctm against the rounded
// values of Table 3.1.
TEST(Armadura_Apoio, Tabelas_Do_Eurocodigo) {
    struct Caso {
        const char* Nome;
        double (*Funcao)(double, double);
        double Entrada, wk, Esperado;
    };
    const Caso casos[] = {
        {"7.2N na linha", Diametro_Max_Tabela_7_2N, 240, 0.3, 16},
        {"7.2N entre linhas", Diametro_Max_Tabela_7_2N, 260, 0.3, 14},
        {"7.2N abaixo da tabela", Diametro_Max_Tabela_7_2N, 100, 0.4, 40},
        {"7.2N acima da tabela", Diametro_Max_Tabela_7_2N, 460, 0.3, 0},
        {"7.2N traco", Diametro_Max_Tabela_7_2N, 420, 0.2, 0},
        {"7.2N inversa", Tensao_Max_Tabela_7_2N, 14, 0.3, 260},
        {"7.2N inversa no topo", Tensao_Max_Tabela_7_2N, 32, 0.3, 160},
        {"7.2N inversa fora", Tensao_Max_Tabela_7_2N, 33, 0.3, 0},
        {"7.2N inversa abaixo", Tensao_Max_Tabela_7_2N, 4, 0.3, 450},
        {"7.2N inversa wk 0.2", Tensao_Max_Tabela_7_2N, 3, 0.2, 400},
        {"7.3N entre linhas", Espacamento_Max_Tabela_7_3N, 220, 0.3, 225},
        {"7.3N patamar", Espacamento_Max_Tabela_7_3N, 180, 0.4, 300},
        {"7.3N acima", Espacamento_Max_Tabela_7_3N, 330, 0.2, 0},
        {"7.3N inversa patamar", Tensao_Max_Tabela_7_3N, 300, 0.4, 200},
        {"7.3N inversa", Tensao_Max_Tabela_7_3N, 225, 0.3, 220},
        {"7.3N inversa fora", Tensao_Max_Tabela_7_3N, 301, 0.3, 0},
        {"7.3N inversa apertada", Tensao_Max_Tabela_7_3N, 40, 0.2, 280},
        {"wk sem coluna", Espacamento_Max_Tabela_7_3N, 200, 0.35, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_NEAR(c.Funcao(c.Entrada, c.wk), c.Esperado, 1e-9);
    }
    const std::pair<double, double> fctm[] = {{20, 2.2}, {25, 2.6}, {30, 2.9},
                                              {40, 3.5}, {50, 4.1}, {60, 4.4}};
    for (auto [fck, tabela] : fctm)
        EXPECT_NEAR(Fctm_Betao(fck), tabela, 0.05) << "fck " << fck;
}

TEST(Armadura_Apoio, Seccao_De_Um_Tipo) {
    TPavimento t;
    t.Escrever(Campo_Pavimento::ALTURA, "150");
    t.Escrever(Campo_Pavimento::ALTURAAB, "90");
    t.Escrever(Campo_Pavimento::BETAOT, "C25/30");
    t.Escrever(Campo_Pavimento::ACO, "A400");
    t.Escrever(Campo_Pavimento::DEVIGOTAS, "205");
    t.Escrever(Campo_Pavimento::DLVIGOTAS, "85");
    const Seccao_Apoio s = Seccao_Apoio_Do_Tipo(t);
    EXPECT_DOUBLE_EQ(s.h, 150);
    EXPECT_DOUBLE_EQ(s.hc, 90);
    EXPECT_DOUBLE_EQ(s.fck, 25);
    EXPECT_DOUBLE_EQ(s.fyk, 400);
    EXPECT_DOUBLE_EQ(s.recobrimento, 25);
    EXPECT_NEAR(s.b_compressao, 75000.0 / 205, 1e-9);

    // A concrete class that does not read: the type is not designed, and says why.
    t.Escrever(Campo_Pavimento::BETAOT, "?");
    const auto r = Dimensionar_Armadura_Apoio(Seccao_Apoio_Do_Tipo(t), Momentos(10, 4),
                                              Metodo_Dois_Tramos::Continua, false);
    EXPECT_FALSE(r.Passa);
    EXPECT_EQ(r.Nivel, 1);
    EXPECT_FALSE(r.Mensagem.empty());
}

// The shipped catalogue: every type gives a section, and Ø10//0.15 in it resists what the
// catalogue's MRDN (computed from the real trapezoidal ribs with 0.85 fcd) says, within the
// difference of the two stress blocks; the design of every type reads.
TEST(Armadura_Apoio, Catalogo_Entregue) {
    const auto catalogo = Ler_Catalogo(std::filesystem::path(ORVALIS_TESTES_DIR) / ".." / "data" /
                                           "Fabricantes" / "Alvena" / "TARSA.txt",
                                       Variante_Leitura::Gestor);
    ASSERT_EQ(catalogo.Tipos.size(), 288u);
    for (const TPavimento& tipo : catalogo.Tipos) {
        SCOPED_TRACE(std::string(tipo.Texto(Campo_Pavimento::NOME)));
        const Seccao_Apoio s = Seccao_Apoio_Do_Tipo(tipo);
        EXPECT_DOUBLE_EQ(s.h, tipo.Altura());
        EXPECT_DOUBLE_EQ(s.h - s.hc, 60);
        EXPECT_TRUE(s.fck == 20 || s.fck == 25 || s.fck == 30) << s.fck;
        EXPECT_TRUE(s.fyk == 400 || s.fyk == 500) << s.fyk;
        const double razao = MRd_Menos_Varoes(s, 10, 0.15) / tipo.MRdN();
        EXPECT_GT(razao, 0.88);
        EXPECT_LT(razao, 1.03);
        const auto r =
            Dimensionar_Armadura_Apoio(s, Momentos(0.8 * tipo.MRdN(), 0.35 * tipo.MRdN(), tipo.Mfctk()),
                                       Metodo_Dois_Tramos::Continua, false);
        EXPECT_TRUE(r.Mensagem.empty()) << r.Mensagem;
        EXPECT_TRUE(r.Passa) << r.Armadura << " " << r.Razao;
    }
}
