/*
 * Implements the catalogue list window and the strip view inside it. The constructor reads the
 * catalogue into the model, then builds the five filter combos, the warning label, the view, the
 * sideways bar and the buttons. A filter change goes to the model first, then scrolls the view
 * back to the top and refreshes it. The view maps its vertical bar onto strips of
 * Altura_Item_Lista pixels and paints only the strips in view. Clicks become item positions that
 * are signalled back to the window, which updates the model's selection. A resize goes to the
 * model through Redimensionada, and the model's answer sets the page step of the sideways bar.
 */
#include "catalogue/windows/Lista_Pavimentos.hpp"

#include "catalogue/windows/Desenho_Lista.hpp"
#include "catalogue/windows/UPavimentos_Impressao.hpp"
#include "core/Pastas.hpp"
#include "core/Procurar_Ficheiro.hpp"
#include "core/Tabela_Fabricantes.hpp"
#include "core/UN_VarGlobal.hpp"
#include "documents/Documentos.hpp"
#include "report/windows/Apresentacao_Janelas.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Desvanecer.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Imagem_Empacotada.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

const QString Texto_Falta_Catalogo = QStringLiteral(" Falta o Ficheiro De Dados dos Paineis!!! ");

} // namespace

// --- The strips

Vista_Lista_Pavimentos::Vista_Lista_Pavimentos(Modelo_Lista_Pavimentos& modelo, QWidget* pai)
    : QAbstractScrollArea(pai), modelo_(modelo) {
    setObjectName(QStringLiteral("Vista_Lista"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(true);
    QPalette paleta = viewport()->palette();
    paleta.setColor(QPalette::Window, Cor_Janela::Fundo_Lista);
    viewport()->setPalette(paleta);
    // The button is a child of the viewport, so its position is in viewport coordinates;
    // Posicionar_Botao moves it as the list scrolls, and it stays hidden until a strip is
    // selected.
    detalhes_ = new QPushButton(QStringLiteral("Ver Detalhes ..."), viewport());
    detalhes_->setObjectName(QStringLiteral("Ver_Detalhes"));
    detalhes_->setFont(Fonte_Janela("Arial", 8, true));
    detalhes_->setFixedSize(120, 16);
    detalhes_->setCursor(Qt::PointingHandCursor);
    detalhes_->hide();
    Actualizar();
}

void Vista_Lista_Pavimentos::Actualizar() {
    // The range is the total strip height less the viewport's height, never negative. For example,
    // with 10 items, 135-pixel strips and a 500-pixel viewport the range is 1350 - 500 = 850; one
    // arrow step is a third of a strip.
    const int total = static_cast<int>(modelo_.Itens()) * Altura_Item_Lista;
    verticalScrollBar()->setRange(0, std::max(0, total - viewport()->height()));
    verticalScrollBar()->setPageStep(std::max(1, viewport()->height()));
    verticalScrollBar()->setSingleStep(Altura_Item_Lista / 3);
    Posicionar_Botao();
    viewport()->update();
}

void Vista_Lista_Pavimentos::Rolar_Lateral(int posicao) {
    // Rolar reports whether the view has to follow; only then are the button moved and the
    // viewport repainted.
    if (modelo_.Rolar(posicao)) {
        Posicionar_Botao();
        viewport()->update();
    }
}

int Vista_Lista_Pavimentos::Item_Em(QPoint ponto) const {
    // Adding the scroll value turns a viewport y into a list y. For example, y 40 with the bar at
    // 300 and 135-pixel strips gives 340 / 135 = item 2. Points above the viewport, or below the
    // last strip, give -1.
    const int y = ponto.y() + verticalScrollBar()->value();
    if (ponto.y() < 0 || y < 0) return -1;
    const int i = y / Altura_Item_Lista;
    return i < static_cast<int>(modelo_.Itens()) ? i : -1;
}

void Vista_Lista_Pavimentos::Posicionar_Botao() {
    const int s = modelo_.Seleccionado();
    // There is no button when nothing is selected or in the no-solution state.
    if (s < 0 || modelo_.Sem_Solucao()) {
        detalhes_->hide();
        return;
    }
    // The button keeps a fixed place inside the selected strip; it moves left by the sideways
    // offset and up by the vertical scroll.
    const QPoint canto(Botao_Detalhes_X - modelo_.Deslocamento(),
                       s * Altura_Item_Lista - verticalScrollBar()->value() + Botao_Detalhes_Y);
    detalhes_->move(canto);
    // Only wholly in view.
    detalhes_->setVisible(viewport()->rect().contains(QRect(canto, detalhes_->size())));
}

const QImage& Vista_Lista_Pavimentos::Imagem(std::string_view nome) {
    // The cache is keyed by the trimmed name. A miss stores whatever was read, a null image
    // included (always so for an empty name), so each name is looked up in the packed file once
    // per view.
    const QString chave = Qs_Win1252(nome).trimmed();
    auto it = imagens_.find(chave);
    if (it == imagens_.end()) {
        // Read from the packed file through a plain copy, deleted at once; kept for the next paint.
        QImage imagem;
        if (!chave.isEmpty())
            imagem = Ler_Imagem_Empacotada(fs::path(Var_Global().Caminho_Common) / Caminho_De(chave));
        it = imagens_.insert(chave, imagem);
    }
    return it.value();
}

void Vista_Lista_Pavimentos::paintEvent(QPaintEvent*) {
    QPainter g(viewport());
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setRenderHint(QPainter::TextAntialiasing, true);
    g.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const int topo = verticalScrollBar()->value();
    const int largura = viewport()->width();
    // Only the strips that meet the viewport are painted. For example, with the bar at 300, a
    // 500-pixel viewport and 135-pixel strips, that is strips 2 to 800 / 135 = 5, clamped to the
    // last item. With no items, ultimo is -1 and nothing is drawn.
    const int primeiro = topo / Altura_Item_Lista;
    const int ultimo =
        std::min(static_cast<int>(modelo_.Itens()) - 1, (topo + viewport()->height()) / Altura_Item_Lista);
    for (int i = primeiro; i <= ultimo; ++i) {
        Item_Lista item;
        item.Rectangulo = QRect(0, i * Altura_Item_Lista - topo, largura, Altura_Item_Lista);
        item.Deslocamento = modelo_.Deslocamento();
        item.Seleccionado = i == modelo_.Seleccionado();
        item.Sem_Solucao = modelo_.Sem_Solucao();
        Textos_Lista textos;
        // A position with no type in the model is drawn as a bare strip with no texts or pictures.
        // textos outlives the draw call because item only holds its address.
        if (const TPavimento* t = modelo_.Tipo_Mostrado(static_cast<std::size_t>(i))) {
            textos = Escrever_Textos_Lista(*t, static_cast<std::size_t>(i));
            item.Textos = &textos;
            item.Seccao = Imagem(t->Texto(Campo_Pavimento::BMP));
            // The two other pictures are loaded only when the section picture exists.
            if (!item.Seccao.isNull()) {
                item.Vigota = Imagem(t->Texto(Campo_Pavimento::BMPV));
                item.Outra = Imagem(t->Texto(Campo_Pavimento::BMPT));
            }
        }
        Desenhar_Item_Lista(g, item);
        ++pintados_;
    }
    // In the no-solution state the view takes the focus, deferred by a zero timer so that the
    // focus does not change inside the paint event.
    if (modelo_.Sem_Solucao() && !hasFocus()) QTimer::singleShot(0, this, [this] { setFocus(); });
}

void Vista_Lista_Pavimentos::resizeEvent(QResizeEvent* evento) {
    QAbstractScrollArea::resizeEvent(evento);
    // The new viewport height changes the bar's range and page; the width is passed on so the
    // window can reset the sideways bar.
    Actualizar();
    emit Redimensionada(viewport()->width());
}

// The content is drawn from the bar's value at paint time, so a vertical move only needs a repaint
// and a new place for the button, and no pixels are shifted.
void Vista_Lista_Pavimentos::scrollContentsBy(int, int) {
    Posicionar_Botao();
    viewport()->update();
}

void Vista_Lista_Pavimentos::mousePressEvent(QMouseEvent* evento) {
    // Only the left button selects; the base handler still gets every press.
    if (evento->button() == Qt::LeftButton) {
        const int i = Item_Em(evento->position().toPoint());
        if (i >= 0) emit Clicado(i);
    }
    QAbstractScrollArea::mousePressEvent(evento);
}

void Vista_Lista_Pavimentos::mouseDoubleClickEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) {
        // The first press of a double click has already emitted Clicado.
        const int i = Item_Em(evento->position().toPoint());
        if (i >= 0) emit Duplo_Clique(i);
    }
}

// --- The window

TLista_Pavimentos::TLista_Pavimentos(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("TLista_Pavimentos"));
    setWindowTitle(QStringLiteral("   Dados dos Pavimentos  , ") +
                   Qs(Fabricante(Var_Global().Numero_Fabricante).Nome));

    // The model is made here, before the view at vista_, because the view keeps a reference to it;
    // the read's state decides the warning and the early close below.
    const fs::path catalogo = Procurar_Ficheiro(fs::path(Var_Global().Ficheiro_Catalogo));
    Catalogo_Lista lido = Ler_Catalogo_Lista(catalogo, Pasta_Temporaria());
    estado_ = lido.Estado;
    modelo_ = std::make_unique<Modelo_Lista_Pavimentos>(std::move(lido.Catalogo));

    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(6, 6, 6, 6);
    principal->setSpacing(4);

    // The five filters in a row, each with its caption above.
    auto* linha_filtros = new QGridLayout;
    linha_filtros->setHorizontalSpacing(10);
    linha_filtros->setVerticalSpacing(1);
    // Column l is cast to Lista_Filtro and also indexes Listas_Filtro, so the captions must follow
    // that enumeration's order.
    const QString nomes[5] = {QStringLiteral("Maior  [mm]"), QStringLiteral("Menor  [mm]"),
                              QStringLiteral("Betão  "), QStringLiteral("Espessura   [mm]"),
                              QStringLiteral("Aço de reforço")};
    for (int l = 0; l < 5; ++l) {
        const auto k = static_cast<std::size_t>(l);
        auto* rotulo = new QLabel(nomes[l], this);
        rotulo->setFont(Fonte_Janela("Arial", 8, true));
        linha_filtros->addWidget(rotulo, 0, l);
        filtros_[k] = new QComboBox(this);
        filtros_[k]->setObjectName(QStringLiteral("Filtro_Texto%1").arg(l));
        filtros_[k]->setMinimumWidth(100);
        for (const std::string& s : modelo_->Catalogo().Listas_Filtro[k])
            filtros_[k]->addItem(Qs_Win1252(s));
        connect(filtros_[k], &QComboBox::currentIndexChanged, this, [this, l](int i) {
            // An index of -1, as when a combo is emptied, is ignored. Otherwise the list goes back
            // to the top, since the filtered list may be shorter than the old scroll position.
            if (i < 0) return;
            modelo_->Mudar_Filtro(static_cast<Lista_Filtro>(l), i);
            vista_->verticalScrollBar()->setValue(0);
            vista_->Actualizar();
        });
        linha_filtros->addWidget(filtros_[k], 1, l);
    }
    // The stretch after the fifth column keeps the filters packed to the left.
    linha_filtros->setColumnStretch(5, 1);
    principal->addLayout(linha_filtros);

    aviso_ = new QLabel(this);
    aviso_->setObjectName(QStringLiteral("Aviso"));
    Definir_Texto(aviso_, Fonte_Janela("Verdana", 12, true), Cor_Janela::Aviso);
    // Only a missing catalogue gives text; the label stays hidden while it is empty.
    if (estado_ == Abertura_Lista::Em_Falta) aviso_->setText(Texto_Falta_Catalogo);
    aviso_->setVisible(!aviso_->text().isEmpty());
    principal->addWidget(aviso_);

    vista_ = new Vista_Lista_Pavimentos(*modelo_, this);
    principal->addWidget(vista_, 1);
    connect(vista_, &Vista_Lista_Pavimentos::Clicado, this, &TLista_Pavimentos::Clicar_Item);
    connect(vista_, &Vista_Lista_Pavimentos::Duplo_Clique, this, &TLista_Pavimentos::Duplo_Clique_Item);
    // The strip's own button, "Ver" and "Ver detalhes.." all end in Ver.
    connect(vista_->Botao_Detalhes(), &QPushButton::clicked, this, &TLista_Pavimentos::Ver);

    barra_ = new QScrollBar(Qt::Horizontal, this);
    barra_->setObjectName(QStringLiteral("Barra_Lateral"));
    // The range is fixed at 0..100; only the page step changes, set from what the model's
    // Redimensionar returns for the view's width.
    barra_->setRange(0, 100);
    principal->addWidget(barra_);
    connect(barra_, &QScrollBar::valueChanged, vista_, &Vista_Lista_Pavimentos::Rolar_Lateral);
    connect(vista_, &Vista_Lista_Pavimentos::Redimensionada, this, [this](int largura) {
        barra_->setPageStep(std::max(1, modelo_->Redimensionar(largura)));
        vista_->Actualizar();
    });

    auto* botoes = new QHBoxLayout;
    const auto Botao = [this, botoes](const QString& texto, const QString& nome) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nome);
        b->setMinimumWidth(110);
        botoes->addWidget(b);
        return b;
    };
    connect(Botao(QStringLiteral("Ver"), QStringLiteral("Ver")), &QPushButton::clicked, this,
            &TLista_Pavimentos::Ver);
    connect(Botao(QStringLiteral("Ver detalhes.."), QStringLiteral("Ver_Detalhes2")), &QPushButton::clicked,
            this, &TLista_Pavimentos::Ver);
    QPushButton* vaos = Botao(QStringLiteral("Tabela de Vãos"), QStringLiteral("Tabela_Vaos"));
    vaos->setToolTip(QStringLiteral("Imprimir a Tabela de Vãos Admissíveis de todos os tipos do catálogo"));
    auto* menu_vaos = new QMenu(vaos);
    menu_vaos->addAction(QStringLiteral("Um tramo ..."), this, [this] { Imprimir_Vaos(1); })
        ->setObjectName(QStringLiteral("Vaos_Um_Tramo"));
    menu_vaos->addAction(QStringLiteral("Dois tramos iguais ..."), this, [this] { Imprimir_Vaos(2); })
        ->setObjectName(QStringLiteral("Vaos_Dois_Tramos"));
    vaos->setMenu(menu_vaos);
    botoes->addStretch();
    connect(Botao(QStringLiteral("Sair"), QStringLiteral("Sair")), &QPushButton::clicked, this,
            &TLista_Pavimentos::Sair);
    principal->addLayout(botoes);

    resize(1100, 560);
    // No plain copy of the catalogue: the window goes as soon as it can.
    if (estado_ == Abertura_Lista::Sem_Copia) QTimer::singleShot(0, this, [this] { Moldura()->close(); });
}

TLista_Pavimentos::~TLista_Pavimentos() = default;

QString TLista_Pavimentos::Aviso() const {
    return aviso_->text();
}

QWidget* TLista_Pavimentos::Moldura() {
    QWidget* p = parentWidget();
    // Inside a QMdiSubWindow the frame has to be closed, so that the sub-window goes away along
    // with this widget.
    if (p != nullptr && p->inherits("QMdiSubWindow")) return p;
    return this;
}

void TLista_Pavimentos::Clicar_Item(int posicao) {
    modelo_->Clicar(posicao);
    vista_->Actualizar();
}

void TLista_Pavimentos::Duplo_Clique_Item(int posicao) {
    Clicar_Item(posicao);
    Ver();
}

void TLista_Pavimentos::Ver() {
    const TPavimento* tipo = modelo_->Tipo_Seleccionado();
    // The information window is modal and lives on the stack until it is closed.
    if (tipo == nullptr) return;
    TPavimentos_Impressao janela(*tipo, this);
    janela.exec();
}

void TLista_Pavimentos::Imprimir_Vaos(int tramos) {
    Pedido_Documento pedido;
    // Only the span count is set in the request; the "vaos" document supplies everything else.
    pedido.Vaos.Tramos = tramos;
    Mostrar_Documento(this, "vaos", pedido);
}

void TLista_Pavimentos::Sair() {
    Moldura()->close();
}

void TLista_Pavimentos::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // mostrada_ makes the fade-in and the missing-catalogue message happen on the first show only.
    // The message is deferred so that the dialog appears after the window is on screen.
    if (mostrada_) return;
    mostrada_ = true;
    Aparecer_Ate(Moldura(), 233);
    // Told once the window is on the screen; it stays, empty.
    if (estado_ == Abertura_Lista::Em_Falta)
        QTimer::singleShot(0, this, [this] {
            Dialogo(QStringLiteral("Dados dos Pavimentos"), Texto_Falta_Catalogo, QString(),
                    QStringLiteral("TErro"), this);
        });
}

void TLista_Pavimentos::closeEvent(QCloseEvent* evento) {
    // fechada_ makes Fechada go out once even if several close events arrive; the close itself is
    // always accepted.
    if (!fechada_) {
        fechada_ = true;
        emit Fechada();
    }
    evento->accept();
}

} // namespace orvalis
