/*
 * Draws the deck's cross-section into a new white pixmap: four identical ribs scaled so the 820 mm
 * cover fills the width less 6% margins on each side, a light concrete band above, and the sheet
 * line over it. With cotas true the drawing moves down a little and adds dimension lines for the
 * cover width, the rib pitch and the 60 mm height. With false it returns the bare profile, as the
 * 180 x 60 thumbnail uses it.
 */
#include "catalogue/windows/Perfil_Chapa.hpp"

#include "ui/Estilo_Janelas.hpp"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace orvalis {
namespace {

// One rib of the profile, in millimetres from its left end: pan, rising web, crest, falling web.
constexpr double Passo = 205, Altura = 60, Cobertura = 820;
// The rib parts add up to Passo only because the falling web equals Alma: 100 + 25 + 55 + 25 =
// 205. Four ribs of 205 give Cobertura, 820.
constexpr double Fundo = 100, Alma = 25, Crista = 55;
constexpr int Nervuras = 4;

// Draws a dimension line between two points, with short vertical ticks at both ends and the text
// centred in a 23-pixel box just above it.
void Cota_Horizontal(QPainter& g, QPointF a, QPointF b, const QString& texto) {
    g.drawLine(a, b);
    g.drawLine(a + QPointF(0, -4), a + QPointF(0, 4));
    g.drawLine(b + QPointF(0, -4), b + QPointF(0, 4));
    const QRectF caixa(std::min(a.x(), b.x()), a.y() - 26, std::abs(b.x() - a.x()), 23);
    g.drawText(caixa, Qt::AlignHCenter | Qt::AlignBottom, texto);
}

} // namespace

QPixmap Desenhar_Perfil_Chapa(QSize tamanho, bool cotas) {
    // Enlarged to at least 40 x 20 so the drawing width left after the margins stays positive.
    QPixmap p(tamanho.expandedTo(QSize(40, 20)));
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setRenderHint(QPainter::TextAntialiasing, true);

    const double margem_x = p.width() * 0.06;
    // Example: a width of 400 gives margins of 24 and a scale of 352 / 820, about 0.43 pixels per
    // mm, so the 60 mm rib is about 26 pixels high.
    const double escala = (p.width() - 2 * margem_x) / Cobertura;
    const double altura = Altura * escala;
    // The rib is centred vertically. With dimensions it drops by 5% of the height to leave room
    // for the pitch dimension above.
    const double y_crista = (p.height() - altura) / 2.0 + (cotas ? p.height() * 0.05 : 0);
    const double y_fundo = y_crista + altura;
    auto X = [&](double mm) { return margem_x + mm * escala; };

    // The sheet: crests up, pans down, from one lap to the other.
    QPainterPath chapa;
    chapa.moveTo(X(0), y_fundo);
    for (int n = 0; n < Nervuras; ++n) {
        const double x0 = n * Passo;
        chapa.lineTo(X(x0 + Fundo), y_fundo);
        chapa.lineTo(X(x0 + Fundo + Alma), y_crista);
        chapa.lineTo(X(x0 + Fundo + Alma + Crista), y_crista);
        chapa.lineTo(X(x0 + Passo), y_fundo);
    }
    chapa.lineTo(X(Cobertura), y_fundo);
    // The concrete above, lightly.
    QPainterPath betao = chapa;
    betao.lineTo(X(Cobertura), y_crista - altura * 0.9);
    betao.lineTo(X(0), y_crista - altura * 0.9);
    betao.closeSubpath();
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(226, 226, 220));
    g.drawPath(betao);
    g.setBrush(Qt::NoBrush);
    g.setPen(
        QPen(QColor(40, 90, 170), std::max(2.0, escala * 3.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPath(chapa);

    if (!cotas) return p;
    g.setPen(QPen(QColor(60, 60, 60), 1));
    // Text size follows the pixmap height, kept between 9 and 16: a height of 300 gives 13.
    g.setFont(Fonte_Janela_Pixeis("Arial", std::clamp(p.height() / 22, 9, 16)));
    const double y_cobertura = y_fundo + altura * 0.9;
    Cota_Horizontal(g, QPointF(X(0), y_cobertura + 24), QPointF(X(Cobertura), y_cobertura + 24),
                    QStringLiteral("Largura útil 820 mm"));
    Cota_Horizontal(g, QPointF(X(Fundo + Alma), y_crista - altura * 0.9 - 6),
                    QPointF(X(Fundo + Alma + Passo), y_crista - altura * 0.9 - 6), QStringLiteral("205 mm"));
    // The height, beside the last rib.
    const double xa = X(Cobertura) + 10;
    g.drawLine(QPointF(xa, y_crista), QPointF(xa, y_fundo));
    g.drawLine(QPointF(xa - 4, y_crista), QPointF(xa + 4, y_crista));
    g.drawLine(QPointF(xa - 4, y_fundo), QPointF(xa + 4, y_fundo));
    g.save();
    g.translate(xa + 4, (y_crista + y_fundo) / 2);
    g.rotate(-90);
    g.drawText(QRectF(-40, 0, 80, 16), Qt::AlignCenter, QStringLiteral("60 mm"));
    g.restore();
    return p;
}

} // namespace orvalis
