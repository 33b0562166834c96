#pragma once
// What the design commands need from the program's data tree: the project file, the catalogue of
// the project's manufacturer and the OM-RMS90 tables; failures become Portuguese user errors.
#include "catalogue/Catalogo_Pavimentos.hpp"
#include "catalogue/Tabela_Chapas.hpp"
#include "core/Projecto_Record.hpp"
#include "vibration/Tabelas_OMRMS90.hpp"

#include <optional>
#include <string>

namespace orvalis::cli {

// Reads a project file for analysis; a Portuguese user error when it cannot, or when its spans are
// damaged (not finite, not positive, longer than the program designs).
Registo_Laje Ler_Projecto(const std::string& ficheiro);

// The calculation manager's reading of the catalogue: the plain file given on the command line, or
// the packed catalogue of the project's manufacturer in the program's data tree.
Catalogo_Pavimentos Catalogo_Do_Projecto(const Registo_Laje& laje, const std::optional<std::string>& simples);

// The OM-RMS90 tables: the plain file given, or the packed tables of the data tree.
Tabelas_OMRMS90 Tabelas_Do_Programa(const std::optional<std::string>& simples);

// The table of the deck sheet alone (construction stage): the plain file given (a Portuguese user
// error when it cannot be read), or Chapas.txt of the project manufacturer's data tree (a warning
// and an empty table when it cannot: the construction stage is then left out).
Tabela_Chapas Chapas_Do_Programa(const Registo_Laje& laje, const std::optional<std::string>& simples);

} // namespace orvalis::cli
