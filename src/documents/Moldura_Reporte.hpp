#pragma once
// The standard frame of the report pages and the drawing pieces the report writers share: the
// bordered page with its heading band and title, the foot title block with the slab's designation,
// identification and location, the user's logo and the program line; section headings, shadowed
// boxes, the two logo pictures and the number texts of the reports.
//
// Everything is drawn on a recording canvas in millimetres from the top-left corner of the paper
// (the writers draw on one block covering the whole paper). Texts are Windows-1252 bytes.
#include "catalogue/TPavimento.hpp"
#include "core/Config_Utilizador.hpp"
#include "core/Projecto_Record.hpp"
#include "report/Formatos_Pagina.hpp"
#include "report/Imagem_RGB.hpp"
#include "report/UCanvas.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace orvalis {

// Colours of the design reports (red in the low byte).
inline constexpr TCor Cor_Cinzenta_Sombra = Cor_RGB(192, 192, 192);
inline constexpr TCor Cor_Branca = Cor_RGB(255, 255, 255);
inline constexpr TCor Cor_Seccao_Vermelha = Cor_RGB(255, 43, 4);
inline constexpr TCor Cor_Seccao_Verde = Cor_RGB(110, 163, 0);
inline constexpr TCor Cor_Seccao_Azul = Cor_RGB(0, 143, 221);
inline constexpr TCor Cor_Seccao_Areia = Cor_RGB(240, 210, 180);
inline constexpr TCor Cor_Seccao_Verde_Claro = Cor_RGB(167, 205, 167);
inline constexpr TCor Cor_Seccao_Petroleo = Cor_RGB(79, 157, 157);
inline constexpr TCor Cor_Seccao_Ocre = Cor_RGB(210, 148, 2);

struct Opcoes_Moldura {
    std::string Titulo; // Windows-1252
    int Titulo_X = 58, Titulo_Y = 16, Tamanho_Titulo = 18;
    TCor Cor_Titulo = 0;
    Retangulo_mm Logo{17, 297 - 39, 58, 297 - 24}; // the user logo box
    // Paper size in mm (A4 upright unless a writer frames another paper).
    int Largura = 210, Altura = 297;
};

// Border, heading band with its grey end squares, title, foot title block with the record's
// Designacao/Identificacao/Localizacao, user logo, the company block, program line. A4 upright, page
// coordinates. Same as Desenhar_Moldura_Topo followed by Desenhar_Moldura_Pe.
void Desenhar_Moldura(TZCanvas& c, const Registo_Laje& registo, const Opcoes_Moldura& o);

// The two halves of the frame, for writers that draw their content between them: the border,
// heading band and title (the font is left as "Verdana"), then the foot title block, the user
// logo and the program line.
void Desenhar_Moldura_Topo(TZCanvas& c, const Opcoes_Moldura& o);
void Desenhar_Moldura_Pe(TZCanvas& c, const Registo_Laje& registo, const Opcoes_Moldura& o);

// The company block of the title block, drawn when the user's company record (Registo_Empresa)
// holds any company line: the right end of the identification row, from x = Empresa_X to the frame,
// is ruled off and holds the lines of Linhas_Do_Registo in two columns of three (name and the two
// address lines, then telephone and fax, e-mail, site), 3 mm apart from H - 41, each in its own
// configured font at size 6 (smaller, down to 4, and then cut, when it would leave its cell). The
// logo beside the identification is the record's (Logo_Utilizador). Without a record, or with one
// whose lines are all empty, nothing is drawn and the title block stays as it was.
inline constexpr int Empresa_X = 130;
void Bloco_Empresa(TZCanvas& c, const Opcoes_Moldura& o);

// The program name in bold and the notice line, size 6 "Verdana", black, from (x, y) and
// (x_aviso, y).
void Linha_Programa(TZCanvas& c, int x, int x_aviso, int y);

// The notice line printed beside the program name at the foot of every report (Windows-1252).
std::string Texto_Aviso();

// Section heading: the title in bold 10 (or the size given) at (x, y), a band in the section colour
// under it from x - 1 to x2, a thick black tick at its left end and a thin rule along its bottom
// edge. The pen is left at width 1 and the font style regular.
void Seccao(TZCanvas& c, int x, int y, int x2, std::string_view titulo, TCor cor, int tamanho = 10);

// Shadowed box: a grey rectangle 2 mm right of and below a white one of the same size. The brush is
// left white.
void Caixa_Sombreada(TZCanvas& c, int x1, int y1, int x2, int y2);

// The company record the reports print from: the one the configuration window set for this run
// (Definir_Registo_Empresa), else the user's "Config/UDefault.bmp" read afresh, else none.
bool Registo_Empresa(Registo_Utilizador& registo);
void Definir_Registo_Empresa(const Registo_Utilizador& registo);
void Esquecer_Registo_Empresa();

// The user logo written from the company record to the private temporary folder as "Logo.bmp",
// ready to draw as a plain picture. Without a company logo, the program's own default user logo
// ("Logo.bmp" of the generic folder) when it exists; else an empty path (the box stays empty).
std::filesystem::path Logo_Utilizador();

// The maker's logo picture ("Logo1.bmp" of the generic folder), ready to draw as a plain picture;
// empty when it does not exist.
std::filesystem::path Logo_Fabricante();

// A picture of the printing folder, by file name (looked up exactly, then without regard to case);
// any folder part of the name is ignored.
std::string Imagem_Impressao(std::string_view nome);

// The type's picture (packed, from the printing folder) in x1..x2, y1..y2, and the type's name at
// (x_nome, y_nome) in Verdana 12 bold, transparent. Pictures are left unpacked.
void Imagem_E_Nome_Tipo(TZCanvas& c, const TPavimento& tipo, int x1, int y1, int x2, int y2, int x_nome,
                        int y_nome);

// "8:2": fixed, two decimals, right-aligned in `largura` characters. A value that is not a finite
// number prints as the dash "—" (right-aligned the same way).
std::string Texto_Fixo2(double v, int largura = 8);
// printf "%4.2f" and "%3.1f" (minimum widths 4 and 3); the dash for a non-finite value.
std::string Texto_4_2(double v);
std::string Texto_3_1(double v);
// numerador / divisor in 8:2, or the dash when the divisor is zero (a quantity with no value).
std::string Texto_Quociente2(double numerador, double divisor, int largura = 8);

// The dash printed for a quantity that has no value (Windows-1252 0x97).
inline constexpr std::string_view Traco_Sem_Valor = "\x97";

// A program literal (UTF-8 source) as the Windows-1252 text the canvas records.
std::string Em_1252(std::string_view utf8);

} // namespace orvalis
