#pragma once
// The viewer's way into printing and exporting: the print set-up a report takes and the export
// window, each modal over the viewer.
class QWidget;

namespace orvalis {

class TReporte;

// Opens the print set-up the report takes (Escolher_Janela_Impressao) for the current page, modal
// over pai.
void Abrir_Impressao(QWidget* pai, const TReporte& reporte, int pagina_actual);

// Opens the export window for page n, modal over pai.
void Abrir_Exportacao(QWidget* pai, const TReporte& reporte, int pagina);

} // namespace orvalis
