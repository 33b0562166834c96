/*
 * Builds the search filter column as one grid: a bold title, the general verification list, three
 * labelled level lists each beside a two-state mode button, a separator, then five labelled text
 * lists filled from the catalogue's Listas_Filtro. Each user change becomes one of four signals,
 * carrying the row's family or list number and the new index or mode. Mostrar goes the other way:
 * it pushes a whole Estado_Filtros into the widgets with their signals blocked, so showing a state
 * never echoes back as an edit. The mode buttons keep their state only in their text, "V" or "=".
 */
#include "catalogue/windows/Painel_Filtros.hpp"

#include "ui/Conversoes_Qt.hpp"
#include "ui/Estilo_Janelas.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

namespace orvalis {
namespace {

// The mode button's text is its only state. Both the click handler and Mostrar compare against
// these two strings.
const QString Texto_Modo_Minimo = QStringLiteral("V");
const QString Texto_Modo_Exacto = QStringLiteral("=");

// Makes a white 9-point label. It is created with its parent, which deletes it.
QLabel* Rotulo(const QString& texto, QWidget* pai) {
    auto* r = new QLabel(texto, pai);
    Definir_Texto(r, Fonte_Janela("Arial", 9), Qt::white);
    return r;
}

// Shared setup of every combo box. StrongFocus lets it take focus by click and by Tab, and the
// object name lets each list be found by name.
QComboBox* Lista(QWidget* pai, const QString& nome) {
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    c->setFont(Fonte_Janela("Arial", 9));
    c->setMinimumWidth(120);
    c->setFocusPolicy(Qt::StrongFocus);
    return c;
}

} // namespace

Painel_Filtros::Painel_Filtros(const Catalogo_Pavimentos& catalogo, QWidget* pai) : QFrame(pai) {
    setObjectName(QStringLiteral("Painel_Filtros"));
    setStyleSheet(QStringLiteral("#Painel_Filtros { background: #34486a; border: 1px solid #1b2a44; "
                                 "border-radius: 5px; }"));
    setToolTip(QStringLiteral("Filtros da pesquisa"));

    auto* g = new QGridLayout(this);
    g->setContentsMargins(8, 6, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    int linha = 0;

    auto* titulo = Rotulo(QStringLiteral("Verificação Geral"), this);
    titulo->setFont(Fonte_Janela("Arial", 10, true));
    g->addWidget(titulo, linha++, 0, 1, 3);

    geral_ = Lista(this, QStringLiteral("Filtro_Geral"));
    for (std::string_view s : Itens_Filtro_Geral)
        geral_->addItem(Qs(s));
    g->addWidget(geral_, linha++, 0, 1, 3);
    // Forwarded as Geral_Mudou with the combo index unchanged. The panel keeps no copy of the
    // filter state.
    connect(geral_, &QComboBox::currentIndexChanged, this, [this](int i) { emit Geral_Mudou(i); });

    const QString nomes_nivel[3] = {QStringLiteral("E. Limites Ultimos "),
                                    QStringLiteral("Corte Horizontal "),
                                    QStringLiteral("ELU de Deformação ")};
    // Each level row uses two grid rows. The label spans all three columns, then the list takes
    // columns 0-1 and the mode button column 2 of the same row, so linha advances only after the
    // button.
    for (int f = 0; f < 3; ++f) {
        const auto k = static_cast<std::size_t>(f);
        g->addWidget(Rotulo(nomes_nivel[f], this), linha++, 0, 1, 3);
        niveis_[k] = Lista(this, QStringLiteral("Filtro_Nivel%1").arg(f));
        for (std::string_view s : Itens_Filtro_Nivel)
            niveis_[k]->addItem(Qs(s));
        g->addWidget(niveis_[k], linha, 0, 1, 2);
        modos_[k] = new QToolButton(this);
        modos_[k]->setObjectName(QStringLiteral("Filtro_Modo%1").arg(f));
        modos_[k]->setText(Texto_Modo_Minimo);
        modos_[k]->setToolTip(QStringLiteral("V: nível igual ou melhor;  =: exactamente este nível"));
        modos_[k]->setFixedWidth(26);
        g->addWidget(modos_[k], linha++, 2);
        connect(niveis_[k], &QComboBox::currentIndexChanged, this,
                [this, f](int i) { emit Nivel_Mudou(f, i); });
        // The new mode is read from the current text. A button showing "V" switches to "=" and
        // reports exacto true; one showing "=" switches back and reports false. f and k hold the
        // same family number, as int for the signal and as index for the arrays.
        connect(modos_[k], &QToolButton::clicked, this, [this, f, k] {
            const bool exacto = modos_[k]->text() != Texto_Modo_Exacto;
            modos_[k]->setText(exacto ? Texto_Modo_Exacto : Texto_Modo_Minimo);
            emit Modo_Mudou(f, exacto);
        });
    }

    auto* separador = new QFrame(this);
    separador->setFrameShape(QFrame::HLine);
    g->addWidget(separador, linha++, 0, 1, 3);
    // The separator has its own row, and linha - 1 is that row, raised to at least 8 pixels.
    g->setRowMinimumHeight(linha - 1, 8);

    // In the order of Lista_Filtro: minimum height, maximum height, concrete, thickness, steel.
    const QString nomes_texto[5] = {QStringLiteral("Maior >=  Igual"), QStringLiteral("Menor <= Igual"),
                                    QStringLiteral("Betão Enchimento"),
                                    QStringLiteral("Espessura Chapa  ( mm)"),
                                    QStringLiteral("Aço de reforço")};
    // Text list l is filled from catalogue.Listas_Filtro[l], so the label order above must match
    // that array's order. Each string is decoded from Windows-1252.
    for (int l = 0; l < 5; ++l) {
        const auto k = static_cast<std::size_t>(l);
        g->addWidget(Rotulo(nomes_texto[l], this), linha++, 0, 1, 3);
        textos_[k] = Lista(this, QStringLiteral("Filtro_Texto%1").arg(l));
        for (const std::string& s : catalogo.Listas_Filtro[k])
            textos_[k]->addItem(Qs_Win1252(s));
        g->addWidget(textos_[k], linha++, 0, 1, 3);
        connect(textos_[k], &QComboBox::currentIndexChanged, this,
                [this, l](int i) { emit Texto_Mudou(l, i); });
    }
    // The stretch goes on the row after the last list, keeping all rows at the top when the panel
    // is taller than its content.
    g->setRowStretch(linha, 1);
    adjustSize();
}

// Each combo's signals are blocked while its index is set, so none of the four signals fires. The
// mode buttons need no blocker because setText does not emit clicked.
void Painel_Filtros::Mostrar(const Estado_Filtros& e) {
    const QSignalBlocker b0(geral_);
    geral_->setCurrentIndex(e.Geral);
    for (std::size_t f = 0; f < 3; ++f) {
        const QSignalBlocker b(niveis_[f]);
        niveis_[f]->setCurrentIndex(e.Niveis[f]);
        modos_[f]->setText(e.Modo_Exacto[f] ? Texto_Modo_Exacto : Texto_Modo_Minimo);
    }
    for (std::size_t l = 0; l < 5; ++l) {
        const QSignalBlocker b(textos_[l]);
        // An index outside the list (a project from another catalogue) shows no item: it counts
        // as "Todas".
        textos_[l]->setCurrentIndex(e.Textos[l] < textos_[l]->count() ? e.Textos[l] : -1);
    }
}

} // namespace orvalis
