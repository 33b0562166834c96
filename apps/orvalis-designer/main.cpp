// orvalis-designer: the desktop program. The settings are built before any window (folders, the
// manufacturer, the configuration file), then the main window shows with its splash.
#include "ui/Main.hpp"

#include "core/Pastas.hpp"
#include "core/UN_VarGlobal.hpp"
#include "report/render/Medidor_Texto_Qt.hpp"
#include "ui/Mostrar_Resultado.hpp"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString titulo = QString::fromUtf8(orvalis::Titulo_Aplicacao.data(),
                                             static_cast<qsizetype>(orvalis::Titulo_Aplicacao.size()));
    QApplication::setApplicationName(titulo);
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    // Report writers measure their texts with the fonts the pages are drawn with.
    orvalis::Iniciar_Render();

    // Without its configuration file the program carries on with the defaults, after saying so.
    orvalis::Mostrar_Falha(
        orvalis::Inicializacao_Arranque(orvalis::Var_Global(), orvalis::Pastas_Do_Processo()), titulo,
        nullptr, QStringLiteral("TWarning"));

    orvalis::TMainForm janela;
    janela.showMaximized();
    janela.Arrancar(true);
    return QApplication::exec();
}
