// The shipped catalogue damaged in the installed data tree (a copy of the tree the build laid out):
// cut at 5000 bytes, cut in half, or without its 4096-byte packed header. With the build's manifest
// the damage is named at start-up and the catalogue is not used; without a manifest the catalogue
// reader itself refuses it. No design is made on it either way: status 1.
#include "Correr_Orvalis.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;
using namespace orvalis_testes;

namespace {

const fs::path Raiz_Build = fs::path(ORVALIS_BIN).parent_path() / ".." / "share" / "orvalis";
const std::string Catalogo_Relativo = "RES/Fabricantes/Alvena/TARSA.KORMOT";

} // namespace

TEST(Instalacao_Danificada, CatalogoCortadoRecusado) {
    ASSERT_TRUE(fs::exists(Raiz_Build / "MANIFESTO.txt"));
    const std::string inteiro = Ler_Ficheiro(Raiz_Build / Catalogo_Relativo);
    ASSERT_GT(inteiro.size(), 10000u);
    struct Caso {
        const char* Nome;
        std::string Bytes;
    };
    const Caso casos[] = {
        {"cortado_5000", inteiro.substr(0, 5000)},
        {"metade", inteiro.substr(0, inteiro.size() / 2)},
        {"sem_cabecalho", inteiro.substr(4096)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Pasta_Temporaria casa, utilizador;
        fs::copy(Raiz_Build, casa.Caminho, fs::copy_options::recursive);
        const Como_Correr como{{{"ORVALIS_HOME", casa.Caminho}, {"ORVALIS_USER_DIR", utilizador.Caminho}},
                               Destino_Erros::A_Parte};
        const std::string projecto = Aspas((utilizador / "p.Orvalis").string());
        const auto nova = Correr("nova -o " + projecto + " --l1 4", como);
        ASSERT_EQ(nova.Estado, 0) << nova.Erros;
        EXPECT_EQ(nova.Erros, ""); // the sound copy of the tree raises nothing
        Escrever_Ficheiro(casa / Catalogo_Relativo, c.Bytes);

        // With the manifest: the installation is named, and the catalogue is not read.
        const auto com = Correr("dimensionar " + projecto + " --json", como);
        EXPECT_EQ(com.Estado, 1);
        EXPECT_EQ(com.Saida, "");
        EXPECT_NE(com.Erros.find("Instalação danificada: " + Catalogo_Relativo + " (tem " +
                                 std::to_string(c.Bytes.size()) + " bytes em vez de " +
                                 std::to_string(inteiro.size()) + ")"),
                  std::string::npos)
            << com.Erros;
        EXPECT_NE(com.Erros.find("o catálogo " + (casa / Catalogo_Relativo).string() + " não é usado"),
                  std::string::npos)
            << com.Erros;

        // Without it: the reader sees the damage and names the first bad type.
        fs::remove(casa / "MANIFESTO.txt");
        const auto sem = Correr("dimensionar " + projecto + " --json", como);
        EXPECT_EQ(sem.Estado, 1);
        EXPECT_EQ(sem.Saida, "");
        EXPECT_NE(sem.Erros.find("Catálogo danificado: " + (casa / Catalogo_Relativo).string() + ": tipo "),
                  std::string::npos)
            << sem.Erros;
    }
}
