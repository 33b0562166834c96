#pragma once
// The construction stage: the deck sheet alone carries the wet concrete, its own weight and the
// construction loads, unpropped, over one span or continuous over two equal spans. For a slab
// type this gives the largest unpropped span (to 0.05 m), the check that governs it, and the prop
// lines a project's spans need.
//
// Loads (per m2):
//  - permanent: the sheet, and the wet concrete at 26 kN/m3 (25 kN/m3 of the hardened slab plus
//    1 kN/m3 for fresh concrete, EN 1991-1-1 Table A.1);
//  - ponding (EN 1994-1-1 9.3.2(2)): when the serviceability midspan deflection under the
//    permanent load exceeds h/10, the concrete is 0.7 delta thicker; the deflection then grows
//    to delta = a g / (1 - 0.7 gamma a) (a = deflection per unit load), the limit of repeating
//    "add 0.7 delta gamma, recompute delta"; a sheet with 0.7 gamma a >= 1 never settles and fails;
//  - construction loads (EN 1991-1-6 4.11.1): 0.75 kN/m2 everywhere plus, over the working area,
//    10 % of the concrete weight (at least 0.75, at most 1.5 kN/m2), taken over the whole span
//    (exact up to 3 m, on the safe side beyond);
//  - ultimate: 1.35 permanent + 1.5 construction; for two spans the construction load on one
//    span (largest sagging) or on both (hogging, reactions).
// Checks: bending of the effective section in sagging and hogging, web crippling at the end and
// interior supports, bending with the interior reaction (EN 1993-1-3 6.1.11: M/MRd + F/Rw <= 1.25),
// and the deflection under the permanent load with ponding, L/180 (EN 1994-1-1 9.6(2)), with the
// sagging effective second moment.
#include "catalogue/TPavimento.hpp"
#include "catalogue/Tabela_Chapas.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace orvalis {

inline constexpr double Peso_Betao_Fresco = 26.0; // kN/m3
inline constexpr double Peso_Betao_Endurecido = 25.0;
inline constexpr double Carga_Construcao_Geral = 0.75; // kN/m2
inline constexpr double Passo_Vao_Construcao = 0.05;   // m
inline constexpr double Vao_Construcao_Maximo = 10.0;  // m, the search's upper bound

enum class Verificacao_Construcao {
    Flexao_Positiva,
    Flexao_Negativa,
    Alma_Apoio_Extremo,
    Alma_Apoio_Interior,
    Interaccao_Apoio_Interior,
    Flecha,
};
inline constexpr int Numero_Verificacoes_Construcao = 6;

// The Portuguese name of a check ("flexão positiva", "flecha L/180", ...).
std::string_view Nome_Verificacao(Verificacao_Construcao v);

// The loads of a type at the construction stage, kN/m2, and the slab depth, mm.
struct Cargas_Construcao {
    double Chapa = 0;    // sheet
    double Betao = 0;    // wet concrete of the nominal slab
    double Trabalho = 0; // working area, over the general construction load
    double h = 0;
};

// From the sheet weight (kN/m2), the slab depth (mm) and the concrete volume (m3/m2).
Cargas_Construcao Cargas_Fase_Construcao(double peso_chapa, double h, double volume_betao);

// Everything computed at one span.
struct Estado_Construcao {
    double L = 0;              // m
    double Flecha_Inicial = 0; // mm, permanent load without ponding
    double Flecha = 0;         // mm, with ponding (infinite when it never settles)
    double Acumulacao = 0;     // kN/m2 of concrete added by ponding
    double Med_Positivo = 0, Med_Negativo = 0, R_Extremo = 0, R_Interior = 0; // kN.m/m, kN/m
    std::array<double, Numero_Verificacoes_Construcao> Razoes{}; // action / resistance (0: not checked)
    bool Passa = false;
    Verificacao_Construcao Maior = Verificacao_Construcao::Flexao_Positiva; // the largest ratio
};

// tramos = 1 (simply supported) or 2 (two equal continuous spans).
Estado_Construcao Verificar_Construcao(const Chapa_Construcao& chapa, const Cargas_Construcao& cargas,
                                       int tramos, double L);

struct Vao_Construcao {
    double Vao = 0; // largest span that passes, m (multiple of 0.05; 0 when even 0.05 m fails)
    // The check with the largest ratio 0.05 m beyond (none when the bound was reached).
    std::optional<Verificacao_Construcao> Governa;
    bool operator==(const Vao_Construcao&) const = default;
};

struct Resultado_Construcao {
    Vao_Construcao Um_Tramo, Dois_Tramos;
    bool operator==(const Resultado_Construcao&) const = default;
};

// The largest span passing every check, searched upwards in steps of 0.05 m.
Vao_Construcao Vao_Sem_Escoramento_Calculado(const Chapa_Construcao& chapa, const Cargas_Construcao& cargas,
                                             int tramos);
Resultado_Construcao Calcular_Fase_Construcao(const Chapa_Construcao& chapa, const Cargas_Construcao& cargas);

// A catalogue type with the sheet table: nothing when the table has no sheet of its thickness.
std::optional<Resultado_Construcao> Fase_Construcao_Do_Tipo(const TPavimento& tipo,
                                                            const Tabela_Chapas& chapas);

// Prop lines for the project's spans (m; L2 <= 0.5 is one span). A span holding n equally spaced
// lines is cut into n + 1 equal parts, the sheet then continuous over them, each part at most the
// two-span value; one unpropped single span needs only the one-span value. -1 when no span
// passes at all.
int Linhas_De_Escoras(double L1, double L2, const Resultado_Construcao& r);

} // namespace orvalis
