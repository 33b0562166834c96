#pragma once
// Pictures of the report viewer's tool bar, drawn when the program runs: open, save, print, the
// real-size page, zoom in and out, export, high definition, thumbnails, black and white, leave, the
// grip that moves the window and the small mark that opens the about box.
#include <QPixmap>

namespace orvalis {

enum class Imagem_Visor {
    Abrir,
    Guardar,
    Imprimir,
    Real,
    Aumentar,
    Diminuir,
    Exportar,
    Alta_Def,
    Miniaturas,
    Preto_E_Branco,
    Sair,
    Mover,
    Marca
};

QPixmap Desenhar_Imagem_Visor(Imagem_Visor qual, int lado);

} // namespace orvalis
