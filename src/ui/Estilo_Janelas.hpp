#pragma once
// The look every window shares: its colours, its fonts by the names the windows were drawn with,
// and the gradient bands of titles and headings. A window asks for a role ("the title band of a
// modal window", "a value of a summary") instead of writing its own colours and style sheets, so
// that the program keeps one look and one place to change it.
#include <QColor>
#include <QFont>
#include <QString>
#include <string_view>

class QLabel;
class QWidget;

namespace orvalis {

namespace Cor_Janela {
inline const QColor Azul_Escuro{0x1f, 0x4e, 0x79};    // headings, badges, frames
inline const QColor Azul_Claro{0x6d, 0x9b, 0xc3};     // end of the title bands
inline const QColor Azul_Marinho{0x18, 0x3a, 0x6e};   // list windows and the about window
inline const QColor Azul_Medio{0x4a, 0x7f, 0xc0};     // subtitles
inline const QColor Texto_Valor{0x10, 0x30, 0x5a};    // the values a summary shows
inline const QColor Texto_Normal{0x30, 0x30, 0x30};   // plain texts, the path line
inline const QColor Texto_Discreto{0x70, 0x70, 0x70}; // version and notes
inline const QColor Aviso{0xb0, 0x00, 0x00};          // a warning that keeps a window open
inline const QColor Fundo_Lista{244, 246, 250};       // list windows
inline const QColor Moldura_Imagem{0x9a, 0xa4, 0xb4}; // frame of pictures and bars
inline const QColor Fundo_Dialogo{236, 233, 216};     // the program's message boxes
} // namespace Cor_Janela

// A font by the (Windows) name the window was designed with, at a size in points: "Verdana" and
// "Tahoma" become DejaVu Sans, "Arial" Liberation Sans, and so on, the faces that take the same room.
QFont Fonte_Janela(std::string_view nome, double pontos, bool negrito = false, bool italico = false);
// The same at a size in pixels, for the pictures the windows draw themselves.
QFont Fonte_Janela_Pixeis(std::string_view nome, int pixeis, bool negrito = false);

// The roles.
QFont Fonte_Titulo(); // title bands and page headings: Verdana bold 12 pt
QFont Fonte_Normal(); // the program's texts and message boxes: Verdana 9 pt
QFont Fonte_Sans(double pontos, bool negrito = false, bool italico = false); // list and about windows

// Font and text colour of a widget, through its font and palette.
void Definir_Texto(QWidget* w, const QFont& fonte, const QColor& cor);
// A value of a summary: bold, in the value colour.
void Estilo_Valor(QLabel* rotulo);
// A warning kept on a window: bold, red.
void Estilo_Aviso(QLabel* rotulo);

// Gradient bands. The widget gets the band as its background (named by its object name, so that
// children keep theirs); a QLabel band also gets white title text.
enum class Faixa {
    Titulo_Modal, // modal editing windows and list headers: dark to light blue
    Titulo_Laje,  // the slab editor's title picture
    Titulo_Lista, // the list windows and the about window's band
};
void Pintar_Faixa(QWidget* w, Faixa faixa);

// A page heading: dark blue bold text over a rule.
void Estilo_Cabecalho(QLabel* rotulo);
// A picture shown in a thin frame on white (gallery items, logos, the slab pictures).
void Estilo_Moldura_Imagem(QLabel* rotulo);
// A caption tag under a gallery picture: white bold text on dark blue, rounded.
void Estilo_Etiqueta(QLabel* rotulo);

// Bars of buttons: the main window's picture buttons, the slab editor's side bar (blue buttons, the
// pressed one gold, a gold frame on the one with the keyboard focus) and the small buttons on a
// title band.
void Estilo_Barra_Botoes(QWidget* barra);
void Estilo_Barra_Lateral(QWidget* barra);
void Estilo_Botao_Faixa(QWidget* botao);

} // namespace orvalis
