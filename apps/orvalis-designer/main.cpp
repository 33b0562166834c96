// orvalis-designer: the desktop program. The settings are built before any window (folders, the
// manufacturer, the configuration file), then the main window shows with its splash, and the
// project files named on the command line open. Asking for the help or the version is answered
// before Qt starts, so it works where no display is.
#include "ui/Main.hpp"

#include "Linha_Comandos.hpp"
#include "core/Pastas.hpp"
#include "core/Sinais_Terminacao.hpp"
#include "core/UN_VarGlobal.hpp"
#include "report/render/Medidor_Texto_Qt.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Mostrar_Resultado.hpp"
#include "ui/Traducoes.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <filesystem>
#include <iostream>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    namespace designer = orvalis::designer;
    QElapsedTimer desde_inicio;
    desde_inicio.start();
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

    // Ctrl-C, SIGTERM and SIGHUP end the event loop, so that the private temporary folder goes
    // with the normal clean-up; Qt keeps its runtime files in that folder when the session gives it
    // none of its own.
    const int aviso_sinal = orvalis::Avisar_Terminacao_Por_Pipe();
    orvalis::Definir_Pasta_Execucao_Se_Falta();

    QApplication app(argc, argv);
    // The signal that asked the program to end (0: none); checked again before the main loop, since
    // a signal that came during a start-up dialog ended only that dialog's loop.
    static int sinal_recebido = 0;
    if (aviso_sinal >= 0) {
        auto* notificador = new QSocketNotifier(aviso_sinal, QSocketNotifier::Read, &app);
        QObject::connect(notificador, &QSocketNotifier::activated, &app, [aviso_sinal] {
            unsigned char numero = 0;
            while (::read(aviso_sinal, &numero, 1) > 0)
                sinal_recebido = numero;
            QApplication::exit(128 + sinal_recebido);
        });
    }
    // The application object takes out the options it knows; what is left are project files.
    const designer::Argumentos_Janelas argumentos = designer::Ler_Argumentos(argc, argv);
    if (!argumentos.Desconhecido.empty()) {
        designer::Escrever_Argumento_Desconhecido(std::cerr, argumentos.Desconhecido);
        return 2;
    }
    // Relative names are taken from the folder the program was started in.
    std::vector<std::filesystem::path> projectos;
    for (const std::string& f : argumentos.Ficheiros) {
        std::error_code erro;
        const std::filesystem::path absoluto = std::filesystem::absolute(f, erro);
        projectos.push_back(erro ? std::filesystem::path(f) : absoluto);
    }
    // Qt's own dialogs (file, colour and font pickers, standard buttons) in Portuguese.
    orvalis::Carregar_Traducoes_Qt(app);
    const QString titulo = orvalis::Qs(orvalis::Titulo_Aplicacao);
    QApplication::setApplicationName(titulo);
    QApplication::setApplicationVersion(orvalis::Qs(designer::Versao_Programa));
    // The desktop entry the windows belong to (its icon, its name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("pt.orvalis.Designer"));
    // Report writers measure their texts with the fonts the pages are drawn with.
    orvalis::Iniciar_Render();

    // Without its configuration file the program carries on with the defaults, after saying so.
    orvalis::Mostrar_Falha(
        orvalis::Inicializacao_Arranque(orvalis::Var_Global(), orvalis::Pastas_Do_Processo()), titulo,
        nullptr, QStringLiteral("TWarning"));

    if (sinal_recebido != 0) return 128 + sinal_recebido;

    orvalis::TMainForm janela;
    janela.showMaximized();
    janela.Arrancar(true);
    if (sinal_recebido != 0) return 128 + sinal_recebido;
    // The projects named on the command line, as "Abrir Laje" would open them.
    janela.Abrir_Projectos(projectos);
    // For timing start-up and exit: with ORVALIS_SAIR_AO_MOSTRAR set, the program quits as soon as
    // its main window takes input, as if the user had chosen "Sair", and says on standard error
    // when each moment came (milliseconds since the program started).
    const bool sair_ao_mostrar = qEnvironmentVariableIsSet("ORVALIS_SAIR_AO_MOSTRAR");
    if (sair_ao_mostrar)
        QTimer::singleShot(0, &janela, [&janela, &desde_inicio] {
            std::cerr << "orvalis-designer: pronto aos " << desde_inicio.elapsed() << " ms\n";
            janela.close();
        });
    const int estado = QApplication::exec();
    if (sair_ao_mostrar) std::cerr << "orvalis-designer: terminado aos " << desde_inicio.elapsed() << " ms\n";
    return estado;
}
