#pragma once
// Fixed-size records on disk. A project file or the company record file is one record written as
// it is in memory, so reading means "exactly this many bytes, or nothing", and writing must never
// leave a half-written file behind: the bytes go to a temporary file in the same folder, which
// replaces the target only once it is complete and flushed to the disk.
#include "core/Resultado.hpp"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace orvalis {

// The path as the user reads it (UTF-8), between quotes.
std::string Caminho_Entre_Aspas(const std::filesystem::path& caminho);

// Reads a file that must hold exactly `tamanho` bytes into `destino`. A missing, unreadable,
// shorter or longer file is refused with a message naming `descricao` ("projecto de laje", ...)
// and `destino` is left untouched.
Resultado Ler_Registo_Fixo(const std::filesystem::path& caminho, void* destino, std::size_t tamanho,
                           std::string_view descricao);

// Writes `tamanho` bytes as the whole content of `caminho` through a temporary file and a rename.
// On failure the previous file (if any) is unchanged and no temporary file is left. An existing
// file keeps its permissions; a symbolic link is followed, so the file it points to is replaced.
Resultado Gravar_Registo_Fixo(const std::filesystem::path& caminho, const void* origem, std::size_t tamanho);

} // namespace orvalis
