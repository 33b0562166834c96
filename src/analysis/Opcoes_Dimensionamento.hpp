#pragma once
// The design options of a slab that the engineer chooses in the calculation manager and the
// project keeps: the deflection limit, how two spans are designed, and whether the deck is propped
// while the concrete sets.
#include "core/Projecto_Record.hpp"

#include <array>
#include <string_view>

namespace orvalis {

// Deflection limit L/n of the calculation manager's "Tipo de Laje" list; L/500 for slabs that carry
// brittle partitions.
inline constexpr std::array<int, 4> Divisores_Flecha = {400, 300, 250, 500};
inline constexpr std::array<std::string_view, 4> Itens_Tipo_Laje = {
    "Normal (L/400)", "EC (L/300)", "Cobertura (L/250)", "Divisórias frágeis (L/500)"};

// Two spans designed continuous over the interior support, or as two simply supported spans with
// anti-crack reinforcement over the support.
enum class Metodo_Dois_Tramos { Continua = 0, Simplesmente_Apoiados = 1 };
inline constexpr std::array<std::string_view, 2> Itens_Metodo_Dois_Tramos = {"contínua",
                                                                             "vãos simplesmente apoiados"};

struct Opcoes_Dimensionamento {
    int Divisor_Flecha = 400;
    Metodo_Dois_Tramos Metodo = Metodo_Dois_Tramos::Continua;
    bool Escorada = false; // the deck is propped while the concrete sets

    bool operator==(const Opcoes_Dimensionamento&) const = default;
};

// Whether n is one of the limits the program offers.
inline bool Divisor_Flecha_Valido(int n) {
    for (int d : Divisores_Flecha)
        if (d == n) return true;
    return false;
}

// The options a record keeps. Bytes an older file left zero read as L/400, continuous, unpropped;
// a value that is none of the offered ones reads the same way.
inline Opcoes_Dimensionamento Opcoes_Da_Laje(const Registo_Laje& laje) {
    Opcoes_Dimensionamento o;
    if (Divisor_Flecha_Valido(laje.Divisor_Flecha)) o.Divisor_Flecha = laje.Divisor_Flecha;
    o.Metodo = laje.Metodo_Dois_Tramos == 1 ? Metodo_Dois_Tramos::Simplesmente_Apoiados
                                            : Metodo_Dois_Tramos::Continua;
    o.Escorada = laje.Escorada == 1;
    return o;
}

inline void Guardar_Opcoes(Registo_Laje& laje, const Opcoes_Dimensionamento& o) {
    laje.Divisor_Flecha = Divisor_Flecha_Valido(o.Divisor_Flecha) ? o.Divisor_Flecha : 400;
    laje.Metodo_Dois_Tramos = o.Metodo == Metodo_Dois_Tramos::Simplesmente_Apoiados ? 1 : 0;
    laje.Escorada = o.Escorada ? 1 : 0;
}

} // namespace orvalis
