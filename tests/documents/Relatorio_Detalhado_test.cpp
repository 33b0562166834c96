/*
 * Tests the detailed design report. Calcular_Armadura gives the distribution reinforcement and
 * Calcular_Detalhado gives the values. Desenhar_Detalhado and Desenhar_Detalhado_Calculos lay
 * these out on the check page and the working page, and Imprimir_Detalhado prints both. The values
 * are compared with Calcular_Dimensionamento and Verificar_Tipo run on the same record and type,
 * so the report and the design summary must agree. A record gets a type by storing the type's
 * Bloco in Solucao_Textos, and page texts are found by their (x, y) through the Moldura_Apoio
 * helpers.
 */
#include "Apoio_Testes.hpp"
#include "core/Dados_Geometricos.hpp"
#include "documents/Moldura_Apoio.hpp"
#include "documents/Moldura_Reporte.hpp"
#include "documents/Relatorio_Detalhado.hpp"
#include "documents/Relatorio_Dimensionamento.hpp"
#include "report/UReporte.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

using namespace orvalis;
using namespace orvalis_testes;

namespace {

// A test type with a P3 joist, count 2..2 and spacing 400. The distribution cases show that this
// combination gives At 282 and 10 mm bars.
TPavimento Tipo_P3() {
    TPavimento t = Tipo_De_Teste();
    t.Escrever(Campo_Pavimento::VIGOTAN, "P3");
    t.Escrever(Campo_Pavimento::NUMEROV, "2..2");
    t.Escrever(Campo_Pavimento::DEVIGOTAS, "400");
    return t;
}

// Draws one check page on a fresh canvas, so texts from earlier pages cannot match.
std::vector<TComandos> Pagina(const Registo_Laje& r, const TPavimento& t, const Valores_Detalhado& v) {
    TZCanvas c;
    Desenhar_Detalhado(c, r, t, v);
    return c.Comandos();
}

} // namespace

TEST(Relatorio_Detalhado, DistributionReinforcementFromTheTypeAndTheDesignMoment) {
    struct Caso {
        const char *vigotan, *numerov, *espacamento;
        int classe;
        double Medx, MRd, L;
        int At;
        std::optional<int> Ac;
        int n;
        const char* barras;
    };
    // Each case writes the joist, count and spacing into the test type. For P2 1..1 at 205, the
    // class alone changes the result: 339 and 12 mm bars at class 0, 199 and 8 mm at class 1. With
    // Medx 5 and MRd 12 the ratio is 0.417, so Ac is half of 282, which is 141. With Medx 10 it is
    // round(235.0) = 235.
    const Caso casos[] = {
        {"P3", "2..2", "400", 1, 5.0, 12.0, 5.0, 282, 141, 2, "10"},   // Medx / MRd <= 0.501: half
        {"P3", "2..2", "400", 1, 10.0, 12.0, 4.0, 282, 235, 1, "10"},  // round(10 x 282 / 12)
        {" P3 ", "2..2 ", "400", 1, 0.0, 0.0, 6.0, 282, {}, 2, "10"},  // blanks read; MRd 0: no Ac
        {"P2", "1..1", "205", 0, 1.0, 12.0, 1.999, 339, 170, 0, "12"}, // 40.8 x 1.705 / 205
        {"P4", "3..3", "205", 2, 1.0, 12.0, 2.2, 839, 420, 1, "12"},
        {"P2", "1..1", "205", 1, 1.0, 12.0, 3.0, 199, 100, 1, "8"},
        {"P9", "1..1", "0", 1, 1.0, 12.0, 3.0, 0, 0, 1, "8"}, // unknown joist, no spacing
    };
    for (const auto& k : casos) {
        TPavimento t = Tipo_De_Teste();
        t.Escrever(Campo_Pavimento::VIGOTAN, k.vigotan);
        t.Escrever(Campo_Pavimento::NUMEROV, k.numerov);
        t.Escrever(Campo_Pavimento::DEVIGOTAS, k.espacamento);
        const Armadura_Distribuicao a = Calcular_Armadura(t, k.classe, k.Medx, k.MRd, k.L);
        EXPECT_EQ(a.At, k.At) << k.vigotan << " " << k.numerov;
        EXPECT_EQ(a.Ac, k.Ac) << k.vigotan << " " << k.numerov;
        EXPECT_EQ(a.n, k.n) << k.L;
        // The text is held in Win-1252 and converted before the comparison, because Ø lies outside
        // ASCII.
        EXPECT_EQ(Win1252_Para_Utf8(a.Texto), std::string("Largura 15 cm com  4 Ø ") + k.barras + " mm");
    }
}

TEST(Relatorio_Detalhado, RibRowsOnlyWithMoreThanOneProp) {
    Registo_Laje r = Laje_De_Teste();
    r.Medidas[Medida_Comprimento_Total].Valor = 5.0;
    r.Medidas[Medida_Vao_Calculo].Valor = 4.8;
    const TPavimento t = Tipo_P3();
    Valores_Detalhado v;
    v.L = 5.0;
    v.Vao_Calculo = 4.8;
    v.Medx = 5.0;
    v.Armadura = Calcular_Armadura(t, 1, v.Medx, 12.0, v.L);
    auto p = Pagina(r, t, v);
    // At x 115 the rows sit at y 236 for At, 241 for Ac, 246 for the count and 251 for the bar
    // text.
    EXPECT_EQ(Texto_Em(p, 115, 236), ": 282 ( mm2 / m )");
    EXPECT_EQ(Texto_Em(p, 115, 241), ": 141 ( mm2 / m )");
    EXPECT_EQ(Texto_Em(p, 119, 225), ": 4.80 Metros");
    EXPECT_EQ(Texto_Em(p, 119, 230), ": 5.00 Metros");
    EXPECT_EQ(Texto_Em(p, 115, 246), ": 2");
    EXPECT_EQ(Texto_Em(p, 115, 251), ": Largura 15 cm com  4 Ø 10 mm");
    EXPECT_EQ(Texto_Em(p, 170, 200), ":    12.50"); // L/400 of the 5.00 m span

    // The second page changes L to 4.0, which gives n 1 as in the distribution cases, and MRd to
    // 0, which leaves Ac empty. As a result the count and bar rows vanish and Ac prints a dash.
    v.L = 4.0;
    v.Armadura = Calcular_Armadura(t, 1, v.Medx, 0.0, v.L); // MRd 0
    p = Pagina(r, t, v);
    EXPECT_EQ(Texto_Em(p, 115, 246), "");
    EXPECT_EQ(Texto_Em(p, 115, 251), "");
    EXPECT_EQ(Texto_Em(p, 115, 241), ": — ( mm2 / m )");
}

TEST(Relatorio_Detalhado, DesignRoutineValuesAndTheTypeDataAtTheirPlaces) {
    Registo_Laje r = Laje_De_Teste(4.0, 0);
    r.Medidas[Medida_Comprimento_Total].Valor = 4.0;
    r.Medidas[Medida_Vao_Calculo].Valor = 4.0;
    r.Cargas_Tramo1.Pr = 1.5;
    r.Sobrecarga_Tramo1.Q = 3.0;
    r.Sobrecarga_Tramo1.Psi1 = 0.3;
    r.Aco_Texto = " A 400";
    const TPavimento t = Tipo_De_Teste();
    // A single 4.0 m span with loads on the first span. Storing the type's Bloco in Solucao_Textos
    // is what lets Tem_Tipo_Escolhido accept the record.
    r.Solucao_Textos = t.Bloco();
    ASSERT_TRUE(Tem_Tipo_Escolhido(r));

    const Valores_Detalhado v = Calcular_Detalhado(r, t);
    EXPECT_GT(v.Medx, 0);
    EXPECT_GT(v.Vedx, 0);
    EXPECT_GT(v.Mser, 0);
    EXPECT_LT(v.Mser, v.Medx); // service loads are the smaller
    EXPECT_GT(v.Dy, 0);        // printed downwards positive

    const auto p = Pagina(r, t, v);
    EXPECT_EQ(Texto_Em(p, 58, 16), "Dimensionamento ( Detalhado ) ");
    EXPECT_EQ(Texto_Em(p, 22, 170), "MRd");
    // MRd and VRD print the type's MRD 12.51 and VRD 26.11. The computed values print through
    // Texto_Fixo2, so its 8-place padding follows the colon.
    EXPECT_EQ(Texto_Em(p, 47, 170), ": 12.51");
    EXPECT_EQ(Texto_Em(p, 61, 185), "( kN.m2/m )");
    EXPECT_EQ(Texto_Em(p, 22, 220), "Peso Próprio");
    EXPECT_EQ(Texto_Em(p, 90, 170), "Vedx(max)");
    EXPECT_EQ(Texto_Em(p, 110, 170), ": " + Texto_Fixo2(v.Vedx));
    EXPECT_EQ(Texto_Em(p, 110, 180), ":    26.11");
    EXPECT_EQ(Texto_Em(p, 170, 194), ": " + Texto_Fixo2(v.Dy));
    // The record's steel text is " A 400", yet the page must show A400.
    EXPECT_EQ(Texto_Em(p, 170, 225), ": A400");
    EXPECT_EQ(Texto_Em(p, 55, 91), "Tarsa 100/0.7 C20 A4");

    const auto imagens = Imagens(p);
    ASSERT_FALSE(imagens.empty());
    // The type picture named in the BMP field is matched by its ending only, so a folder in front
    // of the name is allowed. It must be drawn packed, with left edge 54 and bottom 84.
    const auto tipo = std::find_if(imagens.begin(), imagens.end(), [](const TComandos* c) {
        return c->Settings.Imagem.Ver().ends_with("S100.KORMOP");
    });
    ASSERT_NE(tipo, imagens.end());
    EXPECT_TRUE((*tipo)->Settings.Empacotada);
    EXPECT_EQ((*tipo)->Settings.X1, 54);
    EXPECT_EQ((*tipo)->Settings.Y2, 84);
}

TEST(Relatorio_Detalhado, ARecordWithoutAChosenTypeIsRecognised) {
    EXPECT_FALSE(Tem_Tipo_Escolhido(Laje_De_Teste()));
}

TEST(Relatorio_Detalhado, PrintingWorksOnItsOwnCopyAndEmptiesTheReport) {
    struct Apresentacao : Apresentacao_Reporte {
        int paginas = -1;
        // Records the page count at the moment the report is shown, because the shared report is
        // empty afterwards.
        void Mostrar_Reporte(TReporte& reporte) override { paginas = reporte.NumeroPaginas(); }
    } a;
    // Clearing first makes the count cover only this request. After printing, the shared report
    // must hold no page.
    Reporte().Limpar();
    auto pedido =
        std::make_unique<Pedido_Detalhado>(Pedido_Detalhado{Tipo_De_Teste(), Laje_De_Teste(4, 0), true});
    Imprimir_Detalhado(*pedido, Reporte(), a);
    EXPECT_EQ(a.paginas, 2); // the checks, then the working
    EXPECT_EQ(Reporte().NumeroPaginas(), 0);
}

// Two spans are one continuous beam: the detailed report prints the actions of the two-span
// analysis the design summary prints, and the limits over the longer span (never the slab's
// total length as one span).
TEST(Relatorio_Detalhado, DoisTramosComOResumoDoDimensionamento) {
    // The spans are 3.4 m and 4.2 m, 7.6 m in total. EI and Rigidez_77 at 9000 keep the deflection
    // under the 10.5 mm limit of the longer span, 1000 × 4.2 / 400.
    Registo_Laje r = Laje_De_Teste(3.4, 4.2);
    r.Medidas[Medida_Comprimento_Total].Valor = 7.6;
    r.Cargas_Tramo1.Pr = 1.5;
    r.Cargas_Tramo2.Pr = 1.5;
    r.Sobrecarga_Tramo1.Q = r.Sobrecarga_Tramo2.Q = 2.0;
    r.Sobrecarga_Tramo1.Psi1 = r.Sobrecarga_Tramo2.Psi1 = 0.3;
    TPavimento t = Tipo_De_Teste();
    t.Escrever(Campo_Pavimento::EI, "9000");
    t.Escrever(Campo_Pavimento::Rigidez_77, "9000");
    r.Solucao_Textos = t.Bloco();

    const Valores_Detalhado v = Calcular_Detalhado(r, t);
    TDimObject dim;
    const Valores_Dimensionamento resumo = Calcular_Dimensionamento(r, t, 400, dim);
    // Medx is the summary's sagging maximum, Vedx the larger shear in absolute value and Dy the
    // larger of the two span deflections. L is the longer span, not the 7.6 m total.
    EXPECT_DOUBLE_EQ(v.Medx, resumo.Veredicto.Med_Mais);
    EXPECT_DOUBLE_EQ(v.Vedx,
                     std::max(std::fabs(resumo.Veredicto.Ved_Mais), std::fabs(resumo.Veredicto.Ved_Menos)));
    EXPECT_DOUBLE_EQ(v.Dy, std::max(resumo.Veredicto.d1, resumo.Veredicto.d2));
    EXPECT_DOUBLE_EQ(v.L, 4.2);
    EXPECT_GT(v.Dy, 0);
    EXPECT_LT(v.Dy, 1000 * 4.2 / 400); // a stiff type: under the limit of the longer span
    EXPECT_GT(v.Mser, 0);
    EXPECT_LT(v.Mser, v.Medx);

    const auto p = Pagina(r, t, v);
    EXPECT_EQ(Texto_Em(p, 110, 190), ": " + Texto_Fixo2(resumo.Veredicto.Med_Mais));
    EXPECT_EQ(Texto_Em(p, 170, 200), ":    10.50"); // L/400 of 4.20 m
    // Neither row may show the 7.6 m total length.
    EXPECT_EQ(Texto_Em(p, 119, 225), ": 4.20 Metros");
    EXPECT_EQ(Texto_Em(p, 119, 230), ": 4.20 Metros");
}

// The report prints the verdicts of the solution search on the slab's one analysis: every check's
// action, resistance and verdict are the search's, the check named as governing has the largest
// ratio, the top bars are the ones designed, and the concrete is the type's class.
TEST(Relatorio_Detalhado, EveryCheckIsTheSearchVerdict) {
    // L2 0 means a single span. kA and kB go to Apoio_A and Apoio_B, and divisor goes to
    // Divisor_Flecha, which sets the deflection limit 1000 × L / divisor: 10 mm for 4.0 / 400 and
    // 14 mm for 4.2 / 300.
    struct Caso {
        double L1, L2;
        int kA, kB, divisor;
    };
    const Caso casos[] = {
        {4.0, 0.0, 50, 50, 400}, // one span, both ends restrained: hogging at the ends
        {3.4, 4.2, 50, 25, 300}, // two spans, patterns of the imposed load, restrained ends
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.L2);
        Registo_Laje r = Laje_De_Teste(k.L1, k.L2);
        r.Medidas[Medida_Comprimento_Total].Valor = k.L1 + k.L2;
        r.Apoio_A = k.kA;
        r.Apoio_B = k.kB;
        r.Divisor_Flecha = k.divisor;
        r.Cargas_Tramo1.Pr = r.Cargas_Tramo2.Pr = 1.5;
        r.Sobrecarga_Tramo1.Q = 3.0;
        r.Sobrecarga_Tramo2.Q = 5.0;
        r.Sobrecarga_Tramo1.Psi1 = r.Sobrecarga_Tramo2.Psi1 = 0.3;
        // The record names a different concrete class, yet the page must show the type's C20/25.
        r.Betao_Texto = "C25/B30";
        const TPavimento t = Tipo_De_Teste();
        r.Solucao_Textos = t.Bloco();

        const Valores_Tipo vt = Valores_Tipo::De(t);
        const Cargas_Laje cargas = Cargas_Da_Laje(r);
        Analise_Laje analise;
        // The verdict e comes from Verificar_Tipo on the type values and the slab loads. Its
        // filled analysis is reused below by Armadura_Do_Apoio.
        const Veredicto_Tipo e = Verificar_Tipo(vt, cargas, k.divisor, analise);
        const Valores_Detalhado v = Calcular_Detalhado(r, t);

        // Collects the checks whose name starts with the given prefix and leaves out rows that
        // carry a note, so each family counts only its computed rows.
        auto linhas = [&](std::string_view inicio) {
            std::vector<const Verificacao_Detalhado*> l;
            for (const Verificacao_Detalhado& x : v.Verificacoes)
                if (x.Nome.starts_with(inicio) && x.Nota.empty()) l.push_back(&x);
            return l;
        };
        const auto positiva = linhas("Flexão positiva"), negativa = linhas("Flexão negativa"),
                   transverso = linhas("Esforço transverso"), corte = linhas("Corte longitudinal"),
                   flecha = linhas("Flecha"), fissuracao = linhas("Fissuração");
        ASSERT_EQ(positiva.size(), 1u);
        ASSERT_EQ(transverso.size(), 1u);
        ASSERT_EQ(corte.size(), 1u);
        // There is one deflection row per span. Hogging has 2 rows for the two restrained ends,
        // and 3 once the interior support is added.
        ASSERT_EQ(flecha.size(), k.L2 > 0 ? 2u : 1u);
        ASSERT_EQ(fissuracao.size(), 1u);
        ASSERT_EQ(negativa.size(), k.L2 > 0 ? 3u : 2u); // every hogging support

        EXPECT_DOUBLE_EQ(positiva[0]->Accao, e.Med_Mais);
        EXPECT_DOUBLE_EQ(positiva[0]->Resistencia, 12.51);
        EXPECT_DOUBLE_EQ(transverso[0]->Accao, std::max(std::fabs(e.Ved_Mais), std::fabs(e.Ved_Menos)));
        EXPECT_DOUBLE_EQ(corte[0]->Accao, e.Vmax);
        EXPECT_DOUBLE_EQ(corte[0]->Resistencia, e.VlRd);
        EXPECT_EQ(corte[0]->Passa, e.Passa_Corte);
        EXPECT_DOUBLE_EQ(flecha[0]->Accao, e.d1);
        EXPECT_DOUBLE_EQ(flecha[0]->Resistencia, 1000 * k.L1 / k.divisor);
        if (k.L2 > 0) {
            EXPECT_DOUBLE_EQ(flecha[1]->Accao, e.d2);
            EXPECT_DOUBLE_EQ(flecha[1]->Resistencia, 1000 * k.L2 / k.divisor);
        }
        EXPECT_EQ(std::all_of(flecha.begin(), flecha.end(), [](auto* x) { return x->Passa; }),
                  e.Passa_Flecha);

        // The strength family: sagging, hogging at each support against its own bars, shear.
        double razao_negativa = 0, mais_negativo = 0;
        bool passa = positiva[0]->Passa && transverso[0]->Passa;
        for (const auto* x : negativa) {
            razao_negativa = std::max(razao_negativa, x->Razao);
            mais_negativo = std::max(mais_negativo, x->Accao);
            passa = passa && x->Passa;
        }
        EXPECT_DOUBLE_EQ(mais_negativo, -e.Med_Menos);
        EXPECT_EQ(Nivel_Razao(razao_negativa), e.Niveis_Resistencia[3]);
        EXPECT_EQ(passa, e.Passa_Resistencia);
        EXPECT_NEAR(fissuracao[0]->Razao, e.Razao_Fissuracao, 1e-9);
        EXPECT_EQ(fissuracao[0]->Passa, e.Passa_Fissuracao);

        // The governing check has the largest ratio, and the page names it.
        ASSERT_GE(v.Condicionante, 0);
        // Condicionante is an index into Verificacoes, and no row may exceed the ratio of the row
        // it names.
        const Verificacao_Detalhado& g = v.Verificacoes[static_cast<std::size_t>(v.Condicionante)];
        for (const Verificacao_Detalhado& x : v.Verificacoes)
            EXPECT_LE(x.Razao, g.Razao) << x.Nome;
        const auto p = Pagina(r, t, v);
        const std::string textos = Todos_Textos(p);
        EXPECT_NE(textos.find("Verificação condicionante: " + g.Nome), std::string::npos) << textos;
        // Each computed action must appear on the page with two decimals, as %.2f formats it.
        for (const Verificacao_Detalhado& x : v.Verificacoes)
            if (x.Nota.empty()) {
                char accao[32];
                std::snprintf(accao, sizeof accao, "%.2f", x.Accao);
                EXPECT_NE(textos.find(accao), std::string::npos) << x.Nome;
            }
        EXPECT_EQ(Texto_Em(p, 170, 237), ": C20/25");
        EXPECT_EQ(Texto_Em(p, 150, 200), "L/" + std::to_string(k.divisor));
        EXPECT_EQ(textos.find("E.Corte Horizontal"), std::string::npos);

        // The working page: the bars designed over the support that governs the cracking verdict,
        // the arrangement of the sagging moment, the redistribution.
        TZCanvas c;
        Desenhar_Detalhado_Calculos(c, r, t, v);
        const std::string calculos = Todos_Textos(c.Comandos());
        // The support is the one the verdict names in Apoio_Armadura, computed with the same
        // analysis that Verificar_Tipo filled.
        const Resultado_Armadura_Apoio barras = Armadura_Do_Apoio(vt, cargas, analise, e.Apoio_Armadura);
        ASSERT_TRUE(barras.Mensagem.empty()) << barras.Mensagem;
        EXPECT_NE(calculos.find(barras.Armadura + " ("), std::string::npos) << calculos;
        EXPECT_EQ(calculos.find("D10//0.15"), std::string::npos);
        // These texts are checked only for two spans, where an interior support exists.
        if (k.L2 > 0) {
            EXPECT_NE(calculos.find(Descricao_Arranjo(e.Arranjo_Med_Mais)), std::string::npos);
            EXPECT_NE(calculos.find("Redistribuição de 30 % do momento no apoio interior (EN 1994-1-1 "
                                    "9.4.2(3): até 30 %)"),
                      std::string::npos);
        }
    }
}
