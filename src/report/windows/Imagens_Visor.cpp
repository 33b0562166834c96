/*
 * Draws each tool-bar picture by hand on a transparent square pixmap of side lado, with
 * antialiasing on. Every coordinate is written for a 32-unit square, and the painter scales that
 * square to the real size. Two helpers draw shapes used by more than one picture: Folha draws a
 * sheet with a folded corner and ruled lines, and Lupa draws a magnifying glass with a plus or
 * minus sign. The shared colour constants keep outlines and blues the same across pictures.
 */
#include "report/windows/Imagens_Visor.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace orvalis {
namespace {

const QColor Azul(0, 96, 191);
const QColor Azul_Claro(120, 170, 230);
const QColor Contorno(60, 60, 70);

// A sheet of paper with its corner folded, in a square of side 32.
void Folha(QPainter& p, const QRectF& r) {
    QPainterPath folha;
    // The fold takes 30% of the width, so a 14-wide sheet folds 4.2 units in from its top-right
    // corner.
    const qreal dobra = r.width() * 0.3;
    folha.moveTo(r.topLeft());
    folha.lineTo(r.right() - dobra, r.top());
    folha.lineTo(r.right(), r.top() + dobra);
    folha.lineTo(r.bottomRight());
    folha.lineTo(r.bottomLeft());
    folha.closeSubpath();
    p.setPen(QPen(Contorno, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(folha);
    // These two lines draw the crease under the cut corner.
    p.drawLine(QPointF(r.right() - dobra, r.top()), QPointF(r.right() - dobra, r.top() + dobra));
    p.drawLine(QPointF(r.right() - dobra, r.top() + dobra), QPointF(r.right(), r.top() + dobra));
    p.setPen(QPen(QColor(150, 150, 160), 1));
    // Ruled lines start 3 units below the fold, repeat every 3.5 units and stop 2 units above the
    // bottom. On the printer's 14 by 12 sheet at top 2 with fold 4.2, only one line fits, at 9.2,
    // because the next one, at 12.7, is not below 12.
    for (qreal y = r.top() + dobra + 3; y < r.bottom() - 2; y += 3.5)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

void Lupa(QPainter& p, const QPointF& centro, qreal raio, int sinal) {
    // The handle is drawn first so that the filled lens covers its inner end.
    p.setPen(QPen(Contorno, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centro + QPointF(raio * 0.7, raio * 0.7), centro + QPointF(raio * 1.6, raio * 1.6));
    p.setPen(QPen(Contorno, 1.6));
    p.setBrush(QColor(225, 238, 255));
    p.drawEllipse(centro, raio, raio);
    p.setPen(QPen(Azul, 2.2));
    p.drawLine(centro - QPointF(raio * 0.55, 0), centro + QPointF(raio * 0.55, 0));
    // Only a positive sinal adds the upright stroke, which turns the minus into a plus.
    if (sinal > 0) p.drawLine(centro - QPointF(0, raio * 0.55), centro + QPointF(0, raio * 0.55));
}

} // namespace

QPixmap Desenhar_Imagem_Visor(Imagem_Visor qual, int lado) {
    QPixmap imagem(lado, lado);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // For example, lado 24 scales by 0.75, so the 32-unit drawing fills the 24-pixel square.
    p.scale(lado / 32.0, lado / 32.0);
    switch (qual) {
    case Imagem_Visor::Abrir: {
        p.setPen(QPen(Contorno, 1.2));
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(QRectF(3, 9, 24, 18));
        p.drawRect(QRectF(3, 6, 10, 4));
        p.setBrush(QColor(250, 220, 120));
        QPolygonF tampa{{6, 14}, {30, 14}, {27, 27}, {3, 27}};
        p.drawPolygon(tampa);
        break;
    }
    case Imagem_Visor::Guardar:
        p.setPen(QPen(Contorno, 1.2));
        p.setBrush(Azul);
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 4, 16, 9));
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(9, 18, 14, 10));
        break;
    case Imagem_Visor::Imprimir:
        // The sheet is drawn first so that the printer body painted over it hides its lower part,
        // leaving it sticking out of the top.
        Folha(p, QRectF(9, 2, 14, 12));
        p.setPen(QPen(Contorno, 1.2));
        p.setBrush(QColor(190, 195, 205));
        p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 20, 16, 9));
        p.setBrush(QColor(60, 190, 80));
        p.drawEllipse(QPointF(25, 16), 1.5, 1.5);
        break;
    case Imagem_Visor::Real:
        Folha(p, QRectF(7, 3, 18, 26));
        p.setPen(QPen(Azul, 1.5));
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 7, QFont::Bold));
        p.drawText(QRectF(7, 12, 18, 12), Qt::AlignCenter, QStringLiteral("1:1"));
        break;
    case Imagem_Visor::Aumentar:
        Lupa(p, QPointF(13, 13), 9, +1);
        break;
    case Imagem_Visor::Diminuir:
        Lupa(p, QPointF(13, 13), 9, -1);
        break;
    case Imagem_Visor::Exportar: {
        p.setPen(QPen(Contorno, 1.2));
        p.setBrush(QColor(255, 255, 255));
        p.drawRect(QRectF(3, 6, 20, 20));
        QLinearGradient ceu(0, 6, 0, 26);
        ceu.setColorAt(0, Azul_Claro);
        ceu.setColorAt(1, Qt::white);
        p.setBrush(ceu);
        p.drawRect(QRectF(5, 8, 16, 16));
        p.setBrush(QColor(70, 150, 70));
        p.drawPolygon(QPolygonF{{5, 24}, {11, 15}, {16, 21}, {21, 17}, {21, 24}});
        // A red arrow leaves the picture towards the top-right corner, drawn as a shaft and two
        // head strokes that meet at (29, 3).
        p.setPen(QPen(QColor(200, 60, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 14), QPointF(29, 3));
        p.drawLine(QPointF(29, 3), QPointF(23, 3));
        p.drawLine(QPointF(29, 3), QPointF(29, 9));
        break;
    }
    case Imagem_Visor::Alta_Def:
        p.setPen(QPen(Contorno, 1.2));
        p.setBrush(QColor(250, 250, 250));
        p.drawRoundedRect(QRectF(2, 7, 28, 18), 3, 3);
        p.setPen(Azul);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 9, QFont::Bold));
        p.drawText(QRectF(2, 7, 28, 18), Qt::AlignCenter, QStringLiteral("HD"));
        break;
    case Imagem_Visor::Miniaturas:
        // Draws three sheets, each 9.5 units further right, 2 units higher and 2 units taller than
        // the one before.
        for (int i = 0; i < 3; ++i)
            Folha(p, QRectF(3 + i * 9.5, 8 - i * 2, 8, 12 + i * 2));
        break;
    case Imagem_Visor::Preto_E_Branco:
        p.setPen(QPen(Contorno, 1.2));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 16), 12, 12);
        p.setBrush(Qt::black);
        // Qt gives pie angles in sixteenths of a degree. Starting at 90° (the top) and sweeping
        // 180° anticlockwise blackens the left half of the disc.
        p.drawPie(QRectF(4, 4, 24, 24), 90 * 16, 180 * 16);
        break;
    case Imagem_Visor::Sair:
        p.setPen(QPen(Contorno, 1.2));
        p.setBrush(QColor(200, 170, 130));
        p.drawRect(QRectF(6, 3, 16, 26));
        p.setBrush(QColor(120, 80, 50));
        // The darker polygon is the door's open leaf, hinged on the frame's left edge.
        p.drawPolygon(QPolygonF{{6, 3}, {16, 7}, {16, 31}, {6, 29}});
        p.setPen(QPen(QColor(200, 60, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(20, 16), QPointF(30, 16));
        p.drawLine(QPointF(30, 16), QPointF(26, 12));
        p.drawLine(QPointF(30, 16), QPointF(26, 20));
        break;
    case Imagem_Visor::Mover:
        p.setPen(Qt::NoPen);
        for (int linha = 0; linha < 6; ++linha)
            for (int coluna = 0; coluna < 2; ++coluna) {
                p.setBrush(QColor(255, 255, 255, 200));
                // Each grip dot is drawn twice: a light one 0.6 units lower-right, then the dark
                // one over it, which leaves a highlight. The grip has 6 rows of 2 dots.
                p.drawEllipse(QPointF(12 + coluna * 8 + 0.6, 4 + linha * 5 + 0.6), 1.5, 1.5);
                p.setBrush(QColor(90, 100, 120));
                p.drawEllipse(QPointF(12 + coluna * 8, 4 + linha * 5), 1.5, 1.5);
            }
        break;
    case Imagem_Visor::Marca: {
        // The background runs diagonally, from light blue at the top-left to blue at the
        // bottom-right.
        QLinearGradient fundo(0, 0, 32, 32);
        fundo.setColorAt(0, Azul_Claro);
        fundo.setColorAt(1, Azul);
        p.setPen(Qt::NoPen);
        p.setBrush(fundo);
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 15, QFont::Bold));
        p.drawText(QRectF(1, 1, 30, 30), Qt::AlignCenter, QStringLiteral("R"));
        break;
    }
    }
    return imagem;
}

} // namespace orvalis
