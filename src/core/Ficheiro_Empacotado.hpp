#pragma once
// The packed form of every data file the program reads (configuration, catalogue, load tables,
// pictures, texts):
//
//   [4096 filler bytes] [block 1: 2048 bytes] [100 filler bytes] [block 2: 2048] [100 filler] ...
//   [last block: 0..2047 bytes]
//
// Every full 2048-byte block of payload is followed by 100 filler bytes; the last, shorter block
// (possibly empty) by nothing. The filler carries no information: the program always writes the
// same fixed bytes and a reader skips them without looking.
//
// The packed file's extension names the kind of payload (".KORMOT" a text, ".KORMOP" a bitmap,
// ...). A reader unpacks the file to a plain copy with the plain extension, reads the copy and
// removes it at once with Apagar_Copia.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace orvalis {

inline constexpr std::size_t Tamanho_Cabecalho = 4096;
inline constexpr std::size_t Tamanho_Bloco = 2048;
inline constexpr std::size_t Tamanho_Enchimento = 100;

struct Extensao_Empacotada {
    std::string_view Empacotada; // with its point, in capitals
    std::string_view Simples;    // without the point
};

inline constexpr std::array<Extensao_Empacotada, 12> Tabela_Extensoes{{
    {".KORMOT", "TXT"},
    {".KORMOC", "DOC"},
    {".KORMOS", "XLS"},
    {".KORMOL", "HTML"},
    {".KORMOM", "HTM"},
    {".KORMOE", "EXE"},
    {".KORMOR", "RAR"},
    {".KORMOP", "BMP"},
    {".KORMOO", "ICO"},
    {".KORMOF", "RTF"},
    {".KORMOPB", "BMPB"},
    {".KORMOG", "JPG"},
}};

// Plain extension (without point) of a packed extension given with its point, compared in upper
// case (".kormop" gives "BMP"); empty for an extension that is not in the table.
std::string_view Extensao_Simples(std::string_view extensao_empacotada);

// Path of the plain copy beside the packed file: the packed extension replaced by "." and the
// plain one ("RES/CONFIG.KORMOT" gives "RES/CONFIG.TXT"). Empty when the file name has no
// extension of the table.
std::filesystem::path Caminho_Simples(const std::filesystem::path& empacotado);

enum class Resultado_Pacote {
    Feito,
    Sem_Ficheiro,          // the source file does not exist (or is not a regular file)
    Extensao_Desconhecida, // no plain extension for the packed file's name
    Nao_Empacotado,        // shorter than the packed header: not a packed file
    Falha_Leitura,
    Falha_Escrita,
};

// Portuguese description of a result, for messages.
std::string Texto_Resultado(Resultado_Pacote resultado);

// Reads the payload of a packed file into memory (Feito, Sem_Ficheiro, Nao_Empacotado or
// Falha_Leitura).
Resultado_Pacote Ler_Carga(const std::filesystem::path& empacotado, std::string& carga);

// Writes the payload of a packed file to the given plain path. The copy is written to a temporary
// file in the destination folder and renamed into place when complete, so a failure never leaves
// a partial copy (and never damages an existing file of that name).
Resultado_Pacote Desempacotar_Para(const std::filesystem::path& empacotado,
                                   const std::filesystem::path& simples);

// The system's error number of this thread's last unpacking that failed to write its copy (a full
// disk: ENOSPC), 0 when it failed for another cause; for the message that says why.
int Erro_Sistema_Pacote();

// Unpacks beside the packed file; returns the plain path, or an empty path when no plain copy was
// made (missing file, unknown extension, damaged file, folder not writable).
std::filesystem::path Desempacotar(const std::filesystem::path& empacotado);

// Unpacks into the given folder under the plain name (the program uses its private temporary
// folder, so packed files are never touched and the program folder may be read-only); returns
// the plain path or an empty path as above.
std::filesystem::path Desempacotar(const std::filesystem::path& empacotado,
                                   const std::filesystem::path& pasta);

// Writes the packed form of a plain file. Like unpacking, through a temporary file in the
// destination folder and a rename: the packed file is either complete or left as it was.
Resultado_Pacote Empacotar(const std::filesystem::path& simples, const std::filesystem::path& empacotado);

// Removes a plain copy: truncated to zero length first, then deleted. Nothing happens when there
// is no such file.
void Apagar_Copia(const std::filesystem::path& caminho);

} // namespace orvalis
