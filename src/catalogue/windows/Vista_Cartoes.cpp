#include "catalogue/windows/Vista_Cartoes.hpp"

#include "catalogue/Geometria_Gestor.hpp"
#include "catalogue/Gestor_Calculo.hpp"
#include "catalogue/windows/Desenho_Cartoes.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Estilo_Janelas.hpp"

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
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(true);
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Window, QColor(120, 120, 120));
    p.setColor(QPalette::Base, QColor(120, 120, 120));
    viewport()->setPalette(p);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);

    const QString textos[3] = {QStringLiteral("Ver Dimensionamento ..."), QStringLiteral("Ver Dinâmica ..."),
                               QStringLiteral("Ver  Dados da Laje ...")};
    const QString nomes[3] = {QStringLiteral("Ver_Dimensionamento"), QStringLiteral("Ver_Dinamica"),
                              QStringLiteral("Ver_Dados_Laje")};
    for (std::size_t k = 0; k < 3; ++k) {
        auto* b = new QPushButton(textos[k], viewport());
        b->setObjectName(nomes[k]);
        b->setFont(Fonte_Janela("Arial", 7, true));
        b->setFixedSize(180, 16);
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(false);
        b->hide();
        botoes_[k] = b;
    }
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

void Vista_Cartoes::Mostrar_No_Topo(int posicao) {
    Actualizar_Barras();
    verticalScrollBar()->setValue(posicao);
    Posicionar_Botoes();
    viewport()->update();
}

int Vista_Cartoes::Deslocamento() const {
    return Deslocamento_Gestor(horizontalScrollBar()->value());
}

int Vista_Cartoes::Item_Em(QPoint ponto) const {
    if (ponto.y() < 0) return -1;
    const int i = Item_No_Topo() + ponto.y() / Altura_Item_Gestor;
    return i >= 0 && static_cast<std::size_t>(i) < modelo_.Itens() ? i : -1;
}

void Vista_Cartoes::Actualizar_Barras() {
    const QSize v = viewport()->size();
    const int inteiros = std::max(1, v.height() / Altura_Item_Gestor);
    QScrollBar* vb = verticalScrollBar();
    vb->setPageStep(inteiros);
    vb->setRange(0, std::max(0, static_cast<int>(modelo_.Itens()) - inteiros));
    QScrollBar* h = horizontalScrollBar();
    const int pagina = Pagina_Barra_Gestor(v.width());
    h->setPageStep(pagina);
    h->setRange(0, std::max(0, 100 - pagina));
}

void Vista_Cartoes::resizeEvent(QResizeEvent* evento) {
    QAbstractScrollArea::resizeEvent(evento);
    Actualizar_Barras();
    Posicionar_Botoes();
}

void Vista_Cartoes::scrollContentsBy(int, int) {
    Posicionar_Botoes();
    viewport()->update();
}

QImage Vista_Cartoes::Imagem(const std::string& nome) {
    const QString chave = Qs_Win1252(nome).trimmed();
    if (chave.isEmpty()) return {};
    auto i = imagens_.constFind(chave);
    if (i == imagens_.constEnd()) i = imagens_.insert(chave, ler_imagem_ ? ler_imagem_(nome) : QImage());
    return *i;
}

void Vista_Cartoes::Posicionar_Botoes() {
    const int destacado = modelo_.Destacado();
    const TPavimento* tipo = modelo_.Tipo_Mostrado(static_cast<std::size_t>(std::max(0, destacado)));
    const int topo = (destacado - Item_No_Topo()) * Altura_Item_Gestor;
    // Only a real type whose section picture exists is drawn with its buttons.
    const bool com_botoes = tipo != nullptr &&
                            !Imagem(std::string(tipo->Texto(Campo_Pavimento::BMP))).isNull() &&
                            topo + Topo_Botoes_Item_Gestor + 16 <= viewport()->height() && topo >= 0;
    const int deslocamento = Deslocamento();
    for (std::size_t k = 0; k < 3; ++k) {
        QPushButton* b = botoes_[k];
        const int x = X_Botoes_Item_Gestor[k] - deslocamento;
        b->move(x, topo + Topo_Botoes_Item_Gestor);
        b->setVisible(com_botoes && Botao_Item_Visivel(x, b->width(), viewport()->width()));
    }
}

void Vista_Cartoes::paintEvent(QPaintEvent*) {
    QPainter g(viewport());
    const int largura = viewport()->width();
    const int primeiro = Item_No_Topo();
    const int itens = static_cast<int>(modelo_.Itens());
    const int deslocamento = Deslocamento();
    for (int i = primeiro; i < itens; ++i) {
        const int topo = (i - primeiro) * Altura_Item_Gestor;
        if (topo >= viewport()->height()) break;
        Item_Gestor item;
        item.Rectangulo = QRect(0, topo, largura, Altura_Item_Gestor);
        item.Deslocamento = deslocamento;
        item.Posicao = i;
        item.Destacado = i == modelo_.Destacado();
        item.Sem_Solucao = modelo_.Sem_Solucao();
        Textos_Cartoes textos;
        if (const TPavimento* tipo = modelo_.Tipo_Mostrado(static_cast<std::size_t>(i))) {
            item.Seccao = Imagem(std::string(tipo->Texto(Campo_Pavimento::BMP)));
            if (!item.Seccao.isNull()) {
                // The cards are recomputed for the strips in view, on every paint.
                textos = Escrever_Cartoes(*tipo, modelo_.Cartoes(static_cast<std::size_t>(i)));
                item.Textos = &textos;
                item.Vigota = Imagem(std::string(tipo->Texto(Campo_Pavimento::BMPV)));
            }
        }
        Desenhar_Item_Gestor(g, item);
    }
}

void Vista_Cartoes::mousePressEvent(QMouseEvent* evento) {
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
    novo = std::clamp(novo, 0, std::max(0, itens - 1));
    // The highlighted strip is kept wholly in view.
    QScrollBar* vb = verticalScrollBar();
    if (novo < vb->value()) vb->setValue(novo);
    if (novo >= vb->value() + pagina) vb->setValue(novo - pagina + 1);
    emit Clicado(novo);
}

void Vista_Cartoes::mouseMoveEvent(QMouseEvent* evento) {
    emit Rato_Movido(evento->position().toPoint());
    QAbstractScrollArea::mouseMoveEvent(evento);
}

} // namespace orvalis
