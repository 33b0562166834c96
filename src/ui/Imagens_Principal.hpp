#pragma once
// Pictures of the main window and its small windows, drawn when the program runs (the data tree
// holds none for them): the five button pictures, the mail and close pictures, the program's mark
// for the about window when the logo file is missing, and the sections of the precast joists,
// blocks and tiles of the list windows.
#include <QPixmap>
#include <QString>

namespace orvalis {

enum class Imagem_Botao { Nova_Laje, Abrir_Laje, Pavimentos, Documentacao, Informacoes, Correio, Fechar };

// A square button picture of the given side, in its normal or highlighted (pressed) form.
QPixmap Desenhar_Botao(Imagem_Botao qual, int lado, bool realcado = false);

// The program's mark with its name, for the about window when the logo file is missing.
QPixmap Desenhar_Marca(int largura, int altura);

// Cross-section of a prestressed joist (120 x 120 mm, inverted T) with its wires: `superiores`
// wires of 4 mm near the top, `medios` of 5 mm at mid height and `inferiores` of 5 mm in the foot.
QPixmap Desenhar_Vigota(int superiores, int medios, int inferiores, int largura, int altura);

// Cross-section of a hollow ceramic block of a joist floor, `largura_cm` wide and `altura_cm` high,
// with the shoulders it rests on along the joists.
QPixmap Desenhar_Abobadilha(int largura_cm, int altura_cm, int largura, int altura);

// A ceramic tile block of a joist floor: flat underside, rows of holes, `largura_cm` x `altura_cm`.
QPixmap Desenhar_Tijoleira(int largura_cm, int altura_cm, int largura, int altura);

} // namespace orvalis
