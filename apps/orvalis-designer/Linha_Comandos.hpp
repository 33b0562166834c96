#pragma once
// The command line of orvalis-designer. Asking for the help or the version is read before Qt is
// started: it prints and ends without opening any window (nor connecting to a display). Qt's own
// options (-platform, -style, ...) are left for the application object to take; what it leaves are
// the project files to open at start, each in its own slab window.
#include "core/Versao.hpp"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace orvalis::designer {

using orvalis::Versao_Programa;

enum class Pedido_Arranque {
    Janelas, // start the program
    Ajuda,   // -h, --help
    Versao,  // --version
};

// The help wins over the version wherever they stand (before a "--"); anything else starts the
// program.
Pedido_Arranque Ler_Pedido(int argc, const char* const* argv);

// What is left once Qt has taken its own options: the project files, in order, or the first
// option nobody knows. "--" ends the options: everything after it is a file, even a name that
// begins with "-"; a lone "-" is a file name too.
struct Argumentos_Janelas {
    std::vector<std::string> Ficheiros;
    std::string Desconhecido; // empty when every argument was understood
};
Argumentos_Janelas Ler_Argumentos(int argc, const char* const* argv);

void Escrever_Ajuda(std::ostream& saida);
void Escrever_Versao(std::ostream& saida);

// What is said of an option neither Qt nor the program knows.
void Escrever_Argumento_Desconhecido(std::ostream& erros, std::string_view argumento);

} // namespace orvalis::designer
