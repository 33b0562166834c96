#pragma once
// The about window, in two forms: the splash shown at start-up over the main window, which never
// holds the user (it closes by itself after a few seconds, or at the first click or key anywhere
// in the program, which still goes where it was meant), and the about window of the help menu
// (closed with its button). Without a title bar: dragging its title picture moves it.
#include <QDialog>
#include <QPoint>

namespace orvalis {

enum class Modo_Sobre { Apresentacao, Sobre };

class TSobre : public QDialog {
    Q_OBJECT
public:
    explicit TSobre(Modo_Sobre modo, QWidget* pai = nullptr);

    Modo_Sobre Modo() const { return modo_; }
    // How long the splash stays (ms); 0 for the about window.
    int Duracao() const;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    Modo_Sobre modo_;
    QWidget* titulo_ = nullptr;
    QPoint arrasto_;
    bool a_arrastar_ = false;
};

} // namespace orvalis
