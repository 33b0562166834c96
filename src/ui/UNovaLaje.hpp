#pragma once
// The slab editor: the child window of one slab project inside the main window.
#include "core/Projecto_Record.hpp"

#include <QString>
#include <QWidget>

namespace orvalis {

class TForm_NovaLaje : public QWidget {
    Q_OBJECT
public:
    // registo: the working copy the window starts from (a new record, or the record a file or the
    // clone is read into when the window is shown, by the flags of the global settings);
    // rotulo_caminho: the text of the path label.
    TForm_NovaLaje(const Registo_Laje& registo, const QString& rotulo_caminho, QWidget* pai = nullptr);

    const Registo_Laje& Registo() const { return registo_; }

private:
    Registo_Laje registo_;
};

} // namespace orvalis
