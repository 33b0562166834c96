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

// The record with a type chosen.
Registo_Laje Com_Tipo(Registo_Laje laje, const TPavimento& tipo) {
    laje.Solucao_Textos = tipo.Bloco();
    return laje;
}

std::array<Painel_Resumo, 3> Resumo(const Registo_Laje& laje, const TPavimento& tipo) {
    TDimObject dim;
    return Resumo_Laje(dim, Com_Tipo(laje, tipo), tipo);
}

TEST(Resumo_Laje, PaineisTitulosERotulos) {
    const auto p = Resumo(Laje_4m(), Tipo("40", "60", "20", "5000"));
    EXPECT_EQ(p[0].Titulo, " E.L.U. de Resistência");
    EXPECT_EQ(p[1].Titulo, " E.L. de Fendilhação");
    EXPECT_EQ(p[2].Titulo, " E.L. de Deformação");
    const std::vector<std::pair<std::string, std::string>> esperado[3] = {
        {{" Vedx(max)", " kN /m "}, {" VRd", " kN /m "}, {" Medx(max)", " kNm /m "}, {" MRd", " kNm /m "}},
        {{" Mser(max)", " kNm /m "}, {" Mfctk", " kNm /m "}},
        {{" Dy", " mm "}, {" L/400", " mm "}}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(p[i].Com_Veredicto);
        ASSERT_EQ(p[i].Linhas.size(), esperado[i].size());
        for (std::size_t k = 0; k < esperado[i].size(); ++k) {
            EXPECT_EQ(p[i].Linhas[k].Rotulo, esperado[i][k].first);
            EXPECT_EQ(p[i].Linhas[k].Unidade, esperado[i][k].second);
            EXPECT_EQ(p[i].Linhas[k].Valor.size(), 8u) << "largura 8";
        }
    }
}

// A simply supported span under a uniform load: M = wL^2/8 and V = wL/2, so M/V = L/4 whatever
// the load factors; the deflection is shown as a positive size; the limit in mm from the span and
// the limit stored with the design.
TEST(Resumo_Laje, ValoresDeUmVaoSimplesmenteApoiado) {
    Registo_Laje laje = Laje_4m();
    laje.Divisor_Flecha = 500;
    const auto p = Resumo(laje, Tipo("40", "60", "20", "5000"));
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
    EXPECT_EQ(p[2].Linhas[1].Rotulo, " L/500");
    EXPECT_DOUBLE_EQ(Valor(p[2], 1), 8.0);
}

TEST(Resumo_Laje, VeredictosSeguemAsResistencias) {
    const auto f = Resumo(Laje_4m(), Tipo("400", "600", "200", "500000"));
    const auto w = Resumo(Laje_4m(), Tipo("1", "1", "1", "10"));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(f[i].Passa) << i;
        EXPECT_FALSE(w[i].Passa) << i;
    }
}

// A code the routine selection does not accept designs nothing: every result is zero (and
// nothing reads as a failure to compute).
TEST(Resumo_Laje, CodigoNaoAceiteNaoCalcula) {
    Registo_Laje laje = Laje_4m();
    laje.Codigo_Configuracao = 1000;
    const auto p = Resumo(laje, Tipo("40", "60", "20", "5000"));
    EXPECT_DOUBLE_EQ(Valor(p[0], 0), 0.0);
    EXPECT_DOUBLE_EQ(Valor(p[0], 2), 0.0);
    EXPECT_DOUBLE_EQ(Valor(p[2], 0), 0.0);
    EXPECT_FALSE(p[0].Passa);
}

// A slab with no type chosen (every section value zero) still gives finite texts.
TEST(Resumo_Laje, SemTipoEscolhidoTextosFinitos) {
    TDimObject dim;
    for (const Painel_Resumo& p : Resumo_Laje(dim, Laje_4m(), TPavimento()))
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

// The results page prints the numbers of the search's verdict, for a restrained one-span slab and
// for two spans; the restraint shows as a hogging moment at the ends.
TEST(Resumo_Laje, MesmosNumerosQueAPesquisa) {
    const TPavimento tipo = Tipo("40", "60", "20", "5000");
    Registo_Laje encastrada = Laje_4m();
    encastrada.Apoio_A = 50;
    encastrada.Apoio_B = 100;
    Registo_Laje dois = orvalis_testes::Laje_De_Teste(3.4, 4.2);
    dois.Medidas[Medida_Comprimento_Total].Valor = 7.6;
    for (const Registo_Laje& laje : {encastrada, dois}) {
        TDimObject dim;
        const Registo_Laje com = Com_Tipo(laje, tipo);
        const Veredicto_Tipo v = Verificar_Tipo(tipo, Cargas_Da_Laje(com), 400);
        const auto p = Resumo_Laje(dim, com, tipo);
        EXPECT_EQ(p[0].Linhas.at(0).Valor,
                  Numero_Texto2(std::max(std::fabs(v.Ved_Mais), std::fabs(v.Ved_Menos))));
        EXPECT_EQ(p[0].Linhas.at(2).Valor, Numero_Texto2(v.Med_Mais));
        ASSERT_EQ(p[0].Linhas.size(), 6u);
        EXPECT_EQ(p[0].Linhas.at(4).Rotulo, " Medx(min)");
        EXPECT_EQ(p[0].Linhas.at(4).Valor, Numero_Texto2(v.Med_Menos));
        EXPECT_LT(v.Med_Menos, 0);
        EXPECT_EQ(p[1].Linhas.at(0).Valor, Numero_Texto2(v.Mser));
        EXPECT_EQ(p[0].Passa, v.Passa_Resistencia);
        EXPECT_EQ(p[2].Passa, v.Passa_Flecha);
    }
    // 3.40 + 4.20 m: the deflection of the longer span against its own limit, 10.50 mm.
    TDimObject dim;
    const auto p = Resumo_Laje(dim, Com_Tipo(dois, tipo), tipo);
    EXPECT_EQ(p[2].Linhas.at(1).Valor, "   10.50");
}
