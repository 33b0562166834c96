/*
 * Finds the click sound in the data tree, checks once whether this build and computer can play it,
 * and keeps one sound effect, made at the first press and restarted on each later press.
 */
#include "ui/Som_Botoes.hpp"

#include "core/Procurar_Ficheiro.hpp"
#include "core/UN_VarGlobal.hpp"
#include "ui/Conversoes_Qt.hpp"

#include <QGuiApplication>
#include <filesystem>

#ifdef ORVALIS_COM_MULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#endif

namespace orvalis {
namespace fs = std::filesystem;

Som_Botoes::Som_Botoes(QObject* pai) : QObject(pai) {}

QString Som_Botoes::Ficheiro() {
    const fs::path caminho =
        Procurar_Ficheiro(fs::path(Var_Global().Caminho_Exe) / "Res" / "Som" / "Som.Wav");
    std::error_code erro;
    // The non-throwing overload: an unreadable path counts as missing instead of raising an
    // exception.
    return fs::is_regular_file(caminho, erro) ? Qs_Caminho(caminho) : QString();
}

bool Som_Botoes::Disponivel() const {
#ifdef ORVALIS_COM_MULTIMEDIA
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return false;
    return !QMediaDevices::audioOutputs().isEmpty() && !Ficheiro().isEmpty();
#else
    return false;
#endif
}

void Som_Botoes::Tocar() {
#ifdef ORVALIS_COM_MULTIMEDIA
    // Only the first press checks and builds the effect; when sound was unavailable, efeito_ stays
    // null and every later press is silent without checking again.
    if (!tentado_) {
        tentado_ = true;
        if (!Disponivel()) return;
        auto* efeito = new QSoundEffect(this);
        efeito->setSource(QUrl::fromLocalFile(Ficheiro()));
        efeito->setVolume(0.6f);
        efeito_ = efeito;
    }
    if (auto* efeito = qobject_cast<QSoundEffect*>(efeito_)) {
        // A press while the last click still sounds starts it again.
        efeito->stop();
        efeito->play();
    }
#endif
}

} // namespace orvalis
