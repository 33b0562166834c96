#pragma once
// The calculation memo of a project ("Memoria Descritiva de Cálculo"). The program's data tree
// holds one template of it, shared by every project and possibly on a read-only disk; the memo a
// user edits is the project's own copy, made from the template the first time it is asked for,
// and kept beside the project file so that it travels with it.
#include "core/Resultado.hpp"

#include <filesystem>
#include <string_view>

namespace orvalis {

// Where the memo of a project lives: "<project name>.Memoria.rtf" beside the project file
// ("Obra.Orvalis" gives "Obra.Memoria.rtf"). A project never saved has no folder of its own: its
// memo goes to the working folder, named after the project's identification (UTF-8; characters a
// file name cannot hold become "_"), or "Laje" when it has none.
std::filesystem::path Caminho_Memoria_Projecto(const std::filesystem::path& ficheiro_projecto,
                                               std::string_view identificacao,
                                               const std::filesystem::path& pasta_trabalho);

// Makes the memo ready to open: a memo that exists is left as it is; otherwise the template is
// copied to it, whole or not at all (its folder is created when missing). The template is only
// read. Fails with the reason for the user when the template cannot be read or the copy written.
Resultado Preparar_Memoria(const std::filesystem::path& modelo, const std::filesystem::path& memoria);

} // namespace orvalis
