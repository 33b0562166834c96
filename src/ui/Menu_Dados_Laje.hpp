#pragma once
// The slab editor's "Dados" menu: items drawn by the program, 250 x 56 pixels, each with a badge
// and its caption. An item without an action is shown disabled, with a hint saying when it comes.
#include <QMenu>
#include <QString>
#include <functional>
#include <vector>

namespace orvalis {

struct Item_Dados {
    const char* Nome;            // object name of the action
    QString Accao_Texto;         // the action's own text
    QString Legenda;             // the caption drawn
    QString Sigla;               // the badge
    std::function<void()> Accao; // none: disabled
};

QMenu* Criar_Menu_Dados(const std::vector<Item_Dados>& itens, const QString& dica_indisponivel, QWidget* pai);

} // namespace orvalis
