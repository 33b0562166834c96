#pragma once
// Paper formats of report pages and the geometry of their header, footer and body areas.
// Every size is whole millimetres; x runs right from the left paper edge, y down from the top.
#include <array>
#include <string_view>

namespace orvalis {

inline constexpr int Numero_Tipos_Pagina = 18;

// Indexed by page type 1..18 (entry 0 unused).
inline constexpr std::array<int, Numero_Tipos_Pagina + 1> Largura_Pagina{
    0, 210, 297, 297, 420, 330, 483, 420, 594, 445, 619, 594, 841, 619, 866, 841, 1189, 866, 170};
inline constexpr std::array<int, Numero_Tipos_Pagina + 1> Altura_Pagina{
    0, 297, 210, 420, 297, 483, 330, 594, 420, 619, 445, 841, 594, 866, 619, 1189, 841, 1214, 120};
inline constexpr std::array<std::string_view, Numero_Tipos_Pagina + 1> Nome_Formato_Pagina{"",
                                                                                           "A4 Vertical",
                                                                                           "A4 Horizontal",
                                                                                           "A3 Vertical",
                                                                                           "A3 Horizontal",
                                                                                           "A3+ Vertical",
                                                                                           "A3+ Horizontal",
                                                                                           "A2 Vertical",
                                                                                           "A2 Horizontal",
                                                                                           "A2+ Vertical",
                                                                                           "A2+ Horizontal",
                                                                                           "A1 Vertical",
                                                                                           "A1 Horizontal",
                                                                                           "A1+ Vertical",
                                                                                           "A1+ Horizontal",
                                                                                           "A0 Vertical",
                                                                                           "A0 Horizontal",
                                                                                           "A0+ Vertical",
                                                                                           "A99Normal"};

// A page type outside 1..18 is taken as 1 (A4 upright) wherever a size is looked up.
constexpr int Tipo_Pagina_Valido(int tipo) {
    return tipo >= 1 && tipo <= Numero_Tipos_Pagina ? tipo : 1;
}

// Heights of the header and footer areas by area type 0..3 (other values clamp into 0..3).
int Altura_Area(int tipo_area);

struct Retangulo_mm {
    int Esquerda = 0, Topo = 0, Direita = 0, Fundo = 0;
    int Largura() const { return Direita - Esquerda; }
    int Altura() const { return Fundo - Topo; }
    bool operator==(const Retangulo_mm&) const = default;
};

// Area geometry of a page: upright (odd) pages keep the wider 16 mm margin at the bottom, turned
// (even) pages at the right; the body lies 5 mm below the header and 5 mm above the footer.
Retangulo_mm Area_Cabecalho(int tipo_pagina, int tipo_cabecalho);
Retangulo_mm Area_Rodape(int tipo_pagina, int tipo_rodape);
Retangulo_mm Area_Corpo(int tipo_pagina, int tipo_cabecalho, int tipo_rodape);

// Size of the page being shown, printed or exported (set by whoever shows a report).
struct Pagina_Actual {
    int Largura = 210;
    int Altura = 297;
    void Definir_Tipo(int tipo_pagina);
};
Pagina_Actual& Pagina_Corrente();

} // namespace orvalis
