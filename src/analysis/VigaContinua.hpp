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
// Share of the interior support moment of two continuous spans redistributed to the spans for
// design (the largest the design rules allow when the analysis ignores the cracking of concrete).
inline constexpr double Redistribuicao_Apoio = 0.3;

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

// The loads of one load case: per span (index 0 span 1, 1 span 2) a uniform load q, a concentrated
// line load W at a from the span's start (span 1 from the left support, span 2 from the interior
// one), and the moments at the two end supports (sagging positive, so a restrained end carries a
// negative one). For one span only index 0 of q, W, a is read.
struct Cargas_Viga {
    double q[2] = {};
    double W[2] = {};
    double a[2] = {};
    double M_Extremo[2] = {}; // at the left end of span 1 and the right end of the last span
};

// Deflection, moment and shear of a load case at the 101 stations, with the faces of the interior
// support (Apoio.Corte; the support's station holds their mean).
struct Estacoes_Viga_Resultado {
    std::array<double, Estacoes_Viga> Flecha{}, Momento{}, Corte{};
    Apoio_Interior Apoio;
};

// The mesh and the stiffness of a beam, factorised once for any number of load cases: the analysis
// is linear, so the imposed-load arrangements and the restrained ends of a slab cost one solution
// each with the same factors.
class Viga_Factorizada {
public:
    // One span L1 (over L1 + L2 when L2 < 0.5) or two spans L1 + L2, continuous over the interior
    // support or, with `rotula`, hinged there (two simply supported spans). EI1 everywhere on one
    // span; on two spans EI2 in the zone around the interior support. False (and nothing solvable)
    // for data the model cannot stand for: EI <= 0, L1 <= 0, a negative L2, a non-finite number.
    bool Preparar(double EI1, double EI2, double L1, double L2, bool rotula = false);
    bool Preparada() const { return n_ > 0; }
    bool Dois_Tramos() const { return apoio_ > 0; }
    bool Rotula() const { return rotula_; }
    int Estacao_Apoio() const { return apoio_; } // 0 for one span
    double L1() const { return L1_; }
    double Comprimento() const { return Lt_; }
    const std::array<double, Estacoes_Viga>& Abcissas() const { return x_; }
    // Length of element e (1..100), the element between stations e - 1 and e.
    double Elemento(int e) const { return h_[static_cast<std::size_t>(e)]; }

    // Solves one load case. A concentrated load acts on the node nearest its position within its
    // span, on top of the uniform load there; one at or beyond its span's end, or below 0.001 kN in
    // size, is dropped. Results that overflow come out as zeros.
    void Resolver(const Cargas_Viga& c, Estacoes_Viga_Resultado& r) const;

private:
    static constexpr int Max_Eq = 2 * Estacoes_Viga - 1;
    int n_ = 0;     // equations
    int apoio_ = 0; // station of the interior support
    bool rotula_ = false;
    double L1_ = 0, L2_ = 0, Lt_ = 0;
    int n1_ = 0; // elements of span 1
    std::array<double, Estacoes_Viga> x_{};
    std::array<double, Estacoes_Viga> h_{};  // element lengths, index 1..100
    std::array<double, Estacoes_Viga> ei_{}; // element stiffness, index 1..100
    // EI times 12/h^3, 6/h^2, 4/h, 2/h of each element, for its end forces.
    std::array<std::array<double, 4>, Estacoes_Viga> k_{};
    // h/2 and h^2/12 of each element: the shares of a uniform load at its ends.
    std::array<double, Estacoes_Viga> meio_{}, doze_avos_{};
    // Equation numbers of the four end displacements (v1, theta1, v2, theta2) of each element; 0
    // where restrained.
    std::array<std::array<int, 4>, Estacoes_Viga> g_{};
    // The factorised band: row i divided by its pivot, [0] the pivot's inverse.
    std::array<std::array<double, 4>, Max_Eq + 1> banda_{};
};

// Design moments and shears from a load case: `fraccao` of the interior support moment
// redistributed, the change spread linearly to zero at the end supports, with the matching change
// of the shear. The result's faces then hold the design shears.
void Redistribuir_Apoio(const Viga_Factorizada& viga, Estacoes_Viga_Resultado& r, double fraccao);

// The shear span of the m-k check at every station: walking from each support (from each face of
// the interior one), a station whose shear is below its neighbour's on the support's side belongs
// to that support's zone, Ls = area of the shear diagram over the zone / the support's shear. A slab
// continuous over the interior support takes 0.9 of Ls on that side. Zones are numbered 1..4.
void Vaos_Corte(const Viga_Factorizada& viga, const Estacoes_Viga_Resultado& r,
                std::span<double, Estacoes_Viga> zona, std::span<double, Estacoes_Viga> Ls);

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
