/*
 * Runs the orvalis program's "vaos" command on a test catalogue and checks its JSON and text
 * output, its agreement with the "dimensionar" command, and how it refuses bad options. The first
 * test takes each type's admissible span from "vaos", builds a project with that span through
 * "nova", sizes it with "dimensionar", and expects everything to pass; a span 0.05 m longer must
 * fail the check "vaos" names as governing. Commands run through Correr, whose Estado and Saida
 * carry the exit status and output. Paths are quoted with Aspas. One temporary folder holds the
 * project files, and each Dimensionar call rewrites them.
 */
#include "Correr_Orvalis.hpp"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace orvalis_testes;
using nlohmann::json;

namespace {

// Quoted once here so every command line below can append the catalogue path as a single argument.
const std::string Catalogo = Aspas(ORVALIS_TESTES_DIR "/documents/data/catalogo_vaos.txt");

// Uses the stream's default format of six significant digits, so 2.0 is written "2" and 7.5 is
// written "7.5"; a span with more digits would be rounded on the command line.
std::string Texto(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// The verdicts "orvalis dimensionar" gives the types of the catalogue for a new project with the
// table's loads and spans.
json Dimensionar(const Pasta_Temporaria& pasta, double vao, int tramos, double q) {
    // Both spans get the same load options with q filled in, so a two-span project carries the
    // table's load on each span.
    const std::string cargas =
        " --categoria 20 --categoria-nome Tabela --q " + Texto(q) + " --psi1 0.3 --pr 2.5 --pd 0";
    const std::string vao1 = Aspas(pasta / "vao1.Orvalis"), projecto = Aspas(pasta / "laje.Orvalis");
    const std::string vaos = " --l1 " + Texto(vao) + (tramos == 2 ? " --l2 " + Texto(vao) : "");
    // With one span the project is written straight to laje.Orvalis. With two spans, span 1 first
    // goes to vao1.Orvalis, and a second "nova" builds laje.Orvalis from it with --partir-de,
    // adding span 2 of the same length.
    auto n = Correr("nova -o " + (tramos == 2 ? vao1 : projecto) + vaos + " --tramo 1" + cargas, true);
    EXPECT_EQ(n.Estado, 0) << n.Saida;
    if (tramos == 2) {
        n = Correr("nova -o " + projecto + " --partir-de " + vao1 + " --tramo 2" + cargas, true);
        EXPECT_EQ(n.Estado, 0) << n.Saida;
    }
    const auto d = Correr("dimensionar " + projecto + " --catalogo " + Catalogo + " --json", true);
    EXPECT_EQ(d.Estado, 0) << d.Saida;
    // Only "tipos" is returned; callers index it by the type's position in the catalogue.
    return json::parse(d.Saida)["tipos"];
}

// Resistance, shear and deflection must all pass; the vibration values are compared separately by
// the caller.
bool Passa_Tudo(const json& t) {
    return t["resistencia"]["passa"].get<bool>() && t["corte"]["passa"].get<bool>() &&
           t["flecha"]["passa"].get<bool>();
}

} // namespace

// The table agrees with the calculation manager's search end to end: a project with the span found
// and the table's loads passes everything with the type, one 0.05 m longer fails on the check the
// table names.
TEST(Cli_Vaos, VaoEncontradoPassaNoDimensionarEOSeguinteFalha) {
    Pasta_Temporaria pasta;
    for (int tramos : {1, 2}) {
        // Each span count gets its own imposed load, so a different column of the table is
        // exercised each time.
        const double q = tramos == 1 ? 2.0 : 5.0;
        const auto r = Correr("vaos --catalogo " + Catalogo + " --tramos " + std::to_string(tramos) +
                                  " --sobrecargas " + Texto(q) + " --json",
                              true);
        ASSERT_EQ(r.Estado, 0) << r.Saida;
        const json j = json::parse(r.Saida);
        EXPECT_EQ(j["tramos"], tramos);
        EXPECT_EQ(j["flecha"], 400);
        EXPECT_EQ(j["limite_superior"], 12.0);
        EXPECT_EQ(j["cargas"]["acabamentos"], 2.5);
        ASSERT_EQ(j["tipos"].size(), 3u);
        for (const json& tipo : j["tipos"]) {
            const json& a = tipo["vaos"][0];
            SCOPED_TRACE(tipo["NOME"].get<std::string>() + ", tramos " + std::to_string(tramos));
            EXPECT_EQ(a["sobrecarga"], q);
            ASSERT_TRUE(a["vao"].is_number());
            const double vao = a["vao"].get<double>();
            // "indice" in the vaos output counts from 1, while the "tipos" array of dimensionar
            // counts from 0.
            const std::size_t i = tipo["indice"].get<std::size_t>() - 1;
            const json no_vao = Dimensionar(pasta, vao, tramos, q)[i];
            EXPECT_TRUE(Passa_Tudo(no_vao));
            EXPECT_NEAR(a["frequencia"].get<double>(), no_vao["vibracao"]["frequencia"].get<double>(), 1e-9);
            EXPECT_NEAR(a["massa_modal"].get<double>(), no_vao["vibracao"]["massa_modal"].get<double>(),
                        1e-6);
            const std::string governa = a["governa"];
            // A span capped by the table's upper limit has no failing check to name, so the step
            // below needs a span governed by a check.
            ASSERT_NE(governa, "limite");
            // The next span is rounded to the 0.05 m grid: multiply by 20, round, divide by 20,
            // e.g. 4.35 + 0.05 gives 88 / 20 = 4.40. This keeps floating error from producing a
            // span like 4.3999999.
            const json alem = Dimensionar(pasta, std::round((vao + 0.05) * 20) / 20, tramos, q)[i];
            EXPECT_FALSE(Passa_Tudo(alem));
            // The check named by "governa" must itself fail, not just some other check.
            EXPECT_FALSE(alem[governa]["passa"].get<bool>()) << governa;
        }
    }
}

TEST(Cli_Vaos, TabelaLegivel) {
    // Without --json a readable table is printed; "2,7.5" gives two loads, and the heading shows
    // them with two decimals.
    const auto r = Correr("vaos --catalogo " + Catalogo + " --sobrecargas 2,7.5");
    ASSERT_EQ(r.Estado, 0);
    EXPECT_NE(r.Saida.find("Tabela de vãos admissíveis"), std::string::npos);
    EXPECT_NE(r.Saida.find("q=7.50"), std::string::npos);
    EXPECT_NE(r.Saida.find("Tarsa 120/1.2 Betão"), std::string::npos);
    EXPECT_NE(r.Saida.find("Tarsa 200/1.0 C25 A5"), std::string::npos);
}

// Bad options: a Portuguese message and status 1 (values) or 2 (usage); no report file is left.
TEST(Cli_Vaos, OpcoesInvalidas) {
    Pasta_Temporaria pasta;
    struct Caso {
        std::string Opcoes;
        int Estado;
        std::string Mensagem;
    };
    const Caso casos[] = {
        {"--sobrecargas 2,-1", 1, "Sobrecarga inválida"},
        {"--acabamentos nan", 1, "acabamentos inválida"},
        {"--divisorias -0.5", 1, "divisórias inválida"},
        {"--psi1 1.5", 1, "Psi1 inválido"},
        {"--sobrecargas 1,2,3,4,5,6,7,8,9,10,11", 2, ""},
        {"--tramos 3", 2, ""},
        {"--flecha 500", 2, ""},
        {"--catalogo " + Aspas(pasta / "nao_existe.txt"), 1, "Falta o Ficheiro do catálogo"},
    };
    for (const Caso& c : casos) {
        // When the case supplies its own --catalogo, the test catalogue is left out so the missing
        // file is the one read.
        const std::string catalogo = c.Opcoes.rfind("--catalogo", 0) == 0 ? "" : " --catalogo " + Catalogo;
        const auto r = Correr("vaos" + catalogo + " " + c.Opcoes, true);
        EXPECT_EQ(r.Estado, c.Estado) << c.Opcoes << "\n" << r.Saida;
        // Usage cases expect an empty message, and find("") returns 0, so for them only the status
        // is checked.
        EXPECT_NE(r.Saida.find(c.Mensagem), std::string::npos) << c.Opcoes << "\n" << r.Saida;
        const std::filesystem::path pdf = pasta / "vaos.pdf";
        // The same options given to "relatorio vaos" must fail with the same status and must leave
        // no PDF behind.
        const auto d = Correr("relatorio vaos" + catalogo + " " + c.Opcoes + " -o " + Aspas(pdf), true);
        EXPECT_EQ(d.Estado, c.Estado) << "relatorio " << c.Opcoes << "\n" << d.Saida;
        EXPECT_FALSE(std::filesystem::exists(pdf)) << c.Opcoes;
    }
}
