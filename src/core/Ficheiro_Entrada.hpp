#pragma once
// What a reader checks before it opens a file named by the user: that it is a regular file (a FIFO
// would block the reader forever, /dev/zero would feed it until memory runs out, a folder reads as
// nothing) and that its size is within what that kind of file ever needs. The check looks at the
// file's status only, so it never blocks.
#include "core/Resultado.hpp"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace orvalis {

// Largest files each reader takes. The delivered files are far smaller (the maker's catalogue is a
// few hundred kilobytes, the OM-RMS90 tables a few kilobytes, the largest packed picture a few
// megabytes); the limits leave room for much larger user files while keeping memory bounded.
inline constexpr std::uintmax_t Maximo_Catalogo = 16u << 20;            // 16 MiB of plain catalogue
inline constexpr std::uintmax_t Maximo_Tabelas_OMRMS90 = 1u << 20;      // 1 MiB of plain tables
inline constexpr std::uintmax_t Maximo_Ficheiro_Empacotado = 64u << 20; // 64 MiB packed
inline constexpr std::uintmax_t Maximo_Tabela_Chapas = 1u << 20;        // 1 MiB of sheet properties

// Refuses, with a Portuguese message naming the file, a path that does not exist, is not a regular
// file (after following links) or is larger than `maximo` bytes. `descricao` names the kind of file
// in the message ("catálogo", "tabelas OM-RMS90").
Resultado Verificar_Ficheiro_Entrada(const std::filesystem::path& caminho, std::uintmax_t maximo,
                                     std::string_view descricao);

} // namespace orvalis
