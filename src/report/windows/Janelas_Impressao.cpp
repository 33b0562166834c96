/*
 * Opens the print or export window as a modal dialog over the viewer, after bringing the page
 * number into the report's range. Each window lives on the stack, and exec blocks until it closes.
 */
#include "report/windows/Janelas_Impressao.hpp"

#include "report/Modelo_Visor_Reporte.hpp"
#include "report/windows/FExportar.hpp"
#include "report/windows/UPrint1F.hpp"
#include "report/windows/UPrintRp.hpp"

#include <algorithm>

namespace orvalis {

namespace {

// A page number the windows can use: inside the report.
int Pagina_Valida(const TReporte& reporte, int pagina) {
    // The max with 1 keeps the upper bound at or above the lower one when the report is empty.
    // With 5 pages, page 9 gives 5; with 0 pages, any page gives 1.
    return std::clamp(pagina, 1, std::max(reporte.NumeroPaginas(), 1));
}

} // namespace

void Abrir_Impressao(QWidget* pai, const TReporte& reporte, int pagina_actual) {
    const int pagina = Pagina_Valida(reporte, pagina_actual);
    switch (Escolher_Janela_Impressao(reporte)) {
    case Janela_Impressao::Nenhuma:
        return;
    case Janela_Impressao::Uma_Pagina: {
        TFPrint1 janela(reporte, pagina, Servicos_Impressao_Actuais(), pai);
        janela.exec();
        return;
    }
    case Janela_Impressao::Reporte: {
        TFPrintR janela(reporte, pagina, Servicos_Impressao_Actuais(), pai);
        janela.exec();
        return;
    }
    }
}

void Abrir_Exportacao(QWidget* pai, const TReporte& reporte, int pagina) {
    // A report with no pages has nothing to export, so no window opens.
    if (reporte.NumeroPaginas() == 0) return;
    TFExportar janela(reporte, Pagina_Valida(reporte, pagina), Servicos_Impressao_Actuais(), pai);
    janela.exec();
}

} // namespace orvalis
