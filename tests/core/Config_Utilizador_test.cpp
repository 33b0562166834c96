/*
 * Tests the user record: writing and reading it as a file of one fixed size, asking before writing
 * over an existing file, and taking a bitmap logo into the record and writing it back out. Bmp
 * builds bitmaps in memory so each header field can be set or damaged. Every refusal must leave
 * the record byte for byte as it was; this is checked against a second record made from the same
 * seed by Registo_Padrao.
 */
#include "Apoio_Testes.hpp"
#include "core/Codificacao.hpp"
#include "core/Config_Utilizador.hpp"
#include "core/Dialogo.hpp"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace orvalis;
using namespace orvalis_testes;
namespace fs = std::filesystem;

namespace {

// Stores v with its lowest byte first at b[i..i+3]; the caller must leave room for all four bytes.
void Por32(std::string& b, std::size_t i, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
        b[i + k] = static_cast<char>(v >> (8 * k));
}

// A Windows bitmap file as a drawing program writes it: 14-byte file header, 40-byte information
// header, rows padded to 4 bytes.
std::string Bmp(std::int32_t largura, std::int32_t altura, int bits = 24) {
    // Rows are rounded up to a multiple of 4 bytes: 3 pixels at 24 bits are 9 bytes, and (9 + 3) /
    // 4 · 4 = 12.
    const std::size_t linha = (static_cast<std::size_t>(largura) * bits / 8 + 3) / 4 * 4;
    // A negative height, meaning rows stored top-down, still takes |height| rows of pixel data.
    const std::size_t pixeis = linha * static_cast<std::size_t>(altura < 0 ? -altura : altura);
    std::string b(54 + pixeis, '\0');
    b[0] = 'B';
    b[1] = 'M';
    // These are the standard bitmap fields: file size at 2, pixel offset at 10, information header
    // size at 14, width at 18, height at 22, planes at 26 and bits per pixel at 28. Compression at
    // 30 stays zero.
    Por32(b, 2, static_cast<std::uint32_t>(b.size()));
    Por32(b, 10, 54);
    Por32(b, 14, 40);
    Por32(b, 18, static_cast<std::uint32_t>(largura));
    Por32(b, 22, static_cast<std::uint32_t>(altura));
    b[26] = 1;
    b[28] = static_cast<char>(bits);
    // The pixels get a varying pattern (i·13) so a copied logo cannot be mistaken for zeros.
    for (std::size_t i = 54; i < b.size(); ++i)
        b[i] = static_cast<char>(i * 13);
    return b;
}

// Two records from the same seed serve as the before and after copies in the refusal checks.
std::unique_ptr<Registo_Utilizador> Registo_Padrao(unsigned semente = 5) {
    return Registo_Com_Padrao<Registo_Utilizador>(semente, 1);
}

} // namespace

TEST(Registo_Utilizador, GravadoELidoFicaIgualEOutrosTamanhosSaoRecusados) {
    Pasta_Temporaria pasta;
    const fs::path f = pasta / std::string(Nome_Ficheiro_Utilizador);
    auto original = Registo_Padrao();
    original->Nome.Escrever_Utf8("Construções Lda");
    original->Fonte[Linha_Email].Cor = 0x00FF8000;
    ASSERT_TRUE(Escrever_Utilizador(f, *original));
    const std::string bytes = Ler_Ficheiro(f);
    ASSERT_EQ(bytes.size(), Tamanho_Registo_Utilizador);
    // The byte at 74038 gives the name's length, and the Windows-1252 bytes of the name follow it.
    EXPECT_EQ(bytes.substr(74038 + 1, static_cast<unsigned char>(bytes[74038])),
              Utf8_Para_Win1252("Construções Lda"));
    // The second byte of 0x00FF8000 is 0x80, so finding it at offset +1 shows the colour is stored
    // lowest byte first.
    EXPECT_EQ(static_cast<unsigned char>(bytes[74476 + 5 * 48 + 44 + 1]), 0x80);

    // Reading into a record from a different seed shows that every byte came from the file.
    auto lido = Registo_Padrao(9);
    ASSERT_TRUE(Ler_Utilizador(f, *lido));
    EXPECT_TRUE(Mesmos_Bytes(*lido, *original));

    const auto antes = Registo_Padrao(9);
    // An empty file, a file one byte short and a file one byte long are all refused, and each
    // leaves the record unchanged.
    for (std::size_t tamanho :
         {std::size_t{0}, Tamanho_Registo_Utilizador - 1, Tamanho_Registo_Utilizador + 1}) {
        Escrever_Ficheiro(f, std::string(tamanho, 'z'));
        auto r = Registo_Padrao(9);
        EXPECT_FALSE(Ler_Utilizador(f, *r).Ok) << tamanho;
        EXPECT_TRUE(Mesmos_Bytes(*r, *antes)) << tamanho;
    }
}

TEST(Registo_Utilizador, GravarPorCimaSoComSim) {
    Pasta_Temporaria pasta;
    const fs::path f = pasta / "UDefault.bmp";
    const auto registo = Registo_Padrao();
    int perguntas = 0;
    std::string ultima;
    int resposta = Resultado_Nao;
    // The stub counts the questions, keeps the last one and returns whatever reply the test has
    // set.
    const auto perguntar = [&](std::string_view m) {
        ++perguntas;
        ultima = m;
        return resposta;
    };

    // A new file is written without asking.
    ASSERT_TRUE(Guardar_Utilizador(f, *registo, perguntar).Ok);
    EXPECT_EQ(perguntas, 0);

    Escrever_Ficheiro(f, "anterior");
    // Both No and Cancel refuse the write and keep the old contents.
    for (int r : {Resultado_Nao, Resultado_Cancelar}) {
        resposta = r;
        EXPECT_FALSE(Guardar_Utilizador(f, *registo, perguntar).Ok);
        EXPECT_EQ(Ler_Ficheiro(f), "anterior");
    }
    EXPECT_EQ(ultima, "Escrevendo por cima " + f.string());
    resposta = Resultado_Sim;
    EXPECT_TRUE(Guardar_Utilizador(f, *registo, perguntar).Ok);
    EXPECT_EQ(Ler_Ficheiro(f).size(), Tamanho_Registo_Utilizador);
}

TEST(Logo, AceiteAte256Por96) {
    struct Caso {
        std::int32_t largura, altura;
        bool aceite;
    };
    // The limits include the maximum: 256×96 is accepted, while one more pixel in either direction
    // is refused.
    const Caso casos[] = {{256, 96, true}, {1, 1, true}, {3, 5, true}, {257, 96, false}, {256, 97, false}};
    for (const auto& c : casos) {
        auto r = Registo_Padrao();
        const auto antes = Registo_Padrao();
        const std::string bmp = Bmp(c.largura, c.altura);
        const auto res = Aceitar_Logo(bmp, *r);
        EXPECT_EQ(res.Ok, c.aceite) << c.largura << "x" << c.altura;
        if (c.aceite) {
            EXPECT_EQ(r->Logo_Largura, c.largura);
            EXPECT_EQ(r->Logo_Altura, c.altura);
            EXPECT_EQ(std::memcmp(r->Logo_Dados, bmp.data(), bmp.size()), 0);
        } else {
            EXPECT_EQ(res.Mensagem, Aviso_Logo_Grande);
            EXPECT_TRUE(Mesmos_Bytes(*r, *antes));
        }
    }
}

TEST(Logo, FicheiroQueNaoEhBitmapDe24BitsCompletoEhRecusado) {
    const std::string bom = Bmp(16, 8);
    std::string nao_bm = bom;
    nao_bm[0] = 'X';
    std::string comprimido = bom;
    // A nonzero compression field is refused.
    comprimido[30] = 1;
    std::string pixeis_fora = bom;
    // Points the pixel data far past the end of the file.
    Por32(pixeis_fora, 10, 0xFFFFFFF0u);
    const std::string casos[] = {
        "",
        "BM",
        bom.substr(0, 53),             // header cut
        bom.substr(0, bom.size() - 1), // last row cut
        nao_bm,
        comprimido,
        pixeis_fora,
        Bmp(16, 8, 32),
        Bmp(16, 8, 8),
        Bmp(16, -8), // top-down rows
        Bmp(0, 8),
    };
    for (const auto& bmp : casos) {
        auto r = Registo_Padrao();
        const auto antes = Registo_Padrao();
        const auto res = Aceitar_Logo(bmp, *r);
        EXPECT_FALSE(res.Ok) << bmp.size();
        EXPECT_FALSE(res.Mensagem.empty());
        EXPECT_TRUE(Mesmos_Bytes(*r, *antes));
    }
}

TEST(Logo, FicheiroEscritoDoLogo) {
    Pasta_Temporaria pasta;
    const fs::path logo = pasta / "Logo.bmp";

    auto r = std::make_unique<Registo_Utilizador>();
    ASSERT_TRUE(Aceitar_Logo(Bmp(256, 96), *r));
    ASSERT_TRUE(Escrever_Logo(*r, logo));
    EXPECT_EQ(Ler_Ficheiro(logo).size(), 96u * 770u);

    // A small logo keeps its whole bitmap, header included.
    const std::string pequeno = Bmp(1, 1);
    ASSERT_TRUE(Aceitar_Logo(pequeno, *r));
    ASSERT_TRUE(Escrever_Logo(*r, logo));
    EXPECT_EQ(Ler_Ficheiro(logo).substr(0, pequeno.size()), pequeno);

    // Sizes a damaged record may hold never lead outside the record.
    fs::remove(logo);
    // A damaged record's sizes (zero, too wide, negative, or one over the limit) yield no bytes
    // and no file.
    for (auto [largura, altura] : {std::pair{0, 0}, {100000, 96}, {256, -1}, {-5, 10}, {257, 96}}) {
        r->Logo_Largura = largura;
        r->Logo_Altura = altura;
        EXPECT_TRUE(Bytes_Logo(*r).empty());
        EXPECT_FALSE(Escrever_Logo(*r, logo));
        EXPECT_FALSE(fs::exists(logo));
    }
}
