#pragma once
// The print set-up of one page: the page the viewer shows, on the printer and paper chosen, in the
// number of copies given. Opened for a one-page report and for a report whose pages differ in
// format.
#include "report/windows/Configurar_Impressao.hpp"

namespace orvalis {

class TFPrint1 : public Configurar_Impressao {
    Q_OBJECT
public:
    TFPrint1(const TReporte& reporte, int pagina, Servicos_Impressao servicos = Servicos_Impressao_Actuais(),
             QWidget* pai = nullptr);

protected:
    std::optional<Pedido_Impressao> Pedido(int copias) override;
};

} // namespace orvalis
