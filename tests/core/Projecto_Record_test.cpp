#include "Apoio_Testes.hpp"
#include "core/Codificacao.hpp"
#include "core/Projecto_Record.hpp"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace orvalis;
using namespace orvalis_testes;
namespace fs = std::filesystem;

namespace {

std::unique_ptr<Registo_Laje> Registo_Padrao(unsigned semente = 7) {
    return Registo_Com_Padrao<Registo_Laje>(semente, 3);
}

Parametros_Registo_Novo Parametros(std::string numero = "7", std::string nome = "ALVENA") {
    Parametros_Registo_Novo p;
    p.Caminho_Trabalho = "/dados/Trabalho/";
    p.Fabricante_Numero = std::move(numero);
    p.Fabricante_Nome = std::move(nome);
    p.Data = std::chrono::year{2024} / 3 / 5;
    return p;
}

// The window side of a save, scripted: the path the save dialog returns and the answer to the
// overwrite question; every request is recorded.
struct Janela_Simulada : Interface_Gravacao {
    std::optional<fs::path> escolha;
    int resposta = Resultado_Sim;
    int dialogos_abertos = 0;
    std::vector<Pedido_Dialogo> perguntas;
    fs::path pasta_pedida;

    std::optional<fs::path> Escolher_Ficheiro(const fs::path& pasta) override {
        ++dialogos_abertos;
        pasta_pedida = pasta;
        return escolha;
    }
    int Perguntar(const Pedido_Dialogo& p) override {
        perguntas.push_back(p);
        return resposta;
    }
};

} // namespace

TEST(Registo_Laje, GravadoELidoFicaIgualByteAByte) {
    Pasta_Temporaria pasta;
    const fs::path f = pasta / "laje.Orvalis";
    const auto original = Registo_Padrao();
    ASSERT_TRUE(Escrever_Laje(f, *original));

    const std::string bytes = Ler_Ficheiro(f);
    ASSERT_EQ(bytes.size(), Tamanho_Registo_Laje);
    EXPECT_EQ(std::memcmp(bytes.data(), original.get(), bytes.size()), 0);

    auto lido = Registo_Padrao(11);
    ASSERT_TRUE(Ler_Laje(f, *lido));
    EXPECT_TRUE(Mesmos_Bytes(*lido, *original));
    // Nothing but the project file is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.Caminho), fs::directory_iterator()), 1);
}

TEST(Registo_Laje, CamposNosBytesDoFicheiro) {
    // Fields set through the struct are found at their place in the file bytes.
    auto r = std::make_unique<Registo_Laje>();
    std::memset(r.get(), 0, sizeof *r);
    r->Fabricante_Numero = 0x01020304;
    r->Medidas[3].Valor = 4.75;
    r->Cargas_Tramo1.Pr = 1.25;
    r->Cargas_Tramo2.Pt = 6.5;
    r->Sobrecarga_Tramo2.Psi1 = 0.7;
    r->Sobrecarga_Tramo2.Categoria_Indice = 17;
    r->Seleccoes_Gestor[8] = 33;
    r->Solucao_Textos.NOME = "Tipo X";
    r->Cargas_Tramo2.Pd_Texto = "Pd2";
    r->Bloco_Forma.Formulas[3] = "F4";

    Pasta_Temporaria pasta;
    const fs::path f = pasta / "campos.Orvalis";
    ASSERT_TRUE(Escrever_Laje(f, *r));
    const std::string b = Ler_Ficheiro(f);
    ASSERT_EQ(b.size(), Tamanho_Registo_Laje);

    const auto inteiro = [&](std::size_t o) {
        std::int32_t v;
        std::memcpy(&v, b.data() + o, 4);
        return v;
    };
    const auto real = [&](std::size_t o) {
        double v;
        std::memcpy(&v, b.data() + o, 8);
        return v;
    };
    const auto texto = [&](std::size_t o) { return b.substr(o + 1, static_cast<unsigned char>(b[o])); };
    EXPECT_EQ(static_cast<unsigned char>(b[656]), 0x04); // little-endian
    EXPECT_EQ(inteiro(656), 0x01020304);
    EXPECT_EQ(real(1784), 4.75);
    EXPECT_EQ(real(2752), 1.25);
    EXPECT_EQ(real(3048), 6.5);
    EXPECT_EQ(real(4176), 0.7);
    EXPECT_EQ(inteiro(4184), 17);
    EXPECT_EQ(inteiro(6328), 33);
    EXPECT_EQ(texto(9640 + 110), "Tipo X");
    EXPECT_EQ(texto(2885), "Pd2");
    EXPECT_EQ(texto(4840 + 392 + 3 * 101), "F4");
}

TEST(Registo_Laje_Novo, ValoresPredefinidos) {
    const Registo_Laje r = Registo_Laje_Novo(Parametros());
    struct Caso {
        const char* campo;
        std::string lido, esperado;
    };
    const std::string ficheiro = "/dados/Trabalho/Laje_No_Nome.Orvalis";
    const Caso textos[] = {
        {"Configuracao_Nome", r.Configuracao_Nome.Utf8(), "Rectangular Y"},
        {"Ficheiro", r.Ficheiro.Utf8(), ficheiro},
        {"Ficheiro_Visivel", r.Ficheiro_Visivel.Utf8(), " - Ficheiro Novo - " + ficheiro},
        {"Data_Criacao", r.Data_Criacao.Utf8(), "05-03-2024"},
        {"Data_Alteracao", r.Data_Alteracao.Utf8(), "05-03-2024"},
        {"Fabricante_Nome", r.Fabricante_Nome.Utf8(), "ALVENA"},
        {"Estado_Texto", r.Estado_Texto.Utf8(), " A fazer "},
        {"Identificacao", r.Identificacao.Utf8(), " Laje do Piso 1 "},
        {"Observacao1", r.Observacao1.Utf8(), " Observação 1 "},
        {"Observacao3", r.Observacao3.Utf8(), " Observação 3 "},
        {"Betao_Texto", r.Betao_Texto.Utf8(), "C20/B25"},
        {"Aco_Texto", r.Aco_Texto.Utf8(), "A400"},
        {"Malha_Texto", r.Malha_Texto.Utf8(), "A500"},
        {"Parametros_Texto[0]", r.Parametros_Texto[0].Utf8(), " 3.4 "},
        {"Parametros_Texto[9]", r.Parametros_Texto[9].Utf8(), " 1 "},
        {"Medidas[17].Texto", r.Medidas[17].Texto.Utf8(), "3.40"},
        {"Apoio_A_Texto", r.Apoio_A_Texto.Utf8(), " 0 %"},
        {"Entrega_B_Texto", r.Entrega_B_Texto.Utf8(), "0.15"},
        {"Alfa_Texto", r.Alfa_Texto.Utf8(), "  0.0 "},
        {"Beta_Texto", r.Beta_Texto.Utf8(), " 90.0 "},
        {"Apoio_Nome[2]", r.Apoio_Nome[2].Utf8(), "S3"},
        {"Cargas_Tramo1.PP_Texto", r.Cargas_Tramo1.PP_Texto.Utf8(), " A Calcular pela Escolha "},
        {"Cargas_Tramo2.Pr_Texto", r.Cargas_Tramo2.Pr_Texto.Utf8(), " 2.5"},
        {"Cargas_Tramo2.Reservado_Texto3", r.Cargas_Tramo2.Reservado_Texto3.Utf8(), " Acidental_S"},
        {"Betonilha_Imagem", r.Betonilha_Imagem.Utf8(), "1.KORMOP"},
        {"Divisoria_Nome", r.Divisoria_Nome.Utf8(), "Bloco 500x100x200"},
        {"Divisoria_Peso_Texto", r.Divisoria_Peso_Texto.Utf8(), ""},
        {"Divisoria_Q_Texto", r.Divisoria_Q_Texto.Utf8(), "1.22"},
        {"Transversal_Nome", r.Transversal_Nome.Utf8(), "Bloco  500x100x200"},
        {"Transversal_Imagem_Grande", r.Transversal_Imagem_Grande.Utf8(), "PT2_2.KORMOP"},
        {"Reservado_3752", r.Reservado_3752.Utf8(), "0.00"},
        {"Sobrecarga_Tramo2.Categoria", r.Sobrecarga_Tramo2.Categoria.Utf8(),
         "Compartimentos  : para uso Privado"},
        {"Sobrecarga_Tramo1.Q_Texto", r.Sobrecarga_Tramo1.Q_Texto.Utf8(), "2.0 kN"},
        {"Espessura_Max_Texto", r.Espessura_Max_Texto.Utf8(), "150"},
        {"Espessura_Min_Texto", r.Espessura_Min_Texto.Utf8(), "220"},
        {"Solucao_NUMEROV", r.Solucao_NUMEROV.Utf8(), "1..1"},
        {"Solucao_Imagem", r.Solucao_Imagem.Utf8(), "0"},
        {"Solucao_Nome", r.Solucao_Nome.Utf8(), "Orvalis"},
        {"Reservado_4657[3]", r.Reservado_4657[3].Utf8(), " 1 ... 1"},
        {"Codigo_Configuracao_Texto", r.Codigo_Configuracao_Texto.Utf8(), "101"},
        {"Solucao_Textos.NOME", r.Solucao_Textos.NOME.Utf8(), ""},
    };
    for (const auto& c : textos)
        EXPECT_EQ(c.lido, c.esperado) << c.campo;
    EXPECT_FALSE(r.Localizacao.Ver().empty());
    EXPECT_FALSE(r.Designacao.Ver().empty());
    // Texts are kept in Windows-1252: one byte per accented letter.
    EXPECT_EQ(r.Observacao2.Win1252(), Utf8_Para_Win1252(" Observação 2 "));

    const struct {
        const char* campo;
        double lido, esperado;
    } numeros[] = {
        {"Marca_Registo", double(r.Marca_Registo), 1},
        {"Codigo_Configuracao", double(r.Codigo_Configuracao), 101},
        {"Codigo_Configuracao_Copia", double(r.Codigo_Configuracao_Copia), 101},
        {"Aceite", double(r.Aceite), 0},
        {"Fabricante_Numero", double(r.Fabricante_Numero), 7},
        {"Classe_Betao", double(r.Classe_Betao), 2},
        {"Classe_Aco", double(r.Classe_Aco), 1},
        {"Classe_Malha", double(r.Classe_Malha), 2},
        {"Parametros[0]", r.Parametros[0], 3.4},
        {"Parametros[3]", r.Parametros[3], 3},
        {"Medidas[0].Valor", r.Medidas[0].Valor, 3.4},
        {"Entrega_2", r.Entrega_2, 0.15},
        {"Beta", r.Beta, 90},
        {"Cargas_Tramo1.Reservado_Inteiro2", double(r.Cargas_Tramo1.Reservado_Inteiro2), 2},
        {"Cargas_Tramo2.Reservado_Inteiro1", double(r.Cargas_Tramo2.Reservado_Inteiro1), 0},
        {"Cargas_Tramo2.Reservado_Valor2", r.Cargas_Tramo2.Reservado_Valor2, 2.0},
        {"Cargas_Tramo1.Pr", r.Cargas_Tramo1.Pr, 2.5},
        {"Betonilha_Peso", r.Betonilha_Peso, 2.58},
        {"Betonilha_Tipo", double(r.Betonilha_Tipo), 1},
        // The partition wall is type 12 at the wall table's weight, and proposes
        // 2.70 m x 1.50 kN/m2 x 30 % = 1.215, shown 1.22.
        {"Divisoria_Peso", r.Divisoria_Peso, 1.5},
        {"Divisoria_Peso_Tabela", r.Divisoria_Peso_Tabela, 1.5},
        {"Divisoria_Q", r.Divisoria_Q, 1.22},
        {"Divisoria_Tipo", double(r.Divisoria_Tipo), 12},
        {"Divisoria_Cr", r.Divisoria_Cr, 0.3},
        {"Transversal_Fc", r.Transversal_Fc, 7.02},
        {"Transversal_Peso", r.Transversal_Peso, 2.6},
        {"Sobrecarga_Tramo2.Q", r.Sobrecarga_Tramo2.Q, 2.0},
        {"Sobrecarga_Tramo2.Psi1", r.Sobrecarga_Tramo2.Psi1, 0.3},
        {"Sobrecarga_Tramo1.Categoria_Indice", double(r.Sobrecarga_Tramo1.Categoria_Indice), 3},
        {"Reservado_4272", double(r.Reservado_4272), 1},
        {"Seleccoes_Gestor[4]", double(r.Seleccoes_Gestor[4]), 0},
    };
    for (const auto& c : numeros)
        EXPECT_DOUBLE_EQ(c.lido, c.esperado) << c.campo;

    // The shape block: flags 1, identity matrices.
    for (auto m : r.Bloco_Forma.Marcas)
        EXPECT_EQ(m, 1);
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(double(r.Bloco_Forma.Coeficientes_B[i][k]), i == k ? 1.0 : 0.0);
    // Gaps and unnamed bytes are zero.
    for (auto b : r.Reservado_6332)
        ASSERT_EQ(b, 0);
    for (auto b : r.Cargas_Tramo2.Folga)
        EXPECT_EQ(b, 0);
    EXPECT_EQ(r.Folga_4276[3], 0);
}

TEST(Registo_Laje_Novo, FabricanteForaDaTabelaEhOPrimeiroENomeCortado) {
    for (const char* numero : {"0", "41", "-3", "abc", "2.5", ""})
        EXPECT_EQ(Registo_Laje_Novo(Parametros(numero)).Fabricante_Numero, 1) << numero;
    EXPECT_EQ(Registo_Laje_Novo(Parametros("40")).Fabricante_Numero, 40);
    const auto r = Registo_Laje_Novo(Parametros("3", "UM NOME DE FABRICANTE MUITO COMPRIDO"));
    EXPECT_EQ(r.Fabricante_Nome.Win1252(), std::string("UM NOME DE FABRICANTE MUITO COMPRIDO").substr(0, 20));
}

TEST(Ler_Laje, FicheiroQueNaoEhUmRegistoEhRecusadoSemMexerNoRegisto) {
    Pasta_Temporaria pasta;
    const fs::path curto = pasta / "curto.Orvalis", longo = pasta / "longo.Orvalis",
                   vazio = pasta / "vazio.Orvalis", pasta_com_nome = pasta / "pasta.Orvalis";
    Escrever_Ficheiro(curto, std::string(Tamanho_Registo_Laje - 1, 'x'));
    Escrever_Ficheiro(longo, std::string(Tamanho_Registo_Laje + 1, 'x'));
    Escrever_Ficheiro(vazio, "");
    fs::create_directory(pasta_com_nome);

    const auto antes = Registo_Padrao();
    for (const fs::path& f : {curto, longo, vazio, pasta_com_nome, pasta / "nao_existe.Orvalis"}) {
        auto r = Registo_Padrao();
        const auto res = Ler_Laje(f, *r);
        EXPECT_FALSE(res.Ok) << f;
        EXPECT_NE(res.Mensagem.find(f.filename().string()), std::string::npos) << res.Mensagem;
        EXPECT_TRUE(Mesmos_Bytes(*r, *antes)) << f;
    }

    auto r = Registo_Padrao();
    const std::string dados(Tamanho_Registo_Laje - 1, 'y');
    EXPECT_FALSE(Ler_Laje_Memoria(dados.data(), dados.size(), *r).Ok);
    EXPECT_TRUE(Mesmos_Bytes(*r, *antes));
}

TEST(Estado_Ficheiro_Laje, GuardaOndeFoiAbertoENaoNoCaminhoGuardadoNoFicheiro) {
    Pasta_Temporaria pasta;
    fs::create_directory(pasta / "outra");
    const fs::path vitima = pasta / "outra" / "importante.txt";
    Escrever_Ficheiro(vitima, "dados de outra pessoa");

    // A project file received from elsewhere: its Ficheiro names another file.
    auto recebido = std::make_unique<Registo_Laje>(Registo_Laje_Novo(Parametros()));
    Marcar_Ficheiro(*recebido, vitima);
    const fs::path aberto = pasta / "recebido.Orvalis";
    ASSERT_TRUE(Escrever_Laje(aberto, *recebido));

    Estado_Ficheiro_Laje estado(pasta.Caminho);
    EXPECT_EQ(estado.Nome_Actual(), "Nil");
    auto laje = std::make_unique<Registo_Laje>(Registo_Laje_Novo(Parametros()));
    ASSERT_TRUE(estado.Abrir(aberto, *laje));
    EXPECT_EQ(estado.Ficheiro_Actual(), aberto);

    laje->Identificacao = "alterado";
    Janela_Simulada janela;
    const auto res = estado.Guardar_Laje(*laje, janela);
    ASSERT_TRUE(res) << res.Mensagem;
    EXPECT_EQ(janela.dialogos_abertos, 0);
    EXPECT_TRUE(janela.perguntas.empty());

    EXPECT_EQ(Ler_Ficheiro(vitima), "dados de outra pessoa");
    EXPECT_EQ(laje->Ficheiro.Utf8(), aberto.string());
    EXPECT_EQ(laje->Ficheiro_Visivel.Utf8(), aberto.string());
    EXPECT_EQ(Rotulo_Caminho(*laje), "(Path) " + aberto.string());
    auto relido = std::make_unique<Registo_Laje>();
    ASSERT_TRUE(Ler_Laje(aberto, *relido));
    EXPECT_TRUE(Mesmos_Bytes(*relido, *laje));
}

TEST(Estado_Ficheiro_Laje, PrimeiraGravacaoPedeCaminhoASegundaNao) {
    Pasta_Temporaria pasta;
    Estado_Ficheiro_Laje estado(pasta / "Trabalho");
    auto laje = std::make_unique<Registo_Laje>(Registo_Laje_Novo(Parametros()));
    Janela_Simulada janela;

    // Cancelling the dialog writes nothing.
    const Resultado cancelado = estado.Guardar_Laje(*laje, janela);
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(cancelado.Mensagem, ""); // the user gave up: nothing to tell
    EXPECT_EQ(janela.pasta_pedida, pasta / "Trabalho");
    EXPECT_EQ(estado.Nome_Actual(), "Nil");

    const fs::path f = pasta / "nova.Orvalis";
    janela.escolha = f;
    ASSERT_TRUE(estado.Guardar_Laje(*laje, janela).Ok);
    EXPECT_EQ(janela.dialogos_abertos, 2);
    EXPECT_TRUE(janela.perguntas.empty()); // the file did not exist
    EXPECT_EQ(estado.Nome_Actual(), f.string());
    EXPECT_EQ(laje->Ficheiro.Utf8(), f.string());

    laje->Designacao = "segunda";
    ASSERT_TRUE(estado.Guardar_Laje(*laje, janela).Ok);
    EXPECT_EQ(janela.dialogos_abertos, 2);
    EXPECT_TRUE(janela.perguntas.empty());
    auto relido = std::make_unique<Registo_Laje>();
    ASSERT_TRUE(Ler_Laje(f, *relido));
    EXPECT_EQ(relido->Designacao.Win1252(), "segunda");

    // "Save as" asks again, once.
    estado.Pedir_Guardar_Como();
    const fs::path g = pasta / "copia.Orvalis";
    janela.escolha = g;
    ASSERT_TRUE(estado.Guardar_Laje(*laje, janela).Ok);
    EXPECT_FALSE(estado.Guardar_Como_Pedido());
    EXPECT_EQ(janela.dialogos_abertos, 3);
    EXPECT_EQ(estado.Ficheiro_Actual(), g);
}

TEST(Estado_Ficheiro_Laje, RecusarGravarPorCimaDeixaOFicheiroIntacto) {
    Pasta_Temporaria pasta;
    const fs::path existente = pasta / "existente.Orvalis";
    Escrever_Ficheiro(existente, "conteudo anterior");

    Estado_Ficheiro_Laje estado(pasta.Caminho);
    auto laje = std::make_unique<Registo_Laje>(Registo_Laje_Novo(Parametros()));
    const auto antes = std::make_unique<Registo_Laje>(*laje);
    Janela_Simulada janela;
    janela.escolha = existente;
    janela.resposta = Resultado_Nao;

    const auto res = estado.Guardar_Laje(*laje, janela);
    EXPECT_FALSE(res);           // the caller must not take the project as saved
    EXPECT_EQ(res.Mensagem, ""); // the user refused: nothing to tell
    EXPECT_EQ(Ler_Ficheiro(existente), "conteudo anterior");
    EXPECT_EQ(estado.Nome_Actual(), "Nil");
    EXPECT_TRUE(Mesmos_Bytes(*laje, *antes));

    ASSERT_EQ(janela.perguntas.size(), 1u);
    const auto& p = janela.perguntas[0];
    EXPECT_EQ(p.Titulo, "ATENÇÃO !!!");
    EXPECT_EQ(p.Mensagem, " Ficheiro " + existente.string() + "  já existente. Quer gravar por cima ? ");
    EXPECT_EQ(p.Botoes, T_Botoes::BSIM_NAO);
    EXPECT_EQ(p.Tipo, T_Tipo::TInformacao);

    // Yes replaces it.
    janela.resposta = Resultado_Sim;
    ASSERT_TRUE(estado.Guardar_Laje(*laje, janela).Ok);
    EXPECT_EQ(Ler_Ficheiro(existente).size(), Tamanho_Registo_Laje);
}

TEST(Estado_Ficheiro_Laje, FalhaDeEscritaNaoMudaNadaEEhDita) {
    Pasta_Temporaria pasta;
    Estado_Ficheiro_Laje estado(pasta.Caminho);
    auto laje = std::make_unique<Registo_Laje>(Registo_Laje_Novo(Parametros()));
    const auto antes = std::make_unique<Registo_Laje>(*laje);
    Janela_Simulada janela;
    janela.escolha = pasta / "nao_ha_pasta" / "laje.Orvalis";

    const auto res = estado.Guardar_Laje(*laje, janela);
    EXPECT_FALSE(res);
    EXPECT_NE(res.Mensagem.find("laje.Orvalis"), std::string::npos);
    EXPECT_EQ(estado.Nome_Actual(), "Nil");
    EXPECT_TRUE(Mesmos_Bytes(*laje, *antes));
}

TEST(Gravar_Registo_Fixo, SegueLigacaoSimbolicaEMantemPermissoes) {
    Pasta_Temporaria pasta;
    const fs::path alvo = pasta / "alvo.Orvalis", ligacao = pasta / "ligacao.Orvalis";
    Escrever_Ficheiro(alvo, "antigo");
    fs::permissions(alvo, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(alvo, ligacao);

    const auto laje = Registo_Padrao();
    ASSERT_TRUE(Escrever_Laje(ligacao, *laje));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ligacao)));
    EXPECT_EQ(Ler_Ficheiro(alvo).size(), Tamanho_Registo_Laje);
    EXPECT_EQ(fs::status(alvo).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A project its owner made read-only is refused, not replaced, and keeps its bytes.
TEST(Gravar_Registo_Fixo, FicheiroSoDeLeituraNaoESubstituido) {
    Pasta_Temporaria pasta;
    const fs::path ficheiro = pasta / "protegido.Orvalis";
    Escrever_Ficheiro(ficheiro, "antigo");
    fs::permissions(ficheiro, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto laje = Registo_Padrao();
    const Resultado r = Escrever_Laje(ficheiro, *laje);
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Mensagem.find("sem permissão de escrita"), std::string::npos) << r.Mensagem;
    EXPECT_EQ(Ler_Ficheiro(ficheiro), "antigo");
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.Caminho), fs::directory_iterator()), 1);
}

TEST(Clone, FabricanteDiferenteDesfazAEscolhaDoTipo) {
    auto laje = std::make_unique<Registo_Laje>(Registo_Laje_Novo(Parametros("3")));
    laje->Solucao_Nome = "Tipo 12";
    laje->Solucao_Imagem = "T12.KORMOP";

    const auto mesmo = std::make_unique<Registo_Laje>(Registo_Clone(*laje, 3));
    EXPECT_TRUE(Mesmos_Bytes(*mesmo, *laje));

    const auto outro = std::make_unique<Registo_Laje>(Registo_Clone(*laje, 5));
    EXPECT_EQ(outro->Fabricante_Numero, 5);
    EXPECT_EQ(outro->Solucao_Nome.Utf8(), "Laje não escolhida");
    EXPECT_EQ(outro->Solucao_Imagem.Utf8(), "nil");
    EXPECT_EQ(laje->Solucao_Nome.Utf8(), "Tipo 12"); // the slab itself keeps its choice
}

TEST(Clone, CriarEVerCloneApagaOFicheiro) {
    Pasta_Temporaria pasta;
    const fs::path clone = pasta / "clone.Orvalis";
    auto laje = Registo_Padrao();
    laje->Fabricante_Numero = 2;
    ASSERT_TRUE(Criar_Clone(clone, *laje, 4));

    auto janela_nova = std::make_unique<Registo_Laje>(Registo_Laje_Novo(Parametros()));
    ASSERT_TRUE(Ver_Clone(clone, *janela_nova));
    const auto esperado = std::make_unique<Registo_Laje>(Registo_Clone(*laje, 4));
    EXPECT_TRUE(Mesmos_Bytes(*janela_nova, *esperado));
    EXPECT_FALSE(fs::exists(clone));

    // No clone: the record keeps its defaults.
    const auto antes = std::make_unique<Registo_Laje>(*janela_nova);
    EXPECT_FALSE(Ver_Clone(clone, *janela_nova).Ok);
    EXPECT_TRUE(Mesmos_Bytes(*janela_nova, *antes));

    // A damaged clone is not read, and is removed.
    Escrever_Ficheiro(clone, "curto");
    EXPECT_FALSE(Ver_Clone(clone, *janela_nova).Ok);
    EXPECT_TRUE(Mesmos_Bytes(*janela_nova, *antes));
    EXPECT_FALSE(fs::exists(clone));
}
