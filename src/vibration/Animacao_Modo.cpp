/*
 * Steps the mode swing one tenth of amplitude per tick and reports the rests around drawing;
 * Colocar clamps a restart into the same -10 to 10 tenths and forces a direction.
 */
#include "vibration/Animacao_Modo.hpp"

#include <cstdlib>

namespace orvalis {

Animacao_Modo::Passo Animacao_Modo::Avancar() {
    Passo p;
    decimos_ += sentido_;
    // From 10 moving up, 11 overshoots: rest, then clamp back to 10 and turn.
    if (decimos_ > 10 || decimos_ < -10) p.Pausa_Antes_Ms = 2500;
    if (decimos_ == 1 && sentido_ > 0) p.Pausa_Antes_Ms = 1000;
    if (decimos_ > 10) {
        decimos_ = 10;
        sentido_ = -sentido_;
    } else if (decimos_ < -10) {
        decimos_ = -10;
        sentido_ = -sentido_;
    }
    // |A| < 0.5 rounds to 0.
    if (std::abs(decimos_) < 5 && sentido_ < 0) p.Pausa_Depois_Ms = 500;
    return p;
}

void Animacao_Modo::Colocar(int decimos, int sentido) {
    decimos_ = decimos < -10 ? -10 : decimos > 10 ? 10 : decimos;
    sentido_ = sentido < 0 ? -1 : 1;
}

} // namespace orvalis
