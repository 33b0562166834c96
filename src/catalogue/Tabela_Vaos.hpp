#pragma once
// Load-span tables of a catalogue: for every type and every imposed load, the largest span (on a
// 0.05 m grid) at which the type verifies strength, longitudinal shear and deflection by the rules
// of the solution search, the check that stops it one step further, and the frequency and modal
// mass at the span found. The slab is the one a new project with the table's loads would be: one
// span, or two equal spans, simply supported, screeds and partitions on the whole length, no
// transverse wall.
//
// The search on each type brackets the span between the smallest and the largest of the grid and
// bisects; so it relies on the verification being monotone in the span (longer spans never verify
// when a shorter one fails), which holds for these checks: every action grows with the span while
// the resistances stay or fall (the m-k resistance falls with the shear span). The tests compare
// it with a plain scan of the grid.
#include "catalogue/Catalogo_Pavimentos.hpp"
#include "catalogue/Fase_Construcao.hpp"
#include "catalogue/Pesquisa_Solucoes.hpp"
#include "catalogue/Tabela_Chapas.hpp"
#include "core/Resultado.hpp"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace orvalis {

// The grid of spans: 1.00 m to 12.00 m in steps of 0.05 m (step k is k * 0.05 m).
inline constexpr int Passos_Por_Metro = 20;
inline constexpr int Passo_Minimo = 20;  // 1.00 m
inline constexpr int Passo_Maximo = 240; // 12.00 m
inline constexpr double Vao_Do_Passo(int passo) {
    return passo / static_cast<double>(Passos_Por_Metro);
}

struct Opcoes_Tabela_Vaos {
    double Acabamentos = 2.5; // screeds and finishes, kN/m2 (a new project's value)
    double Divisorias = 0.0;  // partition walls, kN/m2
    double Psi1 = 0.3;        // combination factor of the imposed load (a new project's value)
    std::vector<double> Sobrecargas{2, 3, 4, 5, 7.5, 10}; // imposed loads, kN/m2
    int Tramos = 1;                                       // 1, or 2 equal spans
    int Divisor_Flecha = 400;                             // deflection limit L/n: 400, 300 or 250
};

// Loads and choices a table can be made for: loads finite and not negative (imposed loads 1 to 10 of
// them, the columns of the printed table), psi1 from 0 to 1, one or two spans, L/400, L/300 or
// L/250. Otherwise a Portuguese message saying what is wrong.
inline constexpr std::size_t Maximo_Sobrecargas = 10;
Resultado Validar_Opcoes_Vaos(const Opcoes_Tabela_Vaos& o);

// What stops the span one step further; Limite when the largest span of the grid verifies.
enum class Governa { Resistencia, Corte, Flecha, Limite, Fissuracao };
std::string_view Nome_Governa(Governa g); // "resistencia", "corte", "flecha", "limite", "fissuracao"
char Letra_Governa(Governa g);            // 'R', 'C', 'F', 'L', 'A': the letter of the printed tables

struct Vao_Admissivel {
    double Sobrecarga = 0;     // kN/m2
    std::optional<double> Vao; // m (each span for two spans); none when even 1.00 m fails
    Governa Governante = Governa::Limite;
    double Frequencia = 0;  // Hz, at the span found (0 without one)
    double Massa_Modal = 0; // kg, at the span found
    // The span found is longer than the sheet carries unpropped while the concrete sets: the deck
    // must be propped (false when the sheet's unpropped span is not known).
    bool Precisa_Escoras = false;
};

struct Linha_Tabela_Vaos {
    std::size_t Indice = 0;           // catalogue index (from 0)
    std::vector<Vao_Admissivel> Vaos; // one per imposed load, in the order asked
    // The construction stage: the largest span the type's sheet carries unpropped in the table's
    // arrangement (one span, or each of two continuous spans), m; nothing when the sheet table
    // has no sheet of the type's thickness.
    std::optional<double> Vao_Sem_Escoras;
};

struct Tabela_Vaos_Admissiveis {
    Opcoes_Tabela_Vaos Opcoes;
    std::vector<Linha_Tabela_Vaos> Tipos; // every type, in catalogue order
    long long Chamadas_Solver = 0;        // solver runs the table took
};

// The slab the table designs: span L (each span for two), imposed load q.
Cargas_Laje Cargas_Tabela_Vaos(double L, double q, const Opcoes_Tabela_Vaos& o);

// The verification of a type at one step of the grid: true when all three families pass.
bool Verifica_Tudo(const Veredicto_Tipo& v);

// The largest span of one type under one imposed load. `chamadas` counts the solver runs.
Vao_Admissivel Vao_Admissivel_Tipo(const Valores_Tipo& tipo, double q, const Opcoes_Tabela_Vaos& o,
                                   Resultado_Viga& trabalho, long long& chamadas);

// The spans are those of the composite slab; each type also gets the unpropped span of its sheet
// from `chapas`, and each span found longer than it is marked as needing props.
Tabela_Vaos_Admissiveis Tabela_Vaos(const Catalogo_Pavimentos& catalogo, const Opcoes_Tabela_Vaos& o,
                                    const Tabela_Chapas& chapas = Tabela_Chapas_Do_Programa());

} // namespace orvalis
