#pragma once
// The detailed design report ("Dimensionamento ( Detalhado ) "): two A4 pages printed from the slab
// editor for the type stored in the slab project, both from the slab's one analysis (the numbers
// of the solution search). The first page shows the type's mechanical and geometric data, every
// check with its action, resistance and ratio and the one that governs, the cracking moment, the
// deflection against the chosen limit, the materials and their quantities, and the distribution
// reinforcement over the ribs. The second page gives the working: the design method and the
// redistribution, the arrangements of the imposed load that govern each action, the m-k check,
// the deflection of each span, the top reinforcement over each hogging support with its crack
// rule, and the construction stage of the deck sheet.
#include "analysis/Resumo_Resultados.hpp"
#include "catalogue/Fase_Construcao.hpp"
#include "catalogue/TPavimento.hpp"
#include "core/Projecto_Record.hpp"
#include "documents/Apresentacao_Reporte.hpp"
#include "report/UCanvas.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// A support where the slab hogs (the interior support of two spans, a restrained end) and the top
// reinforcement designed for it.
struct Apoio_Detalhado {
    std::string Nome; // "apoio interior", "apoio A", "apoio B" (UTF-8)
    int Estacao = 0;  // station of the analysis
    double Med = 0;   // design hogging moment, kN.m/m (magnitude)
    Arranjo Arranjo_Med = Arranjo::Ambos;
    bool Verificado = false; // its Med is checked against MRd- (continuous design)
    Resultado_Armadura_Apoio Armadura;
};

// One check of the report: the action against the resistance and their ratio.
struct Verificacao_Detalhado {
    std::string Nome; // "Flexão positiva", ... (UTF-8)
    double Accao = 0, Resistencia = 0;
    std::string Unidade; // (UTF-8)
    double Razao = 0;    // Accao / Resistencia; infinite without resistance
    bool Passa = false;
    std::string Nota; // a check that does not apply says why, in place of the numbers (UTF-8)
};

// The values the report prints.
struct Valores_Detalhado {
    double Vedx = 0, Medx = 0; // largest design shear and sagging moment
    double Mser = 0;           // largest sagging moment under the quasi-permanent loads
    double Dy = 0;             // deflection of the span of the limit, mm (positive down)
    double L = 0;              // span of the deflection limit, m
    double Vao_Calculo = 0;    // calculation span of the record, m
    int Divisor_Flecha = 400;  // the limit L/n
    Armadura_Distribuicao Armadura;

    Cargas_Laje Cargas;
    Accoes_Laje Accoes; // the verdicts of the search and the analysis behind them
    std::vector<Apoio_Detalhado> Apoios;
    std::vector<Verificacao_Detalhado> Verificacoes;
    int Condicionante = -1; // index of the check with the largest ratio (-1: none)
    // The construction stage of the deck sheet (nothing without the sheet's data) and the prop
    // lines the slab's spans need.
    std::optional<Resultado_Construcao> Construcao;
    int Linhas_Escoras = 0;
};

// The slab's one analysis with the type, the top reinforcement of each hogging support, and the
// checks the report prints.
Valores_Detalhado Calcular_Detalhado(const Registo_Laje& registo, const TPavimento& tipo,
                                     const Tabela_Chapas& chapas = Tabela_Chapas_Do_Programa());

// The Portuguese words of an imposed-load arrangement: "sobrecarga em ambos os tramos", ...
std::string_view Descricao_Arranjo(Arranjo a);

// True when the record holds a chosen type (its stored block names one).
bool Tem_Tipo_Escolhido(const Registo_Laje& registo);

// The first page, then the second.
void Desenhar_Detalhado(TZCanvas& c, const Registo_Laje& registo, const TPavimento& tipo,
                        const Valores_Detalhado& v);
void Desenhar_Detalhado_Calculos(TZCanvas& c, const Registo_Laje& registo, const TPavimento& tipo,
                                 const Valores_Detalhado& v);

// Prints the detailed report from a copy of the request: busy window, both pages appended to the
// report given, then, when the request asks, the report shown and emptied.
void Imprimir_Detalhado(const Pedido_Detalhado& pedido, TReporte& reporte,
                        Apresentacao_Reporte& apresentacao);

inline constexpr std::string_view Titulo_Detalhado = "Dimensionamento ( Detalhado ) ";

} // namespace orvalis
