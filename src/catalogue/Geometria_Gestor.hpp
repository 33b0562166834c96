#pragma once
// Where the calculation manager draws: each shown type is a strip 185 pixels high and 2160 wide,
// scrolled sideways by a bar running from 0 to 100, with its result cards side by side and, on
// the highlighted strip, three buttons that open the type's report, dynamics and data.
#include <array>

namespace orvalis {

inline constexpr int Altura_Item_Gestor = 185;
inline constexpr int Largura_Conteudo_Gestor = 2160;
inline constexpr int Deslocamento_Maximo_Gestor = 1400;
// The type card (name, section picture, position) is 230 wide; the result cards stand 190 apart
// and are drawn 186 wide, so that neighbours do not overlap.
inline constexpr int Largura_Cartao_Tipo_Gestor = 230;
inline constexpr int Largura_Cartao_Gestor = 186;
inline constexpr int Altura_Cartao_Gestor = 138;

// The cards of a strip, left to right.
enum Cartao_Gestor : int {
    Cartao_Tipo,
    Cartao_Resistencia,
    Cartao_Corte,
    Cartao_Flecha,
    Cartao_Vibracao,
    Cartao_Mecanicos,
    Cartao_Vigota,
    Cartao_Geometricos,
    Cartao_Informacao,
};
inline constexpr int Numero_Cartoes_Gestor = 9;

// Left edge of each card from the strip's left edge, before scrolling: the type card 20 in, the
// resistance card 265 further, each next card 190 further, and the geometric-data card 435 after
// the joist picture (which is wider than a card).
constexpr std::array<int, Numero_Cartoes_Gestor> Posicoes_Cartoes_Gestor() {
    std::array<int, Numero_Cartoes_Gestor> x{};
    x[Cartao_Tipo] = 20;
    x[Cartao_Resistencia] = x[Cartao_Tipo] + 265;
    for (int k = Cartao_Corte; k <= Cartao_Vigota; ++k)
        x[k] = x[k - 1] + 190;
    x[Cartao_Geometricos] = x[Cartao_Vigota] + 435;
    x[Cartao_Informacao] = x[Cartao_Geometricos] + 190;
    return x;
}

// The three buttons of the highlighted strip ("Ver Dimensionamento ...", "Ver Dinâmica ...",
// "Ver  Dados da Laje ..."): left edges before scrolling, and their top below the strip's top.
inline constexpr std::array<int, 3> X_Botoes_Item_Gestor = {700, 888, 1081};
inline constexpr int Topo_Botoes_Item_Gestor = 168;

// Pixels scrolled for a position of the sideways bar: position x 2160 / 100, rounded, at most 1400.
int Deslocamento_Gestor(int posicao_barra);
// The page of the sideways bar for a list this wide: the share of the 2160 pixels in view, in
// hundredths, rounded.
int Pagina_Barra_Gestor(int largura_lista);
// A strip's button shows only when it lies wholly inside the list: its left edge at 1 or more and
// its right edge at most 20 short of the list's width.
bool Botao_Item_Visivel(int esquerda, int largura, int largura_lista);

// The filter panel shows while the pointer is less than 500 pixels right of the panel's left edge;
// the panel stays 77 from the top, no further left than 8 and at least 100 inside the right edge.
inline constexpr int Topo_Painel_Filtros = 77;
bool Painel_Filtros_Visivel(int x_rato, int esquerda_painel);
int Esquerda_Painel_Filtros(int esquerda_pedida, int largura_lista);

} // namespace orvalis
