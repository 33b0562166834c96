#pragma once
// The top reinforcement of a composite slab over a support (the interior support of two spans, or
// a restrained end), per metre of width: the bars that carry the hogging moment and keep the
// cracks over the support narrow, their length, and the cracking verdict.
//
// Continuous design (EN 1994-1-1 9.8.1(1) to EN 1992-1-1 7.3):
//   - strength: the rectangular stress block of EN 1992-1-1 3.1.7(3) at the bottom of the ribs,
//     bars in tension at d = h - cover - phi/2;
//   - minimum reinforcement As,min * sigma_s = kc * k * fct,eff * Act (EN 1992-1-1 7.3.2(2));
//   - crack width wk <= wk,max by the bar diameter limit of Table 7.2N (diameter corrected by
//     expression 7.6N) or the bar spacing limit of Table 7.3N, with the steel stress of the cracked
//     section under the quasi-permanent moment (EN 1992-1-1 7.3.3(2)).
// Spans designed as simply supported (EN 1994-1-1 9.4.2(5)): anti-crack reinforcement of 0.2 % of
// the concrete above the ribs for an unpropped deck, 0.4 % for a propped one (9.8.1(2)); the
// hogging moment is not carried.
#include "analysis/Opcoes_Dimensionamento.hpp"

#include <span>
#include <string>

namespace orvalis {

class TPavimento;

// A 1 m strip of the slab over a support.
struct Seccao_Apoio {
    double h = 0;            // total slab height, mm
    double hc = 0;           // concrete above the deck's ribs, mm
    double recobrimento = 0; // cover to the top bars, mm
    double fck = 0;          // concrete characteristic strength, MPa
    double fyk = 500;        // reinforcement characteristic strength, MPa
    double b_compressao = 0; // width of concrete in compression at the bottom under hogging (ribs), mm per m
    double wk_max = 0.3;     // crack width limit, mm: 0.2, 0.3 or 0.4 (the columns of Tables 7.2N/7.3N)
};

struct Momentos_Apoio {
    double Med = 0; // design hogging moment at the support, kN.m/m (magnitude)
    double Mqp = 0; // hogging moment under the quasi-permanent combination, kN.m/m (magnitude)
    double Mcr = 0; // cracking moment of the type, kN.m/m (catalogue field MFCTK)
    // The design moment envelope along the beam (hogging negative), its abscissae (m, ascending),
    // and the support's abscissa (an interior point, or the first or last abscissa for a
    // restrained end).
    std::span<const double> x, M;
    double x_apoio = 0;
};

struct Resultado_Armadura_Apoio {
    bool Passa = false; // the cracking verdict "Fissuração": the bars chosen meet every condition
    int Nivel = 1;      // 1..5 by Nivel_Razao(Razao)
    // The governing ratio: the largest of Med / MRd-, As,min / As and sigma_s / sigma_s,max for a
    // continuous design; As,anti-crack / As for spans designed as simply supported.
    double Razao = 0;
    double As_Necessaria = 0; // mm2/m: the larger of strength (Med) and minimum / anti-crack area
    double As_Adoptada = 0;   // mm2/m of the bars chosen
    int Diametro = 0;         // mm
    double Espacamento = 0;   // m
    std::string Armadura;     // "Ø10//0.15" (UTF-8)
    double Comprimento = 0;   // m: bar length, both sides of the support summed
    std::string Wk_Regra;     // the rule that bounds the crack width, in Portuguese
    double MRd_Menos = 0;     // hogging resistance with the bars chosen, kN.m/m

    // The parts of the design, for the report.
    double As_Resistencia = 0; // mm2/m for Med (0 for simply supported spans)
    double As_Minima = 0;      // mm2/m: As,min of 7.3.2, or the anti-crack area
    double Sigma_s = 0;        // MPa: bar stress under Mqp, cracked section (continuous design)
    double Sigma_s_Max = 0;    // MPa: the larger stress Tables 7.2N/7.3N allow for these bars
    double Comprimento_Esquerda = 0, Comprimento_Direita = 0; // m, each side of the support
    double Amarracao = 0; // m: anchorage length lbd added on each side with span
    std::string Mensagem; // why the data was not designed (empty when it was)
};

Resultado_Armadura_Apoio Dimensionar_Armadura_Apoio(const Seccao_Apoio& seccao,
                                                    const Momentos_Apoio& momentos, Metodo_Dois_Tramos metodo,
                                                    bool escorada, bool com_textos = true);

// The support section of a catalogue type: h = ALTURA, hc = ALTURAAB, fck from BETAOT ("C25/30"),
// fyk from ACO ("A500"), the cover the catalogue's hogging resistance assumes (25 mm) and the
// rib width at the bottom of the deck.
Seccao_Apoio Seccao_Apoio_Do_Tipo(const TPavimento& tipo);

// The hogging resistance (kN.m/m) of the section with bars of a diameter (mm) at a spacing (m),
// as the design computes it; 0 for a section or bars that do not read.
double MRd_Menos_Varoes(const Seccao_Apoio& seccao, int diametro, double espacamento);

// EN 1992-1-1 tables and rules the design uses, open for the report and the tests.
double Fctm_Betao(double fck); // MPa, Table 3.1
// Table 7.2N: the largest diameter phi*s (mm) at a bar stress (MPa), and the largest stress at an
// equivalent diameter phi*; 0 where the table allows nothing.
double Diametro_Max_Tabela_7_2N(double sigma_s, double wk);
double Tensao_Max_Tabela_7_2N(double diametro_equivalente, double wk);
// Table 7.3N: the largest spacing (mm) at a bar stress, and the largest stress at a spacing (mm).
double Espacamento_Max_Tabela_7_3N(double sigma_s, double wk);
double Tensao_Max_Tabela_7_3N(double espacamento, double wk);

} // namespace orvalis
