#pragma once
// The geometry of a slab as its geometry window edits it: one or two spans, L1 and L2, kept in the
// record's measurement entries 2 (L1) and 3 (L2), with entry 1 holding the total length L1 + L2.
// Two spans must not be too unequal: L1/L2 between 0.4 and 2.5 (tested against 0.3999 and 2.5099
// so that the round values themselves pass). The restraint of the two end supports is kept as a
// percentage of full fixity.
#include "core/Projecto_Record.hpp"
#include "core/Resultado.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvalis {

inline constexpr double Relacao_Vaos_Minima = 0.3999;
inline constexpr double Relacao_Vaos_Maxima = 2.5099;
inline constexpr std::string_view Aviso_Relacao_Vaos =
    "A relação entre os vão deve ser L1/L2 > 0.4  e  L2/L1 >0.4";
inline constexpr std::string_view Aviso_Vaos_Positivos =
    "Os vãos L1 e L2 têm de ser comprimentos maiores que zero.";

// The longest span a composite slab is designed for here. Longer spans are far beyond any
// profiled-deck floor, and refusing them keeps a mistyped or damaged value (1e306, inf) away from
// the beam analysis and its charts.
inline constexpr double Vao_Maximo = 30.0;

// Indexes of the measurement entries.
inline constexpr int Medida_Vao_Calculo = 0;
inline constexpr int Medida_Comprimento_Total = 1;
inline constexpr int Medida_L1 = 2;
inline constexpr int Medida_L2 = 3;

// Number of spans the record describes: 2 when L2 is greater than 0.5 m, else 1.
int Tramos_Da_Laje(const Registo_Laje& laje);

// A span the program designs: a finite length above 0 and at most Vao_Maximo metres.
bool Vao_Valido(double vao);

// The warning for a span named `nome` ("L1", "L2") that is finite and positive but too long, or
// not a number at all; empty otherwise (zero and negative spans have their own warning).
std::string Aviso_Vao_Fora_De_Gama(std::string_view nome, double vao);

// The spans of a project read from a file, checked before anything analyses it: L1, and L2 when
// the project has two spans. A damaged file is refused with a message naming the span.
Resultado Verificar_Vaos_Projecto(const Registo_Laje& laje);

// True when L1/L2 lies within the limits.
bool Relacao_Vaos_Aceite(double l1, double l2);

// The warning for these lengths, empty when they are acceptable: a span that is not a positive
// length, a span not finite or longer than Vao_Maximo, or, with two spans, a ratio outside the
// limits.
std::string Aviso_Vaos(int tramos, double l1, double l2);

// What the window does when the user leaves a length box: stores both texts (UTF-8, cut to 20
// characters) and both values (read the program's way); returns the warning to show, if any.
std::string Registar_Vaos(Registo_Laje& laje, int tramos, std::string_view l1_texto,
                          std::string_view l2_texto);

struct Resultado_Geometria {
    bool Aceite = false;
    std::string Aviso; // shown, and the window stays open, when not accepted
};

// The lengths that follow the spans, set from L1 and L2 whenever either changes: entry 0 (the
// span for calculation) is the longer span, entry 1 (the total length) L1 + L2, or L1 alone for
// one span; both written with two decimals in a width of 8. Spans that cannot be designed
// (Aviso_Vaos not empty) leave both entries as they were.
void Acertar_Comprimentos(Registo_Laje& laje);

// What the window does when the user accepts: stores both lengths; with one span L2 becomes 0
// with the text " 0.0 "; when the lengths are acceptable, entries 0 and 1 follow them
// (Acertar_Comprimentos).
Resultado_Geometria Aceitar_Geometria(Registo_Laje& laje, int tramos, std::string_view l1_texto,
                                      std::string_view l2_texto);

// Restraint at support A or B ('A' or 'B'), 0 to 100 percent; the text shows " 50 %".
Resultado_Geometria Definir_Encastramento(Registo_Laje& laje, char apoio, int percentagem);
// The same from the text typed in the geometry window (" 50 %", "50", "37.5" rounds to 38).
Resultado_Geometria Definir_Encastramento(Registo_Laje& laje, char apoio, std::string_view texto);

// The bearing length at support A or B, in metres: from 0.075 (the least bearing of a composite
// slab on steel or concrete, EN 1994-1-1 9.2.3) to 1.0 (no support of a floor is wider). Stored in Entrega_1
// (A) or Entrega_2 (B) with its text as typed, cut to the field.
inline constexpr double Entrega_Minima = 0.075;
inline constexpr double Entrega_Maxima = 1.0;
Resultado_Geometria Definir_Entrega(Registo_Laje& laje, char apoio, std::string_view texto);

// What the geometry window does with the supports when the user accepts: the restraints of A and
// B (percent) and the bearing lengths at A and B (m), as typed. Each valid value is stored; the
// first refused one gives the warning (the window stays open) and the record keeps the old value.
Resultado_Geometria Aceitar_Apoios(Registo_Laje& laje, std::string_view apoio_a, std::string_view apoio_b,
                                   std::string_view entrega_a, std::string_view entrega_b);

// The restraints a panel of the slab-type list shows, as percentages at A and B: simply supported
// (row 1) 0/0, supported at A and fixed at B (row 2) 0/100, fixed at both ends (row 3) 100/100,
// two continuous spans on simple end supports (rows 4 and 5) 0/0. A cantilever (row 6) and codes
// outside the list propose nothing.
struct Encastramentos_Painel {
    int A = 0, B = 0;
};
std::optional<Encastramentos_Painel> Encastramentos_Do_Painel(std::int32_t codigo);

} // namespace orvalis
