#pragma once
// Where the calculation manager draws, from the room the screen leaves it.
//
// The window: title band on top, the filter panel in a column on the left, beside the list of
// strips, and one row at the bottom with the deflection limit and the window's buttons. Its size
// is taken from the screen's available area less the window manager's frame, so that the bottom
// row is always on the screen, and its height holds a whole number of strips.
//
// A strip: one per shown type, its result cards side by side (the type with its section picture,
// the three checks, vibration, mechanical data, the joist picture, geometric data, information),
// and under them, on the highlighted strip, the lines about the filling concrete, the central
// support and the sheet, then the three buttons that open the type's report, dynamics and data.
// The cards are drawn at a scale set by the height of a line of card text, so that a larger font
// gives larger cards rather than crowded ones; the two picture cards keep their pictures' width. Sideways the strip moves one card at a time and only
// whole cards are drawn; the lines and the buttons stay in view.
#include <array>

namespace orvalis {

struct Caixa_Gestor {
    int X = 0, Y = 0, Largura = 0, Altura = 0;
    int Direita() const { return X + Largura; }
    int Fundo() const { return Y + Altura; }
    bool operator==(const Caixa_Gestor&) const = default;
};
// Wholly inside (edges may touch).
bool Dentro(const Caixa_Gestor& interior, const Caixa_Gestor& exterior);
// Sharing some area (touching edges do not count).
bool Sobrepostas(const Caixa_Gestor& a, const Caixa_Gestor& b);

// The frame the window manager draws around a window (title bar on top).
struct Margens_Gestor {
    int Esquerda = 0, Topo = 0, Direita = 0, Fundo = 0;
};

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

// The layout at scale 1, drawn for lines of card text 14 pixels apart: strips 185 high, cards 138
// high; the type card (name, section picture, position) 230 wide, the result cards 186 wide and
// 190 apart, the joist picture 400 wide.
inline constexpr int Altura_Linha_Base_Gestor = 14;
inline constexpr int Altura_Item_Base_Gestor = 185;
inline constexpr int Altura_Cartao_Base_Gestor = 138;
inline constexpr int Largura_Cartao_Base_Gestor = 186;
inline constexpr int Largura_Tipo_Base_Gestor = 230;
inline constexpr int Largura_Vigota_Base_Gestor = 400;

// Left edge of each card from the strip's left edge at scale 1, before scrolling: the type card 20
// in, the resistance card 265 further, each next card 190 further, and the geometric-data card 435
// after the joist picture (which is wider than a card).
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

// What the window measures of its own parts, in pixels.
struct Partes_Gestor {
    int Altura_Faixa = 36;        // the title band
    int Altura_Linha_Botoes = 30; // the bottom row (deflection limit and buttons)
    int Largura_Filtros = 250;    // the filter panel's column
    int Margem = 9;               // around the window's contents
    int Espaco = 6;               // between the band, the body and the bottom row; panel to list
    int Barra = 16;               // thickness of a scroll bar
    int Altura_Linha_Cartao = 17; // one line of card text
    int Largura_Botao_Item = 180; // the three buttons of the highlighted strip
    int Altura_Botao_Item = 22;
    bool Dois_Tramos = false; // two spans: a central-support line under the highlighted strip
};

// The strips of a list of a given size.
struct Faixas_Gestor {
    double Escala = 1;
    int Altura_Item = Altura_Item_Base_Gestor; // whole strips fill the list's height
    int Itens_Visiveis = 1;
    int Topo_Cartoes = 6, Altura_Cartao = Altura_Cartao_Base_Gestor;
    std::array<int, Numero_Cartoes_Gestor> X_Cartoes{};       // before scrolling
    std::array<int, Numero_Cartoes_Gestor> Largura_Cartoes{}; // the type card as wide as its picture
    int Largura_Conteudo = 0;                                 // the whole strip, unscrolled
    // Under the cards, in the list's coordinates (they do not scroll sideways): the lines of the
    // highlighted strip, one under the other, then the three buttons in a row.
    int X_Linhas = 0, Topo_Linhas = 0, Altura_Linha = 0, Numero_Linhas = 2;
    std::array<Caixa_Gestor, 3> Botoes{}; // from the strip's top left corner
    // Sideways positions 0 .. Passo_Maximo: at position p the card p is the first in view.
    int Passo_Maximo = 0;
    int Cartoes_Por_Pagina = 1; // whole cards in view at position 0
};

Faixas_Gestor Medir_Faixas(int largura_lista, int altura_lista, const Partes_Gestor& partes);
// Pixels the strip is moved left at a sideways position (clamped to 0 .. Passo_Maximo).
int Deslocamento_Passo(const Faixas_Gestor& f, int passo);
// A card is drawn only when it lies wholly inside the list at that sideways position.
bool Cartao_Visivel(const Faixas_Gestor& f, int cartao, int passo, int largura_lista);
// A strip's button shows only when it lies wholly inside the list: its left edge at 1 or more and
// its right edge at most 20 short of the list's width.
bool Botao_Item_Visivel(int esquerda, int largura, int largura_lista);

// The window and its parts: the client area in the screen's coordinates, the parts in the
// window's, the list's viewport (less its scroll bars) and its strips.
struct Disposicao_Gestor {
    Caixa_Gestor Janela;
    Caixa_Gestor Faixa, Filtros, Lista, Vista, Linha_Botoes;
    Faixas_Gestor Faixas;
};

// The largest window the area takes, up to the width of a whole strip and the height of three
// strips, its height cut to a whole number of strips; centred in the area.
Disposicao_Gestor Dispor_Gestor(const Caixa_Gestor& area_disponivel, const Margens_Gestor& moldura,
                                const Partes_Gestor& partes);

} // namespace orvalis
