#pragma once
// Labels that act: a click (the page labels of the slab editor open their editing window) or a
// double click (the path label, the configuration picture). A label that acts is reachable from
// the keyboard too: it takes the focus with Tab and acts on Enter or the space bar.
#include <QLabel>
#include <functional>

namespace orvalis {

class Rotulo_Accao : public QLabel {
public:
    enum class Gatilho { Clique, Duplo_Clique };
    Rotulo_Accao(const QString& texto, QWidget* pai, Gatilho gatilho, std::function<void()> accao);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    Gatilho gatilho_;
    std::function<void()> accao_;
};

// A label that acts when clicked.
Rotulo_Accao* Rotulo_Clique(const QString& texto, QWidget* pai, std::function<void()> accao);
// A label that acts on a double click.
Rotulo_Accao* Rotulo_Duplo(QWidget* pai, std::function<void()> accao);

} // namespace orvalis
