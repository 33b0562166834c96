/*
 * Builds the one-page print set-up on the shared print dialog and turns the copies count into a
 * request for the viewer's current page alone.
 */
#include "report/windows/UPrint1F.hpp"

namespace orvalis {

TFPrint1::TFPrint1(const TReporte& reporte, int pagina, Servicos_Impressao servicos, QWidget* pai)
    : Configurar_Impressao(QStringLiteral("Imprimir Página"), reporte, pagina, std::move(servicos), pai) {
    setObjectName(QStringLiteral("TFPrint1"));
    Construir();
}

std::optional<Configurar_Impressao::Pedido_Impressao> TFPrint1::Pedido(int copias) {
    Pedido_Paginas pedido;
    pedido.Seleccao = Seleccao_Paginas::Actual;
    pedido.Numero_Paginas = Reporte_().NumeroPaginas();
    pedido.Actual = Pagina_();
    pedido.Copias = copias;
    // The warning text is left empty, so this request carries no out-of-range message.
    return Pedido_Impressao{Sequencia_Paginas(pedido), {}};
}

} // namespace orvalis
