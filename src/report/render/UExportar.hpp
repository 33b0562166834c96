#pragma once
// Export of report pages: one page as a bitmap, JPEG or PNG image at a chosen resolution, or the
// whole report as one PDF whose text stays text. Every file is written to a temporary file beside
// it and renamed into place, so a failed export leaves no half-written file.
#include "core/Resultado.hpp"
#include "report/Calculos_Impressao.hpp"
#include "report/UReporte.hpp"

#include <QImage>
#include <filesystem>
#include <string>

namespace orvalis {

// Page n of the report drawn on a white image of round(width x d / 25.4) x round(height x d / 25.4)
// pixels (page size from the page's type), offsets 0, zoom d / 96, 96 / 25.4 pixels per mm, so one
// millimetre is d / 25.4 pixels. bits: 16, 24 or 32 (anything else 24). Null image when n is not
// a page. The report's zoom, pixels per mm and offsets are left as they were.
QImage Desenhar_Pagina_Imagem(const TReporte& reporte, int n, int dpi, int bits = 24);

// Writes an image to exactly this path at d dots per inch: a bitmap whose header states
// round(d / 25.4 x 1000) pixels per metre, a JPEG of quality 100, or a PNG. On failure the path
// holds what it held before.
Resultado Gravar_Imagem(const QImage& imagem, const std::filesystem::path& destino, Formato_Imagem formato,
                        int dpi);

// The export of the viewer: page n at d dots per inch (use Dpi_Exportacao for the choice) in the
// given colour depth, to the file and in the format Destino_Exportacao gives for the chosen name
// and the filter's format (the extension the user typed decides). The written path in gravado.
Resultado Exportar_Pagina(const TReporte& reporte, int n, const std::filesystem::path& escolhido,
                          Formato_Imagem formato, int dpi, int bits,
                          std::filesystem::path* gravado = nullptr);

// The whole report as one PDF: each page at its own paper size and orientation, drawn at
// Dpi_PDF with zoom 1 so pen widths and font sizes come out as on a printer of that resolution.
inline constexpr int Dpi_PDF = 1200;
Resultado Exportar_PDF(const TReporte& reporte, const std::filesystem::path& destino,
                       const std::string& titulo = "Reporte Kormo");

} // namespace orvalis
