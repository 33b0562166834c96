#include "core/Fontes_Utilizador.hpp"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace orvalis {
namespace {

Fonte_Utilizador Bloco(const char* face, std::int32_t face_indice, std::uint8_t estilo,
                       std::int32_t estilo_indice) {
    Fonte_Utilizador f;
    std::memset(&f, 0, sizeof f);
    f.Face = face;
    f.Face_Indice = face_indice;
    f.Estilo = estilo;
    f.Estilo_Indice = estilo_indice;
    return f;
}

// What a block read from a file gives to the dialog: its own indexes when they are valid,
// otherwise what its face name and style set say, otherwise the first choice.
TEST(Fontes_Utilizador, IndicesDeUmBlocoLido) {
    struct Caso {
        Fonte_Utilizador f;
        int face, estilo;
    };
    const Caso casos[] = {
        {Bloco("Verdana", 4, 1, 3), 4, 3},
        {Bloco("Times", 0, 2, 0), 3, 2},     // no indexes: from the name and the style set
        {Bloco(" courier ", 9, 1, 7), 2, 3}, // indexes out of range
        {Bloco("Comic", 0, 0, 0), 1, 1},
        {Bloco("", -3, 5, -1), 1, 1},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Face_Indice_De(c.f), c.face) << c.f.Face.Win1252();
        EXPECT_EQ(Estilo_Indice_De(c.f), c.estilo) << c.f.Face.Win1252();
    }
}

TEST(Fontes_Utilizador, EscolhaEscritaNosDoisCampos) {
    Fonte_Utilizador f = Bloco("", 0, 0, 0);
    const struct {
        int indice;
        std::uint8_t conjunto;
    } estilos[] = {{1, 0}, {2, 2}, {3, 1}, {0, 0}, {4, 0}};
    for (const auto& e : estilos) {
        Definir_Estilo(f, e.indice);
        EXPECT_EQ(f.Estilo, e.conjunto) << e.indice;
        EXPECT_EQ(Estilo_Indice_De(f), e.indice >= 1 && e.indice <= 3 ? e.indice : 1);
    }
    for (int i = 1; i <= 4; ++i) {
        Definir_Face(f, i);
        EXPECT_EQ(f.Face, Faces_Utilizador[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(f.Face_Indice, i);
    }
    Definir_Face(f, 0);
    EXPECT_EQ(f.Face, "Arial");
}

TEST(Fontes_Utilizador, CoresEmBGR) {
    EXPECT_EQ(Posicao_Cor(0x0000FF), 9); // red is 0x00BBGGRR with only RR set
    EXPECT_EQ(Vermelho(0x0000FF), 255);
    EXPECT_EQ(Azul(0x0000FF), 0);
    EXPECT_EQ(Posicao_Cor(0x123456), -1);
    EXPECT_EQ(Posicao_Cor(static_cast<std::int32_t>(0x7F000000) | 0xFFFFFF), 15); // high byte ignored
}

TEST(Fontes_Utilizador, RegistoNovoFicaComArialPreto) {
    auto r = std::make_unique<Registo_Utilizador>();
    std::memset(r.get(), 0, sizeof(Registo_Utilizador));
    r->Fonte[Linha_Site] = Bloco("Verdana", 4, 1, 3);
    r->Fonte[Linha_Site].Cor = 0x800000;
    Completar_Fontes(*r);
    EXPECT_EQ(r->Fonte[Linha_Nome].Face, "Arial");
    EXPECT_EQ(r->Fonte[Linha_Nome].Face_Indice, 1);
    EXPECT_EQ(r->Fonte[Linha_Nome].Estilo_Indice, 1);
    EXPECT_EQ(r->Fonte[Linha_Site].Face, "Verdana"); // a written block is left alone
    EXPECT_EQ(r->Fonte[Linha_Site].Cor, 0x800000);
}

} // namespace
} // namespace orvalis
