#pragma once
// The zone boundaries of the OM-RMS90 comfort chart: seven tables, one per total damping of the
// floor (1 % to 7 %), of 72 rows; each row holds one point (frequency in Hz, modal mass in kg) of
// each of the six boundary curves, in the order Interdita, F, E, D, C, B. Boundary curve k is the
// polyline through the k-th point of rows 0 to 71. Zone A is not tabulated (see Zona_A).
//
// The tables are a plain text file (data/Genericos/OMRMS90.txt in the sources):
//   - blank lines and lines starting with '#' are comments;
//   - each table starts with a line "AMORTECIMENTO <D>", D = 1 .. 7 in that order;
//   - then 72 lines "<row> f1 M1 f2 M2 f3 M3 f4 M4 f5 M5 f6 M6", row = 0 .. 71 in order, numbers
//     separated by blanks or tabs, decimal point;
//   - frequencies lie in 1 .. 21 Hz and masses in 100 .. 100000 kg; along each curve the frequency
//     never falls from row 0 to row 70 (row 71 is replaced when a chart is drawn).
// Lines may end in LF or CR LF.
#include "core/Resultado.hpp"

#include <array>
#include <filesystem>
#include <istream>
#include <string>

namespace orvalis {

inline constexpr int Amortecimentos_OMRMS90 = 7; // tables for D = 1 .. 7 %
inline constexpr int Linhas_OMRMS90 = 72;
inline constexpr int Curvas_OMRMS90 = 6;

// Index of each boundary curve within a row.
enum Curva_OMRMS90 { Curva_Interdita = 0, Curva_F, Curva_E, Curva_D, Curva_C, Curva_B };

// The zone that lies below each curve (down to the next curve), in curve order.
inline constexpr std::array<const char*, Curvas_OMRMS90> Nomes_Zonas_OMRMS90 = {
    "Zona Interdita", "Zona F", "Zona E", "Zona D", "Zona C", "Zona B"};

struct Ponto_OMRMS90 {
    double Frequencia = 0; // Hz
    double Massa = 0;      // kg
};
using Linha_OMRMS90 = std::array<Ponto_OMRMS90, Curvas_OMRMS90>;
using Tabela_OMRMS90 = std::array<Linha_OMRMS90, Linhas_OMRMS90>;

// Zone A: above curve B, bounded by the fixed polyline (1, 100000), (20, 100000), (20, 100).
inline constexpr std::array<Ponto_OMRMS90, 3> Zona_A = {{{1, 100000}, {20, 100000}, {20, 100}}};

struct Tabelas_OMRMS90 {
    std::array<Tabela_OMRMS90, Amortecimentos_OMRMS90> Tabelas{}; // index D - 1
    // Done once all seven tables were read; until then a failure, with the reason when reading
    // stopped on one.
    Resultado Leitura{false, {}, 0};
};

// Reads the tables. A missing file or malformed content leaves every table zero and Leitura a
// failure with the reason (and the line, for malformed content); nothing is thrown.
Tabelas_OMRMS90 Ler_Tabelas_OMRMS90(const std::filesystem::path& ficheiro);
Tabelas_OMRMS90 Ler_Tabelas_OMRMS90(std::istream& entrada);

// The table the chart draws for damping D (%): table D with row 71 set to (20, 100) for all six
// curves, so that every zone closes down the chart's right edge. D outside 1 .. 7 is taken as the
// nearest of them.
Tabela_OMRMS90 Tabela_Grafico(const Tabelas_OMRMS90& tabelas, int amortecimento);

} // namespace orvalis
