#pragma once
// The design summary ("Dimensionamento  "): one A4 page printed from the calculation manager for
// the type selected there. The type's three families of checks (ultimate bending and vertical
// shear, longitudinal shear, deflection under the chosen limit) are run again for the slab, and the
// page shows the beam scheme, the type's picture, the spans, the factored loads, the resistances,
// the design actions, the deflection against its limits, the three verdicts and the largest
// propping distance of the deck during concreting.
#include "analysis/U_Dim.hpp"
#include "catalogue/Fase_Construcao.hpp"
#include "catalogue/Pesquisa_Solucoes.hpp"
#include "catalogue/TPavimento.hpp"
#include "core/Projecto_Record.hpp"
#include "documents/Apresentacao_Reporte.hpp"
#include "report/UCanvas.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace orvalis {

// Largest distance between props (m, as printed: "2.4") for a sheet thickness and a total height,
// both given as the type's texts (mm, read with Ler_Numero). Sheet classes by t = round(100 x
// thickness): up to 70, above 70, above 80, above 100; height classes by h = round(height): up to
// 101, then above 101, 121, 141, 161, 181, 201, 221.
std::string Distancia_Escoramento(std::string_view espchapa, std::string_view altura);

// What the summary prints, computed from the record and the type.
struct Valores_Dimensionamento {
    double L1 = 0, L2 = 0; // spans as the record's span texts read, m
    bool Dois_Tramos = false;
    double Q1 = 0, Q2 = 0; // factored uniform loads of both spans, kN/m per m
    Valores_Tipo Tipo;
    Veredicto_Tipo Veredicto;
    int Divisor_Flecha = 400; // the deflection limit L/n of the checks
    std::string Escoramento;  // propping distance, m
    // The construction stage computed for the sheet alone (nothing without the sheet's data), and
    // the prop lines the record's spans need.
    std::optional<Resultado_Construcao> Construcao;
    int Linhas_Escoras = 0;
};

// Runs the three checks for the type with the deflection divisor (400, 300 or 250; anything else
// is taken as 400) and gathers the printed values. The design object is loaded with the type and
// its verdicts and levels are overwritten with the fresh ones.
Valores_Dimensionamento Calcular_Dimensionamento(const Registo_Laje& registo, const TPavimento& tipo,
                                                 int divisor_flecha, TDimObject& dim,
                                                 const Tabela_Chapas& chapas = Tabela_Chapas_Do_Programa());

// Draws the page on the canvas (frame included). Ved,max is the larger of |Ved+| and |Ved-|; the
// deflection limits are those of the longer span (L2 when L2 >= L1).
void Desenhar_Dimensionamento(TZCanvas& c, const Registo_Laje& registo, const TPavimento& tipo,
                              const Valores_Dimensionamento& v);

// Prints the design summary: busy window, page appended to the report given, then, when
// asked, the report shown and emptied.
void Imprimir_Dimensionamento(const Registo_Laje& registo, const TPavimento& tipo, int divisor_flecha,
                              TDimObject& dim, TReporte& reporte, Apresentacao_Reporte& apresentacao,
                              bool mostrar = true);

inline constexpr std::string_view Titulo_Dimensionamento = "Dimensionamento  ";

} // namespace orvalis
