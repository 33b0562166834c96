#pragma once
// The precast catalogues of the main window's tables: prestressed joists, clay blocks
// ("abobadilhas") and clay tiles ("tijoleiras"). One table each, read by the list windows, the
// sheets they print, the block table sheet and the picture generator, so that a piece has one name
// everywhere and its picture is found by that name ("Tijoleiras_B/" or "Tijoleiras_c/" + name).
#include <array>
#include <string_view>

namespace orvalis {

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

// A clay block or tile: its name, width at the rebate and height in mm, and weight of one unit.
// The name is the width and height in cm ("BL38x25x23": a block 38 cm wide, 25 cm high, 23 cm long;
// "C40x24": a tile 40 cm wide, 24 cm high).
struct Peca_Ceramica {
    std::string_view Nome;
    int Largura; // mm, at the rebate that rests on the joists
    int Altura;  // mm
    std::string_view Peso;
};
// Twelve of each, three widths per height, from the tallest height down: the order of the list
// windows and of the block table sheet.
inline constexpr std::array<Peca_Ceramica, 12> Tabela_Abobadilhas{{
    {"BL38x25x23", 380, 250, "9.8 kg"},
    {"BL30x25x23", 300, 250, "7.8 kg"},
    {"BL22x25x23", 220, 250, "5.7 kg"},
    {"BL38x20x23", 380, 200, "7.9 kg"},
    {"BL30x20x23", 300, 200, "6.2 kg"},
    {"BL22x20x23", 220, 200, "4.6 kg"},
    {"BL38x16x23", 380, 160, "6.3 kg"},
    {"BL30x16x23", 300, 160, "5.0 kg"},
    {"BL22x16x23", 220, 160, "3.6 kg"},
    {"BL38x12x23", 380, 120, "4.7 kg"},
    {"BL30x12x23", 300, 120, "3.7 kg"},
    {"BL22x12x23", 220, 120, "2.7 kg"},
}};
inline constexpr std::array<Peca_Ceramica, 12> Tabela_Tijoleiras{{
    {"C40x24", 400, 240, "9.6 kg"},
    {"C30x24", 300, 240, "7.2 kg"},
    {"C22x24", 220, 240, "5.3 kg"},
    {"C40x20", 400, 200, "8.0 kg"},
    {"C30x20", 300, 200, "6.0 kg"},
    {"C22x20", 220, 200, "4.4 kg"},
    {"C40x16", 400, 160, "6.4 kg"},
    {"C30x16", 300, 160, "4.8 kg"},
    {"C22x16", 220, 160, "3.5 kg"},
    {"C40x12", 400, 120, "4.8 kg"},
    {"C30x12", 300, 120, "3.6 kg"},
    {"C22x12", 220, 120, "2.6 kg"},
}};
// Pieces of one height in a row of the tables.
inline constexpr int Pecas_Por_Altura = 3;
// Length of the pieces (cm), drawn in their pictures.
inline constexpr int Comprimento_Abobadilha_cm = 23;
inline constexpr int Comprimento_Tijoleira_cm = 25;

} // namespace orvalis
