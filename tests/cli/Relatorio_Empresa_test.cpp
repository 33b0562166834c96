// The company record of the user's folder ("Config/UDefault.bmp", written by "Dados do
// Utilizador") printed in the title block of the design reports the command line builds: each
// company line in its own font in the company cell, and the record's logo in the logo box.
#include "Correr_Orvalis.hpp"
#include "core/Config_Utilizador.hpp"
#include "core/Sha256.hpp"
#include "report/Imagem_RGB.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>

using namespace orvalis_testes;
namespace fs = std::filesystem;

namespace {

void Fonte(orvalis::Fonte_Utilizador& f, const char* face, std::uint8_t estilo, std::int32_t cor) {
    f.Face.Escrever(face);
    f.Estilo = estilo;
    f.Cor = cor;
}

} // namespace

TEST(Cli_Relatorio_Empresa, Linhas_E_Logo_No_Bloco_Do_Titulo) {
    Pasta_Temporaria pasta;
    const fs::path utilizador = pasta / "utilizador";
    fs::create_directories(utilizador / "Config");

    auto r = std::make_unique<orvalis::Registo_Utilizador>();
    std::memset(r.get(), 0, sizeof *r);
    r->Nome.Escrever("Engenharia Atlantica Lda");
    r->Morada1.Escrever("Rua das Flores, 12");
    r->Morada2.Escrever("4050-262 Porto");
    r->Telefone.Escrever("222 000 111");
    r->Fax.Escrever("222 000 112");
    r->Email.Escrever("geral@atlantica.pt");
    r->Site.Escrever("www.atlantica.pt");
    for (auto& f : r->Fonte)
        Fonte(f, "Arial", 0, 0);
    Fonte(r->Fonte[orvalis::Linha_Nome], "Times", 1, 0x00800000);    // bold, dark blue
    Fonte(r->Fonte[orvalis::Linha_Email], "Verdana", 2, 0x000000C0); // italic, red
    orvalis::Imagem_RGB logo;
    logo.Largura = 40;
    logo.Altura = 15;
    logo.Pixeis.assign(600, orvalis::Cor_RGB(0, 96, 191));
    ASSERT_TRUE(orvalis::Aceitar_Logo(orvalis::Bitmap_24(logo), *r));
    ASSERT_TRUE(orvalis::Escrever_Utilizador(utilizador / "Config" / "UDefault.bmp", *r));

    const Como_Correr como{{{"ORVALIS_USER_DIR", utilizador.string()}}, Destino_Erros::Na_Saida};
    const std::string projecto = Aspas(pasta / "laje.Orvalis");
    ASSERT_EQ(Correr("nova -o " + projecto + " --l1 4.2 --categoria 1", como).Estado, 0);
    const fs::path saida = pasta / "dim.json";
    const auto corrida =
        Correr("relatorio dimensionamento " + projecto + " --tipo 1 -o " + Aspas(saida), como);
    ASSERT_EQ(corrida.Estado, 0) << corrida.Saida;
    const auto j = nlohmann::json::parse(Ler_Ficheiro(saida));
    const auto& comandos = j["paginas"][0]["comandos"];

    struct Esperada {
        std::string Texto, Fonte;
        std::vector<std::string> Estilo;
        int Cor, X, Y;
    };
    // A4 upright, H = 297: the left column at x 132, the right one at x 165, rows at H - 41, - 38, - 35.
    const std::vector<Esperada> esperadas = {
        {"Engenharia Atlantica Lda", "Times", {"B"}, 0x800000, 132, 256},
        {"Rua das Flores, 12", "Arial", {}, 0, 132, 259},
        {"4050-262 Porto", "Arial", {}, 0, 132, 262},
        {"Tel. 222 000 111   Fax 222 000 112", "Arial", {}, 0, 165, 256},
        {"geral@atlantica.pt", "Verdana", {"I"}, 0xC0, 165, 259},
        {"www.atlantica.pt", "Arial", {}, 0, 165, 262},
    };
    for (const Esperada& e : esperadas) {
        SCOPED_TRACE(e.Texto);
        const auto c = std::find_if(comandos.begin(), comandos.end(), [&](const auto& k) {
            return k["tipo"] == "Texto" && k["texto"] == e.Texto;
        });
        ASSERT_NE(c, comandos.end());
        EXPECT_EQ((*c)["fonte"], e.Fonte);
        EXPECT_EQ((*c)["estilo_fonte"], e.Estilo);
        EXPECT_EQ((*c)["cor_fonte"], e.Cor);
        EXPECT_EQ((*c)["x1"], e.X);
        EXPECT_EQ((*c)["y1"], e.Y);
        EXPECT_LE((*c)["tamanho_fonte"].get<int>(), 6);
        EXPECT_GE((*c)["tamanho_fonte"].get<int>(), 4);
    }
    // The company cell ruled off at the right end of the identification row.
    EXPECT_NE(std::find_if(comandos.begin(), comandos.end(),
                           [](const auto& k) {
                               return k["tipo"] == "Retangulo" && k["x1"] == 130 && k["y1"] == 255 &&
                                      k["x2"] == 198 && k["y2"] == 266;
                           }),
              comandos.end());

    // The record's logo, as a picture file of the record's bytes, in the summary's logo box.
    const auto imagem = std::find_if(comandos.begin(), comandos.end(), [](const auto& k) {
        return k["tipo"] == "Imagem" && k["x1"] == 17 && k["y1"] == 258 && k["x2"] == 57 && k["y2"] == 273;
    });
    ASSERT_NE(imagem, comandos.end());
    EXPECT_EQ((*imagem)["conteudo"], "sha256:" + orvalis::Sha256_Hex(orvalis::Bytes_Logo(*r)));
}
