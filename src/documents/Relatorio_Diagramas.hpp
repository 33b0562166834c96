#pragma once
// The diagrams report: the five charts of a slab with a type (design shear, design moments,
// characteristic moments, vibration mode, long-term deflection) laid out on one turned A3 page with
// their captions, a column with the formulas behind them, the user logo and the company lines. The
// charts arrive as picture files "ch1.bmp" .. "ch5.bmp" in a folder; once the page is built they and
// their grey caches are deleted.
#include "documents/Apresentacao_Reporte.hpp"
#include "documents/Graficos_Diagramas.hpp"
#include "report/UCanvas.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvalis {

// The chart file n (1..5) in the folder.
std::filesystem::path Ficheiro_Grafico(const std::filesystem::path& pasta, int n);

// Deletes the five chart files of the folder and their grey caches, when they exist.
void Apagar_Graficos(const std::filesystem::path& pasta);

// The formula lines of a block: a text cut at its first "(" into "Fórmula :" + the part before and
// "        (" + the part after; with `com_valores` false the first line carries no values.
std::vector<std::string> Linhas_Formula_Parentese(std::string_view formula, bool com_valores);
// A text cut at each ")" into four lines, each opened by eight blanks and closed by ")" again.
std::vector<std::string> Linhas_Formula_Partes(std::string_view formula, bool com_valores);

void Desenhar_Diagramas(TZCanvas& c, const Textos_Diagramas& textos, const std::filesystem::path& pasta);

// Builds the page (page type 4, A3 turned) from the chart files of the folder; when asked to show
// it, shows it, empties the report and deletes the chart files and their grey caches. A page left
// in the report for a later caller keeps its chart files, which it still has to draw.
void Imprimir_Diagramas(const Textos_Diagramas& textos, const std::filesystem::path& pasta, TReporte& reporte,
                        Apresentacao_Reporte& apresentacao, bool mostrar = true);

inline constexpr std::string_view Titulo_Diagramas = "Deformadas e Diagramas de Esforços da ";

} // namespace orvalis
