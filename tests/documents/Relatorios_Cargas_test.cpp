/*
 * Tests the load summary writers. Imprimir_Resumo_Cargas puts five pages together for one span and
 * six for two spans (one summary page per span), and shows them once. Imprimir_Betonilhas and
 * Imprimir_Tipos_Paredes each print a single sheet. Texto_Cr and Fim_Sublinhado_Categoria are
 * checked both directly and through the pages they shape. Apresentacao_Teste captures the pages,
 * and the tests search them with Textos for exact texts and Textos_Com for contained texts. Each
 * test empties the shared Reporte() before printing, and the picture test changes the global loads
 * folder and then puts it back.
 */
#include "Apoio_Testes.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/UN_VarGlobal.hpp"
#include "documents/Apoio_Documentos.hpp"
#include "documents/Relatorios_Cargas.hpp"

#include <gtest/gtest.h>

using namespace orvalis;
using orvalis_testes::Apresentacao_Teste;
using orvalis_testes::Comandos_Pagina;
using orvalis_testes::Textos;
using orvalis_testes::Textos_Com;

namespace {

// One span: the summary prints the loads of span 1 alone, unnamed.
Registo_Laje Laje_Com_Paredes() {
    // Starts from the common test slab and adds a partition wall, a transverse wall and a project
    // name, so every summary page has something to print.
    Registo_Laje r = orvalis_testes::Laje_De_Teste();
    // Span 2 at zero makes the slab single-span; the two-span test sets it back to 4.2.
    r.Medidas[Medida_L2].Valor = 0;
    // Cr 0.35 is printed as 35 % on the first and the partition-wall pages.
    r.Divisoria_Cr = 0.35;
    r.Divisoria_Tipo = 3;
    r.Divisoria_Nome.Escrever("Parede Simples Tijolo 15");
    r.Divisoria_Peso_Tabela = 2.23;
    r.Transversal_Tipo = 12;
    r.Transversal_Alfa_Texto.Escrever("    13");
    // This identification is the text searched for on the two summary sheets and expected absent
    // when identification is not asked.
    r.Identificacao.Escrever("Obra de teste");
    return r;
}

// Page texts are in Windows-1252, so the UTF-8 title is converted before the exact match. Any page
// text equal to the title counts.
bool Tem_Titulo(const TPagina& p, const char* titulo_utf8) {
    return !Textos(p, Utf8_Para_Win1252(titulo_utf8)).empty();
}

} // namespace

// Five pages are shown in a single show, every wait is closed, and the report ends up empty.
TEST(Relatorios_Cargas, Resumo_Junta_Cinco_Paginas_Mostradas_Uma_Vez) {
    Reporte().Limpar();
    Apresentacao_Teste ap;
    Imprimir_Resumo_Cargas(Laje_Com_Paredes(), Reporte(), ap);
    EXPECT_EQ(ap.Mostras, 1);
    EXPECT_EQ(ap.Esperas, ap.Fechos);
    EXPECT_EQ(Reporte().NumeroPaginas(), 0) << "emptied once shown";
    ASSERT_EQ(ap.Paginas.size(), 5u);
    // Page types in order: the first and the last two pages are type 1, and the two middle sheets
    // are type 4.
    const int tipos[5] = {1, 4, 4, 1, 1};
    const char* titulos[5] = {"Cargas Permanentes e Sobrecargas", "Betonilhas e Revestimentos",
                              "Tipos de Paredes", "Paredes Divisórias", "Paredes Transversais"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(ap.Paginas[static_cast<std::size_t>(k)].Tipo(), tipos[k]) << "page " << k + 1;
        EXPECT_TRUE(Tem_Titulo(ap.Paginas[static_cast<std::size_t>(k)], titulos[k])) << "page " << k + 1;
    }
    // The two sheets of the summary carry the identification of the project.
    EXPECT_EQ(Textos(ap.Paginas[1], "Obra de teste").size(), 1u);
    EXPECT_EQ(Textos(ap.Paginas[2], "Obra de teste").size(), 1u);
}

// Two spans: a summary page per span, each named and with that span's own loads; the partition
// and transverse wall pages give the load considered in each span, named.
TEST(Relatorios_Cargas, Dois_Tramos_Cada_Um_Com_As_Suas_Cargas) {
    // Each span gets its own distinct texts, so a value appearing on the wrong span's page would
    // be caught.
    Registo_Laje r = Laje_Com_Paredes();
    r.Medidas[Medida_L2].Valor = 4.2;
    r.Cargas_Tramo1.Pr_Texto.Escrever("1.11");
    r.Cargas_Tramo2.Pr_Texto.Escrever("2.22");
    r.Cargas_Tramo1.Pd_Texto.Escrever("0.31");
    r.Cargas_Tramo2.Pd_Texto.Escrever("0.62");
    r.Cargas_Tramo1.Pt_Texto.Escrever("4.10");
    r.Cargas_Tramo2.Pt_Texto.Escrever("8.20");
    r.Transversal_X1_Texto.Escrever("1.30");
    r.Transversal_X2_Texto.Escrever("2.65");
    r.Sobrecarga_Tramo1.Q_Texto.Escrever("3.0");
    r.Sobrecarga_Tramo2.Q_Texto.Escrever("5.0");
    r.Sobrecarga_Tramo1.Categoria.Escrever("Categoria um");
    r.Sobrecarga_Tramo2.Categoria.Escrever("Categoria dois");
    Reporte().Limpar();
    Apresentacao_Teste ap;
    Imprimir_Resumo_Cargas(r, Reporte(), ap);
    // Two summary pages come first, one per span, then the four table pages; so the partition and
    // transverse pages are indexes 4 and 5.
    ASSERT_EQ(ap.Paginas.size(), 6u);
    struct Tramo {
        const char *nome, *outro, *pr, *pd, *pt, *x, *q, *categoria;
    };
    const Tramo tramos[2] = {{"Tramo 1  ( L1 = 3.40 m )", "Tramo 2", ": 1.11 kN/m2", ": 0.31 kN/m2",
                              ": 4.10 kN/m", ": 1.30 Metros", "[ Qs: 3.0 ]", "Categoria um"},
                             {"Tramo 2  ( L2 = 4.20 m )", "Tramo 1", ": 2.22 kN/m2", ": 0.62 kN/m2",
                              ": 8.20 kN/m", ": 2.65 Metros", "[ Qs: 5.0 ]", "Categoria dois"}};
    for (std::size_t k = 0; k < 2; ++k) {
        const TPagina& p = ap.Paginas[k];
        const Tramo& t = tramos[k];
        // SCOPED_TRACE adds the span's name to every failure inside this loop.
        SCOPED_TRACE(t.nome);
        EXPECT_TRUE(Tem_Titulo(p, "Cargas Permanentes e Sobrecargas"));
        EXPECT_EQ(Textos_Com(p, t.nome).size(), 1u);
        // Textos_Com matches by substring, so the other span's name must not appear anywhere on
        // this page.
        EXPECT_TRUE(Textos_Com(p, t.outro).empty());
        for (const char* valor : {t.pr, t.pd, t.pt, t.x, t.q, t.categoria})
            EXPECT_EQ(Textos(p, valor).size(), 1u) << valor;
    }
    EXPECT_TRUE(Tem_Titulo(ap.Paginas[4], "Paredes Divisórias"));
    EXPECT_TRUE(Tem_Titulo(ap.Paginas[5], "Paredes Transversais"));
    // Page 4 holds both partition loads. Page 5 holds both transverse loads and span 2's distance.
    // Each must appear exactly once.
    for (const auto& [pagina, valor] : {std::pair{4, ": 0.31 kN/m2"},
                                        {4, ": 0.62 kN/m2"},
                                        {5, ": 4.10 kN/m"},
                                        {5, ": 8.20 kN/m"},
                                        {5, ": 2.65"}}) {
        const auto v = Textos(ap.Paginas[static_cast<std::size_t>(pagina)], valor);
        ASSERT_EQ(v.size(), 1u) << valor;
    }
    // Each considered load on its span's line.
    for (std::size_t pagina : {4u, 5u}) {
        const auto nomes = Textos(ap.Paginas[pagina], "Tramo 2");
        ASSERT_FALSE(nomes.empty());
        const auto valor = Textos(ap.Paginas[pagina], pagina == 4 ? ": 0.62 kN/m2" : ": 8.20 kN/m");
        ASSERT_EQ(valor.size(), 1u);
        // back() takes the last text equal to "Tramo 2". The same Y1 puts the value on the line
        // that names span 2.
        EXPECT_EQ(nomes.back().Y1, valor[0].Y1);
    }
    // One span prints span 1 alone, unnamed.
    Reporte().Limpar();
    Apresentacao_Teste um;
    Imprimir_Resumo_Cargas(Laje_Com_Paredes(), Reporte(), um);
    ASSERT_EQ(um.Paginas.size(), 5u);
    for (const TPagina& p : um.Paginas)
        EXPECT_TRUE(Textos_Com(p, "Tramo").empty());
}

TEST(Relatorios_Cargas, Coeficiente_Cr_Em_Percentagem) {
    // Texto_Cr prints Cr as a percentage right-aligned in four characters, so 0.35 becomes "  35".
    // An infinite Cr prints 0.
    EXPECT_EQ(Texto_Cr(0.35), "  35");
    EXPECT_EQ(Texto_Cr(0.30), "  30");
    EXPECT_EQ(Texto_Cr(1.0 / 0.0), "   0");

    Reporte().Limpar();
    Apresentacao_Teste ap;
    Imprimir_Resumo_Cargas(Laje_Com_Paredes(), Reporte(), ap);
    ASSERT_EQ(ap.Paginas.size(), 5u);
    EXPECT_EQ(Textos(ap.Paginas[0], ":   35 %").size(), 1u);
    // On the partition walls page the unit stands in its own column after the value.
    const auto valor = Textos(ap.Paginas[3], ":   35");
    const auto unidade = Textos(ap.Paginas[3], "%");
    ASSERT_EQ(valor.size(), 1u);
    ASSERT_EQ(unidade.size(), 1u);
    // Same Y1 and a larger X1: the unit sits on the value's line, to its right.
    EXPECT_EQ(valor[0].Y1, unidade[0].Y1);
    EXPECT_GT(unidade[0].X1, valor[0].X1);
}

// The underline ends at 69 for 30 'C's and at 67 for the 29-character garage text; the end follows
// the category's character count.
TEST(Relatorios_Cargas, Categoria_Sublinhada_Pelo_Numero_De_Caracteres) {
    struct Caso {
        std::string categoria;
        int fim;
    };
    const Caso casos[] = {{std::string(30, 'C'), 69}, {"Garagens     :   Particulares", 67}};
    for (const Caso& c : casos) {
        EXPECT_EQ(Fim_Sublinhado_Categoria(c.categoria), c.fim);
        Registo_Laje r = Laje_Com_Paredes();
        r.Sobrecarga_Tramo1.Categoria.Escrever(c.categoria);
        Reporte().Limpar();
        Apresentacao_Teste ap;
        Imprimir_Resumo_Cargas(r, Reporte(), ap);
        ASSERT_FALSE(ap.Paginas.empty());
        int linhas = 0;
        for (const auto& cmd : Comandos_Pagina(ap.Paginas[0]))
            if (cmd.Tipo == T_Tipo_Comando::Linha && cmd.Settings.Y1 == 211 && cmd.Settings.Y2 == 211) {
                EXPECT_EQ(cmd.Settings.X1, 19);
                EXPECT_EQ(cmd.Settings.X2, c.fim);
                ++linhas;
            }
        EXPECT_EQ(linhas, 1) << c.categoria;
        const auto texto = Textos(ap.Paginas[0], c.categoria);
        ASSERT_EQ(texto.size(), 1u);
        EXPECT_EQ(texto[0].Y1, 207);
    }
}

// With identification not asked, neither the project name nor its "Obra : " label appears.
TEST(Relatorios_Cargas, Folhas_Sem_Identificacao_Quando_Nao_Pedida) {
    Reporte().Limpar();
    Apresentacao_Teste ap;
    const Registo_Laje r = Laje_Com_Paredes();
    Imprimir_Betonilhas(r, false, Reporte(), ap);
    ASSERT_EQ(ap.Paginas.size(), 1u);
    EXPECT_TRUE(Textos(ap.Paginas[0], "Obra de teste").empty());
    EXPECT_TRUE(Textos(ap.Paginas[0], "Obra : ").empty());
    // Every build-up of the table has its cell, the light and the heavy ones.
    EXPECT_EQ(Textos_Com(ap.Paginas[0], Utf8_Para_Win1252("  -  7cm Betão Normal")).size(), 2u);
    EXPECT_EQ(Textos(ap.Paginas[0], "4.50 kN/m2").size(), 1u);
    EXPECT_EQ(Textos(ap.Paginas[0], "5.90 kN/m2").size(), 1u);

    // The same presentation is reused; afterwards Paginas holds a single page, the wall types
    // sheet, so only the latest show is checked.
    Imprimir_Tipos_Paredes(r, false, Reporte(), ap);
    ASSERT_EQ(ap.Paginas.size(), 1u);
    EXPECT_EQ(Textos(ap.Paginas[0], "Morteko").size(), 1u);
    EXPECT_EQ(Textos(ap.Paginas[0], "500 x 280 x 200").size(), 1u);
    EXPECT_EQ(Textos(ap.Paginas[0], "3.92 kN/m2 ").size(), 1u);
    EXPECT_EQ(Textos(ap.Paginas[0], "Tijolo de 15 Deitado").size(), 1u);
}

// Pictures the project names are looked up under Caminho_Cargas. The first name is inside that
// folder and is drawn. The second climbs out with "..", draws no picture, and no image command's
// path contains "fora".
TEST(Relatorios_Cargas, Nomes_De_Imagens_Do_Projecto_Ficam_Na_Pasta_Das_Cargas) {
    // A picture beside the loads folder, named by a damaged project through "..".
    orvalis_testes::Pasta_Temporaria pasta;
    orvalis_testes::Escrever_Ficheiro(pasta / "Cargas" / "3.KORMOP", "x");
    orvalis_testes::Escrever_Ficheiro(pasta / "fora.KORMOP", "x");
    // Caminho_Cargas is global, so its value is kept in antes and restored after the loop.
    const std::string antes = Var_Global().Caminho_Cargas;
    Var_Global().Caminho_Cargas = (pasta / "Cargas").string() + "/";

    Registo_Laje r = Laje_Com_Paredes();
    struct Caso {
        const char* nome;
        bool desenhada;
    };
    for (const Caso c : {Caso{"3.KORMOP", true}, Caso{"../fora.KORMOP", false}}) {
        r.Betonilha_Imagem.Escrever(c.nome);
        Reporte().Limpar();
        Apresentacao_Teste ap;
        Imprimir_Resumo_Cargas(r, Reporte(), ap);
        ASSERT_FALSE(ap.Paginas.empty());
        int imagens = 0;
        for (const auto& cmd : Comandos_Pagina(ap.Paginas[0]))
            if (cmd.Tipo == T_Tipo_Comando::Imagem) {
                EXPECT_EQ(cmd.Settings.Imagem.Ver().find("fora"), std::string_view::npos);
                ++imagens;
            }
        // Exactly one image command for the name inside the folder, and none for the one that
        // leaves it.
        EXPECT_EQ(imagens, c.desenhada ? 1 : 0) << c.nome;
    }
    Var_Global().Caminho_Cargas = antes;
}
