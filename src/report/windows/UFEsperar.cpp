/*
 * A non-modal busy dialog. Mostrar resets the spinner, sets the wait cursor, shows the window,
 * starts the one-second timer and lets the window paint. Fechar stops the timer, restores the
 * cursor and hides the window. Tique advances the spinner by setting its label to Rodizio of the
 * new count. The destructor calls Fechar, so a window destroyed while shown still gives back the
 * cursor.
 */
#include "report/windows/UFEsperar.hpp"

#include "report/Textos_Visor_Reporte.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Estilo_Janelas.hpp"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>

namespace orvalis {

// The spinner label and its timer are created in the initialiser list as children of the dialog,
// so the dialog deletes them.
TFEsperar::TFEsperar(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::FramelessWindowHint), rodizio_(new QLabel(this)),
      relogio_(new QTimer(this)) {
    setObjectName(QStringLiteral("TFEsperar"));
    setWindowTitle(QStringLiteral("Aguarde"));
    setModal(false);
    auto* grelha = new QGridLayout(this);
    grelha->setContentsMargins(24, 18, 24, 18);
    grelha->setHorizontalSpacing(18);
    auto* gerar = new QLabel(Qs(Texto_Gerar_Impressao), this);
    auto* aguarde = new QLabel(Qs(Texto_Aguarde), this);
    gerar->setObjectName(QStringLiteral("Gerar"));
    aguarde->setObjectName(QStringLiteral("Aguarde"));
    Definir_Texto(gerar, Fonte_Janela("Verdana", 11, true), QColor(0, 64, 128));
    Definir_Texto(aguarde, Fonte_Janela("Verdana", 9), QColor(60, 60, 60));
    rodizio_->setObjectName(QStringLiteral("Rodizio"));
    Definir_Texto(rodizio_, Fonte_Janela("Courier New", 20, true), QColor(0, 96, 191));
    rodizio_->setFixedWidth(30);
    rodizio_->setAlignment(Qt::AlignCenter);
    // The spinner spans both text rows in column 0, to the left of the two lines.
    grelha->addWidget(rodizio_, 0, 0, 2, 1);
    grelha->addWidget(gerar, 0, 1);
    grelha->addWidget(aguarde, 1, 1);
    setStyleSheet(QStringLiteral("QDialog#TFEsperar { background: #f4f6fa; border: 2px solid #0060bf; }"));
    rodizio_->setText(Qs(Rodizio(0)));
    relogio_->setInterval(1000);
    // The timer is only connected here; it starts in Mostrar.
    connect(relogio_, &QTimer::timeout, this, &TFEsperar::Tique);
}

TFEsperar::~TFEsperar() {
    Fechar();
}

void TFEsperar::Mostrar() {
    tiques_ = 0;
    rodizio_->setText(Qs(Rodizio(0)));
    // QApplication keeps override cursors on a stack, and each set needs its own restore. The flag
    // pushes one cursor at most, however many times Mostrar is called.
    if (!cursor_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursor_ = true;
    }
    show();
    raise();
    // Only non-input events are handled, so clicks and keys made during the caller's work are not
    // acted on before the work begins.
    relogio_->start();
    // The writer works on this thread: let the window paint before it starts.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFEsperar::Fechar() {
    relogio_->stop();
    // The cursor is restored only if this window set it, so repeated calls, such as the destructor
    // after an explicit Fechar, never pop another owner's cursor.
    if (cursor_) {
        QApplication::restoreOverrideCursor();
        cursor_ = false;
    }
    hide();
}

void TFEsperar::Tique() {
    ++tiques_;
    rodizio_->setText(Qs(Rodizio(tiques_)));
}

// The label's text is the last value Rodizio produced for the current count.
QString TFEsperar::Rodizio_Actual() const {
    return rodizio_->text();
}

} // namespace orvalis
