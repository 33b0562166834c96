#pragma once
// What the main window decides, kept apart from the window so that it can be checked on its own:
// the requests that open a slab window, the path label of a new slab window, which menu items are
// enabled, how many catalogue list windows may be open, the arrangement of the child windows and
// whether the program may end.
#include "core/Projecto_Record.hpp"
#include "core/UN_VarGlobal.hpp"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace orvalis {

// How the next slab window starts: on the new-record default, on a project file the user picks, or
// on the clone file another slab window has just written.
enum class Abertura_Laje { Nova, Ficheiro, Clone };

// Marks the request for one more slab window in the settings: the slab counter goes up and the
// open flags tell the window, when it is shown, what to read. A clone request is consumed here
// (Clone_Pendente cleared), so that the one-second timer opens one window per clone even if the
// new window never gets to read the clone file.
void Pedir_Janela_Laje(Configuracao_Global& cfg, Abertura_Laje abertura);

// What a new slab record takes from the settings: the working folder, the manufacturer of the
// configuration file and the given date.
Parametros_Registo_Novo Parametros_Registo_Novo_De(const Configuracao_Global& cfg,
                                                   std::chrono::year_month_day data);

// The path label of a new slab window, from the record's file path (UTF-8): the path itself when it
// has at most 60 characters, otherwise "(Path) " followed by its last four components (the last
// three folders and the file name). A long path with fewer components is shown whole after
// "(Path) ".
std::string Rotulo_Caminho_Novo(std::string_view ficheiro);

// Enabling of the items that act on slab windows: "&Fechar" and "&Guardar dados" while the slab
// counter is above zero, "Fechar Todas" while any child window exists.
struct Estado_Menus {
    bool Fechar = false;
    bool Guardar = false;
    bool Fechar_Todas = false;
    bool operator==(const Estado_Menus&) const = default;
};
Estado_Menus Estado_Menus_De(int contador_lajes, int janelas_filhas);

// The catalogue list windows: at most three open at a time; each one gives its place back when it
// closes.
class Contador_Catalogos {
public:
    static constexpr int Maximo = 3;

    bool Pode_Abrir() const { return abertos_ < Maximo; }
    // Takes a place; false (and nothing taken) when three are open.
    bool Abrir();
    // Gives a place back; never below zero.
    void Fechar();
    int Abertos() const { return abertos_; }

private:
    int abertos_ = 0;
};

// A rectangle of the child window area, in pixels.
struct Retangulo_Janela {
    int X = 0, Y = 0, Largura = 0, Altura = 0;
    bool operator==(const Retangulo_Janela&) const = default;
};

// Tiles n windows over an area: "Horizontal" stacks them one above the other, each as wide as the
// area; "Vertical" sets them side by side, each as high as the area. The pieces cover the area
// exactly (the last one takes the remainder). Nothing for n <= 0 or an empty area.
std::vector<Retangulo_Janela> Ladrilhar_Janelas(int n, int largura, int altura, bool horizontal);

// Whether the program may end after the child windows were asked to close: not while any of them
// is still open (the user of a slab window cancelled the question about saving). The slab windows'
// Laje_Aberta flag cannot tell this: it is one flag for all of them, cleared by whichever closes
// first, and a flag left set with no window left must not hold the program open.
bool Pode_Terminar(int janelas_restantes);

} // namespace orvalis
