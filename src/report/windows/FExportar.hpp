#pragma once
// The export of the page the viewer shows as a picture: the resolution ("Alta" draws at 300 dots
// per inch, as "Normal"), the colour depth, then "&Exportar" asks for the file (bitmap or JPEG,
// by the filter chosen) and writes it. A file that cannot be written shows why and leaves what was
// there; the window closes once the picture is written.
#include "report/UReporte.hpp"
#include "report/windows/Servicos_Impressao.hpp"
#include "ui/Janela_Edicao.hpp"

#include <array>

class QButtonGroup;
class QRadioButton;

namespace orvalis {

class TFExportar : public Janela_Edicao {
    Q_OBJECT
public:
    TFExportar(const TReporte& reporte, int pagina,
               Servicos_Impressao servicos = Servicos_Impressao_Actuais(), QWidget* pai = nullptr);

    // Resolution choices 0..3 (75, 150, 300, 600 dpi as captioned) and depths 0..2 (16, 24, 32 bits).
    QRadioButton* Botao_Resolucao(int i) const { return resolucoes_[static_cast<std::size_t>(i)]; }
    QRadioButton* Botao_Definicao(int i) const { return definicoes_[static_cast<std::size_t>(i)]; }

    // "&Exportar". True when the picture was written and the window closes.
    bool Exportar();

private:
    const TReporte& reporte_;
    int pagina_;
    Servicos_Impressao servicos_;
    QButtonGroup* grupo_resolucao_ = nullptr;
    QButtonGroup* grupo_definicao_ = nullptr;
    std::array<QRadioButton*, 4> resolucoes_{};
    std::array<QRadioButton*, 3> definicoes_{};
};

} // namespace orvalis
