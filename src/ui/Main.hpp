#pragma once
// The main window: a multiple-document frame in which every slab project and every list window
// opens as a child window. Five picture buttons, the menu, a status bar with the description and a
// clock, and a one-second timer that hands a clone over to a new slab window and keeps the menu
// items that act on slab windows enabled only when there is one.
//
// The main window and the slab windows talk through the window coordinator: the main window raises
// the open and close requests, the slab windows answer them. The file menu lists the recent
// projects the coordinator keeps.
#include "core/Regras_Principal.hpp"
#include "ui/Coordenador_Janelas.hpp"

#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QMdiSubWindow;
class QTimer;
class QToolBar;
class QUrl;

namespace orvalis {

enum class Tipo_Prefabricado;
class Dialogos_Laje;
class Som_Botoes;
class TForm_NovaLaje;
class TSobre;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // coordenador: the process's when none is given.
    explicit TMainForm(QWidget* pai = nullptr, Coordenador_Janelas* coordenador = nullptr);
    ~TMainForm() override;

    QMdiArea* Area() const { return area_; }

    // Start-up once the window is shown: requests cleared, the buttons shown, and the about window
    // over it as a splash, which never holds the user: it fades in and closes by itself after a
    // moment or at the first click or key. Without the splash (tests) nothing shows over the window.
    void Arrancar(bool com_apresentacao);
    // The splash while it shows; null once it closed (or when there was none).
    QWidget* Apresentacao() const;

    // The button and menu actions.
    void Nova_Laje();
    void Abrir_Laje();
    void Criar_Clone();
    // A project file opened in a slab window as "Abrir Laje" does, without asking for it (files
    // named on the command line, one window each, in order). A file that cannot be read is said
    // by its slab window, which then closes; the main window stays.
    void Abrir_Projecto(const std::filesystem::path& ficheiro);
    void Abrir_Projectos(const std::vector<std::filesystem::path>& ficheiros);
    // An entry of "Projectos recentes": a file that is gone is said and leaves the list.
    void Abrir_Recente(const std::filesystem::path& ficheiro);
    // The "Projectos recentes" submenu of the file menu.
    QMenu* Menu_Recentes() const { return recentes_; }
    void Abrir_Lista_Prefabricados(Tipo_Prefabricado tipo);
    // "Pavimentos": a catalogue list window, unless three are open (then nothing, and null).
    QMdiSubWindow* Abrir_Lista_Pavimentos();
    // A catalogue list window was closed: its place is free again.
    void Lista_Catalogo_Fechada();
    Contador_Catalogos& Catalogos() { return coordenador_->Catalogos(); }
    Coordenador_Janelas& Coordenador() const { return *coordenador_; }

    // One tick of the one-second timer: status texts, clone hand-over, menu enabling.
    void Actualizar();

    // The number of child windows of the frame.
    int Janelas_Filhas() const;

    // "Guardar" (Ctrl+S) and "Guardar como" of the file menu, on the active slab window: save it
    // and keep it open; save it under a new name, which the window then belongs to.
    void Guardar_Laje_Activa();
    void Guardar_Laje_Activa_Como();
    // The slab window the file menu acts on: the current child window, when it is a slab window.
    TForm_NovaLaje* Laje_Activa() const;

    // The file dialogs and questions of every slab window opened from now on (tests answer them
    // instead of a user); the real dialogs when not given.
    void Definir_Dialogos_Laje(std::function<std::unique_ptr<Dialogos_Laje>()> fabrica);

    // The e-Mail picture: the user's mail program with a message to the maker's technical
    // department, through `abrir` (the system's "open" of the mailto address). When no mail
    // program answers, a message gives the address to copy.
    void Escrever_Ao_Fabricante(const std::function<bool(const QUrl&)>& abrir);
    static QString Endereco_Correio();

    // The status texts, as shown.
    QString Texto_Descricao() const;
    QString Texto_Relogio() const;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void Criar_Accoes();
    void Criar_Menus();
    void Criar_Botoes();
    void Criar_Barra_Estado();
    QMdiSubWindow* Abrir_Janela_Laje(Abertura_Laje abertura, const std::filesystem::path& ficheiro = {});
    void Actualizar_Recentes();
    void Abrir_Documento(const char* nome);
    void Abrir_Pagina(int banner);
    void Enviar_Correio();
    void Dados_Utilizador();
    void Sobre();
    void Edicao(const char* metodo);
    void Ladrilhar(bool horizontal);
    void Organizar_Icones();
    void Actualizar_Em_Linha();
    void Actualizar_Menus();

    QMdiArea* area_;
    QToolBar* botoes_ = nullptr;
    QLabel* descricao_ = nullptr;
    QLabel* relogio_ = nullptr;
    QTimer* temporizador_ = nullptr;
    QAction* fechar_ = nullptr;
    QAction* guardar_ = nullptr;
    QAction* guardar_laje_ = nullptr;
    QAction* guardar_como_ = nullptr;
    QAction* fechar_todas_ = nullptr;
    QMenu* recentes_ = nullptr;
    QList<QAction*> em_linha_; // actions that need the network
    Som_Botoes* som_ = nullptr;
    Coordenador_Janelas* coordenador_;
    QPointer<TSobre> apresentacao_;
    std::function<std::unique_ptr<Dialogos_Laje>()> dialogos_laje_;
    bool a_terminar_ = false;
};

// Whether the computer is on line: true only when the system's network information says so; when
// it cannot tell, the answer is no.
bool Computador_Em_Linha();

} // namespace orvalis
