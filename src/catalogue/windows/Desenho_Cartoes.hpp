#pragma once
// Drawing of one strip of the calculation manager: the strip's background and frame, then either
// the no-solution text or the type's cards (the type with its section picture, the three checks
// with their marks and level badges, vibration, mechanical data, the joist picture, geometric
// data and information), and under the highlighted strip the lines about its concrete, central
// support and sheet. Where everything goes, and at what scale, is the strips' geometry; only the
// cards wholly in view are drawn.
#include "catalogue/Geometria_Gestor.hpp"
#include "catalogue/Textos_Cartoes.hpp"

#include <QFont>
#include <QImage>
#include <QRect>

class QPainter;

namespace orvalis {

// The card text (9 points, readable on a 96 dpi screen); the strips are measured from its lines.
const QFont& Fonte_Cartao();

struct Item_Gestor {
    QRect Rectangulo;                      // the strip in the list's coordinates
    const Faixas_Gestor* Faixas = nullptr; // the strips' geometry (the base layout when null)
    int Passo = 0;                         // sideways position: the first card in view
    int Posicao = 0;                       // 0-based position in the list
    bool Destacado = false;                // the highlighted strip
    bool Sem_Solucao = false;              // the single strip of an empty search
    // The cards' texts; null draws an empty strip (a type whose section picture is missing).
    const Textos_Cartoes* Textos = nullptr;
    QImage Seccao, Vigota; // the BMP and BMPV pictures
};

void Desenhar_Item_Gestor(QPainter& g, const Item_Gestor& item);

// A picture scaled down (never up) into a box, centred; nothing for a null picture. The catalogue
// list draws its pictures the same way.
void Desenhar_Imagem_Ajustada(QPainter& g, const QImage& imagem, const QRect& caixa);

// The text of the no-solution strip, as the window draws it.
QString Texto_Sem_Solucao_Gestor();

} // namespace orvalis
