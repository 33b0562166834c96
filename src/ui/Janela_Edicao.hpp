#pragma once
// The frame of a modal editing window: the title band, the body, the row of buttons at the bottom
// right, the fade in when first shown and out when left. Leaving by the window's close box goes
// through Ao_Pedir_Saida, which each window gives its own rule (store what changed, or accept and
// stay open when the values cannot be accepted); the window closes once its fade has run.
#include <QDialog>
#include <functional>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orvalis {

class Janela_Edicao : public QDialog {
    Q_OBJECT
public:
    // titulo: the window title; the band shows it after two blanks.
    explicit Janela_Edicao(const QString& titulo, QWidget* pai = nullptr);

    QLabel* Faixa() const { return faixa_; }
    // Where the window's own controls go, between the band and the buttons.
    QVBoxLayout* Corpo() const { return corpo_; }
    // A button of the bottom row; Enter never presses it (Enter moves between boxes).
    QPushButton* Botao(const QString& texto, const QString& nome, std::function<void()> accao);
    // The bottom row itself: a window may put its own controls before the stretch that pushes the
    // buttons to the right.
    QHBoxLayout* Linha_Botoes() const { return botoes_; }

    // Fades out, then closes.
    void Fechar();

protected:
    // The close box was used: by default the window fades out and closes.
    virtual void Ao_Pedir_Saida() { Fechar(); }
    // The first time the window shows (before its fade in): the window sets its focus.
    virtual void Ao_Mostrar() {}

    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    QLabel* faixa_;
    QVBoxLayout* corpo_;
    QHBoxLayout* botoes_;
    bool mostrada_ = false;
};

} // namespace orvalis
