#include "Apoio_Testes.hpp"
#include "catalogue/Gestor_Calculo.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/UN_Funcoes.hpp"

#include <cmath>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orvalis;
using orvalis_testes::Laje_De_Teste;

namespace {

const char* Catalogo_Teste =
    "[CONFIG]\n"
    "//FILTROPU<100,240>\n"
    "//FILTRO1<120,150>\n"
    "//FILTRO2<120,150>\n"
    "//FILTRO3<x>\n//FILTRO4<x>\n//FILTRO5<x>\n"
    "[PAVIMENTO]\n//NOME<cabecalho>\n"
    "[PAVIMENTO]\n"
    "//NOME<Tarsa 120/0.8>\n//ALTURA<120>\n//ESPCHAPA<0.8>\n//BETAOT<C25/30>\n//ACO<A400>\n"
    "//PESOM2<2.6>\n//MRD<25>\n//MRDN<15>\n//VRD<40>\n//VL1RD<20>\n//VL2RD<40>\n"
    "//EI<2500>\n//EIP<2500>\n//VIGOTAN<P3>\n//NUMEROV<1..1>\n//BMP<S120.KORMOP>\n"
    "[PAVIMENTO]\n"
    "//NOME<Tarsa 150/1.0>\n//ALTURA<150>\n//ESPCHAPA<1.0>\n//BETAOT<C25/30>\n//ACO<A500>\n"
    "//PESOM2<3.1>\n//MRD<34>\n//MRDN<23>\n//VRD<47>\n//VL1RD<25>\n//VL2RD<45>\n"
    "//EI<3000>\n//EIP<3000>\n//VIGOTAN<P3>\n//NUMEROV<2..2>\n//BMP<S150.KORMOP>\n";

Catalogo_Pavimentos Catalogo() {
    std::istringstream e(Catalogo_Teste);
    return Ler_Catalogo(e, Variante_Leitura::Gestor);
}

} // namespace

TEST(Gestor_Calculo, TabelasDeInformacao) {
    const struct {
        double t, h, vao;
    } casos[] = {{0.7, 100, 2.4}, {0.7, 101.4, 2.4}, {0.7, 250, 1.6}, {0.8, 120, 2.4}, {0.75, 160, 2.2},
                 {1.0, 150, 2.4}, {1.004, 200, 2.4}, {1.2, 100, 3.0}, {1.2, 222, 2.2}, {0.701, 100, 2.4}};
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(Vao_Sem_Escoramento(c.t, c.h), c.vao) << c.t << " " << c.h;
    EXPECT_EQ(Formatar_Fixo(Peso_Chapa(0.8), 0, 2), "9.57");
    EXPECT_EQ(Volume_Betao(2.6), 104);
}

TEST(Gestor_Calculo, CartoesDeUmTipo) {
    const Modelo_Gestor_Calculo g(Laje_De_Teste(3.4, 4.2), Catalogo());
    ASSERT_EQ(g.Pesquisa().Mostrados.size(), 2u);
    const Cartoes_Tipo c = g.Cartoes(0);
    EXPECT_DOUBLE_EQ(c.Ved_Max, std::max(std::fabs(c.Veredicto.Ved_Mais), std::fabs(c.Veredicto.Ved_Menos)));
    EXPECT_DOUBLE_EQ(c.Acima_Chapa, 60);
    EXPECT_DOUBLE_EQ(c.Escoramento, 2.4);
    EXPECT_EQ(c.Volume_Betao, 104);
    EXPECT_GT(c.Frequencia, 0);
    EXPECT_GT(c.Massa_Modal, 0);
    // The deflection card follows span 2 only when its level is strictly lower.
    const double esperado = c.Vao_Flecha == 2 ? 4.2 : 3.4;
    EXPECT_DOUBLE_EQ(c.Limite_400, esperado * 1000 / 400);
    EXPECT_EQ(c.Vao_Flecha == 2, c.Veredicto.Niveis_Flecha[1] < c.Veredicto.Niveis_Flecha[0]);
    EXPECT_FALSE(c.Linha_Apoio_Central.empty()); // two spans
    EXPECT_TRUE(
        Modelo_Gestor_Calculo(Laje_De_Teste(4, 0), Catalogo()).Cartoes(0).Linha_Apoio_Central.empty());
}

TEST(Gestor_Calculo, EscolherEscreveOTipoEOsFiltros) {
    Registo_Laje laje = Laje_De_Teste(3.4, 0);
    laje.Transversal_X1 = 1.2;
    Modelo_Gestor_Calculo g(laje, Catalogo());
    EXPECT_FALSE(g.Escolher_Activo());
    g.Clicar(1);
    ASSERT_TRUE(g.Escolher_Activo());
    // What printing hands on is what choosing writes, and asking for it chooses nothing.
    const Registo_Laje previsto = g.Registo_Escolhido();
    EXPECT_EQ(g.Registo().Aceite, 0);
    EXPECT_TRUE(g.Perguntar_Ao_Fechar());
    const Registo_Laje r = g.Escolher();
    EXPECT_TRUE(orvalis_testes::Mesmos_Bytes(r, previsto));
    const TPavimento& tipo = *g.Tipo_Mostrado(1);
    EXPECT_EQ(std::memcmp(&r.Solucao_Textos, &tipo.Bloco(), sizeof r.Solucao_Textos), 0);
    EXPECT_EQ(r.Solucao_Nome.Win1252(), "Tarsa 150/1.0");
    EXPECT_EQ(r.Solucao_Imagem.Win1252(), "S150.KORMOP");
    EXPECT_EQ(r.Solucao_NUMEROV.Win1252(), "2..2");
    EXPECT_EQ(r.Solucao_Indice, 1);
    // Maximum height on "Todas": the second FILTROPU item; minimum "100".
    EXPECT_EQ(r.Espessura_Max_Texto.Win1252(), "240");
    EXPECT_DOUBLE_EQ(r.Espessura_Max, 240);
    EXPECT_EQ(r.Espessura_Min_Texto.Win1252(), "100");
    EXPECT_DOUBLE_EQ(r.Medidas[4].Valor, 1.2);
    EXPECT_DOUBLE_EQ(r.Medidas[6].Valor, 0);
    EXPECT_EQ(r.Aceite, 1);
    EXPECT_FALSE(g.Perguntar_Ao_Fechar()); // choosing answers the question

    // Reopened, the record restores the highlighted item and the filters.
    Registo_Laje outra = r;
    outra.Seleccoes_Gestor[8] = 4; // minimum height "150"
    const Modelo_Gestor_Calculo h(outra, Catalogo());
    EXPECT_EQ(h.Destacado(), 0); // position 1 no longer exists once 120 is filtered out
    EXPECT_EQ(h.Pesquisa().Mostrados.size(), 1u);
}

TEST(Gestor_Calculo, SemSolucaoEPerguntaAoFechar) {
    Registo_Laje laje = Laje_De_Teste(3.4, 0);
    laje.Seleccoes_Gestor[5] = 1; // concrete C20/25: none in the catalogue
    Modelo_Gestor_Calculo g(laje, Catalogo());
    EXPECT_TRUE(g.Sem_Solucao());
    EXPECT_EQ(g.Itens(), 1u);
    g.Clicar(0);
    EXPECT_FALSE(g.Escolher_Activo());
    EXPECT_TRUE(g.Diagramas_Activo());
    EXPECT_EQ(g.Escolher().Aceite, 0);
    // Nothing to choose: leaving asks nothing.
    EXPECT_FALSE(g.Perguntar_Ao_Fechar());
}

// Leaving after a click asks "Escolher o tipo X e sair?": Sim chooses the highlighted type and
// leaves, Não leaves without choosing, Cancelar (or a box closed unanswered) stays and asks again.
TEST(Gestor_Calculo, PerguntaAoSairDizOQueFaz) {
    struct Caso {
        int Resposta;
        Modelo_Gestor_Calculo::Saida Saida;
        bool Escolhido, Pergunta_De_Novo;
    };
    const Caso casos[] = {{Resultado_Sim, Modelo_Gestor_Calculo::Saida::Sair, true, false},
                          {Resultado_Nao, Modelo_Gestor_Calculo::Saida::Sair, false, false},
                          {Resultado_Cancelar, Modelo_Gestor_Calculo::Saida::Ficar, false, true},
                          {0, Modelo_Gestor_Calculo::Saida::Ficar, false, true}};
    for (const Caso& c : casos) {
        Modelo_Gestor_Calculo g(Laje_De_Teste(3.4, 0), Catalogo());
        g.Clicar(1);
        ASSERT_TRUE(g.Perguntar_Ao_Fechar());
        EXPECT_EQ(g.Pergunta_Ao_Fechar(), "Escolher o tipo Tarsa 150/1.0 e sair?");
        EXPECT_EQ(g.Responder_Ao_Fechar(c.Resposta), c.Saida) << c.Resposta;
        EXPECT_EQ(g.Registo().Aceite != 0, c.Escolhido) << c.Resposta;
        if (c.Escolhido) {
            EXPECT_EQ(g.Registo().Solucao_Nome.Win1252(), "Tarsa 150/1.0");
        }
        EXPECT_EQ(g.Perguntar_Ao_Fechar(), c.Pergunta_De_Novo) << c.Resposta;
    }
}

// A catalogue that cannot be read gives the window an empty list in the no-solution state, with
// the fixed filter choices still offered.
TEST(Gestor_Calculo, CatalogoEmFalta) {
    orvalis_testes::Pasta_Temporaria pasta;
    Catalogo_Pavimentos cat =
        Modelo_Gestor_Calculo::Ler_Catalogo_Ou_Vazio(pasta / "NADA.KORMOT", pasta.Caminho);
    EXPECT_TRUE(cat.Ficheiro_Em_Falta);
    EXPECT_EQ(cat.Listas_Filtro[Filtro_Betao].size(), 4u);
    const Modelo_Gestor_Calculo g(Laje_De_Teste(3.4, 0), std::move(cat));
    EXPECT_TRUE(g.Sem_Solucao());
    EXPECT_EQ(g.Itens(), 1u);
    EXPECT_EQ(g.Tipo_Mostrado(0), nullptr);
}

TEST(Gestor_Calculo, DivisorDeFlechaRefazAPesquisa) {
    Registo_Laje laje = Laje_De_Teste(5.5, 0);
    Modelo_Gestor_Calculo g(laje, Catalogo());
    EXPECT_EQ(g.Numero_Pesquisas(), 1);
    const auto antes = g.Pesquisa().Veredictos[0];
    g.Mudar_Tipo_Laje(2);
    EXPECT_EQ(g.Numero_Pesquisas(), 2);
    EXPECT_EQ(g.Divisor_Flecha(), 250);
    const auto depois = g.Pesquisa().Veredictos[0];
    EXPECT_GE(depois.Nivel_Flecha, antes.Nivel_Flecha);
    EXPECT_EQ(depois.Nivel_Resistencia, antes.Nivel_Resistencia);
}

// The design options come from the record when the manager opens (the list starts on the stored
// limit, the search uses it), every change reruns the search, and "Escolher" stores them with the
// chosen type; the two-span method is a choice only for two spans.
TEST(Gestor_Calculo, OpcoesGuardadasComODimensionamento) {
    struct Caso {
        double l2;
        Opcoes_Dimensionamento guardadas; // in the record at opening
        int tipo_laje, metodo;            // then chosen in the window
        bool escorada;
        int indice_inicial;
    };
    using M = Metodo_Dois_Tramos;
    const Caso casos[] = {
        {0, {400, M::Continua, false}, 3, 0, true, 0},
        {4.2, {500, M::Continua, false}, 1, 1, false, 3},
        {4.2, {250, M::Simplesmente_Apoiados, true}, 0, 0, false, 2},
        {0, {300, M::Continua, true}, 2, 1, true, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.guardadas.Divisor_Flecha) + " L2 " + std::to_string(c.l2));
        Registo_Laje laje = Laje_De_Teste(5.5, c.l2);
        Guardar_Opcoes(laje, c.guardadas);
        Modelo_Gestor_Calculo g(laje, Catalogo());
        EXPECT_EQ(g.Opcoes(), c.guardadas);
        EXPECT_EQ(g.Indice_Tipo_Laje(), c.indice_inicial);
        EXPECT_EQ(g.Metodo_Activo(), c.l2 > 0);
        // The opening search used the stored limit: the same verdicts as a search asked for it.
        Resultado_Pesquisa directa;
        List_Index(g.Catalogo(), laje, g.Filtros(), c.guardadas.Divisor_Flecha, directa);
        ASSERT_EQ(directa.Veredictos.size(), g.Pesquisa().Veredictos.size());
        for (std::size_t k = 0; k < directa.Veredictos.size(); ++k)
            EXPECT_EQ(directa.Veredictos[k].Nivel_Flecha, g.Pesquisa().Veredictos[k].Nivel_Flecha) << k;

        g.Mudar_Tipo_Laje(c.tipo_laje);
        g.Mudar_Metodo(c.metodo);
        g.Mudar_Escorada(c.escorada);
        EXPECT_EQ(g.Numero_Pesquisas(), 4);
        const Opcoes_Dimensionamento escolhidas{Divisores_Flecha[static_cast<std::size_t>(c.tipo_laje)],
                                                static_cast<M>(c.metodo), c.escorada};
        EXPECT_EQ(g.Opcoes(), escolhidas);
        g.Clicar(0);
        const Registo_Laje& escolhido = g.Escolher();
        EXPECT_EQ(Opcoes_Da_Laje(escolhido), escolhidas);
        // A manager opened again on the chosen record starts where this one left.
        EXPECT_EQ(Modelo_Gestor_Calculo(escolhido, Catalogo()).Opcoes(), escolhidas);
    }
    // Values out of the lists change nothing.
    Modelo_Gestor_Calculo g(Laje_De_Teste(5.5, 0), Catalogo());
    g.Mudar_Tipo_Laje(4);
    g.Mudar_Metodo(2);
    g.Mudar_Metodo(-1);
    EXPECT_EQ(g.Opcoes(), Opcoes_Dimensionamento{});
    EXPECT_EQ(g.Numero_Pesquisas(), 1);
}

// The shipped catalogue, packed as the build packs it, then damaged as a file copied in part or
// with its first block lost: the reading is refused, naming the file and the first bad type.
TEST(Gestor_Calculo, CatalogoDanificadoRecusado) {
    orvalis_testes::Pasta_Temporaria pasta;
    const auto fonte =
        std::filesystem::path(ORVALIS_TESTES_DIR) / ".." / "data" / "Fabricantes" / "Alvena" / "TARSA.txt";
    const auto inteiro = pasta / "inteiro" / "TARSA.KORMOT";
    std::filesystem::create_directories(inteiro.parent_path());
    ASSERT_EQ(Empacotar(fonte, inteiro), Resultado_Pacote::Feito);
    const std::string bytes = orvalis_testes::Ler_Ficheiro(inteiro);

    Catalogo_Pavimentos cat;
    ASSERT_TRUE(Modelo_Gestor_Calculo::Ler_Catalogo_Verificado(inteiro, pasta.Caminho, cat).Ok);
    EXPECT_EQ(cat.Tipos.size(), 288u);

    struct Caso {
        const char* Nome;
        std::string Bytes;
        const char* Parte;
    };
    const Caso casos[] = {
        {"cortado_5000", bytes.substr(0, 5000), "tipo 1 (linha "},
        {"metade", bytes.substr(0, bytes.size() / 2), "tipo "},
        {"sem_cabecalho", bytes.substr(Tamanho_Cabecalho), "tipo "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const auto ficheiro = pasta / c.Nome / "TARSA.KORMOT";
        orvalis_testes::Escrever_Ficheiro(ficheiro, c.Bytes);
        const Resultado r = Modelo_Gestor_Calculo::Ler_Catalogo_Verificado(ficheiro, pasta.Caminho, cat);
        ASSERT_FALSE(r.Ok);
        EXPECT_EQ(r.Texto().rfind("Catálogo danificado: " + ficheiro.string() + ": ", 0), 0u) << r.Texto();
        EXPECT_NE(r.Texto().find(c.Parte), std::string::npos) << r.Texto();
        // Nothing to design on: the window gets its empty state.
        EXPECT_TRUE(cat.Ficheiro_Em_Falta);
        EXPECT_TRUE(cat.Tipos.empty());
        EXPECT_FALSE(Modelo_Gestor_Calculo::Ler_Catalogo_Empacotado(ficheiro, pasta.Caminho));
    }
}

// When the plain copy of the catalogue cannot be written (a full temporary disk, a file-size
// limit), the message gives the system's reason, not a missing catalogue. The size limit stands
// in for a full disk here: the write fails in the same place, with EFBIG instead of ENOSPC.
TEST(Gestor_Calculo, CopiaDoCatalogoSemEspacoDizPorque) {
    orvalis_testes::Pasta_Temporaria pasta;
    const auto fonte =
        std::filesystem::path(ORVALIS_TESTES_DIR) / ".." / "data" / "Fabricantes" / "Alvena" / "TARSA.txt";
    const auto empacotado = pasta / "TARSA.KORMOT";
    ASSERT_EQ(Empacotar(fonte, empacotado), Resultado_Pacote::Feito);

    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        ::close(tubo[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        Catalogo_Pavimentos cat;
        const Resultado r = Modelo_Gestor_Calculo::Ler_Catalogo_Verificado(empacotado, pasta.Caminho, cat);
        const std::string texto = r.Ok ? "lido" : r.Texto();
        [[maybe_unused]] auto n = ::write(tubo[1], texto.data(), texto.size());
        ::_exit(0);
    }
    ::close(tubo[1]);
    std::string mensagem;
    char bloco[512];
    for (ssize_t n; (n = ::read(tubo[0], bloco, sizeof bloco)) > 0;)
        mensagem.append(bloco, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    EXPECT_NE(
        mensagem.find("Não foi possível preparar a cópia de leitura do catálogo " + empacotado.string()),
        std::string::npos)
        << mensagem;
    EXPECT_NE(mensagem.find("o ficheiro excede o tamanho máximo permitido"), std::string::npos) << mensagem;
    EXPECT_EQ(mensagem.find("Falta"), std::string::npos) << mensagem;
    // No partial copy is left behind.
    EXPECT_FALSE(std::filesystem::exists(pasta / "TARSA.TXT"));
}
