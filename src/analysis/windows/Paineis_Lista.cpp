/*
 * Shows a modal grid of slab panel types, Linhas_Paineis rows by Colunas_Codigo columns, built
 * from a list file plus one picture per entry, and lets the user mark one with mouse or keys and
 * choose it by double click, Enter or the Escolher button. TListas_Paineis owns the table, the
 * pictures and the mark, while Vista_Paineis is the scroll area that paints the grid from them and
 * turns clicks and keys into calls to Marcar and Escolher. Only entries with a picture can be
 * marked or chosen. Escolher stores code, title and position and sets Accepted before fading out,
 * and every way of closing runs through the fade before the base dialog closes.
 */
#include "analysis/windows/Paineis_Lista.hpp"

#include "core/Codificacao.hpp"
#include "core/Ficheiro_Empacotado.hpp"
#include "core/Gestor_Laje.hpp"
#include "core/Pastas.hpp"
#include "core/Procurar_Ficheiro.hpp"
#include "core/UN_VarGlobal.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Desvanecer.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Imagem_Empacotada.hpp"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

// The list file is a plain text; a packed one (".KORMOT") is read through its plain copy.
Tabela_Paineis Ler_Lista(const fs::path& ficheiro) {
    const fs::path encontrado = Procurar_Ficheiro(ficheiro);
    if (ficheiro.empty() || Extensao_Simples(encontrado.extension().string()).empty())
        return Ler_Lista_Paineis(ficheiro.empty() ? fs::path() : encontrado);
    // The packed file is unpacked into the temporary folder; a failed unpack is reported as a
    // missing list, which the constructor shows in an error dialog.
    const fs::path copia = Desempacotar(encontrado, Pasta_Temporaria());
    if (copia.empty()) {
        Tabela_Paineis t;
        t.Ficheiro_Em_Falta = true;
        return t;
    }
    Tabela_Paineis t = Ler_Lista_Paineis(copia);
    // The plain copy is deleted as soon as it has been read, so only the table remains.
    Apagar_Copia(copia);
    return t;
}

// Rows and columns count from 1; the lookups below go through this, so positions outside the grid
// read as undrawn instead of indexing past imagens_.
bool Posicao_Valida(int linha, int coluna) {
    return linha >= 1 && linha <= Linhas_Paineis && coluna >= 1 && coluna <= Colunas_Codigo;
}

// Keyboard moves of the mark. Only drawn entries (those with a picture) can be marked, so every
// move lands on the next drawn entry that way, and the mark stays put at the edge.
struct Posicao {
    int Linha = 0, Coluna = 0;
};

// The first drawn column of a row from `desde` on, stepping by `passo`; 0 when none.
int Coluna_Desenhada(const TListas_Paineis& lista, int linha, int desde, int passo) {
    // A start outside the row ends the walk at once: Right from the last column gives 0, and the
    // caller keeps the mark where it was.
    for (int c = desde; c >= 1 && c <= Colunas_Codigo; c += passo)
        if (lista.Tem_Imagem(linha, c)) return c;
    return 0;
}

// The drawn column of a row nearest to a column, the left one on a tie; 0 when none.
int Coluna_Mais_Proxima(const TListas_Paineis& lista, int linha, int coluna) {
    // d = 0 tests the column itself; then each distance d is tried left first, so with drawn
    // columns 3 and 7 around column 5 the result is 3. Columns past either edge fail Tem_Imagem.
    for (int d = 0; d < Colunas_Codigo; ++d)
        for (int c : {coluna - d, coluna + d})
            if (lista.Tem_Imagem(linha, c)) return c;
    return 0;
}

// The nearest row that way holding a drawn entry, at the column nearest the present one.
Posicao Linha_Seguinte(const TListas_Paineis& lista, Posicao p, int passo) {
    // Rows with no drawn entry are skipped; with none left that way the position comes back
    // unchanged.
    for (int l = p.Linha + passo; l >= 1 && l <= Linhas_Paineis; l += passo)
        if (const int c = Coluna_Mais_Proxima(lista, l, p.Coluna); c != 0) return {l, c};
    return p;
}

// The leftmost drawn entry of the topmost row holding one, or with `ultima` the rightmost of the
// bottom such row; {0, 0} when nothing is drawn.
Posicao Primeira_Ou_Ultima(const TListas_Paineis& lista, bool ultima) {
    for (int i = 0; i < Linhas_Paineis; ++i) {
        const int l = ultima ? Linhas_Paineis - i : i + 1;
        if (const int c = Coluna_Desenhada(lista, l, ultima ? Colunas_Codigo : 1, ultima ? -1 : 1); c != 0)
            return {l, c};
    }
    return {};
}

// Where a key moves the mark; `pagina` is how many rows Page Up/Down pass. The position itself when
// the key moves nothing.
Posicao Mover_Marca(const TListas_Paineis& lista, Posicao p, int tecla, bool ctrl, int pagina) {
    const bool fim = tecla == Qt::Key_End;
    // With no valid mark yet, any key jumps to the first drawn entry (the last for End), as
    // Ctrl+Home/End do; a list with no pictures leaves the position as it was.
    if (!Posicao_Valida(p.Linha, p.Coluna) || (ctrl && (tecla == Qt::Key_Home || fim))) {
        const Posicao q = Primeira_Ou_Ultima(lista, fim);
        return q.Linha != 0 ? q : p;
    }
    int c = 0;
    switch (tecla) {
    case Qt::Key_Right:
        c = Coluna_Desenhada(lista, p.Linha, p.Coluna + 1, 1);
        break;
    case Qt::Key_Left:
        c = Coluna_Desenhada(lista, p.Linha, p.Coluna - 1, -1);
        break;
    case Qt::Key_Home:
        c = Coluna_Desenhada(lista, p.Linha, 1, 1);
        break;
    case Qt::Key_End:
        c = Coluna_Desenhada(lista, p.Linha, Colunas_Codigo, -1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Up:
        return Linha_Seguinte(lista, p, tecla == Qt::Key_Down ? 1 : -1);
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        // Each step moves to the next row that holds a picture, so PageDown with pagina 3 passes
        // three such rows, skipping empty ones, and stops at the last without wrapping.
        for (int i = 0; i < pagina; ++i)
            p = Linha_Seguinte(lista, p, tecla == Qt::Key_PageDown ? 1 : -1);
        return p;
    default:
        break;
    }
    return c != 0 ? Posicao{p.Linha, c} : p;
}

} // namespace

TListas_Paineis::TListas_Paineis(int linha, int coluna, std::int32_t codigo, QWidget* pai) : QDialog(pai) {
    setWindowTitle(QStringLiteral("Lista de Paineis"));
    setModal(true);

    const Configuracao_Global& cfg = Var_Global();
    // The table must be read before the pictures, since each picture's file name comes from the
    // entry's code text.
    tabela_ = Ler_Lista(cfg.Ficheiro_Lista);
    for (int l = 1; l <= Linhas_Paineis; ++l)
        for (int c = 1; c <= Colunas_Codigo; ++c)
            imagens_[static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(c - 1)] =
                Ler_Imagem_Empacotada(Imagem_Lista_Painel(cfg.Caminho_Lista, Codigo_Da_Entrada(l, c)));

    // An invalid starting position falls back to the one the numeric code points at.
    if (!Posicao_Valida(linha, coluna)) {
        const Posicao_Lista p = Posicao_Do_Codigo(codigo);
        linha = p.Linha;
        coluna = p.Coluna;
    }
    // The mark is set directly rather than through Marcar, which repaints vista_ and so needs the
    // view created below.
    linha_marcada_ = linha;
    coluna_marcada_ = coluna;

    auto* cabecalho =
        new QLabel(QStringLiteral("  Escolha o tipo de painel da laje (duplo clique sobre o painel)"));
    cabecalho->setObjectName(QStringLiteral("Cabecalho"));
    cabecalho->setMinimumHeight(34);
    Pintar_Faixa(cabecalho, Faixa::Titulo_Modal);
    cabecalho->setFont(Fonte_Janela("Verdana", 11, true));
    vista_ = new Vista_Paineis(this);

    auto* escolher = new QPushButton(QStringLiteral("Escolher"));
    escolher->setObjectName(QStringLiteral("Escolher"));
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"));
    cancelar->setObjectName(QStringLiteral("Cancelar"));
    for (QPushButton* b : {escolher, cancelar})
        b->setMinimumWidth(110);
    // Enter on a focused button presses it; elsewhere it chooses the marked entry.
    escolher->setDefault(true);
    // The button chooses the marked entry; for an undrawn one Escolher refuses and the dialog
    // stays open.
    connect(escolher, &QPushButton::clicked, this, [this] { Escolher(linha_marcada_, coluna_marcada_); });
    connect(cancelar, &QPushButton::clicked, this, [this] { Desaparecer_E_Fechar(this); });

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(escolher);
    botoes->addWidget(cancelar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(cabecalho);
    layout->addWidget(vista_, 1);
    layout->addLayout(botoes);
    // Five entries across and four rows in view; the rest by scrolling.
    resize(5 * Largura_Entrada_Painel + 40, 4 * Altura_Linha_Painel + 110);

    // The missing list is reported, yet the dialog is still built and opened.
    if (tabela_.Ficheiro_Em_Falta)
        Dialogo(QStringLiteral("Lista de Paineis"), Qs(Mensagem_Falta_Lista), QString(),
                QStringLiteral("TErro"), pai);
    if (Posicao_Valida(linha_marcada_, coluna_marcada_))
        vista_->Mostrar_Entrada(linha_marcada_, coluna_marcada_);
    // The list takes the keys from the start.
    vista_->setFocus();
}

// An entry's own code text wins; otherwise the code is built from the position, row 3 column 7
// giving 307. Outside the grid it is empty.
std::string TListas_Paineis::Codigo_Da_Entrada(int linha, int coluna) const {
    if (!Posicao_Valida(linha, coluna)) return {};
    const Entrada_Painel* e = tabela_.Entrada(linha, coluna);
    if (e != nullptr && !e->Codigo_Texto.empty()) return e->Codigo_Texto;
    return orvalis::Codigo_Texto(linha * 100 + coluna);
}

// Drawn means its picture loaded; every mark and choice is limited to these cells.
bool TListas_Paineis::Tem_Imagem(int linha, int coluna) const {
    if (!Posicao_Valida(linha, coluna)) return false;
    return !imagens_[static_cast<std::size_t>(linha - 1)][static_cast<std::size_t>(coluna - 1)].isNull();
}

// Repaints only and does not scroll, so callers that need the entry in sight also call
// Mostrar_Entrada.
void TListas_Paineis::Marcar(int linha, int coluna) {
    if (!Posicao_Valida(linha, coluna)) return;
    linha_marcada_ = linha;
    coluna_marcada_ = coluna;
    vista_->viewport()->update();
}

// Records the code text, the numeric code linha*100+coluna, the title and the position for the
// caller, then fades out with the result already Accepted. An undrawn entry returns false and
// changes nothing.
bool TListas_Paineis::Escolher(int linha, int coluna) {
    if (!Tem_Imagem(linha, coluna)) return false;
    codigo_texto_ = Codigo_Da_Entrada(linha, coluna);
    codigo_ = linha * 100 + coluna;
    const Entrada_Painel* e = tabela_.Entrada(linha, coluna);
    titulo_ = e != nullptr ? e->Titulo : std::string();
    linha_ = linha;
    coluna_ = coluna;
    escolhido_ = true;
    linha_marcada_ = linha;
    coluna_marcada_ = coluna;
    setResult(QDialog::Accepted);
    Desaparecer_E_Fechar(this);
    return true;
}

// The fade-in starts once the base class has shown the dialog.
void TListas_Paineis::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    Aparecer(this);
}

// A call with no fade running, as from Escape, starts the fade instead of closing.
void TListas_Paineis::reject() {
    // Closing runs through here once the fade is over.
    if (A_Desaparecer(this))
        QDialog::reject();
    else
        Desaparecer_E_Fechar(this);
}

// A close request while not fading is ignored, and the fade is started from the event loop
// instead.
void TListas_Paineis::closeEvent(QCloseEvent* evento) {
    if (A_Desaparecer(this)) {
        QDialog::closeEvent(evento);
        // The base close can end in reject(), which sets the result to Rejected; a chosen entry
        // puts Accepted back.
        if (escolhido_) setResult(QDialog::Accepted);
        return;
    }
    evento->ignore();
    QTimer::singleShot(0, this, [this] { Desaparecer_E_Fechar(this); });
}

// ---------------------------------------------------------------------------------------------

Vista_Paineis::Vista_Paineis(TListas_Paineis* lista) : QAbstractScrollArea(lista), lista_(lista) {
    setObjectName(QStringLiteral("Vista_Paineis"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    // Arrow clicks on the bars move a quarter of an entry.
    horizontalScrollBar()->setSingleStep(Largura_Entrada_Painel / 4);
    verticalScrollBar()->setSingleStep(Altura_Linha_Painel / 4);
    viewport()->setBackgroundRole(QPalette::Base);
    Actualizar_Barras();
}

// The scroll range is the content size less the viewport, never negative: 2000 px of columns in an
// 800 px viewport scroll 0..1200, a wider viewport not at all.
void Vista_Paineis::Actualizar_Barras() {
    const QSize v = viewport()->size();
    horizontalScrollBar()->setPageStep(v.width());
    horizontalScrollBar()->setRange(0, std::max(0, Colunas_Codigo * Largura_Entrada_Painel - v.width()));
    verticalScrollBar()->setPageStep(v.height());
    verticalScrollBar()->setRange(0, std::max(0, Linhas_Paineis * Altura_Linha_Painel - v.height()));
}

void Vista_Paineis::resizeEvent(QResizeEvent* evento) {
    QAbstractScrollArea::resizeEvent(evento);
    Actualizar_Barras();
}

// The row comes from the scrolled y, 0-based as passed to Painel_No_Ponto, and the column from x
// with the horizontal offset; {} (Linha 0) for a point above the content or on no entry.
Vista_Paineis::Entrada_No_Ponto Vista_Paineis::Entrada_Em(QPoint ponto) const {
    const int y = ponto.y() + verticalScrollBar()->value();
    if (ponto.y() < 0 || y < 0) return {};
    const auto p = Painel_No_Ponto(y / Altura_Linha_Painel, ponto.x(), horizontalScrollBar()->value());
    if (!p) return {};
    return {p->Linha, p->Coluna};
}

void Vista_Paineis::Mostrar_Entrada(int linha, int coluna) {
    // Ranges are refreshed first so setValue is not clamped to stale ones.
    Actualizar_Barras();
    const int x = (coluna - 1) * Largura_Entrada_Painel;
    const int y = (linha - 1) * Altura_Linha_Painel;
    const QSize v = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    // Scrolls only when the entry is not wholly in view, then centres it; with an 800 px viewport,
    // 200 px entries and x = 1400 the bar goes to 1100, putting the entry at 300..500. A viewport
    // narrower than an entry aligns its left edge.
    if (x < h->value() || x + Largura_Entrada_Painel > h->value() + v.width())
        h->setValue(x - std::max(0, (v.width() - Largura_Entrada_Painel) / 2));
    QScrollBar* vb = verticalScrollBar();
    if (y < vb->value() || y + Altura_Linha_Painel > vb->value() + v.height())
        vb->setValue(y - std::max(0, (v.height() - Altura_Linha_Painel) / 2));
}

void Vista_Paineis::mousePressEvent(QMouseEvent* evento) {
    const auto e = Entrada_Em(evento->position().toPoint());
    // A press on an undrawn cell or outside the grid leaves the mark alone.
    if (e.Linha != 0 && lista_->Tem_Imagem(e.Linha, e.Coluna)) lista_->Marcar(e.Linha, e.Coluna);
}

void Vista_Paineis::mouseDoubleClickEvent(QMouseEvent* evento) {
    const auto e = Entrada_Em(evento->position().toPoint());
    if (e.Linha != 0) lista_->Escolher(e.Linha, e.Coluna);
}

void Vista_Paineis::keyPressEvent(QKeyEvent* evento) {
    const int tecla = evento->key();
    // Enter chooses the marked entry; if it is undrawn Escolher does nothing and the dialog stays
    // open.
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        lista_->Escolher(lista_->linha_marcada_, lista_->coluna_marcada_);
        return;
    }
    const Posicao antes{lista_->linha_marcada_, lista_->coluna_marcada_};
    // A page is the number of whole rows in the viewport, at least 1 when the viewport is shorter
    // than a row.
    const int pagina = std::max(1, viewport()->height() / Altura_Linha_Painel);
    const Posicao depois =
        Mover_Marca(*lista_, antes, tecla, evento->modifiers().testFlag(Qt::ControlModifier), pagina);
    const bool tecla_de_movimento =
        tecla == Qt::Key_Left || tecla == Qt::Key_Right || tecla == Qt::Key_Up || tecla == Qt::Key_Down ||
        tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown || tecla == Qt::Key_Home || tecla == Qt::Key_End;
    // Other keys keep the scroll area's own handling.
    if (!tecla_de_movimento) {
        QAbstractScrollArea::keyPressEvent(evento);
        return;
    }
    // A movement key never scrolls the list by itself: the view follows the mark.
    if (depois.Linha != antes.Linha || depois.Coluna != antes.Coluna)
        lista_->Marcar(depois.Linha, depois.Coluna);
    // The view is brought to the mark even when the key could not move it, so a mark scrolled out
    // of sight comes back.
    if (Posicao_Valida(depois.Linha, depois.Coluna)) Mostrar_Entrada(depois.Linha, depois.Coluna);
}

void Vista_Paineis::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const int dx = horizontalScrollBar()->value();
    const int dy = verticalScrollBar()->value();
    p.fillRect(viewport()->rect(), QColor(250, 250, 250));

    const QFont fonte_titulo = Fonte_Janela_Pixeis("Verdana", 10);
    const QFont fonte_codigo = Fonte_Janela_Pixeis("Verdana", 11, true);

    for (int l = 1; l <= Linhas_Paineis; ++l) {
        const int y0 = (l - 1) * Altura_Linha_Painel - dy;
        // Rows, and below them columns, wholly outside the viewport are skipped, so only visible
        // cells are painted.
        if (y0 + Altura_Linha_Painel < 0 || y0 > viewport()->height()) continue;
        // Row separator.
        p.setPen(QColor(215, 215, 215));
        p.drawLine(0, y0 + Altura_Linha_Painel - 1, viewport()->width(), y0 + Altura_Linha_Painel - 1);
        for (int c = 1; c <= Colunas_Codigo; ++c) {
            if (!lista_->Tem_Imagem(l, c)) continue;
            const int x0 = (c - 1) * Largura_Entrada_Painel - dx;
            if (x0 + Largura_Entrada_Painel < 0 || x0 > viewport()->width()) continue;
            const Entrada_Painel* e = lista_->tabela_.Entrada(l, c);
            // The box is inset 4 px from its cell, leaving a gap between neighbours.
            const QRect caixa(x0 + 4, y0 + 4, Largura_Entrada_Painel - 8, Altura_Linha_Painel - 9);
            p.setPen(QPen(QColor(150, 150, 150), 1));
            p.setBrush(Cor_Programa(e->Cor_Fundo));
            p.drawRoundedRect(caixa, 4, 4);

            // Title (two lines at most), picture, then "SN# code".
            p.setPen(Cor_Programa(e->Cor_Texto));
            p.setFont(fonte_titulo);
            // A 26 px band at the top holds the title and a 16 px band at the bottom the code; the
            // picture gets the height between them.
            const QRect zona_titulo(caixa.left() + 4, caixa.top() + 2, caixa.width() - 8, 26);
            p.drawText(zona_titulo, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                       Qs_Win1252(e->Titulo));
            const QRect zona_codigo(caixa.left() + 4, caixa.bottom() - 18, caixa.width() - 8, 16);
            p.setFont(fonte_codigo);
            p.drawText(zona_codigo, Qt::AlignHCenter | Qt::AlignVCenter,
                       QStringLiteral("SN# ") + Qs(lista_->Codigo_Da_Entrada(l, c)));

            const QImage& imagem =
                lista_->imagens_[static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(c - 1)];
            const QRect zona_imagem(caixa.left() + 6, zona_titulo.bottom() + 2, caixa.width() - 12,
                                    zona_codigo.top() - zona_titulo.bottom() - 4);
            // Pictures larger than their zone are scaled down keeping their proportions; smaller
            // ones keep their own size, never enlarged, and are centred in the zone.
            QSize tamanho = imagem.size().scaled(zona_imagem.size(), Qt::KeepAspectRatio);
            if (imagem.width() <= zona_imagem.width() && imagem.height() <= zona_imagem.height())
                tamanho = imagem.size();
            QRect destino(QPoint(0, 0), tamanho);
            destino.moveCenter(zona_imagem.center());
            p.drawImage(destino, imagem);

            // The mark is a 3 px outline 2 px outside the box, painted over the picture.
            if (l == lista_->linha_marcada_ && c == lista_->coluna_marcada_) {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(Cor_Programa(e->Cor_Realce), 3));
                p.drawRoundedRect(caixa.adjusted(-2, -2, 2, 2), 5, 5);
            }
        }
    }
}

} // namespace orvalis
