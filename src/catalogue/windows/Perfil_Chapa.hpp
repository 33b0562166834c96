#pragma once
// The deck profile (Tarsa 60: 60 mm high, 820 mm of cover, ribs every 205 mm), drawn when the
// program runs: the cross-section of the sheet with its dimensions, for the type information
// window (small, to be clicked) and the profile viewer (large).
#include <QPixmap>
#include <QSize>

namespace orvalis {

QPixmap Desenhar_Perfil_Chapa(QSize tamanho, bool cotas = true);

} // namespace orvalis
