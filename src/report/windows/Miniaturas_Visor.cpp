/*
 * Fills the thumbnail list with one item per report page and paints each item through a delegate
 * that reads the list's private report, model and image cache. Reconstruir renders each page into
 * an image sized by the model and stores it in imagens_ at index page minus one. The delegate
 * draws the cached image, or a white sheet when the image is null, and fits the caption to the
 * item's width with the two free helpers. Clicks and activation turn an item's row back into a
 * page number.
 */
#include "report/windows/Miniaturas_Visor.hpp"

#include "report/Geometria_Visor.hpp"
#include "report/Modelo_Visor_Reporte.hpp"
#include "report/UReporte.hpp"
#include "report/render/Superficie_QPainter.hpp"
#include "ui/Conversoes_Qt.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace orvalis {

int Largura_Legenda_Item(int largura_item) {
    const auto escritas = Escritas_Legenda(0);
    // Finds the rightmost X among the caption's writing positions. For example, an item 200 wide
    // whose rightmost writing sat at X 6 would leave 200 − 3 − 6 − 1 = 190 pixels.
    int esquerda = escritas[0].X, direita = escritas[0].X;
    for (const Escrita_Legenda& e : escritas) {
        esquerda = std::min(esquerda, e.X);
        direita = std::max(direita, e.X);
    }
    // The frame is drawn 3 pixels in from the item's right edge.
    return largura_item - 3 - direita - 1;
}

QFont Fonte_Legenda_Item(const QString& legenda, int largura_item) {
    QFont fonte(Familia_Fonte(Fonte_Legenda_Miniatura));
    fonte.setBold(true);
    fonte.setPointSize(Tamanho_Fonte_Legenda_Miniatura);
    const int espaco = Largura_Legenda_Item(largura_item);
    // Shrinks the font one point at a time. At 5 points it stops even if the caption still
    // overflows, and paint then elides the text.
    while (fonte.pointSize() > 5 && QFontMetrics(fonte).horizontalAdvance(legenda) > espaco)
        fonte.setPointSize(fonte.pointSize() - 1);
    return fonte;
}

// Paints an item: grey frame, the page picture with its shadow and blue border, the caption.
class Desenho_Miniatura : public QStyledItemDelegate {
public:
    explicit Desenho_Miniatura(Miniaturas_Visor& lista) : QStyledItemDelegate(&lista), lista_(lista) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // Every item takes the viewport's full width and the model's item height, which matches
        // the uniform item sizes the list is set to.
        return {lista_.viewport()->width(), lista_.modelo_.Altura_Item()};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        const int pagina = indice.row() + 1;
        const QRect item = opcao.rect;
        const bool seleccionado = (opcao.state & QStyle::State_Selected) != 0;
        p->save();
        p->fillRect(item, seleccionado ? QColor(200, 214, 236) : QColor(236, 236, 240));
        p->setPen(QPen(QColor(160, 160, 168), 1));
        p->drawRect(item.adjusted(2, 2, -3, -3));

        const TPagina* folha = lista_.reporte_.Pagina(pagina);
        // A page the report does not have gets only the background and frame.
        if (folha != nullptr) {
            const Geometria_Miniatura g =
                Calcular_Miniatura(folha->Largura(), folha->Altura(), lista_.modelo_.Altura_Item(),
                                   lista_.modelo_.Largura_Coluna_Actual());
            // The picture is centred across the item, 8 pixels below its top. Its shadow, 4 pixels
            // down and right, is filled first so the page covers most of it.
            const QRect desenho(item.left() + (item.width() - g.Largura) / 2, item.top() + 8, g.Largura,
                                g.Altura);
            p->fillRect(desenho.translated(4, 4), QColor(110, 110, 118));
            const QImage& imagem = lista_.Miniatura(pagina);
            if (imagem.isNull())
                p->fillRect(desenho, Qt::white);
            else
                p->drawImage(desenho.topLeft(), imagem);
            p->setPen(QPen(Cor_Programa(Cor_Borda_Miniatura), Largura_Borda_Miniatura));
            p->setBrush(Qt::NoBrush);
            p->drawRect(desenho);

            QString legenda = Qs(Legenda_Miniatura(pagina, folha->Tipo()));
            const QFont fonte = Fonte_Legenda_Item(legenda, item.width());
            p->setFont(fonte);
            // Only a column narrower than any caption at the smallest size shortens it.
            legenda =
                QFontMetrics(fonte).elidedText(legenda, Qt::ElideRight, Largura_Legenda_Item(item.width()));
            const int base = QFontMetrics(fonte).ascent();
            // Each writing draws the same caption in turn, at its own offset and colour, on a
            // baseline one ascent below its Y.
            for (const Escrita_Legenda& e : Escritas_Legenda(item.height())) {
                p->setPen(Cor_Programa(e.Cor));
                p->drawText(item.left() + e.X, item.top() + e.Y + base, legenda);
            }
        }
        p->restore();
    }

private:
    Miniaturas_Visor& lista_;
};

Miniaturas_Visor::Miniaturas_Visor(TReporte& reporte, Modelo_Visor_Reporte& modelo, QWidget* pai)
    : QListWidget(pai), reporte_(reporte), modelo_(modelo) {
    setItemDelegate(new Desenho_Miniatura(*this));
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    // One click (or Enter on the item with the focus) goes to the page; a double click too.
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit Pagina_Pedida(row(item) + 1); });
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit Pagina_Pedida(row(item) + 1); });
}

void Miniaturas_Visor::Esvaziar() {
    clear();
    // Images are dropped together with the items, so Miniatura cannot hand out the picture of a
    // page that is gone.
    imagens_.clear();
}

const QImage& Miniaturas_Visor::Miniatura(int pagina) const {
    // Pages outside the range get a shared null image, so the returned reference stays valid.
    static const QImage nenhuma;
    if (pagina < 1 || pagina > static_cast<int>(imagens_.size())) return nenhuma;
    return imagens_[static_cast<std::size_t>(pagina - 1)];
}

void Miniaturas_Visor::Reconstruir() {
    Esvaziar();
    const int n = reporte_.NumeroPaginas();
    imagens_.resize(static_cast<std::size_t>(n));
    // The report's drawing parameters belong to the page on view: they are put back afterwards.
    const float zoom = reporte_.Zoom, ppm = reporte_.Pixeis_Por_mm;
    const int dx = reporte_.Desvio_X, dy = reporte_.Desvio_Y;
    for (int pagina = 1; pagina <= n; ++pagina) {
        if (modelo_.Miniaturas_Ligadas()) {
            const Geometria_Miniatura g = modelo_.Preparar_Miniatura(pagina);
            // A zero-sized geometry gives a null image. It is stored unpainted and later shows as
            // a white sheet.
            QImage imagem(g.Largura, g.Altura, QImage::Format_RGB32);
            if (!imagem.isNull()) {
                imagem.fill(Qt::white);
                QPainter p(&imagem);
                p.setRenderHint(QPainter::Antialiasing);
                Superficie_QPainter superficie(p, 96.0);
                reporte_.DesenharPagina(&superficie, pagina);
            }
            imagens_[static_cast<std::size_t>(pagina - 1)] = std::move(imagem);
        }
        // An item is added for every page even when thumbnails are off, so the list has one row
        // per page.
        addItem(QString::number(pagina));
    }
    reporte_.Zoom = zoom;
    reporte_.Pixeis_Por_mm = ppm;
    reporte_.Desvio_X = dx;
    reporte_.Desvio_Y = dy;
    // Lays the items out again so that changed item heights take effect.
    doItemsLayout();
}

} // namespace orvalis
