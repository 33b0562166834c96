// The help pages read Portuguese: the program's and every command's, with no heading or value kind
// left in the option parser's English; --version gives the project's version.
#include "Correr_Orvalis.hpp"
#include "core/Versao.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace orvalis_testes;

namespace {

// The commands listed under "Comandos:" of the program's help.
std::vector<std::string> Comandos_Da_Ajuda(const std::string& ajuda) {
    std::vector<std::string> comandos;
    std::istringstream linhas(ajuda.substr(ajuda.find("Comandos:\n") + 10));
    std::string linha;
    while (std::getline(linhas, linha) && !linha.empty() && linha[0] == ' ') {
        std::istringstream palavras(linha);
        std::string nome;
        palavras >> nome;
        comandos.push_back(nome);
    }
    return comandos;
}

void Sem_Ingles(const std::string& ajuda, const std::string& onde) {
    for (const char* ingles :
         {"Usage", "Options", "OPTIONS", "Positionals", "Subcommands", "SUBCOMMAND", "REQUIRED", "TEXT",
          "FLOAT", "INT", "UINT", "POSITIVE", "FILE", "Needs", "Excludes", "in"})
        EXPECT_FALSE(std::regex_search(ajuda, std::regex(std::string("\\b") + ingles + "\\b")))
            << onde << ": \"" << ingles << "\" em\n"
            << ajuda;
}

} // namespace

TEST(Ajuda, Programa_E_Cada_Comando_Em_Portugues) {
    const auto geral = Correr("--help");
    ASSERT_EQ(geral.Estado, 0);
    EXPECT_NE(geral.Saida.find("Uso: orvalis [OPÇÕES] COMANDO"), std::string::npos) << geral.Saida;
    EXPECT_NE(geral.Saida.find("Opções:"), std::string::npos) << geral.Saida;
    Sem_Ingles(geral.Saida, "orvalis --help");

    const auto comandos = Comandos_Da_Ajuda(geral.Saida);
    for (const char* esperado : {"dimensionar", "nova", "relatorio", "vaos", "viga"})
        EXPECT_NE(std::find(comandos.begin(), comandos.end(), esperado), comandos.end()) << esperado;
    for (const std::string& c : comandos) {
        const auto r = Correr(c + " --help");
        EXPECT_EQ(r.Estado, 0) << c;
        EXPECT_NE(r.Saida.find("Uso: orvalis " + c), std::string::npos) << r.Saida;
        EXPECT_NE(r.Saida.find("Opções:"), std::string::npos) << r.Saida;
        Sem_Ingles(r.Saida, c + " --help");
    }
    // A command with a file argument lists it under its Portuguese heading.
    EXPECT_NE(Correr("mostrar --help").Saida.find("Argumentos:"), std::string::npos);
}

TEST(Ajuda, Versao_Do_Projecto) {
    const auto r = Correr("--version");
    EXPECT_EQ(r.Estado, 0);
    EXPECT_EQ(r.Saida, "orvalis " + std::string(orvalis::Versao_Programa) + "\n");
}
