#pragma once
// The user's company data: name, address, telephone, fax, e-mail, web site, the font of each of
// these lines and the company logo, kept in one fixed-size record of 74860 bytes that is written
// as it is in memory to the file "UDefault.bmp" of the user's configuration folder (despite its
// name the file is the record, not a picture). Same encoding as the project record: little-endian
// integers, Texto_Fixo texts, gaps and reserved bytes kept as they are.
//
// The logo is the whole file of a 24-bit Windows bitmap of at most 256 x 96 pixels, stored from its
// first byte in Logo_Dados; the report writers get it back as a picture file with Escrever_Logo.
#include "core/Ficheiro_Registo.hpp"
#include "core/Texto_Fixo.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace orvalis {

static_assert(std::endian::native == std::endian::little, "the record is the little-endian file layout");

// Font of one company line.
struct Fonte_Utilizador {
    Texto_Fixo<30> Face; // font face name
    std::uint8_t Folga_31[1];
    std::int32_t Face_Indice; // 1 Arial, 2 Courier, 3 Times, 4 Verdana
    std::uint8_t Estilo;      // style set: 0 regular, 1 bold, 2 italic
    std::uint8_t Folga_37[3];
    std::int32_t Estilo_Indice; // 1 regular, 2 italic, 3 bold
    std::int32_t Cor;           // 0x00BBGGRR
};
static_assert(sizeof(Fonte_Utilizador) == 48);
static_assert(offsetof(Fonte_Utilizador, Face_Indice) == 32 && offsetof(Fonte_Utilizador, Estilo) == 36);
static_assert(offsetof(Fonte_Utilizador, Estilo_Indice) == 40 && offsetof(Fonte_Utilizador, Cor) == 44);

inline constexpr std::size_t Logo_Largura_Maxima = 256;
inline constexpr std::size_t Logo_Altura_Maxima = 96;
inline constexpr std::size_t Logo_Capacidade = 73974;

// Lines of the company block, in the order of the fonts.
enum Linha_Utilizador {
    Linha_Nome,
    Linha_Morada1,
    Linha_Morada2,
    Linha_Telefone,
    Linha_Fax,
    Linha_Email,
    Linha_Site
};

struct Registo_Utilizador {
    std::uint8_t Reservado_0[56];
    std::int32_t Logo_Largura;                // pixels, at most 256
    std::int32_t Logo_Altura;                 // pixels, at most 96
    std::uint8_t Logo_Dados[Logo_Capacidade]; // the logo's bitmap file from its first byte
    Texto_Fixo<50> Nome;
    Texto_Fixo<120> Morada1;
    Texto_Fixo<120> Morada2;
    Texto_Fixo<20> Telefone;
    Texto_Fixo<20> Fax;
    Texto_Fixo<50> Email;
    Texto_Fixo<50> Site;
    std::uint8_t Folga_74475[1];
    Fonte_Utilizador Fonte[7]; // indexed by Linha_Utilizador
    std::uint8_t Reservado_74812[48];
};

inline constexpr std::size_t Tamanho_Registo_Utilizador = 74860;

static_assert(std::is_trivially_copyable_v<Registo_Utilizador> &&
              std::is_standard_layout_v<Registo_Utilizador>);
static_assert(sizeof(Registo_Utilizador) == Tamanho_Registo_Utilizador);
static_assert(offsetof(Registo_Utilizador, Logo_Largura) == 56);
static_assert(offsetof(Registo_Utilizador, Logo_Altura) == 60);
static_assert(offsetof(Registo_Utilizador, Logo_Dados) == 64);
static_assert(offsetof(Registo_Utilizador, Nome) == 74038);
static_assert(offsetof(Registo_Utilizador, Morada1) == 74089);
static_assert(offsetof(Registo_Utilizador, Morada2) == 74210);
static_assert(offsetof(Registo_Utilizador, Telefone) == 74331);
static_assert(offsetof(Registo_Utilizador, Fax) == 74352);
static_assert(offsetof(Registo_Utilizador, Email) == 74373);
static_assert(offsetof(Registo_Utilizador, Site) == 74424);
static_assert(offsetof(Registo_Utilizador, Fonte) == 74476);
static_assert(offsetof(Registo_Utilizador, Reservado_74812) == 74812);

// File name of the record inside the user's configuration folder.
inline constexpr std::string_view Nome_Ficheiro_Utilizador = "UDefault.bmp";

// Reads the record; anything but a readable file of exactly 74860 bytes is refused and `registo`
// is left as it was.
Resultado Ler_Utilizador(const std::filesystem::path& caminho, Registo_Utilizador& registo);
Resultado Ler_Utilizador_Memoria(const void* dados, std::size_t tamanho, Registo_Utilizador& registo);

// Writes the record safely (complete new file or the old one).
Resultado Escrever_Utilizador(const std::filesystem::path& caminho, const Registo_Utilizador& registo);

// Saving from the configuration window: when the file exists the question "Escrevendo por cima
// <path>" is asked (Yes, No, Cancel); any answer but Yes (6) writes nothing and fails without a
// message.
Resultado Guardar_Utilizador(const std::filesystem::path& caminho, const Registo_Utilizador& registo,
                             const std::function<int(std::string_view mensagem)>& perguntar);

// The bytes of the logo picture file: what Escrever_Logo writes. Empty when the record holds no
// usable logo (no size, or a size beyond 256 x 96, as a damaged file may hold).
//
// The length is at least height x (3 x width + 2) bytes, the length the logo has always been
// written with; that figure is shorter than the bitmap itself for narrow or low pictures (a 1 x 1
// logo would lose its header), so when the stored bitmap says it is longer, all of it is written.
// Never more than Logo_Dados holds.
std::string_view Bytes_Logo(const Registo_Utilizador& registo);

// Writes the logo picture file (created or replaced). Fails, and nothing is written, when the
// record holds no logo or the file cannot be written.
Resultado Escrever_Logo(const Registo_Utilizador& registo, const std::filesystem::path& ficheiro_logo);

// Checks a picture file for use as the logo and, when acceptable, stores it: Logo_Largura and
// Logo_Altura from the bitmap header (width at byte 18, height at byte 22) and the file in
// Logo_Dados (the rest of Logo_Dados cleared). Accepted: an uncompressed 24-bit bottom-up Windows
// bitmap, complete, of at most 256 x 96 pixels. A refused file leaves the record unchanged; the
// message says why (too large: the program's own message about the 256 x 96 limit).
Resultado Aceitar_Logo(std::string_view ficheiro_bmp, Registo_Utilizador& registo);

// The same, reading the picture file first.
Resultado Aceitar_Logo_Ficheiro(const std::filesystem::path& caminho, Registo_Utilizador& registo);

inline constexpr std::string_view Aviso_Logo_Grande =
    "Logo do utilizador  tem de ter no máximo as seguintes medidas [ 256 x 96 ]  ";

} // namespace orvalis
