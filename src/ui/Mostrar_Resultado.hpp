#pragma once
// How a window deals with the outcome of a reader or writer: a failure with something to tell
// shows its text in the program's message box; a success, or a refusal the user chose himself,
// shows nothing.
#include "core/Resultado.hpp"

#include <QString>

class QWidget;

namespace orvalis {

// Shows the failure (a box of the given kind, "TErro" unless told, with no question buttons)
// and returns whether the outcome was done.
bool Mostrar_Falha(const Resultado& r, const QString& titulo, QWidget* pai = nullptr,
                   const QString& tipo = QStringLiteral("TErro"));

} // namespace orvalis
