/*
 * A QLabel that runs a stored action. Depending on the trigger chosen at construction, it acts on
 * a left click released inside it or on a left double click. Tab gives it the focus, and it then
 * acts on Return, Enter or space. Rotulo_Clique and Rotulo_Duplo build the two kinds.
 */
#include "ui/Rotulos_Accao.hpp"

#include <QKeyEvent>
#include <QMouseEvent>

namespace orvalis {

Rotulo_Accao::Rotulo_Accao(const QString& texto, QWidget* pai, Gatilho gatilho, std::function<void()> accao)
    : QLabel(texto, pai), gatilho_(gatilho), accao_(std::move(accao)) {
    // Only click labels show the pointing hand.
    if (gatilho_ == Gatilho::Clique) setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void Rotulo_Accao::mouseReleaseEvent(QMouseEvent* e) {
    // The release must land inside the label, so moving off it before releasing cancels the click.
    // An empty action is never called.
    if (gatilho_ == Gatilho::Clique && e->button() == Qt::LeftButton && isEnabled() &&
        rect().contains(e->position().toPoint()) && accao_)
        accao_();
    // The event still reaches QLabel.
    QLabel::mouseReleaseEvent(e);
}

void Rotulo_Accao::mouseDoubleClickEvent(QMouseEvent* e) {
    if (gatilho_ == Gatilho::Duplo_Clique && e->button() == Qt::LeftButton && isEnabled() && accao_) accao_();
    QLabel::mouseDoubleClickEvent(e);
}

void Rotulo_Accao::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) && isEnabled() && accao_) {
        accao_();
        // Activation keys are consumed. All other keys go on to QLabel.
        return;
    }
    QLabel::keyPressEvent(e);
}

Rotulo_Accao* Rotulo_Clique(const QString& texto, QWidget* pai, std::function<void()> accao) {
    return new Rotulo_Accao(texto, pai, Rotulo_Accao::Gatilho::Clique, std::move(accao));
}

Rotulo_Accao* Rotulo_Duplo(QWidget* pai, std::function<void()> accao) {
    return new Rotulo_Accao(QString(), pai, Rotulo_Accao::Gatilho::Duplo_Clique, std::move(accao));
}

} // namespace orvalis
