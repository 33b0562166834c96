#pragma once
// How the main window and the slab editors talk. The main window raises requests (open a slab
// window on a new record, on a file or on the clone; close or save the active slab window); the
// editors answer them and keep the count of open slab windows; an editor that wrote a clone asks
// the main window for a new window. The requests are flags of the settings, polled by the windows'
// one-second timers; this coordinator is the only code of the windows that reads or writes them,
// each through a named operation, and it signals every change.
//
// It also keeps the counts of open windows (slab windows, catalogue list windows), which project
// file each slab editor holds, so that one file is never edited in two windows at once, and the
// recent-projects list of the file menu, which the editors feed as they open and save files.
#include "core/Projectos_Recentes.hpp"
#include "core/Regras_Principal.hpp"
#include "core/UN_VarGlobal.hpp"

#include <QObject>
#include <QPointer>
#include <deque>
#include <filesystem>
#include <vector>

class QWidget;

namespace orvalis {

class Coordenador_Janelas : public QObject {
    Q_OBJECT
public:
    // cfg: the settings whose flags it keeps (the process's own, or a test's); ficheiro_recentes:
    // the file of the recent-projects list, none to keep the list in memory only.
    explicit Coordenador_Janelas(Configuracao_Global& cfg, QObject* pai = nullptr,
                                 std::filesystem::path ficheiro_recentes = {});

    // --- The main window
    // Start-up: the close and save requests and the slab counter cleared.
    void Arrancar();
    // One more slab window, opening as `abertura` says (the counter goes up).
    void Pedir_Janela_Laje(Abertura_Laje abertura);
    // One more slab window on the given project file, read without asking the user (a file named
    // on the command line, an entry of the recent list).
    void Pedir_Janela_Laje(const std::filesystem::path& ficheiro);
    // Requests made here are answered in the order they were made, one by each window shown, so
    // that several windows opened at once (the files of the command line) each read their own;
    // the flags of the settings always tell what the next window reads. Flags set by other means
    // are answered when no request made here waits.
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
    // For a request on a given file, `ficheiro` (when given) receives it; it is left empty when
    // the user is to choose the file.
    enum class Abertura { Nada, Ficheiro, Clone };
    Abertura Tomar_Pedido_Abertura(std::filesystem::path* ficheiro = nullptr);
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

    // --- The recent-projects list
    // Every change reads the list file again first (another copy of the program may have changed
    // it) and writes it back; a list file that cannot be written leaves the list in memory only.
    const Projectos_Recentes& Recentes() const { return recentes_; }
    // An editor opened or saved this project file: it goes to the top of the list.
    void Projecto_Usado(const std::filesystem::path& ficheiro);
    void Retirar_Recente(const std::filesystem::path& ficheiro);
    void Limpar_Recentes();
    // The list as the file holds it now.
    void Reler_Recentes();

signals:
    // A flag or a counter changed.
    void Mudou();
    // The recent-projects list changed.
    void Recentes_Mudaram();

private:
    Configuracao_Global& cfg_;
    Contador_Catalogos catalogos_;
    struct Ficheiro_Aberto {
        QPointer<QWidget> Editor;
        std::filesystem::path Caminho;
    };
    std::vector<Ficheiro_Aberto> ficheiros_;
    struct Pedido {
        Abertura Tipo;
        std::filesystem::path Ficheiro; // empty: the user picks the file
    };
    std::deque<Pedido> pedidos_; // open requests not yet taken, oldest first
    std::filesystem::path ficheiro_recentes_;
    Projectos_Recentes recentes_;

    template <class Mudanca> void Mudar_Recentes(Mudanca mudanca);
};

// The coordinator of the program's windows, over the process's settings, with the recent-projects
// list of the user folder.
Coordenador_Janelas& Coordenador_Processo();

} // namespace orvalis
