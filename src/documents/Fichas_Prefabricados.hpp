#pragma once
// The sheets of the precast catalogues opened from the main window: the joist table and one
// joist, one block, one tile, the picture of every slab-type panel, and the table of blocks.
// Joists, blocks and tiles are fixed lists of the program; their pictures come from the data tree
// ("Vigotas/", "Tijoleiras_B/", "Tijoleiras_c/"), and a missing picture leaves its box empty.
#include "documents/Fichas_Comum.hpp"

#include <array>
#include <string_view>

namespace orvalis {

class Apresentacao_Reporte;
class TReporte;

// A prestressed joist: its wires (top, middle, bottom; middle empty when it has none) and weight.
struct Vigota_Prefabricada {
    std::string_view Nome; // "V3": picture "Vigotas/V3.BMP"
    std::string_view Superior, Media, Inferior;
    std::string_view Peso; // "18.4 kg / m"
};
// Texts in UTF-8 (the diameter sign).
inline constexpr std::array<Vigota_Prefabricada, 3> Tabela_Vigotas{{
    {"V3", "1 Ø 4", "", "3 Ø 5", "18.4 kg / m"},
    {"V4", "1 Ø 4", "1 Ø 4", "3 Ø 5", "18.5 kg / m"},
    {"V5", "1 Ø 4", "1 Ø 5", "4 Ø 5", "18.5 kg / m"},
}};

// A clay block ("abobadilha") or tile ("tijoleira"): its name, width at the rebate and height in
// mm, and weight of one unit.
struct Peca_Ceramica {
    std::string_view Nome;
    int Largura; // mm, at the rebate that rests on the joists
    int Altura;  // mm
    std::string_view Peso;
};
// The twelve blocks of the block list window, grouped by height (250, 200, 160, 120 mm).
extern const std::array<Peca_Ceramica, 12> Tabela_Abobadilhas;
// The twelve tiles of the tile list window, grouped by height (240, 200, 160, 120 mm).
extern const std::array<Peca_Ceramica, 12> Tabela_Tijoleiras;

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
