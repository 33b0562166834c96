#include "Apoio_Testes.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/Dados_Informativos.hpp"
#include "core/Gestor_Laje.hpp"

#include <gtest/gtest.h>

using namespace orvalis;
using orvalis_testes::Laje_De_Teste;
using orvalis_testes::Mesmos_Bytes;
using orvalis_testes::Registo_Com_Padrao;

namespace {

// The question on closing follows the last editing action and the last save.
TEST(Estado_Edicao_Laje, PerguntaSoQuandoAlteradoDepoisDaUltimaGravacao) {
    struct Caso {
        const char* Passos; // 'a' change, 'g' save
        bool Pergunta;
    };
    const Caso casos[] = {{"", false},   {"a", true},  {"ag", false},
                          {"aga", true}, {"g", false}, {"aag", false}};
    for (const Caso& c : casos) {
        Estado_Edicao_Laje e;
        for (const char* p = c.Passos; *p; ++p)
            *p == 'a' ? e.Marcar_Alteracao() : e.Marcar_Gravacao();
        EXPECT_EQ(e.Perguntar_Ao_Fechar(), c.Pergunta) << c.Passos;
    }
}

TEST(Receber_Copia, SoComAceiteParaInformacaoECargasSempreParaGeometria) {
    const Registo_Laje original = Laje_De_Teste();
    auto copia = Registo_Com_Padrao<Registo_Laje>(7, 3);

    // Not accepted: nothing comes back, and the window is not marked.
    copia->Aceite = 0;
    Registo_Laje laje = original;
    Estado_Edicao_Laje estado;
    EXPECT_FALSE(Receber_Copia(laje, *copia, Devolucao_Registo::Se_Aceite, estado));
    EXPECT_TRUE(Mesmos_Bytes(laje, original));
    EXPECT_FALSE(estado.Alterado);

    // Accepted: the whole record, byte for byte, with the accepted byte cleared.
    copia->Aceite = 1;
    estado.Marcar_Gravacao();
    EXPECT_TRUE(Receber_Copia(laje, *copia, Devolucao_Registo::Se_Aceite, estado));
    Registo_Laje esperado = *copia;
    esperado.Aceite = 0;
    EXPECT_TRUE(Mesmos_Bytes(laje, esperado));
    EXPECT_TRUE(estado.Alterado);
    EXPECT_FALSE(estado.Guardado);

    // Geometry: taken back although the window never set the accepted byte.
    copia->Aceite = 0;
    laje = original;
    Estado_Edicao_Laje g;
    EXPECT_TRUE(Receber_Copia(laje, *copia, Devolucao_Registo::Sempre, g));
    EXPECT_TRUE(Mesmos_Bytes(laje, *copia));
    EXPECT_TRUE(g.Perguntar_Ao_Fechar());
}

TEST(Escolher_Painel, CodigoTextoETitulo) {
    Registo_Laje laje = Laje_De_Teste();
    Escolher_Painel(laje, 203, "1 tramo apoiado-encastrado - apoio em 4 lados");
    EXPECT_EQ(laje.Codigo_Configuracao, 203);
    EXPECT_EQ(laje.Codigo_Configuracao_Copia, 203);
    EXPECT_EQ(laje.Codigo_Configuracao_Texto.Ver(), "203");
    EXPECT_EQ(laje.Configuracao_Nome.Ver(), "1 tramo apoiado-encastrado - apoio em 4 lados");

    // A title longer than the field is cut to its 50 characters.
    Escolher_Painel(laje, 612, std::string(80, 'x'));
    EXPECT_EQ(laje.Configuracao_Nome.Ver(), std::string(50, 'x'));
    EXPECT_EQ(laje.Codigo_Configuracao_Texto.Ver(), "612");
}

// The panel picture shows how the ends are held, and the design takes what it shows: choosing a
// panel writes its restraints at A and B; a cantilever or a code outside the list leaves the
// engineer's values alone.
TEST(Escolher_Painel, EncastramentosDaImagem) {
    struct Caso {
        std::int32_t Codigo;
        int A, B;
    };
    const Caso casos[] = {{101, 0, 0},   {112, 0, 0},   {203, 0, 100}, {305, 100, 100},
                          {401, 0, 0},   {512, 0, 0},   {601, 40, 60}, {612, 40, 60},
                          {701, 40, 60}, {313, 40, 60}, {300, 40, 60}, {0, 40, 60}};
    for (const Caso& c : casos) {
        Registo_Laje laje = Laje_De_Teste();
        ASSERT_TRUE(Definir_Encastramento(laje, 'A', 40).Aceite);
        ASSERT_TRUE(Definir_Encastramento(laje, 'B', 60).Aceite);
        Escolher_Painel(laje, c.Codigo, "painel");
        EXPECT_EQ(laje.Apoio_A, c.A) << c.Codigo;
        EXPECT_EQ(laje.Apoio_B, c.B) << c.Codigo;
        EXPECT_EQ(laje.Apoio_A_Texto.Win1252(), " " + std::to_string(c.A) + " %") << c.Codigo;
        EXPECT_EQ(laje.Apoio_B_Texto.Win1252(), " " + std::to_string(c.B) + " %") << c.Codigo;
    }
}

TEST(Posicao_Do_Codigo, SoAsLinhasQueAListaOferece) {
    struct Caso {
        std::int32_t Codigo;
        int Linha, Coluna;
    };
    const Caso casos[] = {{101, 1, 1}, {203, 2, 3}, {612, 6, 12}, {701, 0, 0},  {912, 0, 0},
                          {113, 0, 0}, {100, 0, 0}, {0, 0, 0},    {-101, 0, 0}, {1001, 0, 0}};
    for (const Caso& c : casos) {
        const Posicao_Lista p = Posicao_Do_Codigo(c.Codigo);
        EXPECT_EQ(p.Linha, c.Linha) << c.Codigo;
        EXPECT_EQ(p.Coluna, c.Coluna) << c.Codigo;
    }
}

TEST(Nome_Fabricante_Curto, SemEspacosE20Caracteres) {
    EXPECT_EQ(Nome_Fabricante_Curto(" TAR SA "), "TARSA");
    EXPECT_EQ(Nome_Fabricante_Curto("ABCDEFGHIJ KLMNOPQRST UVWXYZ"), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(Nome_Fabricante_Curto(""), "");
}

TEST(Pergunta_Guardar_Ao_Fechar, TextosEBotoes) {
    const Pedido_Dialogo p = Pergunta_Guardar_Ao_Fechar("obra.Orvalis");
    EXPECT_EQ(p.Titulo, " ATENÇÃO !");
    EXPECT_EQ(p.Mensagem, "Guardar as alterações?\n\nobra.Orvalis");
    EXPECT_EQ(p.Botoes, T_Botoes::BSIM_NAO_CANCELAR);
    EXPECT_EQ(p.Tipo, T_Tipo::TConfirmacao);
    EXPECT_EQ(p.Cor_Fundo, 0xABABABu);
    EXPECT_EQ(Pergunta_Guardar_Ao_Fechar("").Mensagem, "Guardar as alterações?");
}

// The project the question names: its file, else its identification, else a new slab.
TEST(Pergunta_Guardar_Ao_Fechar, NomeDoProjecto) {
    struct Caso {
        const char* Ficheiro;
        const char* Identificacao;
        const char* Nome;
    };
    const Caso casos[] = {{"/home/eng/Trabalho/obra.Orvalis", "Piso 2", "obra.Orvalis"},
                          {"", "  Piso 2  ", "Piso 2"},
                          {"", "   ", "Laje nova"},
                          {"", "", "Laje nova"}};
    for (const Caso& c : casos)
        EXPECT_EQ(Nome_Laje_Pergunta(c.Ficheiro, c.Identificacao), c.Nome)
            << c.Ficheiro << "|" << c.Identificacao;
}

// Closing: nothing unsaved closes whatever the answer would have been; otherwise Sim saves and
// closes, Não closes, and Cancelar or a box closed without an answer (any other result) stays.
TEST(Decidir_Fecho_Laje, PorEstadoEResposta) {
    struct Caso {
        const char* Passos; // 'a' change, 'g' save
        int Resposta;
        Fecho_Laje Fecho;
    };
    const Caso casos[] = {
        {"", Resultado_Sim, Fecho_Laje::Fechar},
        {"", Resultado_Cancelar, Fecho_Laje::Fechar},
        {"ag", Resultado_Cancelar, Fecho_Laje::Fechar},
        {"a", Resultado_Sim, Fecho_Laje::Guardar_E_Fechar},
        {"a", Resultado_Nao, Fecho_Laje::Fechar},
        {"a", Resultado_Cancelar, Fecho_Laje::Ficar},
        {"a", 0, Fecho_Laje::Ficar},
        {"aga", Resultado_Sim, Fecho_Laje::Guardar_E_Fechar},
        {"aga", Resultado_Nao, Fecho_Laje::Fechar},
        {"aga", Resultado_Cancelar, Fecho_Laje::Ficar},
    };
    for (const Caso& c : casos) {
        Estado_Edicao_Laje e;
        for (const char* p = c.Passos; *p; ++p)
            *p == 'a' ? e.Marcar_Alteracao() : e.Marcar_Gravacao();
        EXPECT_EQ(Decidir_Fecho_Laje(e, c.Resposta), c.Fecho) << c.Passos << " " << c.Resposta;
    }
}

// The steps at the edges of each band, and a whole roll from the window's usual height.
TEST(Rolar_Janela, PassosPorAlturaEFim) {
    const std::pair<int, int> enrolar[] = {{149, 0},  {150, 30}, {299, 30}, {300, 25}, {399, 25}, {400, 15},
                                           {449, 15}, {450, 30}, {500, 30}, {501, 10}, {900, 10}};
    for (auto [altura, passo] : enrolar)
        EXPECT_EQ(Passo_Enrolar(altura), passo) << altura;
    const std::pair<int, int> desenrolar[] = {{100, 40}, {399, 40}, {400, 30}, {455, 30}, {456, 10},
                                              {500, 10}, {501, 5},  {525, 5},  {526, 0}};
    for (auto [altura, passo] : desenrolar)
        EXPECT_EQ(Passo_Desenrolar(altura), passo) << altura;

    int h = 580, passos = 0;
    while (int p = Passo_Enrolar(h)) {
        h -= p;
        ASSERT_LT(++passos, 100);
    }
    EXPECT_LT(h, 150);
    EXPECT_GT(h, 0);
    passos = 0;
    while (int p = Passo_Desenrolar(h)) {
        h += p;
        ASSERT_LT(++passos, 100);
    }
    EXPECT_GT(h, 525);
}

TEST(Textos_Paginas, GeometriaECargasDoRegistoNovo) {
    Registo_Laje laje = Laje_De_Teste();
    const Pagina_Geometria g = Textos_Geometria(laje);
    // A new record has two 3.40 m spans: the longer span and their sum.
    EXPECT_EQ(g.Vao_Calculo, "3.40 Metros");
    EXPECT_EQ(g.Comprimento_Total, "6.80 Metros");
    EXPECT_EQ(g.Entrega_A, "0.15 Metros");
    EXPECT_EQ(g.Apoio_A, " 0 %");

    laje.Cargas_Tramo1.Pr_Texto = " 2, 5 ";
    laje.Cargas_Tramo1.Pt_Texto = " 7.02";
    laje.Transversal_X1_Texto = "1.20";
    const Cargas_Pagina c = Textos_Cargas(laje, 1);
    EXPECT_EQ(c.Pr, "2.5 kN/m2"); // typed with a comma, shown with a point like the others
    EXPECT_EQ(c.Pd, "0 kN/m2");
    EXPECT_EQ(c.Pt, "7.02 kN/m");
    EXPECT_EQ(c.X, "1.20 m");
    EXPECT_EQ(c.Q, "2.0 kN/m2"); // the table's "2.0 kN" with the unit of a distributed load
    EXPECT_EQ(c.Psi1, "0.3");
    EXPECT_EQ(c.PP, " A Calcular pela Escolha ");
    // Span 2 of a new record has no transverse wall position written.
    laje.Transversal_X2_Texto = "";
    EXPECT_EQ(Textos_Cargas(laje, 2).X, "0.00 m");
}

TEST(Textos_Paginas, ImagemDoTipoSoDentroDaPastaDeImpressao) {
    Registo_Laje laje = Laje_De_Teste();
    const std::filesystem::path pasta = "/dados/Common/Impress/";
    const std::pair<const char*, const char*> casos[] = {
        {"0", ""},  {"nil", ""},         {"", ""},  {"../../etc/passwd", ""},
        {"..", ""}, {"a\\b.KORMOP", ""}, {" ", ""}, {"P3_150.KORMOP", "/dados/Common/Impress/P3_150.KORMOP"}};
    for (auto [nome, esperado] : casos) {
        laje.Solucao_Imagem = nome;
        EXPECT_EQ(Textos_Dimensionamento(laje, pasta).Imagem.string(), esperado) << nome;
    }
    laje.Solucao_VIGOTAN = "P3";
    const Pagina_Dimensionamento p = Textos_Dimensionamento(laje, pasta);
    EXPECT_EQ(p.Aco, " Aço Esp. P3");
    EXPECT_EQ(p.Espessura_Max, "150 mm");
    EXPECT_EQ(p.Espessura_Min, "220 mm");
}

TEST(Dados_Informativos, GuardarMarcaAceiteCortaTextosEEscreveClasses) {
    Registo_Laje laje = Laje_De_Teste();
    Dados_Informativos d = Ler_Dados_Informativos(laje);
    EXPECT_EQ(d.Identificacao, " Laje do Piso 1 ");
    EXPECT_EQ(d.Classe_Betao, 2);
    EXPECT_EQ(laje.Aceite, 0);

    std::string longo;
    for (int i = 0; i < 30; ++i)
        longo += "çã"; // 60 characters, 120 UTF-8 bytes
    d.Identificacao = longo;
    d.Observacao3 = "Observação nova";
    d.Classe_Betao = 4;
    d.Classe_Aco = 3;
    d.Classe_Malha = 0;
    Guardar_Dados_Informativos(laje, d);
    EXPECT_EQ(laje.Aceite, 1);
    EXPECT_EQ(laje.Identificacao.Ver().size(), 50u);
    EXPECT_EQ(laje.Identificacao.Utf8(), longo.substr(0, 100));
    EXPECT_EQ(laje.Observacao3.Utf8(), "Observação nova");
    EXPECT_EQ(laje.Classe_Betao, 4);
    EXPECT_EQ(laje.Betao_Texto.Ver(), "C30 / 37");
    EXPECT_EQ(laje.Aco_Texto.Ver(), "A400NRSD");
    EXPECT_EQ(laje.Malha_Texto.Ver(), "A235NR");
}

// A record from elsewhere may hold any index: shown and stored as the nearest choice, never read
// outside the lists.
TEST(Dados_Informativos, IndicesForaDasListas) {
    Registo_Laje laje = Laje_De_Teste();
    laje.Classe_Betao = 99;
    laje.Classe_Aco = -4;
    laje.Classe_Malha = 3;
    const Dados_Informativos d = Ler_Dados_Informativos(laje);
    EXPECT_EQ(d.Classe_Betao, 4);
    EXPECT_EQ(d.Classe_Aco, 0);
    EXPECT_EQ(d.Classe_Malha, 2);
    Dados_Informativos e = d;
    e.Classe_Betao = 1000;
    Guardar_Dados_Informativos(laje, e);
    EXPECT_EQ(laje.Classe_Betao, 4);
    EXPECT_EQ(laje.Betao_Texto.Ver(), "C30 / 37");
}

} // namespace

// One concrete class is printed: the chosen type's as its catalogue writes it; the project's only
// when no type gives one, written the catalogue's way.
TEST(Dados_Informativos, ClasseDeBetaoImpressa) {
    const struct {
        const char *tipo, *projecto, *impressa;
    } casos[] = {
        {"C20/25", "C25 / 30", "C20/25"},
        {" C30/37 ", "C20/B25", "C30/37"},
        {"", "C20/B25", "C20/25"},
        {"   ", "C25 / 30", "C25/30"},
        {"", "", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Classe_Betao_Impressa(c.tipo, c.projecto), c.impressa) << c.tipo << " | " << c.projecto;
}
