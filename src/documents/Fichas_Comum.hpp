#pragma once
// What the report documents share: texts written in the source as UTF-8 and drawn as Windows-1252,
// a page handed to the report being filled and the busy window around its drawing, texts
// centred in a cell, and the user's company block (six text lines, each in its own font, and the
// user's logo) read from the company record of the user folder.
#include "core/Config_Utilizador.hpp"
#include "documents/Moldura_Reporte.hpp"
#include "report/UCanvas.hpp"
#include "report/UPagina.hpp"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvalis {

class Apresentacao_Reporte;
class TReporte;

// What the canvas recorded, taken out of it (the canvas is emptied).
std::vector<TComandos> Comandos_Entregues(TZCanvas& c);

// Hands what the canvas recorded to a block covering the whole paper of the page, the block to
// the page and the page to the report; the canvas is emptied.
void Entregar_Pagina(TReporte& reporte, TZCanvas& c, TPagina pagina);

// Sets the canvas font: face, size and style bits (Fonte_Negrito, Fonte_Italico).
void Fonte(TZCanvas& c, const char* nome, int tamanho, std::uint8_t estilo = 0);

// The frame of a sheet: texts drawn transparent, a white brush and a 2-pen rectangle; the pen is
// left at 1.
void Moldura_Folha_Branca(TZCanvas& c, int x1, int y1, int x2, int y2);

// A text without its outer blanks, as the documents print the texts of records and catalogues.
std::string Sem_Brancos_Fora(std::string_view texto);

// Writes a text centred horizontally between x1 and x2, its top at y.
void Escrever_Centrado(TZCanvas& c, int x1, int x2, int y, std::string_view texto);
// Writes a text ending at x (right-aligned), its top at y.
void Escrever_Direita(TZCanvas& c, int x, int y, std::string_view texto);

// Shows the busy window, runs the drawing, closes the busy window and, when asked to show, shows
// the report and empties it. Without showing the pages stay in the report for a later caller.
template <class F> void Com_Espera(TReporte& reporte, Apresentacao_Reporte& ap, bool mostrar, F&& desenhar);

// One line of the company block: Windows-1252 text, font face, style bits of the canvas
// (Fonte_Negrito, Fonte_Italico) and colour.
struct Linha_Empresa {
    std::string Texto;
    std::string Fonte = "Arial";
    std::uint8_t Estilo = 0;
    TCor Cor = 0;
};

inline constexpr std::size_t Linhas_Empresa = 6;

// The company block the sheets print: name, the two address lines, telephone and fax on one line,
// e-mail and web site, and the user's logo picture file (empty when there is none).
struct Empresa_Reporte {
    std::array<Linha_Empresa, Linhas_Empresa> Linhas;
    std::filesystem::path Logo;
};

// The line printed in place of the sixth company line when the configuration leaves it empty.
inline constexpr std::string_view Linha_Empresa_Omissao = "Orvalis Designer  -  Lajes Mistas";

// The company lines of a record (none: every line empty), each in its own configured font; the
// face name falls back on the face index when the name is empty.
std::array<Linha_Empresa, Linhas_Empresa> Linhas_Do_Registo(const Registo_Utilizador* registo);

// The company block of this user: the lines of the company record the reports print from
// (Registo_Empresa) and the user logo (Logo_Utilizador).
Empresa_Reporte Empresa_Do_Utilizador();

// Writes the company lines at x, the first at y_primeira and the sixth at y_ultima, evenly apart,
// in the given size, each in its own font; empty lines are skipped but keep their place. With
// `omissao_ultima` an empty sixth line is replaced by the default line. A line wider than
// `largura_maxima` mm (when given) is written smaller, down to size 4, so that it stays in its box.
void Escrever_Linhas_Empresa(TZCanvas& c, const Empresa_Reporte& empresa, int x, int y_primeira, int y_ultima,
                             int tamanho, bool omissao_ultima, int largura_maxima = 0);

// A title band: a light-grey (222, 222, 222) box with its title in the current font, 1 mm in.
void Faixa_Titulo(TZCanvas& c, int x1, int y1, int x2, int y2, std::string_view titulo);

// True when a file of the data tree is there (looked up exactly, then without regard to case).
bool Existe_Dados(const std::filesystem::path& caminho);

// Draws a picture of the data tree when it is there (a missing one leaves its box empty).
void Imagem_Se_Existe(TZCanvas& c, int x1, int y1, int x2, int y2, const std::filesystem::path& caminho,
                      bool empacotada);

// Loads a picture of the data tree (packed or plain) into memory for an in-memory picture
// command; an empty picture when it is missing or unreadable.
Imagem_RGB Carregar_Imagem_Dados(const std::filesystem::path& caminho, bool empacotada);

} // namespace orvalis

#include "documents/Apresentacao_Reporte.hpp"
#include "report/UReporte.hpp"

namespace orvalis {
template <class F> void Com_Espera(TReporte& reporte, Apresentacao_Reporte& ap, bool mostrar, F&& desenhar) {
    ap.Mostrar_Espera();
    desenhar();
    ap.Fechar_Espera();
    if (mostrar) {
        ap.Mostrar_Reporte(reporte);
        reporte.Limpar();
    }
}
} // namespace orvalis
