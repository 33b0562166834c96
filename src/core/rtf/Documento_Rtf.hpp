#pragma once
// A rich-text document as the document editor knows it, without any toolkit: paragraphs of
// formatted runs and tables of such paragraphs. The RTF reader builds it, the RTF writer writes it,
// and the editor window turns it into its text document and back. Lengths are in twips (1/20 of a
// point, 1/1440 of an inch), the unit of RTF; texts are UTF-8.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orvalis::rtf {

struct Formato_Letra {
    std::string Fonte{};   // family name; empty: the document's base font
    int Meios_Pontos = 24; // size in half points (RTF's \fs)
    bool Negrito = false;
    bool Italico = false;
    bool Sublinhado = false;
    std::optional<std::uint32_t> Cor{}; // 0xRRGGBB; none: the text colour of the reader

    bool operator==(const Formato_Letra&) const = default;
};

// One run of text sharing a format. "\t" is a tab, U+2028 a line break inside the paragraph.
struct Troco {
    std::string Texto{};
    Formato_Letra Formato{};

    bool operator==(const Troco&) const = default;
};

enum class Alinhamento { Esquerda, Centro, Direita, Justificado };

struct Formato_Paragrafo {
    Alinhamento Alinhar = Alinhamento::Esquerda;
    int Esquerda = 0;              // left indent
    int Direita = 0;               // right indent
    int Primeira_Linha = 0;        // first-line indent, relative to the left indent (negative: hanging)
    int Antes = 0;                 // space before
    int Depois = 0;                // space after
    bool Marca = false;            // a bulleted item
    std::vector<int> Tabulacoes{}; // tab stops from the left margin, in increasing order

    bool operator==(const Formato_Paragrafo&) const = default;
};

struct Paragrafo {
    Formato_Paragrafo Formato{};
    std::vector<Troco> Trocos{};
    Formato_Letra Letra_Fim{}; // the format at the paragraph mark: gives an empty line its height

    bool operator==(const Paragrafo&) const = default;
};

struct Celula {
    std::vector<Paragrafo> Paragrafos{};  // at least one once read
    std::optional<std::uint32_t> Fundo{}; // 0xRRGGBB shading; none: no shading

    bool operator==(const Celula&) const = default;
};

struct Linha_Tabela {
    std::vector<int> Limites{}; // right edge of each cell from the row's left edge
    std::vector<Celula> Celulas{};

    bool operator==(const Linha_Tabela&) const = default;
};

struct Tabela {
    std::vector<Linha_Tabela> Linhas{};

    bool operator==(const Tabela&) const = default;
};

using Bloco = std::variant<Paragrafo, Tabela>;

struct Documento {
    std::vector<Bloco> Blocos{};
    std::string Fonte_Base = "Arial"; // the font of text that names none

    bool operator==(const Documento&) const = default;
};

// Most cells in a row and deepest group nesting the reader accepts; larger input is refused or cut.
inline constexpr int Maximo_Celulas = 63;
inline constexpr int Maximo_Profundidade = 200;
inline constexpr int Maximo_Tabulacoes = 64;
inline constexpr std::size_t Maximo_Bytes = 64u * 1024u * 1024u;

} // namespace orvalis::rtf
