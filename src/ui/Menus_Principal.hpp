#pragma once
// Pieces of the main window's menus and status: items of a fixed size with large icons, and
// whether the computer is on line.
class QAction;
class QMenu;
class QSize;
class QString;

namespace orvalis {

// The menu's items drawn at least `item` large, with icons of side `icone`.
void Dimensionar_Itens(QMenu* menu, QSize item, int icone);

} // namespace orvalis
