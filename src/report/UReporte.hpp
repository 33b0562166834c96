#pragma once
// The report: the pages one writer (or one script) built, shown, printed or exported by changing
// only the zoom, the pixels per millimetre and the offsets. One report exists per process.
#include "report/UPagina.hpp"

#include <vector>

namespace orvalis {

class TReporte {
public:
    float Zoom = 1.0f;
    float Pixeis_Por_mm = 3.8592f;
    int Desvio_X = 0;
    int Desvio_Y = 0;

    void Limpar() { Paginas_.clear(); }
    void AdicionarPagina(TPagina pagina) { Paginas_.push_back(std::move(pagina)); }
    int NumeroPaginas() const { return static_cast<int>(Paginas_.size()); }

    // Draws page n (1-based) with the report's zoom, pixels per millimetre and offsets; nothing
    // when n is outside the pages or there is no target.
    void DesenharPagina(Superficie_Desenho* alvo, int n) const;

    const std::vector<TPagina>& Paginas() const { return Paginas_; }
    // Page n (1-based); nullptr outside the pages.
    const TPagina* Pagina(int n) const;

private:
    std::vector<TPagina> Paginas_;
};

// The process-wide report.
TReporte& Reporte();

} // namespace orvalis
