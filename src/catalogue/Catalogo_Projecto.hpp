#pragma once
// The settings and the catalogue a slab project is designed with: the data paths of the
// project's manufacturer, and the catalogue the calculation manager reads for it (a plain file
// the user gives, or the packed catalogue of that manufacturer in the program's data tree).
// The command line and the report documents start from here.
#include "catalogue/Catalogo_Pavimentos.hpp"
#include "core/Projecto_Record.hpp"
#include "core/Resultado.hpp"
#include "core/UN_VarGlobal.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace orvalis {

// Where a warning goes that the user should read while the work carries on: the settings file
// could not be read and the defaults stand in.
using Avisar_Utilizador = std::function<void(const std::string&)>;

// Runs the start-up initialisation of the program's settings; given a manufacturer number, the
// data paths are then that manufacturer's. The windows' requests and counters are kept.
Configuracao_Global& Definicoes_Fabricante(std::optional<int> numero_fabricante,
                                           const Avisar_Utilizador& avisar);

// The settings for the project's manufacturer; the current manufacturer's without a project.
Configuracao_Global& Definicoes_Projecto(const Registo_Laje* laje, const Avisar_Utilizador& avisar);

// Whether the settings name a catalogue: without P_Fabricante (the configuration file missing or
// damaged) the catalogue path is a bare ".KORMOT", and the message gives the true cause instead.
Resultado Catalogo_Conhecido(const Configuracao_Global& cfg);

// The calculation manager's catalogue for the project: the plain file given, or the packed
// catalogue of the project's manufacturer (the settings are switched to that manufacturer).
// Fails with "Falta o Ficheiro do catálogo: ..." when it cannot be read, with the system's reason
// when its copy could not be written, and with "Catálogo danificado: ..." when it is damaged.
Resultado Ler_Catalogo_Projecto(const Registo_Laje& laje, const std::optional<std::string>& simples,
                                Catalogo_Pavimentos& catalogo, const Avisar_Utilizador& avisar);

// The same without a project: the plain file given, or the current manufacturer's catalogue.
Resultado Ler_Catalogo_Fabricante(const std::optional<std::string>& simples, Catalogo_Pavimentos& catalogo,
                                  const Avisar_Utilizador& avisar);

} // namespace orvalis
