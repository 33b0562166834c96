/*
 * Makes a flat tool button that shows a picture at a given size, with its hint and a pointing-hand
 * cursor. The object name is set only when one is given.
 */
#include "ui/Botao_Imagem.hpp"

#include <QIcon>
#include <QToolButton>

namespace orvalis {

QToolButton* Botao_Imagem(const QPixmap& imagem, QSize tamanho, const QString& dica, QWidget* pai,
                          const QString& nome) {
    auto* b = new QToolButton(pai);
    if (!nome.isEmpty()) b->setObjectName(nome);
    b->setIcon(QIcon(imagem));
    b->setIconSize(tamanho);
    b->setToolTip(dica);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace orvalis
