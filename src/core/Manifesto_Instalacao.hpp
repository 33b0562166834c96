#pragma once
// The manifest of the program's data tree: the build writes "MANIFESTO.txt" at the program root,
// one line per file it laid out,
//
//   <size in bytes> TAB <SHA-256, 64 hex digits> TAB <path relative to the root, "/" separators>
//
// after a first comment line starting with "#". At start-up the program checks its own data files
// against it, so that a damaged installation (a file cut short by a full disk, overwritten by
// hand, half copied) is named instead of being read as if it were sound; a damaged file is not
// used afterwards. A root without a manifest (a data tree made by hand, a test's) is not checked.
//
// The tree holds over 100 MB of pictures and documents: hashing it all would cost about half a
// second at every start of every command. Start-up therefore compares the sizes of every file (a
// few milliseconds), and the SHA-256 sum of a packed file is compared when the file is first read
// in the process (the reader has its bytes in memory then, so the sum costs only the hashing of
// what is used: the catalogue, 190 KB, in about a millisecond).
#include "core/Resultado.hpp"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace orvalis {

inline constexpr const char* Nome_Manifesto = "MANIFESTO.txt";

struct Entrada_Manifesto {
    std::uintmax_t Tamanho = 0;
    std::string Sha256;  // lower-case hex
    std::string Caminho; // relative, "/" separators
};

// Reads a manifest text; lines that do not have the form above are reported as damage of the
// manifest itself (nothing is trusted from a damaged manifest).
struct Manifesto {
    std::vector<Entrada_Manifesto> Entradas;
    int Linha_Errada = 0; // first line not of the form, 0 when all are
};
Manifesto Ler_Manifesto(std::istream& entrada);

// Writes the manifest of every regular file under the root (except the manifest itself), in path
// order. Used by the build.
bool Escrever_Manifesto(const std::filesystem::path& raiz, std::string& erro);

struct Ficheiro_Danificado {
    std::string Caminho; // relative
    std::string Motivo;  // Portuguese
};

struct Verificacao_Instalacao {
    bool Tem_Manifesto = false;
    std::vector<Ficheiro_Danificado> Danificados;
    std::vector<Entrada_Manifesto> Entradas; // what the manifest lists (when it could be read)
};

// Checks the files of the root against its manifest (sizes; SHA-256 sums when `somas`).
Verificacao_Instalacao Verificar_Instalacao(const std::filesystem::path& raiz, bool somas);

// "Instalação danificada: PATH (reason); ..." naming every damaged file (the first ten, then how
// many more); Feito when none is.
Resultado Mensagem_Instalacao(const Verificacao_Instalacao& v);

// The process's own installation: the sizes checked once per root (later calls reuse the
// answer), and the damaged files remembered so that readers can refuse them.
const Verificacao_Instalacao& Verificar_Instalacao_Do_Processo(const std::filesystem::path& raiz);

// The sum check of a file of the checked installation whose bytes a reader has just read: the
// first time in the process, the bytes' SHA-256 is compared with the manifest's (a mismatch makes
// the file damaged from then on). False when the file is damaged; true for sound files and files
// the manifest does not list.
bool Conferir_Ficheiro_Lido(const std::filesystem::path& ficheiro, std::string_view bytes);

// Whether a file (any spelling of its path) is one of the damaged files of the checked root;
// the reason when it is.
const Ficheiro_Danificado* Ficheiro_Da_Instalacao_Danificado(const std::filesystem::path& ficheiro);

} // namespace orvalis
