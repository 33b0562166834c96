/*
 * Tests the start-up of the program's global configuration. Inicializacao_Arranque reads a number
 * file and a manufacturer's CONFIG file under a temporary program root and derives every folder
 * and file path from them. Mudar_Fabricante re-reads the configuration for another table entry.
 * Inicializacao_Global starts the coordination counters over. Pasta_Programa picks the program
 * folder from an environment variable or the folder layout. Instalacao builds the fake
 * installation each test starts from.
 */
#include "Apoio_Testes.hpp"
#include "core/Codificacao.hpp"
#include "core/Ficheiro_Empacotado.hpp"
#include "core/Tabela_Fabricantes.hpp"
#include "core/UN_VarGlobal.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

using namespace orvalis;
namespace fs = std::filesystem;

namespace {

using orvalis_testes::Empacotar_Texto;

// A program root with a number file and a configuration file, and the user and temporary folders.
struct Instalacao {
    // Three separate temporary folders, so the tests can check which paths land under the root,
    // the user folder or the temporary folder.
    orvalis_testes::Pasta_Temporaria raiz, utilizador, temporaria;
    // The user folder is handed over as the not-yet-created subfolder "novo", so the first test
    // can check that start-up creates Trabalho/ and Config/ itself.
    Pastas_Programa Pastas() const { return {raiz.Caminho, utilizador / "novo", temporaria.Caminho}; }
    // The number file is written packed with Empacotar_Texto, at the place start-up reads the
    // manufacturer number from.
    void Numero(const std::string& texto) { Empacotar_Texto(raiz / "Config" / "Pconfig.KORMOT", texto); }
    void Configuracao(const std::string& texto) {
        // The configuration sits in the "Alvena" folder, which is the folder of table entry 0 (see
        // TabelaDeFabricantesETextosFixos).
        Empacotar_Texto(raiz / "RES" / "Fabricantes" / "Alvena" / "CONFIG.KORMOT", texto);
    }
};

const char* const Config_Exemplo = "[CONFIG]\n"
                                   "//N_Fabricante<1;GENERICO>\n"
                                   "//P_Fabricante<Alvena>\n"
                                   "//P_Path<RES\\>\n"
                                   "//Lista_Path<Lista\\,Paineis.KORMOT>\n"
                                   "//FI_Path<FI>\n"
                                   "//P_Html<>\n"
                                   "//P_Trabalho<Projectos\\>\n"
                                   "[PRINCIPAL]\n"
                                   "//FICON<Icone.KORMOP>\n";

// The configuration keeps every folder with a trailing separator, so expected folder strings are
// built the same way.
std::string Barra(const fs::path& p) {
    return p.string() + "/";
}

} // namespace

// Number 3 from the number file selects the manufacturer folder, while P_Fabricante ("Alvena")
// names the catalogue and the html folder.
TEST(UN_VarGlobal, CaminhosDerivadosDaRaiz) {
    Instalacao inst;
    inst.Numero("//numero<3>\n");
    inst.Configuracao(Config_Exemplo);
    Configuracao_Global cfg;
    const auto r = Inicializacao_Arranque(cfg, inst.Pastas());
    EXPECT_TRUE(r.Ok);
    EXPECT_EQ(r.Mensagem, "");
    ASSERT_TRUE(cfg.Config_Lida);
    EXPECT_EQ(cfg.Numero_Fabricante, 3);

    // The data root is the program root plus P_Path, e.g. "<root>/" + "RES/".
    const std::string raiz = Barra(inst.raiz.Caminho), dados = raiz + "RES/",
                      utilizador = Barra(inst.utilizador / "novo");
    EXPECT_EQ(cfg.Caminho_Exe, raiz);
    EXPECT_EQ(cfg.Caminho_Dados, dados);
    EXPECT_EQ(cfg.Caminho_Common, dados + "Common/");
    EXPECT_EQ(cfg.Caminho_Impressao, dados + "Common/Impress/");
    EXPECT_EQ(cfg.Caminho_Html, dados + "Homologacao/html/Alvena/");
    EXPECT_EQ(cfg.Caminho_Cargas, dados + "Cargas/");
    EXPECT_EQ(cfg.Caminho_Fabricante, dados + "Fabricantes/" + Fabricante(3).Pasta);
    EXPECT_EQ(cfg.Ficheiro_Catalogo, cfg.Caminho_Fabricante + "Alvena.KORMOT");
    EXPECT_EQ(cfg.Ficheiro_Icone, cfg.Caminho_Fabricante + "Icone.KORMOP");
    EXPECT_EQ(cfg.Caminho_Ajuda, dados + "Genericos/Ajuda/");
    EXPECT_EQ(cfg.Ficheiro_Empresa, dados + "Genericos/empresa_txt.kormot");
    EXPECT_EQ(cfg.Ficheiro_Lista, dados + "Lista/Paineis.KORMOT");
    EXPECT_EQ(cfg.Caminho_FI, dados + "FI/"); // a folder value gets its separator
    // P_Trabalho is resolved against the program root, not against the data root.
    EXPECT_EQ(cfg.Caminho_PTrabalho, raiz + "Projectos/");
    EXPECT_EQ(cfg.Ficheiro_Logo1, dados + "Genericos/Logo1.bmp");

    // What the program writes lives outside the program root, which may be read-only.
    EXPECT_EQ(cfg.Caminho_Trabalho, utilizador + "Trabalho/");
    EXPECT_EQ(cfg.Ficheiro_Clone, utilizador + "Trabalho/clone.Orvalis");
    EXPECT_EQ(cfg.Caminho_Config, utilizador + "Config/");
    EXPECT_TRUE(fs::is_directory(cfg.Caminho_Trabalho));
    EXPECT_TRUE(fs::is_directory(cfg.Caminho_Config));
    // The logo is the only path that goes to the temporary folder.
    EXPECT_EQ(cfg.Ficheiro_Logo, Barra(inst.temporaria.Caminho) + "Logo.bmp");
    EXPECT_TRUE(fs::is_empty(inst.temporaria.Caminho)); // plain copies removed
}

// With neither file present, start-up still fills every path. The data base is empty, so data
// paths such as "Cargas/" come out relative, and the removed-configuration message is returned.
TEST(UN_VarGlobal, SemConfiguracaoOsCaminhosDosDadosFicamRelativos) {
    Instalacao inst;
    Configuracao_Global cfg;
    const auto r = Inicializacao_Arranque(cfg, inst.Pastas());
    EXPECT_EQ(r.Mensagem, std::string(Mensagem_Configuracao_Removida));
    EXPECT_FALSE(cfg.Config_Lida);
    // Without a number file the manufacturer number falls back to table entry 1.
    EXPECT_EQ(cfg.Numero_Fabricante, 1); // no number file
    EXPECT_EQ(cfg.Caminho_Exe, Barra(inst.raiz.Caminho));
    EXPECT_EQ(cfg.Caminho_Dados, "");
    EXPECT_EQ(cfg.Caminho_Cargas, "Cargas/");
    EXPECT_EQ(cfg.Caminho_Fabricante, "Fabricantes/" + Fabricante(1).Pasta);
    EXPECT_EQ(cfg.Caminho_Trabalho, Barra(inst.utilizador / "novo") + "Trabalho/");
    // Defaults of fields that only the configuration would set.
    EXPECT_EQ(cfg.N_Fabricante_Numero, "0");
    EXPECT_EQ(cfg.CorB, "192,192,192");
}

// Changing manufacturer re-derives the manufacturer path but leaves the windows' counters and
// flags as they were.
TEST(UN_VarGlobal, MudarDeFabricanteGuardaOsContadores) {
    Instalacao inst;
    inst.Configuracao(Config_Exemplo);
    Configuracao_Global cfg;
    Inicializacao_Arranque(cfg, inst.Pastas());
    cfg.Contador_Lajes = 2;
    cfg.Laje_Aberta = true;
    cfg.Abrir_Clone = true;

    Mudar_Fabricante(cfg, 7);
    EXPECT_EQ(cfg.Numero_Fabricante, 7);
    EXPECT_EQ(cfg.Caminho_Fabricante, cfg.Caminho_Fabricantes + Fabricante(7).Pasta);
    EXPECT_EQ(cfg.Contador_Lajes, 2);
    EXPECT_TRUE(cfg.Laje_Aberta);
    EXPECT_TRUE(cfg.Abrir_Clone);

    // A slab project holding no valid number (0, or beyond the table) falls back to entry 1.
    for (int mau : {0, -1, 41}) {
        Mudar_Fabricante(cfg, mau);
        EXPECT_EQ(cfg.Numero_Fabricante, 1) << mau;
        EXPECT_EQ(cfg.Caminho_Fabricante, cfg.Caminho_Fabricantes + "Alvena/");
    }

    // The full initialisation starts the coordination over.
    Inicializacao_Global(cfg);
    // Unlike Mudar_Fabricante, the full initialisation resets these to zero and false.
    EXPECT_EQ(cfg.Contador_Lajes, 0);
    EXPECT_FALSE(cfg.Laje_Aberta);
    EXPECT_FALSE(cfg.Abrir_Clone);
}

// A second reading clears every value of the first. The catalogue name comes from P_Fabricante, so
// with P_Fabricante empty it becomes "Fabricantes/Alvena/" + "" + ".KORMOT", and the base is
// relative because the data root is gone.
TEST(UN_VarGlobal, ConfiguracaoRemovidaDepoisDeLida) {
    Instalacao inst;
    inst.Configuracao(Config_Exemplo);
    Configuracao_Global cfg;
    Inicializacao_Arranque(cfg, inst.Pastas());
    ASSERT_EQ(cfg.P_Fabricante, "Alvena");
    fs::remove_all(inst.raiz / "RES");
    // Read again without the file: no value of the earlier reading survives.
    const auto r = Mudar_Fabricante(cfg, 1);
    EXPECT_EQ(r.Mensagem, std::string(Mensagem_Configuracao_Removida));
    EXPECT_EQ(cfg.P_Fabricante, "");
    EXPECT_EQ(cfg.Ficheiro_Catalogo, "Fabricantes/Alvena/.KORMOT");
}

// Checks invariants of the manufacturer table for every entry: each folder ends in "/", no name
// has an ASCII lowercase letter, and no two folders repeat.
TEST(UN_VarGlobal, TabelaDeFabricantesETextosFixos) {
    const auto& tabela = Tabela_Fabricantes();
    EXPECT_EQ(tabela[0].Pasta, "Alvena/");
    EXPECT_EQ(tabela[0].Nome, "GENERICO");
    for (std::size_t i = 0; i < tabela.size(); ++i) {
        EXPECT_EQ(tabela[i].Pasta.back(), '/');
        for (char c : tabela[i].Nome)
            EXPECT_FALSE(c >= 'a' && c <= 'z') << tabela[i].Nome;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(tabela[i].Pasta, tabela[j].Pasta);
    }
    // Report texts are Windows-1252: the diameter sign is one byte.
    const Configuracao_Global cfg;
    // The expected text has two spaces before the 4.
    EXPECT_EQ(Win1252_Para_Utf8(cfg.Texto_Armadura_10), "Largura 15 cm com  4 \u00D8 10 mm");
}

// Checks the lookup order. Without ORVALIS_HOME the bin folder itself is used, then a sibling
// share/orvalis once it exists. ORVALIS_HOME wins over both, even though p/casa is never created.
TEST(UN_VarGlobal, PastaDoPrograma) {
    orvalis_testes::Pasta_Temporaria p;
    const fs::path bin = p / "bin";
    fs::create_directories(bin);
    // The variable is saved and put back at the end, so later tests in the process see it as
    // before.
    const char* antes = std::getenv("ORVALIS_HOME");
    const std::string guardado = antes ? antes : "";
    unsetenv("ORVALIS_HOME");
    EXPECT_EQ(Pasta_Programa(bin), bin);
    fs::create_directories(p / "share" / "orvalis");
    EXPECT_EQ(Pasta_Programa(bin), p / "share" / "orvalis");
    setenv("ORVALIS_HOME", (p / "casa").c_str(), 1);
    EXPECT_EQ(Pasta_Programa(bin), p / "casa");
    if (antes)
        setenv("ORVALIS_HOME", guardado.c_str(), 1);
    else
        unsetenv("ORVALIS_HOME");
}
