/*
 * Paints the viewer's page area from a cached picture. Redesenhar fills the picture with the grey
 * field, adds the shadow and the white sheet at the panel set by Colocar_Painel, and has the
 * report draw the model's current page inside it. paintEvent only copies the picture and overlays
 * the rubber band. Mouse and wheel input becomes signals, with positions measured from the panel's
 * corner, and the viewer answers them by placing the panel and calling Redesenhar.
 */
#include "report/windows/Area_Pagina_Visor.hpp"

#include "report/Modelo_Visor_Reporte.hpp"
#include "report/UReporte.hpp"
#include "report/render/Superficie_QPainter.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace orvalis {
namespace {

const QColor Cor_Fundo(128, 128, 136);
const QColor Cor_Sombra(70, 70, 78);
constexpr int Sombra = 5;

} // namespace

Area_Pagina_Visor::Area_Pagina_Visor(TReporte& reporte, Modelo_Visor_Reporte& modelo, QWidget* pai)
    : QWidget(pai), reporte_(reporte), modelo_(modelo) {
    // paintEvent covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With tracking off, move events arrive only while a button is held.
    setMouseTracking(false);
    setCursor(Qt::CrossCursor);
}

void Area_Pagina_Visor::Colocar_Painel(const QRect& painel) {
    painel_ = painel;
}

void Area_Pagina_Visor::Redesenhar() {
    // The picture is reallocated only when the size changes; a zero size gives a null picture and
    // nothing is drawn.
    if (imagem_.size() != size()) imagem_ = QImage(size(), QImage::Format_RGB32);
    if (imagem_.isNull()) return;
    imagem_.fill(Cor_Fundo);
    // Page 0 or an empty panel leaves only the grey field.
    if (modelo_.Pagina() >= 1 && !painel_.isEmpty()) {
        QPainter p(&imagem_);
        p.fillRect(painel_.translated(Sombra, Sombra), Cor_Sombra);
        p.fillRect(painel_, Qt::white);
        // After the translation, page coordinates start at the sheet's corner, and the clip keeps
        // the drawing on the sheet.
        p.translate(painel_.topLeft());
        p.setClipRect(QRect(QPoint(0, 0), painel_.size()));
        modelo_.Preparar_Desenho();
        Superficie_QPainter superficie(p, 96.0);
        reporte_.DesenharPagina(&superficie, modelo_.Pagina());
    }
    update();
}

void Area_Pagina_Visor::paintEvent(QPaintEvent* evento) {
    QPainter p(this);
    // Between a resize and the next Redesenhar the picture has the old size, so plain grey is
    // shown instead.
    if (imagem_.size() == size())
        p.drawImage(evento->rect(), imagem_, evento->rect());
    else
        p.fillRect(evento->rect(), Cor_Fundo);
    if (arrastar_) {
        // The rubber band inverts what lies under it, so it shows on white and on drawing alike.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(inicio_, canto_).normalized());
    }
}

void Area_Pagina_Visor::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    emit Redimensionada();
}

void Area_Pagina_Visor::wheelEvent(QWheelEvent* evento) {
    const QPoint angulo = evento->angleDelta();
    const bool ctrl = (evento->modifiers() & Qt::ControlModifier) != 0;
    // Shift turns the wheel's scroll across the page, as elsewhere on the desktop.
    if ((evento->modifiers() & Qt::ShiftModifier) && angulo.x() == 0)
        emit Roda(angulo.y(), 0, ctrl);
    else
        emit Roda(angulo.x(), angulo.y(), ctrl);
    evento->accept();
}

void Area_Pagina_Visor::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton || modelo_.Pagina() < 1) return;
    arrastar_ = true;
    inicio_ = canto_ = evento->position().toPoint();
    emit Arrasto_Iniciado();
}

void Area_Pagina_Visor::mouseMoveEvent(QMouseEvent* evento) {
    const QPoint ponto = evento->position().toPoint();
    emit Cursor_Movido(ponto.x() - painel_.left(), ponto.y() - painel_.top());
    if (!arrastar_) return;
    // Growing each rectangle by 3 pixels covers the 3-pixel pen, so both the old band and the new
    // band get repainted.
    const QRect antes = QRect(inicio_, canto_).normalized().adjusted(-3, -3, 3, 3);
    canto_ = ponto;
    update(antes.united(QRect(inicio_, canto_).normalized().adjusted(-3, -3, 3, 3)));
}

void Area_Pagina_Visor::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton || !arrastar_) return;
    arrastar_ = false;
    canto_ = evento->position().toPoint();
    update();
    const QPoint o = painel_.topLeft();
    // The corners are not normalized, so x0 may be greater than x1 when the drag went leftwards.
    emit Rectangulo_Largado(inicio_.x() - o.x(), inicio_.y() - o.y(), canto_.x() - o.x(), canto_.y() - o.y());
}

} // namespace orvalis
