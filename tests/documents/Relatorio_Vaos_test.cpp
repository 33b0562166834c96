#include "core/Codificacao.hpp"
#include "documents/Apoio_Documentos.hpp"
#include "documents/Relatorio_Vaos.hpp"

#include <gtest/gtest.h>
#include <sstream>

using namespace orvalis;
using orvalis_testes::Apresentacao_Teste;
using orvalis_testes::Comandos_Pagina;
using orvalis_testes::Textos;
using orvalis_testes::Textos_Com;

namespace {

// A catalogue of `n` types per height, in mixed order of height, and a table of spans made up for
// it (the writer prints what it is given; the spans are not computed here).
struct Caso_Tabela {
    Catalogo_Pavimentos Catalogo;
    Tabela_Vaos_Admissiveis Tabela;
};

Caso_Tabela Fazer(const std::vector<std::pair<int, int>>& alturas_e_tipos) {
    std::string texto = "[PAVIMENTO]\r\n//NOME<primeira>\r\n";
    for (const auto& [altura, n] : alturas_e_tipos)
        for (int k = 1; k <= n; ++k)
            texto += "[PAVIMENTO]\r\n//NOME<T" + std::to_string(altura) + "-" + std::to_string(k) +
                     ">\r\n//ALTURA<" + std::to_string(altura) + ">\r\n//PESOM2<2.5>\r\n";
    std::istringstream e(texto);
    Caso_Tabela c;
    c.Catalogo = Ler_Catalogo(e, Variante_Leitura::Gestor);
    c.Tabela.Opcoes.Sobrecargas = {2, 5};
    for (std::size_t i = 0; i < c.Catalogo.Tipos.size(); ++i) {
        Linha_Tabela_Vaos l;
        l.Indice = i;
        l.Vaos = {{2, 3.45, Governa::Flecha, 9, 2000}, {5, std::nullopt, Governa::Corte, 0, 0}};
        if (i == 0) l.Vaos[0] = {2, 12.0, Governa::Limite, 3, 5000};
        c.Tabela.Tipos.push_back(l);
    }
    return c;
}

} // namespace

// One sheet per height, in order of height, continued when a height has more types than a sheet
// holds; A4 landscape; every type once; the cells and the legend's letters.
TEST(Relatorio_Vaos, UmaFolhaPorAlturaContinuadaQuandoNaoCabe) {
    const Caso_Tabela c = Fazer({{200, 3}, {120, 40}, {150, 1}});
    ASSERT_EQ(c.Catalogo.Tipos.size(), 44u);
    Apresentacao_Teste ap;
    Imprimir_Tabela_Vaos(c.Catalogo, c.Tabela, Empresa_Reporte{}, Reporte(), ap);
    ASSERT_EQ(ap.Paginas.size(), 4u); // 120 (two sheets), 150, 200
    const char* titulos[] = {"Altura 120 mm", "Altura 120 mm (continuação)", "Altura 150 mm",
                             "Altura 200 mm"};
    int tipos = 0;
    for (std::size_t p = 0; p < ap.Paginas.size(); ++p) {
        const TPagina& pagina = ap.Paginas[p];
        EXPECT_EQ(pagina.Tipo(), 2) << p;
        EXPECT_EQ(Textos(pagina, Utf8_Para_Win1252(titulos[p])).size(), 1u) << p;
        EXPECT_EQ(Textos(pagina, "TABELA DE V\xc3OS ADMISS\xcdVEIS DA LAJE MISTA").size(), 1u) << p;
        EXPECT_EQ(Textos(pagina, Utf8_Para_Win1252("Página ") + std::to_string(p + 1) + " / 4").size(), 1u);
        tipos += static_cast<int>(Textos_Com(pagina, "T1").size() + Textos_Com(pagina, "T2").size());
        // Everything on the paper.
        for (const TComandos& k : Comandos_Pagina(pagina)) {
            EXPECT_GE(k.Settings.X1, 0);
            EXPECT_LE(k.Settings.X2, 297);
            EXPECT_LE(k.Settings.Y2, 210);
        }
    }
    EXPECT_EQ(tipos, 44);
    // The first type of the catalogue (height 200) reached the upper bound: 12.00 with L.
    EXPECT_EQ(Textos(ap.Paginas[3], "12.00").size(), 1u);
    EXPECT_EQ(Textos(ap.Paginas[3], "L").size(), 1u);
    EXPECT_EQ(Textos(ap.Paginas[3], "3.45").size(), 2u);
    // No span at q = 5, and no unpropped span: the sheet table was not given.
    EXPECT_EQ(Textos(ap.Paginas[3], "\x97").size(), 6u);
    EXPECT_EQ(Textos(ap.Paginas[3], "F").size(), 2u);
    EXPECT_EQ(Textos(ap.Paginas[3], "C").size(), 3u);
}

// The construction stage beside the composite spans: the sheet's unpropped span in its column,
// the cells whose span needs props marked, and the legend saying what both mean.
TEST(Relatorio_Vaos, VaoSemEscorasEMarcaDasEscoras) {
    Caso_Tabela c = Fazer({{120, 2}});
    ASSERT_EQ(c.Tabela.Tipos.size(), 2u);
    c.Tabela.Tipos[0].Vao_Sem_Escoras = 2.85;
    c.Tabela.Tipos[0].Vaos[0].Precisa_Escoras = true; // 12.00 m > 2.85 m
    c.Tabela.Tipos[1].Vao_Sem_Escoras = 3.5;          // 3.45 m carried unpropped
    Apresentacao_Teste ap;
    Imprimir_Tabela_Vaos(c.Catalogo, c.Tabela, Empresa_Reporte{}, Reporte(), ap);
    ASSERT_EQ(ap.Paginas.size(), 1u);
    const TPagina& p = ap.Paginas[0];
    EXPECT_EQ(Textos(p, "Sem escoras").size(), 1u);
    const auto coluna = Textos(p, "Sem escoras");
    for (const char* vao : {"2.85", "3.50"}) {
        const auto v = Textos(p, vao);
        ASSERT_EQ(v.size(), 1u) << vao;
        EXPECT_EQ(v[0].X1, coluna[0].X1) << vao;
    }
    // Type 1 (12.00 m, L) and type 2 (3.45 m, F): only the first type's span is marked.
    EXPECT_EQ(Textos(p, "L*").size(), 1u);
    EXPECT_EQ(Textos(p, "F").size(), 1u);
    EXPECT_TRUE(Textos(p, "F*").empty());
    EXPECT_EQ(Textos(p, "*: v\xe3o maior, a chapa precisa de escoras").size(), 1u);
    EXPECT_EQ(Textos_Com(p, "laje mista").size(), 2u); // the column heads and the legend
}
