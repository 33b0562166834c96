#pragma once
// How the main window and the slab editors talk. The main window raises requests (open a slab
// window on a new record, on a file or on the clone; close or save the active slab window); the
// editors answer them and keep the count of open slab windows; an editor that wrote a clone asks
// the main window for a new window. The requests are flags of the settings, polled by the windows'
// one-second timers; this coordinator is the only code of the windows that reads or writes them,
// each through a named operation, and it signals every change.
//
// It also keeps the counts of open windows (slab windows, catalogue list windows) and which project
// file each slab editor holds, so that one file is never edited in two windows at once.
#include "core/Regras_Principal.hpp"
#include "core/UN_VarGlobal.hpp"

#include <QObject>
#include <QPointer>
#include <filesystem>
#include <vector>

class QWidget;

namespace orvalis {

class Coordenador_Janelas : public QObject {
    Q_OBJECT
public:
    // cfg: the settings whose flags it keeps (the process's own, or a test's).
    explicit Coordenador_Janelas(Configuracao_Global& cfg, QObject* pai = nullptr);

    // --- The main window
    // Start-up: the close and save requests and the slab counter cleared.
    void Arrancar();
    // One more slab window, opening as `abertura` says (the counter goes up).
    void Pedir_Janela_Laje(Abertura_Laje abertura);
    // "&Fechar" and "&Guardar dados": the active slab window closes, or saves and closes.
    void Pedir_Fecho();
    void Pedir_Gravacao();
    // A clone file waits to be opened in a new slab window.
    bool Clone_Pendente() const;
    int Contador_Lajes() const;
    bool Laje_Aberta() const;
    Estado_Menus Menus(int janelas_filhas) const;
    // The program ends: no slab window is held open any more.
    void Terminar();
    Contador_Catalogos& Catalogos() { return catalogos_; }

    // --- A slab editor
    void Laje_Criada();  // a slab window exists
    void Laje_Fechada(); // one was destroyed: the counter goes down
    // What the window about to be shown must read; the request is consumed (a pending clone too).
    enum class Abertura { Nada, Ficheiro, Clone };
    Abertura Tomar_Pedido_Abertura();
    // A clone file was written: the main window opens it on its next tick.
    void Clone_Escrito();
    // The close or save request, for the active slab window; consumed.
    enum class Pedido_Fecho { Nenhum, Fechar, Guardar_E_Fechar };
    Pedido_Fecho Tomar_Pedido_Fecho();

    // --- Project files held by the editors
    // The editor now holds this file (after opening or saving it).
    void Registar_Ficheiro(QWidget* editor, const std::filesystem::path& ficheiro);
    void Esquecer_Editor(QWidget* editor);
    // The editor that holds the file, other than `excepto`; null when none.
    QWidget* Editor_Do_Ficheiro(const std::filesystem::path& ficheiro,
                                const QWidget* excepto = nullptr) const;

signals:
    // A flag or a counter changed.
    void Mudou();

private:
    Configuracao_Global& cfg_;
    Contador_Catalogos catalogos_;
    struct Ficheiro_Aberto {
        QPointer<QWidget> Editor;
        std::filesystem::path Caminho;
    };
    std::vector<Ficheiro_Aberto> ficheiros_;
};

// The coordinator of the program's windows, over the process's settings.
Coordenador_Janelas& Coordenador_Processo();

} // namespace orvalis
