#pragma once
// Interrupts (Ctrl-C, SIGTERM, SIGHUP) must not leave the private temporary folder behind. A signal
// handler may only make async-signal-safe calls, so the folder's path is copied in advance into a
// fixed buffer, and the removal uses plain system calls (open, getdents64, unlinkat, close) over the
// folder and the folders inside it, a few levels deep at most.
//
// The command line removes the folder in the handler itself, then dies of the signal as it would
// have without a handler (the shell sees the usual status). The desktop program instead has its
// event loop told through a pipe, so that it quits and its normal clean-up runs; a second signal
// while it is busy removes the folder in the handler and ends it at once.
#include <filesystem>

namespace orvalis {

// The folder the handlers remove (the private temporary folder; an empty path forgets it).
void Registar_Pasta_Para_Sinais(const std::filesystem::path& pasta);

// Removes the registered folder with async-signal-safe calls only. Also usable outside a handler.
void Apagar_Pasta_Registada();

// Command line: installs the handlers that remove the folder and end the process.
void Limpar_Pasta_Ao_Terminar();

// Desktop program: installs the handlers that write the signal number to a pipe, and returns the
// pipe's read end (non-blocking), or -1 when no pipe could be made (the handlers are then those of
// the command line).
int Avisar_Terminacao_Por_Pipe();

} // namespace orvalis
