// The compact results table: sorted by self-weight (ties in the manager's order), the lightest type
// that verifies everything marked, and the selection telling the manager's position.
#include "catalogue/windows/Vista_Tabela_Solucoes.hpp"
#include "ui/Apoio_Janelas.hpp"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace orvalis;

namespace {

Linha_Tabela Linha(std::size_t posicao, const char* nome, double peso, bool verifica) {
    Linha_Tabela l;
    l.Indice = posicao + 10;
    l.Posicao = posicao;
    l.Nome = nome;
    l.Peso_Proprio = peso;
    l.Passa_Resistencia = l.Passa_Corte = l.Passa_Flecha = verifica;
    l.Razoes = {verifica ? 0.8 : 1.3, 0.5, std::numeric_limits<double>::infinity()};
    return l;
}

TEST(Vista_Tabela_Solucoes, OrdenadaPorPesoComAMaisLeveMarcada) {
    orvalis_testes::Aplicacao app;
    Tabela_Solucoes t;
    t.Linhas = {Linha(0, "A", 2.5, true), Linha(1, "B", 1.8, false), Linha(2, "C", 2.1, true),
                Linha(3, "D", 1.8, false)};
    t.Mais_Leve = 12; // catalogue index of "C"
    Vista_Tabela_Solucoes v;
    v.Definir(t, 0);
    EXPECT_EQ(v.Posicoes_Visiveis(), (std::vector<int>{1, 3, 2, 0}));
    EXPECT_EQ(v.Posicao_Mais_Leve(), 2);
    EXPECT_TRUE(v.item(2, 0)->text().startsWith(QStringLiteral("★")));
    EXPECT_TRUE(v.item(2, 0)->font().bold());
    EXPECT_TRUE(v.item(0, 7)->text().endsWith(QStringLiteral("—"))); // no resistance to compare with
    // Setting the manager's type selects its row without telling back; a user's choice tells.
    QSignalSpy escolhas(&v, &Vista_Tabela_Solucoes::Tipo_Escolhido);
    v.Destacar(3);
    EXPECT_EQ(v.selectionModel()->selectedRows().front().row(), 1);
    EXPECT_EQ(escolhas.count(), 0);
    v.selectRow(3);
    ASSERT_EQ(escolhas.count(), 1);
    EXPECT_EQ(escolhas.front().front().toInt(), 0);
}

} // namespace
