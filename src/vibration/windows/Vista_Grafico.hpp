#pragma once
// A chart on screen: the model drawn by the chart painter to the widget's size, and the read-out
// under the pointer (x and the value of every series at the nearest station, or what the window
// reads itself for a chart without stations).
#include "documents/Pintar_Grafico.hpp"
#include "vibration/Modelo_Grafico.hpp"

#include <QWidget>
#include <functional>
#include <optional>

namespace orvalis {

class Vista_Grafico : public QWidget {
    Q_OBJECT
public:
    explicit Vista_Grafico(QWidget* pai = nullptr);

    // The chart shown; the read-out is cleared.
    void Definir(Modelo_Grafico modelo);
    const Modelo_Grafico& Modelo() const { return modelo_; }
    // The model to change in place (the animation moves one series); call update() after.
    Modelo_Grafico& Modelo_Editavel() { return modelo_; }

    // Read-out of a chart without stations: given the values under the pointer, what to mark.
    using Leitor = std::function<Marca_Leitura(double x, double y)>;
    void Definir_Leitor(Leitor leitor) { leitor_ = std::move(leitor); }

    // Reads the chart at a point of the widget (what a pointer move there does); nothing outside
    // the plot.
    void Ler_Em(QPointF ponto);
    const std::optional<Marca_Leitura>& Leitura() const { return leitura_; }

    double Escala() const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

private:
    Modelo_Grafico modelo_;
    Leitor leitor_;
    std::optional<Marca_Leitura> leitura_;
};

} // namespace orvalis
