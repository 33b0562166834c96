#pragma once
// The configuration file "RES/Fabricantes/Alvena/CONFIG.KORMOT" and the manufacturer number file
// "Config/Pconfig.KORMOT", both packed texts in Windows-1252.
//
// The configuration text is read strictly line by line, in this order:
//
//   [CONFIG]
//   //N_Fabricante<1;GENERICO>          manufacturer number ; display name
//   //P_Fabricante<Alvena>              catalogue base name and html sub-folder
//   //P_Path<RES\>                      data root under the program root
//   //Lista_Path<Lista\,Paineis.KORMOT> folder , file of the slab-type list
//   //FI_Path<...>                      folder under the data root
//   //P_Html<...>
//   //P_Trabalho<...>                   folder under the program root
//   [PRINCIPAL]
//   //FICON<Icone.KORMOP>               company logo file
//   //CorF<0,0,0>                       foreground colour
//   //CorB<192,192,192>                 background colour
//   //I_Banner1<picture,www.address>    (and I_Banner2, I_Banner3)
//
// The section lines are compared without blanks. When the first line is not "[CONFIG]" the seven
// [CONFIG] lines are not read and the very next line is taken as the [PRINCIPAL] section line.
// The key of a line is the text between its last "/" and its last "<", the value the text after
// the last "<" without the line's final character (the ">"), both without blanks. A value can
// therefore hold no "/": folders are written with "\" and become "/" when paths are built, and
// web addresses are written without their "http://". A line whose key is not the one expected
// at that place is consumed and the setting keeps its default. Lines may end in CR LF.
//
// The number file's first line is "//numero<n>", n from 1 to 40.
#include "core/Resultado.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace orvalis {

inline constexpr std::string_view Mensagem_Configuracao_Removida =
    "Ficheiro de configuração foi removido !!!";
inline constexpr std::string_view Mensagem_Configuracao_Nao_Criada =
    "Ficheiro de configuração não foi criado !!!";

struct Banner_Principal {
    std::string Imagem;   // picture file name
    std::string Endereco; // web address with "http://" in front (empty when none)
};

// The values of the configuration file, as read (Windows-1252, blanks removed), with their
// defaults.
struct Valores_Configuracao {
    std::string N_Fabricante_Numero = "0"; // number text written into new slab projects
    std::string N_Fabricante_Nome;         // display name written into new slab projects
    std::string P_Fabricante;
    std::string P_Path;
    std::string Lista_Path_Pasta;
    std::string Lista_Path_Ficheiro;
    std::string FI_Path;
    std::string P_Html;
    std::string P_Trabalho;
    std::string FICON;
    std::string CorF = "0,0,0";
    std::string CorB = "192,192,192";
    std::array<Banner_Principal, 3> I_Banner;
};

// A line of the configuration text that does not hold what its place expects: its 1-based number
// and the key or section line expected there.
struct Falta_Configuracao {
    int Linha = 0;
    std::string Esperado;
};

// Reads a plain configuration text. Every value starts from its default. The first line that does
// not hold what is expected comes back: the file is damaged (or not the program's), though the
// reading carries on with the defaults for what it could not find.
std::optional<Falta_Configuracao> Ler_Configuracao_Texto(std::istream& entrada,
                                                         Valores_Configuracao& valores);

// Reads the packed configuration file (looked up without regard to case), unpacking it into the
// given folder and removing the plain copy afterwards. Every value starts from its default; a
// missing file or a copy that could not be made leaves them so and fails with the message for the
// user. A file read whose lines are not all as expected is read all the same (its defaults serve);
// `dano`, when given, then receives "Ficheiro de configuração danificado: ..." naming the line.
Resultado Ler_Configuracao(const std::filesystem::path& empacotado, const std::filesystem::path& pasta_copias,
                           Valores_Configuracao& valores, std::string* dano = nullptr);

// The manufacturer number of a plain number text: the value of a first line with the key
// "numero" when it is a whole number from 1 to 40, else 1.
int Ler_Numero_Fabricante_Texto(std::istream& entrada);

// The same for the packed number file; 1 when it is missing or unreadable.
int Ler_Numero_Fabricante(const std::filesystem::path& empacotado, const std::filesystem::path& pasta_copias);

// A colour text "r,g,b" (three whole numbers 0..255) as a 24-bit colour with red in the low byte;
// nothing when the text is not of that form.
std::optional<std::uint32_t> Ler_Cor(std::string_view texto);

} // namespace orvalis
