/*
 * Tests of the "nova" command's load options, each run through the program and read back as JSON
 * from "mostrar --json". The first test sets span 2's imposed load, screed, partition and
 * transverse load, then checks the stored values and texts. The second checks typed values that
 * override a table row, and options refused with status 1 and a message. The third builds a
 * project from another with --partir-de. Each test works in its own temporary folder.
 */
#include "Correr_Orvalis.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace orvalis_testes;
using nlohmann::json;

namespace {

// json::parse throws on output that is not JSON, so a failed "mostrar" fails the calling test.
json Mostrar(const std::string& projecto) {
    return json::parse(Correr("mostrar " + projecto + " --json").Saida);
}

} // namespace

TEST(Cli_Nova_Cargas, CargasDoTramoPelasRegrasDasJanelas) {
    Pasta_Temporaria pasta;
    const std::string p = Aspas(pasta / "laje.Orvalis");
    // The options mix decimal commas and points ("7,5", "0,45", "2.7"), and the checks below
    // expect both to be read as decimals.
    const auto r = Correr("nova -o " + p +
                              " --l1 3.4 --l2 4.2 --tramo 2 --categoria 20 --categoria-nome 'Ginásio' --q 7,5"
                              " --psi1 0,45 --betonilha 2 --divisoria 12,3,2 --transversal 11,2.7,60,4.2",
                          true);
    ASSERT_EQ(r.Estado, 0) << r.Saida;
    const json d = Mostrar(p);
    const json& s2 = d["Sobrecarga_Tramo2"];
    EXPECT_EQ(s2["Categoria"], "Ginásio");
    EXPECT_EQ(s2["Q_Texto"], "7,5 kN ");
    EXPECT_DOUBLE_EQ(s2["Q"].get<double>(), 7.5);
    EXPECT_DOUBLE_EQ(s2["Psi1"].get<double>(), 0.45);
    const json& c2 = d["Cargas_Tramo2"];
    EXPECT_DOUBLE_EQ(c2["Pr"].get<double>(), 1.74);     // screed 2
    EXPECT_EQ(c2["Pd_Texto"], "    1.80");              // 3.00 m x 1.50 kN/m2 x 40 %
    // 2.60 x 2.70 = 7.02, and sec 60° = 2, giving 14.04.
    EXPECT_DOUBLE_EQ(c2["Pt"].get<double>(), 14.04);    // 2.60 x 2.70 x sec 60
    EXPECT_EQ(d["Transversal_X2_Texto"], "      4.20"); // a distance equal to L2 is accepted
    EXPECT_EQ(d["Transversal_Alfa_Texto"], "    60");
    EXPECT_EQ(d["Aceite"], 0);
    // Span 1 keeps the defaults.
    EXPECT_EQ(d["Sobrecarga_Tramo1"]["Categoria_Indice"], 3);
    EXPECT_DOUBLE_EQ(d["Cargas_Tramo1"]["Pr"].get<double>(), 2.5);
}

TEST(Cli_Nova_Cargas, ValoresTecleadosEValoresRecusados) {
    Pasta_Temporaria pasta;
    const std::string p = Aspas(pasta / "laje.Orvalis");
    // Category row 19 and screed row 5 are chosen, while --pr and --pd give typed values that take
    // the place of the row-derived span loads.
    ASSERT_EQ(Correr("nova -o " + p + " --l1 4 --categoria 19 --betonilha 5 --pr 3,2 --pd 1").Estado, 0);
    const json d = Mostrar(p);
    EXPECT_DOUBLE_EQ(d["Sobrecarga_Tramo1"]["Psi1"].get<double>(), 0.6); // row 19 combines with 0.6
    EXPECT_EQ(d["Sobrecarga_Tramo1"]["Psi1_Texto"], "0.5");              // while it reads "0.5"
    EXPECT_DOUBLE_EQ(d["Cargas_Tramo1"]["Pr"].get<double>(), 3.2);
    EXPECT_DOUBLE_EQ(d["Betonilha_Peso"].get<double>(), 4.5); // the row keeps its weight
    EXPECT_DOUBLE_EQ(d["Cargas_Tramo1"]["Pd"].get<double>(), 1.0);

    // Each case's message must quote the rule it breaks. With --l1 4, a transverse distance of
    // 4.01 is outside a range ending at 4.00. Row 22 is past the last row, 21. Category 20 with
    // --q also needs --categoria-nome, as in the first test.
    const struct {
        const char* opcoes;
        const char* mensagem;
    } recusas[] = {
        {" --l1 4 --tramo 2 --categoria 3", "um só tramo"},
        {" --l1 4 --transversal 1,2.7,60.5,1", "-60 e 60 Graus"},
        {" --l1 4 --transversal 1,2.7,0,4.01", "0.00 e 4.00 Metros"},
        {" --l1 4 --divisoria 1,6.01,0", "0 e 6 Metros"},
        {" --l1 4 --divisoria 22,3,0", "entre 1 e 21"},
        {" --l1 4 --categoria 20 --q 3", "--categoria-nome"},
    };
    for (const auto& c : recusas) {
        const auto r = Correr("nova -o " + Aspas(pasta / "x.Orvalis") + c.opcoes, true);
        EXPECT_EQ(r.Estado, 1) << c.opcoes;
        EXPECT_NE(r.Saida.find(c.mensagem), std::string::npos) << c.opcoes << "\n" << r.Saida;
    }
}

// A project made from another keeps what that one holds and changes only what the options say:
// the loads of both spans come from two command lines.
TEST(Cli_Nova_Cargas, PartirDeOutroProjectoGuardaOQueEleTem) {
    Pasta_Temporaria pasta;
    const std::string base = Aspas(pasta / "base.Orvalis"), p = Aspas(pasta / "laje.Orvalis");
    // The base project holds span 1 at category 4 and an identification; the second command names
    // only span 2, so anything else it shows must come from the base.
    ASSERT_EQ(
        Correr("nova -o " + base + " --identificacao 'Obra A' --l1 3.4 --l2 4.2 --tramo 1 --categoria 4")
            .Estado,
        0);
    ASSERT_EQ(Correr("nova -o " + p + " --partir-de " + base + " --tramo 2 --categoria 19").Estado, 0);
    const json b = Mostrar(base), d = Mostrar(p);
    EXPECT_EQ(d["Identificacao"], "Obra A");
    EXPECT_EQ(d["Sobrecarga_Tramo1"], b["Sobrecarga_Tramo1"]);
    EXPECT_NE(d["Sobrecarga_Tramo2"], b["Sobrecarga_Tramo2"]);
    EXPECT_DOUBLE_EQ(d["Sobrecarga_Tramo2"]["Psi1"].get<double>(), 0.6); // row 19, as for span 1 alone

    // A --partir-de path that does not exist is refused with status 1 before any output file is
    // written.
    const auto r =
        Correr("nova -o " + Aspas(pasta / "x.Orvalis") + " --partir-de " + Aspas(pasta / "nada"), true);
    EXPECT_EQ(r.Estado, 1);
    EXPECT_NE(r.Saida.find("não existe"), std::string::npos) << r.Saida;
    EXPECT_FALSE(std::filesystem::exists(pasta / "x.Orvalis"));
}
