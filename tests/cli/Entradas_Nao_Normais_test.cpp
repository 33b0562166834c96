// Input files named on the command line that are not regular files, or far too large, are refused
// with a message naming them, before anything opens them: a FIFO once blocked the program forever
// and /dev/zero fed it until memory ran out.
#include "Correr_Orvalis.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace orvalis_testes;

namespace {

const fs::path Catalogo = ORVALIS_TESTES_DIR "/../data/Fabricantes/Alvena/TARSA.txt";

// Runs orvalis under a generous time limit: a reader that blocked would fail the test, not hang it.
Resultado_Programa Correr_Com_Limite(const std::string& argumentos) {
    return Correr_Programa("/usr/bin/timeout", "120 " + Aspas(ORVALIS_BIN) + " " + argumentos,
                           Como_Correr{{}, Destino_Erros::Na_Saida});
}

TEST(Cli_Entradas, CatalogoETabelasSoDeFicheirosNormais) {
    Pasta_Temporaria pasta;
    const std::string projecto = Aspas(pasta / "laje.Orvalis");
    ASSERT_EQ(Correr("nova -o " + projecto + " --l1 4").Estado, 0);
    const fs::path fifo = pasta / "entrada.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path grande = pasta / "grande.txt";
    Escrever_Ficheiro(grande, "");
    fs::resize_file(grande, (16u << 20) + 1); // sparse: one byte over the catalogue's limit

    const struct {
        fs::path entrada;
        const char* motivo;
    } entradas[] = {
        {fifo, "não é um ficheiro normal"},
        {"/dev/zero", "não é um ficheiro normal"},
        {pasta.Caminho, "não é um ficheiro normal"},
        {grande, "demasiado grande"},
    };
    for (const auto& e : entradas) {
        const std::string f = Aspas(e.entrada.string());
        for (const std::string& comando : {
                 "catalogo " + f + " --json",
                 "dimensionar " + projecto + " --catalogo " + f,
                 "vibracao " + projecto + " --tipo 1 --catalogo " + f,
                 "vibracao " + projecto + " --tipo 1 --catalogo " + Aspas(Catalogo) + " --tabelas " + f,
                 "relatorio diagramas " + projecto + " --catalogo " + f + " --tipo 1 -o " +
                     Aspas(pasta / "d.png"),
             }) {
            SCOPED_TRACE(comando);
            const auto r = Correr_Com_Limite(comando);
            EXPECT_EQ(r.Estado, 1) << r.Saida;
            EXPECT_NE(r.Saida.find(e.entrada.string()), std::string::npos) << r.Saida;
            EXPECT_NE(r.Saida.find(e.motivo), std::string::npos) << r.Saida;
        }
    }
    EXPECT_FALSE(fs::exists(pasta / "d.png"));
}

// A type without a name is refused where it is chosen, not stored as a choice that later reads as
// "no type chosen".
TEST(Cli_Entradas, EscolherTipoSemNomeRecusado) {
    Pasta_Temporaria pasta;
    const std::string projecto = Aspas(pasta / "laje.Orvalis");
    ASSERT_EQ(Correr("nova -o " + projecto + " --l1 4").Estado, 0);
    const std::string sem_nomes =
        std::regex_replace(Ler_Ficheiro(Catalogo), std::regex("//NOME<[^>\r\n]*>"), "//NOME<>");
    Escrever_Ficheiro(pasta / "sem_nomes.txt", sem_nomes);
    const fs::path saida = pasta / "escolhida.Orvalis";
    const auto r = Correr("dimensionar " + projecto + " --catalogo " + Aspas(pasta / "sem_nomes.txt") +
                              " --escolher 1 -o " + Aspas(saida),
                          true);
    EXPECT_EQ(r.Estado, 1) << r.Saida;
    EXPECT_NE(r.Saida.find("não tem nome"), std::string::npos) << r.Saida;
    EXPECT_FALSE(fs::exists(saida));
    // The same catalogue with its names chooses as before.
    EXPECT_EQ(Correr("dimensionar " + projecto + " --catalogo " + Aspas(Catalogo) + " --escolher 1 -o " +
                     Aspas(saida))
                  .Estado,
              0);
    EXPECT_TRUE(fs::exists(saida));
}

} // namespace
