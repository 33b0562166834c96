#include "Apoio_Testes.hpp"
#include "analysis/Resumo_Resultados.hpp"
#include "core/UN_Funcoes.hpp"

#include <gtest/gtest.h>

using namespace orvalis;

namespace {

// A one-span slab of 4 m, simply supported, with the default loads.
Registo_Laje Laje_4m() {
    Registo_Laje laje = orvalis_testes::Laje_De_Teste(4.0, 0.0);
    laje.Medidas[Medida_Comprimento_Total].Valor = 4.0;
    return laje;
}

TPavimento Tipo(const char* mrd, const char* vrd, const char* mfctk, const char* ei) {
    TPavimento t;
    t.Escrever(Campo_Pavimento::NOME, "TESTE 150");
    t.Escrever(Campo_Pavimento::PESOM2, "2.50");
    t.Escrever(Campo_Pavimento::MRD, mrd);
    t.Escrever(Campo_Pavimento::VRD, vrd);
    t.Escrever(Campo_Pavimento::MFCTK, mfctk);
    t.Escrever(Campo_Pavimento::EI, ei);
    t.Escrever(Campo_Pavimento::Rigidez_77, ei);
    return t;
}

double Valor(const Painel_Resumo& p, std::size_t linha) {
    return Ler_Numero(p.Linhas.at(linha).Valor);
}

TEST(Resumo_Dimensionamento, PaineisTitulosERotulos) {
    TDimObject dim;
    Dimensionar_Laje(dim, Laje_4m(), Tipo("40", "60", "20", "5000"));
    const auto p = Resumo_Dimensionamento(dim);
    EXPECT_EQ(p[0].Titulo, " E.L.U. de Resistência");
    EXPECT_EQ(p[1].Titulo, " E.L. de Fendilhação");
    EXPECT_EQ(p[2].Titulo, " E.L. de Deformação");
    const std::vector<std::pair<std::string, std::string>> esperado[3] = {
        {{" Vedx(max)", " kN /m "}, {" VRd", " kN /m "}, {" Medx(max)", " kNm /m "}, {" MRd", " kNm /m "}},
        {{" Medx(max)", " kNm /m "}, {" Mfctk", " kNm /m "}},
        {{" Dy", " mm "}, {" L/400", " mm "}}};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(p[i].Linhas.size(), esperado[i].size());
        for (std::size_t k = 0; k < esperado[i].size(); ++k) {
            EXPECT_EQ(p[i].Linhas[k].Rotulo, esperado[i][k].first);
            EXPECT_EQ(p[i].Linhas[k].Unidade, esperado[i][k].second);
            EXPECT_EQ(p[i].Linhas[k].Valor.size(), 8u) << "largura 8";
        }
    }
}

// A simply supported span under a uniform load: M = wL^2/8 and V = wL/2, so M/V = L/4 whatever
// the load factors; the deflection is shown as a positive size; L/400 in mm from the total length.
TEST(Resumo_Dimensionamento, ValoresDeUmVaoSimplesmenteApoiado) {
    TDimObject dim;
    Dimensionar_Laje(dim, Laje_4m(), Tipo("40", "60", "20", "5000"));
    const auto p = Resumo_Dimensionamento(dim);
    const double ved = Valor(p[0], 0), med = Valor(p[0], 2);
    ASSERT_GT(ved, 0);
    EXPECT_NEAR(med / ved, 1.0, 0.02);
    EXPECT_DOUBLE_EQ(Valor(p[0], 1), 60.0);
    EXPECT_DOUBLE_EQ(Valor(p[0], 3), 40.0);
    EXPECT_DOUBLE_EQ(Valor(p[1], 1), 20.0);
    // Service moment below the design moment (smaller load factors).
    EXPECT_GT(Valor(p[1], 0), 0);
    EXPECT_LT(Valor(p[1], 0), med);
    EXPECT_GT(Valor(p[2], 0), 0);
    EXPECT_DOUBLE_EQ(Valor(p[2], 1), 10.0);
}

TEST(Resumo_Dimensionamento, VeredictosSeguemAsResistencias) {
    TDimObject forte, fraco;
    Dimensionar_Laje(forte, Laje_4m(), Tipo("400", "600", "200", "500000"));
    Dimensionar_Laje(fraco, Laje_4m(), Tipo("1", "1", "1", "10"));
    const auto f = Resumo_Dimensionamento(forte);
    const auto w = Resumo_Dimensionamento(fraco);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(f[i].Passa) << i;
        EXPECT_FALSE(w[i].Passa) << i;
    }
}

// A code the routine selection does not accept designs nothing: every result is zero (and
// nothing reads as a failure to compute).
TEST(Resumo_Dimensionamento, CodigoNaoAceiteNaoCalcula) {
    Registo_Laje laje = Laje_4m();
    laje.Codigo_Configuracao = 1000;
    TDimObject dim;
    Dimensionar_Laje(dim, laje, Tipo("40", "60", "20", "5000"));
    const auto p = Resumo_Dimensionamento(dim);
    EXPECT_DOUBLE_EQ(Valor(p[0], 0), 0.0);
    EXPECT_DOUBLE_EQ(Valor(p[0], 2), 0.0);
    EXPECT_DOUBLE_EQ(Valor(p[2], 0), 0.0);
    EXPECT_FALSE(p[0].Passa);
}

// A slab with no type chosen (every section value zero) still gives finite texts.
TEST(Resumo_Dimensionamento, SemTipoEscolhidoTextosFinitos) {
    TDimObject dim;
    Dimensionar_Laje(dim, Laje_4m(), TPavimento());
    for (const Painel_Resumo& p : Resumo_Dimensionamento(dim))
        for (const Linha_Resumo& l : p.Linhas) {
            EXPECT_EQ(l.Valor.find("nan"), std::string::npos) << l.Rotulo;
            EXPECT_EQ(l.Valor.find("inf"), std::string::npos) << l.Rotulo;
        }
}

} // namespace

TEST(Resumo_Laje, SemTipoEscolhidoSoAsAccoesSemVeredicto) {
    TDimObject dim;
    const Registo_Laje laje = Laje_4m(); // no type chosen in the record
    const auto p = Resumo_Laje(dim, laje, TPavimento(laje.Solucao_Textos));
    for (const Painel_Resumo& painel : p) {
        EXPECT_FALSE(painel.Com_Veredicto) << painel.Titulo;
        for (const Linha_Resumo& l : painel.Linhas)
            EXPECT_TRUE(l.Rotulo != " VRd" && l.Rotulo != " MRd" && l.Rotulo != " Mfctk") << l.Rotulo;
    }
    EXPECT_EQ(p[0].Linhas.at(0).Rotulo, " Vedx(max)");
    EXPECT_GT(Valor(p[0], 0), 0); // the slab's own weight and loads still act
    EXPECT_EQ(p[2].Linhas.back().Rotulo, " L/400");
}

TEST(Resumo_Laje, UmTramoComoAntesDoisTramosComoAPesquisa) {
    TDimObject a, b;
    Registo_Laje um = Laje_4m();
    const TPavimento tipo = Tipo("40", "60", "20", "5000");
    um.Solucao_Textos = tipo.Bloco();
    Dimensionar_Laje(b, um, tipo);
    const auto antes = Resumo_Dimensionamento(b);
    const auto agora = Resumo_Laje(a, um, tipo);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(agora[i].Com_Veredicto);
        EXPECT_EQ(agora[i].Passa, antes[i].Passa);
        ASSERT_EQ(agora[i].Linhas.size(), antes[i].Linhas.size());
        for (std::size_t k = 0; k < antes[i].Linhas.size(); ++k)
            EXPECT_EQ(agora[i].Linhas[k].Valor, antes[i].Linhas[k].Valor);
    }

    // 3.40 + 4.20 m: the deflection of the longer span against its own limit, 10.50 mm.
    Registo_Laje dois = orvalis_testes::Laje_De_Teste(3.4, 4.2);
    dois.Medidas[Medida_Comprimento_Total].Valor = 7.6;
    dois.Solucao_Textos = tipo.Bloco();
    const Accoes_Laje acc = Accoes_Da_Laje(a, dois, tipo);
    EXPECT_TRUE(acc.Dois_Tramos);
    const auto p = Resumo_Laje(a, dois, tipo);
    EXPECT_EQ(p[2].Linhas.at(1).Valor, "   10.50");
    EXPECT_DOUBLE_EQ(Valor(p[2], 0), Ler_Numero(Numero_Texto2(acc.Dy)));
    EXPECT_DOUBLE_EQ(Valor(p[0], 2), Ler_Numero(Numero_Texto2(acc.Medx)));
    // One beam over both spans carries far less than one span of 7.60 m would.
    Registo_Laje longa = Laje_4m();
    longa.Medidas[Medida_L1].Valor = 7.6;
    longa.Medidas[Medida_Comprimento_Total].Valor = 7.6;
    EXPECT_LT(acc.Medx, Accoes_Da_Laje(b, longa, tipo).Medx / 2);
}
