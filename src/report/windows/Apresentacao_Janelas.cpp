/*
 * Presents a report in the desktop program. Mostrar_Espera disables every visible, enabled
 * top-level window and shows the busy window; Fechar_Espera closes that window and re-enables the
 * same windows. Mostrar_Reporte runs the viewer modally. Mostrar_Documento drives one document
 * through Imprimir_Documento, using this presentation on the shared report.
 */
#include "report/windows/Apresentacao_Janelas.hpp"

#include "documents/Documentos.hpp"
#include "report/UReporte.hpp"
#include "report/windows/UFEsperar.hpp"
#include "report/windows/UFRView.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Mostrar_Resultado.hpp"

#include <QApplication>

namespace orvalis {

Apresentacao_Janelas::Apresentacao_Janelas(QWidget* pai) : pai_(pai) {}

Apresentacao_Janelas::~Apresentacao_Janelas() {
    // The windows are re-enabled even if the writer never closed the busy window.
    Fechar_Espera();
}

void Apresentacao_Janelas::Mostrar_Espera() {
    // The windows of the program stay as they are but take no input while the pages are built.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Only windows enabled now are recorded, so windows disabled for other reasons stay
        // disabled afterwards.
        if (w->isVisible() && w->isEnabled()) {
            w->setEnabled(false);
            desactivadas_.append(w);
        }
    }
    // The busy window is created once and reused on later calls.
    if (!espera_) espera_ = std::make_unique<TFEsperar>(pai_);
    espera_->Mostrar();
}

void Apresentacao_Janelas::Fechar_Espera() {
    if (espera_) espera_->Fechar();
    for (const QPointer<QWidget>& w : desactivadas_)
        if (w) w->setEnabled(true);
    desactivadas_.clear();
}

void Apresentacao_Janelas::Mostrar_Reporte(TReporte& reporte) {
    TFRView visor(reporte, pai_);
    visor.exec();
}

void Apresentacao_Janelas::Avisar(const std::string& mensagem) {
    Dialogo(QStringLiteral("Reporte"), Qs(mensagem), QString(), QStringLiteral("TWarning"), pai_);
}

bool Mostrar_Documento(QWidget* pai, std::string_view nome, const Pedido_Documento& pedido) {
    Apresentacao_Janelas apresentacao(pai);
    const Resultado r = Imprimir_Documento(nome, pedido, Reporte(), apresentacao);
    // Calling this after the writer has already closed the busy window is harmless, because the
    // list was cleared.
    apresentacao.Fechar_Espera();
    // A document that failed half-way leaves nothing behind for the next one.
    if (!r) Reporte().Limpar();
    return Mostrar_Falha(r, QStringLiteral("Reporte"), pai);
}

} // namespace orvalis
