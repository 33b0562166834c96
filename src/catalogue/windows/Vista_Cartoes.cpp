/*
 * Paints the calculation manager's result list as horizontal strips, one per model item, inside a
 * scroll area. The vertical bar counts items, and its value is the index of the top strip; the
 * horizontal bar counts card steps. Medir_Faixas turns the viewport size and the measured parts
 * into the strip layout faixas_, which painting, hit testing and button placement all read, so
 * Actualizar_Barras must run after any change in size or item count. Three push buttons live on
 * the viewport and are moved over the highlighted strip. Clicks and navigation keys only emit item
 * indices; the highlight itself is read from the model.
 */
#include "catalogue/windows/Vista_Cartoes.hpp"

#include "catalogue/Geometria_Gestor.hpp"
#include "catalogue/Gestor_Calculo.hpp"
#include "catalogue/Pesquisa_Solucoes.hpp"
#include "catalogue/windows/Desenho_Cartoes.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Estilo_Janelas.hpp"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

namespace orvalis {

Vista_Cartoes::Vista_Cartoes(const Modelo_Gestor_Calculo& modelo,
                             std::function<QImage(const std::string&)> imagem, QWidget* pai)
    : QAbstractScrollArea(pai), modelo_(modelo), ler_imagem_(std::move(imagem)) {
    setObjectName(QStringLiteral("Vista_Cartoes"));
    // No frame: the viewport is the list's size less its bars, as the window's geometry counts it.
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(true);
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Window, QColor(120, 120, 120));
    p.setColor(QPalette::Base, QColor(120, 120, 120));
    viewport()->setPalette(p);
    // Single steps of 1 make an arrow move one strip vertically and one card sideways.
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);

    const QString textos[3] = {QStringLiteral("Ver Dimensionamento ..."), QStringLiteral("Ver Dinâmica ..."),
                               QStringLiteral("Ver  Dados da Laje ...")};
    const QString nomes[3] = {QStringLiteral("Ver_Dimensionamento"), QStringLiteral("Ver_Dinamica"),
                              QStringLiteral("Ver_Dados_Laje")};
    QSize botao;
    for (std::size_t k = 0; k < 3; ++k) {
        auto* b = new QPushButton(textos[k], viewport());
        b->setObjectName(nomes[k]);
        b->setFont(Fonte_Janela("Arial", 9, true));
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(false);
        b->hide();
        // All three buttons take the largest size hint, so they are equal and the layout works
        // with one button size.
        botao = botao.expandedTo(b->sizeHint());
        botoes_[k] = b;
    }
    for (QPushButton* b : botoes_)
        b->setFixedSize(botao);
    // The strips are measured from a line of card text, the buttons and the number of spans.
    const QFontMetrics m(Fonte_Cartao());
    partes_.Altura_Linha_Cartao = m.height() + 3;
    partes_.Largura_Botao_Item = botao.width();
    partes_.Altura_Botao_Item = botao.height();
    // Whether the loads have two spans is read once, here, from the model's record.
    partes_.Dois_Tramos = Cargas_Da_Laje(modelo_.Registo()).Dois_Tramos();
    Actualizar_Barras();
}

void Vista_Cartoes::Actualizar() {
    Actualizar_Barras();
    Posicionar_Botoes();
    viewport()->update();
}

int Vista_Cartoes::Item_No_Topo() const {
    return verticalScrollBar()->value();
}

// The bars are remeasured first so the range already counts the current items. A stale, smaller
// range would clamp the new position.
void Vista_Cartoes::Mostrar_No_Topo(int posicao) {
    Actualizar_Barras();
    verticalScrollBar()->setValue(posicao);
    Posicionar_Botoes();
    viewport()->update();
}

int Vista_Cartoes::Passo() const {
    return horizontalScrollBar()->value();
}

// Example: with strips 120 high and 3 visible, y = 250 gives strip 2, the item two below the top.
// y = 370 gives strip 3, past the whole strips, so the result is -1.
int Vista_Cartoes::Item_Em(QPoint ponto) const {
    if (ponto.y() < 0) return -1;
    const int linha = ponto.y() / faixas_.Altura_Item;
    // Only whole strips are drawn: below them is no item.
    if (linha >= faixas_.Itens_Visiveis) return -1;
    const int i = Item_No_Topo() + linha;
    return i >= 0 && static_cast<std::size_t>(i) < modelo_.Itens() ? i : -1;
}

void Vista_Cartoes::Actualizar_Barras() {
    const QSize v = viewport()->size();
    faixas_ = Medir_Faixas(v.width(), v.height(), partes_);
    QScrollBar* vb = verticalScrollBar();
    vb->setPageStep(faixas_.Itens_Visiveis);
    // The range stops where the last item fills the bottom strip: 10 items with 4 visible scroll
    // from 0 to 6. Fewer items than strips give 0 to 0.
    vb->setRange(0, std::max(0, static_cast<int>(modelo_.Itens()) - faixas_.Itens_Visiveis));
    // Sideways one card at a time.
    QScrollBar* h = horizontalScrollBar();
    h->setPageStep(faixas_.Cartoes_Por_Pagina);
    h->setRange(0, faixas_.Passo_Maximo);
}

void Vista_Cartoes::resizeEvent(QResizeEvent* evento) {
    QAbstractScrollArea::resizeEvent(evento);
    Actualizar_Barras();
    Posicionar_Botoes();
}

// The offsets are ignored because all drawing reads the bar values. A scroll only repositions the
// buttons and repaints.
void Vista_Cartoes::scrollContentsBy(int, int) {
    Posicionar_Botoes();
    viewport()->update();
}

// An empty name gives a null image and is not cached. Every other name is loaded once; a failed
// load is cached as a null image and not retried.
QImage Vista_Cartoes::Imagem(const std::string& nome) {
    const QString chave = Qs_Win1252(nome).trimmed();
    if (chave.isEmpty()) return {};
    auto i = imagens_.constFind(chave);
    if (i == imagens_.constEnd()) i = imagens_.insert(chave, ler_imagem_ ? ler_imagem_(nome) : QImage());
    return *i;
}

void Vista_Cartoes::Posicionar_Botoes() {
    const int destacado = modelo_.Destacado();
    // A highlight of -1 is looked up as item 0 only to avoid a negative index. Its negative line
    // then keeps the buttons hidden.
    const TPavimento* tipo = modelo_.Tipo_Mostrado(static_cast<std::size_t>(std::max(0, destacado)));
    const int linha = destacado - Item_No_Topo();
    const int topo = linha * faixas_.Altura_Item;
    // Only a real type whose section picture exists is drawn with its buttons, on a strip in view.
    const bool com_botoes = tipo != nullptr &&
                            !Imagem(std::string(tipo->Texto(Campo_Pavimento::BMP))).isNull() && linha >= 0 &&
                            linha < faixas_.Itens_Visiveis;
    for (std::size_t k = 0; k < 3; ++k) {
        QPushButton* b = botoes_[k];
        const Caixa_Gestor& c = faixas_.Botoes[k];
        b->move(c.X, topo + c.Y);
        // Each button is moved even when hidden. It shows only if Botao_Item_Visivel accepts it
        // across the viewport width and its bottom lies within the viewport height.
        b->setVisible(com_botoes && Botao_Item_Visivel(c.X, c.Largura, viewport()->width()) &&
                      topo + c.Fundo() <= viewport()->height());
    }
}

void Vista_Cartoes::paintEvent(QPaintEvent*) {
    QPainter g(viewport());
    const int largura = viewport()->width();
    const int primeiro = Item_No_Topo();
    const int itens = static_cast<int>(modelo_.Itens());
    // Only whole visible strips are painted, from the top item down, matching Item_Em's rule.
    for (int i = primeiro; i < itens && i - primeiro < faixas_.Itens_Visiveis; ++i) {
        const int topo = (i - primeiro) * faixas_.Altura_Item;
        Item_Gestor item;
        item.Rectangulo = QRect(0, topo, largura, faixas_.Altura_Item);
        item.Faixas = &faixas_;
        item.Passo = Passo();
        item.Posicao = i;
        item.Destacado = i == modelo_.Destacado();
        item.Sem_Solucao = modelo_.Sem_Solucao();
        Textos_Cartoes textos;
        if (const TPavimento* tipo = modelo_.Tipo_Mostrado(static_cast<std::size_t>(i))) {
            item.Seccao = Imagem(std::string(tipo->Texto(Campo_Pavimento::BMP)));
            if (!item.Seccao.isNull()) {
                // The cards are recomputed for the strips in view, on every paint.
                textos = Escrever_Cartoes(*tipo, modelo_.Cartoes(static_cast<std::size_t>(i)));
                // textos lives to the end of this iteration, so the pointer stays valid through
                // Desenhar_Item_Gestor. Items without a type or a picture are drawn with no cards.
                item.Textos = &textos;
                item.Vigota = Imagem(std::string(tipo->Texto(Campo_Pavimento::BMPV)));
            }
        }
        Desenhar_Item_Gestor(g, item);
    }
}

void Vista_Cartoes::mousePressEvent(QMouseEvent* evento) {
    // Focus is taken on every press, including non-left ones, so the navigation keys then act on
    // this list.
    setFocus();
    if (evento->button() != Qt::LeftButton) return;
    const int i = Item_Em(evento->position().toPoint());
    if (i >= 0) emit Clicado(i);
}

void Vista_Cartoes::mouseDoubleClickEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) return;
    const int i = Item_Em(evento->position().toPoint());
    if (i >= 0) emit Duplo_Clique(i);
}

// Navigation keys emit Clicado with the new index and scroll to keep that index in view. They do
// not set the highlight, which is read from the model.
void Vista_Cartoes::keyPressEvent(QKeyEvent* evento) {
    const int itens = static_cast<int>(modelo_.Itens());
    const int actual = modelo_.Destacado();
    const int pagina = std::max(1, verticalScrollBar()->pageStep());
    int novo = -1;
    switch (evento->key()) {
    case Qt::Key_Up:
        novo = actual - 1;
        break;
    case Qt::Key_Down:
        novo = actual + 1;
        break;
    case Qt::Key_PageUp:
        novo = actual - pagina;
        break;
    case Qt::Key_PageDown:
        novo = actual + pagina;
        break;
    case Qt::Key_Home:
        novo = 0;
        break;
    case Qt::Key_End:
        novo = itens - 1;
        break;
    default:
        // Left and right scroll sideways; everything else as any scroll area.
        QAbstractScrollArea::keyPressEvent(evento);
        return;
    }
    // The new index is clamped to the items. With no items it is still 0, and it is emitted.
    novo = std::clamp(novo, 0, std::max(0, itens - 1));
    // The highlighted strip is kept wholly in view.
    QScrollBar* vb = verticalScrollBar();
    if (novo < vb->value()) vb->setValue(novo);
    // Example: highlight 5, PageDown with 4 strips gives 9. With the top at 3, 9 >= 7, so the top
    // becomes 6 and item 9 is the bottom strip.
    if (novo >= vb->value() + pagina) vb->setValue(novo - pagina + 1);
    emit Clicado(novo);
}

} // namespace orvalis
