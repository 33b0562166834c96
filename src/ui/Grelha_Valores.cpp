/*
 * Lays out caixa_ as a QGridLayout and gives out its rows in order. linha_ is the next free row;
 * Titulos, Acrescentar and Acrescentar_Widget each fill it and then advance it, so the order of
 * calls is the order of rows. Column 0 holds the row labels and the values start at column 1.
 */
#include "ui/Grelha_Valores.hpp"

#include "ui/Estilo_Janelas.hpp"
#include "ui/Rotulos_Accao.hpp"

#include <QGridLayout>
#include <QLabel>

namespace orvalis {

QLabel* Rotulo_Valor(QWidget* pai, const QString& nome) {
    auto* l = new QLabel(pai);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    // With an empty name, no object name is set.
    if (!nome.isEmpty()) l->setObjectName(nome);
    Estilo_Valor(l);
    return l;
}

Grelha_Valores::Grelha_Valores(QWidget* caixa, int colunas)
    : caixa_(caixa), grelha_(new QGridLayout(caixa)), colunas_(colunas) {
    grelha_->setVerticalSpacing(8);
}

std::vector<QLabel*> Grelha_Valores::Titulos(const std::vector<QString>& titulos) {
    std::vector<QLabel*> r;
    for (std::size_t i = 0; i < titulos.size(); ++i) {
        auto* t = new QLabel(titulos[i], caixa_);
        QFont f = t->font();
        f.setBold(true);
        Definir_Texto(t, f, Cor_Janela::Azul_Escuro);
        // The headings start at column 1, above the values, and leave column 0 blank. There is one
        // heading per string, whatever colunas_ is.
        grelha_->addWidget(t, linha_, static_cast<int>(i) + 1);
        r.push_back(t);
    }
    ++linha_;
    return r;
}

Grelha_Valores::Linha Grelha_Valores::Acrescentar(const QString& rotulo, const std::vector<QString>& nomes,
                                                  std::function<void()> ao_clicar, const QString& dica) {
    Linha l;
    // When there is a callback, Rotulo_Clique builds the label; otherwise it is a plain QLabel.
    l.Rotulo = ao_clicar ? Rotulo_Clique(rotulo, caixa_, ao_clicar) : new QLabel(rotulo, caixa_);
    if (!dica.isEmpty()) l.Rotulo->setToolTip(dica);
    grelha_->addWidget(l.Rotulo, linha_, 0);
    for (int c = 0; c < colunas_; ++c) {
        // Names are matched to columns by position. With colunas_ 3 and one name, only the first
        // value is named; names beyond colunas_ are ignored.
        QLabel* v = Rotulo_Valor(caixa_, static_cast<std::size_t>(c) < nomes.size()
                                             ? nomes[static_cast<std::size_t>(c)]
                                             : QString());
        v->setMinimumWidth(0);
        grelha_->addWidget(v, linha_, c + 1);
        l.Valores.push_back(v);
    }
    ++linha_;
    return l;
}

QLabel* Grelha_Valores::Acrescentar_Widget(const QString& rotulo, QWidget* valor, int coluna) {
    auto* r = new QLabel(rotulo, caixa_);
    grelha_->addWidget(r, linha_, 0);
    grelha_->addWidget(valor, linha_, coluna);
    ++linha_;
    return r;
}

} // namespace orvalis
