#pragma once
// The swing of the vibration mode on the diagrams window: the drawn amplitude A runs from -1 to 1
// and back in steps of 0.1, one step per tick of the window's 250 ms timer, and the swing rests a
// moment where the eye should catch it - at either extreme, as the floor starts rising through
// zero, and while it sinks through the middle. The amplitude is kept in whole tenths, so that the
// extremes and the zero crossing are met exactly on every swing.
namespace orvalis {

inline constexpr int Intervalo_Animacao_Ms = 250;

class Animacao_Modo {
public:
    // What one tick asks of the window: rest before drawing the new amplitude, and after it.
    struct Passo {
        int Pausa_Antes_Ms = 0;
        int Pausa_Depois_Ms = 0;
    };

    // One tick: A += 0.1 s; past either extreme, rest 2500 ms, then stop at the extreme and turn;
    // reaching 0.1 on the way up, rest 1000 ms; after drawing, while A rounds to 0 on the way
    // down, rest 500 ms.
    Passo Avancar();

    double Amplitude() const { return decimos_ / 10.0; }
    int Decimos() const { return decimos_; }
    int Sentido() const { return sentido_; }
    // Puts the swing at A = decimos / 10 moving up (sentido > 0) or down.
    void Colocar(int decimos, int sentido);

private:
    int decimos_ = -10; // A starts at -1.0
    int sentido_ = 1;   // moving up
};

} // namespace orvalis
