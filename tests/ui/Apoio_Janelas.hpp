#pragma once
// Helpers of the window tests: the application object, a modal window answered from inside its
// own event loop, and the event loop run until a condition holds.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace orvalis_testes {

// The application object of the test program: made by the first test that needs one and kept
// until the program ends (a second application object made after the first was destroyed can
// meet window-system events the first left behind).
class Aplicacao {
public:
    Aplicacao() {
        if (QApplication::instance() == nullptr) new QApplication(argc_, argv_);
    }

private:
    static inline int argc_ = 1;
    static inline char nome_[] = "orvalis_ui_tests";
    static inline char* argv_[] = {nome_, nullptr};
};

// Runs `accao` on the modal window of type T as soon as it is open (polled from the event loop),
// so that the test can act inside a window that another call shows with exec().
template <class T> void Quando_Aberta(std::function<void(T*)> accao) {
    auto* temporizador = new QTimer;
    temporizador->setInterval(10);
    QObject::connect(temporizador, &QTimer::timeout, [temporizador, accao] {
        if (auto* janela = qobject_cast<T*>(QApplication::activeModalWidget())) {
            temporizador->stop();
            temporizador->deleteLater();
            accao(janela);
        }
    });
    temporizador->start();
}

// Processes events until the condition holds or the time runs out; returns the condition.
inline bool Esperar(const std::function<bool()>& condicao, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!condicao() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condicao();
}

} // namespace orvalis_testes
