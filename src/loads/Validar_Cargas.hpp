#pragma once
// One check of the loads of a slab, for every place a load comes in: the load windows, the command
// line that writes a new project, and a project read from a file before it is designed.
//
// A load is a finite number not below zero, and psi1 lies between 0 and 1. Such a value can still
// be far above anything a floor carries: above the plausible bounds below a window asks the user to
// confirm it and the command line wants it forced. What is refused is never designed with.
#include "core/Projecto_Record.hpp"
#include "core/Resultado.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace orvalis {

// Plausible upper bounds: a distributed load above 50 kN/m² (five metres of stored paper) or a line
// load above 100 kN/m (a four-metre brick wall weighs about 25 kN/m) is more likely a slip of the
// keyboard than a floor.
inline constexpr double Limite_Carga_Distribuida = 50.0; // kN/m²
inline constexpr double Limite_Carga_Linear = 100.0;     // kN/m

// The load fields a user gives.
enum class Campo_Carga {
    Betonilha,        // Pr, screeds and finishes, kN/m²
    Divisorias,       // Pd, partition walls, kN/m²
    Transversal,      // Pt, transverse-wall line load, kN/m
    Posicao_Parede,   // X, position of the transverse wall from support A, m
    Sobrecarga,       // Q, imposed load, kN/m²
    Psi1,             // combination factor psi1, 0..1
    Peso_Divisoria,   // weight of one square metre of partition wall, kN/m²
    Peso_Transversal, // weight of one square metre of transverse wall, kN/m²
};

enum class Veredicto_Carga {
    Aceite,   // within the bounds
    Invulgar, // a valid load above its plausible bound: asked (windows) or forced (command line)
    Recusada, // not a number, not finite, negative, or psi1 outside 0..1
};

struct Verificacao_Carga {
    Veredicto_Carga Veredicto = Veredicto_Carga::Aceite;
    Campo_Carga Campo = Campo_Carga::Betonilha;
    double Valor = 0;     // the number read (0 when the text is not one)
    std::string Mensagem; // UTF-8, names the field and the value; empty when accepted

    bool Aceite() const { return Veredicto == Veredicto_Carga::Aceite; }
    bool Invulgar() const { return Veredicto == Veredicto_Carga::Invulgar; }
    bool Recusada() const { return Veredicto == Veredicto_Carga::Recusada; }
};

// The field's name as a sentence starts with it ("A carga da betonilha"), with the span when given
// (tramo 1 or 2; 0 names none).
std::string Nome_Campo_Carga(Campo_Carga campo, int tramo = 0);
// Its unit as the messages write it ("kN/m²", "kN/m", "m", or empty for psi1).
std::string_view Unidade_Campo_Carga(Campo_Carga campo);
// The plausible upper bound of the field; infinity for the fields that have none (psi1 is bounded
// by 1 and refused above it; the wall position is bounded by its span elsewhere).
double Limite_Campo_Carga(Campo_Carga campo);

// A value held by the program (a record field).
Verificacao_Carga Verificar_Carga(Campo_Carga campo, double valor, int tramo = 0);
// A text typed by the user (Windows-1252 or ASCII), read as the number reader reads it (blanks
// removed, a comma taken as the decimal point); a text that is not a number is refused, never read
// as 0.
Verificacao_Carga Verificar_Carga_Escrita(Campo_Carga campo, std::string_view texto, int tramo = 0);

// The question a window asks about an unusually high value: "... é invulgarmente alta. Confirma?"
std::string Pergunta_Carga_Invulgar(const Verificacao_Carga& v);
// The command line's refusal of an unusually high value, with the option that forces it.
std::string Recusa_Carga_Invulgar(const Verificacao_Carga& v);

// Every load of the spans a record designs with (span 2 only for a two-span slab): each field's
// check that is not accepted, span 1 first. The spans are named when the slab has two.
std::vector<Verificacao_Carga> Verificar_Cargas_Laje(const Registo_Laje& laje);

// A project about to be designed, printed or analysed: a refused load means a damaged file (the
// windows and the command line never write one), refused with a message naming the field. Unusual
// loads pass: the user confirmed them when he entered them.
Resultado Verificar_Cargas_Projecto(const Registo_Laje& laje);

// A new project from the command line: refused loads always, unusual ones unless forced.
Resultado Verificar_Cargas_Nova(const Registo_Laje& laje, bool forcar);

} // namespace orvalis
