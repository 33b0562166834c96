// orvalis relatorio ficha|resumo|vigotas|abobadilhas|tabelas, end to end.
#include "Correr_Orvalis.hpp"

#include <gtest/gtest.h>
#include <regex>

using namespace orvalis_testes;

namespace {

int Paginas_PDF(const std::string& pdf) {
    static const std::regex pagina(R"(/Type\s*/Page[^s])");
    return static_cast<int>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), pagina), std::sregex_iterator()));
}

std::pair<int, int> Tamanho_PNG(const std::string& png) {
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
    auto n = [&](std::size_t i) {
        return static_cast<int>(
            static_cast<unsigned char>(png[i]) << 24 | static_cast<unsigned char>(png[i + 1]) << 16 |
            static_cast<unsigned char>(png[i + 2]) << 8 | static_cast<unsigned char>(png[i + 3]));
    };
    return {n(16), n(20)};
}

} // namespace

TEST(Relatorio_Catalogo, Folhas_Nos_Seus_Formatos) {
    Pasta_Temporaria pasta;
    struct Caso {
        std::string argumentos;
        int largura, altura; // pixels at 150 dpi
    };
    const Caso casos[] = {
        {"ficha --tipo 1", 1240, 1754},  // A4 upright
        {"resumo --tipo 1", 1754, 1240}, // A4 turned
        {"vigotas", 1754, 1240},         // A4 turned
        {"abobadilhas", 2480, 1754},     // A3 turned
        {"tabelas", 1754, 2480},         // A3 upright
    };
    for (const Caso& c : casos) {
        const auto png = pasta / "folha.png";
        std::filesystem::remove(png);
        const auto r = Correr("relatorio " + c.argumentos + " -o " + Aspas(png.string()), true);
        ASSERT_EQ(r.Estado, 0) << c.argumentos << ": " << r.Saida;
        const auto [l, a] = Tamanho_PNG(Ler_Ficheiro(png));
        EXPECT_NEAR(l, c.largura, 1) << c.argumentos;
        EXPECT_NEAR(a, c.altura, 1) << c.argumentos;
    }
    const auto pdf = pasta / "ficha.pdf";
    ASSERT_EQ(Correr("relatorio ficha --tipo 2 -o " + Aspas(pdf.string())).Estado, 0);
    EXPECT_EQ(Paginas_PDF(Ler_Ficheiro(pdf)), 1);
}

TEST(Relatorio_Catalogo, Tipo_Fora_Do_Catalogo) {
    Pasta_Temporaria pasta;
    const auto r = Correr("relatorio resumo --tipo 100000 -o " + Aspas((pasta / "x.pdf").string()), true);
    EXPECT_EQ(r.Estado, 1);
    EXPECT_NE(r.Saida.find("não há o tipo 100000"), std::string::npos) << r.Saida;
    EXPECT_EQ(Correr("relatorio ficha -o " + Aspas((pasta / "x.pdf").string())).Estado, 2);
}
