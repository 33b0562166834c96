/*
 * Looks up action captions and builds the viewer's status-bar and spinner texts from the tables
 * declared with them.
 */
#include "report/Textos_Visor_Reporte.hpp"

#include "report/Geometria_Visor.hpp"

#include <cstdio>

namespace orvalis {

// Linear search over the action table; an action missing from it gives an empty caption rather
// than an error.
std::string_view Legenda_Accao(Accao_Visor accao) {
    for (const auto& a : Accoes_Visor)
        if (a.Accao == accao) return a.Legenda;
    return {};
}

std::string Texto_Zoom(double zoom) {
    char numero[32];
    // %5d pads the rounded zoom to at least five characters but never cuts a wider number.
    std::snprintf(numero, sizeof numero, "%5d", Arredondar_Visor(zoom));
    return std::string("  ZOOM: ") + numero + " %";
}

std::string Texto_Cursor(int x_mm, int y_mm) {
    return "  X: " + std::to_string(x_mm) + "  Y: " + std::to_string(y_mm);
}

std::string_view Rodizio(int tiques) {
    const int n = static_cast<int>(Passos_Rodizio.size());
    // The double modulo keeps the index in 0..3 for negative ticks too: -1 gives ((-1 % 4) + 4) %
    // 4 = 3.
    return Passos_Rodizio[static_cast<std::size_t>(((tiques % n) + n) % n)];
}

} // namespace orvalis
