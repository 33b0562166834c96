#include "vibration/windows/Vista_Grafico.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace orvalis {

Vista_Grafico::Vista_Grafico(QWidget* pai) : QWidget(pai) {
    setMouseTracking(true);
    setMinimumSize(400, 260);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Vista_Grafico::Definir(Modelo_Grafico modelo) {
    modelo_ = std::move(modelo);
    leitura_.reset();
    update();
}

double Vista_Grafico::Escala() const {
    // On screen the chart keeps readable texts: never above 1.25 units per pixel.
    return std::min(1.25, Escala_Grafico(QSizeF(size())));
}

void Vista_Grafico::Ler_Em(QPointF ponto) {
    const Geometria_Grafico geo(modelo_, QRectF(rect()), Escala());
    std::optional<Marca_Leitura> nova;
    if (geo.Area().contains(ponto)) {
        const double x = geo.Valor_X(ponto.x()), y = geo.Valor_Y(ponto.y());
        if (leitor_) {
            nova = leitor_(x, y);
        } else {
            const Leitura_Grafico l = Ler_Grafico(modelo_, x);
            if (l.Valida) nova = Marca_Leitura{l.x, std::nullopt, l.Linhas};
        }
    }
    if (!nova && !leitura_) return;
    leitura_ = std::move(nova);
    update();
}

void Vista_Grafico::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    Pintar_Grafico(p, QRectF(rect()), modelo_, Escala(), leitura_ ? &*leitura_ : nullptr);
}

void Vista_Grafico::mouseMoveEvent(QMouseEvent* evento) {
    Ler_Em(evento->position());
    QWidget::mouseMoveEvent(evento);
}

void Vista_Grafico::leaveEvent(QEvent* evento) {
    if (leitura_) {
        leitura_.reset();
        update();
    }
    QWidget::leaveEvent(evento);
}

} // namespace orvalis
