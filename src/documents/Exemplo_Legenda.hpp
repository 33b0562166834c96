#pragma once
// "Exemplo da legenda": a small page (type 18) on which the user sees how the reports will print
// the company block, that is the user logo and the six company lines, each in its own font, in a
// framed box like the foot of the report sheets.
#include "core/Config_Utilizador.hpp"

namespace orvalis {

class Apresentacao_Reporte;
class TReporte;

// Builds the page from this company record (nullptr: the one the reports print from) and shows
// it; the report is emptied afterwards when shown.
void Imprimir_Exemplo_Legenda(const Registo_Utilizador* registo, TReporte& reporte, Apresentacao_Reporte& ap,
                              bool mostrar = true);

} // namespace orvalis
