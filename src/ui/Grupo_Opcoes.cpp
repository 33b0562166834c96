/*
 * Builds a titled group box holding a vertical column of radio buttons in an exclusive
 * QButtonGroup; the box is the parent of both. Each id is the item's position plus primeiro_id:
 * with primeiro_id 1 and three items, the ids are 1, 2 and 3.
 */
#include "ui/Grupo_Opcoes.hpp"

#include "ui/Conversoes_Qt.hpp"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orvalis {

Grupo_Opcoes Criar_Grupo_Opcoes(const QString& titulo, const std::vector<std::string_view>& itens,
                                QWidget* pai, int primeiro_id, bool so_mostrar) {
    Grupo_Opcoes g;
    g.Caixa = new QGroupBox(titulo, pai);
    auto* layout = new QVBoxLayout(g.Caixa);
    g.Botoes = new QButtonGroup(g.Caixa);
    g.Botoes->setExclusive(true);
    for (std::size_t i = 0; i < itens.size(); ++i) {
        auto* b = new QRadioButton(Qs(itens[i]), g.Caixa);
        // A show-only button lets mouse clicks pass through and takes no focus, but the program
        // can still check it through the group.
        if (so_mostrar) {
            b->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            b->setFocusPolicy(Qt::NoFocus);
        }
        g.Botoes->addButton(b, static_cast<int>(i) + primeiro_id);
        layout->addWidget(b);
    }
    // The stretch keeps the buttons packed at the top of a box that is taller than they need.
    layout->addStretch();
    return g;
}

} // namespace orvalis
