#pragma once
// Pieces of the main window's menus and status: items of a fixed size with large icons, the
// entries of later work, and whether the computer is on line.
class QAction;
class QMenu;
class QSize;
class QString;

namespace orvalis {

// A menu item that waits for a window of later work: present, disabled, saying so.
QAction* Mais_Tarde_Item(QMenu* menu, const QString& texto);

// The menu's items drawn at least `item` large, with icons of side `icone`.
void Dimensionar_Itens(QMenu* menu, QSize item, int icone);

} // namespace orvalis
