#pragma once
// Small helpers every part of the program uses: blanks, numbers read and written the program's
// way (a decimal comma is accepted, an unreadable number is 0), fields of a text, the key and
// value of a configuration line, and two small computations of the detailed design report.
#include <optional>
#include <string>
#include <string_view>

namespace orvalis {

// The text without any blank (code 32).
std::string Sem_Espacos(std::string_view texto);

// The text with every "," replaced by ".".
std::string Virgula_Ponto(std::string_view texto);

// Blanks removed, commas taken as decimal points, then a plain decimal conversion (sign, digits,
// point, exponent). Anything that does not read as a finite number is 0.
double Ler_Numero(std::string_view texto);
// The same reading, without the 0 of an unreadable text: nothing when the text is not a number
// (letters, a lone comma, an empty box), so that a window can refuse it instead of taking 0.
std::optional<double> Numero_Escrito(std::string_view texto);
// Whether the text reads as a number (Numero_Escrito gives one).
bool Numero_Legivel(std::string_view texto);

// Width 8, two decimals, leading blanks ("    2.58"). A non-finite number prints as 0.
std::string Numero_Texto2(double numero);
// Width 8, no decimals ("       3").
std::string Numero_Texto0(double numero);

// A number in fixed notation with the given decimals and at least the given width (" %10.2f").
std::string Formatar_Fixo(double numero, int largura, int decimais);

// True when every character is a digit 0..9; an empty text gives true.
bool So_Digitos(std::string_view texto);

// The n-th field (1-based) of the text cut at the separator; empty when there are fewer fields.
std::string Campo(std::string_view texto, char separador, int n);

// Key of a configuration line "//key<value>": the text between the last "/" and the last "<".
std::string Chave_Linha(std::string_view linha);
// Value of a configuration line: the text after the last "<" without the line's last character.
std::string Valor_Linha(std::string_view linha);

// Reinforcement area of the ribs in mm2 per metre: count text "1..1", "2..2", "3..3", joist
// type text "P2", "P3", "P4", kind 0, 1 or 2, and the rib spacing in mm.
int Area_Por_Metro(std::string_view tipo, std::string_view numero, int espece, double espacamento);

// Number of intermediate props for a span length (m): 0 up to 1.999 m.
int Numero_Intermedio(double comprimento);

} // namespace orvalis
