// What orvalis-designer makes of the arguments Qt leaves it: project files to open, or bad usage.
#include "Linha_Comandos.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace orvalis::designer;

struct Caso {
    std::vector<const char*> argumentos; // after the program's name
    std::vector<std::string> ficheiros;
    std::string desconhecido;
};

TEST(Designer_Linha_Comandos, FicheirosEOpcoesDesconhecidas) {
    const Caso casos[] = {
        {{}, {}, ""},
        {{"laje.Orvalis"}, {"laje.Orvalis"}, ""},
        {{"a.Orvalis", "/obras/piso 1.Orvalis", "b.orvalis"},
         {"a.Orvalis", "/obras/piso 1.Orvalis", "b.orvalis"},
         ""},
        // An option nobody took is bad usage, wherever it stands; the first one is named.
        {{"a.Orvalis", "--nao-existe", "-x"}, {"a.Orvalis"}, "--nao-existe"},
        // After "--" everything is a file; a lone "-" is a name.
        {{"--", "-estranho.Orvalis", "--"}, {"-estranho.Orvalis", "--"}, ""},
        {{"-"}, {"-"}, ""},
    };
    for (const Caso& c : casos) {
        std::vector<const char*> argv{"orvalis-designer"};
        argv.insert(argv.end(), c.argumentos.begin(), c.argumentos.end());
        const Argumentos_Janelas r = Ler_Argumentos(static_cast<int>(argv.size()), argv.data());
        SCOPED_TRACE(testing::PrintToString(c.argumentos));
        EXPECT_EQ(r.Ficheiros, c.ficheiros);
        EXPECT_EQ(r.Desconhecido, c.desconhecido);
    }
}

TEST(Designer_Linha_Comandos, AjudaSoAntesDoSeparador) {
    const struct {
        std::vector<const char*> argumentos;
        Pedido_Arranque pedido;
    } casos[] = {
        {{"laje.Orvalis"}, Pedido_Arranque::Janelas},
        {{"laje.Orvalis", "--version"}, Pedido_Arranque::Versao},
        {{"--version", "-h"}, Pedido_Arranque::Ajuda},
        {{"--", "--help"}, Pedido_Arranque::Janelas}, // a file named "--help"
    };
    for (const auto& c : casos) {
        std::vector<const char*> argv{"orvalis-designer"};
        argv.insert(argv.end(), c.argumentos.begin(), c.argumentos.end());
        EXPECT_EQ(Ler_Pedido(static_cast<int>(argv.size()), argv.data()), c.pedido)
            << testing::PrintToString(c.argumentos);
    }
}

} // namespace
