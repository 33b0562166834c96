#pragma once
// The diagrams of a slab with a floor type: the solver runs behind them and the charts built from
// them - design shear, design moments, the vibration mode, longitudinal shear, the long-term
// deflection, the characteristic moments (report only) and the OM-RMS90 comfort chart. The
// diagrams window shows these charts, prints and exports them, and the diagrams report prints
// pictures of the same charts.
#include "analysis/VigaContinua.hpp"
#include "catalogue/Pesquisa_Solucoes.hpp"
#include "catalogue/TPavimento.hpp"
#include "core/Projecto_Record.hpp"
#include "vibration/Grafico_OMRMS90.hpp"
#include "vibration/Modelo_Grafico.hpp"

#include <array>
#include <string>
#include <string_view>

namespace orvalis {

// The solver runs behind the charts (units of the solver: m, kN, kN.m).
struct Dados_Diagramas {
    Cargas_Laje Cargas;
    Valores_Tipo Tipo;
    std::string Nome_Tipo; // Windows-1252
    double q_ELU[2] = {};  // 1.35 g0 + 1.5 (gs + gp + Q), kN/m
    double q_Car[2] = {};  // characteristic g0 + gs + gp + Q, kN/m
    double q_QP[2] = {};   // quasi-permanent g0 + gs + gp + psi1 Q, kN/m
    Resultado_Viga ELU{};  // strength loads, line loads x 1.5, EI over both spans
    Resultado_Viga Caracteristico{};
    Resultado_Viga Longo_Prazo{}; // quasi-permanent loads, EIs over the interior support
    Resultado_Modal Modal;        // quasi-permanent loads with span 2 reversed
    Analise_Laje Envolvente;      // the slab's one analysis: design envelopes over the arrangements
    double Lt = 0;                // total length, m (abscissa of the last station)
};

Dados_Diagramas Calcular_Diagramas(const Registo_Laje& registo, const TPavimento& tipo);

// The diagrams, in the order of the window's tabs; the characteristic moments only print.
enum class Diagrama { Corte, Momentos, Modo, Corte_Horizontal, Deformada, Momentos_Caracteristicos };

// The chart of a diagram. `amplitude` scales the vibration mode (the animation draws it from -1
// to 1); the other diagrams ignore it.
Modelo_Grafico Grafico_Diagrama(const Dados_Diagramas& d, Diagrama qual, double amplitude = 1);

// The OM-RMS90 chart of the floor: the zones of the chosen damping filled A to Interdita, the two
// arrows at (f, M) and the zone named in the corner.
Modelo_Grafico Grafico_Conforto(const Grafico_OMRMS90& g);

// Series names the window and its read-out refer to.
inline constexpr std::string_view Serie_Modo = "Deformada do Modo ";
inline constexpr std::string_view Serie_Massa_Modal = "MASSA MODAL";
inline constexpr std::string_view Serie_Apoios = "Apoios";
inline constexpr std::string_view Serie_VRd_LS = "Esforço VRD = VRd1 / LS + VRd2 ";
inline constexpr std::string_view Serie_Maximos = "Maximos";

} // namespace orvalis
