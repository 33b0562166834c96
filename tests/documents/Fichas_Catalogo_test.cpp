/*
 * Tests the catalogue and prefabricated-part sheets. Values computed from a floor type's text
 * fields are checked first. Then each printer is checked through the pages it draws: every printer
 * fills the process-wide Reporte(), cleared before each use, and hands it to an
 * Apresentacao_Teste. That presentation keeps only the pages of its latest showing, so one
 * presentation can be reused across several sheets.
 */
#include "documents/Apoio_Documentos.hpp"
#include "documents/Fichas_Catalogo.hpp"
#include "documents/Fichas_Prefabricados.hpp"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

using namespace orvalis;
using orvalis_testes::Apresentacao_Teste;
using orvalis_testes::Textos;
using orvalis_testes::Textos_Com;

namespace {

// A floor type holds its numbers as text. Only plate thickness, weight per square metre and height
// vary; the name is fixed so the sheets can be searched for it.
TPavimento Tipo(const char* espchapa, const char* pesom2, const char* altura = "120") {
    TPavimento t;
    t.Escrever(Campo_Pavimento::ESPCHAPA, espchapa);
    t.Escrever(Campo_Pavimento::PESOM2, pesom2);
    t.Escrever(Campo_Pavimento::ALTURA, altura);
    t.Escrever(Campo_Pavimento::NOME, "TARSA 120/0.8");
    return t;
}

} // namespace

TEST(Fichas_Catalogo, Valores_Calculados_Dos_Textos_Do_Tipo) {
    // A comma is read as a decimal point, so "0,8" gives the same "9.57". Text that is not a
    // number counts as zero.
    EXPECT_EQ(Texto_Peso_Chapa(Tipo("0.8", "2.60")), "9.57");
    EXPECT_EQ(Texto_Peso_Chapa(Tipo("0,8", "2.60")), "9.57");
    EXPECT_EQ(Texto_Peso_Chapa(Tipo("x", "2.60")), "0.00");
    EXPECT_EQ(Litros_Betao(Tipo("0.8", "2.60")), 104);
    // An empty weight gives 0 litres.
    EXPECT_EQ(Litros_Betao(Tipo("0.8", "")), 0);
    EXPECT_EQ(Texto_Escoramento(Tipo("0.70", "2", "100")), "2.4");
    EXPECT_EQ(Texto_Escoramento(Tipo("0.71", "2", "222")), "1.8");
    EXPECT_EQ(Texto_Escoramento(Tipo("1.2", "2", "150")), "2.4");
}

TEST(Fichas_Catalogo, Ficha_Imprime_Peso_Da_Chapa_E_Volume_De_Betao) {
    Reporte().Limpar();
    Apresentacao_Teste ap;
    Imprimir_Ficha_Tipo(Tipo("0.8", "2.60"), Empresa_Reporte{}, Reporte(), ap);
    ASSERT_EQ(ap.Paginas.size(), 1u);
    const TPagina& p = ap.Paginas[0];
    EXPECT_EQ(p.Tipo(), 1);
    // The texts are matched exactly, trailing spaces included.
    EXPECT_EQ(Textos(p, "9.57  kg / m2 ").size(), 1u);
    EXPECT_EQ(Textos(p, "104   Litros / m2 ").size(), 1u);
    const auto nome = Textos(p, "TARSA 120/0.8");
    ASSERT_EQ(nome.size(), 1u);
    EXPECT_EQ(nome[0].X1, 33);
}

TEST(Fichas_Catalogo, Resumo_Substitui_A_Sexta_Linha_Vazia_Da_Empresa) {
    auto registo = std::make_unique<Registo_Utilizador>();
    // The record is zeroed whole, so every field not written below starts empty.
    std::memset(static_cast<void*>(registo.get()), 0, sizeof(Registo_Utilizador));
    registo->Nome.Escrever("Projectos Lda");
    registo->Fonte[Linha_Nome].Face.Escrever("Times");
    registo->Fonte[Linha_Nome].Estilo = 1;
    registo->Fonte[Linha_Nome].Cor = 0x0000FF;
    registo->Email.Escrever("geral@projectos.pt");

    struct Caso {
        const char* site;
        std::string esperado;
    };
    // An empty site makes the summary print the default company line instead, converted to
    // Windows-1252 as the report stores it. A non-empty site is printed as given.
    const Caso casos[] = {{"", Utf8_Para_Win1252(Linha_Empresa_Omissao)},
                          {"www.projectos.pt", "www.projectos.pt"}};
    for (const Caso& c : casos) {
        registo->Site.Escrever(c.site);
        Empresa_Reporte empresa;
        empresa.Linhas = Linhas_Do_Registo(registo.get());
        Reporte().Limpar();
        Apresentacao_Teste ap;
        Imprimir_Resumo_Tipo(Tipo("0.8", "2.60"), empresa, Reporte(), ap);
        ASSERT_EQ(ap.Paginas.size(), 1u);
        const TPagina& p = ap.Paginas[0];
        EXPECT_EQ(p.Tipo(), 2);
        const auto sexta = Textos(p, c.esperado);
        ASSERT_EQ(sexta.size(), 1u) << c.site;
        // The sixth line has a fixed place at x 230, y 173, whatever text it holds.
        EXPECT_EQ(sexta[0].X1, 230);
        EXPECT_EQ(sexta[0].Y1, 173);
        // The first line in its own configured font.
        const auto nome = Textos(p, "Projectos Lda");
        ASSERT_EQ(nome.size(), 1u);
        EXPECT_EQ(nome[0].Y1, 151);
        EXPECT_EQ(nome[0].Fonte.Ver(), "Times");
        // Style 1 in the record is the bold style, and the colour is carried through unchanged.
        EXPECT_EQ(nome[0].Estilo_Fonte, Fonte_Negrito);
        EXPECT_EQ(nome[0].Cor_Fonte, 0x0000FFu);
        EXPECT_EQ(Textos(p, "[  9.57 kg/m2  ]").size(), 1u);
    }

    // A line too long for the column is written smaller, never past the frame.
    registo->Telefone.Escrever("+351 222 000 111 / 222 000 113");
    registo->Fax.Escrever("+351 222 000 112 / 222 000 114");
    Empresa_Reporte empresa;
    empresa.Linhas = Linhas_Do_Registo(registo.get());
    Reporte().Limpar();
    Apresentacao_Teste ap;
    Imprimir_Resumo_Tipo(Tipo("0.8", "2.60"), empresa, Reporte(), ap);
    ASSERT_EQ(ap.Paginas.size(), 1u);
    const auto contactos = Textos_Com(ap.Paginas[0], "Fax +351");
    ASSERT_EQ(contactos.size(), 1u);
    EXPECT_LT(contactos[0].Tamanho_Fonte, 6);
    // The width is measured with the font and size the page used, and the line must end at or
    // before x 277.
    TZCanvas medida;
    medida.Fonte = contactos[0].Fonte.Win1252();
    medida.Tamanho_Fonte = contactos[0].Tamanho_Fonte;
    EXPECT_LE(contactos[0].X1 + medida.LarguraTexto(contactos[0].Texto.Ver()), 277);
}

TEST(Fichas_Catalogo, Folhas_Dos_Prefabricados) {
    Reporte().Limpar();
    Apresentacao_Teste ap;
    // An item outside the list builds nothing and shows nothing.
    Imprimir_Ficha_Vigota(4, Empresa_Reporte{}, Reporte(), ap);
    Imprimir_Ficha_Abobadilha(0, Empresa_Reporte{}, Reporte(), ap);
    EXPECT_EQ(ap.Mostras, 0);
    EXPECT_EQ(Reporte().NumeroPaginas(), 0);

    Imprimir_Tabela_Vigotas(Empresa_Reporte{}, Reporte(), ap);
    ASSERT_EQ(ap.Paginas.size(), 1u);
    // Only V4 and V5 have a middle wire.
    EXPECT_EQ(Textos(ap.Paginas[0], Utf8_Para_Win1252("Arm. Média")).size(), 2u);
    EXPECT_EQ(Textos(ap.Paginas[0], Utf8_Para_Win1252(": 4 Ø 5")).size(), 1u);

    Imprimir_Tabela_Abobadilhas(Empresa_Reporte{}, Reporte(), ap);
    ASSERT_EQ(ap.Paginas.size(), 1u);
    EXPECT_EQ(ap.Paginas[0].Tipo(), 4);
    // Every entry of the block table appears exactly once on the page.
    for (const auto& b : Tabela_Abobadilhas)
        EXPECT_EQ(Textos_Com(ap.Paginas[0], b.Nome).size(), 1u) << b.Nome;
}
