#pragma once
// The arithmetic of the report viewer: the size of a page on screen at a zoom, the zoom steps and
// the zoom rectangle, the scroll bars and where the page panel sits, the ruler ticks and the
// thumbnail column. Screen lengths are pixels; page lengths are millimetres, and a page at 100 %
// has 3.8592 screen pixels per millimetre. Every rounding is to the nearest whole number with
// halves to even, like the drawing of the pages.
#include "report/Imagem_RGB.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orvalis {

inline constexpr double Pixeis_Por_mm_Ecra = 3.8592;

inline constexpr double Zoom_Minimo = 20;
inline constexpr double Zoom_Maximo = 400;
inline constexpr double Passo_Zoom = 10;

// Rounds halves to even; values far outside any screen are clamped so that a runaway zoom never
// overflows an int.
int Arredondar_Visor(double v);

// A page side of `mm` millimetres on screen at `zoom` percent, in screen millimetres:
// round(mm x zoom / 100), one more when a side one millimetre shorter rounds to the same value, so
// that two neighbouring sizes never share a screen size.
int Tamanho_Ecra(int mm, double zoom);

// One zoom step up or down; the result stays within 20..400 %.
double Zoom_Aumentado(double zoom);
double Zoom_Diminuido(double zoom);

// --- Zoom rectangle: the user drags with the left button from (x0, y0) to (x1, y1) on the page. ---

enum class Efeito_Rectangulo { Nada, Repor, Ampliar };
struct Resultado_Rectangulo {
    Efeito_Rectangulo Efeito = Efeito_Rectangulo::Nada;
    double Zoom = 100;
    int Desvio_X = 0, Desvio_Y = 0;
};
// Smallest side, in pixels, of a rectangle that zooms.
inline constexpr int Lado_Minimo_Rectangulo = 30;
// Dragged up or to the left: back to 100 % with no offset. At least 30 x 30 pixels: the longer side
// (the height when they are equal) fills the page area less a 33 pixel margin, and the start point
// moves to the corner of the visible area. Anything smaller leaves zoom and offsets alone.
Resultado_Rectangulo Rectangulo_Zoom(double zoom, int desvio_x, int desvio_y, int x0, int y0, int x1, int y1,
                                     int largura_area, int altura_area);

// --- Scrolling. Offsets are page millimetres (0 or negative), positions percent of the page. ---

struct Barra_Deslocamento {
    bool Visivel = false;
    int Pagina = 100; // thumb size, percent
};
// A bar only when the visible side (mm) is shorter than the page on screen plus a 3 mm margin.
Barra_Deslocamento Barra_Para(double visivel_mm, int pagina_ecra_mm);
// The offset a scroll-bar position gives: -round(position x (page mm + 3) / 100).
int Desvio_Da_Barra(int posicao, int pagina_mm);
// After the layout is recomputed: a visible side that grew pulls a scrolled page so that its far
// edge meets the visible one; the page never starts right of the visible corner.
int Desvio_Apos_Layout(int desvio, double visivel_mm, double visivel_anterior_mm, int pagina_mm);
// Page Up and Page Down move a bar by up to 15 units, never past its ends.
inline constexpr int Passo_Tecla_Pagina = 15;
int Posicao_Apos_Tecla(int posicao, bool para_baixo, int minimo, int maximo);
// The mouse wheel over the page: each notch (120 eighths of a degree; a touchpad sends parts of a
// notch, which add up) moves the bar by 5 units, turned away from the user scrolling down, never
// past its ends. With Ctrl held the wheel zooms instead: one zoom step per whole notch, turned
// away from the user zooming in (Passos_Zoom_Roda: + in, - out).
inline constexpr int Passo_Roda = 5;
int Posicao_Apos_Roda(int posicao, int oitavos_grau, int minimo, int maximo);
int Passos_Zoom_Roda(int oitavos_grau);
// The page panel: its corner at round(offset x 3.8592 x zoom / 100) pixels, its side the page's
// screen size in pixels.
int Canto_Painel(int desvio, double zoom);
int Tamanho_Painel(int pagina_ecra_mm);
// Screen pixels to page millimetres from the page corner (cursor position, zoom rectangle).
int Pixeis_Para_mm(int pixeis, double zoom);

// --- Rulers ---

inline constexpr std::string_view Fonte_Regua = "MS Serif";
inline constexpr int Tamanho_Fonte_Regua = 7;
inline constexpr int Milimetros_Regua = 1260;
// At this zoom or less the rulers thin their ticks out.
inline constexpr double Zoom_Regua_Reduzida = 55;

enum class Tamanho_Marca { Curta, Media, Longa };
struct Marca_Regua {
    int Milimetro = 0;
    int Pixel = 0;
    Tamanho_Marca Tamanho = Tamanho_Marca::Curta;
    std::string Numero; // centimetres, over the long ticks only
};
// Pixel of millimetre i along a ruler: round((offset x 3.8592 x zoom + i x 3.8592 x zoom) / 100);
// i = 0 is where the "0" is written.
int Pixel_Regua(int desvio, int milimetro, double zoom);
// The ticks of millimetres 1..1260 in order. Above 55 %: every millimetre, a longer one every 5 and
// the longest with its centimetre every 10. At 55 % or less: every 4 mm on the horizontal ruler,
// every 5 mm on the vertical one, and the longest with its centimetre every 20.
std::vector<Marca_Regua> Marcas_Regua(bool horizontal, int desvio, double zoom);

// --- Thumbnail column ---

inline constexpr int Altura_Miniatura_Inicial = 150;
inline constexpr int Largura_Coluna_Inicial = 150;
// Pixels of an item left for the caption under the page picture.
inline constexpr int Margem_Legenda_Miniatura = 35;
inline constexpr TCor Cor_Borda_Miniatura = 0 + 96 * 256 + 191 * 65536; // (0, 96, 191)
inline constexpr int Largura_Borda_Miniatura = 2;
inline constexpr std::string_view Fonte_Legenda_Miniatura = "Verdana";
inline constexpr int Tamanho_Fonte_Legenda_Miniatura = 8; // bold, transparent background

// A page picture in an item of height `altura_item`: the scale in pixels per page millimetre, the
// picture size, and the zoom and pixels per millimetre its page is drawn with (96 dots per inch).
// The page's height fills the item less the caption; given the item's width, a turned page is made
// smaller still so that it stays within the column (less a margin at each side).
struct Geometria_Miniatura {
    double Escala = 0;
    int Largura = 0, Altura = 0;
    float Zoom = 0;
    float Pixeis_Por_mm = 0;
};
inline constexpr int Margem_Lateral_Miniatura = 20;
Geometria_Miniatura Calcular_Miniatura(int largura_mm, int altura_mm, int altura_item, int largura_item = 0);

// "Pág. 3  [ A4 Vertical ]".
std::string Legenda_Miniatura(int pagina, int tipo_pagina);
// The caption is written three times for a raised look: a black shadow, then two light colours.
struct Escrita_Legenda {
    int X = 0, Y = 0; // from the item's corner
    TCor Cor = 0;
};
std::array<Escrita_Legenda, 3> Escritas_Legenda(int altura_item);

// Dragging the column's border: it is caught within 20 pixels, the column stays between 20 pixels
// and the window width less 100, the items grow with it (150 + (width - 150) / 3, at least 150,
// 250 above 450 pixels) and the list is rebuilt when their height moved by more than 4 pixels.
inline constexpr int Alcance_Borda_Coluna = 20;
bool Junto_Da_Borda(int x, int borda);
int Largura_Coluna(int pedida, int largura_janela);
int Altura_Miniatura(int largura_coluna);
bool Reconstruir_Miniaturas(int altura_anterior, int altura_nova);

// With one page the column is hidden and the page area takes the window's width.
struct Geometria_Sem_Coluna {
    int Area_Esquerda = 5, Area_Largura = 0;
    int Barra_Esquerda = 35, Barra_Largura = 0;
};
Geometria_Sem_Coluna Calcular_Sem_Coluna(int largura_janela);

} // namespace orvalis
