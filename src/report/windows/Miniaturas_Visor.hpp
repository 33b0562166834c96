#pragma once
// The column of page thumbnails of the report viewer: one item per page, of the viewer's item
// height, each showing the page drawn small (or a white sheet while thumbnails are off) framed
// and shadowed, with the caption "Pág. n  [ format ]". Clicking an item asks for that page.
#include <QFont>
#include <QListWidget>
#include <vector>

namespace orvalis {

class Modelo_Visor_Reporte;
class TReporte;

// The caption's font for an item of the given width: "Verdana" bold 8, made smaller (down to 5
// points) when the caption, written from its left position with the shadow beside it, would
// otherwise run past the item's frame.
QFont Fonte_Legenda_Item(const QString& legenda, int largura_item);
// The caption's room in an item: from its left position to the frame, less the shadow's shift.
int Largura_Legenda_Item(int largura_item);

class Miniaturas_Visor : public QListWidget {
    Q_OBJECT
public:
    Miniaturas_Visor(TReporte& reporte, Modelo_Visor_Reporte& modelo, QWidget* pai = nullptr);

    // Makes one item per page again at the model's item height, drawing each page small when the
    // thumbnails are on.
    void Reconstruir();
    void Esvaziar();
    // The small picture of page n (1-based); null while thumbnails are off.
    const QImage& Miniatura(int pagina) const;

signals:
    void Pagina_Pedida(int pagina);

private:
    friend class Desenho_Miniatura;
    TReporte& reporte_;
    Modelo_Visor_Reporte& modelo_;
    std::vector<QImage> imagens_;
};

} // namespace orvalis
