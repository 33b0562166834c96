#pragma once
// "Tabelas Técnicas": one A3 sheet with the steel areas of bars by diameter and number of bars,
// and the standard welded meshes with their bar spacings, diameters, sections per metre and
// weights. The values are fixed data, printed as texts.
#include "core/Tabela_Varoes.hpp"

#include <array>
#include <string>
#include <string_view>

namespace orvalis {

class Apresentacao_Reporte;
class TReporte;

// The area table lists the bars of Diametros_Varoes (core/Tabela_Varoes.hpp).

// The 40 mm row as the sheet has always printed it: one bar is the rounded 12.56 cm2.
inline constexpr std::array<std::string_view, 10> Areas_Varoes_40{"12.56", "25.1", "37.7",  "50.3",  "62.8",
                                                                  "75.4",  "88.0", "100.5", "113.0", "125.6"};

// Area of n bars of diameter d mm, n·π·d²/400 cm², with three significant figures (three decimals
// below 1 cm², two below 10, one from 10); the 40 mm row as printed above. Empty outside the
// table (n outside 1..10, a diameter not in it).
std::string Texto_Area_Varoes(int diametro, int numero);

// One standard welded mesh: texts as printed (spacings in mm, diameters in mm, sections in cm2
// per metre of width, weight in kg/m2); A the longitudinal bars, B the transverse bars.
struct Linha_Rede {
    std::string_view Tipo;
    std::string_view Espacamento_A, Espacamento_B;
    std::string_view Diametro_A, Diametro_B;
    std::string_view Seccao_A, Seccao_B;
    std::string_view Peso;
};

inline constexpr std::array<Linha_Rede, 35> Tabela_Redes{{
    {"AR30", "100", "300", "3.0", "3.0", "0.70", "0.24", "0.74"},
    {"AR34", "100", "300", "3.4", "3.4", "0.91", "0.30", "0.95"},
    {"AR38", "100", "300", "3.8", "3.8", "1.13", "0.38", "1.19"},
    {"AR42", "100", "300", "4.2", "4.2", "1.38", "0.46", "1.45"},
    {"AR46", "100", "300", "4.6", "4.2", "1.67", "0.46", "1.67"},
    {"AR50", "100", "300", "5.0", "4.2", "1.96", "0.46", "1.90"},
    {"AR55", "100", "300", "5.5", "4.2", "2.38", "0.46", "2.23"},
    {"AR60", "100", "300", "6.0", "4.6", "2.83", "0.55", "2.65"},
    {"AR65", "100", "300", "6.5", "5.0", "3.32", "0.66", "3.12"},
    {"AR70", "100", "300", "7.0", "5.5", "3.85", "0.79", "3.65"},
    {"AR76", "100", "300", "7.6", "6.0", "4.54", "0.94", "4.30"},
    {"AR82", "100", "300", "8.2", "6.5", "5.28", "1.12", "5.02"},
    {"AR90", "100", "300", "9.0", "7.0", "6.36", "1.28", "6.00"},
    {"AR100", "100", "300", "10.0", "7.6", "7.85", "1.51", "7.35"},
    {"AR110", "100", "300", "11.0", "8.2", "9.50", "1.76", "8.84"},
    {"AR120", "100", "200", "12.0", "7.6", "11.31", "2.27", "10.66"},
    {"AR130", "100", "200", "13.0", "8.2", "13.27", "2.64", "12.49"},
    {"AR140", "100", "150", "14.0", "8.2", "15.39", "3.52", "14.84"},
    {"CQ30", "150", "150", "3.0", "3.0", "0.47", "0.47", "0.74"},
    {"CQ38", "150", "150", "3.8", "3.8", "0.76", "0.76", "1.19"},
    {"DQ25", " 50", " 50", "2.5", "2.5", "0.98", "0.98", "1.54"},
    {"DQ30", " 50", " 50", "3.0", "3.0", "1.42", "1.42", "2.22"},
    {"AQ25", "100", "100", "2.5", "2.5", "0.49", "0.49", "0.77"},
    {"AQ30", "100", "100", "3.0", "3.0", "0.70", "0.70", "1.10"},
    {"AQ38", "100", "100", "3.8", "3.8", "1.13", "1.13", "1.77"},
    {"AQ50", "100", "100", "5.0", "5.0", "1.96", "1.96", "3.08"},
    {"AC60", "100", "150", "6.0", "4.6", "2.83", "1.10", "3.09"},
    {"AC70", "100", "150", "7.0", "5.5", "3.85", "1.58", "4.26"},
    {"AC82", "100", "100", "8.2", "6.5", "5.28", "2.24", "5.90"},
    {"AC90", "100", "150", "9.0", "7.0", "6.36", "2.57", "7.01"},
    {"AC100", "100", "150", "10.0", "7.6", "7.85", "3.03", "8.54"},
    {"AC110", "100", "150", "11.0", "8.2", "9.50", "3.52", "10.22"},
    {"AC120", "100", "100", "12.0", "7.6", "11.31", "4.54", "12.44"},
    {"AC130", "100", "100", "13.0", "8.2", "13.27", "5.28", "14.56"},
    {"AC140", "100", "100", "14.0", "8.2", "15.39", "5.28", "16.22"},
}};

// Builds the sheet (page type 3, A3 upright, header type 2, footer type 3: the title in the header
// area, the tables in the body area) into the report given; shows it and empties the report
// when `mostrar` is set.
void Imprimir_Tabelas_Tecnicas(TReporte& reporte, Apresentacao_Reporte& apresentacao, bool mostrar = true);

} // namespace orvalis
