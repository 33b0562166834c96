#pragma once
// The detailed design report ("Dimensionamento ( Detalhado ) "): one A4 page printed from the slab
// editor for the type stored in the slab project. The span design routine runs for the slab's
// configuration code (ultimate, then service state) and the page shows the type's mechanical and
// geometric data, the design actions against the resistances, the cracking check, the deflection
// against L/400, the materials and the distribution reinforcement over the ribs.
#include "catalogue/TPavimento.hpp"
#include "core/Projecto_Record.hpp"
#include "documents/Apresentacao_Reporte.hpp"
#include "report/UCanvas.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace orvalis {

// What the slab editor hands over: the chosen type, a copy of the record, and whether to show the
// report once built.
struct Pedido_Detalhado {
    TPavimento Tipo;
    Registo_Laje Registo;
    bool Mostrar = true;
};

// Distribution reinforcement of the ribs.
struct Armadura_Distribuicao {
    int At = 0;            // from the tables, mm2/m
    std::optional<int> Ac; // required by the design moment, mm2/m; none when MRd is zero
    int n = 0;             // intermediate props of the span
    std::string Texto;     // the bars over a 15 cm width (Windows-1252), for At
};

// At = round(k a f / s x 1000): k from NUMEROV ("1..1", "2..2", "3..3"), a from VIGOTAN ("P2",
// "P3", "P4"), f from the mesh class (0, 1, 2), s the rib spacing DEVIGOTAS (mm). Ac = round(0.5 At)
// while Medx / MRd <= 0.501, else round(Medx At / MRd). n from the span L (m).
Armadura_Distribuicao Calcular_Armadura(const TPavimento& tipo, int classe_malha, double Medx, double MRd,
                                        double L);

// The values of the design routine the report prints.
struct Valores_Detalhado {
    double Vedx = 0, Medx = 0; // ultimate run: largest design shear and moment
    double Mser = 0;           // service run: largest moment
    double Dy = 0;             // service run: largest downward deflection, mm (positive down)
    double L = 0;              // span value of the record, m
    double Vao_Calculo = 0;    // calculation span of the record, m
    Armadura_Distribuicao Armadura;
};

// A fresh design object for the record's configuration code and the type, run for both states.
Valores_Detalhado Calcular_Detalhado(const Registo_Laje& registo, const TPavimento& tipo);

// True when the record holds a chosen type (its stored block names one).
bool Tem_Tipo_Escolhido(const Registo_Laje& registo);

void Desenhar_Detalhado(TZCanvas& c, const Registo_Laje& registo, const TPavimento& tipo,
                        const Valores_Detalhado& v);

// Prints the detailed report from a copy of the request: busy window, page appended to the
// report given, then, when the request asks, the report shown and emptied.
void Imprimir_Detalhado(const Pedido_Detalhado& pedido, TReporte& reporte,
                        Apresentacao_Reporte& apresentacao);

inline constexpr std::string_view Titulo_Detalhado = "Dimensionamento ( Detalhado ) ";

} // namespace orvalis
