/*
 * Opens the diagrams window, either the plain one or the dynamics variant. It runs the window
 * modally and maximised, and destroys it when the window closes.
 */
#include "vibration/windows/Janelas_Diagramas.hpp"

#include "vibration/windows/UFDesenhaDiagramas.hpp"

#include <memory>

namespace orvalis {

void Abrir_Diagramas(QWidget* pai, const Registo_Laje& laje, const TPavimento& tipo, bool dinamica) {
    // Held as the base type so one exec call serves both windows. It is destroyed on leaving the
    // function.
    std::unique_ptr<TFormDesenhaDiagramas> janela;
    if (dinamica)
        janela = std::make_unique<TFormDesenhaDiagramasQuilta>(laje, tipo, pai);
    else
        janela = std::make_unique<TFormDesenhaDiagramas>(laje, tipo, pai);
    janela->setWindowState(janela->windowState() | Qt::WindowMaximized);
    janela->exec();
}

} // namespace orvalis
