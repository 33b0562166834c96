#pragma once
// A picture that acts as a button: the picture at a given size, flat until the pointer is over it,
// with its hint. Pressing it shows it pressed (the picture's highlighted state).
#include <QPixmap>
#include <QSize>
#include <QString>

class QToolButton;
class QWidget;

namespace orvalis {

QToolButton* Botao_Imagem(const QPixmap& imagem, QSize tamanho, const QString& dica, QWidget* pai,
                          const QString& nome = {});

} // namespace orvalis
