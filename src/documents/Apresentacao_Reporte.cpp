/*
 * Provides one process-wide presentation whose every hook does nothing.
 */
#include "documents/Apresentacao_Reporte.hpp"

namespace orvalis {

Apresentacao_Reporte& Sem_Apresentacao() {
    static Apresentacao_Reporte nenhuma;
    return nenhuma;
}

} // namespace orvalis
