/*
 * Runs the design reports end to end on a project made with "nova": dimensionamento and diagramas
 * as PNG, checked by pixel size; detalhado, refused until "dimensionar --escolher" writes a copy
 * with a chosen type, then written as PDF. A type beyond the list ends with status 1, while a
 * deflection limit that is not offered ends with status 2.
 */
#include "Correr_Orvalis.hpp"
#include "Saida_Relatorio.hpp"

#include <gtest/gtest.h>

using namespace orvalis_testes;

namespace {

// Catalogue from the test data tree, quoted once and passed to every command that lists slab
// types.
const std::string Catalogo = Aspas(ORVALIS_TESTES_DIR "/../data/Fabricantes/Alvena/TARSA.txt");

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
    EXPECT_EQ(Tamanho_PNG(Ler_Ficheiro(pasta / "dim.png")), std::make_pair(1240, 1754));
    EXPECT_EQ(Correr("relatorio diagramas " + projecto + " --catalogo " + Catalogo +
                     " --tipo 3 --flecha 250 -o " + Aspas(pasta / "diag.png"))
                  .Estado,
              0);
    // The diagrams come out on A3 turned, unlike the A4 upright design page.
    EXPECT_EQ(Tamanho_PNG(Ler_Ficheiro(pasta / "diag.png")), std::make_pair(2480, 1754));

    // The detailed report needs a chosen type.
    const auto sem = Correr("relatorio detalhado " + projecto + " -o " + Aspas(pasta / "x.png"), true);
    EXPECT_EQ(sem.Estado, 1);
    EXPECT_NE(sem.Saida.find("não tem um tipo de laje escolhido"), std::string::npos);
    // The refusal writes no file.
    EXPECT_FALSE(std::filesystem::exists(pasta / "x.png"));
    // The chosen type goes into a separate file, so projecto stays without one and the refusal
    // above can be repeated.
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
    // --flecha 250 is accepted above, but 123 is not one of the offered limits, so it is an option
    // error with status 2.
    EXPECT_EQ(
        Correr("relatorio diagramas " + projecto + " --tipo 1 --flecha 123 -o " + Aspas(pasta / "y.png"))
            .Estado,
        2);
}
