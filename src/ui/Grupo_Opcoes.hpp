#pragma once
// A framed group of exclusive choices (radio buttons) with its caption, as the information form,
// the set-up page and the font window show the material classes, faces and styles. The buttons'
// ids are the items' positions plus `primeiro_id`.
#include <QString>
#include <string_view>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QWidget;

namespace orvalis {

struct Grupo_Opcoes {
    QGroupBox* Caixa = nullptr;
    QButtonGroup* Botoes = nullptr;
};

// itens: UTF-8 texts. A group only for showing (a summary) takes no clicks nor keyboard focus.
Grupo_Opcoes Criar_Grupo_Opcoes(const QString& titulo, const std::vector<std::string_view>& itens,
                                QWidget* pai, int primeiro_id = 0, bool so_mostrar = false);

} // namespace orvalis
