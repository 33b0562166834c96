#pragma once
// The way in to the diagrams window from the calculation manager.
#include "catalogue/TPavimento.hpp"
#include "core/Projecto_Record.hpp"

class QWidget;

namespace orvalis {

// Opens the diagrams window (dinamica false) or its dynamics variant on the comfort tab (true),
// modal over pai, for the slab record and the type (computed once on show).
void Abrir_Diagramas(QWidget* pai, const Registo_Laje& laje, const TPavimento& tipo, bool dinamica);

} // namespace orvalis
