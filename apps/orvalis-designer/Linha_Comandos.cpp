#include "Linha_Comandos.hpp"

namespace orvalis::designer {

Pedido_Arranque Ler_Pedido(int argc, const char* const* argv) {
    Pedido_Arranque pedido = Pedido_Arranque::Janelas;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--") break;
        if (a == "-h" || a == "--help") return Pedido_Arranque::Ajuda;
        if (a == "--version") pedido = Pedido_Arranque::Versao;
    }
    return pedido;
}

Argumentos_Janelas Ler_Argumentos(int argc, const char* const* argv) {
    Argumentos_Janelas r;
    bool so_ficheiros = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (!so_ficheiros && a == "--") {
            so_ficheiros = true;
        } else if (!so_ficheiros && a.size() > 1 && a.front() == '-') {
            if (r.Desconhecido.empty()) r.Desconhecido = a;
        } else {
            r.Ficheiros.emplace_back(a);
        }
    }
    return r;
}

void Escrever_Ajuda(std::ostream& saida) {
    saida << "Orvalis Designer: dimensionamento de lajes mistas (programa de janelas)\n"
             "Uso: orvalis-designer [OPÇÕES] [FICHEIRO.Orvalis...]\n"
             "\n"
             "Opções:\n"
             "  -h, --help     Mostra esta ajuda e sai\n"
             "  --version      Mostra a versão e sai\n"
             "  --             O que se segue são ficheiros, mesmo que comecem por '-'\n"
             "\n"
             "Aceita também as opções comuns dos programas Qt (por exemplo -platform ou -style).\n"
             "Cada projecto dado abre-se numa janela de laje logo que a janela principal abre; os\n"
             "outros abrem-se a partir dela. Para trabalhar sem janelas use o programa\n"
             "'orvalis' (veja 'orvalis --help').\n";
}

void Escrever_Versao(std::ostream& saida) {
    saida << "orvalis-designer " << Versao_Programa << "\n";
}

void Escrever_Argumento_Desconhecido(std::ostream& erros, std::string_view argumento) {
    erros << "orvalis-designer: uso incorrecto: argumento desconhecido '" << argumento << "'\n"
          << "Veja 'orvalis-designer --help'.\n";
}

} // namespace orvalis::designer
