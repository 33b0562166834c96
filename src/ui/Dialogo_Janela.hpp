#pragma once
// The program's question and message box: a standard message box chosen by kind and button-set
// names ("TConfirmacao", "BSIM_NAO", ...), with its own caption, font and background colour.
// Returns 6 for Yes, 7 for No and 2 for Cancel (or when the box is closed without an answer).
#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace orvalis {

// cor_texto: the colour of the message (white on the grey of some questions); the usual one when
// not given.
int Dialogo(const QString& titulo, const QString& mensagem, const QFont& fonte, const QString& botoes,
            const QString& tipo, const QColor& fundo, QWidget* pai = nullptr,
            const QColor& cor_texto = QColor());

// The same with the program's usual font and background.
int Dialogo(const QString& titulo, const QString& mensagem, const QString& botoes, const QString& tipo,
            QWidget* pai = nullptr);

// Answer given instead of showing the box, for tests and batch runs: while set (non-zero), every
// Dialogo returns it at once.
void Definir_Resposta_Automatica(int resultado);

} // namespace orvalis
