#pragma once
// Drawing of one strip of the catalogue list: its background (lighter when selected), then either
// the no-solution text or, when the type's section picture exists, the picture with the type's
// name and number, the geometric, materials and two mechanical cards, the joist picture (with the
// sheet line under it when selected) and the further picture. Everything shifts left by the
// sideways offset.
#include "catalogue/Lista_Pavimentos.hpp"

#include <QImage>
#include <QRect>
#include <array>

class QPainter;

namespace orvalis {

struct Item_Lista {
    QRect Rectangulo;     // the strip in the list's coordinates
    int Deslocamento = 0; // pixels scrolled sideways
    bool Seleccionado = false;
    bool Sem_Solucao = false;             // the single strip of an empty list
    const Textos_Lista* Textos = nullptr; // null: an empty strip
    QImage Seccao, Vigota, Outra;         // the BMP, BMPV and BMPT pictures
};

// Left edges of the parts of a strip, before the offset: section picture, the four cards, the
// joist picture, the further picture.
const std::array<int, 7>& Posicoes_Lista();
// Where the "Ver Detalhes ..." button of the selected strip goes, before the offset, from the
// strip's top left corner.
inline constexpr int Botao_Detalhes_X = 695;
inline constexpr int Botao_Detalhes_Y = 118;

void Desenhar_Item_Lista(QPainter& g, const Item_Lista& item);

// The text of the no-solution strip.
QString Texto_Sem_Solucao_Lista();

} // namespace orvalis
