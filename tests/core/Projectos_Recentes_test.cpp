#include "Apoio_Testes.hpp"
#include "core/Projectos_Recentes.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvalis {
namespace {
namespace fs = std::filesystem;

std::vector<std::string> Nomes(const Projectos_Recentes& r) {
    std::vector<std::string> v;
    for (const fs::path& p : r.Lista())
        v.push_back(p.string());
    return v;
}

// Each step adds one path; the list after it, newest first.
TEST(Projectos_Recentes, AcrescentarPoeNoTopoSemRepetirAteOito) {
    struct Passo {
        std::string acrescentar;
        std::vector<std::string> lista;
    };
    const Passo passos[] = {
        {"/p/a.Orvalis", {"/p/a.Orvalis"}},
        {"/p/b.Orvalis", {"/p/b.Orvalis", "/p/a.Orvalis"}},
        // Again: moves to the top, not listed twice.
        {"/p/a.Orvalis", {"/p/a.Orvalis", "/p/b.Orvalis"}},
        // Another spelling of the same path.
        {"/p/./q/../b.Orvalis", {"/p/b.Orvalis", "/p/a.Orvalis"}},
        {"/p/c.Orvalis", {"/p/c.Orvalis", "/p/b.Orvalis", "/p/a.Orvalis"}},
        {"/p/d.Orvalis", {"/p/d.Orvalis", "/p/c.Orvalis", "/p/b.Orvalis", "/p/a.Orvalis"}},
        {"/p/e.Orvalis", {"/p/e.Orvalis", "/p/d.Orvalis", "/p/c.Orvalis", "/p/b.Orvalis", "/p/a.Orvalis"}},
        {"/p/f.Orvalis",
         {"/p/f.Orvalis", "/p/e.Orvalis", "/p/d.Orvalis", "/p/c.Orvalis", "/p/b.Orvalis", "/p/a.Orvalis"}},
        {"/p/g.Orvalis",
         {"/p/g.Orvalis", "/p/f.Orvalis", "/p/e.Orvalis", "/p/d.Orvalis", "/p/c.Orvalis", "/p/b.Orvalis",
          "/p/a.Orvalis"}},
        {"/p/h.Orvalis",
         {"/p/h.Orvalis", "/p/g.Orvalis", "/p/f.Orvalis", "/p/e.Orvalis", "/p/d.Orvalis", "/p/c.Orvalis",
          "/p/b.Orvalis", "/p/a.Orvalis"}},
        // The ninth pushes the oldest out.
        {"/p/i.Orvalis",
         {"/p/i.Orvalis", "/p/h.Orvalis", "/p/g.Orvalis", "/p/f.Orvalis", "/p/e.Orvalis", "/p/d.Orvalis",
          "/p/c.Orvalis", "/p/b.Orvalis"}},
        // An old one taken again comes back to the top without pushing anything else out.
        {"/p/e.Orvalis",
         {"/p/e.Orvalis", "/p/i.Orvalis", "/p/h.Orvalis", "/p/g.Orvalis", "/p/f.Orvalis", "/p/d.Orvalis",
          "/p/c.Orvalis", "/p/b.Orvalis"}},
    };
    Projectos_Recentes r;
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.acrescentar);
        EXPECT_TRUE(r.Acrescentar(p.acrescentar));
        EXPECT_EQ(Nomes(r), p.lista);
    }
    EXPECT_TRUE(r.Retirar("/p/i.Orvalis"));
    EXPECT_FALSE(r.Retirar("/p/i.Orvalis"));
    EXPECT_EQ(r.Lista().size(), 7u);
    EXPECT_EQ(r.Lista().front(), fs::path("/p/e.Orvalis"));
    r.Limpar();
    EXPECT_TRUE(r.Vazia());
}

TEST(Projectos_Recentes, CaminhoRelativoFicaAbsoluto) {
    Projectos_Recentes r;
    ASSERT_TRUE(r.Acrescentar("laje.Orvalis"));
    EXPECT_EQ(r.Lista().front(), (fs::current_path() / "laje.Orvalis").lexically_normal());
}

// A path the one-path-per-line UTF-8 file cannot hold stays off the list, and the list is kept.
TEST(Projectos_Recentes, CaminhosQueOFicheiroNaoGuardaFicamDeFora) {
    const std::string recusados[] = {
        "/p/linha\npartida.Orvalis",
        "/p/tab\t.Orvalis",
        "/p/latin1-\xE7.Orvalis",
        "/p/\xC0\xAF.Orvalis",
        "/p/" + std::string(Projectos_Recentes::Maximo_Caminho, 'x') + ".Orvalis",
        "/p/pasta/",
    };
    Projectos_Recentes r;
    ASSERT_TRUE(r.Acrescentar("/p/bom.Orvalis"));
    for (const std::string& c : recusados) {
        SCOPED_TRACE(c.substr(0, 40));
        EXPECT_FALSE(r.Acrescentar(c));
        EXPECT_EQ(Nomes(r), std::vector<std::string>{"/p/bom.Orvalis"});
    }
    // Accents in UTF-8 are fine.
    EXPECT_TRUE(r.Acrescentar("/p/lajes de betão/piso 1 – ção.Orvalis"));
    EXPECT_EQ(r.Lista().size(), 2u);
}

TEST(Projectos_Recentes, LeituraDoTexto) {
    struct Caso {
        const char* nome;
        std::string texto;
        std::vector<std::string> lista;
    };
    std::string nove;
    for (char c = 'a'; c <= 'i'; ++c)
        nove += std::string("/p/") + c + ".Orvalis\n";
    const Caso casos[] = {
        {"vazio", "", {}},
        {"sem fim de linha", "/p/a.Orvalis", {"/p/a.Orvalis"}},
        {"CRLF e linhas vazias", "/p/a.Orvalis\r\n\r\n\n/p/b.Orvalis\r\n", {"/p/a.Orvalis", "/p/b.Orvalis"}},
        {"relativo e lixo ignorados", "a.Orvalis\n\x01\x02\n/p/b.Orvalis\n", {"/p/b.Orvalis"}},
        {"UTF-8 inválido ignorado",
         "/p/\xFF.Orvalis\n/p/\xED\xA0\x80.Orvalis\n/p/ç.Orvalis\n",
         {"/p/ç.Orvalis"}},
        {"repetido uma vez",
         "/p/a.Orvalis\n/p/./a.Orvalis\n/p/b.Orvalis\n/p/a.Orvalis\n",
         {"/p/a.Orvalis", "/p/b.Orvalis"}},
        {"só os oito primeiros",
         nove,
         {"/p/a.Orvalis", "/p/b.Orvalis", "/p/c.Orvalis", "/p/d.Orvalis", "/p/e.Orvalis", "/p/f.Orvalis",
          "/p/g.Orvalis", "/p/h.Orvalis"}},
        {"grande demais", "/p/a.Orvalis\n" + std::string(Projectos_Recentes::Maximo_Ficheiro, '\n'), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Nomes(Projectos_Recentes::De_Texto(c.texto)), c.lista);
    }
}

TEST(Projectos_Recentes, GravaELeNaPastaDoUtilizador) {
    orvalis_testes::Pasta_Temporaria pasta;
    const fs::path ficheiro = Ficheiro_Projectos_Recentes(pasta.Caminho);
    EXPECT_EQ(ficheiro, pasta.Caminho / "Config" / "Projectos_Recentes.txt");
    EXPECT_TRUE(Projectos_Recentes::Ler(ficheiro).Vazia()); // none yet

    Projectos_Recentes r;
    r.Acrescentar("/p/um.Orvalis");
    r.Acrescentar("/p/dois – ç.Orvalis");
    ASSERT_TRUE(r.Gravar(ficheiro)); // the Config folder is made
    EXPECT_EQ(orvalis_testes::Ler_Ficheiro(ficheiro), "/p/dois – ç.Orvalis\n/p/um.Orvalis\n");
    EXPECT_EQ(Nomes(Projectos_Recentes::Ler(ficheiro)), Nomes(r));
    // Nothing but the list is left in the folder (the temporary file was renamed).
    EXPECT_EQ(std::distance(fs::directory_iterator(ficheiro.parent_path()), fs::directory_iterator()), 1);

    // A damaged file (binary bytes) and one that grew too large give nothing, never an error.
    // (a picture saved over it: its lines hold NUL and other control bytes).
    orvalis_testes::Escrever_Ficheiro(ficheiro,
                                      std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\n/p/a\0b.Orvalis\n", 32));
    EXPECT_TRUE(Projectos_Recentes::Ler(ficheiro).Vazia());
    orvalis_testes::Escrever_Ficheiro(ficheiro,
                                      std::string(Projectos_Recentes::Maximo_Ficheiro, '/') + "\n/p/a\n");
    EXPECT_TRUE(Projectos_Recentes::Ler(ficheiro).Vazia());
    // A folder where the file should be cannot be written: said, not thrown.
    fs::remove(ficheiro);
    fs::create_directory(ficheiro);
    const Resultado falha = r.Gravar(ficheiro);
    EXPECT_FALSE(falha);
    EXPECT_TRUE(falha.Tem_Mensagem());
    EXPECT_TRUE(Projectos_Recentes::Ler(ficheiro).Vazia());
}

TEST(Projectos_Recentes, RetiraOsQueJaNaoExistem) {
    orvalis_testes::Pasta_Temporaria pasta;
    orvalis_testes::Escrever_Ficheiro(pasta / "a.Orvalis", "x");
    orvalis_testes::Escrever_Ficheiro(pasta / "c.Orvalis", "x");
    fs::create_directory(pasta / "pasta.Orvalis");
    Projectos_Recentes r;
    for (const char* n : {"a.Orvalis", "b.Orvalis", "pasta.Orvalis", "c.Orvalis"})
        r.Acrescentar(pasta / n);
    EXPECT_EQ(r.Retirar_Inexistentes(), 2);
    EXPECT_EQ(Nomes(r),
              (std::vector<std::string>{(pasta / "c.Orvalis").string(), (pasta / "a.Orvalis").string()}));
}

TEST(Projectos_Recentes, TextoDoMenu) {
    struct Caso {
        std::size_t indice;
        std::string caminho, texto;
    };
    const Caso casos[] = {
        {0, "/home/ana/Trabalho/laje.Orvalis", "&1 laje.Orvalis — /home/ana/Trabalho"},
        {7, "/obras/A&B/piso & cave.Orvalis", "&8 piso && cave.Orvalis — /obras/A&&B"},
        {2, "/l.Orvalis", "&3 l.Orvalis — /"},
        // A folder over 60 characters by its last three components.
        {1, "/home/ana/projectos/2026/cliente muito importante/edificio norte/piso 3/laje.Orvalis",
         "&2 laje.Orvalis — …/cliente muito importante/edificio norte/piso 3"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Texto_Item_Recente(c.indice, c.caminho), c.texto);
}

} // namespace
} // namespace orvalis
