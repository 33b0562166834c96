#include "ui/UNovaLaje.hpp"

namespace orvalis {

TForm_NovaLaje::TForm_NovaLaje(const Registo_Laje& registo, const QString& rotulo_caminho, QWidget* pai)
    : QWidget(pai), registo_(registo) {
    setWindowTitle(QStringLiteral("Gestor de laje"));
    (void)rotulo_caminho;
}

} // namespace orvalis
