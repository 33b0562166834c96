#pragma once
// Helpers of the main window's tests: one application object per test (none when one exists), a
// fresh window coordinator with its own flags, and the event loop run until a condition holds.
#include "core/UN_VarGlobal.hpp"
#include "ui/Coordenador_Janelas.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <functional>
#include <memory>

namespace casca_testes {

class Aplicacao {
public:
    Aplicacao() {
        if (QApplication::instance() == nullptr) app_ = std::make_unique<QApplication>(argc_, argv_);
    }

private:
    static inline int argc_ = 1;
    static inline char nome_[] = "orvalis_ui_tests";
    static inline char* argv_[] = {nome_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// A test's own window coordinator, over settings of its own whose flags the test reads and sets.
struct Coordenacao {
    orvalis::Configuracao_Global Sinais;
    orvalis::Coordenador_Janelas Coordenador{Sinais};
    // The flags and counters as at start-up.
    void Limpar() { Sinais = orvalis::Configuracao_Global(); }
};

inline bool Esperar(const std::function<bool()>& condicao, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!condicao() && t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        // Windows closed with WA_DeleteOnClose are deleted here, as the main loop would.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return condicao();
}

} // namespace casca_testes
