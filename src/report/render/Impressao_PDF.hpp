#pragma once
// The file printer: a print of the set-up windows written as one PDF file. A file holds one print
// job, so every page and every copy of the print goes into the same document, one PDF page each,
// in printing order. The file is written beside its place and renamed into it, so a failed print
// leaves whatever file was there before.
#include "core/Resultado.hpp"
#include "report/Calculos_Impressao.hpp"
#include "report/UReporte.hpp"

#include <filesystem>
#include <utility>
#include <vector>

namespace orvalis {

// The paper sizes the file printer offers, in tenths of a millimetre (width x height, upright), in
// the order of the paper choices: A4, A3, A3+, A2, A2+, A1, A1+, A0, A0+ (each "+" size inside the
// range a printer's paper must fall in to offer that format).
const std::vector<std::pair<int, int>>& Papeis_Impressora_PDF();

// Writes the print: the pages in the given order, each as many times as its copies, as target alvo
// (1..17). Every page lies on the paper the target names (its format, turned for an even target):
// a file has no paper loaded to keep, so the paper is always the one chosen; nor has it
// unprintable margins. Fails, with
// the file untouched, when there is nothing to print, a page is not in the report, the target is
// outside 1..17 or the file cannot be written.
Resultado Imprimir_PDF(const TReporte& reporte, const std::vector<Impressao_Pagina>& paginas, int alvo,
                       const std::filesystem::path& destino);

} // namespace orvalis
