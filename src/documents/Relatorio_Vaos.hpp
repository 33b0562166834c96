#pragma once
// "Tabela de Vãos Admissíveis": the load-span table of a catalogue on A4 landscape sheets, one
// height of slab per sheet (continued on the next when the types of a height do not fit). The
// heading states the loads, the span arrangement, the deflection limit and the rules; each row is a
// type, each column an imposed load, each cell the largest span with a letter for the check that
// stops it one step further, explained in the legend.
#include "catalogue/Catalogo_Pavimentos.hpp"
#include "catalogue/Tabela_Vaos.hpp"
#include "documents/Fichas_Comum.hpp"

namespace orvalis {

class Apresentacao_Reporte;
class TReporte;

void Imprimir_Tabela_Vaos(const Catalogo_Pavimentos& catalogo, const Tabela_Vaos_Admissiveis& tabela,
                          const Empresa_Reporte& empresa, TReporte& reporte,
                          Apresentacao_Reporte& apresentacao, bool mostrar = true);

} // namespace orvalis
