/*
 * Draws a ruler over a QTextEdit and edits the current paragraph's indents by dragging. The
 * constructor repaints on cursor moves, content changes and horizontal scrolling. Origem and
 * Largura map document x to ruler x, and the handles are drawn at the indents read from the
 * cursor's block. A press picks a handle through Pega_Em and stores it in arrastar_. Each move
 * snaps the pointer to a millimetre, works out the new indents and writes them through
 * Definir_Recuos. A release ends the drag.
 */
#include "ui/Regua_Texto.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

namespace orvalis {

namespace {
// 96 pixels per inch over 2.54 gives about 37.8 pixels per centimetre, and Passo is about 3.78.
constexpr double Pixeis_Por_Cm = 96.0 / 2.54;
constexpr double Passo = Pixeis_Por_Cm / 10.0; // handles move by millimetres
constexpr int Altura = 26;
} // namespace

TRegua_Texto::TRegua_Texto(QTextEdit* texto, QWidget* pai) : QWidget(pai), texto_(texto) {
    setMouseTracking(true);
    setToolTip(QStringLiteral("Recuos do parágrafo: arraste o triângulo de cima (primeira linha), o de baixo "
                              "(esquerda) ou o da direita"));
    const auto actualizar = [this] { update(); };
    connect(texto_, &QTextEdit::cursorPositionChanged, this, actualizar);
    connect(texto_->document(), &QTextDocument::contentsChanged, this, actualizar);
    connect(texto_->horizontalScrollBar(), &QScrollBar::valueChanged, this, actualizar);
}

QSize TRegua_Texto::sizeHint() const {
    return {400, Altura};
}

double TRegua_Texto::Origem() const {
    // The viewport's left edge in ruler coordinates, then the document's margin and the scroll.
    const QWidget* janela = window();
    const int viewport = texto_->viewport()->mapTo(janela, QPoint(0, 0)).x();
    const int regua = mapTo(janela, QPoint(0, 0)).x();
    // For example, a viewport at x = 10 in the window, the ruler at x = 0, a margin of 4 and no
    // scroll give 14.
    return viewport - regua + texto_->document()->documentMargin() - texto_->horizontalScrollBar()->value();
}

double TRegua_Texto::Largura() const {
    // A text width of zero or less means the document follows the viewport, so the viewport's
    // width is used. The margin comes off both sides.
    const double w = texto_->document()->textWidth();
    return (w > 0 ? w : texto_->viewport()->width()) - 2 * texto_->document()->documentMargin();
}

double TRegua_Texto::Esquerda() const {
    return texto_->textCursor().blockFormat().leftMargin();
}
double TRegua_Texto::Primeira_Linha() const {
    return texto_->textCursor().blockFormat().textIndent();
}
double TRegua_Texto::Direita() const {
    return texto_->textCursor().blockFormat().rightMargin();
}

void TRegua_Texto::Definir_Recuos(double esquerda, double primeira_linha, double direita) {
    QTextCursor c = texto_->textCursor();
    QTextBlockFormat f;
    // The left and right indents are never set below zero. The first-line indent may be negative,
    // for a hanging indent.
    f.setLeftMargin(std::max(0.0, esquerda));
    f.setTextIndent(primeira_linha);
    f.setRightMargin(std::max(0.0, direita));
    // Merging changes only these three properties, in every block the cursor or selection touches.
    // The other properties of those blocks are left as they were.
    c.mergeBlockFormat(f);
    update();
}

void TRegua_Texto::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const double x0 = Origem();
    const double largura = Largura();
    p.fillRect(QRectF(x0, 3, largura, height() - 9), palette().base());
    p.setPen(palette().text().color());
    QFont f = font();
    f.setPointSizeF(std::max(6.0, f.pointSizeF() * 0.75));
    p.setFont(f);
    // One step every 5 mm. Each whole centimetre from 1 gets its number, and each half centimetre
    // gets a short tick.
    for (int mm = 0; mm * Passo <= largura + 0.5; mm += 5) {
        const double x = x0 + mm * Passo;
        if (mm % 10 == 0) {
            if (mm > 0)
                p.drawText(QRectF(x - 12, 3, 24, height() - 9), Qt::AlignCenter, QString::number(mm / 10));
        } else {
            p.drawLine(QPointF(x, height() / 2.0 - 2), QPointF(x, height() / 2.0 + 1));
        }
    }
    // The handles.
    auto triangulo = [&](double x, bool para_baixo, double base_y) {
        QPainterPath t;
        if (para_baixo) {
            t.moveTo(x - 5, base_y);
            t.lineTo(x + 5, base_y);
            t.lineTo(x, base_y + 6);
        } else {
            t.moveTo(x - 5, base_y);
            t.lineTo(x + 5, base_y);
            t.lineTo(x, base_y - 6);
        }
        t.closeSubpath();
        p.fillPath(t, palette().button());
        p.setPen(palette().buttonText().color());
        p.drawPath(t);
    };
    p.setRenderHint(QPainter::Antialiasing);
    // The first-line handle hangs from the top, pointing down. The left and right handles stand on
    // the bottom, pointing up.
    triangulo(x0 + Esquerda() + Primeira_Linha(), true, 0);
    triangulo(x0 + Esquerda(), false, height() - 1);
    triangulo(x0 + largura - Direita(), false, height() - 1);
}

TRegua_Texto::Pega TRegua_Texto::Pega_Em(QPoint p) const {
    const double x0 = Origem();
    // The upper half can only grab the first-line handle. In the lower half the left handle is
    // tested before the right, so it wins where they overlap. Each handle reacts within 6 pixels.
    const bool cima = p.y() < height() / 2;
    if (cima && std::abs(p.x() - (x0 + Esquerda() + Primeira_Linha())) <= 6) return Pega::Primeira;
    if (!cima && std::abs(p.x() - (x0 + Esquerda())) <= 6) return Pega::Esquerda;
    if (!cima && std::abs(p.x() - (x0 + Largura() - Direita())) <= 6) return Pega::Direita;
    return Pega::Nenhuma;
}

void TRegua_Texto::mousePressEvent(QMouseEvent* e) {
    // Only the left button starts a drag.
    arrastar_ = e->button() == Qt::LeftButton ? Pega_Em(e->position().toPoint()) : Pega::Nenhuma;
}

void TRegua_Texto::mouseMoveEvent(QMouseEvent* e) {
    if (arrastar_ == Pega::Nenhuma) {
        // With no drag under way, the cursor shows whether a handle is under the pointer.
        setCursor(Pega_Em(e->position().toPoint()) != Pega::Nenhuma ? Qt::SizeHorCursor : Qt::ArrowCursor);
        return;
    }
    const double largura = Largura();
    // The position is kept within the text column, then snapped to the millimetre. For example, 20
    // pixels is 5.29 steps, which rounds to 5, giving 18.9 pixels.
    double x = std::clamp(e->position().x() - Origem(), 0.0, largura);
    x = std::round(x / Passo) * Passo;
    double esquerda = Esquerda(), primeira = Primeira_Linha(), direita = Direita();
    switch (arrastar_) {
    case Pega::Primeira:
        // The first-line indent is stored relative to the left indent.
        primeira = x - esquerda;
        break;
    case Pega::Esquerda:
        // The first line keeps its place relative to the left indent.
        esquerda = std::min(x, largura - direita - Passo * 10);
        break;
    case Pega::Direita:
        // The right indent stays non-negative and at least 1 cm clear of the left one.
        direita = std::max(0.0, std::min(largura - x, largura - esquerda - Passo * 10));
        break;
    case Pega::Nenhuma:
        break;
    }
    Definir_Recuos(esquerda, primeira, direita);
}

void TRegua_Texto::mouseReleaseEvent(QMouseEvent*) {
    // Any release ends the drag.
    arrastar_ = Pega::Nenhuma;
}

} // namespace orvalis
