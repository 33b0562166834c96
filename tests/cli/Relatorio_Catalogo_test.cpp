// orvalis relatorio ficha|resumo|vigotas|abobadilhas|tabelas, end to end.
#include "Correr_Orvalis.hpp"
#include "Saida_Relatorio.hpp"

#include <gtest/gtest.h>

using namespace orvalis_testes;

TEST(Relatorio_Catalogo, Folhas_Nos_Seus_Formatos) {
    Pasta_Temporaria pasta;
    struct Caso {
        std::string argumentos;
        int largura, altura; // pixels at 150 dpi
    };
    // Sizes at 150 dpi: A4 is 1240 × 1754 and A3 is 2480 × 1754, swapped when the page is upright
    // or turned.
    const Caso casos[] = {
        {"ficha --tipo 1", 1240, 1754},  // A4 upright
        {"resumo --tipo 1", 1754, 1240}, // A4 turned
        {"vigotas", 1754, 1240},         // A4 turned
        {"abobadilhas", 2480, 1754},     // A3 turned
        {"tabelas", 1754, 2480},         // A3 upright
    };
    for (const Caso& c : casos) {
        const auto png = pasta / "folha.png";
        // Every case writes to the same name, so the file is removed first; otherwise a run that
        // succeeds without writing would pass on the previous sheet's size.
        std::filesystem::remove(png);
        const auto r = Correr("relatorio " + c.argumentos + " -o " + Aspas(png.string()), true);
        ASSERT_EQ(r.Estado, 0) << c.argumentos << ": " << r.Saida;
        const auto [l, a] = Tamanho_PNG(Ler_Ficheiro(png));
        EXPECT_NEAR(l, c.largura, 1) << c.argumentos;
        EXPECT_NEAR(a, c.altura, 1) << c.argumentos;
    }
    const auto pdf = pasta / "ficha.pdf";
    ASSERT_EQ(Correr("relatorio ficha --tipo 2 -o " + Aspas(pdf.string())).Estado, 0);
    // A data sheet written as PDF is a single page.
    EXPECT_EQ(Paginas_PDF(Ler_Ficheiro(pdf)), 1);
}

TEST(Relatorio_Catalogo, Tipo_Fora_Do_Catalogo) {
    Pasta_Temporaria pasta;
    const auto r = Correr("relatorio resumo --tipo 100000 -o " + Aspas((pasta / "x.pdf").string()), true);
    EXPECT_EQ(r.Estado, 1);
    EXPECT_NE(r.Saida.find("não há o tipo 100000"), std::string::npos) << r.Saida;
    // Leaving out --tipo is an option error (status 2), not the status 1 of a type missing from
    // the catalogue.
    EXPECT_EQ(Correr("relatorio ficha -o " + Aspas((pasta / "x.pdf").string())).Estado, 2);
}
