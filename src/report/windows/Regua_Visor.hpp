#pragma once
// A millimetre ruler along the page area of the report viewer, horizontal above it or vertical at
// its left. It shows the page's own millimetres at the viewer's zoom, shifted with the page when
// the view scrolls.
#include <QWidget>

namespace orvalis {

class Regua_Visor : public QWidget {
public:
    Regua_Visor(Qt::Orientation orientacao, QWidget* pai = nullptr);

    // The page offset (mm, 0 or negative) and the zoom (percent) the ruler follows.
    void Definir(int desvio, double zoom);
    // Thickness of the ruler across its length, pixels.
    static constexpr int Espessura = 22;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    bool horizontal_;
    int desvio_ = 0;
    double zoom_ = 100;
};

} // namespace orvalis
