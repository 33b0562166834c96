/*
 * Draws the calculation manager's card pictures at run time on square, transparent pixmaps. Tela
 * gives the blank canvas. The verification mark paints a shaded disc with a white tick or cross on
 * it. The level badge fills a rounded square with Cor_Nivel's colour and writes the level's digit
 * in white on top. Each shape is sized from the side, so one function serves any picture size.
 */
#include "catalogue/windows/Imagens_Gestor.hpp"

#include "ui/Estilo_Janelas.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

namespace orvalis {
namespace {

// The side is clamped to at least 1, so a zero or negative lado still gives a valid 1×1 pixmap;
// the transparent fill keeps everything outside the drawn shape see-through.
QPixmap Tela(int lado) {
    QPixmap p(std::max(1, lado), std::max(1, lado));
    p.fill(Qt::transparent);
    return p;
}

} // namespace

// Only levels 1 to 5 have their own colour; any other value, 0 and 6 upward included, falls to
// grey.
QColor Cor_Nivel(int nivel) {
    switch (nivel) {
    case 1:
        return QColor(178, 24, 24);
    case 2:
        return QColor(222, 82, 36);
    case 3:
        return QColor(236, 160, 20);
    case 4:
        return QColor(110, 170, 40);
    case 5:
        return QColor(26, 130, 56);
    default:
        return QColor(128, 128, 128);
    }
}

QPixmap Desenhar_Marca_Verificacao(bool passa, int lado) {
    QPixmap p = Tela(lado);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, true);
    // The disc is inset by one pixel so the outline pen is not clipped at the pixmap's edge.
    const QRectF r(1, 1, lado - 2, lado - 2);
    const QColor base = passa ? QColor(34, 150, 64) : QColor(196, 32, 32);
    // The gradient's centre is shifted up and left by 15% and 18% of the side (for lado 20, by 3
    // and 3.6 pixels), which puts the lighter highlight off-centre.
    QRadialGradient brilho(r.center() - QPointF(lado * 0.15, lado * 0.18), lado * 0.7);
    brilho.setColorAt(0, base.lighter(150));
    brilho.setColorAt(1, base.darker(115));
    // The outline and the stroke widths grow with the side but have floors: for lado 40 the
    // outline is 2 pixels and the stroke 5; for lado 8 they are 1 and 2.
    g.setPen(QPen(base.darker(160), std::max(1.0, lado / 20.0)));
    g.setBrush(brilho);
    g.drawEllipse(r);
    g.setPen(QPen(Qt::white, std::max(2.0, lado / 8.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(Qt::NoBrush);
    // Every point of the tick and the cross is a fraction of the side, so the mark keeps its shape
    // at any size.
    const double s = lado;
    if (passa) {
        QPainterPath tick;
        tick.moveTo(s * 0.27, s * 0.52);
        tick.lineTo(s * 0.44, s * 0.69);
        tick.lineTo(s * 0.74, s * 0.33);
        g.drawPath(tick);
    } else {
        g.drawLine(QPointF(s * 0.32, s * 0.32), QPointF(s * 0.68, s * 0.68));
        g.drawLine(QPointF(s * 0.68, s * 0.32), QPointF(s * 0.32, s * 0.68));
    }
    return p;
}

QPixmap Desenhar_Distintivo_Nivel(int nivel, int lado) {
    QPixmap p = Tela(lado);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF r(0.5, 0.5, lado - 1, lado - 1);
    const QColor cor = Cor_Nivel(nivel);
    g.setPen(QPen(cor.darker(150), 1));
    g.setBrush(cor);
    g.drawRoundedRect(r, lado * 0.22, lado * 0.22);
    g.setPen(Qt::white);
    // The font's pixel size is two-thirds of the side, never below 6; for example, lado 18 gives
    // 12 pixels.
    g.setFont(Fonte_Janela_Pixeis("Verdana", std::max(6, lado * 2 / 3), true));
    // The printed digit is clamped to 0..9 so one character always fits; level 12 shows "9" on
    // grey, and level -3 shows "0".
    g.drawText(r, Qt::AlignCenter, QString::number(std::clamp(nivel, 0, 9)));
    return p;
}

} // namespace orvalis
