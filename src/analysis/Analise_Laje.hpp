#pragma once
// The one analysis of a slab with a slab type: every action the program checks or prints comes
// from here. The slab is a 1 m strip on one span or two; the imposed load is placed on both spans
// and on each span alone (the permanent loads always on both), restrained ends carry the end
// moments of their restraint, and two spans are designed continuous (with a share of the interior
// support moment redistributed) or as two simply supported spans. The design actions are the
// envelope of the arrangements; each names the arrangement that governs it.
#include "analysis/Armadura_Apoio.hpp"
#include "analysis/Opcoes_Dimensionamento.hpp"
#include "analysis/VigaContinua.hpp"
#include "core/Projecto_Record.hpp"

#include <array>
#include <string_view>

namespace orvalis {

class TPavimento;

// The slab's geometry and loads as the analysis uses them, per span (index 0 span 1, 1 span 2).
struct Cargas_Laje {
    double L1 = 0, L2 = 0; // spans, m
    double L = 0;          // total length L1 + L2
    double kA = 0, kB = 0; // restraint factors of supports A and B (0 free, 1 fully fixed)
    double gs[2] = {};     // screeds and finishes, kN/m2
    double gp[2] = {};     // partition walls, kN/m2
    double P[2] = {};      // transverse-wall line load, kN/m
    double a[2] = {};      // its distance (span 1 from support A, span 2 from the interior support)
    double Q[2] = {};      // imposed load, kN/m2
    double c[2] = {};      // its combination factor psi1
    Metodo_Dois_Tramos Metodo = Metodo_Dois_Tramos::Continua;
    bool Escorada = false;

    bool Dois_Tramos() const { return L2 > 0.5; }
};
Cargas_Laje Cargas_Da_Laje(const Registo_Laje& laje);

// The numbers of a type the analysis and the checks use, read once from its texts.
struct Valores_Tipo {
    double g0 = 0;               // self-weight PESOM2, kN/m2
    double MRd_Mais = 0;         // MRD, kN.m/m
    double MRd_Menos = 0;        // MRDN, kN.m/m
    double VRd = 0;              // kN/m
    double VL1Rd = 0, VL2Rd = 0; // m-k parameters, kN/m
    double EI = 0, EIs = 0;      // mean and service stiffness, kN.m2/m
    double Mfctk = 0;            // cracking moment, kN.m/m
    Seccao_Apoio Apoio;          // the section over a support, for its top reinforcement
    static Valores_Tipo De(const TPavimento& tipo);
};

// Where the imposed load stands: on both spans, on span 1 only, on span 2 only.
enum class Arranjo : int { Ambos = 0, Tramo1 = 1, Tramo2 = 2 };
inline constexpr std::array<std::string_view, 3> Nomes_Arranjo = {"ambos", "tramo1", "tramo2"};
inline std::string_view Nome_Arranjo(Arranjo a) {
    return Nomes_Arranjo[static_cast<std::size_t>(a)];
}

// A design action with the arrangement that gives it and its station.
struct Accao {
    double Valor = 0;
    Arranjo Arranjo_Governante = Arranjo::Ambos;
    int Estacao = 0;
};

struct Analise_Laje {
    bool Calculada = false; // false: the data cannot be analysed, every action is zero
    bool Servico_Calculado = false; // false: the service stiffness does not read, no deflection
    bool Dois_Tramos = false;
    Metodo_Dois_Tramos Metodo = Metodo_Dois_Tramos::Continua;
    int Numero_Arranjos = 1;           // 1 for one span, 3 for two
    double Redistribuicao = 0;         // share of the interior support moment redistributed (0.3 or 0)
    double Momento_Apoio_Elastico = 0; // the elastic interior support moment it was taken from, kN.m/m
    std::array<double, Estacoes_Viga> x{};

    // Ultimate limit state: design moment and shear envelopes at the stations.
    std::array<double, Estacoes_Viga> M_Max{}, M_Min{}, V_Max{}, V_Min{};
    double Faces_Max[2] = {}, Faces_Min[2] = {}; // shear envelope at the faces of the interior support
    Accao Med_Mais;                              // largest sagging moment (>= 0)
    Accao Med_Mais_Tramo[2];                     // per span
    Accao Med_Menos;                             // largest hogging moment (<= 0), anywhere
    Accao Med_Menos_Apoio;                       // at the interior support (<= 0)
    Accao Med_Menos_Extremo[2];                  // at the ends A and B (<= 0, nonzero only when restrained)
    Accao Ved_Mais, Ved_Menos;                   // largest positive and most negative design shear
    // Longitudinal shear by the m-k rule, with the arrangement of the largest ratio V / VlRd.
    Accao LSmax;                 // shear span, m
    double Vl_Max = 0, VlRd = 0; // kN/m
    // Serviceability: quasi-permanent loads, service stiffness over the interior support.
    Accao Flecha[2];                                // largest |deflection| of each span, m
    Accao Mser;                                     // largest sagging moment
    Accao Mser_Menos_Apoio;                         // hogging moment at the interior support (<= 0)
    Accao Mser_Menos_Extremo[2];                    // at the ends A and B (<= 0)
    std::array<double, Estacoes_Viga> Flecha_Max{}; // envelope of |deflection|, m
};

// Analyses the slab with a type. Allocates nothing.
void Analisar_Laje(const Valores_Tipo& tipo, const Cargas_Laje& cargas, Analise_Laje& resultado);

} // namespace orvalis
