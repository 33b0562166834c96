#pragma once
// Continuous-beam solver: a 1 m strip of slab on simple supports, one span or two continuous spans,
// analysed by the finite element method (100 Euler-Bernoulli elements, 101 nodes, one station per
// node). One call gives, at the 101 stations, deflection, moment, shear and abscissa, the
// shear-span zones and shear spans of the longitudinal-shear check, the moments and shears for
// design (30 % of the interior support moment redistributed for two spans), and the fundamental
// frequency (Rayleigh) with a modal mass.
//
// One span has 100 equal elements. Two spans have their own element length each: n1 =
// round(100 L1 / (L1 + L2)) elements (1 to 99) on span 1 and 100 - n1 on span 2, so that the
// interior support lies exactly on the node of station n1; the abscissae are then evenly spaced
// within each span but not across the support. The shear jumps at the interior support: its two
// face values are given beside the blocks (Apoio_Interior), and the support's own station holds
// their mean.
//
// Units: m, kN/m, kN, kN*m^2, kN*m, kN. Downward loads are positive numbers; deflections come out
// negative downward; sagging moments positive; shear positive where the moment grows with x.
//
// A call allocates nothing: every working array has a fixed size and lives on the call's stack.
#include <array>
#include <cstddef>
#include <span>

namespace orvalis {

inline constexpr int Estacoes_Viga = 101;
inline constexpr int Blocos_Viga = 12;

// The interior support of two spans: its station and the shear on each of its faces, the left
// face carrying the end of span 1 and the right face the start of span 2. All zero for one span.
struct Apoio_Interior {
    int Estacao = 0;              // station of the interior support (n1); 0 for one span
    double Corte[2] = {};         // shear at the left and right faces (kN)
    double Corte_Calculo[2] = {}; // the same after redistribution (kN)

    bool operator==(const Apoio_Interior&) const = default;
};

// The result of one call: 12 blocks of 101 values (value i of a block belongs to station i) and
// the faces of the interior support.
struct Resultado_Viga : std::array<double, Blocos_Viga * Estacoes_Viga> {
    Apoio_Interior Apoio;

    bool operator==(const Resultado_Viga&) const = default;
};

enum Bloco_Viga : int {
    Bloco_Flecha = 0,            // deflection v (m)
    Bloco_Momento = 1,           // bending moment M (kN*m)
    Bloco_Corte = 2,             // shear V (kN)
    Bloco_Abcissa = 3,           // abscissa x (m)
    Bloco_Zona_Corte = 4,        // shear-span zone of the station: 0 (none), 1, 2, 3 or 4
    Bloco_Vao_Corte = 5,         // shear span Ls of the station's zone (m)
    Bloco_Momento_Calculo = 6,   // moment for design (after redistribution for two spans)
    Bloco_Corte_Calculo = 7,     // shear for design (after redistribution for two spans)
    Bloco_Trabalho_Vibracao = 8, // |F*v| of the station
    Bloco_Energia_Vibracao = 9,  // |F|*v^2 of the station
    Bloco_Modo = 10,             // normalised mode shape |v| / max|v|
    Bloco_Massa_Modal = 11,      // modal mass term 98.1*|F|*phi^2
};

inline std::span<double, Estacoes_Viga> Bloco(Resultado_Viga& r, Bloco_Viga b) {
    return std::span<double, Estacoes_Viga>(r.data() + static_cast<std::size_t>(b) * Estacoes_Viga,
                                            Estacoes_Viga);
}
inline std::span<const double, Estacoes_Viga> Bloco(const Resultado_Viga& r, Bloco_Viga b) {
    return std::span<const double, Estacoes_Viga>(r.data() + static_cast<std::size_t>(b) * Estacoes_Viga,
                                                  Estacoes_Viga);
}

// One span when L2 < 0.5 (callers pass 0), otherwise two continuous spans L1 + L2.
//   EI1: stiffness of every element (one span) or outside the interior support zone (two spans)
//   EI2: stiffness of the elements around the interior support (two spans)
//   a1, W1: concentrated load W1 at a1 from the left support; a2, W2: W2 at a2 from the interior
//   support; q1, q2: uniform loads on spans 1 and 2 (q1 on the whole beam for one span).
// A concentrated load acts on the node nearest its position within its own span, on top of the
// uniform load there; one at or beyond the end of its span, or smaller than 0.001 kN, is dropped.
// Out: the result blocks, the natural frequency f (Hz) and the modal mass.
//
// Input the model cannot stand for (a non-finite number, EI <= 0, L1 <= 0 or a negative L2) gives
// an all-zero result with f = 0 and modal mass 0; so does a result that overflows. Where a quotient
// would divide by zero (every load zero, a zero end shear, a zero frequency sum) the value is 0.
void Calcular_Viga(Resultado_Viga& r, double& f, double& massa_modal, double EI1, double EI2, double L1,
                   double L2, double a1, double a2, double W1, double W2, double q1, double q2);

// The one-span analysis alone over L1 + L2; EI2, a2, W2 and q2 are ignored.
void Calcular_Viga1Tramo(Resultado_Viga& r, double& f, double& massa_modal, double EI1, double EI2, double L1,
                         double L2, double a1, double a2, double W1, double W2, double q1, double q2);

// True when Calcular_Viga will analyse these data, false when it returns the all-zero result
// for input the model cannot stand for (see above).
bool Viga_Calculavel(double EI1, double EI2, double L1, double L2, double a1, double a2, double W1, double W2,
                     double q1, double q2);

} // namespace orvalis
