#include "Correr_Orvalis.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace orvalis_testes;
using nlohmann::json;

namespace {

const std::string Catalogo = Aspas(ORVALIS_TESTES_DIR "/../data/Fabricantes/Alvena/TARSA.txt");
const std::string Tabelas = Aspas(ORVALIS_TESTES_DIR "/../data/Genericos/OMRMS90.txt");
const std::string Chapas = Aspas(ORVALIS_TESTES_DIR "/../data/Genericos/Chapas.txt");

} // namespace

TEST(Cli_Dimensionar, PesquisaEscolhaEMostrar) {
    Pasta_Temporaria pasta;
    const std::string projecto = Aspas(pasta / "laje.Orvalis");
    ASSERT_EQ(Correr("nova -o " + projecto + " --l1 3.4 --l2 4.2").Estado, 0);

    const auto r = Correr("dimensionar " + projecto + " --catalogo " + Catalogo + " --json");
    ASSERT_EQ(r.Estado, 0) << r.Saida;
    const json j = json::parse(r.Saida);
    ASSERT_EQ(j["tipos"].size(), 288u);
    const json& t = j["tipos"][0];
    for (const char* chave : {"indice", "NOME", "ALTURA", "resistencia", "corte", "flecha", "vibracao"})
        EXPECT_TRUE(t.contains(chave)) << chave;
    EXPECT_EQ(t["resistencia"]["niveis"].size(), 4u);
    EXPECT_EQ(t["flecha"]["niveis"].size(), 2u);
    EXPECT_GT(t["vibracao"]["frequencia"].get<double>(), 0);

    // A limit of L/250 never turns a deflection pass into a failure.
    const json j250 = json::parse(
        Correr("dimensionar " + projecto + " --catalogo " + Catalogo + " --flecha 250 --json").Saida);
    for (std::size_t i = 0; i < 288; ++i) {
        EXPECT_GE(j250["tipos"][i]["flecha"]["nivel"].get<int>(),
                  j["tipos"][i]["flecha"]["nivel"].get<int>());
        EXPECT_EQ(j250["tipos"][i]["resistencia"], j["tipos"][i]["resistencia"]);
    }

    // Choosing the third shown type writes it into a new project.
    const std::string escolhido = Aspas(pasta / "escolhido.Orvalis");
    const auto e =
        Correr("dimensionar " + projecto + " --catalogo " + Catalogo + " --escolher 3 -o " + escolhido);
    ASSERT_EQ(e.Estado, 0) << e.Saida;
    const json m = json::parse(Correr("mostrar " + escolhido + " --json").Saida);
    const std::size_t terceiro = j["mostrados"][2].get<std::size_t>() - 1;
    EXPECT_EQ(m["Solucao_Nome"], j["tipos"][terceiro]["NOME"]);
    EXPECT_EQ(m["Solucao_Textos"]["NOME"], j["tipos"][terceiro]["NOME"]);
    EXPECT_EQ(m["Solucao_Indice"], 2);
    EXPECT_EQ(m["Espessura_Max_Texto"], "250");
}

// The deflection limit chosen with a design is kept in the project: a later search without
// --flecha uses it, --flecha still overrides it, and the same verdicts come out either way.
TEST(Cli_Dimensionar, FlechaGuardadaNoProjecto) {
    Pasta_Temporaria pasta;
    const std::string projecto = Aspas(pasta / "laje.Orvalis");
    const std::string escolhido = Aspas(pasta / "escolhido.Orvalis");
    ASSERT_EQ(Correr("nova -o " + projecto + " --l1 4.5").Estado, 0);
    const std::string base = "dimensionar --catalogo " + Catalogo + " ";
    const auto flecha = [&](const std::string& argumentos) {
        const auto r = Correr(base + argumentos + " --json");
        EXPECT_EQ(r.Estado, 0) << r.Saida;
        return json::parse(r.Saida);
    };
    EXPECT_EQ(flecha(projecto)["flecha"], 400); // a new project: L/400
    ASSERT_EQ(Correr(base + projecto + " --flecha 500 --escolher 1 -o " + escolhido).Estado, 0);
    const json guardada = flecha(escolhido);
    EXPECT_EQ(guardada["flecha"], 500);
    const json pedida = flecha(projecto + " --flecha 500");
    EXPECT_EQ(guardada["tipos"], pedida["tipos"]);
    EXPECT_EQ(flecha(escolhido + " --flecha 300")["flecha"], 300);
}

TEST(Cli_Dimensionar, ErrosDoUtilizador) {
    Pasta_Temporaria pasta;
    EXPECT_EQ(Correr("dimensionar " + Aspas(pasta / "nao_existe.Orvalis") + " --catalogo " + Catalogo).Estado,
              1);
    const std::string projecto = Aspas(pasta / "laje.Orvalis");
    ASSERT_EQ(Correr("nova -o " + projecto + " --l1 4").Estado, 0);
    EXPECT_EQ(Correr("dimensionar " + projecto + " --catalogo " + Aspas(pasta / "nada.txt")).Estado, 1);
    EXPECT_EQ(Correr("dimensionar " + projecto + " --catalogo " + Catalogo + " --escolher 999 -o " +
                     Aspas(pasta / "x.Orvalis"))
                  .Estado,
              1);
    EXPECT_EQ(Correr("dimensionar " + projecto + " --flecha 123").Estado, 2);
}

TEST(Cli_Vibracao, AmortecimentoMudaSoAZona) {
    Pasta_Temporaria pasta;
    const std::string projecto = Aspas(pasta / "laje.Orvalis");
    ASSERT_EQ(Correr("nova -o " + projecto + " --l1 4.5").Estado, 0);
    const std::string base =
        "vibracao " + projecto + " --tipo 150 --catalogo " + Catalogo + " --tabelas " + Tabelas;
    const auto r1 = Correr(base + " --amortecimento 1 --json");
    const auto r7 = Correr(base + " --amortecimento 7 --json");
    ASSERT_EQ(r1.Estado, 0) << r1.Saida;
    const json a = json::parse(r1.Saida), b = json::parse(r7.Saida);
    EXPECT_EQ(a["frequencia"], b["frequencia"]);
    EXPECT_EQ(a["massa_modal"], b["massa_modal"]);
    EXPECT_EQ(a["modo"].size(), 101u);
    EXPECT_EQ(a["zona"].get<std::string>().rfind("Zona ", 0), 0u);
    EXPECT_EQ(Correr(base + " --amortecimento 9").Estado, 2);
    EXPECT_EQ(Correr("vibracao " + projecto + " --tipo 999 --catalogo " + Catalogo + " --tabelas " + Tabelas)
                  .Estado,
              1);
}

// The shown types by self-weight, the lightest type that verifies everything marked, and the
// utilisation ratios that decide each verdict.
TEST(Cli_Dimensionar, OrdenarPorPesoEAMaisLeveQueVerifica) {
    Pasta_Temporaria pasta;
    const std::string projecto = Aspas(pasta / "laje.Orvalis");
    ASSERT_EQ(Correr("nova -o " + projecto + " --l1 3.4 --l2 4.2 --categoria 3 --betonilha 3").Estado, 0);
    const auto r = Correr("dimensionar " + projecto + " --catalogo " + Catalogo + " --ordenar peso --json");
    ASSERT_EQ(r.Estado, 0) << r.Saida;
    const json j = json::parse(r.Saida);
    const json& tipos = j["tipos"];
    const json& mostrados = j["mostrados"];
    ASSERT_EQ(mostrados.size(), 288u);
    auto tipo = [&](const json& indice) -> const json& { return tipos[indice.get<std::size_t>() - 1]; };
    for (std::size_t k = 1; k < mostrados.size(); ++k)
        EXPECT_LE(tipo(mostrados[k - 1])["PESOM2"].get<double>(), tipo(mostrados[k])["PESOM2"].get<double>());

    auto verifica = [](const json& t) {
        return t["resistencia"]["passa"].get<bool>() && t["corte"]["passa"].get<bool>() &&
               t["flecha"]["passa"].get<bool>();
    };
    const json* leve = nullptr;
    for (const json& m : mostrados)
        if (verifica(tipo(m))) {
            leve = &m;
            break;
        }
    ASSERT_NE(leve, nullptr);
    EXPECT_EQ(j["mais_leve"], *leve);
    // A passing verdict uses at most the whole resistance; a failing one more than it.
    for (const json& t : tipos) {
        for (const char* familia : {"resistencia", "flecha"}) {
            const json& razao = t["razoes"][familia];
            if (razao.is_null()) continue;
            if (t[familia]["passa"].get<bool>())
                EXPECT_LE(razao.get<double>(), 1.0) << t["NOME"] << " " << familia;
            else
                EXPECT_GT(razao.get<double>(), 1.0 - 1e-12) << t["NOME"] << " " << familia;
        }
        EXPECT_GT(t["peso_aco"].get<double>(), 0);
        EXPECT_EQ(t["volume_betao"].get<int>(),
                  static_cast<int>(std::lround(t["PESOM2"].get<double>() * 40)));
    }
    // The text table marks the same type.
    const auto texto = Correr("dimensionar " + projecto + " --catalogo " + Catalogo + " --ordenar peso");
    EXPECT_NE(texto.Saida.find("*" + tipo(*leve)["NOME"].get<std::string>()), std::string::npos);
    EXPECT_NE(Correr("dimensionar " + projecto + " --catalogo " + Catalogo + " --ordenar cor").Estado, 0);
}

TEST(Cli_Dimensionar, FaseConstrutivaPorTipo) {
    Pasta_Temporaria pasta;
    const std::string projecto = Aspas(pasta / "laje.Orvalis");
    ASSERT_EQ(Correr("nova -o " + projecto + " --l1 3.4 --l2 4.2").Estado, 0);
    const auto r =
        Correr("dimensionar " + projecto + " --catalogo " + Catalogo + " --chapas " + Chapas + " --json");
    ASSERT_EQ(r.Estado, 0) << r.Saida;
    const json j = json::parse(r.Saida);
    for (const json& t : j["tipos"]) {
        const json& c = t["construcao"];
        ASSERT_TRUE(c.is_object()) << t["NOME"];
        const double v2 = c["vao_sem_escoramento_2"].get<double>();
        EXPECT_GT(c["vao_sem_escoramento_1"].get<double>(), 1.0);
        EXPECT_TRUE(c["governa"].is_string());
        // Continuous sheet over the interior support: 3.40 and 4.20 m each cut into parts <= v2.
        const int n = c["linhas_de_escoras"].get<int>();
        int n1 = 0, n2 = 0;
        while (3.4 / (n1 + 1) > v2 + 1e-9)
            ++n1;
        while (4.2 / (n2 + 1) > v2 + 1e-9)
            ++n2;
        EXPECT_EQ(n, n1 + n2) << t["NOME"];
    }

    // A table with the 1.0 mm sheet only: the other thicknesses have no construction stage.
    const std::string so_um = (pasta / "chapas.txt").string();
    {
        std::ofstream f(so_um);
        f << "# uma chapa\n1.0 0.96 0.1197 898170 649412 19007 6.082 707820 19443 6.222 13.037 47.709\n";
    }
    const json k = json::parse(Correr("dimensionar " + projecto + " --catalogo " + Catalogo + " --chapas " +
                                      Aspas(so_um) + " --json")
                                   .Saida);
    for (std::size_t i = 0; i < k["tipos"].size(); ++i) {
        const bool um_mm = k["tipos"][i]["NOME"].get<std::string>().find("/1.0 ") != std::string::npos;
        EXPECT_EQ(k["tipos"][i]["construcao"].is_object(), um_mm) << k["tipos"][i]["NOME"];
        if (um_mm) {
            EXPECT_EQ(k["tipos"][i]["construcao"], j["tipos"][i]["construcao"]);
        }
    }

    // A table that cannot be read is the user's error, told in Portuguese.
    {
        std::ofstream f(so_um);
        f << "1.0 0.96 0.1197\n";
    }
    const auto mau = Correr("dimensionar " + projecto + " --catalogo " + Catalogo + " --chapas " +
                                Aspas(so_um) + " --json",
                            true);
    EXPECT_EQ(mau.Estado, 1);
    EXPECT_NE(mau.Saida.find("linha 1"), std::string::npos) << mau.Saida;
}
