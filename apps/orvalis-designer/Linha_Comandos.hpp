#pragma once
// The few options orvalis-designer answers by itself, read before Qt is started: asking for the
// help or the version prints it and ends without opening any window (nor connecting to a display).
// Qt's own options (-platform, -style, ...) are left for the application object to take.
#include <ostream>
#include <string_view>

namespace orvalis::designer {

inline constexpr std::string_view Versao_Programa = "1.0";

enum class Pedido_Arranque {
    Janelas, // start the program
    Ajuda,   // -h, --help
    Versao,  // --version
};

// The help wins over the version wherever they stand; anything else starts the program.
Pedido_Arranque Ler_Pedido(int argc, const char* const* argv);

void Escrever_Ajuda(std::ostream& saida);
void Escrever_Versao(std::ostream& saida);

// What is said when arguments are left over once Qt has taken its own.
void Escrever_Argumento_Desconhecido(std::ostream& erros, std::string_view argumento);

} // namespace orvalis::designer
