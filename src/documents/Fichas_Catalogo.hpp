#pragma once
// The sheets of one deck slab type of the manufacturer's catalogue: the data sheet (A4 upright)
// with its generic data, the values for calculation and the material quantities, and the
// one-page type summary (A4 turned) with the type's picture, its main values and the company
// block. The values they compute from the type's texts are pure functions, below.
#include "catalogue/TPavimento.hpp"
#include "documents/Fichas_Comum.hpp"

#include <string>

namespace orvalis {

class Apresentacao_Reporte;
class TReporte;

// Weight of the deck sheet per m2 of slab, ESPCHAPA (mm) x 1.25 x 7.85 / 0.82, two decimals
// ("0.8" gives "9.57"). An unreadable thickness reads as 0.
std::string Texto_Peso_Chapa(const TPavimento& tipo);
// Litres of concrete per m2, round(PESOM2 x 1000 / 25) ("2.60" gives 104).
int Litros_Betao(const TPavimento& tipo);
// Largest distance between props (m) from the sheet thickness and the height, one decimal ("2.4").
std::string Texto_Escoramento(const TPavimento& tipo);

// Deck slab-type data sheet (page type 1): builds the page into the report given; shows it
// and empties the report when `mostrar` is set.
void Imprimir_Ficha_Tipo(const TPavimento& tipo, const Empresa_Reporte& empresa, TReporte& reporte,
                         Apresentacao_Reporte& apresentacao, bool mostrar = true);

// One-page type summary (page type 2); the sixth company line, when the configuration leaves it
// empty, is replaced by the default line.
void Imprimir_Resumo_Tipo(const TPavimento& tipo, const Empresa_Reporte& empresa, TReporte& reporte,
                          Apresentacao_Reporte& apresentacao, bool mostrar = true);

} // namespace orvalis
