#pragma once
// Window fades: in on show (opacity 63, 126, 189, 252 of 255, 75 ms apart), out on close (192, 129,
// 66, 3, 150 ms apart). Driven by timers, so the event loop never blocks; skipped where the
// platform has no window opacity (the offscreen platform of tests and batch runs).
class QWidget;

namespace orvalis {

// Starts the fade-in of a window that is being shown.
void Aparecer(QWidget* janela);
// The same fade-in, to a given opacity (0..255) in four equal steps: a window that stays a little
// see-through.
void Aparecer_Ate(QWidget* janela, int opacidade);

// Fades the window out, then closes it (close() runs after the last step). A window that is
// already fading out is left alone.
void Desaparecer_E_Fechar(QWidget* janela);

// True while a window is fading out (its closeEvent should then accept at once).
bool A_Desaparecer(const QWidget* janela);

} // namespace orvalis
