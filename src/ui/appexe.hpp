#pragma once
// TWinApp: starts another program and keeps hold of it. The program runs on its own (it outlives
// the launcher unless Fechar_Ao_Destruir asks otherwise); the launcher remembers its process
// number to tell whether it still runs, to ask it to close (SIGTERM) or to end it (SIGKILL).
//
// Another program's windows cannot be found from here (the window system does not tell which
// process owns a window), so Janela_Principal is always 0: running an already running program does
// not raise its window and returns 0, and Esperar_Janela has no effect.
#include <QString>
#include <QtGlobal>

namespace orvalis {

class TWinApp {
public:
    TWinApp(const QString& comando, const QString& pasta_trabalho, const QString& parametro);
    ~TWinApp();
    TWinApp(const TWinApp&) = delete;
    TWinApp& operator=(const TWinApp&) = delete;

    // True while the started program has not ended.
    bool Esta_A_Correr() const;

    // The program's main window; 0 when unknown (always, see above).
    quintptr Janela_Principal() const { return 0; }

    // Starts the program (or, when it already runs, tries to bring it forward: 1 when it has a
    // window, else 0). The working folder applies when it is not blank; the parameter, when not
    // blank, is handed over as one argument. With `esperar` the call returns when the program has
    // ended. 0 when the program cannot be started, 1 otherwise.
    int Correr(bool esperar);

    // Asks the program to close; ends it at once.
    void Fechar();
    void Terminar();

    qint64 Processo() const { return processo_; }

    bool Fechar_Ao_Destruir = true;
    bool Esperar_Janela = false;

private:
    QString comando_, pasta_, parametro_;
    qint64 processo_ = 0;
};

} // namespace orvalis
