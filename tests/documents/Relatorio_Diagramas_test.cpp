/*
 * Tests the diagrams report. Calcular_Diagramas turns a loaded slab and its type into chart data,
 * and Gravar_Graficos_Diagramas writes five chart files into a folder. Formulas_Diagramas gives
 * the formula texts, and Imprimir_Diagramas places the charts and formulas on one page. It then
 * deletes the chart files and their grey caches. Linhas_Formula_Parentese and
 * Linhas_Formula_Partes split the formula texts into page lines.
 */
#include "Apoio_Testes.hpp"
#include "core/Codificacao.hpp"
#include "core/Pastas.hpp"
#include "documents/Moldura_Apoio.hpp"
#include "documents/Relatorio_Diagramas.hpp"
#include "report/UComandos.hpp"
#include "report/UReporte.hpp"
#include "report/render/Apoio_Render.hpp"

#include <QImage>
#include <gtest/gtest.h>

using namespace orvalis;
using namespace orvalis_testes;
namespace fs = std::filesystem;

namespace {

Registo_Laje Laje_Carregada(double l1, double l2) {
    Registo_Laje r = Laje_De_Teste(l1, l2);
    // Both spans get the same loads, also when l2 is 0.
    r.Cargas_Tramo1.Pr = r.Cargas_Tramo2.Pr = 1.5;
    r.Sobrecarga_Tramo1.Q = r.Sobrecarga_Tramo2.Q = 3.0;
    r.Sobrecarga_Tramo1.Psi1 = r.Sobrecarga_Tramo2.Psi1 = 0.3;
    return r;
}

} // namespace

TEST(Relatorio_Diagramas, FormulaLinesSplitAndBlankedWithoutValues) {
    const std::string corte = "q1 = 7.68 kN/m (1.35 G + 1.5 Q)";
    // Parentese splits at the bracket. The first line is "Fórmula :" plus the text before the
    // bracket, and the second is the bracket part indented 8 spaces. Without values, the first
    // line keeps only the label. The expected strings are Win-1252 because the label is accented.
    EXPECT_EQ(Linhas_Formula_Parentese(corte, true),
              (std::vector<std::string>{Utf8_Para_Win1252("Fórmula :q1 = 7.68 kN/m "),
                                        "        (1.35 G + 1.5 Q)"}));
    EXPECT_EQ(Linhas_Formula_Parentese(corte, false),
              (std::vector<std::string>{Utf8_Para_Win1252("Fórmula :"), "        (1.35 G + 1.5 Q)"}));
    // No bracket at all: everything on the first line.
    EXPECT_EQ(Linhas_Formula_Parentese("Vsd", true)[1], "        (");

    const std::string modo = "Cargas (2.60 kN/m)Freq (8.12 Hz)Massa (1234 kg)Modo (Dy)";
    // Partes gives four lines, one for each part ending in a closing bracket, each indented 8
    // spaces. Without values, each bracket is emptied.
    EXPECT_EQ(Linhas_Formula_Partes(modo, true),
              (std::vector<std::string>{"        Cargas (2.60 kN/m)", "        Freq (8.12 Hz)",
                                        "        Massa (1234 kg)", "        Modo (Dy)"}));
    EXPECT_EQ(Linhas_Formula_Partes(modo, false)[1], "        Freq ()");
    // Fewer parts than lines: the missing lines stay empty.
    const auto curto = Linhas_Formula_Partes("A (1)", true);
    ASSERT_EQ(curto.size(), 4u);
    EXPECT_EQ(curto[0], "        A (1)");
    EXPECT_EQ(curto[3], "");
}

TEST(Relatorio_Diagramas, MissingChartLeavesItsBoxEmptyAndPrintingDeletesChartsAndGreyCaches) {
    Garantir_Aplicacao(); // the charts are drawn with fonts
    const Registo_Laje r = Laje_Carregada(3.4, 4.2);
    const TPavimento t = Tipo_De_Teste();
    const Dados_Diagramas d = Calcular_Diagramas(r, t);
    orvalis_testes::Pasta_Temporaria pasta;
    // Five charts, each 1200 pixels wide, are written. Chart 2 is then removed so that its box
    // must stay empty, and a grey cache is faked beside chart 3 so that printing must delete it.
    ASSERT_TRUE(Gravar_Graficos_Diagramas(d, pasta.Caminho));
    for (int n = 1; n <= 5; ++n) {
        QImage img(QString::fromStdString(Ficheiro_Grafico(pasta.Caminho, n).string()));
        ASSERT_FALSE(img.isNull()) << n;
        EXPECT_EQ(img.width(), 1200);
    }
    fs::remove(Ficheiro_Grafico(pasta.Caminho, 2));
    // A grey cache as the black-and-white drawing leaves it.
    const fs::path cinzento = Cache_Cinzento(Ficheiro_Grafico(pasta.Caminho, 3));
    Escrever_Ficheiro(cinzento, "BM");

    struct Apresentacao : Apresentacao_Reporte {
        std::vector<TComandos> comandos;
        int tipo = 0;
        // Reads the only page's type and the commands of its first block while the report is
        // shown, because printing empties the report afterwards.
        void Mostrar_Reporte(TReporte& reporte) override {
            ASSERT_EQ(reporte.NumeroPaginas(), 1);
            tipo = reporte.Pagina(1)->Tipo();
            comandos = reporte.Pagina(1)->Blocos().at(0).Comandos();
        }
    } a;
    Reporte().Limpar();
    Imprimir_Diagramas(Formulas_Diagramas(d), pasta.Caminho, Reporte(), a);
    EXPECT_EQ(a.tipo, 4);
    EXPECT_EQ(Reporte().NumeroPaginas(), 0);

    const auto imagens = Imagens(a.comandos);
    std::vector<std::string> nomes;
    // Only the file names are compared, since the commands hold full paths.
    for (const auto* i : imagens)
        nomes.push_back(fs::path(std::string(i->Settings.Imagem.Ver())).filename().string());
    EXPECT_EQ(std::count(nomes.begin(), nomes.end(), "ch2.bmp"), 0);
    for (const char* n : {"ch1.bmp", "ch3.bmp", "ch4.bmp", "ch5.bmp"})
        EXPECT_EQ(std::count(nomes.begin(), nomes.end(), n), 1) << n;
    // Every caption is there, the empty box too.
    EXPECT_EQ(Textos(a.comandos, "Momentos Flectores [ Msd ]").size(), 1u);
    EXPECT_EQ(Textos(a.comandos, "Deformada a Longo Prazo").size(), 1u);
    EXPECT_NE(Texto_Comecado(a.comandos, "Deformadas e Diagramas de Esforços da Tarsa 100"), nullptr);
    // At x 325 the heading sits at y 13, with its formula line at y 22.
    EXPECT_EQ(Texto_Em(a.comandos, 325, 13), "ESFORÇO TRANSVERSO [ Vsd ]");
    EXPECT_TRUE(Texto_Em(a.comandos, 325, 22).starts_with("Fórmula :q1 = "));

    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(fs::exists(Ficheiro_Grafico(pasta.Caminho, n))) << n;
    EXPECT_FALSE(fs::exists(cinzento));
}

TEST(Relatorio_Diagramas, ChartDataFollowTheSlab) {
    // One span: no interior support, sagging only, limits of L1.
    const Dados_Diagramas um = Calcular_Diagramas(Laje_Carregada(4.0, 0), Tipo_De_Teste());
    // For one span, the total length is 4.0 m, the design moment never goes below -1e-9 (so there
    // is no hogging), and the frequency is positive.
    EXPECT_NEAR(um.Lt, 4.0, 1e-9);
    double minimo = 0;
    for (double m : Bloco(um.ELU, Bloco_Momento_Calculo))
        minimo = std::min(minimo, m);
    EXPECT_GE(minimo, -1e-9);
    EXPECT_GT(um.Modal.Frequencia, 0);

    // Two spans: a hogging moment over the interior support; quasi-permanent below factored loads.
    const Dados_Diagramas dois = Calcular_Diagramas(Laje_Carregada(3.4, 4.2), Tipo_De_Teste());
    EXPECT_NEAR(dois.Lt, 7.6, 1e-9);
    minimo = 0;
    for (double m : Bloco(dois.ELU, Bloco_Momento_Calculo))
        minimo = std::min(minimo, m);
    EXPECT_LT(minimo, 0);
    // The first-span values q_QP, q_Car and q_ELU must rise in that order.
    EXPECT_LT(dois.q_QP[0], dois.q_Car[0]);
    EXPECT_LT(dois.q_Car[0], dois.q_ELU[0]);
    const Textos_Diagramas t = Formulas_Diagramas(dois);
    EXPECT_NE(t.Corte.find("q2 = "), std::string::npos);
    // Vibracao and Deformada each hold four bracketed parts, one for each of the four lines
    // Linhas_Formula_Partes lays out. q2 appears in Corte only for two spans.
    EXPECT_EQ(std::count(t.Vibracao.begin(), t.Vibracao.end(), ')'), 4);
    EXPECT_EQ(std::count(t.Deformada.begin(), t.Deformada.end(), ')'), 4);
    EXPECT_EQ(Formulas_Diagramas(um).Corte.find("q2 = "), std::string::npos);
}
