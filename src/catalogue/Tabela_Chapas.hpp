#pragma once
// The table of the deck sheet acting alone as formwork (Genericos/Chapas.txt in the data tree,
// computed from the deck geometry by the catalogue tool): one line per nominal thickness with the
// effective section properties, bending resistances and web resistances, per metre of width.
// Lines starting with '#' are comments; a data line holds twelve numbers separated by blanks:
//   t_nominal t_calculo peso I_bruto I+ W+ MRd+ I- W- MRd- Rw_extremo Rw_interior
// in mm, kN/m2, mm4/m, mm3/m, kN.m/m and kN/m ("+" sagging, crest compressed; "-" hogging).
#include "core/Resultado.hpp"

#include <filesystem>
#include <istream>
#include <vector>

namespace orvalis {

struct Chapa_Construcao {
    double t_Nominal = 0, t_Calculo = 0; // mm
    double Peso = 0;                     // kN/m2
    double I_Bruto = 0;                  // mm4/m
    double I_Positivo = 0, W_Positivo = 0, M_Positivo = 0;
    double I_Negativo = 0, W_Negativo = 0, M_Negativo = 0;
    double Rw_Extremo = 0, Rw_Interior = 0; // kN/m
};

struct Tabela_Chapas {
    std::vector<Chapa_Construcao> Chapas;
    Resultado Leitura;
    // The sheet of a nominal thickness (to the nearest 0.01 mm), or null.
    const Chapa_Construcao* Procurar(double t_nominal) const;
};

Tabela_Chapas Ler_Tabela_Chapas(std::istream& entrada);
Tabela_Chapas Ler_Tabela_Chapas(const std::filesystem::path& ficheiro);

// The table of the program's data tree (Chapas.txt in the generic data folder of the current
// settings), read once per folder; an empty table with the failure when it cannot be read.
const Tabela_Chapas& Tabela_Chapas_Do_Programa();

} // namespace orvalis
