#include "Apoio_Testes.hpp"
#include "core/Ficheiro_Empacotado.hpp"
#include "core/Limpeza_Temporarios.hpp"
#include "core/Projecto_Record.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace orvalis;
using orvalis_testes::Escrever_Ficheiro;

namespace {

// The pid of a process that has just ended (and been reaped): no process of that id runs now.
long Pid_Terminado() {
    const pid_t filho = ::fork();
    if (filho == 0) ::_exit(0);
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    return filho;
}

// Sets a file's modification time back by the given hours.
void Envelhecer(const fs::path& p, int horas) {
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(horas));
}

TEST(Limpeza_Temporarios, NomesReconhecidos) {
    const struct {
        const char* nome;
        long pid;
    } pastas[] = {
        {"orvalis-1234-aB3xYz", 1234}, {"orvalis-1-000000", 1},   {"orvalis-aB3xYz", -1},
        {"orvalis-teste-aB3xYz", -1},  {"orvalis-12-abc", -1},    {"orvalis-12-abcdefg", -1},
        {"orvalis-12-ab/d.f", -1},     {"outro-1234-aB3xYz", -1}, {"orvalis-1234567890-aaaaaa", -1},
    };
    for (const auto& c : pastas)
        EXPECT_EQ(Pid_Da_Pasta_Privada(c.nome), c.pid) << c.nome;
    EXPECT_EQ(Pid_Da_Pasta_Privada(Molde_Pasta_Privada(77).substr(0, 11) + "q1w2e3"), 77);

    const struct {
        const char* nome;
        bool temporario;
    } irmaos[] = {
        {".laje.Orvalis.tmp-123456789", true},
        {".laje.Orvalis.tmp0123456789abcdef", true},
        {".laje.Orvalis.tmp-", false},
        {".laje.Orvalis.tmp0123456789abcde", false},
        {".laje.Orvalis.tmp-12a", false},
        {".laje.Orvalis.tmp0123456789ABCDEF", false},
        {"laje.Orvalis.tmp-1", false},
        {".outra.Orvalis.tmp-1", false},
        {".laje.Orvalis", false},
        {".laje.Orvalis.tmp-1/x", false},
    };
    for (const auto& c : irmaos)
        EXPECT_EQ(Eh_Temporario_De(c.nome, "laje.Orvalis"), c.temporario) << c.nome;
}

TEST(Limpeza_Temporarios, PastasDeProcessosTerminados) {
    orvalis_testes::Pasta_Temporaria base;
    const long morto = Pid_Terminado();
    const fs::path abandonada = base / ("orvalis-" + std::to_string(morto) + "-Ab12Cd");
    const fs::path viva = base / ("orvalis-" + std::to_string(::getpid()) + "-Ab12Cd");
    const fs::path pai = base / ("orvalis-" + std::to_string(::getppid()) + "-Ab12Cd");
    const fs::path antiga = base / "orvalis-Ab12Cd"; // no pid: whose it is cannot be told
    const fs::path ficheiro = base / ("orvalis-" + std::to_string(morto) + "-Zz99Zz");
    for (const fs::path& p : {abandonada, viva, pai, antiga})
        Escrever_Ficheiro(p / "Imagens" / "grafico.png", "png");
    Escrever_Ficheiro(ficheiro, "um ficheiro, não uma pasta");
    // A link of the right name to a folder elsewhere is never followed.
    orvalis_testes::Pasta_Temporaria alheia;
    Escrever_Ficheiro(alheia / "precioso.txt", "x");
    const fs::path ligacao = base / ("orvalis-" + std::to_string(morto) + "-Ll00Ll");
    fs::create_directory_symlink(alheia.Caminho, ligacao);

    EXPECT_EQ(Apagar_Pastas_Abandonadas(base.Caminho), 1);
    EXPECT_FALSE(fs::exists(abandonada));
    for (const fs::path& p : {viva, pai, antiga, ficheiro})
        EXPECT_TRUE(fs::exists(p)) << p;
    EXPECT_TRUE(fs::exists(alheia / "precioso.txt"));
    EXPECT_EQ(Apagar_Pastas_Abandonadas(base / "nao_existe"), 0);
}

TEST(Limpeza_Temporarios, IrmaosAntigosDoFicheiroEscrito) {
    orvalis_testes::Pasta_Temporaria pasta;
    const fs::path alvo = pasta / "laje.Orvalis";
    const fs::path velho = pasta / ".laje.Orvalis.tmp-4711";
    const fs::path velho_hex = pasta / ".laje.Orvalis.tmp00000000deadbeef";
    const fs::path recente = pasta / ".laje.Orvalis.tmp-815"; // a writer may be at work on it
    const fs::path outro = pasta / ".outra.Orvalis.tmp-4711";
    const fs::path parecido = pasta / "laje.Orvalis.tmp-4711";
    for (const fs::path& p : {velho, velho_hex, recente, outro, parecido})
        Escrever_Ficheiro(p, "meio escrito");
    for (const fs::path& p : {velho, velho_hex, outro, parecido})
        Envelhecer(p, 30);
    Envelhecer(recente, 20);

    EXPECT_EQ(Apagar_Temporarios_Antigos(alvo), 2);
    EXPECT_FALSE(fs::exists(velho));
    EXPECT_FALSE(fs::exists(velho_hex));
    for (const fs::path& p : {recente, outro, parecido})
        EXPECT_TRUE(fs::exists(p)) << p;
}

// Both writers clear old leftovers of the file they write, and leave none of their own.
TEST(Limpeza_Temporarios, EscritoresApagamIrmaosAntigos) {
    orvalis_testes::Pasta_Temporaria pasta;
    Escrever_Ficheiro(pasta / "fonte.txt", "texto simples");
    const struct {
        const char* alvo;
        std::function<bool(const fs::path&)> escrever;
    } escritores[] = {
        {"CONFIG.KORMOT",
         [&](const fs::path& p) { return Empacotar(pasta / "fonte.txt", p) == Resultado_Pacote::Feito; }},
        {"laje.Orvalis",
         [](const fs::path& p) {
             auto laje = std::make_unique<Registo_Laje>(orvalis_testes::Laje_De_Teste());
             return static_cast<bool>(Escrever_Laje(p, *laje));
         }},
    };
    for (const auto& e : escritores) {
        const fs::path alvo = pasta / e.alvo;
        const fs::path velho = pasta / ("." + std::string(e.alvo) + ".tmp-99");
        Escrever_Ficheiro(velho, "restos");
        Envelhecer(velho, 48);
        ASSERT_TRUE(e.escrever(alvo)) << e.alvo;
        EXPECT_FALSE(fs::exists(velho)) << e.alvo;
        for (const auto& f : fs::directory_iterator(pasta.Caminho))
            EXPECT_FALSE(Eh_Temporario_De(f.path().filename().string(), e.alvo)) << f.path();
    }
}

} // namespace
