#pragma once
// The results page of the slab editor: the design summary as three framed panels, 100 pixels
// apart, one per limit state. A panel's band is green when its check passes and red when it
// fails; its title is yellow when it passes and white otherwise.
#include "analysis/Resumo_Resultados.hpp"

#include <QString>
#include <QWidget>
#include <array>

namespace orvalis {

inline constexpr int Distancia_Paineis_Resultados = 100;

class Painel_Resultados : public QWidget {
    Q_OBJECT
public:
    explicit Painel_Resultados(QWidget* pai = nullptr);

    // The panels to draw; `tipo`: the name of the slab type designed with (empty when none was
    // chosen yet).
    void Definir(const std::array<Painel_Resumo, 3>& paineis, const QString& tipo);
    const std::array<Painel_Resumo, 3>& Paineis() const { return paineis_; }

    QSize sizeHint() const override { return {560, 60 + 3 * Distancia_Paineis_Resultados}; }
    QSize minimumSizeHint() const override { return {480, 60 + 3 * Distancia_Paineis_Resultados}; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    std::array<Painel_Resumo, 3> paineis_;
    QString tipo_;
};

} // namespace orvalis
