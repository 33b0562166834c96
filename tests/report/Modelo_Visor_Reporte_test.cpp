// The viewer's model over a real report: showing, page choice, zoom without pages, layout and
// scrolling, the display switches, the thumbnail column and the print set-up choice; and its texts.
#include "report/Formatos_Pagina.hpp"
#include "report/Modelo_Visor_Reporte.hpp"
#include "report/Textos_Visor_Reporte.hpp"
#include "report/UComandos.hpp"

#include <gtest/gtest.h>
#include <initializer_list>
#include <set>
#include <vector>

using namespace orvalis;

namespace {

TReporte Reporte_De(const std::vector<int>& tipos) {
    TReporte r;
    for (const int t : tipos)
        r.AdicionarPagina(TPagina(t, 0, 0));
    return r;
}

// The display switches and the current page size are process-wide: every test leaves them as found.
class Modelo_Visor : public ::testing::Test {
protected:
    void SetUp() override { Pagina_Corrente().Definir_Tipo(1); }
    void TearDown() override {
        Preto_Branco = Alta_Definicao = false;
        Pagina_Corrente().Definir_Tipo(1);
    }
};

} // namespace

TEST_F(Modelo_Visor, Janela_De_Impressao_Segundo_Paginas_E_Formatos) {
    const std::vector<std::pair<std::vector<int>, Janela_Impressao>> casos{
        {{}, Janela_Impressao::Nenhuma},           {{1}, Janela_Impressao::Uma_Pagina},
        {{4}, Janela_Impressao::Uma_Pagina},       {{1, 1, 1}, Janela_Impressao::Reporte},
        {{4, 4}, Janela_Impressao::Reporte},       {{1, 1, 2}, Janela_Impressao::Uma_Pagina}, // mixed formats
        {{2, 1, 1}, Janela_Impressao::Uma_Pagina},
    };
    for (const auto& [tipos, janela] : casos) {
        TReporte r = Reporte_De(tipos);
        EXPECT_EQ(Escolher_Janela_Impressao(r), janela) << r.NumeroPaginas();
        EXPECT_EQ(Modelo_Visor_Reporte(r).Janela_Para_Imprimir(), janela);
    }
}

TEST_F(Modelo_Visor, Mostrar_Comeca_Na_Pagina_1_Com_Alta_Definicao_E_A_Cores) {
    TReporte r = Reporte_De({4, 1, 1});
    Alta_Definicao = false;
    Preto_Branco = true;
    Modelo_Visor_Reporte v(r);
    v.Mostrar();
    EXPECT_EQ(v.Pagina(), 1);
    EXPECT_EQ(v.Zoom(), 100);
    EXPECT_EQ(v.Desvio_X(), 0);
    EXPECT_EQ(v.Desvio_Y(), 0);
    EXPECT_EQ(Pagina_Corrente().Largura, 420); // A3 turned, page 1's format
    EXPECT_EQ(Pagina_Corrente().Altura, 297);
    EXPECT_TRUE(v.Coluna_Visivel());
    EXPECT_TRUE(v.Alta_Definicao_Ligada());
    EXPECT_FALSE(v.Preto_Branco_Ligado());
    EXPECT_TRUE(v.Miniaturas_Ligadas());
    EXPECT_TRUE(Alta_Definicao);
    EXPECT_FALSE(Preto_Branco);
    EXPECT_EQ(v.Texto_Zoom_Actual(), "  ZOOM:   100 %");

    // A thumbnail double-clicked after zooming: that page at 100 % with its own size.
    v.Aumentar();
    v.Largar_Rectangulo(100, 100, 300, 200, 800, 600);
    ASSERT_NE(v.Desvio_X(), 0);
    v.Mostrar_Pagina(2);
    EXPECT_EQ(v.Pagina(), 2);
    EXPECT_EQ(v.Zoom(), 100);
    EXPECT_EQ(v.Desvio_X(), 0);
    EXPECT_EQ(v.Desvio_Y(), 0);
    EXPECT_EQ(Pagina_Corrente().Largura, 210);
    EXPECT_EQ(Pagina_Corrente().Altura, 297);
    v.Mostrar_Pagina(4); // no such page
    v.Mostrar_Pagina(0);
    EXPECT_EQ(v.Pagina(), 2);

    // A script read into the report shows its page 1 again.
    r.Limpar();
    r.AdicionarPagina(TPagina(8, 0, 0));
    v.Apos_Abrir();
    EXPECT_EQ(v.Pagina(), 1);
    EXPECT_EQ(Pagina_Corrente().Largura, 594);
}

TEST_F(Modelo_Visor, Relatorio_De_Uma_Pagina_Esconde_As_Miniaturas) {
    TReporte um = Reporte_De({1});
    Modelo_Visor_Reporte v1(um);
    v1.Mostrar();
    EXPECT_FALSE(v1.Coluna_Visivel());
    TReporte dois = Reporte_De({1, 1});
    Modelo_Visor_Reporte v2(dois);
    v2.Mostrar();
    EXPECT_TRUE(v2.Coluna_Visivel());
}

TEST_F(Modelo_Visor, Sem_Paginas_Nada_Se_Mexe) {
    TReporte r;
    Modelo_Visor_Reporte v(r);
    v.Mostrar();
    EXPECT_EQ(v.Pagina(), -1);
    EXPECT_TRUE(v.Coluna_Visivel()); // only a one-page report hides it
    v.Aumentar();
    v.Diminuir();
    EXPECT_EQ(v.Zoom(), 100);
    EXPECT_EQ(v.Largar_Rectangulo(300, 300, 0, 0, 800, 600), Efeito_Rectangulo::Nada);
    EXPECT_EQ(v.Largar_Rectangulo(0, 0, 300, 300, 800, 600), Efeito_Rectangulo::Nada);
    EXPECT_EQ(v.Zoom(), 100);
    v.Mover_Barra(true, 50);
    EXPECT_EQ(v.Desvio_X(), 0);
    const Disposicao_Visor d = v.Calcular(500, 400);
    EXPECT_FALSE(d.Barra_Horizontal.Visivel);
    EXPECT_EQ(d.Painel_Largura, 0);
    EXPECT_EQ(v.Janela_Para_Imprimir(), Janela_Impressao::Nenhuma);
}

TEST_F(Modelo_Visor, Zoom_Pelos_Botoes_E_Pelo_Rectangulo) {
    TReporte r = Reporte_De({1, 1});
    Modelo_Visor_Reporte v(r);
    v.Mostrar();
    for (int i = 0; i < 40; ++i)
        v.Aumentar();
    EXPECT_EQ(v.Zoom(), 400);
    for (int i = 0; i < 40; ++i)
        v.Diminuir();
    EXPECT_EQ(v.Zoom(), 20);

    v.Real();
    EXPECT_EQ(v.Largar_Rectangulo(100, 50, 300, 150, 800, 600), Efeito_Rectangulo::Ampliar);
    EXPECT_DOUBLE_EQ(v.Zoom(), 383.5);
    EXPECT_EQ(v.Desvio_X(), -26);
    EXPECT_EQ(v.Desvio_Y(), -13);
    EXPECT_EQ(v.Texto_Zoom_Actual(), "  ZOOM:   384 %"); // 383.5, half to even
    EXPECT_EQ(v.Largar_Rectangulo(100, 100, 120, 200, 800, 600), Efeito_Rectangulo::Nada);
    EXPECT_DOUBLE_EQ(v.Zoom(), 383.5);
    EXPECT_EQ(v.Largar_Rectangulo(300, 300, 200, 200, 800, 600), Efeito_Rectangulo::Repor);
    EXPECT_EQ(v.Zoom(), 100);
    EXPECT_EQ(v.Desvio_X(), 0);
    EXPECT_EQ(v.Desvio_Y(), 0);
}

TEST_F(Modelo_Visor, Disposicao_E_Deslocamento_De_Uma_A4_A_100) {
    TReporte r = Reporte_De({1, 1});
    Modelo_Visor_Reporte v(r);
    v.Mostrar();
    Disposicao_Visor d = v.Calcular(500, 400); // 129.56 x 103.65 mm visible
    EXPECT_NEAR(d.Visivel_Largura, 129.56, 0.01);
    EXPECT_EQ(d.Pagina_Largura, 210);
    EXPECT_EQ(d.Pagina_Altura, 297);
    EXPECT_TRUE(d.Barra_Horizontal.Visivel);
    EXPECT_EQ(d.Barra_Horizontal.Pagina, 61); // 60.83
    EXPECT_TRUE(d.Barra_Vertical.Visivel);
    EXPECT_EQ(d.Barra_Vertical.Pagina, 35); // 34.55
    EXPECT_EQ(d.Painel_Esquerda, 0);
    EXPECT_EQ(d.Painel_Largura, 810);
    EXPECT_EQ(d.Painel_Altura, 1146);

    v.Tique();
    v.Mover_Barra(true, 50); // 50 % of 213 mm: 106.5 -> 106
    EXPECT_TRUE(v.Redesenho_Pendente());
    EXPECT_EQ(v.Desvio_X(), -106);
    EXPECT_EQ(v.Posicao_Barra_H(), 50);
    d = v.Calcular(500, 400);
    EXPECT_EQ(d.Painel_Esquerda, -409); // -409.08: the panel moves, not the drawing
    v.Mover_Barra(false, 10);           // 10 % of 300 mm
    EXPECT_EQ(v.Desvio_Y(), -30);

    // The area grows while scrolled: the far edges meet.
    d = v.Calcular(600, 400); // 155.47 mm: 155.47 - 213 = -57.53
    EXPECT_EQ(v.Desvio_X(), -58);
    EXPECT_EQ(d.Painel_Esquerda, -224);
    EXPECT_EQ(v.Desvio_Y(), -30); // the height did not grow
    // Wide enough for the whole page: no bar and the page back at the corner.
    d = v.Calcular(1000, 1200);
    EXPECT_FALSE(d.Barra_Horizontal.Visivel);
    EXPECT_FALSE(d.Barra_Vertical.Visivel);
    EXPECT_EQ(v.Desvio_X(), 0);
    EXPECT_EQ(v.Desvio_Y(), 0);

    v.Mover_Barra(true, 40);
    v.Real();
    EXPECT_EQ(v.Desvio_X(), 0);
    EXPECT_EQ(v.Posicao_Barra_H(), 0);

    // Doubling the zoom doubles the screen page and the panel's shift.
    v.Aumentar();
    for (int i = 0; i < 9; ++i)
        v.Aumentar();
    ASSERT_EQ(v.Zoom(), 200);
    v.Mover_Barra(true, 50);
    d = v.Calcular(1000, 1200);
    EXPECT_EQ(d.Pagina_Largura, 420);
    EXPECT_EQ(d.Painel_Largura, 1621);  // 1620.86
    EXPECT_EQ(d.Painel_Esquerda, -818); // -106 x 3.8592 x 2 = -818.15
}

TEST_F(Modelo_Visor, Redesenho_Pendente_E_Interruptores_De_Visualizacao) {
    TReporte r = Reporte_De({1, 1});
    {
        Modelo_Visor_Reporte v(r);
        v.Mostrar();
        EXPECT_TRUE(v.Tique()); // the first tick draws
        EXPECT_FALSE(v.Tique());
        v.Aumentar();
        v.Mover_Barra(true, 10);
        v.Aumentar();
        EXPECT_TRUE(v.Tique()); // three changes, one redraw
        EXPECT_FALSE(v.Tique());

        v.Definir_Preto_Branco(true);
        EXPECT_TRUE(Preto_Branco);
        v.Definir_Alta_Definicao(false);
        EXPECT_FALSE(Alta_Definicao);
        EXPECT_TRUE(v.Tique());
        // Someone else changed the switches: the tick puts the buttons' states back.
        Preto_Branco = false;
        Alta_Definicao = true;
        v.Tique();
        EXPECT_TRUE(Preto_Branco);
        EXPECT_FALSE(Alta_Definicao);
    }
    // The switches keep their values once the viewer is gone, until the next showing.
    EXPECT_TRUE(Preto_Branco);
    EXPECT_FALSE(Alta_Definicao);
    Modelo_Visor_Reporte outro(r);
    outro.Mostrar();
    EXPECT_FALSE(Preto_Branco);
    EXPECT_TRUE(Alta_Definicao);
}

TEST_F(Modelo_Visor, Coluna_De_Miniaturas) {
    TReporte r = Reporte_De({1, 2});
    Modelo_Visor_Reporte v(r);
    v.Mostrar();
    EXPECT_EQ(v.Altura_Item(), 150);
    EXPECT_EQ(v.Largura_Coluna_Actual(), 150);

    // A slow drag: the list is rebuilt only when the item height moved by more than 4 pixels
    // from the height the list was built with.
    EXPECT_FALSE(v.Arrastar_Coluna(160, 1000)); // 153
    EXPECT_EQ(v.Altura_Item(), 150);
    EXPECT_FALSE(v.Arrastar_Coluna(162, 1000)); // 154
    EXPECT_TRUE(v.Arrastar_Coluna(165, 1000));  // 155
    EXPECT_EQ(v.Altura_Item(), 155);
    EXPECT_TRUE(v.Arrastar_Coluna(2000, 1000)); // 900 wide: 250
    EXPECT_EQ(v.Largura_Coluna_Actual(), 900);
    EXPECT_EQ(v.Altura_Item(), 250);

    // Page 2 is turned A4: 215 pixels for its 210 mm height.
    r.Zoom = 3;
    r.Desvio_X = 7;
    const Geometria_Miniatura g = v.Preparar_Miniatura(2);
    EXPECT_EQ(g.Largura, 304);
    EXPECT_EQ(g.Altura, 215);
    EXPECT_FLOAT_EQ(r.Zoom, g.Zoom);
    EXPECT_FLOAT_EQ(r.Pixeis_Por_mm, 96 / 25.4f);
    EXPECT_EQ(r.Desvio_X, 0);
    EXPECT_EQ(v.Preparar_Miniatura(3).Largura, 0);

    // Drawing the page itself: zoom / 100 on 3.8592 pixels per mm.
    v.Mostrar();
    v.Aumentar();
    v.Preparar_Desenho();
    EXPECT_FLOAT_EQ(r.Zoom, 1.1f);
    EXPECT_FLOAT_EQ(r.Pixeis_Por_mm, 3.8592f);
    EXPECT_EQ(r.Desvio_X, 0);
    EXPECT_EQ(r.Desvio_Y, 0);
    EXPECT_EQ(v.Texto_Posicao(386, 0), "  X: 91  Y: 0"); // 100 mm at 110 % -> 90.9
}

TEST(Textos_Visor, Legendas_Dicas_E_Textos_Da_Barra_De_Estado) {
    // Every action once, under its own name, found by its enumerator.
    std::set<std::string_view> nomes;
    for (const auto& a : Accoes_Visor) {
        nomes.insert(a.Nome);
        EXPECT_EQ(Legenda_Accao(a.Accao), a.Legenda);
    }
    EXPECT_EQ(nomes.size(), Accoes_Visor.size());
    EXPECT_EQ(Legenda_Accao(Accao_Visor::Real), "&Página");
    EXPECT_EQ(Legenda_Accao(Accao_Visor::Diminuir), "&Dimunuir");
    EXPECT_EQ(Legenda_Accao(Accao_Visor::Alta_Def), "Alta &Definição");

    EXPECT_EQ(Texto_Zoom(20), "  ZOOM:    20 %");
    EXPECT_EQ(Texto_Zoom(400), "  ZOOM:   400 %");
    EXPECT_EQ(Texto_Zoom(382.5), "  ZOOM:   382 %");
    EXPECT_EQ(Texto_Zoom(12345), "  ZOOM: 12345 %");
    EXPECT_EQ(Texto_Cursor(105, -3), "  X: 105  Y: -3");

    const char* esperado[] = {"|", "/", "-", "\\", "|", "/"};
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(Rodizio(t), esperado[t]) << t;
}
