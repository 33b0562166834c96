/*
 * Builds and runs a modal QMessageBox from a kind name and a button-set name, then maps the
 * clicked button back to a Yes, No or Cancel result. A process-wide automatic answer
 * short-circuits every call.
 */
#include "ui/Dialogo_Janela.hpp"

#include "core/Dialogo.hpp"
#include "ui/Estilo_Janelas.hpp"

#include <QMessageBox>
#include <QPalette>

namespace orvalis {
namespace {

// Zero means the box is shown. Any other value is returned by every Dialogo until it is set back
// to zero.
int resposta_automatica = 0;

QMessageBox::Icon Icone(T_Tipo tipo) {
    switch (tipo) {
    case T_Tipo::TWarning:
        return QMessageBox::Warning;
    case T_Tipo::TErro:
        return QMessageBox::Critical;
    case T_Tipo::TInformacao:
        return QMessageBox::Information;
    case T_Tipo::TCustom:
        return QMessageBox::NoIcon;
    case T_Tipo::TConfirmacao:
        return QMessageBox::Question;
    }
    // Reached only for a value outside the listed kinds.
    return QMessageBox::Question;
}

} // namespace

void Definir_Resposta_Automatica(int resultado) {
    resposta_automatica = resultado;
}

int Dialogo(const QString& titulo, const QString& mensagem, const QFont& fonte, const QString& botoes,
            const QString& tipo, const QColor& fundo, QWidget* pai, const QColor& cor_texto) {
    const T_Tipo t = Tipo_Por_Nome(tipo.toStdString());
    const Botoes_Dialogo b = Botoes_De(Botoes_Por_Nome(botoes.toStdString()));
    // Checked after the names are parsed but before any box is built, so tests and batch runs
    // create no widget.
    if (resposta_automatica != 0) return resposta_automatica;

    QMessageBox caixa(Icone(t), titulo, mensagem, QMessageBox::NoButton, pai);
    if (b.Sim) caixa.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    // Each button is taken as the last one in the list right after it is added, so the pointer is
    // the same object that clickedButton returns.
    QAbstractButton* sim = b.Sim ? caixa.buttons().back() : nullptr;
    if (b.Nao) caixa.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    QAbstractButton* nao = b.Nao ? caixa.buttons().back() : nullptr;
    QAbstractButton* cancelar = nullptr;
    if (b.Cancelar) {
        caixa.addButton(QStringLiteral("&Cancelar"), QMessageBox::RejectRole);
        cancelar = caixa.buttons().back();
        // Escape presses Cancel only when the set has that button.
        caixa.setEscapeButton(cancelar);
    }
    caixa.setFont(fonte);
    QPalette paleta = caixa.palette();
    paleta.setColor(QPalette::Window, fundo);
    if (cor_texto.isValid()) paleta.setColor(QPalette::WindowText, cor_texto);
    caixa.setPalette(paleta);
    caixa.setAutoFillBackground(true);
    caixa.exec();

    QAbstractButton* premido = caixa.clickedButton();
    if (premido != nullptr && premido == sim) return Resultado_Sim;
    if (premido != nullptr && premido == nao) return Resultado_Nao;
    (void)cancelar;
    // Both Cancel and a box closed without any button clicked end here.
    return Resultado_Cancelar;
}

int Dialogo(const QString& titulo, const QString& mensagem, const QString& botoes, const QString& tipo,
            QWidget* pai) {
    return Dialogo(titulo, mensagem, Fonte_Normal(), botoes, tipo, Cor_Janela::Fundo_Dialogo, pai);
}

} // namespace orvalis
