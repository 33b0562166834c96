/*
 * Builds one shared report page for the drawing benchmarks, along with the private folder its
 * pictures are written to. The folder is made on the first call to Pasta_Bench and reused after
 * that. Imagem_Empacotada draws a banded picture, saves it there as a bitmap and packs it
 * alongside. Reporte_500 records the page once, including those two pictures, and on each call
 * copies that page into a new report. Everything sits in an unnamed namespace in a header, so each
 * file that includes it gets its own functions and statics.
 */
#pragma once
// The report page the drawing benchmarks share: an A4 page of 500 recorded commands (texts in four
// fonts, lines, plain and turned rectangles, triangles, ellipses, round rectangles and two packed
// pictures), and the private folder its pictures are written to.
#include "core/Codificacao.hpp"
#include "core/Ficheiro_Empacotado.hpp"
#include "report/UCanvas.hpp"
#include "report/UReporte.hpp"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace orvalis;
namespace fs = std::filesystem;

fs::path Pasta_Bench() {
    // mkdtemp fills in the trailing XXXXXX and creates the directory in one step, and the static
    // lambda runs only once. The process aborts if the folder cannot be made.
    static const fs::path pasta = [] {
        std::string modelo = (fs::temp_directory_path() / "orvalis-bench-XXXXXX").string();
        if (::mkdtemp(modelo.data()) == nullptr) std::abort();
        return fs::path(modelo);
    }();
    return pasta;
}

// A 600 x 400 picture with colour bands, written as a bitmap and packed.
fs::path Imagem_Empacotada(const std::string& nome, QColor cor) {
    QImage imagem(600, 400, QImage::Format_RGB888);
    QPainter p(&imagem);
    // 20 bands of 30 pixels cover the 600-pixel width exactly, and band i is lightened to 100 + 5i
    // percent: band 19 is at 195%.
    for (int i = 0; i < 20; ++i)
        p.fillRect(i * 30, 0, 30, 400, cor.lighter(100 + i * 5));
    // The painter is ended before saving so that the image is no longer being painted on.
    p.end();
    const fs::path simples = Pasta_Bench() / (nome + ".bmp");
    imagem.save(QString::fromStdString(simples.string()), "BMP");
    const fs::path empacotado = Pasta_Bench() / (nome + ".KORMOP");
    if (Empacotar(simples, empacotado) != Resultado_Pacote::Feito) std::abort();
    return empacotado;
}

// The page, `paginas` times over.
TReporte Reporte_500(int paginas = 1) {
    // The page is built only on the first call, so later calls can change how many copies are made
    // but not what the page holds.
    static const TReporte reporte = [] {
        const fs::path foto1 = Imagem_Empacotada("foto1", QColor(40, 90, 200));
        const fs::path foto2 = Imagem_Empacotada("foto2", QColor(200, 90, 40));
        const char* fontes[] = {"Arial", "Times New Roman", "Courier New", "Verdana"};
        TZCanvas c;
        int n = 0;
        // This is set before the two Imagem calls so that both pictures are recorded as packed
        // files.
        c.Imagens_Empacotadas = true;
        c.Imagem(10, 200, 100, 260, foto1.string());
        c.Imagem(110, 200, 200, 260, foto2.string());
        n += 2;
        // With the two pictures already counted, there are 498 passes (i = 0 to 497), and i % 5
        // picks the command; y runs from 10 to 186 in steps of 4.
        for (int i = 0; n < 500; ++i) {
            const int y = 10 + (i % 45) * 4;
            switch (i % 5) {
            case 0:
            case 1:
                // For example, i = 6 gives Courier New at size 8, style 2, and not transparent,
                // because 6 % 3 == 0.
                c.Fonte = fontes[i % 4];
                c.Tamanho_Fonte = 8 + i % 6;
                c.Estilo_Fonte = static_cast<std::uint8_t>(i % 4);
                c.Transparente = i % 3 != 0;
                c.Cor_Pincel = Cor_RGB(255, 255, 200);
                c.Cor_Fonte = Cor_RGB(i % 200, 0, 120);
                c.EscreverEm(10 + (i % 3) * 60, y, Utf8_Para_Win1252("Verificação à flexão 12,34 kN·m/m"));
                break;
            case 2:
                c.Largura_Caneta = 1 + i % 10;
                c.Cor_Caneta = Cor_RGB(255, i % 256, 0);
                c.Estilo_Caneta = static_cast<std::uint8_t>(i % 5);
                c.Linha(10, y, 200, y + i % 7);
                break;
            case 3:
                // The pen is reset here so that the widths and styles left by earlier lines do not
                // carry into the rectangles; the last argument takes 0, 30, 60 or 90.
                c.Largura_Caneta = 1;
                c.Cor_Caneta = 0;
                c.Estilo_Caneta = 0;
                c.Cor_Pincel = Cor_RGB(200, 220, 255);
                c.Retangulo(20 + i % 100, 270, 40 + i % 100, 280, (i % 4) * 30);
                break;
            default:
                c.Cor_Pincel = Cor_RGB(180, 255, 180);
                // Only i % 5 == 4 reaches this branch, and i % 3 picks the shape: i = 9 gives a
                // triangle, 4 an ellipse and 14 a round rectangle.
                if (i % 3 == 0)
                    c.Triangulo(120, 265, 150, 285, i % 360);
                else if (i % 3 == 1)
                    c.Elipse(60, 285, 10 + i % 20, 5);
                else
                    c.RetanguloRedondo(150, 270, 200, 290, 20, 20);
                break;
            }
            ++n;
        }
        TReporte r;
        TPagina pagina(1, 2, 3);
        // The block spans 210 by 297, the size of A4 in millimetres.
        TBloco bloco(0, 0, 210, 297);
        bloco.AdicionarComandos(c.Comandos());
        pagina.AdicionarBloco(std::move(bloco));
        r.AdicionarPagina(std::move(pagina));
        return r;
    }();
    // Each call returns a new report holding `paginas` copies of page 1; a count of zero or less
    // gives a report with no pages.
    TReporte r;
    for (int k = 0; k < paginas; ++k)
        r.AdicionarPagina(*reporte.Pagina(1));
    return r;
}

} // namespace
