#pragma once
// The choices of the font dialog of the company configuration and how they are written into a
// font block of the company record: four faces (1 Arial, 2 Courier, 3 Times, 4 Verdana), three
// styles (1 regular, 2 italic, 3 bold, kept also as the style set 0 regular, 1 bold, 2 italic) and
// a colour list. A block read from a file may hold anything; the readers below fall back to the
// first choice.
#include "core/Config_Utilizador.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace orvalis {

inline constexpr std::array<std::string_view, 4> Faces_Utilizador = {"Arial", "Courier", "Times", "Verdana"};

// Style choices, as the dialog lists them (UTF-8).
inline constexpr std::array<std::string_view, 3> Estilos_Utilizador = {"Normal", "Itálico", "Negrito"};

// The colour list of the dialog: name (UTF-8) and colour as 0x00BBGGRR.
struct Cor_Utilizador {
    std::string_view Nome;
    std::int32_t Cor;
};
inline constexpr std::array<Cor_Utilizador, 16> Cores_Utilizador = {{
    {"Preto", 0x000000},
    {"Castanho", 0x000080},
    {"Verde", 0x008000},
    {"Verde azeitona", 0x008080},
    {"Azul marinho", 0x800000},
    {"Púrpura", 0x800080},
    {"Azul petróleo", 0x808000},
    {"Cinzento", 0x808080},
    {"Prateado", 0xC0C0C0},
    {"Vermelho", 0x0000FF},
    {"Verde lima", 0x00FF00},
    {"Amarelo", 0x00FFFF},
    {"Azul", 0xFF0000},
    {"Fúcsia", 0xFF00FF},
    {"Azul água", 0xFFFF00},
    {"Branco", 0xFFFFFF},
}};

// Face index 1..4 of a block: its own index when valid, else found by face name, else 1.
int Face_Indice_De(const Fonte_Utilizador& fonte);
// Style index 1..3 of a block: its own index when valid, else from the style set, else 1.
int Estilo_Indice_De(const Fonte_Utilizador& fonte);

// Writes a face (1..4; anything else gives 1) as name and index.
void Definir_Face(Fonte_Utilizador& fonte, int face_indice);
// Writes a style (1..3; anything else gives 1) as index and style set.
void Definir_Estilo(Fonte_Utilizador& fonte, int estilo_indice);

// Position of a colour in Cores_Utilizador; -1 when it is not one of them.
int Posicao_Cor(std::int32_t cor);

// Red, green and blue of a 0x00BBGGRR colour.
inline int Vermelho(std::int32_t cor) {
    return cor & 0xFF;
}
inline int Verde(std::int32_t cor) {
    return (cor >> 8) & 0xFF;
}
inline int Azul(std::int32_t cor) {
    return (cor >> 16) & 0xFF;
}

// A record's font blocks as the configuration window starts from them: a block never written
// (empty face) becomes Arial regular black.
void Completar_Fontes(Registo_Utilizador& registo);

} // namespace orvalis
