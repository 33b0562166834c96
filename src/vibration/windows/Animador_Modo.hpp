#pragma once
// The mode animation of the diagrams window on one timer: a frame every 250 ms, and each rest the
// swing asks for is the timer waiting longer before the next step - the event loop keeps running
// through every rest, so the window stays responsive and the other tabs can be used at once.
#include "vibration/Animacao_Modo.hpp"

#include <QObject>
#include <QTimer>

namespace orvalis {

class Animador_Modo : public QObject {
    Q_OBJECT
public:
    enum class Estado {
        Parado,
        A_Correr,     // waiting for the next tick
        Pausa_Antes,  // the amplitude has moved; it is drawn when the rest ends
        Pausa_Depois, // the amplitude was drawn; the next tick comes when the rest ends
    };

    explicit Animador_Modo(QObject* pai = nullptr);

    // Starts (or resumes, from the amplitude it stopped at) and stops the swing.
    void Iniciar();
    void Parar();
    bool Activo() const { return estado_ != Estado::Parado; }
    Estado Estado_Actual() const { return estado_; }

    Animacao_Modo& Animacao() { return animacao_; }
    const QTimer& Temporizador() const { return temporizador_; }

signals:
    // The amplitude to draw now.
    void Quadro(double amplitude);

private:
    void Tique();
    void Desenhar(int pausa_depois);

    QTimer temporizador_;
    Animacao_Modo animacao_;
    Estado estado_ = Estado::Parado;
    int pausa_depois_ = 0;
};

} // namespace orvalis
