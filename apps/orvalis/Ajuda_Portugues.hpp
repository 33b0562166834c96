#pragma once
// The help pages in Portuguese. The option parser (CLI11) heads its help pages in English ("Usage",
// "Options", "Positionals", "Subcommands") and names value kinds in English ("TEXT", "FLOAT"); the
// program's users read Portuguese, so the parser's formatter is given Portuguese labels and the
// groups Portuguese names. Called on the program before any command or option is added: commands
// and options take the formatter and group names from the program as they are created.
#include <CLI/CLI.hpp>

namespace orvalis::cli {

void Ajuda_Em_Portugues(CLI::App& programa);

// The group the commands are listed under.
inline constexpr const char* Grupo_Comandos = "Comandos";

} // namespace orvalis::cli
