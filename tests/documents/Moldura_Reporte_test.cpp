/*
 * Checks the page frame and its helpers through the commands a TZCanvas records. Tests draw with
 * Desenhar_Moldura or Seccao, take the commands back with Comandos, and find texts by position or
 * by content. Number formatting, the user logo held in the registered company record, and
 * printing-folder picture paths are checked without a page. The tests that change the registered
 * record or the Var_Global paths put them back before they end.
 */
#include "Apoio_Testes.hpp"
#include "core/UN_VarGlobal.hpp"
#include "documents/Moldura_Apoio.hpp"
#include "documents/Moldura_Reporte.hpp"
#include "report/Superficie_Desenho.hpp"

#include <gtest/gtest.h>

using namespace orvalis;
using namespace orvalis_testes;

namespace {

std::vector<TComandos> Comandos(TZCanvas& c) {
    std::vector<TComandos> v;
    c.EntregarComandos(v);
    return v;
}

// A bitmap file of w x h pixels, 24-bit, bottom-up, all one colour.
std::string Bitmap(int w, int h) {
    // Each row takes 3 bytes per pixel, rounded up to a multiple of 4: w 20 gives 60 bytes, and w
    // 1 gives (3 + 3) / 4 * 4 = 4. The 54 bytes in front are the 14-byte file header and the
    // 40-byte info header, so Bitmap(20, 10) is 54 + 60 × 10 = 654 bytes.
    const int linha = (w * 3 + 3) / 4 * 4;
    const int tamanho = 54 + linha * h;
    std::string b(static_cast<std::size_t>(tamanho), '\0');
    // Writes v as four little-endian bytes starting at pos.
    auto u32 = [&](int pos, int v) {
        for (int i = 0; i < 4; ++i)
            b[static_cast<std::size_t>(pos + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    // The header fields are the file size, the pixel offset 54, the info header size 40, the width
    // and the height, one plane, 24 bits per pixel and the pixel data size. The height is
    // positive, so the rows run bottom-up, and every other header byte stays zero.
    u32(2, tamanho);
    u32(10, 54);
    u32(14, 40);
    u32(18, w);
    u32(22, h);
    b[26] = 1;
    b[28] = 24;
    u32(34, linha * h);
    // Every pixel and padding byte gets the same value, which is what makes the picture one
    // colour.
    for (std::size_t i = 54; i < b.size(); ++i)
        b[i] = static_cast<char>(0x40);
    return b;
}

// Its destructor calls Esquecer_Registo_Empresa on every exit from the test, including the early
// return of a failed ASSERT.
struct Limpar_Empresa {
    ~Limpar_Empresa() { Esquecer_Registo_Empresa(); }
};

} // namespace

TEST(Moldura_Reporte, FrameCarriesTitleIdentificationAndProgramLineAtTheirPlaces) {
    Registo_Laje r = Laje_De_Teste();
    r.Designacao.Escrever_Utf8("Laje do piso 1");
    r.Identificacao.Escrever_Utf8("Edifício Sul");
    r.Localizacao.Escrever_Utf8("Évora");
    TZCanvas c;
    Opcoes_Moldura o;
    o.Titulo = Em_1252("Dimensionamento  ");
    o.Titulo_Y = 14;
    o.Tamanho_Titulo = 24;
    Desenhar_Moldura(c, r, o);
    const auto v = Comandos(c);

    const auto titulo = Textos(v, "Dimensionamento  ");
    ASSERT_EQ(titulo.size(), 1u);
    EXPECT_EQ(titulo[0]->Settings.X1, 58);
    EXPECT_EQ(titulo[0]->Settings.Y1, 14);
    EXPECT_EQ(titulo[0]->Settings.Tamanho_Fonte, 24);
    EXPECT_EQ(titulo[0]->Settings.Fonte.Ver(), "Times");
    EXPECT_TRUE(titulo[0]->Settings.Estilo_Fonte & Fonte_Negrito);

    // Positions are counted from the page height 297, so H - 41 is 256. Each value sits 4 below
    // its label in the same column: 41 then 37, and 30 then 26.
    const int H = 297;
    EXPECT_EQ(Texto_Em(v, 62, H - 41), "Identificação : ");
    EXPECT_EQ(Texto_Em(v, 62, H - 30), "Obra : ");
    EXPECT_EQ(Texto_Em(v, 131, H - 30), "Localização : ");
    EXPECT_EQ(Texto_Em(v, 62, H - 37), "Laje do piso 1");
    EXPECT_EQ(Texto_Em(v, 62, H - 26), "Edifício Sul");
    EXPECT_EQ(Texto_Em(v, 131, H - 26), "Évora");
    EXPECT_FALSE(Texto_Em(v, 13, H - 16).empty());
    EXPECT_EQ(Texto_Em(v, 45, H - 16), Win1252_Para_Utf8(Texto_Aviso()));

    // Heading band with its two grey end squares.
    int cinzentos = 0;
    // Only rectangles filled with grey 192 are counted, and each of them must span y 13 to 24.
    for (const auto& k : v)
        if (k.Tipo == T_Tipo_Comando::Retangulo && k.Settings.Cor_Pincel == Cor_RGB(192, 192, 192)) {
            ++cinzentos;
            EXPECT_EQ(k.Settings.Y1, 13);
            EXPECT_EQ(k.Settings.Y2, 24);
        }
    EXPECT_EQ(cinzentos, 2);
}

TEST(Moldura_Reporte, SectionHeadingBandTickAndRule) {
    TZCanvas c;
    // Seccao writes four commands in this order: bold text, band, thick tick and thin rule. From x
    // 130, y 34, the band spans x 129 to 160 and y 39 to 41. The pen-4 tick stands at x 129 from y
    // 36 to 43, and the pen-1 rule lies on the band's lower edge, y 41.
    Seccao(c, 130, 34, 160, "Cargas ", Cor_RGB(0, 143, 221));
    const auto v = Comandos(c);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].Settings.Texto.Ver(), "Cargas ");
    EXPECT_EQ(v[0].Settings.Tamanho_Fonte, 10);
    EXPECT_TRUE(v[0].Settings.Estilo_Fonte & Fonte_Negrito);
    EXPECT_EQ(v[1].Tipo, T_Tipo_Comando::Retangulo);
    EXPECT_EQ((std::array{v[1].Settings.X1, v[1].Settings.Y1, v[1].Settings.X2, v[1].Settings.Y2}),
              (std::array{129, 39, 160, 41}));
    EXPECT_EQ(v[1].Settings.Cor_Pincel, Cor_RGB(0, 143, 221));
    EXPECT_EQ(v[2].Settings.Largura_Caneta, 4);
    EXPECT_EQ((std::array{v[2].Settings.X1, v[2].Settings.Y1, v[2].Settings.X2, v[2].Settings.Y2}),
              (std::array{129, 36, 129, 43}));
    EXPECT_EQ(v[3].Settings.Largura_Caneta, 1);
    EXPECT_EQ((std::array{v[3].Settings.X1, v[3].Settings.Y1, v[3].Settings.X2, v[3].Settings.Y2}),
              (std::array{129, 41, 160, 41}));
    // What follows is written regular again.
    EXPECT_EQ(c.Estilo_Fonte, 0);
}

TEST(Moldura_Reporte, NumberTextsNeverShowNonNumbers) {
    struct Caso {
        std::string obtido, esperado;
    };
    // Texto_Fixo2 right-aligns in 8 places, or in the width given as its second argument.
    // Negatives that round to zero lose their minus sign. NaN, infinity and a zero divisor give
    // one marker byte at the right of the field.
    const Caso casos[] = {
        {Texto_Fixo2(14.0), "   14.00"},
        {Texto_Fixo2(-3.456), "   -3.46"},
        {Texto_Fixo2(-0.0), "    0.00"},
        {Texto_Fixo2(-0.004), "    0.00"},
        {Texto_4_2(-0.001), "0.00"},
        {Texto_Fixo2(std::nan(""), 8), "       \x97"},
        {Texto_Fixo2(1.0 / 0.0, 3), "  \x97"},
        {Texto_4_2(3.4), "3.40"},
        {Texto_3_1(10.5), "10.5"},
        {Texto_3_1(1000 * 4.2 / 300), "14.0"},
        {Texto_4_2(std::nan("")), "\x97"},
        {Texto_Quociente2(50, 0), "       \x97"},
        {Texto_Quociente2(50, 2), "   25.00"},
    };
    for (const auto& k : casos)
        EXPECT_EQ(k.obtido, k.esperado);
}

TEST(Moldura_Reporte, UserLogoComesFromTheCompanyRecordAndIsDrawnPlainInItsBox) {
    Limpar_Empresa limpar;
    auto empresa = std::make_unique<Registo_Utilizador>();
    std::memset(empresa.get(), 0, sizeof *empresa);
    // The 20 × 10 bitmap goes into the zeroed record. Once the record is registered,
    // Logo_Utilizador must give a Logo.bmp whose content starts with the BMP signature.
    ASSERT_TRUE(Aceitar_Logo(Bitmap(20, 10), *empresa).Ok);
    Definir_Registo_Empresa(*empresa);

    const auto logo = Logo_Utilizador();
    ASSERT_FALSE(logo.empty());
    EXPECT_EQ(logo.filename(), "Logo.bmp");
    EXPECT_EQ(Ler_Ficheiro(logo).substr(0, 2), "BM");

    TZCanvas c;
    Opcoes_Moldura o;
    // 297 - 39 = 258 and 297 - 24 = 273; the picture must fill exactly this box and must not be
    // packed.
    o.Logo = {17, 297 - 39, 57, 297 - 24};
    Desenhar_Moldura(c, Laje_De_Teste(), o);
    const auto v = Comandos(c);
    const auto imagens = Imagens(v);
    ASSERT_EQ(imagens.size(), 1u);
    EXPECT_EQ(imagens[0]->Settings.Imagem.Ver(), logo.string());
    EXPECT_FALSE(imagens[0]->Settings.Empacotada);
    EXPECT_EQ((std::array{imagens[0]->Settings.X1, imagens[0]->Settings.Y1, imagens[0]->Settings.X2,
                          imagens[0]->Settings.Y2}),
              (std::array{17, 258, 57, 273}));

    // A record without a logo leaves no stale picture behind.
    std::memset(empresa.get(), 0, sizeof *empresa);
    // A zeroed record must give no logo path and must remove the Logo.bmp written before.
    // Caminho_Genericos is emptied for the check and restored afterwards.
    Definir_Registo_Empresa(*empresa);
    const std::string genericos = Var_Global().Caminho_Genericos;
    Var_Global().Caminho_Genericos.clear();
    EXPECT_TRUE(Logo_Utilizador().empty());
    EXPECT_FALSE(std::filesystem::exists(logo));
    Var_Global().Caminho_Genericos = genericos;
}

// Imagem_Impressao keeps only the file name of its argument under Caminho_Impressao, dropping any
// relative or absolute folders. An empty name gives an empty path, and the old folder value is put
// back at the end.
TEST(Moldura_Reporte, PicturesOfThePrintingFolderKeepOnlyTheFileName) {
    orvalis_testes::Pasta_Temporaria pasta;
    Escrever_Ficheiro(pasta / "Impress" / "T1.KORMOP", "x");
    const std::string antes = Var_Global().Caminho_Impressao;
    Var_Global().Caminho_Impressao = (pasta / "Impress").string() + "/";
    EXPECT_EQ(Imagem_Impressao("T1.KORMOP"), (pasta / "Impress" / "T1.KORMOP").string());
    EXPECT_EQ(Imagem_Impressao("../../etc/T1.KORMOP"), (pasta / "Impress" / "T1.KORMOP").string());
    EXPECT_EQ(Imagem_Impressao("/etc/passwd"), (pasta / "Impress" / "passwd").string());
    EXPECT_EQ(Imagem_Impressao(""), "");
    Var_Global().Caminho_Impressao = antes;
}
