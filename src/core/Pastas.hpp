#pragma once
// The folders of a running program:
// - the program root, which holds the data tree and may be read-only: $ORVALIS_HOME when set,
//   else <binary folder>/../share/orvalis when that folder exists (an installed program), else the
//   binary's own folder (a program run from its build folder);
// - the user folder, where the program writes projects ("Trabalho/") and the company record
//   ("Config/"): $ORVALIS_USER_DIR, else $XDG_DATA_HOME/orvalis, else ~/.local/share/orvalis;
// - a private temporary folder of the process for plain copies of packed files and pictures
//   written for drawing, "orvalis-<pid>-XXXXXX" in the temporary folder, created on first use and
//   removed with everything in it at exit (and on an interrupt, see Sinais_Terminacao.hpp); its
//   creation removes the folders of earlier processes that are no longer running.
#include <filesystem>

namespace orvalis {

struct Pastas_Programa {
    std::filesystem::path Raiz;       // program root
    std::filesystem::path Utilizador; // user folder
    std::filesystem::path Temporaria; // private temporary folder
};

// The three folders of this process, by the rules above.
Pastas_Programa Pastas_Do_Processo();

// Points XDG_RUNTIME_DIR at the private temporary folder when it is unset or empty, so that Qt
// (which otherwise makes a "runtime-<user>" folder of its own in the temporary folder and leaves
// it there) keeps its runtime files where they are removed at exit. Called before the Qt
// application object is made.
void Definir_Pasta_Execucao_Se_Falta();

// Folder of the running program file (from /proc/self/exe); the current folder when unknown.
std::filesystem::path Pasta_Do_Executavel();

// Program root for a binary in the given folder.
std::filesystem::path Pasta_Programa(const std::filesystem::path& pasta_binario);

// User folder (not created here).
std::filesystem::path Pasta_Utilizador();

// The private temporary folder of this process, created on first call (and again if something
// removed it meanwhile).
const std::filesystem::path& Pasta_Temporaria();

} // namespace orvalis
