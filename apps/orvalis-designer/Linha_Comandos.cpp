#include "Linha_Comandos.hpp"

namespace orvalis::designer {

Pedido_Arranque Ler_Pedido(int argc, const char* const* argv) {
    Pedido_Arranque pedido = Pedido_Arranque::Janelas;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-h" || a == "--help") return Pedido_Arranque::Ajuda;
        if (a == "--version") pedido = Pedido_Arranque::Versao;
    }
    return pedido;
}

void Escrever_Ajuda(std::ostream& saida) {
    saida << "Orvalis Designer: dimensionamento de lajes mistas (programa de janelas)\n"
             "Uso: orvalis-designer [OPÇÕES]\n"
             "\n"
             "Opções:\n"
             "  -h, --help     Mostra esta ajuda e sai\n"
             "  --version      Mostra a versão e sai\n"
             "\n"
             "Aceita também as opções comuns dos programas Qt (por exemplo -platform ou -style).\n"
             "Os projectos abrem-se a partir da janela principal. Para trabalhar sem janelas use o\n"
             "programa 'orvalis' (veja 'orvalis --help').\n";
}

void Escrever_Versao(std::ostream& saida) {
    saida << "orvalis-designer " << Versao_Programa << "\n";
}

void Escrever_Argumento_Desconhecido(std::ostream& erros, std::string_view argumento) {
    erros << "orvalis-designer: uso incorrecto: argumento desconhecido '" << argumento << "'\n"
          << "Veja 'orvalis-designer --help'.\n";
}

} // namespace orvalis::designer
