#pragma once
// "Configurar Impressão": the print set-up of a report whose pages share one format. Besides the
// printer, paper and copies it chooses the pages (all, the current one, or a range from one page
// to another, downwards too) and whether the copies are collated (n passes over the pages, one
// copy of each) or each page printed n times in a row.
#include "report/windows/Configurar_Impressao.hpp"

class QCheckBox;

namespace orvalis {

class TFPrintR : public Configurar_Impressao {
    Q_OBJECT
public:
    TFPrintR(const TReporte& reporte, int pagina_actual,
             Servicos_Impressao servicos = Servicos_Impressao_Actuais(), QWidget* pai = nullptr);

    QRadioButton* Todas() const { return todas_; }
    QRadioButton* Actual() const { return actual_; }
    QRadioButton* Intervalo() const { return intervalo_; }
    QLineEdit* De() const { return de_; }
    QLineEdit* Ate() const { return ate_; }
    QCheckBox* Agrupar() const { return agrupar_; }

protected:
    std::optional<Pedido_Impressao> Pedido(int copias) override;

private:
    QRadioButton* todas_ = nullptr;
    QRadioButton* actual_ = nullptr;
    QRadioButton* intervalo_ = nullptr;
    QLineEdit* de_ = nullptr;
    QLineEdit* ate_ = nullptr;
    QCheckBox* agrupar_ = nullptr;
};

} // namespace orvalis
