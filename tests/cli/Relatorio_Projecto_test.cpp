#include "Correr_Orvalis.hpp"

#include <gtest/gtest.h>

using namespace orvalis_testes;

namespace {

const std::string Catalogo = Aspas(ORVALIS_TESTES_DIR "/../data/Fabricantes/Alvena/TARSA.txt");

// Width and height of a PNG file from its header; {0, 0} when it is not one.
std::pair<int, int> Tamanho_Png(const std::filesystem::path& f) {
    const std::string b = Ler_Ficheiro(f);
    if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return {0, 0};
    auto u32 = [&](std::size_t i) {
        return (static_cast<unsigned char>(b[i]) << 24) | (static_cast<unsigned char>(b[i + 1]) << 16) |
               (static_cast<unsigned char>(b[i + 2]) << 8) | static_cast<unsigned char>(b[i + 3]);
    };
    return {u32(16), u32(20)};
}

} // namespace

TEST(Cli_Relatorio_Projecto, DesignDocumentsAsPagesOfTheirPaper) {
    Pasta_Temporaria pasta;
    const std::string projecto = Aspas(pasta / "laje.Orvalis");
    const std::string escolhido = Aspas(pasta / "escolhida.Orvalis");
    ASSERT_EQ(Correr("nova -o " + projecto + " --l1 3.4 --l2 4.2 --tramo 1 --categoria 4").Estado, 0);

    // A4 upright at 150 dpi: 1240 x 1754; A3 turned: 2480 x 1754.
    EXPECT_EQ(Correr("relatorio dimensionamento " + projecto + " --catalogo " + Catalogo + " --tipo 3 -o " +
                     Aspas(pasta / "dim.png"))
                  .Estado,
              0);
    EXPECT_EQ(Tamanho_Png(pasta / "dim.png"), std::make_pair(1240, 1754));
    EXPECT_EQ(Correr("relatorio diagramas " + projecto + " --catalogo " + Catalogo +
                     " --tipo 3 --flecha 250 -o " + Aspas(pasta / "diag.png"))
                  .Estado,
              0);
    EXPECT_EQ(Tamanho_Png(pasta / "diag.png"), std::make_pair(2480, 1754));

    // The detailed report needs a chosen type.
    const auto sem = Correr("relatorio detalhado " + projecto + " -o " + Aspas(pasta / "x.png"), true);
    EXPECT_EQ(sem.Estado, 1);
    EXPECT_NE(sem.Saida.find("não tem um tipo de laje escolhido"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(pasta / "x.png"));
    ASSERT_EQ(Correr("dimensionar " + projecto + " --catalogo " + Catalogo + " --escolher 3 -o " + escolhido)
                  .Estado,
              0);
    EXPECT_EQ(Correr("relatorio detalhado " + escolhido + " -o " + Aspas(pasta / "det.pdf")).Estado, 0);
    const std::string pdf = Ler_Ficheiro(pasta / "det.pdf");
    EXPECT_TRUE(pdf.starts_with("%PDF"));

    // A type beyond the shown list, or a deflection limit not offered.
    EXPECT_EQ(Correr("relatorio dimensionamento " + projecto + " --catalogo " + Catalogo +
                     " --tipo 9999 -o " + Aspas(pasta / "y.png"))
                  .Estado,
              1);
    EXPECT_EQ(
        Correr("relatorio diagramas " + projecto + " --tipo 1 --flecha 123 -o " + Aspas(pasta / "y.png"))
            .Estado,
        2);
}
