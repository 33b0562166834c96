#pragma once
// The design summary of the slab editor's results page: the slab is designed with the chosen
// slab type through the window's design object, and the outcome is shown as three framed panels,
// one per limit state (strength, cracking, deflection), each with its verdict and its lines
// "label = value unit".
#include "analysis/U_Dim.hpp"
#include "catalogue/TPavimento.hpp"
#include "core/Projecto_Record.hpp"

#include <array>
#include <string>
#include <vector>

namespace orvalis {

struct Linha_Resumo {
    std::string Rotulo;  // " Vedx(max)"
    std::string Valor;   // two decimals, width 8
    std::string Unidade; // " kN /m "
};

struct Painel_Resumo {
    std::string Titulo; // " E.L.U. de Resistência"
    bool Passa = false;
    // False while no slab type is chosen: the panel shows the actions only, without a verdict.
    bool Com_Veredicto = true;
    std::vector<Linha_Resumo> Linhas;
};

// Fills the design object from the record and the slab type (configuration code, total length,
// restraints, the type's section values, and the loads of span 1), selects its routine and runs
// strength then service.
void Dimensionar_Laje(TDimObject& dim, const Registo_Laje& laje, const TPavimento& tipo);

// The three panels from the design object's last runs.
std::array<Painel_Resumo, 3> Resumo_Dimensionamento(const TDimObject& dim);

// Whether the record holds a chosen slab type (its stored block names one).
bool Tipo_Escolhido(const Registo_Laje& laje);

// The design actions of the slab with a type, as the results page and the detailed report print
// them. One span: the span design routine over the total length. Two spans: the two-span analysis
// of the solution search (the numbers the design summary prints), with the limits and the rib
// count taken over the longer span.
struct Accoes_Laje {
    bool Dois_Tramos = false;
    double Vedx = 0, Medx = 0; // ultimate state: largest design shear, largest sagging moment (kN, m)
    double Mser = 0;           // service state: largest sagging moment
    double Dy = 0;             // largest downward deflection, mm (the larger span's for two spans)
    double L = 0;              // the span of the limits: total length, or the longer span
    bool Passa_Resistencia = false, Passa_Fendilhacao = false, Passa_Deformacao = false;
};
Accoes_Laje Accoes_Da_Laje(TDimObject& dim, const Registo_Laje& laje, const TPavimento& tipo);

// The results page: the three panels of the slab with the record's chosen type. Without a chosen
// type the panels show the actions under the slab's loads only (no resistances, no verdict).
std::array<Painel_Resumo, 3> Resumo_Laje(TDimObject& dim, const Registo_Laje& laje, const TPavimento& tipo);

} // namespace orvalis
