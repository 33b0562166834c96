/*
 * Implements the viewer arithmetic declared in the header as free functions that keep no state:
 * millimetres and zoom percentages become screen pixels and back, scroll-bar positions become page
 * offsets, key and wheel input become bar positions, and the thumbnail column's width becomes item
 * and picture sizes. Almost every result passes through Arredondar_Visor, so one rounding rule
 * (halves to even, clamped, NaN as 0) is used throughout and results agree with each other.
 */
#include "report/Geometria_Visor.hpp"

#include "report/Formatos_Pagina.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvalis {

int Arredondar_Visor(double v) {
    constexpr double limite = 1.0e9;
    // nearbyint follows the current rounding mode, which by default rounds halves to even (2.5
    // gives 2, 3.5 gives 4). The ±1e9 clamp keeps the cast within int range.
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -limite, limite)));
}

int Tamanho_Ecra(int mm, double zoom) {
    const int tamanho = Arredondar_Visor(mm * zoom / 100);
    // Example: 10 mm at 20 % is 2.0, giving 2; 9 mm gives 1.8, also 2, so the result is 3. 10 mm
    // at 15 % is 1.5, giving 2; 9 mm gives 1.35, giving 1, so it stays 2.
    return Arredondar_Visor((mm - 1) * zoom / 100) == tamanho ? tamanho + 1 : tamanho;
}

double Zoom_Aumentado(double zoom) {
    return std::min(zoom + Passo_Zoom, Zoom_Maximo);
}

double Zoom_Diminuido(double zoom) {
    return std::max(zoom - Passo_Zoom, Zoom_Minimo);
}

Resultado_Rectangulo Rectangulo_Zoom(double zoom, int desvio_x, int desvio_y, int x0, int y0, int x1, int y1,
                                     int largura_area, int altura_area) {
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    if (dx < 0 || dy < 0) return {Efeito_Rectangulo::Repor, 100, 0, 0};
    if (dx < Lado_Minimo_Rectangulo || dy < Lado_Minimo_Rectangulo)
        return {Efeito_Rectangulo::Nada, zoom, desvio_x, desvio_y};

    // Example: an 800 x 600 area and a 200 x 100 drag use the width, so e = 767 / 200 = 3.835, and
    // 100 % becomes 383.5 %.
    const double e =
        dx > dy ? static_cast<double>(largura_area - 33) / dx : static_cast<double>(altura_area - 33) / dy;
    Resultado_Rectangulo r{Efeito_Rectangulo::Ampliar, zoom * e, desvio_x, desvio_y};
    // The start point is converted to page millimetres at the old zoom and subtracted. Example: x0
    // = 386 at 100 % is about 100.02 mm, so an offset of 0 becomes -100.
    if (r.Zoom != zoom) {
        r.Desvio_X = Arredondar_Visor(desvio_x - x0 / Pixeis_Por_mm_Ecra * 100 / zoom);
        r.Desvio_Y = Arredondar_Visor(desvio_y - y0 / Pixeis_Por_mm_Ecra * 100 / zoom);
    }
    return r;
}

Barra_Deslocamento Barra_Para(double visivel_mm, int pagina_ecra_mm) {
    if (visivel_mm >= pagina_ecra_mm + 3) return {};
    // Example: 200 mm visible of a 297 mm page gives 200 < 300, so a bar with a thumb of
    // round(66.67) = 67 %.
    return {true, Arredondar_Visor(visivel_mm * 100 / (pagina_ecra_mm + 3))};
}

int Desvio_Da_Barra(int posicao, int pagina_mm) {
    // Example: position 50 on a 297 mm page gives -round(150) = -150.
    return -Arredondar_Visor(static_cast<double>(posicao) * (pagina_mm + 3) / 100);
}

int Desvio_Apos_Layout(int desvio, double visivel_mm, double visivel_anterior_mm, int pagina_mm) {
    // Example: 250 mm visible on a 297 mm page gives -50. A visible side longer than page + 3
    // gives a positive value, which the min then turns into 0.
    if (visivel_mm > visivel_anterior_mm && desvio < 0) desvio = Arredondar_Visor(visivel_mm - pagina_mm - 3);
    return std::min(desvio, 0);
}

int Posicao_Apos_Tecla(int posicao, bool para_baixo, int minimo, int maximo) {
    const int nova = para_baixo ? posicao + Passo_Tecla_Pagina : posicao - Passo_Tecla_Pagina;
    return std::max(minimo, std::min(nova, maximo));
}

int Posicao_Apos_Roda(int posicao, int oitavos_grau, int minimo, int maximo) {
    // Turned away from the user (positive angle) the page goes up, so the bar goes towards its start.
    const long nova = posicao - std::lround(static_cast<double>(oitavos_grau) * Passo_Roda / 120.0);
    return static_cast<int>(std::max<long>(minimo, std::min<long>(nova, maximo)));
}

int Passos_Zoom_Roda(int oitavos_grau) {
    // Integer division truncates towards zero: 119 gives 0 and -240 gives -2.
    return oitavos_grau / 120;
}

int Canto_Painel(int desvio, double zoom) {
    return Arredondar_Visor(desvio * Pixeis_Por_mm_Ecra * zoom / 100);
}

int Tamanho_Painel(int pagina_ecra_mm) {
    return Arredondar_Visor(pagina_ecra_mm * Pixeis_Por_mm_Ecra);
}

int Pixeis_Para_mm(int pixeis, double zoom) {
    return Arredondar_Visor(pixeis / Pixeis_Por_mm_Ecra * 100 / zoom);
}

int Pixel_Regua(int desvio, int milimetro, double zoom) {
    // The offset and the millimetre are added before the single rounding, so each tick lands on
    // its own rounded pixel.
    return Arredondar_Visor((desvio * Pixeis_Por_mm_Ecra * zoom + milimetro * Pixeis_Por_mm_Ecra * zoom) /
                            100);
}

std::vector<Marca_Regua> Marcas_Regua(bool horizontal, int desvio, double zoom) {
    const bool reduzida = zoom <= Zoom_Regua_Reduzida;
    // Example at 55 % or less on the horizontal ruler: millimetre 10 is neither a multiple of 20
    // nor of 4, so it is skipped; 40 becomes a long tick.
    const int passo_curto = !reduzida ? 1 : horizontal ? 4 : 5;
    const int passo_longo = reduzida ? 20 : 10;
    std::vector<Marca_Regua> marcas;
    for (int i = 1; i <= Milimetros_Regua; ++i) {
        Marca_Regua m{i, 0, Tamanho_Marca::Curta, {}};
        if (i % passo_longo == 0) {
            m.Tamanho = Tamanho_Marca::Longa;
            m.Numero = std::to_string(i / 10);
        } else if (!reduzida && i % 5 == 0) {
            m.Tamanho = Tamanho_Marca::Media;
        } else if (i % passo_curto != 0) {
            continue;
        }
        m.Pixel = Pixel_Regua(desvio, i, zoom);
        marcas.push_back(std::move(m));
    }
    return marcas;
}

Geometria_Miniatura Calcular_Miniatura(int largura_mm, int altura_mm, int altura_item, int largura_item) {
    Geometria_Miniatura g;
    // A size of zero or less returns every field as zero.
    if (altura_mm <= 0 || largura_mm <= 0) return g;
    // Example: A4 upright (210 x 297) in a 250 x 180 item: (250 - 35) / 297 = 0.7239 is below (180
    // - 20) / 210 = 0.762, so the picture is 152 x 215.
    g.Escala = static_cast<double>(altura_item - Margem_Legenda_Miniatura) / altura_mm;
    if (largura_item > 0)
        g.Escala =
            std::min(g.Escala, static_cast<double>(largura_item - Margem_Lateral_Miniatura) / largura_mm);
    g.Largura = Arredondar_Visor(largura_mm * g.Escala);
    g.Altura = Arredondar_Visor(altura_mm * g.Escala);
    g.Zoom = static_cast<float>(g.Escala * 25.4 / 96);
    g.Pixeis_Por_mm = static_cast<float>(96 / 25.4);
    return g;
}

std::string Legenda_Miniatura(int pagina, int tipo_pagina) {
    return "Pág. " + std::to_string(pagina) + "  [ " +
           std::string(Nome_Formato_Pagina[static_cast<std::size_t>(Tipo_Pagina_Valido(tipo_pagina))]) + " ]";
}

std::array<Escrita_Legenda, 3> Escritas_Legenda(int altura_item) {
    // Colours are packed as red + green x 256 + blue x 65536, like Cor_Borda_Miniatura. The shadow
    // sits 3 pixels right and below the last, topmost write.
    return {{{16, altura_item - 19, 0},
             {13, altura_item - 22, 255 + 194 * 256 + 166 * 65536},
             {12, altura_item - 22, 228 + 235 * 256 + 186 * 65536}}};
}

bool Junto_Da_Borda(int x, int borda) {
    return std::abs(x - borda) <= Alcance_Borda_Coluna;
}

int Largura_Coluna(int pedida, int largura_janela) {
    // The max is taken last, so in a window narrower than 120 pixels the 20-pixel minimum wins.
    return std::max(20, std::min(pedida, largura_janela - 100));
}

int Altura_Miniatura(int largura_coluna) {
    if (largura_coluna > 450) return 250;
    // Example: a width of 300 gives 200, and a width of 100 gives 150 - 16 = 134, raised to 150.
    return std::max(Altura_Miniatura_Inicial, 150 + (largura_coluna - 150) / 3);
}

bool Reconstruir_Miniaturas(int altura_anterior, int altura_nova) {
    return std::abs(altura_nova - altura_anterior) > 4;
}

Geometria_Sem_Coluna Calcular_Sem_Coluna(int largura_janela) {
    // Example: an 800-pixel window gives an area at 5 with width 762 and a bar at 35 with width
    // 732.
    return {5, largura_janela - 38, 35, largura_janela - 68};
}

} // namespace orvalis
