#pragma once
// The painter of the program's charts (Modelo_Grafico): the same drawing on the screen, on the
// printer, into exported PNG, SVG and PDF files and into the pictures of the diagrams report.
// Sizes are given in drawing units: one unit is one pixel of a chart about 1100 by 560 pixels,
// and a chart drawn larger or smaller scales its texts and lines with it.
#include "vibration/Modelo_Grafico.hpp"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <string>
#include <vector>

class QPainter;

namespace orvalis {

// Drawing units for a chart drawn in a box of that size (at least 0.3).
double Escala_Grafico(QSizeF tamanho);

// Where a chart falls in its box: the plot area, the axis ranges, and the mapping between values
// and points of the device (both ways, for the pointer's read-out).
class Geometria_Grafico {
public:
    Geometria_Grafico(const Modelo_Grafico& modelo, const QRectF& caixa, double escala);

    const QRectF& Caixa() const { return caixa_; }
    const QRectF& Area() const { return area_; } // the plot, inside the axes
    const QRectF& Legenda() const { return legenda_; }
    double Escala() const { return escala_; }

    double X_Min() const { return x0_; }
    double X_Max() const { return x1_; }
    double Y_Min() const { return y0_; }
    double Y_Max() const { return y1_; }

    double X(double x) const;
    double Y(double y) const;
    QPointF Ponto(double x, double y) const { return {X(x), Y(y)}; }
    double Valor_X(double px) const;
    double Valor_Y(double py) const;

    // Values of the axis labels and of the lighter grid lines between them.
    std::vector<double> Rotulos_X() const { return rotulos_x_; }
    std::vector<double> Rotulos_Y() const { return rotulos_y_; }
    std::vector<double> Grelha_X() const { return grelha_x_; }
    std::vector<double> Grelha_Y() const { return grelha_y_; }

private:
    const Modelo_Grafico* modelo_;
    QRectF caixa_, area_, legenda_;
    double escala_;
    double x0_ = 0, x1_ = 1, y0_ = 0, y1_ = 1;
    double passo_x_ = 1, passo_y_ = 1;
    std::vector<double> rotulos_x_, rotulos_y_, grelha_x_, grelha_y_;
    void Escolher_Rotulos();
};

// The text of an axis label.
std::string Texto_Rotulo_Eixo(const Eixo_Grafico& eixo, double valor, double passo);

// What the pointer marks over a chart: a vertical line at x (a cross at (x, y) when y is given)
// and a box with the lines read there.
struct Marca_Leitura {
    double x = 0;
    std::optional<double> y;
    std::vector<std::string> Linhas;
};

void Pintar_Grafico(QPainter& p, const QRectF& caixa, const Modelo_Grafico& modelo, double escala,
                    const Marca_Leitura* leitura = nullptr);

// The chart as a picture of that size on white.
QImage Imagem_Grafico(const Modelo_Grafico& modelo, int largura, int altura);

} // namespace orvalis
