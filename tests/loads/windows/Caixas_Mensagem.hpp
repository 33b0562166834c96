#pragma once
// The program's message boxes met by a window test: each one shown is read and answered.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <vector>

namespace orvalis_testes {

// The message boxes shown while it lives: each one is read and answered (the button whose text
// holds `resposta`, or the box's first button).
class Caixas_Mensagem {
public:
    struct Vista {
        QString Titulo, Texto;
        QColor Fundo, Texto_Cor;
    };
    std::vector<Vista> Vistas;

    explicit Caixas_Mensagem(QString resposta = {}) : resposta_(std::move(resposta)) {
        temporizador_.setInterval(10);
        QObject::connect(&temporizador_, &QTimer::timeout, [this] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (caixa == nullptr || caixa->buttons().isEmpty()) return;
            Vistas.push_back({caixa->windowTitle(), caixa->text(), caixa->palette().color(QPalette::Window),
                              caixa->palette().color(QPalette::WindowText)});
            QAbstractButton* botao = caixa->buttons().front();
            for (QAbstractButton* b : caixa->buttons())
                if (!resposta_.isEmpty() && b->text().contains(resposta_)) botao = b;
            botao->click();
        });
        temporizador_.start();
    }

    std::vector<QString> Textos() const {
        std::vector<QString> t;
        for (const Vista& v : Vistas)
            t.push_back(v.Texto);
        return t;
    }

private:
    QString resposta_;
    QTimer temporizador_;
};

} // namespace orvalis_testes
