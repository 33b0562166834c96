// Printing and export from the viewer come with their set-up windows; until then the viewer says so.
#include "report/windows/Janelas_Impressao.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Textos_Janelas.hpp"

namespace orvalis {
void Abrir_Impressao(QWidget* pai, const TReporte&, int) {
    Dialogo(QStringLiteral("Imprimir"), Texto_Proxima_Versao, QString(), QStringLiteral("TInformacao"), pai);
}
void Abrir_Exportacao(QWidget* pai, const TReporte&, int) {
    Dialogo(QStringLiteral("Exportar"), Texto_Proxima_Versao, QString(), QStringLiteral("TInformacao"), pai);
}
} // namespace orvalis
