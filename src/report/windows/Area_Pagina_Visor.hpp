#pragma once
// The page area of the report viewer: a grey field in which the page sits as a white sheet (the
// page panel), placed and sized by the viewer's layout so that scrolling moves the sheet, not the
// drawing. The sheet is drawn once into a picture the size of the area when the viewer asks, and
// painting only copies that picture, so a covered window or a rubber band costs no redraw. A left
// button dragged over the sheet draws the zoom rectangle.
#include <QImage>
#include <QWidget>

namespace orvalis {

class Modelo_Visor_Reporte;
class TReporte;

class Area_Pagina_Visor : public QWidget {
    Q_OBJECT
public:
    Area_Pagina_Visor(TReporte& reporte, Modelo_Visor_Reporte& modelo, QWidget* pai = nullptr);

    // Where the page panel sits in the area (pixels; the corner may lie outside when scrolled).
    void Colocar_Painel(const QRect& painel);
    QRect Painel() const { return painel_; }
    // Draws the current page again into the area's picture (without a page: the empty field).
    void Redesenhar();
    // The last drawn picture of the area (for tests and the benchmark).
    const QImage& Imagem() const { return imagem_; }

signals:
    // A button is held and the pointer moved: its position from the panel's corner, pixels.
    void Cursor_Movido(int x, int y);
    void Arrasto_Iniciado();
    // The zoom rectangle was released; corners from the panel's corner.
    void Rectangulo_Largado(int x0, int y0, int x1, int y1);
    // The area changed size: the layout and the page are due again.
    void Redimensionada();
    // The mouse wheel turned over the area: eighths of a degree across and along (positive away
    // from the user), and whether Ctrl was held.
    void Roda(int oitavos_x, int oitavos_y, bool ctrl);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;

private:
    TReporte& reporte_;
    Modelo_Visor_Reporte& modelo_;
    QRect painel_;
    QImage imagem_;
    bool arrastar_ = false;
    QPoint inicio_, canto_; // area coordinates
};

} // namespace orvalis
