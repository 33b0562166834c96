#pragma once
// What several commands need from the program's data tree: the settings, the catalogue of the
// project's manufacturer, the OM-RMS90 tables, and the project file itself.
#include "catalogue/Catalogo_Pavimentos.hpp"
#include "core/Projecto_Record.hpp"
#include "vibration/Tabelas_OMRMS90.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace orvalis::cli {

// Runs the start-up initialisation of the settings; given a project, the data paths are then those
// of the project's manufacturer. A message of the initialisation goes to standard error.
void Preparar_Definicoes(const Registo_Laje* laje = nullptr);

// Reads a project file; a Portuguese user error when it cannot.
Registo_Laje Ler_Projecto(const std::string& ficheiro);

// The project file read into a new record, or a record of zeros when no file is given (documents
// that print without a project).
std::unique_ptr<Registo_Laje> Ler_Projecto_Ou_Vazio(const std::string& ficheiro);

// The calculation manager's reading of the catalogue: the plain file given on the command line, or
// the packed catalogue of the project's manufacturer in the program's data tree.
Catalogo_Pavimentos Catalogo_Do_Projecto(const Registo_Laje& laje, const std::optional<std::string>& simples);

// The OM-RMS90 tables: the plain file given, or the packed tables of the data tree.
Tabelas_OMRMS90 Tabelas_Do_Programa(const std::optional<std::string>& simples);

} // namespace orvalis::cli
