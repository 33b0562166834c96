// orvalis-designer: the desktop program. The settings are built before any window (folders, the
// manufacturer, the configuration file), then the main window shows with its splash. Asking for the
// help or the version is answered before Qt starts, so it works where no display is.
#include "ui/Main.hpp"

#include "Linha_Comandos.hpp"
#include "core/Pastas.hpp"
#include "core/UN_VarGlobal.hpp"
#include "report/render/Medidor_Texto_Qt.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Traducoes.hpp"

#include <QApplication>
#include <iostream>

int main(int argc, char** argv) {
    namespace designer = orvalis::designer;
    switch (designer::Ler_Pedido(argc, argv)) {
    case designer::Pedido_Arranque::Ajuda:
        designer::Escrever_Ajuda(std::cout);
        return 0;
    case designer::Pedido_Arranque::Versao:
        designer::Escrever_Versao(std::cout);
        return 0;
    case designer::Pedido_Arranque::Janelas:
        break;
    }

    QApplication app(argc, argv);
    // The application object takes out the options it knows; the program itself takes none.
    if (argc > 1) {
        designer::Escrever_Argumento_Desconhecido(std::cerr, argv[1]);
        return 2;
    }
    // Qt's own dialogs (file, colour and font pickers, standard buttons) in Portuguese.
    orvalis::Carregar_Traducoes_Qt(app);
    const QString titulo = orvalis::Qs(orvalis::Titulo_Aplicacao);
    QApplication::setApplicationName(titulo);
    QApplication::setApplicationVersion(orvalis::Qs(designer::Versao_Programa));
    // Report writers measure their texts with the fonts the pages are drawn with.
    orvalis::Iniciar_Render();

    const auto arranque =
        orvalis::Inicializacao_Arranque(orvalis::Var_Global(), orvalis::Pastas_Do_Processo());
    // Without its configuration file the program carries on with the defaults, after saying so.
    if (arranque.Mensagem)
        orvalis::Dialogo(titulo, orvalis::Qs(*arranque.Mensagem), QString(),
                         QStringLiteral("TWarning"));

    orvalis::TMainForm janela;
    janela.showMaximized();
    janela.Arrancar(true);
    return QApplication::exec();
}
