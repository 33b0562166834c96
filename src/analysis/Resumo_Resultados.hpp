#pragma once
// The design summary of the slab editor's results page: the slab is designed with the chosen
// slab type on its one analysis, and the outcome is shown as three framed panels, one per limit
// state (strength, cracking, deflection), each with its verdict and its lines "label = value unit".
#include "analysis/U_Dim.hpp"
#include "catalogue/Pesquisa_Solucoes.hpp"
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

// Whether the record holds a chosen slab type (its stored block names one).
bool Tipo_Escolhido(const Registo_Laje& laje);

// The design actions of the slab with a type, as the results page, the design summary and the
// detailed report print them: the verdicts of the solution search on the slab's one analysis (the
// same numbers, with the deflection limit stored with the design). The span of the deflection
// limit is the one whose deflection comes closer to its limit.
struct Accoes_Laje {
    bool Dois_Tramos = false;
    bool Calculada = false;    // false when the configuration is not one the program designs
    double Vedx = 0, Medx = 0; // ultimate state: largest design shear, largest sagging moment (kN, m)
    double Mser = 0;           // service state: largest sagging moment
    double Dy = 0;             // largest downward deflection of the span of the limit, mm
    double L = 0;              // the span of the limit
    int Divisor_Flecha = 400;  // the limit L/n
    bool Passa_Resistencia = false, Passa_Fendilhacao = false, Passa_Deformacao = false;
    Veredicto_Tipo Veredicto; // every check of the search
    Analise_Laje Analise;     // the analysis behind it
};
// `dim` is filled with the type and the loads as the search fills it (callers that read it).
Accoes_Laje Accoes_Da_Laje(TDimObject& dim, const Registo_Laje& laje, const TPavimento& tipo);

// The results page: the three panels of the slab with the record's chosen type. Without a chosen
// type the panels show the actions under the slab's loads only (no resistances, no verdict).
std::array<Painel_Resumo, 3> Resumo_Laje(TDimObject& dim, const Registo_Laje& laje, const TPavimento& tipo);

} // namespace orvalis
