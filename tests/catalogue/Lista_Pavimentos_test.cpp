#include "Apoio_Testes.hpp"
#include "catalogue/Lista_Pavimentos.hpp"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

using namespace orvalis;
using C = Campo_Pavimento;

namespace {

// FILTROPU's second item (230) is the maximum height of "Todas" in the list; the first section is
// never a type.
const std::string Cabecalho = "[CONFIG]\n//FILTROPU<100,230>\n//FILTRO1<120,140>\n//FILTRO2<200,250>\n"
                              "//FILTRO3<x>\n//FILTRO4<y>\n//FILTRO5<z>\n"
                              "[PAVIMENTO]\n//NOME<primeira>\n//NOME<primeira>\n";

std::string Tipo(const std::string& nome, const std::string& altura, const std::string& betao,
                 const std::string& chapa, const std::string& aco) {
    return "[PAVIMENTO]\n//NOME<" + nome + ">\n//ALTURA<" + altura + ">\n//BETAOT<" + betao +
           ">\n//ESPCHAPA<" + chapa + ">\n//ACO<" + aco + ">\n";
}

// Five types: a 90 high one, and one above FILTROPU's 230.
const std::string Cinco =
    Cabecalho + Tipo("L90", "90", "C25/30", "0.7", "A400") + Tipo("L120", "120", "C25/30", "0.8", "A500") +
    Tipo("L140", "140", "C20/25", "0.8", "A400") + Tipo("L200", "200", "C30/37", "1.0", "A500") +
    Tipo("L240", "240", "C25/30", "1.2", "A500");

Modelo_Lista_Pavimentos Modelo(const std::string& texto) {
    std::istringstream e(texto);
    return Modelo_Lista_Pavimentos(Ler_Catalogo(e, Variante_Leitura::Lista));
}

std::string Nomes(const Modelo_Lista_Pavimentos& m) {
    std::string r;
    for (std::size_t i = 0; i < m.Itens(); ++i) {
        const TPavimento* t = m.Tipo_Mostrado(i);
        r += (r.empty() ? "" : ",") + (t ? std::string(t->Texto(C::NOME)) : std::string("-"));
    }
    return r;
}

int Indice(const Modelo_Lista_Pavimentos& m, Lista_Filtro l, const std::string& item) {
    const auto& itens = m.Catalogo().Listas_Filtro[static_cast<std::size_t>(l)];
    for (std::size_t i = 0; i < itens.size(); ++i)
        if (itens[i] == item) return static_cast<int>(i);
    ADD_FAILURE() << "sem o item " << item;
    return 0;
}

} // namespace

TEST(Lista_Pavimentos, FiltrosEscolhemOsTiposMostrados) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<Lista_Filtro, std::string>> filtros;
        std::string esperado;
    };
    const Caso casos[] = {
        // Everything on "Todas": the whole catalogue, the 90 and the 240 high types too.
        {"todas", {}, "L90,L120,L140,L200,L240"},
        // One filter set: the height range applies (100 and FILTROPU's 230 for "Todas").
        {"so_aco", {{Filtro_Aco, "A500"}}, "L120,L200"},
        {"so_betao", {{Filtro_Betao, "C25/30"}}, "L120"},
        {"minimo", {{Filtro_Altura_Min, "140"}}, "L140,L200"},
        {"maximo", {{Filtro_Altura_Max, "250"}}, "L120,L140,L200,L240"},
        {"chapa_e_aco", {{Filtro_Espessura, "0.8"}, {Filtro_Aco, "A400"}}, "L140"},
        {"nada", {{Filtro_Espessura, "1.2"}, {Filtro_Aco, "A400"}}, "-"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Modelo_Lista_Pavimentos m = Modelo(Cinco);
        for (const auto& [lista, item] : c.filtros)
            m.Mudar_Filtro(lista, Indice(m, lista, item));
        EXPECT_EQ(Nomes(m), c.esperado);
        EXPECT_EQ(m.Sem_Solucao(), c.esperado == "-");
        EXPECT_EQ(m.Numero_Indexacoes(), 1 + static_cast<int>(c.filtros.size()));
    }
}

TEST(Lista_Pavimentos, SemSolucaoUmItemVazioEVerNaoAbreNada) {
    Modelo_Lista_Pavimentos m = Modelo(Cinco);
    m.Mudar_Filtro(Filtro_Altura_Min, Indice(m, Filtro_Altura_Min, "140"));
    m.Mudar_Filtro(Filtro_Altura_Max, Indice(m, Filtro_Altura_Max, "110"));
    ASSERT_TRUE(m.Sem_Solucao());
    EXPECT_EQ(m.Itens(), 1u);
    m.Clicar(0);
    EXPECT_EQ(m.Seleccionado(), 0);
    EXPECT_EQ(m.Tipo_Seleccionado(), nullptr);

    // Back to "Todas": the list is whole again and nothing is selected.
    m.Mudar_Filtro(Filtro_Altura_Min, 0);
    m.Mudar_Filtro(Filtro_Altura_Max, 0);
    EXPECT_FALSE(m.Sem_Solucao());
    EXPECT_EQ(m.Itens(), 5u);
    EXPECT_EQ(m.Seleccionado(), -1);
}

TEST(Lista_Pavimentos, SeleccaoDoCliqueEVer) {
    Modelo_Lista_Pavimentos m = Modelo(Cinco);
    EXPECT_EQ(m.Tipo_Seleccionado(), nullptr); // nothing selected at opening
    m.Clicar(7);                               // outside the list: nothing changes
    EXPECT_EQ(m.Seleccionado(), -1);
    m.Clicar(3);
    ASSERT_NE(m.Tipo_Seleccionado(), nullptr);
    EXPECT_EQ(m.Tipo_Seleccionado()->Texto(C::NOME), "L200");
    // A filter change rebuilds the list: the selection is gone.
    m.Mudar_Filtro(Filtro_Aco, Indice(m, Filtro_Aco, "A500"));
    EXPECT_EQ(m.Tipo_Seleccionado(), nullptr);
}

TEST(Lista_Pavimentos, RolamentoLateral) {
    // position -> offset (cap 900 when scrolling, 1000 after a resize)
    const struct {
        int posicao, limite, deslocamento;
    } casos[] = {{0, 900, 0},     {10, 900, 160},   {56, 900, 896},    {57, 900, 900}, {100, 900, 900},
                 {62, 1000, 992}, {63, 1000, 1000}, {100, 1000, 1000}, {-3, 900, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(Deslocamento_Lista(c.posicao, c.limite), c.deslocamento) << c.posicao << " " << c.limite;

    // The page of the bar: the panel width in hundredths of 1600.
    EXPECT_EQ(Pagina_Lista(800), 50);
    EXPECT_EQ(Pagina_Lista(1200), 75);
    EXPECT_EQ(Pagina_Lista(1000), 62); // 62.5 rounds to even
    EXPECT_EQ(Pagina_Lista(3200), 100);

    // Repainting only when the bar moved more than 5 since the last repaint.
    Modelo_Lista_Pavimentos m = Modelo(Cinco);
    EXPECT_FALSE(m.Rolar(5));
    EXPECT_EQ(m.Deslocamento(), 80);
    EXPECT_TRUE(m.Rolar(6));
    EXPECT_FALSE(m.Rolar(11));
    EXPECT_TRUE(m.Rolar(12));
    EXPECT_FALSE(m.Rolar(7));
    EXPECT_TRUE(m.Rolar(70));
    EXPECT_EQ(m.Deslocamento(), 900);
    EXPECT_EQ(m.Redimensionar(800), 50);
    EXPECT_EQ(m.Deslocamento(), 1000);
}

TEST(Lista_Pavimentos, TextosDosCartoes) {
    // EIP goes to offset 55 and EIN to 66 in the list's reading; QBETAO of the last section is
    // divided by 2.5.
    const std::string texto =
        Cabecalho + "[PAVIMENTO]\n//NOME<Tarsa 12>\n//ALTURA<120>\n//ESPCHAPA<0.8>\n//BETAOT<C25/30>\n"
                    "//PESOM2<2.60>\n//ACO<A500>\n//QBETAO<240>\n//MRD<25.1>\n//VRD<40.2>\n"
                    "//MRDN<18.3>\n//EI<900>\n//EIP<700>\n//EIN<650>\n//EIF<500>\n"
                    "//VL1RD<120>\n//VL2RD<0.5>\n";
    Modelo_Lista_Pavimentos m = Modelo(texto);
    ASSERT_EQ(m.Itens(), 1u);
    const Textos_Lista t = Escrever_Textos_Lista(*m.Tipo_Mostrado(0), 0);
    EXPECT_EQ(t.Nome, "Tarsa 12");
    EXPECT_EQ(t.Numero, "# 1");

    const auto Linhas = [](const Cartao_Lista& c) {
        std::string r = c.Cabecalho;
        for (const auto& l : c.Linhas)
            r += "|" + l.Rotulo + l.Valor + l.Unidade;
        return r;
    };
    EXPECT_EQ(Linhas(t.Geometricos), "Dados Geométricos :|Altura       120( mm )|Esp.Chapa  0.8( mm )"
                                     "|Betao C25/30|Peso Próprio 2.60( kN / m2)");
    // 0.8 * 1.25 * 7.85 / 0.82 = 9.5732
    EXPECT_EQ(Linhas(t.Materiais), "Q/Materiais :|Peso Chapa :    9.57  kg / m2 |Aço  :  A500  Reforço "
                                   "|Volume    :      96  Litros / m2 ");
    EXPECT_EQ(Linhas(t.Mecanicos), "Dados Mecânicos :| MRd+25.1( kN m /m )| VRd40.2( kN   /m )"
                                   "| MRd-18.3( kN m /m )| EI (  Médio )900( kN m2/m )");
    EXPECT_EQ(Linhas(t.Rigidez), "Dados Mecânicos :| EI-700 kN m2 /m | VL1Rd120(1/ls)* kN/m "
                                 "| VL2Rd0.5 kN   /m | EI+650 kN.m2/m ");
    EXPECT_EQ(t.Linha_Chapa, "[  Espessura da Chapa S320GD+Z     : 0.8 mm  ]   ");
}

TEST(Lista_Pavimentos, PesoDaChapa) {
    const struct {
        const char* chapa;
        const char* peso;
    } casos[] = {
        {"0.7", "    8.38"}, {"0.8", "    9.57"}, {"1,0", "   11.97"}, {"1.2", "   14.36"}, {"", "    0.00"}};
    for (const auto& c : casos) {
        TPavimento t;
        t.Escrever(C::ESPCHAPA, c.chapa);
        EXPECT_EQ(Peso_Chapa_Lista(t), c.peso) << c.chapa;
    }
}

TEST(Lista_Pavimentos, AberturaDoCatalogoEmpacotado) {
    orvalis_testes::Pasta_Temporaria pasta;
    const auto temporaria = pasta / "tmp";
    std::filesystem::create_directories(temporaria);

    // Missing file: said so, nothing read.
    const Catalogo_Lista falta = Ler_Catalogo_Lista(pasta / "NAO.KORMOT", temporaria);
    EXPECT_EQ(falta.Estado, Abertura_Lista::Em_Falta);
    EXPECT_TRUE(falta.Catalogo.Tipos.empty());
    // Its list is empty, not the no-solution item, whatever the filters say.
    Modelo_Lista_Pavimentos vazio(falta.Catalogo);
    EXPECT_EQ(vazio.Itens(), 0u);
    vazio.Mudar_Filtro(Filtro_Aco, 1);
    EXPECT_EQ(vazio.Itens(), 0u);
    EXPECT_FALSE(vazio.Sem_Solucao());

    // A packed catalogue is read the list's way; its plain copy is gone afterwards.
    orvalis_testes::Empacotar_Texto(pasta / "CAT.KORMOT", Cinco + "//EIN<650>\n");
    const Catalogo_Lista lido = Ler_Catalogo_Lista(pasta / "CAT.KORMOT", temporaria);
    ASSERT_EQ(lido.Estado, Abertura_Lista::Lido);
    ASSERT_EQ(lido.Catalogo.Tipos.size(), 5u);
    EXPECT_EQ(lido.Catalogo.Tipos[4].Texto(C::Rigidez_66), "650");
    EXPECT_TRUE(std::filesystem::is_empty(temporaria));

    // A file that does not unpack: no copy, the window closes.
    orvalis_testes::Escrever_Ficheiro(pasta / "MAU.KORMOT", "isto não é um ficheiro empacotado");
    EXPECT_EQ(Ler_Catalogo_Lista(pasta / "MAU.KORMOT", temporaria).Estado, Abertura_Lista::Sem_Copia);
    EXPECT_TRUE(std::filesystem::is_empty(temporaria));
}
