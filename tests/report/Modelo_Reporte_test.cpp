// The report model: page areas, the block shift, the mapping to device pixels, the drawing rules
// of each command (pen widths, text sizes, grey colours, turned shapes) and the picture choice
// with previews, packed files and grey caches.
#include "Apoio_Testes.hpp"
#include "Superficie_Gravadora.hpp"
#include "core/Ficheiro_Empacotado.hpp"
#include "core/Pastas.hpp"
#include "report/UCanvas.hpp"
#include "report/UReporte.hpp"

#include <gtest/gtest.h>

using namespace orvalis;
using orvalis_testes::Superficie_Gravadora;

namespace {

// Every test starts in colour at normal definition and leaves it so.
class Modelo_Reporte : public ::testing::Test {
protected:
    // Both switches are process-wide and change what Executar draws, so they are cleared after the
    // test as well, which also covers a test that stops at a failed ASSERT.
    void SetUp() override { Preto_Branco = Alta_Definicao = false; }
    void TearDown() override { Preto_Branco = Alta_Definicao = false; }
};

// A fixed font engine: 2 pixels per character per point, height 1.5 points, at 96 px/in.
struct Medidor_Fixo : Medidor_Texto {
    // Width depends only on the character count and the size; the font and style arguments are
    // ignored. For example, "abc" at size 10 is 2 × 3 × 10 = 60 pixels.
    double Largura_Pixeis(std::string_view t, std::string_view, int tamanho, std::uint8_t) override {
        return 2.0 * static_cast<double>(t.size()) * tamanho;
    }
    // Height ignores the text: size 10 gives 1.5 × 10 × 96 / 72 = 20 pixels.
    double Altura_Pixeis(std::string_view, std::string_view, int tamanho, std::uint8_t) override {
        return 1.5 * tamanho * 96.0 / 72.0 * 1.0;
    }
};

// Draws one recorded command at zoom 1 on the viewer's 3.8592 pixels per mm.
Superficie_Gravadora Desenhar(const TComandos& c, Parametros_Desenho p = {}) {
    // A new recorder for each call, so Chamadas holds only this command's drawing calls.
    Superficie_Gravadora s;
    c.Executar(s, p);
    return s;
}

TComandos Unico(TZCanvas& canvas) {
    // EXPECT rather than ASSERT lets the test go on and report further mismatches; the last
    // command is returned as a copy.
    EXPECT_EQ(canvas.Comandos().size(), 1u);
    return canvas.Comandos().back();
}

} // namespace

TEST_F(Modelo_Reporte, AreasDaPaginaPorTipo) {
    struct Caso {
        int pagina, cabecalho, rodape;
        Retangulo_mm cab, rod, corpo;
    };
    // In the first case a 10 mm header (7 to 17) and a 25 mm footer (256 to 281) leave the body
    // from 22 to 251, 5 mm clear of each.
    const Caso casos[] = {
        {1, 2, 3, {7, 7, 203, 17}, {7, 256, 203, 281}, {7, 22, 203, 251}},
        {4, 0, 3, {7, 7, 413, 8}, {7, 265, 404, 290}, {7, 13, 404, 260}},
        // area types beyond 3 clamp to 25 mm
        {1, 9, 9, {7, 7, 203, 32}, {7, 256, 203, 281}, {7, 37, 203, 251}},
    };
    for (const Caso& c : casos) {
        const TPagina p(c.pagina, c.cabecalho, c.rodape);
        EXPECT_EQ(p.Cabecalho().Area.Retangulo(), c.cab) << c.pagina;
        EXPECT_EQ(p.Rodape().Area.Retangulo(), c.rod) << c.pagina;
        EXPECT_EQ(p.Corpo().Area.Retangulo(), c.corpo) << c.pagina;
    }
    // The small format keeps its whole space under the header for the body.
    const TPagina pequena(18, 1, 3);
    // Even with footer type 3, page type 18 gives the footer no height, so the body reaches down
    // to 113.
    EXPECT_EQ(pequena.Corpo().Area.Retangulo(), (Retangulo_mm{7, 17, 163, 113}));
    EXPECT_EQ(pequena.Rodape().Area.Retangulo().Altura(), 0);
}

TEST_F(Modelo_Reporte, BlocoDesviaAsCoordenadasEMapeamentoParaPixeis) {
    TZCanvas canvas;
    canvas.Linha(0, 0, 10, 5);
    std::vector<TComandos> lista;
    canvas.EntregarComandos(lista);
    TBloco bloco(20, 30, 120, 130);
    bloco.AdicionarComandos(lista);
    const TSettings& s = bloco.Comandos().front().Settings;
    EXPECT_EQ((std::array{s.X1, s.Y1, s.X2, s.Y2}), (std::array{20, 30, 30, 35}));

    // 100 mm at zoom 1 and 3.8592 pixels per mm is 385.92, which rounds to 386.
    EXPECT_EQ(Dispositivo(100, 0, 1.0f, 3.8592f), 386);
    // halves go to the even neighbour
    EXPECT_EQ(Dispositivo(2.5, 0, 1.0f, 1.0f), 2);
    EXPECT_EQ(Dispositivo(3.5, 0, 1.0f, 1.0f), 4);
}

TEST_F(Modelo_Reporte, LarguraDaCanetaTamanhoDoTextoECinzento) {
    // Pen widths of 1, 5 and 10 give 1, 2 and 3 device pixels at zoom 1.
    EXPECT_EQ(Largura_Caneta_Dispositivo(1, 1.0f, 3.8592f), 1);
    EXPECT_EQ(Largura_Caneta_Dispositivo(5, 1.0f, 3.8592f), 2);
    EXPECT_EQ(Largura_Caneta_Dispositivo(10, 1.0f, 3.8592f), 3);

    // The font size is scaled by the zoom. At zoom 0.15 it comes out as 0, which the text drawing
    // below relies on; at 0.25 it is 2.
    EXPECT_EQ(Tamanho_Fonte_Dispositivo(10, 0.15f), 0);
    EXPECT_EQ(Tamanho_Fonte_Dispositivo(10, 0.25f), 2);
    EXPECT_EQ(Tamanho_Fonte_Dispositivo(10, 1.0f), 10);

    // The two grey rules differ: Cor_Cinzenta turns pure red into 143, while Em_Cinzento turns the
    // pixel (255, 0, 1) into 85, the mean of its channels, 256 / 3.
    EXPECT_EQ(Cor_Cinzenta(Cor_RGB(255, 0, 0)), Cor_RGB(143, 143, 143));
    EXPECT_EQ(Em_Cinzento(Imagem_RGB{1, 1, {Cor_RGB(255, 0, 1)}}).Pixeis[0], Cor_RGB(85, 85, 85));
}

TEST_F(Modelo_Reporte, TextoPequenoNaoSeDesenhaEPretoEBrancoEscreveAPreto) {
    TZCanvas canvas;
    canvas.Cor_Fonte = Cor_RGB(0, 0, 255);
    canvas.Cor_Pincel = Cor_RGB(255, 255, 0);
    canvas.Sombra = true;
    canvas.Cor_Sombra = Cor_RGB(192, 192, 192);
    canvas.EscreverEm(10, 20, "Lajes");
    const TComandos c = Unico(canvas);

    // At zoom 0.15 the font size is 0, so nothing is drawn, not even the shadow.
    EXPECT_TRUE(Desenhar(c, {0, 0, 3.8592f, 0.15f}).Chamadas.empty());

    Preto_Branco = true;
    const auto s = Desenhar(c);
    ASSERT_EQ(s.Chamadas.size(), 2u); // shadow, then the text
    EXPECT_EQ(s.Chamadas[0].Cor, Cor_RGB(192, 192, 192));
    // 10 mm and 20 mm map to 39 and 77 pixels, and the shadow sits 3 pixels right and 2 down.
    EXPECT_EQ(s.Chamadas[0].Pontos[0], (Ponto_Dispositivo{39 + 3, 77 + 2}));
    // In black and white the blue text is drawn black, not grey, and without a filled background
    // despite the yellow brush.
    EXPECT_EQ(s.Chamadas[1].Cor, 0u);
    EXPECT_FALSE(s.Chamadas[1].Opaco);
}

TEST_F(Modelo_Reporte, RetanguloETrianguloRodados) {
    TZCanvas canvas;
    canvas.Retangulo(10, 10, 50, 30, 90);
    const auto r = Cantos_Retangulo(Unico(canvas).Settings);
    const double esperado[4][2] = {{0, 20}, {20, 20}, {20, -20}, {0, -20}};
    for (int i = 0; i < 4; ++i) {
        // The corners are compared within 0.01 because a 90-degree turn goes through floating
        // point.
        EXPECT_NEAR(r[static_cast<std::size_t>(i)].X, esperado[i][0], 0.01) << i;
        EXPECT_NEAR(r[static_cast<std::size_t>(i)].Y, esperado[i][1], 0.01) << i;
    }

    // Clearing the commands lets Unico see only the triangle.
    canvas.LimparComandos();
    canvas.Triangulo(0, 0, 30, 20);
    const TComandos t = Unico(canvas);
    // With no angle, the triangle has its base on the left edge from y 0 to 20 and its tip at the
    // middle of the right edge, (30, 10).
    const auto c = Cantos_Triangulo(t.Settings);
    EXPECT_DOUBLE_EQ(c[0].X, 0);
    EXPECT_DOUBLE_EQ(c[0].Y, 0);
    EXPECT_DOUBLE_EQ(c[1].Y, 20);
    EXPECT_DOUBLE_EQ(c[2].X, 30);
    EXPECT_DOUBLE_EQ(c[2].Y, 10);
    const auto s = Desenhar(t);
    ASSERT_EQ(s.Chamadas.size(), 1u);
    // 20 mm gives 77.18, so 77; 30 mm gives 115.78, so 116; 10 mm gives 38.59, so 39.
    EXPECT_EQ(s.Chamadas[0].Pontos, (std::vector<Ponto_Dispositivo>{{0, 0}, {0, 77}, {116, 39}}));
}

TEST_F(Modelo_Reporte, CirculoComDesvioECoresEmPretoEBranco) {
    TZCanvas canvas;
    canvas.Cor_Caneta = Cor_RGB(255, 0, 0);
    canvas.Cor_Pincel = Cor_RGB(0, 255, 0);
    canvas.Circulo(50, 50, 10);
    // A circle leaves the cursor at the right side of its box, 50 + 10.
    EXPECT_EQ(canvas.Cursor_X, 60);
    const TComandos c = Unico(canvas);
    auto s = Desenhar(c, {5, 0, 3.8592f, 1.0f});
    ASSERT_EQ(s.Chamadas.size(), 1u);
    // The first drawing parameter, 5, is subtracted from the mm coordinates before scaling: the
    // box 40 to 60 mm becomes 35 × 3.8592 = 135.07, so 135, and 55 × 3.8592 = 212.26, so 212.
    EXPECT_EQ(s.Chamadas[0].Caixa.Esquerda, 135);
    EXPECT_EQ(s.Chamadas[0].Caixa.Direita, 212);
    EXPECT_EQ(s.Chamadas[0].Caneta.Cor, Cor_RGB(255, 0, 0));

    Preto_Branco = true;
    s = Desenhar(c);
    // In black and white the red pen takes the same grey that Cor_Cinzenta gives for red.
    EXPECT_EQ(s.Chamadas[0].Caneta.Cor, Cor_RGB(143, 143, 143));
    EXPECT_EQ(s.Chamadas[0].Cor, Cor_Cinzenta(Cor_RGB(0, 255, 0)));
}

TEST_F(Modelo_Reporte, CursorDasLinhasDeTexto) {
    // The fixed engine makes text sizes exact numbers; it is cleared at the end so later tests do
    // not measure with it.
    Definir_Medidor_Texto(std::make_shared<Medidor_Fixo>());
    TZCanvas canvas;
    canvas.Cursor(15, 40);
    canvas.EscreverLinha("primeira");
    canvas.EscreverLinha("segunda");
    const int altura = canvas.AlturaTexto("x"); // 1.5 x 10 pt at 96 px/in = 20 px = 5 mm
    EXPECT_EQ(altura, 5);
    // The second line starts at x 0 of the canvas, not at the cursor's 15, and one text height
    // below 40.
    EXPECT_EQ(canvas.Comandos()[1].Settings.X1, 0);
    EXPECT_EQ(canvas.Comandos()[1].Settings.Y1, 40 + altura);

    canvas.EscreverEm(10, 10, "abc"); // 2 x 3 x 10 = 60 px = 16 mm
    // At 96 / 25.4 pixels per mm, 60 pixels is 15.875 mm, rounded to 16, so the cursor moves from
    // 10 to 26 while y stays at 10.
    EXPECT_EQ(canvas.Cursor_X, 26);
    EXPECT_EQ(canvas.Cursor_Y, 10);
    const std::string longo(200, 'a');
    canvas.Escrever(longo);
    // Of the 200 characters, only the first 128 are stored.
    EXPECT_EQ(canvas.Comandos().back().Settings.Texto.Ver().size(), 128u);
    Definir_Medidor_Texto(nullptr);
}

TEST_F(Modelo_Reporte, PaginaDesenhaPelaOrdemEForaDasPaginasNada) {
    TPagina p(1, 0, 0);
    // Builds a list holding one vertical line at x, so the drawn x shows which list a call came
    // from.
    auto linha = [](int x) {
        TZCanvas c;
        c.Linha(x, 0, x, 1);
        std::vector<TComandos> v;
        c.EntregarComandos(v);
        return v;
    };
    TBloco proprio(0, 0, 210, 297);
    proprio.AdicionarComandos(linha(4));
    // A block added to the page itself is drawn last, after the body's own commands and its
    // further block.
    p.AdicionarBloco(proprio);
    TBloco extra(0, 0, 210, 297);
    extra.AdicionarComandos(linha(3));
    p.Corpo().AdicionarBloco(extra);
    p.Corpo().AdicionarComandos(linha(2));
    p.Rodape().AdicionarComandos(linha(1));
    p.Cabecalho().AdicionarComandos(linha(0));

    TReporte reporte;
    // At one pixel per mm, pixel values equal mm values.
    reporte.Pixeis_Por_mm = 1.0f;
    reporte.AdicionarPagina(p);
    Superficie_Gravadora s;
    // Pages are numbered from 1, so index 0 and index 2 of a one-page report draw nothing; a null
    // surface draws nothing either.
    reporte.DesenharPagina(&s, 0);
    reporte.DesenharPagina(&s, 2);
    reporte.DesenharPagina(nullptr, 1);
    EXPECT_TRUE(s.Chamadas.empty());
    reporte.DesenharPagina(&s, 1);
    // header, footer, body area, further body block, the page's own block (areas shift by their 7 mm corner)
    std::vector<int> xs;
    for (const auto& c : s.Chamadas)
        xs.push_back(c.Pontos[0].X);
    // Header, footer and body commands are shifted by their areas' 7 mm corner (0, 1 and 2 become
    // 7, 8 and 9); the blocks at 0,0 are not.
    EXPECT_EQ(xs, (std::vector<int>{7, 8, 9, 3, 4}));
}

TEST_F(Modelo_Reporte, NomeDaPrevisao) {
    // _2 is added after the stem, a trailing extension after .KORMOP is dropped, and a dot in a
    // folder name is left alone.
    EXPECT_EQ(Nome_Previsao("PDA.KORMOP"), std::filesystem::path("PDA_2.KORMOP"));
    EXPECT_EQ(Nome_Previsao("/a.b/Cargas/PDA.KORMOP.old"), std::filesystem::path("/a.b/Cargas/PDA_2.KORMOP"));
}

TEST_F(Modelo_Reporte, ImagensEmpacotadasPrevisaoECacheCinzenta) {
    orvalis_testes::Pasta_Temporaria pasta;
    const auto plano = pasta / "f.bmp";
    // The same plain file is packed twice with different contents: the full picture under the
    // report name and the reduced one under its preview name.
    orvalis_testes::Escrever_Ficheiro(plano, "imagem-completa");
    ASSERT_EQ(Empacotar(plano, pasta / "PDA.KORMOP"), Resultado_Pacote::Feito);
    orvalis_testes::Escrever_Ficheiro(plano, "imagem-reduzida");
    ASSERT_EQ(Empacotar(plano, pasta / "PDA_2.KORMOP"), Resultado_Pacote::Feito);
    // The packed bytes are kept so the test can later show that the grey pass did not rewrite
    // them.
    const std::string empacotado_antes = orvalis_testes::Ler_Ficheiro(pasta / "PDA.KORMOP");

    TZCanvas canvas;
    // With this flag on, the path is read as a packed file.
    canvas.Imagens_Empacotadas = true;
    canvas.Imagem(0, 0, 10, 10, (pasta / "PDA.KORMOP").string());
    const TComandos c = Unico(canvas);

    // screen: the reduced preview; printer or high definition: the full picture
    EXPECT_EQ(Desenhar(c).Chamadas.at(0).Texto, "imagem-reduzida");
    Superficie_Gravadora impressora;
    impressora.E_Impressora = true;
    // A printer surface gets the full picture even at normal definition.
    c.Executar(impressora, {});
    EXPECT_EQ(impressora.Chamadas.at(0).Texto, "imagem-completa");
    Alta_Definicao = true;
    EXPECT_EQ(Desenhar(c).Chamadas.at(0).Texto, "imagem-completa");

    // black and white: made grey once, then served from the cache; the packed file is untouched
    Preto_Branco = true;
    Superficie_Gravadora s;
    c.Executar(s, {});
    c.Executar(s, {});
    // Two draws in black and white make the grey picture only once.
    EXPECT_EQ(s.Cinzentos_Gravados, 1);
    ASSERT_EQ(s.Chamadas.size(), 2u);
    EXPECT_EQ(s.Chamadas[1].Texto, "cinzento:imagem-completa");
    EXPECT_EQ(orvalis_testes::Ler_Ficheiro(pasta / "PDA.KORMOP"), empacotado_antes);
    // No grey copy is written beside the packed file.
    EXPECT_FALSE(std::filesystem::exists(pasta / "PDA.KORMOPB"));

    // no plain copy is left behind in the temporary folder
    for (const auto& e : std::filesystem::directory_iterator(orvalis::Pasta_Temporaria()))
        EXPECT_EQ(e.path().filename().string().rfind("imagem_", 0), std::string::npos) << e.path();

    // a missing picture draws nothing
    canvas.LimparComandos();
    canvas.Imagem(0, 0, 10, 10, (pasta / "FALTA.KORMOP").string());
    EXPECT_TRUE(Desenhar(Unico(canvas)).Chamadas.empty());
}

TEST_F(Modelo_Reporte, ImagemEmMemoriaUsaACopiaCinzenta) {
    TZCanvas canvas;
    // In-memory picture number 1; its grey copy is kept with the command.
    canvas.ImagemMemoria(0, 0, 5, 5, Imagem_RGB{1, 1, {Cor_RGB(90, 30, 0)}}, 1);
    const TComandos c = Unico(canvas);
    EXPECT_EQ(Desenhar(c).Chamadas.at(0).Cor, Cor_RGB(90, 30, 0));
    Preto_Branco = true;
    // In black and white the pixel (90, 30, 0) is drawn as 40 grey, the mean 120 / 3.
    EXPECT_EQ(Desenhar(c).Chamadas.at(0).Cor, Cor_RGB(40, 40, 40));
}
