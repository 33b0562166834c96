#pragma once
// The manufacturer's catalogue of floor types: a Windows-1252 text file with a [CONFIG] block that
// feeds the search filters, then one [PAVIMENTO] section per type holding lines "//KEY<value>".
// Two windows read it, each in its own way: the calculation manager and the catalogue list.
#include "catalogue/TPavimento.hpp"
#include "core/Resultado.hpp"

#include <array>
#include <cstddef>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvalis {

// Who reads the catalogue. They differ in where the stiffness keys go, in the divisor applied to
// QBETAO and in whether the records are counted:
//                      Gestor (calculation manager)   Lista (catalogue list)
//   EIF                offset 55                      offset 77
//   EIP                offset 77                      offset 55
//   EIN                ignored                        offset 66
//   QBETAO divided by  2.4                            2.5
//   record count       kept                           not kept (stays 0)
enum class Variante_Leitura { Gestor, Lista };

// The fixed choices of the text filters; the height lists are completed from the [CONFIG] block.
inline constexpr const char* Escolha_Todas = "Todas";

struct Catalogo_Pavimentos {
    // The full catalogue in file order, and the shown list as indexes into it (the filters rebuild
    // it later; after reading it holds every type).
    std::vector<TPavimento> Tipos;
    std::vector<std::size_t> Mostrados;

    // The [CONFIG] block, Windows-1252. FILTROPU holds two items; the second is the maximum height
    // used when the maximum-height filter is on "Todas" (catalogue list, chosen design).
    std::array<std::string, 2> FILTROPU;
    std::vector<std::string> FILTRO1; // heights appended to the minimum-height choices
    std::vector<std::string> FILTRO2; // heights appended to the maximum-height choices
    // Read but not used: the concrete, sheet and steel choices are fixed.
    std::string FILTRO3, FILTRO4, FILTRO5;
    // Which of the six [CONFIG] lines (FILTROPU, FILTRO1..FILTRO5) were found in their place.
    std::array<bool, 6> Filtro_Lido{};

    // The five text filter lists, in this order: minimum height, maximum height, filling concrete,
    // sheet thickness, reinforcement steel. Each starts with "Todas".
    std::array<std::vector<std::string>, 5> Listas_Filtro;

    int Registos = 0;               // records read (calculation manager reading only)
    bool Ficheiro_Em_Falta = false; // the file could not be opened: nothing was read

    // The first sign of damage met while reading, in file order. A damaged catalogue is read all
    // the same (the format ignores what it cannot use), but nothing may be designed on it.
    struct Dano {
        int Tipo = 0;       // 1-based type where the fault sits (one past the last for a missing type)
        int Linha = 0;      // 1-based line of the file; 0 when the fault is the file as a whole
        std::string Motivo; // Portuguese, UTF-8
    };
    std::optional<Dano> Danificado;
};

// The signs of damage the reader looks for. The catalogue format has no length or checksum, so a
// file cut short or with bytes lost reads "successfully"; these are what such damage leaves:
//   - a number field (heights, resistances, stiffnesses, weights, quantities) whose text does not
//     read as a number: a blank value is fine, "12.5" or "12,5" are, "12.5#q" is not;
//   - a control character (bytes 0..31 other than tab, or 127) in a line of a type: a text file
//     never holds them, a block of zeros or a misplaced binary block does;
//   - the last line not ended by a line end and not a complete line "//KEY<value>": the file was
//     cut inside the last type;
//   - a type count that disagrees: the first section (never a catalogue entry) may carry the line
//     "//TIPOS<n>", the number of types that follow, which the generator of the shipped catalogue
//     writes; a file without it is not counted.
inline constexpr std::string_view Chave_Numero_Tipos = "TIPOS";

// The refusal of a damaged catalogue: "Catálogo danificado: FILE: ..." naming the first bad type
// and its line. Feito when the catalogue is sound.
Resultado Verificar_Catalogo(const Catalogo_Pavimentos& cat, const std::string& ficheiro);

// Reads a catalogue from a plain-text file. A missing or unreadable file gives an empty catalogue
// with Ficheiro_Em_Falta set (the filter lists still hold their fixed choices); nothing is thrown.
Catalogo_Pavimentos Ler_Catalogo(const std::filesystem::path& ficheiro, Variante_Leitura variante);
// The same from text already in memory.
Catalogo_Pavimentos Ler_Catalogo(std::istream& entrada, Variante_Leitura variante);

// Items of a height list value ("100,120,140"): every non-empty piece between commas.
std::vector<std::string> Itens_Lista_Alturas(std::string_view valor);

// QBETAO of a record closed by a following section: three blanks and the whole number of litres
// of concrete per m2 at 25 kN/m3 for the self-weight PESOM2 (nearest, halves to even).
std::string QBETAO_Fecho(double peso_m2);

} // namespace orvalis
