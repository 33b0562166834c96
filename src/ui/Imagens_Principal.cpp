/*
 * Draws the main window's pictures with QPainter at any requested size: the button icons, the
 * brand mark, and scaled sections of a joist and of two kinds of hollow block. The icons are built
 * from shared helpers. Tela makes a transparent canvas, Folha draws a sheet and returns its
 * writing area, Faixa_Laje draws a slab strip inside a rectangle, and Emblema draws a round badge.
 * Every icon coordinate is a fraction of the side, so the icons scale. The sections map a fixed
 * frame in millimetres or centimetres through one scale factor, centred on a white picture.
 */
#include "ui/Imagens_Principal.hpp"

#include "ui/Estilo_Janelas.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

namespace orvalis {
namespace {

const QColor Azul_Escuro(24, 58, 110);
const QColor Azul(52, 110, 190);
const QColor Cinza_Betao(176, 176, 170);
const QColor Cor_Chapa(70, 120, 190);
const QColor Ceramica(196, 96, 58);

QPixmap Tela(int largura, int altura) {
    // Both sides are clamped to 1, so a zero or negative request still gives a valid pixmap. The
    // transparent fill lets the icon sit on any button background.
    QPixmap p(std::max(1, largura), std::max(1, altura));
    p.fill(Qt::transparent);
    return p;
}

// A composite slab strip: concrete over a trapezoidal deck, in the rectangle r.
void Faixa_Laje(QPainter& g, const QRectF& r) {
    // The ribs take 45% of the strip's height. For a strip 20 high, nervura is 9, leaving 11 of
    // solid concrete above the rib tops.
    const double nervura = r.height() * 0.45;
    const double topo = r.top();
    const double base = r.bottom();
    QPainterPath betao;
    betao.moveTo(r.left(), topo);
    betao.lineTo(r.right(), topo);
    betao.lineTo(r.right(), base - nervura);
    // Ribs downwards, pitch of a quarter of the width.
    const int nervuras = 3;
    // Each rib is a trapezoid within its pitch: 0.20 to 0.80 of the pitch at the top, narrowing to
    // 0.32 to 0.68 at the base. With a width of 60, passo is 20, and the first rib runs from x 4
    // to 16 at the top and from 6.4 to 13.6 at the base.
    const double passo = r.width() / nervuras;
    // The outline runs along the top from left to right and then down the right edge. The ribs are
    // therefore traced from right to left, back towards the start, so the filled path never
    // crosses itself.
    for (int i = nervuras - 1; i >= 0; --i) {
        const double x0 = r.left() + i * passo;
        betao.lineTo(x0 + passo * 0.80, base - nervura);
        betao.lineTo(x0 + passo * 0.68, base);
        betao.lineTo(x0 + passo * 0.32, base);
        betao.lineTo(x0 + passo * 0.20, base - nervura);
    }
    betao.lineTo(r.left(), base - nervura);
    betao.closeSubpath();
    g.setPen(Qt::NoPen);
    g.setBrush(Cinza_Betao);
    g.drawPath(betao);
    // The deck under the concrete.
    QPainterPath chapa;
    // The deck is traced left to right through the same rib points as an open path. It is only
    // stroked, as a line along the concrete's lower edge.
    chapa.moveTo(r.left(), base - nervura);
    for (int i = 0; i < nervuras; ++i) {
        const double x0 = r.left() + i * passo;
        chapa.lineTo(x0 + passo * 0.20, base - nervura);
        chapa.lineTo(x0 + passo * 0.32, base);
        chapa.lineTo(x0 + passo * 0.68, base);
        chapa.lineTo(x0 + passo * 0.80, base - nervura);
    }
    chapa.lineTo(r.right(), base - nervura);
    g.setBrush(Qt::NoBrush);
    // The pen is height/10 wide but never thinner than 1.5 px; round caps and joins soften the rib
    // corners.
    g.setPen(QPen(Cor_Chapa, std::max(1.5, r.height() / 10.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPath(chapa);
    // The mesh near the top.
    g.setPen(QPen(QColor(150, 40, 40), std::max(1.0, r.height() / 18.0), Qt::DashLine));
    // The mesh line sits 35% of the way down the solid concrete. With a top at 0 and rib tops at
    // 11, it lies at y 3.85, inset 2 px from each side.
    const double malha = topo + (base - nervura - topo) * 0.35;
    g.drawLine(QPointF(r.left() + 2, malha), QPointF(r.right() - 2, malha));
}

// A sheet of paper with a folded corner.
QRectF Folha(QPainter& g, const QRectF& r, const QColor& papel) {
    // The fold is 28% of the width and is cut the same distance across and down, so the corner is
    // cut at 45 degrees.
    const double dobra = r.width() * 0.28;
    QPainterPath p;
    p.moveTo(r.topLeft());
    p.lineTo(r.right() - dobra, r.top());
    p.lineTo(r.right(), r.top() + dobra);
    p.lineTo(r.bottomRight());
    p.lineTo(r.bottomLeft());
    p.closeSubpath();
    g.setPen(QPen(QColor(90, 90, 90), 1.2));
    g.setBrush(papel);
    g.drawPath(p);
    // The corner is an open two-segment path. QPainter fills it as if closed, giving a triangle
    // shaded darker(115) over the cut.
    QPainterPath canto;
    canto.moveTo(r.right() - dobra, r.top());
    canto.lineTo(r.right() - dobra, r.top() + dobra);
    canto.lineTo(r.right(), r.top() + dobra);
    g.setBrush(papel.darker(115));
    g.drawPath(canto);
    // Returns the writing area: inset 12% of the width on each side, below the fold plus 2 px, and
    // 8% of the height above the bottom. A 50 x 70 sheet has a fold of 14 and an area inset by 6
    // at the sides, 16 at the top and 5.6 at the bottom.
    return r.adjusted(r.width() * 0.12, dobra + 2, -r.width() * 0.12, -r.height() * 0.08);
}

void Emblema(QPainter& g, const QPointF& centro, double raio, const QColor& cor, const QString& texto) {
    // The gradient's centre is shifted up and left by a third of the radius and spreads over 1.6
    // radii. The badge is lighter there, as if lit from the upper left.
    QRadialGradient grad(centro - QPointF(raio / 3, raio / 3), raio * 1.6);
    grad.setColorAt(0, cor.lighter(150));
    grad.setColorAt(1, cor);
    g.setPen(QPen(Qt::white, std::max(1.5, raio / 6)));
    g.setBrush(grad);
    g.drawEllipse(centro, raio, raio);
    // The glyph is 1.45 radii tall in pixels and is centred in the circle's bounding square, so it
    // nearly fills the badge.
    const QFont f = Fonte_Janela_Pixeis("Verdana", static_cast<int>(raio * 1.45), true);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRectF(centro.x() - raio, centro.y() - raio, 2 * raio, 2 * raio), Qt::AlignCenter, texto);
}

} // namespace

// lado is the side in pixels. s is a double so that fractions such as 0.14 * s do not truncate.
QPixmap Desenhar_Botao(Imagem_Botao qual, int lado, bool realcado) {
    QPixmap p = Tela(lado, lado);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    const double s = lado;
    switch (qual) {
    case Imagem_Botao::Nova_Laje: {
        const QRectF dentro = Folha(g, QRectF(s * 0.14, s * 0.06, s * 0.62, s * 0.84), Qt::white);
        Faixa_Laje(g, QRectF(dentro.left(), dentro.top() + dentro.height() * 0.25, dentro.width(),
                             dentro.height() * 0.40));
        // The badge centre at 74% with an 18% radius reaches 92% of the side, so it stays inside
        // the picture.
        Emblema(g, QPointF(s * 0.74, s * 0.74), s * 0.18, QColor(40, 150, 60), QStringLiteral("+"));
        break;
    }
    case Imagem_Botao::Abrir_Laje: {
        g.setPen(QPen(QColor(150, 110, 20), 1.2));
        g.setBrush(QColor(235, 190, 70));
        g.drawRoundedRect(QRectF(s * 0.06, s * 0.22, s * 0.80, s * 0.64), s * 0.05, s * 0.05);
        g.drawRoundedRect(QRectF(s * 0.06, s * 0.16, s * 0.32, s * 0.12), s * 0.04, s * 0.04);
        Folha(g, QRectF(s * 0.22, s * 0.08, s * 0.52, s * 0.56), Qt::white);
        Faixa_Laje(g, QRectF(s * 0.28, s * 0.26, s * 0.40, s * 0.16));
        // The folder front runs from 0.02 to 0.94 across at its top edge and narrows to 0.10 to
        // 0.84 at the bottom, giving a slanted front. It is drawn after the sheet so that it hides
        // the sheet's lower half.
        QPainterPath frente;
        frente.moveTo(s * 0.02, s * 0.42);
        frente.lineTo(s * 0.84, s * 0.42);
        frente.lineTo(s * 0.94, s * 0.42);
        frente.lineTo(s * 0.84, s * 0.88);
        frente.lineTo(s * 0.10, s * 0.88);
        frente.closeSubpath();
        QLinearGradient grad(0, s * 0.42, 0, s * 0.88);
        grad.setColorAt(0, QColor(255, 222, 120));
        grad.setColorAt(1, QColor(230, 175, 50));
        g.setBrush(grad);
        g.drawPath(frente);
        break;
    }
    case Imagem_Botao::Pavimentos: {
        for (int i = 0; i < 3; ++i) {
            const QRectF cartao(s * (0.06 + 0.08 * i), s * (0.08 + 0.24 * i), s * 0.72, s * 0.34);
            g.setPen(QPen(QColor(100, 100, 110), 1.0));
            g.setBrush(i == 2 ? QColor(250, 250, 252) : QColor(232, 236, 244));
            g.drawRoundedRect(cartao, s * 0.03, s * 0.03);
            Faixa_Laje(g, cartao.adjusted(s * 0.05, s * 0.06, -s * 0.05, -s * 0.06));
        }
        break;
    }
    case Imagem_Botao::Documentacao: {
        const QRectF dentro = Folha(g, QRectF(s * 0.16, s * 0.06, s * 0.64, s * 0.86), QColor(255, 255, 250));
        g.setPen(QPen(QColor(150, 150, 160), std::max(1.0, s / 40)));
        // The four rule lines fall at 8%, 21%, 34% and 47% of the writing area, above the red
        // band.
        for (int i = 0; i < 4; ++i) {
            const double y = dentro.top() + dentro.height() * (0.08 + 0.13 * i);
            g.drawLine(QPointF(dentro.left(), y), QPointF(dentro.right(), y));
        }
        const QRectF faixa(s * 0.08, s * 0.62, s * 0.62, s * 0.24);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(196, 30, 36));
        g.drawRoundedRect(faixa, s * 0.04, s * 0.04);
        // The "PDF" text is 17% of the side in pixels but never below 6 px, so it stays readable
        // on small icons.
        const QFont f = Fonte_Janela_Pixeis("Verdana", std::max(6, static_cast<int>(s * 0.17)), true);
        g.setFont(f);
        g.setPen(Qt::white);
        g.drawText(faixa, Qt::AlignCenter, QStringLiteral("PDF"));
        break;
    }
    case Imagem_Botao::Informacoes: {
        const QRectF dentro = Folha(g, QRectF(s * 0.10, s * 0.06, s * 0.60, s * 0.84), Qt::white);
        Faixa_Laje(g, QRectF(dentro.left(), dentro.top() + dentro.height() * 0.05, dentro.width(),
                             dentro.height() * 0.36));
        g.setPen(QPen(QColor(150, 150, 160), std::max(1.0, s / 40)));
        for (int i = 0; i < 3; ++i) {
            // The three text lines fall at 58%, 72% and 86% of the writing area, under the slab
            // strip. They cover 60% of its width so that the badge has room.
            const double y = dentro.top() + dentro.height() * (0.58 + 0.14 * i);
            g.drawLine(QPointF(dentro.left(), y), QPointF(dentro.left() + dentro.width() * 0.6, y));
        }
        Emblema(g, QPointF(s * 0.72, s * 0.72), s * 0.2, Azul, QStringLiteral("i"));
        break;
    }
    case Imagem_Botao::Correio: {
        const QRectF env(s * 0.08, s * 0.22, s * 0.84, s * 0.56);
        g.setPen(QPen(QColor(80, 80, 90), 1.2));
        g.setBrush(QColor(248, 248, 240));
        g.drawRoundedRect(env, s * 0.03, s * 0.03);
        QPainterPath aba;
        aba.moveTo(env.topLeft());
        // The flap runs from the top corners down to the centre at 55% of the envelope's height
        // and is stroked only, because of NoBrush.
        aba.lineTo(env.center().x(), env.top() + env.height() * 0.55);
        aba.lineTo(env.topRight());
        g.setBrush(Qt::NoBrush);
        g.drawPath(aba);
        Emblema(g, QPointF(s * 0.78, s * 0.74), s * 0.16, Azul, QStringLiteral("@"));
        break;
    }
    case Imagem_Botao::Fechar: {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(200, 50, 45));
        g.drawRoundedRect(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84), s * 0.16, s * 0.16);
        g.setPen(QPen(Qt::white, std::max(1.5, s / 9), Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(s * 0.32, s * 0.32), QPointF(s * 0.68, s * 0.68));
        g.drawLine(QPointF(s * 0.68, s * 0.32), QPointF(s * 0.32, s * 0.68));
        break;
    }
    }
    if (realcado) {
        // SourceAtop paints the translucent white (alpha 70 of 255) only where the icon already
        // has pixels, so the transparent corners stay transparent.
        g.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        g.fillRect(p.rect(), QColor(255, 255, 255, 70));
    }
    return p;
}

QPixmap Desenhar_Marca(int largura, int altura) {
    QPixmap p = Tela(largura, altura);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const double h = altura;
    // The square takes the left part of the picture, sized from the height. The name is drawn from
    // 1.05 heights across, 42% of the height tall, and sits on the line at 62% of the height. The
    // subtitle is 20% tall, placed below.
    const QRectF quadrado(h * 0.08, h * 0.08, h * 0.84, h * 0.84);
    g.setPen(Qt::NoPen);
    g.setBrush(Azul_Escuro);
    g.drawRoundedRect(quadrado, h * 0.14, h * 0.14);
    Faixa_Laje(g, quadrado.adjusted(h * 0.12, h * 0.26, -h * 0.12, -h * 0.26));
    g.setFont(Fonte_Janela_Pixeis("Verdana", static_cast<int>(h * 0.42), true));
    g.setPen(Azul_Escuro);
    const QRectF texto(h * 1.05, 0, largura - h * 1.05, h * 0.62);
    g.drawText(texto, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Orvalis"));
    g.setFont(Fonte_Janela_Pixeis("Verdana", static_cast<int>(h * 0.2)));
    g.setPen(QColor(90, 90, 100));
    g.drawText(QRectF(h * 1.08, h * 0.64, largura - h * 1.08, h * 0.3), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Designer \u00b7 Lajes Mistas"));
    return p;
}

QPixmap Desenhar_Vigota(int superiores, int medios, int inferiores, int largura, int altura) {
    QPixmap p(largura, altura);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // 120 x 120 mm inverted T: foot 120 x 40, web 50 wide, head 60 wide at the top.
    const double escala = std::min((largura - 20) / 120.0, (altura - 16) / 120.0);
    const double x0 = (largura - 120 * escala) / 2;
    const double y0 = (altura - 120 * escala) / 2;
    // P maps millimetres with y downwards: y 0 is the top of the head and y 120 the bottom of the
    // foot.
    auto P = [&](double x, double y) { return QPointF(x0 + x * escala, y0 + y * escala); };
    QPainterPath s;
    s.moveTo(P(0, 120));
    s.lineTo(P(120, 120));
    s.lineTo(P(120, 88));
    s.lineTo(P(90, 78));
    s.lineTo(P(85, 12));
    s.lineTo(P(75, 0));
    s.lineTo(P(45, 0));
    s.lineTo(P(35, 12));
    s.lineTo(P(30, 78));
    s.lineTo(P(0, 88));
    s.closeSubpath();
    QLinearGradient grad(P(0, 0), P(120, 120));
    grad.setColorAt(0, QColor(210, 210, 204));
    grad.setColorAt(1, QColor(168, 168, 160));
    g.setPen(QPen(QColor(80, 80, 80), 1.4));
    g.setBrush(grad);
    g.drawPath(s);
    // Places n wires evenly between x_min and x_max at depth y; n 1 is centred and n 0 draws
    // nothing. The radius is the diameter d scaled, halved and enlarged by 1.6, but never under 2
    // px.
    auto Fios = [&](int n, double y, double d, double x_min, double x_max) {
        g.setPen(QPen(QColor(60, 20, 10), 1));
        g.setBrush(QColor(150, 40, 30));
        for (int i = 0; i < n; ++i) {
            const double x = n == 1 ? (x_min + x_max) / 2 : x_min + (x_max - x_min) * i / (n - 1);
            const double r = std::max(2.0, d * escala / 2 * 1.6);
            g.drawEllipse(P(x, y), r, r);
        }
    };
    // The upper and middle layers get equal limits, so their wires are placed on the web's centre
    // line at x 60.
    Fios(superiores, 14, 4, 60, 60);
    Fios(medios, 62, 5, 60, 60);
    // The bottom wires spread from 20 to 100 mm across the foot.
    Fios(inferiores, 104, 5, 20, 100);
    return p;
}

QPixmap Desenhar_Abobadilha(int largura_cm, int altura_cm, int largura, int altura) {
    QPixmap p(largura, altura);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // One scale for every block of the window: 40 x 26 cm fill the picture.
    const double escala = std::min((largura - 16) / 40.0, (altura - 14) / 26.0);
    const double w = largura_cm * escala, h = altura_cm * escala;
    // Every block's bottom is 7 px above the picture's bottom, so blocks of different heights
    // share a base line.
    const double x0 = (largura - w) / 2, y0 = altura - 7 - h;
    // The body is narrower by ombro (2.5 cm) on each side. Only the bottom aba (3 cm) runs the
    // full width, forming the lips that rest on the joists.
    const double ombro = 2.5 * escala, aba = 3.0 * escala;
    QPainterPath s;
    s.moveTo(x0 + ombro, y0);
    s.lineTo(x0 + w - ombro, y0);
    s.lineTo(x0 + w - ombro, y0 + h - aba);
    s.lineTo(x0 + w, y0 + h - aba);
    s.lineTo(x0 + w, y0 + h);
    s.lineTo(x0, y0 + h);
    s.lineTo(x0, y0 + h - aba);
    s.lineTo(x0 + ombro, y0 + h - aba);
    s.closeSubpath();
    g.setPen(QPen(Ceramica.darker(150), 1.2));
    g.setBrush(Ceramica);
    g.drawPath(s);
    // Cells: columns of about 6 cm, rows of about 5 cm, 1 cm walls.
    const double interior_x = x0 + ombro + escala, interior_w = w - 2 * ombro - 2 * escala;
    const double interior_y = y0 + escala, interior_h = h - 2 * escala;
    // The cell counts are rounded to the nearest whole number: the width divided by 6 cm (at least
    // 2) and the height by 5.5 cm (at least 1). In the example above, the interior width of 115 px
    // gives 4 columns and the interior height of 90 px gives 3 rows.
    const int colunas = std::max(2, static_cast<int>(interior_w / (6.0 * escala) + 0.5));
    const int linhas = std::max(1, static_cast<int>(interior_h / (5.5 * escala) + 0.5));
    const double cw = interior_w / colunas, ch = interior_h / linhas;
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(250, 236, 226));
    // Each cell is inset 0.5 cm on every side, so neighbouring cells leave 1 cm walls between
    // them.
    for (int i = 0; i < colunas; ++i)
        for (int j = 0; j < linhas; ++j)
            g.drawRoundedRect(QRectF(interior_x + i * cw + 0.5 * escala, interior_y + j * ch + 0.5 * escala,
                                     cw - escala, ch - escala),
                              escala * 0.6, escala * 0.6);
    return p;
}

QPixmap Desenhar_Tijoleira(int largura_cm, int altura_cm, int largura, int altura) {
    QPixmap p(largura, altura);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The same fitting as the block above, in a 42 x 25 cm frame.
    const double escala = std::min((largura - 16) / 42.0, (altura - 14) / 25.0);
    const double w = largura_cm * escala, h = altura_cm * escala;
    const double x0 = (largura - w) / 2, y0 = altura - 7 - h;
    // A tile block with a lipped top edge on each side for the joists' heads.
    const double lab = 2.0 * escala;
    QPainterPath s;
    s.moveTo(x0, y0);
    s.lineTo(x0 + w, y0);
    s.lineTo(x0 + w, y0 + lab);
    s.lineTo(x0 + w - lab, y0 + lab);
    s.lineTo(x0 + w - lab, y0 + h);
    s.lineTo(x0 + lab, y0 + h);
    s.lineTo(x0 + lab, y0 + lab);
    s.lineTo(x0, y0 + lab);
    s.closeSubpath();
    g.setPen(QPen(QColor(150, 70, 40), 1.2));
    g.setBrush(QColor(214, 124, 78));
    g.drawPath(s);
    // The interior lies inside both side walls and the top lip, with a further 1 cm wall all
    // round.
    const double ix = x0 + lab + escala, iw = w - 2 * lab - 2 * escala;
    const double iy = y0 + lab + escala, ih = h - lab - 2 * escala;
    // The cell counts are the width divided by 4.5 cm and the height by 4 cm, rounded to the
    // nearest whole number, with at least 2 each way.
    const int colunas = std::max(2, static_cast<int>(iw / (4.5 * escala) + 0.5));
    const int linhas = std::max(2, static_cast<int>(ih / (4.0 * escala) + 0.5));
    const double cw = iw / colunas, ch = ih / linhas;
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(252, 240, 230));
    // The cells are inset 0.4 cm on each side, so the walls between them are 0.8 cm.
    for (int i = 0; i < colunas; ++i)
        for (int j = 0; j < linhas; ++j)
            g.drawRect(QRectF(ix + i * cw + 0.4 * escala, iy + j * ch + 0.4 * escala, cw - 0.8 * escala,
                              ch - 0.8 * escala));
    return p;
}

} // namespace orvalis
