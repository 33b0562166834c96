/*
 * Paints a ruler along one edge of the page view. It draws a fixed-thickness strip with a border
 * on its page side, a "0" where the page starts, and ticks of three lengths with their numbers.
 * The shared ruler geometry places these from the offset and zoom that Definir stores.
 */
#include "report/windows/Regua_Visor.hpp"

#include "report/Geometria_Visor.hpp"
#include "report/render/Superficie_QPainter.hpp"

#include <QPainter>

namespace orvalis {
namespace {

// Tick lengths across the ruler, pixels.
int Comprimento(Tamanho_Marca t) {
    switch (t) {
    case Tamanho_Marca::Curta:
        return 3;
    case Tamanho_Marca::Media:
        return 6;
    case Tamanho_Marca::Longa:
        break;
    }
    // Long ticks, and any size not listed above, are 10 pixels.
    return 10;
}

} // namespace

Regua_Visor::Regua_Visor(Qt::Orientation orientacao, QWidget* pai)
    : QWidget(pai), horizontal_(orientacao == Qt::Horizontal) {
    if (horizontal_)
        setFixedHeight(Espessura);
    else
        setFixedWidth(Espessura);
    // paintEvent fills the whole strip, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Regua_Visor::Definir(int desvio, double zoom) {
    // An unchanged offset and zoom skip the repaint.
    if (desvio == desvio_ && zoom == zoom_) return;
    desvio_ = desvio;
    zoom_ = zoom;
    update();
}

void Regua_Visor::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(250, 248, 240));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    if (horizontal_)
        p.drawLine(0, height() - 1, width(), height() - 1);
    else
        p.drawLine(width() - 1, 0, width() - 1, height());

    QFont fonte(Familia_Fonte(Fonte_Regua), Tamanho_Fonte_Regua);
    p.setFont(fonte);
    const QFontMetrics metricas(fonte);
    p.setPen(QPen(Qt::black, 1));
    const int comprimento = horizontal_ ? width() : height();

    auto escrever = [&](int pixel, const QString& texto) {
        const int largura = metricas.horizontalAdvance(texto);
        if (horizontal_)
            p.drawText(pixel - largura / 2, metricas.ascent() + 1, texto);
        else
            p.drawText((Espessura - 10 - largura) / 2, pixel + metricas.ascent() / 2, texto);
    };
    escrever(Pixel_Regua(desvio_, 0, zoom_), QStringLiteral("0"));

    for (const Marca_Regua& m : Marcas_Regua(horizontal_, desvio_, zoom_)) {
        if (m.Pixel < 0) continue;
        // The break relies on the marks coming in increasing pixel order; marks before pixel 0 are
        // scrolled off the ruler.
        if (m.Pixel > comprimento) break;
        const int c = Comprimento(m.Tamanho);
        if (horizontal_)
            p.drawLine(m.Pixel, height() - 1 - c, m.Pixel, height() - 1);
        else
            p.drawLine(width() - 1 - c, m.Pixel, width() - 1, m.Pixel);
        if (!m.Numero.empty()) escrever(m.Pixel, QString::fromStdString(m.Numero));
    }
}

} // namespace orvalis
