#include "Correr_Orvalis.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;
using namespace orvalis_testes;

TEST(Comando_Empacotar, IdaEVoltaPeloPrograma) {
    Pasta_Temporaria pasta;
    const std::string payload = Bytes_Aleatorios(5000, 5);
    Escrever_Ficheiro(pasta / "origem.bin", payload);

    const fs::path empacotado = pasta / "Tabela.KormoS";
    auto r = Correr("empacotar " + Aspas(pasta / "origem.bin") + " " + Aspas(empacotado));
    ASSERT_EQ(r.Estado, 0) << r.Saida;
    EXPECT_EQ(fs::file_size(empacotado), 4096u + 2 * (2048 + 100) + 904);

    // Beside the packed file, named by the extension table.
    r = Correr("desempacotar " + Aspas(empacotado));
    ASSERT_EQ(r.Estado, 0) << r.Saida;
    EXPECT_EQ(Ler_Ficheiro(pasta / "Tabela.XLS"), payload);

    r = Correr("desempacotar " + Aspas(empacotado) + " -o " + Aspas(pasta / "copia.bin"));
    ASSERT_EQ(r.Estado, 0) << r.Saida;
    EXPECT_EQ(Ler_Ficheiro(pasta / "copia.bin"), payload);
}

TEST(Comando_Empacotar, ErrosDoUtilizador) {
    Pasta_Temporaria pasta;
    Escrever_Ficheiro(pasta / "dados.bin", std::string(10, 'x'));
    EXPECT_EQ(Correr("empacotar " + Aspas(pasta / "falta.bin") + " " + Aspas(pasta / "a.KORMOT")).Estado, 1);
    EXPECT_EQ(Correr("desempacotar " + Aspas(pasta / "falta.KORMOT")).Estado, 1);
    // An extension outside the table has no plain name: only an explicit output will do.
    EXPECT_EQ(Correr("desempacotar " + Aspas(pasta / "dados.bin")).Estado, 1);
    // Too short to be a packed file.
    EXPECT_EQ(Correr("desempacotar " + Aspas(pasta / "dados.bin") + " -o " + Aspas(pasta / "x")).Estado, 1);
    EXPECT_FALSE(fs::exists(pasta / "x"));
    EXPECT_EQ(Correr("empacotar").Estado, 2);
}

TEST(Comando_Configuracao, JsonDeUmaInstalacao) {
    Pasta_Temporaria casa, utilizador;
    Empacotar_Texto(casa / "Config" / "Pconfig.KORMOT", "//numero<2>\r\n");
    Empacotar_Texto(casa / "RES" / "Fabricantes" / "Alvena" / "CONFIG.KORMOT",
                    "[CONFIG]\r\n"
                    "//N_Fabricante<1;CONSTRU\xC7\xC3O>\r\n"
                    "//P_Fabricante<Alvena>\r\n"
                    "//P_Path<RES\\>\r\n"
                    "//Lista_Path<Lista\\,Paineis.KORMOT>\r\n"
                    "//FI_Path<>\r\n"
                    "//P_Html<>\r\n"
                    "//P_Trabalho<>\r\n"
                    "[PRINCIPAL]\r\n"
                    "//FICON<Icone.KORMOP>\r\n"
                    "//CorF<0,0,128>\r\n");
    const Como_Correr como{{{"ORVALIS_HOME", casa.Caminho}, {"ORVALIS_USER_DIR", utilizador.Caminho}},
                           Destino_Erros::A_Parte};
    const auto r = Correr("configuracao --json", como);
    ASSERT_EQ(r.Estado, 0) << r.Saida;
    EXPECT_EQ(r.Erros, "");
    const auto j = nlohmann::json::parse(r.Saida);

    const std::string raiz = casa.Caminho.string() + "/";
    EXPECT_EQ(j["Caminho_Exe"], raiz);
    EXPECT_EQ(j["Config_Lida"], true);
    EXPECT_EQ(j["Numero_Fabricante"], 2);
    EXPECT_EQ(j["N_Fabricante_Nome"], "CONSTRUÇÃO"); // Windows-1252 in the file, UTF-8 here
    EXPECT_EQ(j["CorF"], "0,0,128");
    EXPECT_EQ(j["Caminho_Dados"], raiz + "RES/");
    EXPECT_EQ(j["Ficheiro_Lista"], raiz + "RES/Lista/Paineis.KORMOT");
    EXPECT_EQ(j["Caminho_Trabalho"], utilizador.Caminho.string() + "/Trabalho/");
    EXPECT_TRUE(fs::is_directory(utilizador / "Trabalho"));
    // Every path and file setting is there, as a text.
    for (const char* chave : {"Caminho_Common", "Caminho_Cargas", "Caminho_Fabricante", "Ficheiro_Catalogo",
                              "Ficheiro_Clone", "Caminho_Config", "Caminho_Genericos", "Ficheiro_Empresa"})
        EXPECT_TRUE(j.contains(chave) && j[chave].is_string()) << chave;
}

TEST(Comando_Configuracao, SemFicheiroDeConfiguracao) {
    Pasta_Temporaria casa, utilizador;
    const Como_Correr como{{{"ORVALIS_HOME", casa.Caminho}, {"ORVALIS_USER_DIR", utilizador.Caminho}},
                           Destino_Erros::A_Parte};
    const auto r = Correr("configuracao --json", como);
    ASSERT_EQ(r.Estado, 0) << r.Saida; // the program carries on with the defaults
    EXPECT_EQ(r.Erros, "Ficheiro de configuração foi removido !!!\n");
    const auto j = nlohmann::json::parse(r.Saida);
    EXPECT_EQ(j["Config_Lida"], false);
    EXPECT_EQ(j["Numero_Fabricante"], 1);
    EXPECT_EQ(j["Caminho_Dados"], "");
    EXPECT_EQ(j["CorB"], "192,192,192");
}

// A configuration file that is there but damaged: `configuracao` ends with the reason (status 1)
// instead of printing manufacturer 0, and a design names the configuration, not a catalogue
// ".KORMOT" that was never meant.
TEST(Comando_Configuracao, FicheiroDeConfiguracaoDanificado) {
    Pasta_Temporaria casa, utilizador;
    Empacotar_Texto(casa / "RES" / "Fabricantes" / "Alvena" / "CONFIG.KORMOT",
                    std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR garbage\r\n", 26));
    const Como_Correr como{{{"ORVALIS_HOME", casa.Caminho}, {"ORVALIS_USER_DIR", utilizador.Caminho}},
                           Destino_Erros::A_Parte};
    const auto r = Correr("configuracao --json", como);
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(r.Saida, "");
    EXPECT_NE(r.Erros.find("Ficheiro de configuração danificado: "), std::string::npos) << r.Erros;
    EXPECT_NE(r.Erros.find("CONFIG.KORMOT: a linha 1 não tem \"[CONFIG]\""), std::string::npos) << r.Erros;

    const std::string projecto = Aspas((utilizador / "p.Orvalis").string());
    ASSERT_EQ(Correr("nova -o " + projecto + " --l1 4", como).Estado, 0);
    const auto d = Correr("dimensionar " + projecto, como);
    EXPECT_EQ(d.Estado, 1);
    EXPECT_EQ(d.Erros.find(".KORMOT\n"), std::string::npos) << d.Erros;
    EXPECT_NE(d.Erros.find("Não se sabe que catálogo ler: Ficheiro de configuração danificado"),
              std::string::npos)
        << d.Erros;
}
