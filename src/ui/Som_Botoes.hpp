#pragma once
// The click the main window's five buttons make when pressed: the data tree's "Res/Som/Som.Wav",
// played without waiting for it to end. Silent, and saying nothing, when the program was built
// without Qt Multimedia, when the file is missing, when the computer has no sound output, and on
// the offscreen platform of tests and batch runs.
#include <QObject>
#include <QString>

namespace orvalis {

class Som_Botoes : public QObject {
    Q_OBJECT
public:
    explicit Som_Botoes(QObject* pai = nullptr);

    // The sound file looked up in the data tree (found without regard to case); empty when missing.
    static QString Ficheiro();
    // True when this build and this computer can play it.
    bool Disponivel() const;
    // Starts the click; returns at once.
    void Tocar();

private:
    QObject* efeito_ = nullptr; // the sound effect, made at the first press
    bool tentado_ = false;
};

} // namespace orvalis
