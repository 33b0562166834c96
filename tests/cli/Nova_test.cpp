/*
 * Tests of the "nova" and "mostrar" commands. A project is made with options and then read back
 * with "mostrar --json", which must show what the options asked for and defaults for the rest.
 * With only --l1 the second span is zero. Refused values exit with status 1 and write no file,
 * while a missing -o is a usage error with status 2. A file that is not a project makes "mostrar"
 * fail and name it.
 */
#include "Correr_Orvalis.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;
using namespace orvalis_testes;

TEST(Comando_Nova, MostrarDevolveOQueAsOpcoesPediram) {
    Pasta_Temporaria pasta;
    const std::string f = pasta / "laje.Orvalis";
    const auto nova = Correr("nova -o " + Aspas(f) +
                             " --l1 4,5 --l2 3 --apoio-a 50 --apoio-b 25 --entrega-b 0,2"
                             " --identificacao 'Piso 2 – zona técnica' --localizacao 'Évora'"
                             " --designacao 'Armazém' --observacao1 'Primeira' --observacao3 'Última'");
    ASSERT_EQ(nova.Estado, 0) << nova.Saida;

    const auto mostrar = Correr("mostrar " + Aspas(f) + " --json");
    ASSERT_EQ(mostrar.Estado, 0) << mostrar.Saida;
    const auto j = nlohmann::json::parse(mostrar.Saida);

    EXPECT_EQ(j["Identificacao"], "Piso 2 – zona técnica");
    EXPECT_EQ(j["Localizacao"], "Évora");
    EXPECT_EQ(j["Designacao"], "Armazém");
    EXPECT_EQ(j["Observacao1"], "Primeira");
    EXPECT_EQ(j["Observacao2"], " Observação 2 "); // not asked for: the default
    EXPECT_EQ(j["Observacao3"], "Última");

    // Entries 2 and 3 hold L1 and L2 as typed and as numbers. Entry 1 is their sum, 4.5 + 3 = 7.5,
    // padded with two decimals. Entry 0 is the longer span, 4.5.
    const auto& m = j["Medidas"];
    ASSERT_EQ(m.size(), 18u);
    EXPECT_EQ(m[2]["Texto"], "4,5");
    EXPECT_DOUBLE_EQ(m[2]["Valor"].get<double>(), 4.5);
    EXPECT_EQ(m[3]["Texto"], "3");
    EXPECT_DOUBLE_EQ(m[3]["Valor"].get<double>(), 3.0);
    EXPECT_DOUBLE_EQ(m[1]["Valor"].get<double>(), 7.5);
    EXPECT_EQ(m[1]["Texto"], "    7.50");
    EXPECT_DOUBLE_EQ(m[0]["Valor"].get<double>(), 4.5); // the longer span
    EXPECT_DOUBLE_EQ(j["Entrega_2"].get<double>(), 0.2);
    // --entrega-a was not given, so Entrega_1 keeps its default.
    EXPECT_DOUBLE_EQ(j["Entrega_1"].get<double>(), 0.15);

    // The support percentages are kept both as integers and as padded texts.
    EXPECT_EQ(j["Apoio_A"], 50);
    EXPECT_EQ(j["Apoio_A_Texto"], " 50 %");
    EXPECT_EQ(j["Apoio_B"], 25);
    EXPECT_EQ(j["Apoio_B_Texto"], " 25 %");
    EXPECT_EQ(j["Ficheiro"], fs::absolute(f).string());
    EXPECT_EQ(j["Fabricante_Numero"], 1);

    // The shapes of the grouped fields.
    for (const char* k : {"Parametros_Texto", "Parametros", "Apoio_Nome", "Seleccoes_Gestor"})
        EXPECT_TRUE(j[k].is_array()) << k;
    EXPECT_DOUBLE_EQ(j["Cargas_Tramo1"]["Pr"].get<double>(), 2.5);
    EXPECT_EQ(j["Sobrecarga_Tramo2"]["Psi1_Texto"], "0.3");
    for (const char* k : {"ESPCHAPA", "NOME", "NUMEROV", "rigidez55", "rigidez66", "rigidez77"})
        EXPECT_TRUE(j["Solucao_Textos"].contains(k)) << k;
}

TEST(Comando_Nova, UmTramo) {
    Pasta_Temporaria pasta;
    const std::string f = pasta / "um.Orvalis";
    ASSERT_EQ(Correr("nova -o " + Aspas(f) + " --l1 6").Estado, 0);
    const auto j = nlohmann::json::parse(Correr("mostrar " + Aspas(f) + " --json").Saida);
    // With only --l1 6, L2 reads " 0.0 " and is zero, so the total in entry 1 is 6 + 0 = 6.
    EXPECT_EQ(j["Medidas"][3]["Texto"], " 0.0 ");
    EXPECT_EQ(j["Medidas"][3]["Valor"].get<double>(), 0.0);
    EXPECT_DOUBLE_EQ(j["Medidas"][1]["Valor"].get<double>(), 6.0);
}

TEST(Comando_Nova, ValoresRecusadosNaoCriamFicheiro) {
    Pasta_Temporaria pasta;
    const std::string f = pasta / "mau.Orvalis";
    // 1.99 / 5 = 0.398, below the 0.4 the rule asks for, so the project is refused.
    const auto relacao = Correr("nova -o " + Aspas(f) + " --l1 1.99 --l2 5", true);
    EXPECT_EQ(relacao.Estado, 1);
    EXPECT_NE(relacao.Saida.find("A relação entre os vão deve ser L1/L2 > 0.4  e  L2/L1 >0.4"),
              std::string::npos)
        << relacao.Saida;
    EXPECT_EQ(Correr("nova -o " + Aspas(f) + " --apoio-a 150", true).Estado, 1);
    const auto entrega = Correr("nova -o " + Aspas(f) + " --entrega-a 0.01", true);
    EXPECT_EQ(entrega.Estado, 1);
    EXPECT_NE(entrega.Saida.find("entrega no apoio A"), std::string::npos) << entrega.Saida;
    // All three refused runs used this path, and none of them left a file.
    EXPECT_FALSE(fs::exists(f));
    // Without -o, the parser refuses with usage status 2 rather than the 1 for refused values.
    EXPECT_EQ(Correr("nova --l1 5", true).Estado, 2); // no output file
}

TEST(Comando_Mostrar, FicheiroQueNaoEhProjectoDaErro) {
    Pasta_Temporaria pasta;
    const std::string f = pasta / "curto.Orvalis";
    // Plain text is not a project: the error must name the file, and a path that does not exist
    // also gives status 1.
    std::ofstream(f) << "nao sou um projecto";
    const auto r = Correr("mostrar " + Aspas(f) + " --json", true);
    EXPECT_EQ(r.Estado, 1);
    EXPECT_NE(r.Saida.find("curto.Orvalis"), std::string::npos) << r.Saida;
    EXPECT_EQ(Correr("mostrar " + Aspas(pasta / "nao_existe.Orvalis"), true).Estado, 1);
}
