/*
 * Builds the modal editing frame: a painted title band on top, a body layout that takes the spare
 * height, and a button row whose leading stretch pushes every added button to the right. showEvent
 * runs the window's focus hook and the fade in only on the first show. closeEvent lets a close
 * through only once the fade out is under way; before that, it defers to the window's own exit
 * rule.
 */
#include "ui/Janela_Edicao.hpp"

#include "ui/Desvanecer.hpp"
#include "ui/Estilo_Janelas.hpp"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orvalis {

Janela_Edicao::Janela_Edicao(const QString& titulo, QWidget* pai) : QDialog(pai) {
    setWindowTitle(titulo);
    setModal(true);
    // The two blanks keep the title text off the band's left edge.
    faixa_ = new QLabel(QStringLiteral("  ") + titulo, this);
    faixa_->setObjectName(QStringLiteral("Titulo"));
    faixa_->setMinimumHeight(36);
    Pintar_Faixa(faixa_, Faixa::Titulo_Modal);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(faixa_);
    corpo_ = new QVBoxLayout;
    // Stretch factor 1 gives the body all the spare height, so the band and the button row keep
    // their natural heights.
    layout->addLayout(corpo_, 1);
    botoes_ = new QHBoxLayout;
    botoes_->addStretch();
    layout->addLayout(botoes_);
}

QPushButton* Janela_Edicao::Botao(const QString& texto, const QString& nome, std::function<void()> accao) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(nome);
    // With neither auto-default nor default set, no button of the row becomes the dialog's
    // default, so Enter in a box presses nothing.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setMinimumWidth(100);
    connect(b, &QPushButton::clicked, this, [accao = std::move(accao)] {
        if (accao) accao();
    });
    botoes_->addWidget(b);
    return b;
}

void Janela_Edicao::Fechar() {
    Desaparecer_E_Fechar(this);
}

void Janela_Edicao::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // mostrada_ keeps a dialog that is hidden and shown again from repeating its focus setup and
    // its fade in.
    if (mostrada_) return;
    mostrada_ = true;
    Ao_Mostrar();
    Aparecer(this);
}

void Janela_Edicao::closeEvent(QCloseEvent* evento) {
    // While A_Desaparecer reports a fade out for this window, the close is the one that fade ends
    // with and goes to QDialog as usual.
    if (A_Desaparecer(this)) {
        QDialog::closeEvent(evento);
        return;
    }
    // The rule of the window runs once the close request has returned.
    evento->ignore();
    QTimer::singleShot(0, this, [this] { Ao_Pedir_Saida(); });
}

} // namespace orvalis
