// orvalis relatorio cargas|betonilhas|paredes|divisorias|transversais, end to end.
#include "Correr_Orvalis.hpp"
#include "Saida_Relatorio.hpp"

#include <gtest/gtest.h>

using namespace orvalis_testes;

// The project file is created first with "nova" and shared by the loads report and both wall
// documents; each run must end with status 0 before its output is read.
TEST(Relatorio_Cargas, Cinco_Paginas_Do_Resumo_E_Folhas_Em_A3) {
    Pasta_Temporaria pasta;
    const std::string projecto = Aspas((pasta / "laje.Orvalis").string());
    ASSERT_EQ(Correr("nova -o " + projecto + " --l1 4 --categoria 5 --betonilha 3").Estado, 0);

    const auto pdf = pasta / "cargas.pdf";
    const auto r = Correr("relatorio cargas " + projecto + " -o " + Aspas(pdf.string()), true);
    ASSERT_EQ(r.Estado, 0) << r.Saida;
    // Paginas_PDF counts "/Type /Page" objects that are not "/Pages", so the five pages are leaf
    // pages and the page tree does not count.
    EXPECT_EQ(Paginas_PDF(Ler_Ficheiro(pdf)), 5);

    // The table sheets need no project: A3 turned at 150 dpi.
    for (const char* doc : {"betonilhas", "paredes"}) {
        const auto png = pasta / (std::string(doc) + ".png");
        const auto s = Correr(std::string("relatorio ") + doc + " -o " + Aspas(png.string()), true);
        ASSERT_EQ(s.Estado, 0) << doc << ": " << s.Saida;
        const auto [l, a] = Tamanho_PNG(Ler_Ficheiro(png));
        // A3 turned at 150 dpi: 420 mm / 25.4 × 150 ≈ 2480.3 → 2480 px wide, and 297 mm gives ≈
        // 1753.9 → 1754 px high, so a tolerance of 1 absorbs the rounding.
        EXPECT_NEAR(l, 2480, 1) << doc;
        EXPECT_NEAR(a, 1754, 1) << doc;
    }
    // The wall documents are A4 upright pages of one project.
    for (const char* doc : {"divisorias", "transversais"}) {
        const auto png = pasta / (std::string(doc) + ".png");
        ASSERT_EQ(
            Correr(std::string("relatorio ") + doc + " " + projecto + " -o " + Aspas(png.string())).Estado,
            0);
        const auto [l, a] = Tamanho_PNG(Ler_Ficheiro(png));
        // A4 upright at 150 dpi: 210 mm gives ≈ 1240.2 → 1240 px wide, and 297 mm gives 1754 px
        // high.
        EXPECT_NEAR(l, 1240, 1) << doc;
        EXPECT_NEAR(a, 1754, 1) << doc;
    }
}

TEST(Relatorio_Cargas, Sem_Projecto_Ou_Com_Projecto_Ilegivel) {
    Pasta_Temporaria pasta;
    const auto saida = Aspas((pasta / "x.pdf").string());
    // With no project named, the divisorias document ends with status 2, as other option errors do
    // in these tests, while status 1 marks input that cannot be used.
    EXPECT_EQ(Correr("relatorio divisorias -o " + saida).Estado, 2);
    Escrever_Ficheiro(pasta / "curto.Orvalis", "nao e um projecto");
    const auto r =
        Correr("relatorio cargas " + Aspas((pasta / "curto.Orvalis").string()) + " -o " + saida, true);
    EXPECT_EQ(r.Estado, 1);
    // The refused project leaves no PDF behind.
    EXPECT_FALSE(std::filesystem::exists(pasta / "x.pdf"));
}
