/*
 * Shows the outcome's message in a box, when it has one, and returns whether the outcome is Ok.
 */
#include "ui/Mostrar_Resultado.hpp"

#include "ui/Conversoes_Qt.hpp"
#include "ui/Dialogo_Janela.hpp"

namespace orvalis {

bool Mostrar_Falha(const Resultado& r, const QString& titulo, QWidget* pai, const QString& tipo) {
    if (r.Tem_Mensagem()) Dialogo(titulo, Qs(r.Texto()), QString(), tipo, pai);
    return r.Ok;
}

} // namespace orvalis
