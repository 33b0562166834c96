#pragma once
// The sheets of the precast catalogues opened from the main window: the joist table and one
// joist, one block, one tile, the picture of every slab-type panel, and the table of blocks.
// Joists, blocks and tiles are fixed lists of the program; their pictures come from the data tree
// ("Vigotas/", "Tijoleiras_B/", "Tijoleiras_c/"), and a missing picture leaves its box empty.
#include "catalogue/Pecas_Prefabricadas.hpp"
#include "documents/Fichas_Comum.hpp"

namespace orvalis {

class Apresentacao_Reporte;
class TReporte;

// Joist table sheet (page type 2).
void Imprimir_Tabela_Vigotas(const Empresa_Reporte& empresa, TReporte& reporte,
                             Apresentacao_Reporte& apresentacao, bool mostrar = true);
// Sheet of joist, block or tile `item` (1-based; an item outside the list prints nothing).
void Imprimir_Ficha_Vigota(int item, const Empresa_Reporte& empresa, TReporte& reporte,
                           Apresentacao_Reporte& apresentacao, bool mostrar = true);
void Imprimir_Ficha_Abobadilha(int item, const Empresa_Reporte& empresa, TReporte& reporte,
                               Apresentacao_Reporte& apresentacao, bool mostrar = true);
void Imprimir_Ficha_Tijoleira(int item, const Empresa_Reporte& empresa, TReporte& reporte,
                              Apresentacao_Reporte& apresentacao, bool mostrar = true);
// Panel picture sheet (page type 4): the picture of every slab-type panel with the frame.
void Imprimir_Imagem_Paineis(TReporte& reporte, Apresentacao_Reporte& apresentacao, bool mostrar = true);
// Block table sheet (page type 4): the blocks' pictures (in-memory pictures) with their names, and
// the factory block.
void Imprimir_Tabela_Abobadilhas(const Empresa_Reporte& empresa, TReporte& reporte,
                                 Apresentacao_Reporte& apresentacao, bool mostrar = true);

} // namespace orvalis
