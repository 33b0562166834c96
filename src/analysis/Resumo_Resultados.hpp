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
    std::vector<Linha_Resumo> Linhas;
};

// Fills the design object from the record and the slab type (configuration code, total length,
// restraints, the type's section values, and the loads of span 1), selects its routine and runs
// strength then service.
void Dimensionar_Laje(TDimObject& dim, const Registo_Laje& laje, const TPavimento& tipo);

// The three panels from the design object's last runs.
std::array<Painel_Resumo, 3> Resumo_Dimensionamento(const TDimObject& dim);

} // namespace orvalis
