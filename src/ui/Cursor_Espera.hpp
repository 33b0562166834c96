#pragma once
// The wait cursor over the whole program while a long task runs (printing, exporting, redrawing);
// the cursor before comes back when the guard goes, however the task ends.
#include <QApplication>
#include <QCursor>

namespace orvalis {

class Cursor_Espera {
public:
    Cursor_Espera() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~Cursor_Espera() { QApplication::restoreOverrideCursor(); }
    Cursor_Espera(const Cursor_Espera&) = delete;
    Cursor_Espera& operator=(const Cursor_Espera&) = delete;
};

} // namespace orvalis
