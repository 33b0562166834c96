#pragma once
// The limits a report keeps, whatever a script file asks for. A script is outside input: without
// bounds a small file could ask for millions of pages or a picture larger than memory, and the
// program would run for minutes or be killed instead of answering.
//
//   pages per report            2 000      (the longest document the program writes has a few dozen)
//   commands per page         200 000      (a dense chart page holds a few thousand)
//   pixels of an exported page  100 000 000 (100 megapixels: an A1 sheet at 300 dpi is 70)
//
// A script that goes beyond them is refused with a Portuguese message naming the limit and the
// line; an export beyond the pixel limit is refused before any drawing.
#include "core/Resultado.hpp"

#include <cstddef>
#include <cstdint>

namespace orvalis {

inline constexpr int Maximo_Paginas_Reporte = 2000;
inline constexpr std::size_t Maximo_Comandos_Pagina = 200000;
inline constexpr std::int64_t Maximo_Pixeis_Imagem = 100000000;

// Width and height in pixels of a page of the given size in mm drawn at `dpi`, as the export
// rounds them.
std::int64_t Pixeis_Largura(int mm, int dpi);

// Feito when a page of that size at that resolution stays within the pixel limit; otherwise the
// message that says how large it would be and what to do.
Resultado Verificar_Pixeis_Pagina(int largura_mm, int altura_mm, int dpi);

} // namespace orvalis
