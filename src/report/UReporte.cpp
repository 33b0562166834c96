/*
 * Holds the report's pages, hands them out by 1-based number and draws one with the report's
 * current zoom, scale and offsets.
 */
#include "report/UReporte.hpp"

namespace orvalis {

const TPagina* TReporte::Pagina(int n) const {
    if (n < 1 || n > NumeroPaginas()) return nullptr;
    // Page 1 is element 0.
    return &Paginas_[static_cast<std::size_t>(n - 1)];
}

void TReporte::DesenharPagina(Superficie_Desenho* alvo, int n) const {
    const TPagina* pagina = Pagina(n);
    if (alvo == nullptr || pagina == nullptr) return;
    pagina->Desenhar(*alvo, Parametros_Desenho{Desvio_X, Desvio_Y, Pixeis_Por_mm, Zoom});
}

TReporte& Reporte() {
    static TReporte reporte;
    return reporte;
}

} // namespace orvalis
