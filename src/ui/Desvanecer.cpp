/*
 * Fades a window's opacity in four timed steps, each step scheduling the next through a
 * single-shot timer tied to the window. A property set on the window marks that it is fading out,
 * so a second fade-out request does nothing and its closeEvent can tell.
 */
#include "ui/Desvanecer.hpp"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>

namespace orvalis {
namespace {

bool Sem_Opacidade() {
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

const char* const propriedade_saida = "orvalis_a_desaparecer";

// Step i sets niveis[i] / 255 as the opacity (126 gives about 0.49). After step 3 it closes the
// window when `fechar` says so. The timer uses the window as its context and the QPointer is
// checked, so a window destroyed mid-fade ends the chain.
void Passo(QPointer<QWidget> janela, const std::array<int, 4>& niveis, int i, int intervalo, bool fechar) {
    if (janela.isNull()) return;
    if (i >= 4) {
        if (fechar) janela->close();
        return;
    }
    janela->setWindowOpacity(niveis[static_cast<std::size_t>(i)] / 255.0);
    QTimer::singleShot(intervalo, janela, [janela, niveis, i, intervalo, fechar] {
        Passo(janela, niveis, i + 1, intervalo, fechar);
    });
}

} // namespace

void Aparecer(QWidget* janela) {
    if (janela == nullptr || Sem_Opacidade()) return;
    Passo(QPointer<QWidget>(janela), {63, 126, 189, 252}, 0, 75, false);
}

void Aparecer_Ate(QWidget* janela, int opacidade) {
    if (janela == nullptr || Sem_Opacidade()) return;
    // The opacity is clamped to 0..255 first: 200 gives the steps 50, 100, 150 and 200.
    const int alvo = opacidade < 0 ? 0 : opacidade > 255 ? 255 : opacidade;
    Passo(QPointer<QWidget>(janela), {alvo / 4, alvo / 2, alvo * 3 / 4, alvo}, 0, 75, false);
}

void Desaparecer_E_Fechar(QWidget* janela) {
    if (janela == nullptr || A_Desaparecer(janela)) return;
    // Set before anything else, offscreen too, so the close that follows already sees
    // A_Desaparecer true.
    janela->setProperty(propriedade_saida, true);
    if (Sem_Opacidade()) {
        janela->close();
        return;
    }
    Passo(QPointer<QWidget>(janela), {192, 129, 66, 3}, 0, 150, true);
}

bool A_Desaparecer(const QWidget* janela) {
    return janela != nullptr && janela->property(propriedade_saida).toBool();
}

} // namespace orvalis
