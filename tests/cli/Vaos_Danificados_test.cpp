// Spans out of range, typed or read from a damaged file, are refused before any analysis: a span of
// 1e306 or an infinite one once made the diagrams report run forever.
#include "Correr_Orvalis.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/Projecto_Record.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <regex>

namespace fs = std::filesystem;
using namespace orvalis_testes;

namespace {

// Same catalogue file as the other design tests, quoted for the command line.
const std::string Catalogo = Aspas(ORVALIS_TESTES_DIR "/../data/Fabricantes/Alvena/TARSA.txt");

TEST(Cli_Vaos, NovaRecusaVaoForaDaGama) {
    Pasta_Temporaria pasta;
    const std::string f = pasta / "longa.Orvalis";
    // 1e306 and 31 m are refused while 30 m is accepted, so the upper bound is at least 30 and
    // below 31. The same check applies to L2.
    for (const char* opcoes : {"--l1 1e306", "--l1 31", "--l1 5 --l2 1e306"}) {
        const auto r = Correr("nova -o " + Aspas(f) + " " + opcoes, true);
        EXPECT_EQ(r.Estado, 1) << opcoes << ": " << r.Saida;
        EXPECT_NE(r.Saida.find("O vão L"), std::string::npos) << r.Saida;
        // The refusal must stay a short message.
        EXPECT_LT(r.Saida.size(), 300u);
        // A refused span writes no project.
        EXPECT_FALSE(fs::exists(f));
    }
    EXPECT_EQ(Correr("nova -o " + Aspas(f) + " --l1 30").Estado, 0);
}

TEST(Cli_Vaos, ProjectoDanificadoNaoEhAnalisado) {
    Pasta_Temporaria pasta;
    const fs::path boa = pasta / "boa.Orvalis";
    ASSERT_EQ(Correr("nova -o " + Aspas(boa) + " --l1 4 --l2 5").Estado, 0);
    // The good project is read back so that damaged copies can be written without going through
    // "nova".
    auto laje = std::make_unique<orvalis::Registo_Laje>();
    ASSERT_TRUE(orvalis::Ler_Laje(boa, *laje));

    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        int medida;
        double valor;
    } danos[] = {{orvalis::Medida_L1, inf}, {orvalis::Medida_L1, 1e306}, {orvalis::Medida_L2, 1e306}};
    for (const auto& d : danos) {
        // Each case damages a fresh copy of the good record, so only one span is wrong at a time.
        auto mau = std::make_unique<orvalis::Registo_Laje>(*laje);
        mau->Medidas[d.medida].Valor = d.valor;
        const fs::path f = pasta / "danificada.Orvalis";
        ASSERT_TRUE(orvalis::Escrever_Laje(f, *mau));
        // The message must name the damaged span.
        const std::string nome = d.medida == orvalis::Medida_L1 ? "vão L1" : "vão L2";
        for (const std::string& comando : {"dimensionar " + Aspas(f) + " --catalogo " + Catalogo,
                                           "relatorio diagramas " + Aspas(f) + " --catalogo " + Catalogo +
                                               " --tipo 1 -o " + Aspas(pasta / "diag.png"),
                                           "relatorio dimensionamento " + Aspas(f) + " --catalogo " +
                                               Catalogo + " --tipo 1 -o " + Aspas(pasta / "dim.png")}) {
            const auto r = Correr(comando, true);
            EXPECT_EQ(r.Estado, 1) << comando << ": " << r.Saida;
            EXPECT_NE(r.Saida.find(nome), std::string::npos) << r.Saida;
        }
        // None of the refused report commands writes its image.
        EXPECT_FALSE(fs::exists(pasta / "diag.png"));
        EXPECT_FALSE(fs::exists(pasta / "dim.png"));
    }
}

// Resistances of 1e308 in a catalogue put huge values on the diagrams' vertical axis: the report is
// still drawn (under a generous limit, so that a hang fails the test rather than stopping it).
TEST(Cli_Vaos, DiagramasComResistenciasEnormes) {
    Pasta_Temporaria pasta;
    const fs::path projecto = pasta / "laje.Orvalis";
    ASSERT_EQ(Correr("nova -o " + Aspas(projecto) + " --l1 4").Estado, 0);
    // Every "//VRD<...>" and "//MRD<...>" value in the catalogue is replaced by 1e308, keeping the
    // field name through $1.
    const std::string catalogo =
        std::regex_replace(Ler_Ficheiro(ORVALIS_TESTES_DIR "/../data/Fabricantes/Alvena/TARSA.txt"),
                           std::regex("//(VRD|MRD)<[^>\r\n]*>"), "//$1<1e308>");
    Escrever_Ficheiro(pasta / "enorme.txt", catalogo);
    // Runs under /usr/bin/timeout with 120 s, so a hang ends with a non-zero status instead of
    // blocking the suite.
    const auto r = Correr_Programa("/usr/bin/timeout",
                                   "120 " + Aspas(ORVALIS_BIN) + " relatorio diagramas " + Aspas(projecto) +
                                       " --catalogo " + Aspas(pasta / "enorme.txt") + " --tipo 1 -o " +
                                       Aspas(pasta / "d.png"),
                                   Como_Correr{{}, Destino_Erros::Na_Saida});
    EXPECT_EQ(r.Estado, 0) << r.Saida;
    // The report must be a PNG, checked by its signature bytes.
    EXPECT_EQ(Ler_Ficheiro(pasta / "d.png").substr(1, 3), "PNG");
}

} // namespace
