// The strips of the calculation manager without a window: where the cards and buttons go as the
// list scrolls, and what each card says for a type.
#include "Apoio_Testes.hpp"
#include "catalogue/Geometria_Gestor.hpp"
#include "catalogue/Textos_Cartoes.hpp"
#include "core/UN_Funcoes.hpp"

#include <gtest/gtest.h>
#include <sstream>

using namespace orvalis;

TEST(Geometria_Gestor, DeslocamentoPaginaEBotoes) {
    const struct {
        int Posicao, Deslocamento;
    } barra[] = {{0, 0}, {1, 22}, {10, 216}, {64, 1382}, {65, 1400}, {100, 1400}};
    for (const auto& b : barra)
        EXPECT_EQ(Deslocamento_Gestor(b.Posicao), b.Deslocamento) << b.Posicao;
    EXPECT_EQ(Pagina_Barra_Gestor(1080), 50);
    EXPECT_EQ(Pagina_Barra_Gestor(1190), 55);

    // The cards: 20 in, 265 to the resistance card, 190 apart, the geometric card 435 after the
    // joist picture; the last card ends inside the 2160 pixels.
    const auto x = Posicoes_Cartoes_Gestor();
    EXPECT_EQ(x[Cartao_Resistencia], 285);
    EXPECT_EQ(x[Cartao_Vigota], 1235);
    EXPECT_EQ(x[Cartao_Geometricos], 1670);
    EXPECT_LE(x[Cartao_Informacao] + Largura_Cartao_Gestor, Largura_Conteudo_Gestor);

    // A button shows only wholly inside the list, 20 short of its right edge.
    EXPECT_TRUE(Botao_Item_Visivel(1, 180, 201));
    EXPECT_FALSE(Botao_Item_Visivel(0, 180, 1000));
    EXPECT_FALSE(Botao_Item_Visivel(800, 180, 999));

    // The filter panel: shown while the pointer is less than 500 right of its left edge, kept
    // between 8 and 100 inside the right edge.
    EXPECT_TRUE(Painel_Filtros_Visivel(507, 8));
    EXPECT_FALSE(Painel_Filtros_Visivel(508, 8));
    EXPECT_EQ(Esquerda_Painel_Filtros(-30, 1000), 8);
    EXPECT_EQ(Esquerda_Painel_Filtros(950, 1000), 900);
}

TEST(Textos_Cartoes, CartoesDeUmTipo) {
    std::istringstream e("[CONFIG]\n//FILTROPU<100,240>\n//FILTRO1<>\n//FILTRO2<>\n//FILTRO3<x>\n"
                         "//FILTRO4<x>\n//FILTRO5<x>\n[PAVIMENTO]\n//NOME<cabecalho>\n[PAVIMENTO]\n"
                         "//NOME<Tarsa 120/0.8>\n//ALTURA<120>\n//ESPCHAPA<0.8>\n//BETAOT<C25/30>\n"
                         "//ACO<A400>\n//PESOM2<2.6>\n//MRD<25>\n//MRDN<15>\n//VRD<40>\n//VL1RD<20>\n"
                         "//VL2RD<40>\n//EI<2500>\n//EIP<2500>\n//VIGOTAN<P3>\n//BMP<S120.KORMOP>\n");
    const Modelo_Gestor_Calculo g(orvalis_testes::Laje_De_Teste(3.4, 4.2),
                                  Ler_Catalogo(e, Variante_Leitura::Gestor));
    ASSERT_FALSE(g.Sem_Solucao());
    const Cartoes_Tipo c = g.Cartoes(0);
    const Textos_Cartoes t = Escrever_Cartoes(*g.Tipo_Mostrado(0), c);
    const Veredicto_Tipo& v = c.Veredicto;

    // Checks: band by verdict, the resistance heading highlighted only when it passes, the level.
    EXPECT_EQ(t.Resistencia.Faixa, v.Passa_Resistencia ? Faixa_Cartao::Passa : Faixa_Cartao::Falha);
    EXPECT_EQ(t.Resistencia.Cabecalho_Realcado, v.Passa_Resistencia);
    EXPECT_EQ(t.Corte.Nivel, v.Nivel_Corte);
    EXPECT_EQ(t.Flecha.Passa, v.Passa_Flecha);
    EXPECT_EQ(t.Vibracao.Faixa, Faixa_Cartao::Vibracao);
    EXPECT_EQ(t.Vibracao.Nivel, 0); // no mark nor badge
    EXPECT_EQ(t.Mecanicos.Faixa, Faixa_Cartao::Dados);

    // Values: 8 wide with two decimals, "=" before L/250, the modal mass whole, the catalogue
    // texts after ": ".
    EXPECT_EQ(t.Resistencia.Linhas[3].Valor, "   25.00");
    EXPECT_EQ(t.Flecha.Linhas[2].Valor, "=" + Formatar_Fixo(c.Limite_250, 8, 2));
    EXPECT_EQ(t.Vibracao.Linhas[3].Valor, Formatar_Fixo(c.Massa_Modal, 8, 0));
    EXPECT_EQ(t.Mecanicos.Linhas[0].Valor, ": 25");
    EXPECT_EQ(t.Geometricos.Linhas[1].Valor, ": 60");
    EXPECT_EQ(t.Informacao.Linhas[1].Valor, "    9.57");
    EXPECT_EQ(t.Informacao.Linhas[2].Valor, "104");
    EXPECT_EQ(t.Nome, "Tarsa 120/0.8");
    EXPECT_NE(t.Linha_Betao.find("Betão de Enchimento : C25/30 ]"), std::string::npos);
    EXPECT_NE(t.Linha_Apoio_Central.find("Apoio Central           : A400"), std::string::npos);
}

TEST(Textos_Cartoes, EscoramentoCalculadoNoCartaoDeInformacao) {
    std::istringstream e("[CONFIG]\n//FILTROPU<100,240>\n//FILTRO1<>\n//FILTRO2<>\n//FILTRO3<x>\n"
                         "//FILTRO4<x>\n//FILTRO5<x>\n[PAVIMENTO]\n//NOME<cabecalho>\n[PAVIMENTO]\n"
                         "//NOME<Tarsa 120/0.8>\n//ALTURA<120>\n//ESPCHAPA<0.8>\n//BETAOT<C25/30>\n"
                         "//ACO<A400>\n//PESOM2<2.6>\n//MRD<25>\n//MRDN<15>\n//VRD<40>\n//VL1RD<20>\n"
                         "//VL2RD<40>\n//EI<2500>\n//EIP<2500>\n//VIGOTAN<P3>\n//BMP<S120.KORMOP>\n");
    Modelo_Gestor_Calculo g(orvalis_testes::Laje_De_Teste(3.4, 4.2),
                            Ler_Catalogo(e, Variante_Leitura::Gestor));
    ASSERT_FALSE(g.Sem_Solucao());

    // Without the sheet's data the line is there, with a dash.
    g.Definir_Chapas({});
    const Textos_Cartoes sem = Escrever_Cartoes(*g.Tipo_Mostrado(0), g.Cartoes(0));
    ASSERT_EQ(sem.Informacao.Linhas.size(), 4u);
    EXPECT_EQ(sem.Informacao.Linhas[3].Valor, ": -");

    std::istringstream t("0.8 0.76 0.0957 711052 480052 13612 4.356 515626 13641 4.365 8.424 31.681\n");
    g.Definir_Chapas(Ler_Tabela_Chapas(t));
    const Cartoes_Tipo c = g.Cartoes(0);
    ASSERT_TRUE(c.Construcao);
    EXPECT_EQ(c.Construcao, Fase_Construcao_Do_Tipo(*g.Tipo_Mostrado(0), g.Chapas()));
    const Textos_Cartoes com = Escrever_Cartoes(*g.Tipo_Mostrado(0), c);
    // The table's line first, untouched; the computed spans (one span | two spans) after the others.
    EXPECT_EQ(com.Informacao.Linhas[0].Valor, ": " + Formatar_Fixo(c.Escoramento, 8, 2));
    EXPECT_NE(com.Informacao.Linhas[3].Rotulo.find("Calculado"), std::string::npos);
    EXPECT_EQ(com.Informacao.Linhas[3].Valor, ": " + Formatar_Fixo(c.Construcao->Um_Tramo.Vao, 0, 2) + " | " +
                                                  Formatar_Fixo(c.Construcao->Dois_Tramos.Vao, 0, 2));
}
