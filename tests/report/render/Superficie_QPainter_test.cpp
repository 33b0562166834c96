/*
 * Checks how report pages are painted through Qt: font names mapped to installed faces and sized
 * for the device, line colours with and without the black-and-white switch, opaque and transparent
 * text backgrounds, and how pictures are found, previewed, greyed and cached. Most tests build
 * commands on a TZCanvas, wrap them into a page or report with the shared helpers, and sample
 * pixels of the painted image at millimetre positions converted by Px. Each test first makes sure
 * the Qt application exists and restores the global display switches through Guarda_Interruptores.
 */
#include "Apoio_Render.hpp"
#include "Apoio_Testes.hpp"
#include "core/Codificacao.hpp"
#include "core/Ficheiro_Empacotado.hpp"
#include "core/Pastas.hpp"
#include "report/render/Superficie_QPainter.hpp"
#include "report/render/UExportar.hpp"

#include <QFontInfo>
#include <QPainter>
#include <gtest/gtest.h>

using namespace orvalis;
using namespace orvalis_testes;

namespace {

// Millimetres to pixels of a page drawn at 96 dots per inch (zoom 1).
int Px(double mm) {
    // Worked example: 100 mm gives 100 * 96 / 25.4 = 377.95, which rounds to pixel 378.
    return static_cast<int>(std::lround(mm * 96.0 / 25.4));
}

// Writes an 8 by 8 single-colour bitmap, creating its folder first. An ASSERT inside a void helper
// ends only this helper, not the calling test.
void Gravar_Bmp(const std::filesystem::path& p, QColor cor) {
    QImage imagem(8, 8, QImage::Format_RGB888);
    imagem.fill(cor);
    std::filesystem::create_directories(p.parent_path());
    ASSERT_TRUE(imagem.save(QString::fromStdString(p.string()), "BMP"));
}

} // namespace

TEST(Superficie_QPainter, Fontes_Do_Windows_Nas_Faces_De_Medidas_Iguais) {
    Garantir_Aplicacao();
    const std::vector<std::pair<const char*, const char*>> casos{
        {"Arial", "Liberation Sans"},       {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"}, {"Verdana", "DejaVu Sans"},
        {"Tahoma", "DejaVu Sans"},          {"MS Sans Serif", "DejaVu Sans"},
        {"Times", "Liberation Serif"},      {"Symbol", "DejaVu Sans"},
        {"Arial Narrow", "DejaVu Sans Condensed"},
        // A name outside the table takes the one declared face, whatever the machine has.
        {"Wingdings", "DejaVu Sans"},       {"Standard Symbols PS", "DejaVu Sans"}};
    for (const auto& [windows, face] : casos) {
        EXPECT_EQ(Familia_Fonte(windows).toStdString(), face);
        // Asks Qt which family it actually resolved. The check therefore fails when the mapped
        // face is not installed, not only when the table is wrong.
        EXPECT_EQ(QFontInfo(Fonte_Qt(windows, 10, 0, 96)).family().toStdString(), face) << windows;
    }
    // Sizes are pixel sizes for the font resolution of the device: 12 points at 300 dpi is 50 pixels.
    EXPECT_EQ(Fonte_Qt("Arial", 12, Fonte_Negrito, 300).pixelSize(), 50);
    EXPECT_TRUE(Fonte_Qt("Arial", 12, Fonte_Negrito, 300).bold());
}

// Text lines of any size stack under each other: sizes beyond what a font engine draws are
// measured in proportion, and a size that would overflow the pixel size is held.
TEST(Superficie_QPainter, Texto_Enorme_Mede_Em_Proporcao) {
    Garantir_Aplicacao();
    TZCanvas c;
    c.Fonte = "Arial";
    c.Tamanho_Fonte = 1000;
    const int mil = c.AlturaTexto("Ola");
    ASSERT_GT(mil, 0);
    c.Tamanho_Fonte = 20000;
    // Height should scale linearly: 20000 is 20 times 1000, allowing 20 pixels of slack for
    // rounding.
    EXPECT_NEAR(c.AlturaTexto("Ola"), 20 * mil, 20);
    // Near the int limit, the only requirement is that a positive height and a positive pixel size
    // come back.
    c.Tamanho_Fonte = 2000000000;
    EXPECT_GT(c.AlturaTexto("Ola"), 0);
    EXPECT_GT(Fonte_Qt("Arial", 2000000000, 0, 96).pixelSize(), 0);
}

TEST(Superficie_QPainter, Linha_Vermelha_A_Cores_E_A_Preto_E_Branco) {
    Garantir_Aplicacao();
    Guarda_Interruptores guarda;
    TZCanvas c;
    c.Largura_Caneta = 20;
    c.Cor_Caneta = Cor_RGB(255, 0, 0);
    c.Linha(20, 100, 180, 100);
    const TReporte r = Reporte_De(c);

    Preto_Branco = false;
    // Page 1 is painted at 96 dpi. The centre of the line at y = 100 mm must be red, and a point
    // 10 mm below it must stay paper white.
    const QImage cor = Desenhar_Pagina_Imagem(r, 1, 96);
    EXPECT_EQ(Pixel(cor, Px(100), Px(100)), qRgb(255, 0, 0) & 0xFFFFFFu);
    EXPECT_EQ(Pixel(cor, Px(100), Px(110)), qRgb(255, 255, 255) & 0xFFFFFFu);

    Preto_Branco = true;
    const QImage pb = Desenhar_Pagina_Imagem(r, 1, 96);
    // With Preto_Branco on, the same red line comes out as a grey level, so its colour is not
    // passed through.
    EXPECT_EQ(Pixel(pb, Px(100), Px(100)), qRgb(143, 143, 143) & 0xFFFFFFu);
}

TEST(Superficie_QPainter, Texto_Com_Fundo_Opaco_Transparente_E_Pequeno_De_Mais) {
    Garantir_Aplicacao();
    Guarda_Interruptores guarda;
    Preto_Branco = false;
    struct Caso {
        const char* nome;
        bool transparente;
        float zoom;
        int tinta; // -1: not looked at (a 2-point text has hardly any full-colour pixel)
        bool fundo;
    };
    // At zoom 0.15 the size-10 text falls below what is drawn, so neither ink nor the yellow
    // background may appear; at zoom 0.25 the background is drawn.
    const std::vector<Caso> casos{
        {"opaco", false, 1.0f, 1, true},
        {"transparente", true, 1.0f, 1, false},
        {"zoom 0,15: tamanho 1,5, nada desenhado", false, 0.15f, 0, false},
        {"zoom 0,25: tamanho 2, desenhado", false, 0.25f, -1, true},
    };
    for (const Caso& k : casos) {
        TZCanvas c;
        c.Fonte = "Arial";
        c.Tamanho_Fonte = 10;
        c.Cor_Fonte = Cor_RGB(0, 0, 255);
        c.Cor_Pincel = Cor_RGB(255, 255, 0);
        c.Transparente = k.transparente;
        c.EscreverEm(10, 10, Utf8_Para_Win1252("Laje mista ção"));
        const TPagina p = Pagina_De(c);

        QImage imagem(800, 600, QImage::Format_RGB32);
        imagem.fill(Qt::white);
        {
            QPainter pintor(&imagem);
            Superficie_QPainter s(pintor, 96);
            // The page is painted straight onto a QPainter at 96 / 25.4 pixels per millimetre with
            // the case's zoom. The painter's block closes before pixels are read, so painting is
            // complete.
            p.Desenhar(s, Parametros_Desenho{0, 0, static_cast<float>(96 / 25.4), k.zoom});
        }
        bool tinta = false, fundo = false;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x) {
                const QColor px = imagem.pixelColor(x, y);
                // Ink is any blue-dominant pixel, which allows for anti-aliased edges; the
                // background counts only on an exact yellow match.
                if (px.blue() > 200 && px.red() < 100 && px.green() < 100) tinta = true;
                if (px == QColor(255, 255, 0)) fundo = true;
            }
        if (k.tinta >= 0) {
            EXPECT_EQ(tinta, k.tinta != 0) << k.nome;
        }
        EXPECT_EQ(fundo, k.fundo) << k.nome;
    }
}

TEST(Superficie_QPainter, Imagem_Empacotada_Com_Previsao_No_Ecra_E_Cache_Cinzenta) {
    Garantir_Aplicacao();
    Guarda_Interruptores guarda;
    orvalis_testes::Pasta_Temporaria pasta;
    Gravar_Bmp(pasta / "azul.bmp", QColor(0, 0, 255));
    Gravar_Bmp(pasta / "verde.bmp", QColor(0, 255, 0));
    const auto foto = pasta / "FOTO.KORMOP";
    const auto previsao = pasta / "FOTO_2.KORMOP";
    ASSERT_EQ(Empacotar(pasta / "azul.bmp", foto), Resultado_Pacote::Feito);

    TZCanvas c;
    c.Imagens_Empacotadas = true;
    c.Imagem(10, 10, 50, 50, foto.string());
    const TReporte r = Reporte_De(c);
    // Each call paints the whole page afresh, so the result follows the switches and files as they
    // are at that moment.
    auto centro = [&] { return Pixel(Desenhar_Pagina_Imagem(r, 1, 96), Px(30), Px(30)); };

    Preto_Branco = false;
    Alta_Definicao = false;
    EXPECT_EQ(centro(), qRgb(0, 0, 255) & 0xFFFFFFu) << "sem previsão, a própria imagem";
    // The _2 file is added after the first draw, which shows the preview is looked up again on
    // each paint.
    ASSERT_EQ(Empacotar(pasta / "verde.bmp", previsao), Resultado_Pacote::Feito);
    EXPECT_EQ(centro(), qRgb(0, 255, 0) & 0xFFFFFFu) << "no ecrã, a previsão _2.";
    Alta_Definicao = true;
    EXPECT_EQ(centro(), qRgb(0, 0, 255) & 0xFFFFFFu) << "em alta definição, a imagem completa";

    // Black and white: the grey copy (plain mean, 255 / 3 = 85) is made once and kept.
    const std::string empacotado_antes = Ler_Ficheiro(foto);
    Preto_Branco = true;
    EXPECT_EQ(centro(), qRgb(85, 85, 85) & 0xFFFFFFu);
    const auto cache = Cache_Cinzento(foto);
    ASSERT_TRUE(std::filesystem::exists(cache));
    QImage marca(8, 8, QImage::Format_RGB888);
    marca.fill(QColor(7, 7, 7));
    // Overwriting the cache with a distinct grey proves the next paint reads the cache rather than
    // recomputing from the packed file.
    ASSERT_TRUE(marca.save(QString::fromStdString(cache.string()), "BMP"));
    EXPECT_EQ(centro(), qRgb(7, 7, 7) & 0xFFFFFFu) << "a segunda vez vem da cache";
    // Greying must leave the packed file byte for byte as it was and must create no sibling file
    // next to it.
    EXPECT_EQ(Ler_Ficheiro(foto), empacotado_antes);
    EXPECT_FALSE(std::filesystem::exists(pasta / "FOTO.KORMOPB"));
    std::filesystem::remove(cache);
}

TEST(Superficie_QPainter, Imagem_Lida_Pelo_Conteudo_E_Ficheiro_Estragado_Nao_Desenha) {
    Garantir_Aplicacao();
    Guarda_Interruptores guarda;
    Preto_Branco = false;
    orvalis_testes::Pasta_Temporaria pasta;
    // A JPEG under a bitmap's name, and a file that is no picture at all.
    QImage jpeg(16, 16, QImage::Format_RGB888);
    jpeg.fill(QColor(255, 0, 0));
    ASSERT_TRUE(jpeg.save(QString::fromStdString((pasta / "foto.bmp").string()), "JPEG", 100));
    Escrever_Ficheiro(pasta / "lixo.bmp", std::string(100, 'x'));

    TZCanvas c;
    c.Imagem(10, 10, 50, 50, (pasta / "foto.bmp").string());
    c.Imagem(60, 10, 100, 50, (pasta / "lixo.bmp").string());
    c.Imagem(110, 10, 150, 50, (pasta / "nao_existe.bmp").string());
    const QImage imagem = Desenhar_Pagina_Imagem(Reporte_De(c), 1, 96);
    // JPEG compression shifts colours slightly, so red is checked against thresholds rather than
    // exactly.
    EXPECT_GT(QColor(imagem.pixel(Px(30), Px(30))).red(), 240);
    EXPECT_LT(QColor(imagem.pixel(Px(30), Px(30))).green(), 15);
    // The unreadable file and the missing file draw nothing, so the page stays white where they
    // would be.
    EXPECT_EQ(Pixel(imagem, Px(80), Px(30)), qRgb(255, 255, 255) & 0xFFFFFFu);
    EXPECT_EQ(Pixel(imagem, Px(130), Px(30)), qRgb(255, 255, 255) & 0xFFFFFFu);
}

TEST(Superficie_QPainter, Imagem_Empacotada_Desenhada_Da_Memoria_E_Lida_De_Novo_Quando_Muda) {
    Garantir_Aplicacao();
    Guarda_Interruptores guarda;
    Preto_Branco = false;
    Alta_Definicao = true;
    orvalis_testes::Pasta_Temporaria pasta;
    Gravar_Bmp(pasta / "azul.bmp", QColor(0, 0, 255));
    Gravar_Bmp(pasta / "vermelho.bmp", QColor(255, 0, 0));
    const auto foto = pasta / "FOTO.KORMOP";
    ASSERT_EQ(Empacotar(pasta / "azul.bmp", foto), Resultado_Pacote::Feito);
    TZCanvas c;
    c.Imagens_Empacotadas = true;
    c.Imagem(10, 10, 50, 50, foto.string());
    const TReporte r = Reporte_De(c);
    auto centro = [&] { return Pixel(Desenhar_Pagina_Imagem(r, 1, 96), Px(30), Px(30)); };

    auto copias = [] {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(orvalis::Pasta_Temporaria()))
            n += e.path().filename().string().rfind("imagem_", 0) == 0;
        return n;
    };
    const int antes = copias();
    EXPECT_EQ(centro(), qRgb(0, 0, 255) & 0xFFFFFFu);
    // Drawing twice checks that repeated paints also write no copy.
    EXPECT_EQ(centro(), qRgb(0, 0, 255) & 0xFFFFFFu);
    EXPECT_EQ(copias(), antes) << "no plain copy is written to draw a packed picture";
    // The same file packed again with another picture is read afresh.
    ASSERT_EQ(Empacotar(pasta / "vermelho.bmp", foto), Resultado_Pacote::Feito);
    // A file packed again under the same name must not be served from a stale picture.
    EXPECT_EQ(centro(), qRgb(255, 0, 0) & 0xFFFFFFu);
}
