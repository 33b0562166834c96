/*
 * Tests the dimensioning sheet. Distancia_Escoramento turns sheet-thickness and slab-height texts
 * into a propping distance, and Calcular_Dimensionamento derives the values that are drawn.
 * Desenhar_Dimensionamento draws them onto a canvas, and the tests read the recorded commands back
 * by position. Imprimir_Dimensionamento sends the page through a report and a presentation. Laje
 * builds a slab with fixed loads so the printed load totals can be checked by hand, and Pagina
 * draws one page and returns its commands. The printing test empties the shared Reporte() before
 * and after, because it asserts page counts.
 */
#include "Apoio_Testes.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/UN_Funcoes.hpp"
#include "documents/Moldura_Apoio.hpp"
#include "documents/Relatorio_Dimensionamento.hpp"
#include "report/UReporte.hpp"

#include <gtest/gtest.h>
#include <sstream>

using namespace orvalis;
using namespace orvalis_testes;

namespace {

// Builds a slab from the two span texts and keeps those texts as typed, so the sheet prints "3.40"
// and not a reformatted number. Pr is 1.5 on both spans, Q is 2.0 on span 1 and 3.0 on span 2, and
// Psi1 is 0.3; the load lines checked below follow from these values.
Registo_Laje Laje(const char* l1, const char* l2) {
    Registo_Laje r = Laje_De_Teste(Ler_Numero(l1), Ler_Numero(l2));
    r.Medidas[Medida_L1].Texto = l1;
    r.Medidas[Medida_L2].Texto = l2;
    r.Cargas_Tramo1.Pr = r.Cargas_Tramo2.Pr = 1.5;
    r.Sobrecarga_Tramo1.Q = 2.0;
    r.Sobrecarga_Tramo2.Q = 3.0;
    r.Sobrecarga_Tramo1.Psi1 = r.Sobrecarga_Tramo2.Psi1 = 0.3;
    return r;
}

std::vector<TComandos> Pagina(const Registo_Laje& r, const TPavimento& t, const Valores_Dimensionamento& v) {
    TZCanvas c;
    Desenhar_Dimensionamento(c, r, t, v);
    return c.Comandos();
}

// Keeps what the writer showed, as the viewer would see it.
struct Apresentacao_Teste : Apresentacao_Reporte {
    // Counts the waits shown and the reports shown. paginas is the page count of the last report,
    // taken when it is shown and before the writer empties it.
    int esperas = 0, mostrados = 0, paginas = 0;
    void Mostrar_Espera() override { ++esperas; }
    void Mostrar_Reporte(TReporte& reporte) override {
        ++mostrados;
        paginas = reporte.NumeroPaginas();
    }
};

} // namespace

// Empty and non-numeric texts give 2.4, like a thin sheet in the first height class. Huge values
// give 2.2, like a 1.01 sheet at height 250.
TEST(Relatorio_Dimensionamento, ProppingDistanceBySheetAndHeightClass) {
    struct Caso {
        const char *chapa, *altura, *distancia;
    };
    const Caso casos[] = {
        {"0.70", "100", "2.4"},  {"0.71", "222", "1.8"}, {"1.2", "150", "2.4"},
        {"0,8", "120", "2.4"},  // 80 is still class 2; a decimal comma reads
        {"0.81", "101", "2.8"}, // class 3, 101 is still the first height class
        {"0.7", "101.6", "2.2"}, {"1.01", "250", "2.2"}, {"0.7", "221", "1.8"},
        {"", "", "2.4"},         {"abc", "-5", "2.4"},   {"1e300", "1e300", "2.2"},
    };
    // The streamed texts name the failing case, since EXPECT_EQ alone shows only the two
    // distances.
    for (const auto& k : casos)
        EXPECT_EQ(Distancia_Escoramento(k.chapa, k.altura), k.distancia) << k.chapa << " / " << k.altura;
}

TEST(Relatorio_Dimensionamento, TwoSpansPrintTheSpansBothLoadsAndLimitsOfTheLongerSpan) {
    const Registo_Laje r = Laje("3.40", "4.20");
    const TPavimento t = Tipo_De_Teste();
    TDimObject dim;
    const Valores_Dimensionamento v = Calcular_Dimensionamento(r, t, 400, dim);
    const auto p = Pagina(r, t, v);

    EXPECT_EQ(Texto_Em(p, 135, 45), " Laje  2 Tramos ");
    EXPECT_EQ(Texto_Em(p, 135, 50), " Tramo L1 =3.40 Metros");
    EXPECT_EQ(Texto_Em(p, 135, 55), " Tramo L2 =4.20 Metros");
    EXPECT_EQ(Texto_Em(p, 135, 65), "[  Apoio Central      ]   A400");
    EXPECT_EQ(Texto_Em(p, 135, 70), " Armadura Reforço");
    // The deflection limits use the longer span, 4.20 m: 4200/400 = 10.5, 4200/300 = 14.0 and
    // 4200/250 = 16.8 mm.
    EXPECT_EQ(Texto_Em(p, 145, 241), "L/400 = 10.5 mm");
    EXPECT_EQ(Texto_Em(p, 145, 245), "L/300 = 14.0 mm");
    EXPECT_EQ(Texto_Em(p, 145, 249), "L/250 = 16.8 mm");
    // q = 1.35 x 1.80 + 1.5 x 1.5 + 1.5 x Q
    EXPECT_EQ(Texto_Em(p, 135, 120), "Q1= 7.68 kN/m/m");
    // Q1 is 2.43 + 2.25 + 1.5 x 2.0 = 7.68. Q2 uses span 2's Q = 3.0, so 4.50 replaces 3.00 and
    // the total is 9.18.
    EXPECT_EQ(Texto_Em(p, 135, 125), "Q2= 9.18 kN/m/m");
    // The propping label is padded with blanks. The distance is a separate text, so it is looked
    // for anywhere on the page.
    EXPECT_EQ(Texto_Em(p, 20, 237), "Escoramento ( Distância, max ) :        ");
    EXPECT_NE(Todos_Textos(p).find("2.4 metros "), std::string::npos);

    // The first picture is the two-span beam bitmap, drawn unpacked. The second is a packed KORMOP
    // file, and Empacotada tells the two apart.
    const auto imagens = Imagens(p);
    ASSERT_GE(imagens.size(), 2u);
    EXPECT_TRUE(imagens[0]->Settings.Imagem.Ver().ends_with("VigaV2.bmp"));
    EXPECT_FALSE(imagens[0]->Settings.Empacotada);
    EXPECT_TRUE(imagens[1]->Settings.Imagem.Ver().ends_with("S100.KORMOP"));
    EXPECT_TRUE(imagens[1]->Settings.Empacotada);

    // The checks ran again and their verdicts replaced the design object's.
    EXPECT_EQ(dim.Resistencia.Nivel_Momento, v.Veredicto.Nivel_Resistencia);
    EXPECT_EQ(dim.Resistencia.Nivel_Deformacao, v.Veredicto.Nivel_Flecha);
    // For this two-span slab the two moment extremes come out with opposite signs.
    EXPECT_GT(v.Veredicto.Med_Mais, 0);
    EXPECT_LT(v.Veredicto.Med_Menos, 0);
    EXPECT_EQ(Texto_Em(p, 20, 212), "E.L.U. Resistência        [ ");
}

// With L2 at "0" the sheet prints "Vao" instead of "Tramo". It drops Q2, the central support and
// the reinforcement lines, and takes the limit from 3.40 m: 3400/400 = 8.5 mm.
TEST(Relatorio_Dimensionamento, OneSpanHasNoSecondLoadAndNoCentralSupport) {
    const Registo_Laje r = Laje("3.40", "0");
    const TPavimento t = Tipo_De_Teste();
    TDimObject dim;
    const auto p = Pagina(r, t, Calcular_Dimensionamento(r, t, 300, dim));
    const std::string todos = Todos_Textos(p);
    EXPECT_EQ(Texto_Em(p, 135, 45), " Laje  1 Tramo ");
    EXPECT_EQ(Texto_Em(p, 135, 50), " Vao L1   =3.40 Metros");
    EXPECT_EQ(Texto_Comecado(p, "Q2= "), nullptr);
    EXPECT_EQ(todos.find("Apoio Central"), std::string::npos);
    EXPECT_EQ(todos.find("Armadura Reforço"), std::string::npos);
    EXPECT_EQ(Texto_Em(p, 135, 85), "[  Betao  Enchimento  ]   C20/25");
    EXPECT_EQ(Texto_Em(p, 145, 241), "L/400 = 8.5 mm");
    EXPECT_TRUE(Imagens(p)[0]->Settings.Imagem.Ver().ends_with("VigaV1.bmp"));
}

// The values are filled in by hand, not computed, so the shear cells can be checked on their own.
TEST(Relatorio_Dimensionamento, LargerShearMagnitudeAndDashForZeroShearSpan) {
    const Registo_Laje r = Laje("3.40", "4.20");
    const TPavimento t = Tipo_De_Teste();
    Valores_Dimensionamento v;
    v.L1 = 3.4;
    v.L2 = 4.2;
    v.Dois_Tramos = true;
    v.Tipo = Valores_Tipo::De(t);
    v.Veredicto.Ved_Mais = 12.5;
    v.Veredicto.Ved_Menos = -14.0;
    v.Veredicto.LSmax = 0;
    v.Escoramento = "2.4";
    const auto p = Pagina(r, t, v);
    // The printed Ved max is the larger magnitude of 12.5 and -14.0, shown as a positive 14.00.
    EXPECT_EQ(Texto_Em(p, 130, 183), " Ved ,  max   =   14.00 kN /m");
    // With LSmax at zero the resistance cell shows a dash, and no "nan" text appears anywhere on
    // the page.
    EXPECT_EQ(Texto_Em(p, 130, 218), " VRd, Corte =         — kN /m");
    EXPECT_EQ(Todos_Textos(p).find("nan"), std::string::npos);

    v.Veredicto.LSmax = 0.85;
    EXPECT_EQ(Texto_Em(Pagina(r, t, v), 130, 218), " VRd, Corte =     13.63 kN /m"); // 9.31 / 0.85 + 2.68
}

// Reporte() is shared by every test, so it is emptied first to make the page counts below exact.
TEST(Relatorio_Dimensionamento, PrintingShowsOnePageThenEmptiesTheReport) {
    Reporte().Limpar();
    const Registo_Laje r = Laje("3.40", "4.20");
    TDimObject dim;
    Apresentacao_Teste a;
    Imprimir_Dimensionamento(r, Tipo_De_Teste(), 400, dim, Reporte(), a);
    EXPECT_EQ(a.esperas, 1);
    EXPECT_EQ(a.mostrados, 1);
    EXPECT_EQ(a.paginas, 1);
    EXPECT_EQ(Reporte().NumeroPaginas(), 0);

    // Not shown: the page stays for a later caller.
    Imprimir_Dimensionamento(r, Tipo_De_Teste(), 400, dim, Reporte(), a, false);
    // With the last argument false nothing is shown, so mostrados stays at 1. The report keeps one
    // page of type 1.
    EXPECT_EQ(a.mostrados, 1);
    ASSERT_EQ(Reporte().NumeroPaginas(), 1);
    EXPECT_EQ(Reporte().Pagina(1)->Tipo(), 1);
    // Emptied again so the next test starts from an empty report.
    Reporte().Limpar();
}

// The table is read from one line of text. The type's thickness and weight are set to match its
// 1.0 mm row, so Fase_Construcao_Do_Tipo finds that row.
TEST(Relatorio_Dimensionamento, EscoramentoCalculadoAoLadoDoDaTabela) {
    // The 1.0 mm sheet of the shipped table under the test type (100 mm, 1.80 kN/m2).
    std::istringstream e("1.0 0.96 0.1197 898170 649412 19007 6.082 707820 19443 6.222 13.037 47.709\n");
    const Tabela_Chapas chapas = Ler_Tabela_Chapas(e);
    TPavimento t = Tipo_De_Teste();
    t.Escrever(Campo_Pavimento::ESPCHAPA, "1.0");
    t.Escrever(Campo_Pavimento::PESOCHAPAM2, "0.120");
    const Registo_Laje r = Laje("3.40", "4.20");
    TDimObject dim;
    const Valores_Dimensionamento v = Calcular_Dimensionamento(r, t, 400, dim, chapas);
    // Construcao is optional: it is set only when the type's sheet thickness is found in the
    // table.
    ASSERT_TRUE(v.Construcao);
    EXPECT_EQ(v.Construcao, Fase_Construcao_Do_Tipo(t, chapas));
    EXPECT_EQ(v.Linhas_Escoras, Linhas_De_Escoras(3.4, 4.2, *v.Construcao));
    const auto p = Pagina(r, t, v);
    // The table's line stays as it was; the computed one follows it.
    EXPECT_EQ(Texto_Em(p, 20, 237), "Escoramento ( Distância, max ) :        ");
    // The computed line gives both unpropped spans to two decimals, then the number of prop lines
    // from Linhas_De_Escoras.
    EXPECT_EQ(Texto_Em(p, 20, 242), "Calculado (chapa isolada): 1 vão " +
                                        Formatar_Fixo(v.Construcao->Um_Tramo.Vao, 0, 2) + " m | 2 vãos " +
                                        Formatar_Fixo(v.Construcao->Dois_Tramos.Vao, 0, 2) +
                                        " m | linhas de escoras: " + std::to_string(v.Linhas_Escoras));

    // A thickness the table does not hold prints no computed line.
    t.Escrever(Campo_Pavimento::ESPCHAPA, "0.9");
    // 0.9 is not a row of the one-line table, so Construcao stays empty and nothing says
    // "Calculado".
    const Valores_Dimensionamento sem = Calcular_Dimensionamento(r, t, 400, dim, chapas);
    EXPECT_FALSE(sem.Construcao);
    EXPECT_EQ(Todos_Textos(Pagina(r, t, sem)).find("Calculado"), std::string::npos);
}
