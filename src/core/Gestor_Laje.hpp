#pragma once
// What the slab editor decides, apart from its widgets: the changed / saved / dimensioned flags
// and the question on closing, how an editing window's copy of the record is taken back, what a
// choice of the slab-type list writes into the record, the steps of the roll-up and roll-down of
// the window, and the texts each page shows from the record.
#include "core/Projecto_Record.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace orvalis {

// The three flags of a slab editor.
struct Estado_Edicao_Laje {
    bool Alterado = false;     // some editing action happened since the window opened
    bool Guardado = false;     // saved after the last editing action
    bool Dimensionado = false; // a slab type was chosen in the calculation manager

    void Marcar_Alteracao() {
        Alterado = true;
        Guardado = false;
    }
    void Marcar_Gravacao() { Guardado = true; }
    // A window never changed, or saved after its last change, closes without asking.
    bool Perguntar_Ao_Fechar() const { return Alterado && !Guardado; }
};

// How the record comes back from an editing window: the project information and loads windows
// hand it back only when the user accepted; the geometry window always.
enum class Devolucao_Registo { Se_Aceite, Sempre };

// Takes the editing window's copy back into the editor's record when the rule allows it; the
// accepted byte is then cleared and the window marked changed. Returns whether it was taken.
bool Receber_Copia(Registo_Laje& laje, const Registo_Laje& copia, Devolucao_Registo modo,
                   Estado_Edicao_Laje& estado);

// A choice of the slab-type list: the code (both copies), its text and the panel title (Windows-1252,
// cut to 50 characters), and the restraints of the ends the panel shows (Encastramentos_Do_Painel),
// at A and B with their texts; a panel that proposes none leaves them as they were.
void Escolher_Painel(Registo_Laje& laje, std::int32_t codigo, std::string_view titulo_win1252);

// Row (1..6) and column (1..12) of the slab-type list for a configuration code; row 0 and column 0
// when the list does not offer the code (rows 7 to 9, codes that are not accepted).
struct Posicao_Lista {
    int Linha = 0;
    int Coluna = 0;
};
Posicao_Lista Posicao_Do_Codigo(std::int32_t codigo);

// The manufacturer name a slab editor keeps: the catalogue base name without blanks, 20
// characters at most.
std::string Nome_Fabricante_Curto(std::string_view p_fabricante);
// What the editor's own record holds as manufacturer name after it made a clone.
inline constexpr std::string_view Fabricante_Nome_Apos_Clone = " Orvalis ";

// Closing a slab editor whose project changed since it was opened or last saved (or a project
// never saved that was changed) asks "Guardar as alterações?" with Sim / Não / Cancelar; `nome`
// (UTF-8) says which project, when several are asked about in turn (the program ending).
Pedido_Dialogo Pergunta_Guardar_Ao_Fechar(std::string_view nome);
// The project as that question names it: the project file's name, else its identification, else
// "Laje nova".
std::string Nome_Laje_Pergunta(const std::filesystem::path& ficheiro, std::string_view identificacao);

// What closing a slab editor comes to.
enum class Fecho_Laje {
    Fechar,           // nothing to save, or the user said No: the changes go
    Guardar_E_Fechar, // Yes: save first; the window closes only once the project is written
    Ficar,            // Cancel (or the question closed unanswered): nothing closes
};
// Without a question (nothing unsaved) the window closes; otherwise the answer decides.
Fecho_Laje Decidir_Fecho_Laje(const Estado_Edicao_Laje& estado, int resposta);

// Rolling the window up and down, one step every 20 ms: the number of pixels to shrink (grow) a
// window of this height by, 0 when it is rolled up (down) far enough.
inline constexpr int Intervalo_Enrolar_ms = 20;
int Passo_Enrolar(int altura);
int Passo_Desenrolar(int altura);

// ---------------------------------------------------------------------------------------------
// Texts of the pages (UTF-8).

struct Pagina_Geometria {
    std::string Vao_Calculo;       // "3.40 Metros"
    std::string Comprimento_Total; // entry 1 + " Metros"
    std::string L1, L2;            // entries 2 and 3 + " Metros"
    std::string Entrega_A, Entrega_B;
    std::string Apoio_A, Apoio_B;
    int Tramos = 1;
};
Pagina_Geometria Textos_Geometria(const Registo_Laje& laje);

// The loads of one span.
struct Cargas_Pagina {
    std::string PP;        // self-weight
    std::string Categoria; // category of use of the imposed load
    std::string Q;         // imposed load, as shown
    std::string Psi1;
    std::string Pr, Pd; // "... kN/m2"
    std::string Pt;     // "... kN/m"
    std::string X;      // "... m"
};
Cargas_Pagina Textos_Cargas(const Registo_Laje& laje, int tramo);

struct Pagina_Dimensionamento {
    std::filesystem::path Imagem; // picture of the chosen slab type; empty when none was chosen
    std::string Nome;             // name of the chosen type
    std::string Espessura_Min;    // "... mm"
    std::string Espessura_Max;    // "... mm"
    std::string Aco;              // " Aço Esp. " + VIGOTAN
    std::string Numero;           // NUMEROV
};
Pagina_Dimensionamento Textos_Dimensionamento(const Registo_Laje& laje,
                                              const std::filesystem::path& caminho_impressao);

} // namespace orvalis
