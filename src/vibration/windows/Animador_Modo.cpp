/*
 * Runs the swing on one single-shot timer that is re-armed by hand after every step. Each Tique
 * asks the animation for its next step. A rest before the step delays the drawing, and a rest
 * after it delays the next tick. Each frame goes out through the Quadro signal.
 */
#include "vibration/windows/Animador_Modo.hpp"

namespace orvalis {

Animador_Modo::Animador_Modo(QObject* pai) : QObject(pai) {
    // Single shot, because every tick chooses its own next delay: the usual interval, a rest
    // before or a rest after.
    temporizador_.setSingleShot(true);
    connect(&temporizador_, &QTimer::timeout, this, &Animador_Modo::Tique);
}

void Animador_Modo::Iniciar() {
    // Starting while running would restart the timer and reset the state mid-rest, so it is
    // ignored.
    if (Activo()) return;
    estado_ = Estado::A_Correr;
    temporizador_.start(Intervalo_Animacao_Ms);
}

void Animador_Modo::Parar() {
    temporizador_.stop();
    estado_ = Estado::Parado;
}

void Animador_Modo::Tique() {
    switch (estado_) {
    // A tick that comes after Parar does nothing and does not re-arm the timer.
    case Estado::Parado:
        return;
    // The rest before the step is over: draw the amplitude the step already moved to, with the
    // rest after that was kept for now.
    case Estado::Pausa_Antes:
        Desenhar(pausa_depois_);
        return;
    case Estado::A_Correr:
    case Estado::Pausa_Depois: {
        const Animacao_Modo::Passo p = animacao_.Avancar();
        // The step waits before it is drawn. Its rest after is kept in pausa_depois_ until that
        // wait ends.
        if (p.Pausa_Antes_Ms > 0) {
            estado_ = Estado::Pausa_Antes;
            pausa_depois_ = p.Pausa_Depois_Ms;
            temporizador_.start(p.Pausa_Antes_Ms);
            return;
        }
        Desenhar(p.Pausa_Depois_Ms);
        return;
    }
    }
}

// The state is set only after emitting, and only if the swing is still running, so a handler that
// stops it is not undone by re-arming the timer.
void Animador_Modo::Desenhar(int pausa_depois) {
    emit Quadro(animacao_.Amplitude());
    // A frame handler may have stopped the swing (the window closing).
    if (estado_ == Estado::Parado) return;
    if (pausa_depois > 0) {
        estado_ = Estado::Pausa_Depois;
        temporizador_.start(pausa_depois);
    } else {
        estado_ = Estado::A_Correr;
        temporizador_.start(Intervalo_Animacao_Ms);
    }
}

} // namespace orvalis
