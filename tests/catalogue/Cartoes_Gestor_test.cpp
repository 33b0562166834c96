// The strips of the calculation manager without a window: where the cards and buttons go as the
// list scrolls, and what each card says for a type.
#include "Apoio_Testes.hpp"
#include "catalogue/Geometria_Gestor.hpp"
#include "catalogue/Textos_Cartoes.hpp"
#include "core/UN_Funcoes.hpp"

#include <array>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace orvalis;

namespace {

// The parts of the window as this program's window measures them on a 96 dpi screen (9 point card
// text): the core lays the window out from these and the screen's room.
Partes_Gestor Partes_Tipicas(bool dois_tramos) {
    Partes_Gestor p;
    p.Altura_Faixa = 36;
    p.Altura_Linha_Botoes = 36;
    p.Largura_Filtros = 216;
    p.Margem = 11;
    p.Espaco = 6;
    p.Barra = 16;
    p.Altura_Linha_Cartao = 17;
    p.Largura_Botao_Item = 148;
    p.Altura_Botao_Item = 24;
    p.Dois_Tramos = dois_tramos;
    return p;
}

} // namespace

// Screens of common sizes, each with a 30-pixel panel and a window manager's frame: the window is
// on the screen, its parts do not overlap, the list shows whole strips, and in a strip, at every
// sideways position, the cards in view, the lines and the buttons lie inside the strip apart.
TEST(Geometria_Gestor, EcransComunsTudoDentroSemSobreposicao) {
    const Margens_Gestor moldura{4, 28, 4, 4};
    const struct {
        int Largura, Altura;
        int Faixas;            // whole strips in the list
        int Cartoes_Na_Pagina; // whole cards in view before scrolling sideways: from 1280 on, the
                               // type and its three checks
    } ecras[] = {{1280, 720, 2, 4}, {1366, 768, 2, 4}, {1920, 1080, 3, 6}, {1024, 768, 2, 3}};
    for (bool dois_tramos : {false, true})
        for (const auto& e : ecras) {
            SCOPED_TRACE(std::to_string(e.Largura) + "x" + std::to_string(e.Altura) +
                         (dois_tramos ? " dois tramos" : " um tramo"));
            const Caixa_Gestor area{0, 0, e.Largura, e.Altura - 30};
            const Disposicao_Gestor d = Dispor_Gestor(area, moldura, Partes_Tipicas(dois_tramos));
            const Caixa_Gestor com_moldura{d.Janela.X - moldura.Esquerda, d.Janela.Y - moldura.Topo,
                                           d.Janela.Largura + moldura.Esquerda + moldura.Direita,
                                           d.Janela.Altura + moldura.Topo + moldura.Fundo};
            EXPECT_TRUE(Dentro(com_moldura, area));

            const Caixa_Gestor janela{0, 0, d.Janela.Largura, d.Janela.Altura};
            const Caixa_Gestor partes[] = {d.Faixa, d.Filtros, d.Lista, d.Linha_Botoes};
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_TRUE(Dentro(partes[i], janela)) << i;
                for (std::size_t j = i + 1; j < 4; ++j)
                    EXPECT_FALSE(Sobrepostas(partes[i], partes[j])) << i << " " << j;
            }
            EXPECT_TRUE(Dentro(d.Vista, d.Lista));
            EXPECT_LE(d.Filtros.Direita(), d.Vista.X); // beside the cards, not over them

            const Faixas_Gestor& f = d.Faixas;
            EXPECT_EQ(f.Itens_Visiveis, e.Faixas);
            EXPECT_LE(f.Itens_Visiveis * f.Altura_Item, d.Vista.Altura);
            // The window keeps no room for a strip it cannot show whole.
            EXPECT_LT(d.Vista.Altura - f.Itens_Visiveis * f.Altura_Item, f.Altura_Item);
            EXPECT_EQ(f.Cartoes_Por_Pagina, e.Cartoes_Na_Pagina);

            const Caixa_Gestor faixa{0, 0, d.Vista.Largura, f.Altura_Item};
            const Caixa_Gestor linhas{f.X_Linhas, f.Topo_Linhas, d.Vista.Largura - f.X_Linhas,
                                      f.Numero_Linhas * f.Altura_Linha};
            EXPECT_TRUE(Dentro(linhas, faixa));
            for (std::size_t b = 0; b < 3; ++b) {
                const Caixa_Gestor& botao = f.Botoes[b];
                EXPECT_TRUE(Dentro(botao, faixa)) << b;
                EXPECT_TRUE(Botao_Item_Visivel(botao.X, botao.Largura, d.Vista.Largura)) << b;
                EXPECT_FALSE(Sobrepostas(botao, linhas)) << b;
                if (b > 0) {
                    EXPECT_FALSE(Sobrepostas(botao, f.Botoes[b - 1])) << b;
                }
            }
            std::array<bool, Numero_Cartoes_Gestor> visto{};
            for (int passo = 0; passo <= f.Passo_Maximo; ++passo) {
                std::vector<Caixa_Gestor> em_vista;
                for (int k = 0; k < Numero_Cartoes_Gestor; ++k) {
                    if (!Cartao_Visivel(f, k, passo, d.Vista.Largura)) continue;
                    visto[static_cast<std::size_t>(k)] = true;
                    const Caixa_Gestor c{
                        f.X_Cartoes[static_cast<std::size_t>(k)] - Deslocamento_Passo(f, passo),
                        f.Topo_Cartoes, f.Largura_Cartoes[static_cast<std::size_t>(k)], f.Altura_Cartao};
                    EXPECT_TRUE(Dentro(c, faixa)) << "cartão " << k << ", posição " << passo;
                    EXPECT_FALSE(Sobrepostas(c, linhas)) << k;
                    for (const Caixa_Gestor& outro : em_vista)
                        EXPECT_FALSE(Sobrepostas(c, outro)) << k;
                    em_vista.push_back(c);
                }
                // Moving sideways brings the next card to the left edge.
                EXPECT_TRUE(Cartao_Visivel(f, passo, passo, d.Vista.Largura)) << passo;
            }
            for (int k = 0; k < Numero_Cartoes_Gestor; ++k)
                EXPECT_TRUE(visto[static_cast<std::size_t>(k)]) << "cartão " << k << " nunca à vista";
        }
}

// The cards grow with the text: lines 17 pixels apart draw everything 17/14 larger than the base
// layout of 14; the spacing of the base layout stays (20 in, 265 to the second card, 190 apart, the
// geometric card 435 after the joist picture), and the strip holds one more line for two spans.
TEST(Geometria_Gestor, CartoesAEscalaDoTexto) {
    Partes_Gestor p = Partes_Tipicas(false);
    p.Altura_Linha_Cartao = 14;
    const Faixas_Gestor base = Medir_Faixas(2200, 600, p);
    EXPECT_EQ(base.X_Cartoes[Cartao_Resistencia], 285);
    EXPECT_EQ(base.X_Cartoes[Cartao_Vigota], 1235);
    EXPECT_EQ(base.X_Cartoes[Cartao_Geometricos], 1670);
    EXPECT_EQ(base.Largura_Cartoes[Cartao_Flecha], 186);
    EXPECT_EQ(base.Altura_Cartao, 138);
    EXPECT_EQ(base.Passo_Maximo, 0); // everything in view: no sideways movement

    p.Altura_Linha_Cartao = 17;
    const Faixas_Gestor grande = Medir_Faixas(1000, 600, p);
    EXPECT_EQ(grande.X_Cartoes[Cartao_Resistencia], 297); // the type card keeps its 230
    EXPECT_EQ(grande.Largura_Cartoes[Cartao_Flecha], 226);
    EXPECT_EQ(grande.Altura_Cartao, 168);
    // At the last position the last card ends inside the list, and not at the one before.
    EXPECT_TRUE(Cartao_Visivel(grande, Cartao_Informacao, grande.Passo_Maximo, 1000));
    EXPECT_FALSE(Cartao_Visivel(grande, Cartao_Informacao, grande.Passo_Maximo - 1, 1000));
    EXPECT_EQ(Deslocamento_Passo(grande, 99), Deslocamento_Passo(grande, Numero_Cartoes_Gestor - 1));

    p.Dois_Tramos = true;
    EXPECT_EQ(Medir_Faixas(1000, 600, p).Altura_Item, grande.Altura_Item + 17);

    // A button shows only wholly inside the list, 20 short of its right edge.
    EXPECT_TRUE(Botao_Item_Visivel(1, 180, 201));
    EXPECT_FALSE(Botao_Item_Visivel(0, 180, 1000));
    EXPECT_FALSE(Botao_Item_Visivel(800, 180, 999));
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
