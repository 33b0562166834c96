#include "Apoio_Testes.hpp"
#include "catalogue/Catalogo_Pavimentos.hpp"
#include "catalogue/Filtros_Catalogo.hpp"
#include "catalogue/Pesquisa_Solucoes.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/Projecto_Record.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

using namespace orvalis;

namespace {

Registo_Laje Laje(double l1, double l2) {
    Registo_Laje r = orvalis_testes::Laje_De_Teste(l1, l2);
    // Loads: screed 1.5, no walls, imposed 2.0 with psi1 0.3 on both spans.
    for (auto* g : {&r.Cargas_Tramo1.Pr})
        *g = 1.5;
    r.Cargas_Tramo2.Pr = 1.5;
    r.Cargas_Tramo1.Pd = r.Cargas_Tramo2.Pd = 0;
    r.Sobrecarga_Tramo1.Q = r.Sobrecarga_Tramo2.Q = 2.0;
    r.Sobrecarga_Tramo1.Psi1 = r.Sobrecarga_Tramo2.Psi1 = 0.3;
    return r;
}

Valores_Tipo Tipo_Forte() {
    Valores_Tipo t;
    t.g0 = 2.5;
    t.MRd_Mais = t.MRd_Menos = t.VRd = 1e6;
    t.VL1Rd = 0;
    t.VL2Rd = 1e6;
    t.EI = t.EIs = 5000;
    return t;
}

} // namespace

TEST(Nivel_Razao, FaixasDaPesquisa) {
    const std::pair<double, int> casos[] = {{1.5, 1},     {2.0, 1},      {1.4999, 2}, {1.25, 2}, {1.0, 3},
                                            {0.99999, 3}, {0.99998, 4},  {0.75, 4},   {0.7, 5},  {0.0, 5},
                                            {-1.6, 1},    {INFINITY, 1}, {NAN, 1}};
    for (auto [r, n] : casos)
        EXPECT_EQ(Nivel_Razao(r), n) << r;
    EXPECT_EQ(Rotulo_Nivel(1), "Não V/ por muito");
    EXPECT_EQ(Rotulo_Nivel(5), "Verifica muito");
}

TEST(Verificar_Tipo, UmVaoConfereComOCalculoManual) {
    const Cargas_Laje c = Cargas_Da_Laje(Laje(5, 0));
    Analise_Laje r;
    const Veredicto_Tipo v = Verificar_Tipo(Tipo_Forte(), c, 400, r);
    const double qA = 1.35 * 2.5 + 1.5 * (1.5 + 2.0); // 8.625 kN/m
    EXPECT_NEAR(v.Med_Mais, qA * 25 / 8, 0.01 * qA * 25 / 8);
    EXPECT_NEAR(v.Ved_Mais, qA * 5 / 2, 0.01 * qA * 5 / 2);
    EXPECT_NEAR(v.Ved_Menos, -qA * 5 / 2, 0.01 * qA * 5 / 2);
    EXPECT_NEAR(v.Med_Menos, 0.0, 1e-9); // starts at 5000, the ends give 0
    EXPECT_NEAR(v.LSmax, 1.25, 0.01);    // a quarter of the span
    const double qC = 2.5 + 1.5 + 0.3 * 2.0;
    EXPECT_NEAR(v.d1, 5 * qC * 625 / (384 * 5000) * 1000, 0.2); // mm
    EXPECT_EQ(v.d2, 0.0);
    EXPECT_EQ(v.Niveis_Flecha[1], 5); // no second span to fail
    EXPECT_TRUE(v.Passa_Resistencia && v.Passa_Corte);
    EXPECT_EQ(v.Nivel_Resistencia, 5);
}

TEST(Verificar_Tipo, FronteirasExactas) {
    const Cargas_Laje c = Cargas_Da_Laje(Laje(4, 4));
    Analise_Laje r;
    const Veredicto_Tipo base = Verificar_Tipo(Tipo_Forte(), c, 400, r);
    ASSERT_GT(base.Med_Mais, 0);
    ASSERT_LT(base.Med_Menos, 0);

    // Reaching a resistance exactly fails bending and vertical shear...
    for (int caso = 0; caso < 3; ++caso) {
        Valores_Tipo t = Tipo_Forte();
        if (caso == 0) t.MRd_Mais = base.Med_Mais;
        if (caso == 1) t.MRd_Menos = base.Med_Menos;                               // sign does not matter
        if (caso >= 2) t.VRd = std::max(base.Ved_Mais, std::fabs(base.Ved_Menos)); // the governing shear
        const Veredicto_Tipo v = Verificar_Tipo(t, c, 400, r);
        EXPECT_FALSE(v.Passa_Resistencia) << caso;
        EXPECT_EQ(v.Nivel_Resistencia, 3) << caso;
        t.MRd_Mais = std::nextafter(t.MRd_Mais, INFINITY);
        t.MRd_Menos = -std::nextafter(std::fabs(t.MRd_Menos), INFINITY);
        t.VRd = std::nextafter(t.VRd, INFINITY);
        EXPECT_TRUE(Verificar_Tipo(t, c, 400, r).Passa_Resistencia) << caso;
    }
    // ...but reaching the longitudinal shear resistance exactly passes.
    Valores_Tipo t = Tipo_Forte();
    t.VL2Rd = base.Vmax;
    Veredicto_Tipo v = Verificar_Tipo(t, c, 400, r);
    EXPECT_TRUE(v.Passa_Corte);
    EXPECT_EQ(v.Nivel_Corte, 3);
    t.VL2Rd = std::nextafter(base.Vmax, 0.0);
    EXPECT_FALSE(Verificar_Tipo(t, c, 400, r).Passa_Corte);
    // A deflection equal to L/n passes.
    EXPECT_TRUE(Flecha_Admissivel(0.01, 4.0, 400));
    EXPECT_FALSE(Flecha_Admissivel(std::nextafter(0.01, 1.0), 4.0, 400));
}

TEST(Verificar_Tipo, DoisVaosMomentoDeApoioRedistribuido) {
    const Cargas_Laje c = Cargas_Da_Laje(Laje(4, 4));
    Analise_Laje r;
    const Veredicto_Tipo v = Verificar_Tipo(Tipo_Forte(), c, 400, r);
    const double qA = 1.35 * 2.5 + 1.5 * 3.5;
    EXPECT_NEAR(v.Med_Menos, -0.7 * qA * 16 / 8, 0.02 * qA * 2); // 30 % of the support moment moved
    EXPECT_GT(v.d1, 0);
    EXPECT_NEAR(v.d1, v.d2, 1e-6 * v.d1); // symmetric slab
    EXPECT_EQ(v.Niveis_Flecha[0], v.Niveis_Flecha[1]);
}

TEST(Verificar_Tipo, DoisVaosCorteNasFacesEVaoDeCorte) {
    // Two equal spans L under the design load w, 30 % of the support moment w.L^2/8 redistributed:
    // the design shear at the faces of the interior support is -+(0.625 - 0.0375).w.L, and the m-k
    // shear span is 0.9 of the interior-side triangle's 0.29375 L: 0.264 L. Unequal spans take
    // the face shears of their own span: 3.40 + 4.20 m by the three-moment equation, MB =
    // -w.(3.4^3 + 4.2^3)/(8 x 7.6), faces 3.4 w/2 - MB/3.4 ... less and more 0.3 |MB| / L of the span.
    struct Caso {
        double L1, L2;
    };
    for (const Caso caso : {Caso{4, 4}, Caso{3.4, 4.2}}) {
        SCOPED_TRACE(testing::Message() << caso.L1 << " + " << caso.L2);
        const Cargas_Laje c = Cargas_Da_Laje(Laje(caso.L1, caso.L2));
        Analise_Laje r;
        Valores_Tipo t = Tipo_Forte();
        t.VL1Rd = 1;
        const Veredicto_Tipo v = Verificar_Tipo(t, c, 400, r);
        const double w = 1.35 * 2.5 + 1.5 * 3.5;
        const double L1 = caso.L1, L2 = caso.L2;
        const double MB = -w * (L1 * L1 * L1 + L2 * L2 * L2) / (8 * (L1 + L2));
        const double esquerda = -(w * L1 / 2 - MB / L1) + 0.3 * std::abs(MB) / L1;
        const double direita = w * L2 / 2 - MB / L2 - 0.3 * std::abs(MB) / L2;
        EXPECT_NEAR(v.Ved_Menos, esquerda, 1e-6 * w);
        EXPECT_NEAR(v.Ved_Mais, direita, 1e-6 * w);
        EXPECT_NEAR(v.Vmax, std::max(-esquerda, direita), 1e-6 * w);
        if (L1 == L2) {
            EXPECT_NEAR(v.LSmax, 0.264 * L1, 0.01 * 0.264 * L1);
        }
        // The shear span of each zone by the rule: the area of the design shear triangle from the
        // support to where the shear vanishes, V^2/(2w), over the support's shear V, i.e. V/(2w);
        // times 0.9 on the faces of the interior support.
        const double VA = w * L1 / 2 + MB / L1 + 0.3 * std::abs(MB) / L1;
        const double VC = w * L2 / 2 + MB / L2 + 0.3 * std::abs(MB) / L2;
        const double Ls =
            std::max({VA / (2 * w), 0.9 * -esquerda / (2 * w), 0.9 * direita / (2 * w), VC / (2 * w)});
        EXPECT_NEAR(v.LSmax, Ls, 0.01 * Ls);
        EXPECT_NEAR(v.VlRd, 1 / v.LSmax + t.VL2Rd, 1e-9 * t.VL2Rd);
    }
}

TEST(Verificar_Tipo, DivisorDeFlechaMudaSoADeformacao) {
    const Cargas_Laje c = Cargas_Da_Laje(Laje(5, 0));
    Analise_Laje r;
    Valores_Tipo t = Tipo_Forte();
    const double qC = 2.5 + 1.5 + 0.3 * 2.0;
    // Stiffness that puts the deflection between L/300 (16.7 mm) and L/250 (20 mm).
    t.EI = t.EIs = 5 * qC * 625 / (384 * 0.018);
    const Veredicto_Tipo v400 = Verificar_Tipo(t, c, 400, r);
    const Veredicto_Tipo v250 = Verificar_Tipo(t, c, 250, r);
    EXPECT_FALSE(v400.Passa_Flecha);
    EXPECT_TRUE(v250.Passa_Flecha);
    EXPECT_EQ(v400.Nivel_Resistencia, v250.Nivel_Resistencia);
    EXPECT_EQ(v400.Med_Mais, v250.Med_Mais);
}

// Each span's deflection is the largest over its own stations: a short second span beside a long
// first one deflects little, and the first span's deflection is the envelope's largest there.
TEST(Verificar_Tipo, FlechaDeCadaVaoNasSuasEstacoes) {
    const Cargas_Laje c = Cargas_Da_Laje(Laje(5, 2));
    Analise_Laje r;
    const Veredicto_Tipo v = Verificar_Tipo(Tipo_Forte(), c, 400, r);
    const int b = r.Med_Menos_Apoio.Estacao;
    ASSERT_GT(b, 0);
    EXPECT_DOUBLE_EQ(r.x[static_cast<std::size_t>(b)], 5.0);
    const double d1 = *std::max_element(r.Flecha_Max.begin(), r.Flecha_Max.begin() + b);
    const double d2 = *std::max_element(r.Flecha_Max.begin() + b + 1, r.Flecha_Max.end());
    EXPECT_DOUBLE_EQ(v.d1, d1 * 1000);
    EXPECT_DOUBLE_EQ(v.d2, d2 * 1000);
    EXPECT_GT(v.d1, 10 * v.d2);
}

TEST(Verificar_Tipo, TipoIlegivelFalhaTudoComNivel1) {
    const Cargas_Laje c = Cargas_Da_Laje(Laje(4, 0));
    Analise_Laje r;
    const Veredicto_Tipo v = Verificar_Tipo(Valores_Tipo{}, c, 400, r); // every number 0
    EXPECT_FALSE(v.Passa_Resistencia);
    EXPECT_FALSE(v.Passa_Corte);
    EXPECT_FALSE(v.Passa_Flecha);
    EXPECT_EQ(v.Niveis(), (std::array<int, 3>{1, 1, 1}));
    Valores_Tipo sem_mk = Tipo_Forte();
    sem_mk.VL1Rd = sem_mk.VL2Rd = 0; // no longitudinal shear resistance
    const Veredicto_Tipo w = Verificar_Tipo(sem_mk, c, 400, r);
    EXPECT_FALSE(w.Passa_Corte);
    EXPECT_EQ(w.Nivel_Corte, 1);
    EXPECT_TRUE(std::isfinite(w.VlRd));
}

namespace {

const char* Catalogo_Teste =
    "[CONFIG]\r\n"
    "//FILTROPU<100,250>\r\n"
    "//FILTRO1<120,150,200>\r\n"
    "//FILTRO2<120,150,200>\r\n"
    "//FILTRO3<x>\r\n"
    "//FILTRO4<x>\r\n"
    "//FILTRO5<x>\r\n"
    "[PAVIMENTO]\r\n"
    "//NOME<a primeira secção nunca é um tipo>\r\n"
    "[PAVIMENTO]\r\n"
    "//NOME<Fraca 90>\r\n//ALTURA<90>\r\n//ESPCHAPA<0.7>\r\n//BETAOT<C20/25>\r\n//ACO<A400>\r\n"
    "//PESOM2<2.0>\r\n//MRD<5>\r\n//MRDN<5>\r\n//VRD<10>\r\n//VL1RD<1>\r\n//VL2RD<5>\r\n"
    "//EI<500>\r\n//EIP<500>\r\n"
    "[PAVIMENTO]\r\n"
    "//NOME<Forte 150>\r\n//ALTURA<150>\r\n//ESPCHAPA<1.0>\r\n//BETAOT<C25/30>\r\n//ACO<A500>\r\n"
    "//PESOM2<3.0>\r\n//MRD<60>\r\n//MRDN<60>\r\n//VRD<80>\r\n//VL1RD<10>\r\n//VL2RD<60>\r\n"
    "//EI<9000>\r\n//EIP<9000>\r\n"
    "[PAVIMENTO]\r\n"
    "//NOME<Fraca 200>\r\n//ALTURA<200>\r\n//ESPCHAPA<0.8>\r\n//BETAOT<C25/30>\r\n//ACO<A400>\r\n"
    "//PESOM2<4.0>\r\n//MRD<8>\r\n//MRDN<8>\r\n//VRD<12>\r\n//VL1RD<1>\r\n//VL2RD<5>\r\n"
    "//EI<800>\r\n//EIP<800>\r\n";

Catalogo_Pavimentos Catalogo() {
    std::istringstream e(Catalogo_Teste);
    return Ler_Catalogo(e, Variante_Leitura::Gestor);
}

} // namespace

TEST(Filtros, AlturaComoTextoETodas) {
    const Catalogo_Pavimentos cat = Catalogo();
    ASSERT_EQ(cat.Tipos.size(), 3u);
    Estado_Filtros f;
    // "90" is greater than "250" as text: hidden in the calculation manager, shown in the list.
    EXPECT_FALSE(Passa_Filtros_Texto(cat.Tipos[0], cat, f, Janela_Filtros::Gestor));
    EXPECT_TRUE(Passa_Filtros_Texto(cat.Tipos[0], cat, f, Janela_Filtros::Lista));
    EXPECT_TRUE(Passa_Filtros_Texto(cat.Tipos[1], cat, f, Janela_Filtros::Gestor));
    // Minimum "150" (index 4 of "Todas", "100", "110", "120", "150", "200").
    f.Textos[Filtro_Altura_Min] = 4;
    EXPECT_FALSE(Passa_Filtros_Texto(cat.Tipos[0], cat, f, Janela_Filtros::Lista)); // a filter is set now
    EXPECT_TRUE(Passa_Filtros_Texto(cat.Tipos[1], cat, f, Janela_Filtros::Gestor));
    f.Textos[Filtro_Betao] = 1; // C20/25
    EXPECT_FALSE(Passa_Filtros_Texto(cat.Tipos[1], cat, f, Janela_Filtros::Gestor));
    f.Textos[Filtro_Betao] = 99; // an index from elsewhere counts as "Todas"
    EXPECT_TRUE(Passa_Filtros_Texto(cat.Tipos[1], cat, f, Janela_Filtros::Gestor));
}

TEST(Filtros, NiveisModoVEIgual) {
    Estado_Filtros f;
    f.Niveis[Nivel_Resistencia] = 5; // "Não Verifica Muito": level 1
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(Passa_Filtros_Nivel({n, 5, 5}, f)) << n;
    f.Modo_Exacto[Nivel_Resistencia] = true;
    EXPECT_TRUE(Passa_Filtros_Nivel({1, 5, 5}, f));
    EXPECT_FALSE(Passa_Filtros_Nivel({2, 5, 5}, f));

    Estado_Filtros g;
    g.Escolher_Geral(1); // "Verifica ": all three lists on "Verifica", level 4 or better
    EXPECT_EQ(g.Niveis, (std::array<int, 3>{2, 2, 2}));
    EXPECT_TRUE(Passa_Filtros_Nivel({4, 5, 4}, g));
    EXPECT_FALSE(Passa_Filtros_Nivel({4, 3, 5}, g));
    g.Escolher_Geral(2);
    EXPECT_EQ(g.Niveis, (std::array<int, 3>{4, 4, 4}));
}

TEST(Filtros, SeleccoesDoRegistoIdaEVolta) {
    Estado_Filtros f;
    f.Geral = 1;
    f.Niveis = {2, 3, 4};
    f.Textos = {5, 4, 3, 2, 1}; // min, max, concrete, sheet, steel
    const auto s = f.Seleccoes();
    EXPECT_EQ(s, (std::array<std::int32_t, 9>{1, 2, 3, 4, 2, 3, 1, 4, 5}));
    std::int32_t bruto[9];
    std::copy(s.begin(), s.end(), bruto);
    const Estado_Filtros g = Estado_Filtros::De_Seleccoes(bruto);
    EXPECT_EQ(g.Seleccoes(), s);
    const std::int32_t estragado[9] = {7, -1, 9, 3, -5, 0, 0, 0, 0};
    const Estado_Filtros h = Estado_Filtros::De_Seleccoes(estragado);
    EXPECT_EQ(h.Geral, 0);
    EXPECT_EQ(h.Niveis, (std::array<int, 3>{0, 0, 3}));
}

TEST(List_Index, MostraPorOrdemDoCatalogoESemSolucao) {
    const Catalogo_Pavimentos cat = Catalogo();
    const Registo_Laje laje = Laje(4, 0);
    Resultado_Pesquisa r;
    Estado_Filtros f;
    List_Index(cat, laje, f, 400, r);
    ASSERT_EQ(r.Veredictos.size(), 3u);
    EXPECT_EQ(r.Mostrados, (std::vector<std::size_t>{1, 2})); // 90 hidden by the height text
    EXPECT_TRUE(r.Veredictos[1].Passa_Resistencia);
    EXPECT_FALSE(r.Veredictos[2].Passa_Resistencia);

    f.Escolher_Geral(1); // only types that verify everything
    List_Index(cat, laje, f, 400, r);
    EXPECT_EQ(r.Mostrados, (std::vector<std::size_t>{1}));

    f.Textos[Filtro_Aco] = 1; // A400 and verifying: none
    List_Index(cat, laje, f, 400, r);
    EXPECT_TRUE(r.Sem_Solucao());
}

TEST(Analise_Modal, FrequenciaEModo) {
    const Cargas_Laje c = Cargas_Da_Laje(Laje(5, 0));
    Resultado_Viga r;
    const Resultado_Modal m = Analise_Modal(Tipo_Forte(), c, r);
    // A simply supported 1 m strip: f = (pi/2L2) sqrt(EI/m), m the quasi-permanent mass per metre.
    // The program's Rayleigh estimate sits about 2 % above it (its quotient takes 100/9.81 for g).
    const double massa = (2.5 + 1.5 + 0.3 * 2.0) * 1000 / 9.81;
    const double f = 3.14159265358979 / (2 * 25) * std::sqrt(5000e3 / massa);
    EXPECT_NEAR(m.Frequencia, f * std::sqrt(100 / 9.81 / 9.81), 0.005 * f);
    EXPECT_GT(m.Massa_Modal, 0);
    double maior = 0;
    for (double v : m.Modo)
        maior = std::max(maior, std::fabs(v));
    EXPECT_NEAR(maior, 1.0, 1e-12);

    const Resultado_Modal nada = Analise_Modal(Valores_Tipo{}, c, r); // no stiffness
    EXPECT_EQ(nada.Frequencia, 0.0);
    for (double v : nada.Modo)
        EXPECT_EQ(v, 0.0);
}
