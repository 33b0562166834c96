#pragma once
// Leftovers of processes that ended without cleaning up (killed, or the machine lost power):
// - private temporary folders "orvalis-<pid>-XXXXXX" in the temporary folder, whose process is
//   gone: chart pictures, plain copies of packed files (the maker's catalogue among them);
// - the temporary siblings ".<name>.tmp-<digits>" (project writer) and ".<name>.tmp<16 hex>"
//   (packed-file writer) a writer leaves beside its target when killed before its rename.
// Only what matches these names exactly and belongs to the user is ever removed.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace orvalis {

// The name of a private temporary folder's template for a process: "orvalis-<pid>-XXXXXX".
std::string Molde_Pasta_Privada(long pid);

// The process id a private folder's name carries, or -1 when the name is not of that form.
long Pid_Da_Pasta_Privada(std::string_view nome);

// True when `nome` is a temporary sibling of a file named `alvo` (its bare name) by either writer.
bool Eh_Temporario_De(std::string_view nome, std::string_view alvo);

// Removes, in `base`, the private folders of processes that no longer run (never this process's).
// Returns how many were removed.
int Apagar_Pastas_Abandonadas(const std::filesystem::path& base);

// Removes the temporary siblings of `destino` last changed longer ago than `idade` (a writer that
// is still at work changes its file all the time). Returns how many were removed.
int Apagar_Temporarios_Antigos(const std::filesystem::path& destino,
                               std::chrono::seconds idade = std::chrono::hours(24));

} // namespace orvalis
