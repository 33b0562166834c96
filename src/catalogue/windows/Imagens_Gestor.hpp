#pragma once
// Pictures of the calculation manager's cards, drawn when the program runs: the mark of a check
// that passes (a tick on green) or fails (a cross on red), and the badge of a verification level
// (its number on a colour running from red, level 1, to green, level 5).
#include <QColor>
#include <QPixmap>

namespace orvalis {

QPixmap Desenhar_Marca_Verificacao(bool passa, int lado);
QPixmap Desenhar_Distintivo_Nivel(int nivel, int lado);
QColor Cor_Nivel(int nivel);

} // namespace orvalis
