// The viewer's arithmetic: screen page sizes, zoom steps and the zoom rectangle, scroll bars and
// the page panel, ruler ticks and the thumbnail column.
#include "report/Geometria_Visor.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace orvalis;

TEST(Geometria_Visor, Tamanho_Da_Pagina_No_Ecra_Arredonda_Ao_Par_E_Soma_Um_Quando_Repete) {
    // mm, zoom, screen mm.
    const std::vector<std::tuple<int, double, int>> casos{
        {210, 100, 210},    // 209 rounds to 209: no step
        {297, 100, 297},    //
        {210, 400, 840},    //
        {210, 20, 43},      // 42 and 41.8 -> 42 both: one more
        {297, 20, 60},      // 59.4 and 59.2 -> 59
        {1214, 20, 244},    // 242.8 and 242.6 -> 243
        {210, 30, 64},      // 63 and 62.7 -> 63
        {210, 25, 53},      // 52.5 -> 52 (half to even) and 52.25 -> 52
        {210, 150, 315},    // 315 and 313.5 -> 314
        {297, 150, 446},    // 445.5 -> 446 and 444
        {483, 150, 724},    // 724.5 -> 724 (half to even), 723: no step
        {619, 150, 928},    // 928.5 -> 928, 927
        {297, 50, 149},     // 148.5 -> 148 and 148
        {841, 383.5, 3225}, // 3225.235 and 3221.4
    };
    for (const auto& [mm, zoom, esperado] : casos)
        EXPECT_EQ(Tamanho_Ecra(mm, zoom), esperado) << mm << " mm a " << zoom << " %";
}

TEST(Geometria_Visor, Passos_De_Zoom_Ficam_Entre_20_E_400) {
    const std::vector<std::tuple<double, double, double>> casos{
        // zoom, after +, after -
        {100, 110, 90}, {400, 400, 390},       {395, 400, 385},   {20, 30, 20}, {25, 35, 20},
        {30, 40, 20},   {137.5, 147.5, 127.5}, {1400, 400, 1390}, // a zoom above 400 from a zoom rectangle: +
                                                                  // brings it to 400
    };
    for (const auto& [zoom, mais, menos] : casos) {
        EXPECT_DOUBLE_EQ(Zoom_Aumentado(zoom), mais) << zoom;
        EXPECT_DOUBLE_EQ(Zoom_Diminuido(zoom), menos) << zoom;
    }
}

TEST(Geometria_Visor, Rectangulo_De_Zoom) {
    struct Caso {
        const char* nome;
        double zoom;
        int dx0, dy0, x0, y0, x1, y1, area_l, area_a;
        Efeito_Rectangulo efeito;
        double zoom_final;
        int dx_final, dy_final;
    };
    using E = Efeito_Rectangulo;
    const std::vector<Caso> casos{
        {"para a esquerda", 150, -10, -20, 300, 200, 100, 400, 800, 600, E::Repor, 100, 0, 0},
        {"para cima", 150, -10, -20, 100, 200, 300, 100, 800, 600, E::Repor, 100, 0, 0},
        {"para cima e esquerda", 150, -10, -20, 300, 200, 100, 100, 800, 600, E::Repor, 100, 0, 0},
        {"20 por 100", 150, -10, -20, 100, 100, 120, 200, 800, 600, E::Nada, 150, -10, -20},
        {"29 por 200", 150, -10, -20, 100, 100, 129, 300, 800, 600, E::Nada, 150, -10, -20},
        {"200 por 29", 150, -10, -20, 100, 100, 300, 129, 800, 600, E::Nada, 150, -10, -20},
        {"nulo", 150, -10, -20, 100, 100, 100, 100, 800, 600, E::Nada, 150, -10, -20},
        // Wider than tall: the width fills the area less 33 pixels; the start point moves to the
        // corner: -100 / 3.8592 = -25.9 -> -26, -50 / 3.8592 = -12.96 -> -13.
        {"largo", 100, 0, 0, 100, 50, 300, 150, 800, 600, E::Ampliar, 100 * 767.0 / 200, -26, -13},
        // Exactly 30 x 30, equal sides: the height decides.
        {"30 por 30", 100, 0, 0, 0, 0, 30, 30, 800, 333, E::Ampliar, 1000, 0, 0},
        {"quadrado", 100, 0, 0, 0, 0, 100, 100, 800, 433, E::Ampliar, 400, 0, 0},
        // At 200 % from offset -10: 386 px is 50.01 mm of the page -> -60.
        {"desviado", 200, -10, -5, 386, 0, 586, 100, 433, 600, E::Ampliar, 400, -60, -5},
        // A factor of exactly 1 leaves the offsets alone.
        {"factor 1", 100, -10, -20, 100, 100, 300, 150, 233, 600, E::Ampliar, 100, -10, -20},
    };
    for (const Caso& c : casos) {
        const Resultado_Rectangulo r =
            Rectangulo_Zoom(c.zoom, c.dx0, c.dy0, c.x0, c.y0, c.x1, c.y1, c.area_l, c.area_a);
        EXPECT_EQ(r.Efeito, c.efeito) << c.nome;
        EXPECT_DOUBLE_EQ(r.Zoom, c.zoom_final) << c.nome;
        EXPECT_EQ(r.Desvio_X, c.dx_final) << c.nome;
        EXPECT_EQ(r.Desvio_Y, c.dy_final) << c.nome;
    }
}

TEST(Geometria_Visor, Barras_De_Deslocamento_E_Painel_Da_Pagina) {
    // A bar only when the visible side is below the page on screen + 3 mm; thumb in percent.
    const std::vector<std::tuple<double, int, bool, int>> barras{
        {100, 210, true, 47},                             // 10000 / 213 = 46.9
        {212.9, 210, true, 100},                          // 99.95
        {213, 210, false, 100},                           // exactly page + 3: no bar
        {500, 210, false, 100},  {103.65, 297, true, 35}, // 34.55
    };
    for (const auto& [visivel, pagina, visivel_esperado, tamanho] : barras) {
        const Barra_Deslocamento b = Barra_Para(visivel, pagina);
        EXPECT_EQ(b.Visivel, visivel_esperado) << visivel << " " << pagina;
        if (b.Visivel) {
            EXPECT_EQ(b.Pagina, tamanho) << visivel << " " << pagina;
        }
    }

    // Position in percent of the page plus its 3 mm margin.
    EXPECT_EQ(Desvio_Da_Barra(0, 297), 0);
    EXPECT_EQ(Desvio_Da_Barra(50, 297), -150);
    EXPECT_EQ(Desvio_Da_Barra(100, 210), -213);
    EXPECT_EQ(Desvio_Da_Barra(50, 210), -106); // 106.5, half to even

    // offset, visible, visible before, page mm -> offset.
    const std::vector<std::tuple<int, double, double, int, int>> apos{
        {-50, 150, 100, 210, -63}, // grew while scrolled: the far edges meet (150 - 213)
        {-50, 100, 150, 210, -50}, // shrank: stays
        {-50, 150, 150, 210, -50}, // same size: stays
        {-50, 250, 100, 210, 0},   // grew past the page: back to the corner
        {0, 150, 100, 210, 0},     // not scrolled: stays
        {5, 100, 100, 210, 0},     // never right of the corner
    };
    for (const auto& [desvio, visivel, anterior, pagina, esperado] : apos)
        EXPECT_EQ(Desvio_Apos_Layout(desvio, visivel, anterior, pagina), esperado)
            << desvio << " " << visivel << " " << anterior;

    EXPECT_EQ(Posicao_Apos_Tecla(50, true, 0, 90), 65);
    EXPECT_EQ(Posicao_Apos_Tecla(80, true, 0, 90), 90);
    EXPECT_EQ(Posicao_Apos_Tecla(20, false, 0, 90), 5);
    EXPECT_EQ(Posicao_Apos_Tecla(10, false, 0, 90), 0);

    EXPECT_EQ(Canto_Painel(-50, 100), -193); // -192.96
    EXPECT_EQ(Canto_Painel(-50, 200), -386); // the offset is page millimetres, scaled by the zoom
    EXPECT_EQ(Canto_Painel(0, 250), 0);
    EXPECT_EQ(Tamanho_Painel(210), 810);  // 810.43
    EXPECT_EQ(Tamanho_Painel(297), 1146); // 1146.18

    EXPECT_EQ(Pixeis_Para_mm(386, 100), 100);
    EXPECT_EQ(Pixeis_Para_mm(386, 200), 50);
    EXPECT_EQ(Pixeis_Para_mm(386, 50), 200);
}

namespace {

const Marca_Regua* Marca(const std::vector<Marca_Regua>& m, int mm) {
    const auto it =
        std::find_if(m.begin(), m.end(), [mm](const Marca_Regua& x) { return x.Milimetro == mm; });
    return it == m.end() ? nullptr : &*it;
}

} // namespace

TEST(Geometria_Visor, Reguas_Acima_De_55_Por_Cento_Marcam_Cada_Milimetro) {
    for (const double zoom : {100.0, 56.0, 55.5}) {
        for (const bool horizontal : {true, false}) {
            const auto m = Marcas_Regua(horizontal, 0, zoom);
            ASSERT_EQ(m.size(), 1260u) << zoom;
            EXPECT_EQ(m[0].Tamanho, Tamanho_Marca::Curta);
            EXPECT_EQ(m[4].Tamanho, Tamanho_Marca::Media); // 5 mm
            EXPECT_EQ(m[9].Tamanho, Tamanho_Marca::Longa); // 1 cm
            EXPECT_EQ(m[9].Numero, "1");
            EXPECT_EQ(m[14].Tamanho, Tamanho_Marca::Media); // 15 mm
            EXPECT_TRUE(m[14].Numero.empty());
            EXPECT_EQ(m.back().Numero, "126");
        }
    }
    const auto m = Marcas_Regua(true, 0, 100);
    EXPECT_EQ(m[0].Pixel, 4);  // 3.86
    EXPECT_EQ(m[9].Pixel, 39); // 38.59
    // Scrolled 10 mm: millimetre 10 sits on the ruler's start, the "0" 10 mm before it.
    const auto d = Marcas_Regua(true, -10, 200);
    EXPECT_EQ(d[9].Pixel, 0);
    EXPECT_EQ(d[19].Pixel, 77); // 10 x 3.8592 x 2 = 77.18
    EXPECT_EQ(Pixel_Regua(-10, 0, 200), -77);
}

TEST(Geometria_Visor, Reguas_A_55_Por_Cento_Ou_Menos_Rareiam_As_Marcas) {
    for (const double zoom : {55.0, 20.0}) {
        const auto h = Marcas_Regua(true, 0, zoom);
        EXPECT_EQ(h.size(), 315u) << zoom; // every 4 mm
        ASSERT_NE(Marca(h, 4), nullptr);
        EXPECT_EQ(Marca(h, 4)->Tamanho, Tamanho_Marca::Curta);
        EXPECT_EQ(Marca(h, 5), nullptr);
        EXPECT_EQ(Marca(h, 10), nullptr);
        ASSERT_NE(Marca(h, 20), nullptr);
        EXPECT_EQ(Marca(h, 20)->Tamanho, Tamanho_Marca::Longa);
        EXPECT_EQ(Marca(h, 20)->Numero, "2");
        EXPECT_EQ(Marca(h, 40)->Numero, "4");
        EXPECT_EQ(Marca(h, 1260)->Numero, "126");
        EXPECT_TRUE(std::none_of(h.begin(), h.end(),
                                 [](const Marca_Regua& x) { return x.Tamanho == Tamanho_Marca::Media; }));

        const auto v = Marcas_Regua(false, 0, zoom);
        EXPECT_EQ(v.size(), 252u) << zoom; // every 5 mm
        EXPECT_EQ(Marca(v, 4), nullptr);
        EXPECT_EQ(Marca(v, 5)->Tamanho, Tamanho_Marca::Curta);
        EXPECT_EQ(Marca(v, 10)->Tamanho, Tamanho_Marca::Curta);
        EXPECT_TRUE(Marca(v, 10)->Numero.empty());
        EXPECT_EQ(Marca(v, 20)->Tamanho, Tamanho_Marca::Longa);
        EXPECT_EQ(Marca(v, 20)->Numero, "2");
    }
    EXPECT_EQ(Marca(Marcas_Regua(true, 0, 50), 20)->Pixel, 39); // 38.59
}

TEST(Geometria_Visor, Miniaturas) {
    // An A4 upright page in an item of 150: 115 pixels for the page's height.
    const Geometria_Miniatura a4 = Calcular_Miniatura(210, 297, 150);
    EXPECT_DOUBLE_EQ(a4.Escala, 115.0 / 297);
    EXPECT_EQ(a4.Largura, 81); // 81.31
    EXPECT_EQ(a4.Altura, 115);
    EXPECT_FLOAT_EQ(a4.Pixeis_Por_mm, 96 / 25.4f);
    EXPECT_NEAR(a4.Zoom * a4.Pixeis_Por_mm, a4.Escala, 1e-6); // one page millimetre is c pixels
    const Geometria_Miniatura a4h = Calcular_Miniatura(297, 210, 250);
    EXPECT_EQ(a4h.Largura, 304); // 297 x 215 / 210 = 304.07
    EXPECT_EQ(a4h.Altura, 215);
    // A turned A3 page in the first column (150 pixels) would be 163 pixels wide: it is made to
    // fit the column less its margins, 130 pixels, and keeps its proportions.
    const Geometria_Miniatura a3h = Calcular_Miniatura(420, 297, 150, 150);
    EXPECT_EQ(a3h.Largura, 130);
    EXPECT_EQ(a3h.Altura, 92);                                     // 297 x 130 / 420 = 91.9
    EXPECT_EQ(Calcular_Miniatura(210, 297, 150, 150).Altura, 115); // an upright page fits already

    EXPECT_EQ(Legenda_Miniatura(3, 1), "Pág. 3  [ A4 Vertical ]");
    EXPECT_EQ(Legenda_Miniatura(12, 18), "Pág. 12  [ A99Normal ]");
    EXPECT_EQ(Legenda_Miniatura(2, 16), "Pág. 2  [ A0 Horizontal ]");

    const auto e = Escritas_Legenda(150);
    EXPECT_EQ(e[0].X, 16);
    EXPECT_EQ(e[0].Y, 131);
    EXPECT_EQ(e[0].Cor, 0u);
    EXPECT_EQ(e[1].X, 13);
    EXPECT_EQ(e[1].Y, 128);
    EXPECT_EQ(e[1].Cor, 0xA6C2FFu); // (255, 194, 166), red in the low byte
    EXPECT_EQ(e[2].X, 12);
    EXPECT_EQ(e[2].Y, 128);
    EXPECT_EQ(e[2].Cor, 0xBAEBE4u);            // (228, 235, 186)
    EXPECT_EQ(Cor_Borda_Miniatura, 0xBF6000u); // (0, 96, 191)

    // Column width: between 20 and the window less 100.
    EXPECT_EQ(Largura_Coluna(10, 800), 20);
    EXPECT_EQ(Largura_Coluna(300, 800), 300);
    EXPECT_EQ(Largura_Coluna(750, 800), 700);
    EXPECT_EQ(Largura_Coluna(300, 100), 20); // a window too narrow keeps the smallest column

    const std::vector<std::pair<int, int>> alturas{{20, 150},  {100, 150}, {150, 150}, {153, 151},
                                                   {300, 200}, {450, 250}, {451, 250}, {700, 250}};
    for (const auto& [largura, altura] : alturas)
        EXPECT_EQ(Altura_Miniatura(largura), altura) << largura;
    EXPECT_FALSE(Reconstruir_Miniaturas(150, 154));
    EXPECT_TRUE(Reconstruir_Miniaturas(150, 155));
    EXPECT_TRUE(Reconstruir_Miniaturas(155, 150));

    EXPECT_TRUE(Junto_Da_Borda(170, 150));
    EXPECT_TRUE(Junto_Da_Borda(130, 150));
    EXPECT_FALSE(Junto_Da_Borda(171, 150));
    EXPECT_FALSE(Junto_Da_Borda(129, 150));

    const Geometria_Sem_Coluna s = Calcular_Sem_Coluna(800);
    EXPECT_EQ(s.Area_Esquerda, 5);
    EXPECT_EQ(s.Area_Largura, 762);
    EXPECT_EQ(s.Barra_Esquerda, 35);
    EXPECT_EQ(s.Barra_Largura, 732);
}

TEST(Geometria_Visor, Zoom_Desmedido_Nao_Transborda) {
    EXPECT_EQ(Arredondar_Visor(1e300), 1000000000);
    EXPECT_EQ(Arredondar_Visor(-1e300), -1000000000);
    EXPECT_EQ(Arredondar_Visor(std::nan("")), 0);
    EXPECT_GT(Tamanho_Ecra(1214, 1e12), 0);
}
