#pragma once
// The descriptive part of a slab project as its project information window edits it: six texts
// (identification, location, designation, three observations, 50 characters each) and the three
// material classes (concrete, reinforcing-bar steel, mesh), each kept as the index of its choice
// and as the caption of that choice (30 characters).
#include "core/Projecto_Record.hpp"

#include <array>
#include <string>
#include <string_view>

namespace orvalis {

inline constexpr std::array<std::string_view, 5> Itens_Betao = {"C12 / 15 ", "C16 / 20", "C20 / 25",
                                                                "C25 / 30", "C30 / 37"};
inline constexpr std::array<std::string_view, 5> Itens_Aco = {"A235", "A400NR", "A500NR", "A400NRSD",
                                                              "A500NRSD"};
inline constexpr std::array<std::string_view, 3> Itens_Malha = {"A235NR", "A400NR", "A500NR"};

inline constexpr std::string_view Titulo_Grupo_Betao = " BETÃO (Classe) ";
inline constexpr std::string_view Titulo_Grupo_Aco = " AÇO (Varões betão) ";
inline constexpr std::string_view Titulo_Grupo_Malha = " Malha   ( Classe ) ";

// The values of the window, texts in UTF-8.
struct Dados_Informativos {
    std::string Identificacao, Localizacao, Designacao;
    std::string Observacao1, Observacao2, Observacao3;
    int Classe_Betao = 0, Classe_Aco = 0, Classe_Malha = 0;
};

// A class index as a valid choice: a record damaged or written by another program may hold any
// number; outside the list it shows (and is stored) as the nearest end of the list.
int Indice_Classe_Valido(int indice, std::size_t itens);

// What the window shows when it opens.
Dados_Informativos Ler_Dados_Informativos(const Registo_Laje& laje);

// What the window stores when the user leaves it after a change: the six texts (cut to 50
// characters), the three indexes, the captions of the chosen classes (cut to 30 characters), and
// the accepted flag.
void Guardar_Dados_Informativos(Registo_Laje& laje, const Dados_Informativos& dados);

// The concrete class a document prints for a slab: the chosen type's, as its catalogue states it
// ("C20/25"), since the type's resistances are computed with it; without a type, the project's
// class written the same way (blanks out, an older record's "C20/B25" as "C20/25"). Both
// Windows-1252.
std::string Classe_Betao_Impressa(std::string_view betao_tipo, std::string_view betao_projecto);

} // namespace orvalis
