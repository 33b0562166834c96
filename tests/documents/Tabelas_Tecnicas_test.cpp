/*
 * Tests the technical tables sheet. Texto_Area_Varoes formats the area of n bars of diameter d,
 * and Imprimir_Tabelas_Tecnicas lays the tables out on one A3 page. That page is shown once and
 * then cleared from the shared report. The page test reads the header and body command lists
 * separately and counts exact text matches in each.
 */
#include "documents/Apoio_Documentos.hpp"
#include "documents/Tabelas_Tecnicas.hpp"

#include <gtest/gtest.h>

using namespace orvalis;
using orvalis_testes::Apresentacao_Teste;
using orvalis_testes::Comandos_Pagina;
using orvalis_testes::Textos;

// Areas are in cm2, so 5 bars of 8 mm give 5 x pi x 0.4 x 0.4 = 2.51. Most are given to three
// significant figures, while the 40 mm rows keep the printed table's values. Counts outside 1 to
// 10, and diameters the table lacks, give an empty text.
TEST(Tabelas_Tecnicas, Areas_Pela_Regra_Com_Tres_Algarismos) {
    struct Caso {
        int d, n;
        const char* texto;
    };
    const Caso casos[] = {
        {8, 5, "2.51"},   {10, 9, "7.07"}, {6, 1, "0.283"},  {10, 1, "0.785"},  {8, 2, "1.01"},
        {12, 9, "10.2"},  {16, 5, "10.1"}, {20, 4, "12.6"},  {32, 10, "80.4"},  {25, 6, "29.5"},
        {40, 1, "12.56"}, {40, 4, "50.3"}, {40, 9, "113.0"}, {40, 10, "125.6"}, // 40 mm as printed
        {6, 0, ""},       {6, 11, ""},     {7, 1, ""},       {0, 1, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Texto_Area_Varoes(c.d, c.n), c.texto) << c.d << " mm, " << c.n << " varões";
}

TEST(Tabelas_Tecnicas, Folha_A3_Com_Titulo_No_Cabecalho_E_As_Tabelas_No_Corpo) {
    Reporte().Limpar();
    Apresentacao_Teste ap;
    Imprimir_Tabelas_Tecnicas(Reporte(), ap);
    EXPECT_EQ(ap.Mostras, 1);
    EXPECT_EQ(Reporte().NumeroPaginas(), 0) << "the report is emptied after showing";
    ASSERT_EQ(ap.Paginas.size(), 1u);
    const TPagina& p = ap.Paginas[0];
    EXPECT_EQ(p.Tipo(), 3);
    EXPECT_EQ(p.Cabecalho().Tipo, 2);
    EXPECT_EQ(p.Rodape().Tipo, 3);

    // Counts the text commands in v whose text equals t exactly.
    auto no = [](const std::vector<TComandos>& v, std::string_view t) {
        int n = 0;
        for (const auto& c : v)
            if (c.Tipo == T_Tipo_Comando::Texto && c.Settings.Texto.Ver() == t) ++n;
        return n;
    };
    const auto& cabecalho = p.Cabecalho().Area.Comandos();
    const auto& corpo = p.Corpo().Area.Comandos();
    EXPECT_EQ(no(cabecalho, Utf8_Para_Win1252("Tabelas Técnicas")), 1);
    EXPECT_EQ(no(corpo, "2.51"), 1);
    EXPECT_EQ(no(corpo, "7.07"), 1);
    // The DQ meshes keep the leading blank of their spacings, in both directions.
    EXPECT_EQ(no(corpo, " 50"), 4);
    EXPECT_EQ(no(corpo, "DQ25"), 1);
    EXPECT_EQ(no(corpo, "AC140"), 1);

    // Everything in the body lies inside the body area of the A3 page.
    const Retangulo_mm area = p.Corpo().Area.Retangulo();
    // Every body command's box must lie within the body rectangle, in page millimetres.
    for (const auto& c : corpo) {
        EXPECT_GE(c.Settings.X1, area.Esquerda);
        EXPECT_LE(c.Settings.X2, area.Direita);
        EXPECT_GE(c.Settings.Y1, area.Topo);
        EXPECT_LE(c.Settings.Y2, area.Fundo);
    }
    // The diameter sign is written in the Symbol face.
    const auto sinal = Textos(p, "\xD8");
    ASSERT_EQ(sinal.size(), 1u);
    EXPECT_EQ(sinal[0].Fonte.Ver(), "Symbol");
}
