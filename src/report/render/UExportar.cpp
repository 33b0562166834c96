/*
 * Renders report pages into raster images or into one PDF, and writes each file through a
 * QSaveFile. Desenhar_Pagina_Imagem paints one page on a white 32-bit image at the export
 * resolution. Gravar_Imagem encodes that image in memory, patches a bitmap's resolution fields and
 * writes the bytes in one go. Exportar_Pagina chains the checks, the drawing, the destination
 * choice and the write. Exportar_PDF sets each page's paper before drawing it through one painter,
 * and errno is cleared before each file step so the failure message names that step's reason.
 */
#include "report/render/UExportar.hpp"

#include "core/Erros_Sistema.hpp"
#include "report/Limites_Reporte.hpp"
#include "report/render/Superficie_QPainter.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <system_error>

namespace orvalis {

namespace fs = std::filesystem;

namespace {

// Decodes the path's narrow string with the local 8-bit encoding, so Qt opens the same file name
// the path holds.
QString Caminho_Qt(const fs::path& p) {
    const std::string s = p.string();
    return QString::fromLocal8Bit(s.data(), static_cast<qsizetype>(s.size()));
}

// Only 16 selects a 16-bit format; 24, 32 and any other value keep the 32-bit painting format.
QImage::Format Formato_Profundidade(int bits) {
    switch (bits) {
    case 16:
        return QImage::Format_RGB16;
    default:
        return QImage::Format_RGB32;
    }
}

// Pixels per metre of a resolution in dots per inch, as a bitmap header states it.
int Pixeis_Por_Metro(int dpi) {
    // Worked example: 96 dpi gives 96 / 25.4 × 1000 = 3779.5, rounded to 3780; 300 dpi gives
    // 11811.
    return static_cast<int>(std::lround(dpi / 25.4 * 1000.0));
}

// Writes the value low byte first (little-endian), so 3780 = 0x0EC4 becomes C4 0E 00 00. The
// caller must make sure posicao + 3 lies inside dados.
void Escrever_Int32(QByteArray& dados, int posicao, std::int32_t valor) {
    const auto v = static_cast<std::uint32_t>(valor);
    for (int i = 0; i < 4; ++i)
        dados[posicao + i] = static_cast<char>((v >> (8 * i)) & 0xFFu);
}

} // namespace

QImage Desenhar_Pagina_Imagem(const TReporte& reporte, int n, int dpi, int bits) {
    const TPagina* pagina = reporte.Pagina(n);
    // A missing page or a resolution of zero or less yields a null image, which callers treat as
    // failure.
    if (pagina == nullptr || dpi <= 0) return {};
    // Worked example: an A4 page (210 × 297 mm) at 96 dpi gives 210 × 96 / 25.4 = 793.7, so 794
    // pixels, by 1122.5, so 1123 pixels.
    const int largura = static_cast<int>(std::lround(pagina->Largura() * dpi / 25.4));
    const int altura = static_cast<int>(std::lround(pagina->Altura() * dpi / 25.4));
    // Painted in Qt's native 32-bit format (much faster than painting 24-bit pixels), then brought
    // to the chosen depth; bitmap files of 24 and 32 bits are both written with 24-bit pixels.
    QImage imagem(largura, altura, QImage::Format_RGB32);
    // An image too large to allocate comes back null.
    if (imagem.isNull()) return {};
    // The page's drawing only adds marks, so the sheet colour must be laid down first.
    imagem.fill(Qt::white);
    {
        // The painter lives in its own block so it has finished with the image before convertTo
        // changes the pixel format.
        QPainter pintor(&imagem);
        Superficie_QPainter superficie(pintor, 96.0);
        // At 300 dpi the zoom is 3.125, and 3.78 pixels per mm times 3.125 gives 11.81 pixels per
        // mm, which is 300 / 25.4.
        const Parametros_Desenho p{0, 0, static_cast<float>(96.0 / 25.4), static_cast<float>(dpi / 96.0)};
        pagina->Desenhar(superficie, p);
    }
    if (Formato_Profundidade(bits) == QImage::Format_RGB16) imagem.convertTo(QImage::Format_RGB16);
    const int ppm = Pixeis_Por_Metro(dpi);
    // The resolution travels with the image; for a bitmap, Gravar_Imagem also writes it into the
    // header bytes directly.
    imagem.setDotsPerMeterX(ppm);
    imagem.setDotsPerMeterY(ppm);
    return imagem;
}

// Encodes the whole file in memory first, so a failing encoder never touches the destination.
Resultado Gravar_Imagem(const QImage& imagem, const fs::path& destino, Formato_Imagem formato, int dpi) {
    if (imagem.isNull()) {
        return Resultado::Falha("Não há imagem para gravar.");
    }
    QByteArray dados;
    {
        QBuffer memoria(&dados);
        memoria.open(QIODevice::WriteOnly);
        bool feito = false;
        switch (formato) {
        case Formato_Imagem::Bitmap:
            feito = imagem.save(&memoria, "BMP");
            break;
        case Formato_Imagem::Jpeg:
            feito = imagem.save(&memoria, "JPEG", 100);
            break;
        case Formato_Imagem::Png:
            feito = imagem.save(&memoria, "PNG");
            break;
        }
        // Leaving on failure here happens before any file is opened.
        if (!feito) {
            return Resultado::Falha("Não foi possível codificar a imagem.");
        }
    }
    if (formato == Formato_Imagem::Bitmap) {
        // The resolution fields of the bitmap header (bytes 38 to 45: horizontal and vertical
        // pixels per metre, little-endian) state the export resolution.
        if (dados.size() < 54) {
            return Resultado::Falha("Não foi possível codificar a imagem.");
        }
        Escrever_Int32(dados, 38, Pixeis_Por_Metro(dpi));
        Escrever_Int32(dados, 42, Pixeis_Por_Metro(dpi));
    }
    // QSaveFile writes to a temporary file and renames it over the destination only on commit; an
    // uncommitted QSaveFile is discarded when it goes out of scope.
    QSaveFile ficheiro(Caminho_Qt(destino));
    errno = 0;
    // Any of these three failing fails the write: opening, a short write, or the commit.
    if (!ficheiro.open(QIODevice::WriteOnly) || ficheiro.write(dados) != dados.size() || !ficheiro.commit()) {
        // errno still holds the reason of the system call that failed (a full disk, no permission).
        return Resultado::Falha(Mensagem_Falha_Gravar(destino.string(), errno));
    }
    return Resultado::Feito();
}

// Order of work: the page must exist, then its pixel size is checked at this resolution before any
// image is allocated, then it is drawn, then written. A null image at that point can only come
// from allocation, hence the memory message.
Resultado Exportar_Pagina(const TReporte& reporte, int n, const fs::path& escolhido, Formato_Imagem formato,
                          int dpi, int bits, fs::path* gravado) {
    if (reporte.Pagina(n) == nullptr) {
        return Resultado::Falha("O reporte não tem a página " + std::to_string(n) + ".");
    }
    const TPagina& pagina = *reporte.Pagina(n);
    if (Resultado r = Verificar_Pixeis_Pagina(pagina.Largura(), pagina.Altura(), dpi); !r) return r;
    const QImage imagem = Desenhar_Pagina_Imagem(reporte, n, dpi, bits);
    if (imagem.isNull()) {
        return Resultado::Falha("Não há memória para a imagem da página.");
    }
    // Destino_Exportacao may change the path's extension and the format, so the file is written
    // with the format it returns.
    const Destino_Imagem destino = Destino_Exportacao(escolhido, formato);
    if (Resultado r = Gravar_Imagem(imagem, destino.Caminho, destino.Formato, dpi); !r) return r;
    // gravado is only written after a successful write.
    if (gravado != nullptr) *gravado = destino.Caminho;
    return Resultado::Feito();
}

Resultado Exportar_PDF(const TReporte& reporte, const fs::path& destino, const std::string& titulo) {
    // Refusing an empty report here, before the file is opened, also makes Pagina(1) below a valid
    // page.
    if (reporte.NumeroPaginas() == 0) {
        return Resultado::Falha("O reporte não tem páginas.");
    }
    QSaveFile ficheiro(Caminho_Qt(destino));
    errno = 0;
    if (!ficheiro.open(QIODevice::WriteOnly)) {
        return Resultado::Falha(Mensagem_Falha_Gravar(destino.string(), errno));
    }
    QPdfWriter pdf(&ficheiro);
    // At 1200 dpi one millimetre is 1200 / 25.4 ≈ 47.24 device units.
    pdf.setResolution(Dpi_PDF);
    pdf.setTitle(QString::fromUtf8(titulo.data(), static_cast<qsizetype>(titulo.size())));
    pdf.setCreator(QStringLiteral("Orvalis Designer"));

    // Each page on paper of its own type: the short side across, turned when wider than tall.
    auto Folha = [&](const TPagina& pagina) {
        const int w = pagina.Largura(), h = pagina.Altura();
        // The short side is passed first. For example, a 297 × 210 page gives a 210 × 297 sheet,
        // laid out in landscape.
        const QPageSize tamanho(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter, QString(),
                                QPageSize::ExactMatch);
        pdf.setPageLayout(QPageLayout(tamanho, w > h ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    };

    // The first page's layout has to be set before begin, because begin opens the first page.
    Folha(*reporte.Pagina(1));
    QPainter pintor;
    if (!pintor.begin(&pdf)) {
        // Cancelling leaves the destination as it was.
        ficheiro.cancelWriting();
        return Resultado::Falha("Não foi possível criar o documento PDF.");
    }
    const Parametros_Desenho p{0, 0, static_cast<float>(Dpi_PDF / 25.4), 1.0f};
    for (int n = 1; n <= reporte.NumeroPaginas(); ++n) {
        const TPagina& pagina = *reporte.Pagina(n);
        // Page 1 already has its paper. Each later page sets its layout before newPage so that the
        // new page takes it.
        if (n > 1) {
            Folha(pagina);
            pdf.newPage();
        }
        // A fresh surface is made for each page, all over the same painter.
        Superficie_QPainter superficie(pintor, Dpi_PDF);
        pagina.Desenhar(superficie, p);
    }
    // The PDF must be finished before commit renames it into place.
    pintor.end();
    errno = 0;
    if (!ficheiro.commit()) {
        return Resultado::Falha(Mensagem_Falha_Gravar(destino.string(), errno));
    }
    return Resultado::Feito();
}

} // namespace orvalis
