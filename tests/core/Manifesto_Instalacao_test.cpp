#include "Apoio_Testes.hpp"
#include "core/Ficheiro_Empacotado.hpp"
#include "core/Manifesto_Instalacao.hpp"
#include "core/Sha256.hpp"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

using namespace orvalis;
namespace fs = std::filesystem;
using orvalis_testes::Escrever_Ficheiro;
using orvalis_testes::Ler_Ficheiro;

namespace {

// A small data tree with its manifest.
struct Arvore {
    orvalis_testes::Pasta_Temporaria Pasta;
    Arvore() {
        Escrever_Ficheiro(Pasta / "Config" / "Pconfig.txt", "//numero<1>\r\n");
        Escrever_Ficheiro(Pasta / "RES" / "Fabricantes" / "Alvena" / "CAT.txt", std::string(5000, 'c'));
        Escrever_Ficheiro(Pasta / "RES" / "Genericos" / "vazio.txt", "");
        std::string erro;
        EXPECT_TRUE(Escrever_Manifesto(Pasta.Caminho, erro)) << erro;
    }
};

} // namespace

TEST(Manifesto_Instalacao, EscritoELidoDeVolta) {
    Arvore a;
    std::istringstream texto(Ler_Ficheiro(a.Pasta / Nome_Manifesto));
    const Manifesto m = Ler_Manifesto(texto);
    EXPECT_EQ(m.Linha_Errada, 0);
    ASSERT_EQ(m.Entradas.size(), 3u); // the manifest does not list itself
    EXPECT_EQ(m.Entradas[0].Caminho, "Config/Pconfig.txt");
    EXPECT_EQ(m.Entradas[1].Caminho, "RES/Fabricantes/Alvena/CAT.txt");
    EXPECT_EQ(m.Entradas[1].Tamanho, 5000u);
    EXPECT_EQ(m.Entradas[1].Sha256, Sha256_Hex(std::string(5000, 'c')));
    EXPECT_EQ(m.Entradas[2].Sha256, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    const auto v = Verificar_Instalacao(a.Pasta.Caminho, true);
    EXPECT_TRUE(v.Tem_Manifesto);
    EXPECT_TRUE(v.Danificados.empty());
    EXPECT_TRUE(Mensagem_Instalacao(v).Ok);
}

// Each kind of damage is named with its file; sizes are seen without the sums, a changed byte only
// with them.
TEST(Manifesto_Instalacao, DanosNomeados) {
    struct Caso {
        const char* Nome;
        void (*Danificar)(const fs::path& raiz);
        bool Somas;
        const char* Esperado; // nullptr: not seen
    };
    const Caso casos[] = {
        {"cortado", [](const fs::path& r) { fs::resize_file(r / "RES/Fabricantes/Alvena/CAT.txt", 4096); },
         false, "Instalação danificada: RES/Fabricantes/Alvena/CAT.txt (tem 4096 bytes em vez de 5000)."},
        {"alterado_sem_somas",
         [](const fs::path& r) {
             Escrever_Ficheiro(r / "RES/Fabricantes/Alvena/CAT.txt", std::string(5000, 'd'));
         },
         false, nullptr},
        {"alterado",
         [](const fs::path& r) {
             Escrever_Ficheiro(r / "RES/Fabricantes/Alvena/CAT.txt", std::string(5000, 'd'));
         },
         true,
         "Instalação danificada: RES/Fabricantes/Alvena/CAT.txt (o conteúdo não é o instalado (SHA-256 "
         "diferente))."},
        {"em_falta", [](const fs::path& r) { fs::remove(r / "Config/Pconfig.txt"); }, false,
         "Instalação danificada: Config/Pconfig.txt (falta o ficheiro)."},
        {"manifesto",
         [](const fs::path& r) {
             Escrever_Ficheiro(r / Nome_Manifesto, Ler_Ficheiro(r / Nome_Manifesto) + "12\tzz\tx\n");
         },
         false, "Instalação danificada: MANIFESTO.txt (a linha 5 do manifesto está danificada)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Arvore a;
        c.Danificar(a.Pasta.Caminho);
        const Resultado r = Mensagem_Instalacao(Verificar_Instalacao(a.Pasta.Caminho, c.Somas));
        if (!c.Esperado) {
            EXPECT_TRUE(r.Ok) << r.Texto();
            continue;
        }
        ASSERT_FALSE(r.Ok);
        EXPECT_EQ(r.Texto().rfind(c.Esperado, 0), 0u) << r.Texto();
        EXPECT_NE(r.Texto().find("não são usados"), std::string::npos);
    }
    // Without a manifest nothing is checked.
    orvalis_testes::Pasta_Temporaria sem;
    EXPECT_FALSE(Verificar_Instalacao(sem.Caminho, true).Tem_Manifesto);
}

// A damaged file of the process's installation is refused by the packed-file reader; its sound
// neighbours are read. A cut file is seen at start-up by its size; a file of the right size whose
// bytes changed is seen by its sum when it is first read.
TEST(Manifesto_Instalacao, FicheiroDanificadoNaoEUsado) {
    orvalis_testes::Pasta_Temporaria raiz;
    const fs::path bom = raiz / "RES" / "A.KORMOT";
    const fs::path mau = raiz / "RES" / "B.KORMOT";
    const fs::path trocado = raiz / "RES" / "C.KORMOT";
    orvalis_testes::Empacotar_Texto(bom, "texto A");
    orvalis_testes::Empacotar_Texto(mau, "texto B");
    orvalis_testes::Empacotar_Texto(trocado, "texto C");
    std::string erro;
    ASSERT_TRUE(Escrever_Manifesto(raiz.Caminho, erro)) << erro;
    fs::resize_file(mau, fs::file_size(mau) - 1);
    orvalis_testes::Empacotar_Texto(trocado, "texto X");

    const auto& v = Verificar_Instalacao_Do_Processo(raiz.Caminho);
    ASSERT_EQ(v.Danificados.size(), 1u);
    EXPECT_EQ(v.Danificados[0].Caminho, "RES/B.KORMOT");
    ASSERT_NE(Ficheiro_Da_Instalacao_Danificado(raiz / "RES" / ".." / "RES" / "B.KORMOT"), nullptr);
    EXPECT_EQ(Ficheiro_Da_Instalacao_Danificado(bom), nullptr);
    std::string carga;
    EXPECT_EQ(Ler_Carga(mau, carga), Resultado_Pacote::Falha_Leitura);
    EXPECT_EQ(Ler_Carga(bom, carga), Resultado_Pacote::Feito);
    EXPECT_EQ(carga, "texto A");
    EXPECT_EQ(Ler_Carga(bom, carga), Resultado_Pacote::Feito); // the sum is compared once

    EXPECT_EQ(Ficheiro_Da_Instalacao_Danificado(trocado), nullptr); // sizes agree: not yet seen
    EXPECT_EQ(Ler_Carga(trocado, carga), Resultado_Pacote::Falha_Leitura);
    const auto* dano = Ficheiro_Da_Instalacao_Danificado(trocado);
    ASSERT_NE(dano, nullptr);
    EXPECT_EQ(dano->Motivo, "o conteúdo não é o instalado (SHA-256 diferente)");
    EXPECT_EQ(Ler_Carga(trocado, carga), Resultado_Pacote::Falha_Leitura);
}
