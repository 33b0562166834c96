// Interrupts and Qt's runtime files leave nothing in the temporary folder: the private folder of a
// process goes on Ctrl-C, SIGTERM and SIGHUP, for the command line and for the desktop program. Each
// run here gets a temporary folder of its own (TMPDIR), so what is left there is the run's.
#include "Correr_Orvalis.hpp"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace orvalis_testes;

namespace {

// What is in a folder, by name.
std::vector<std::string> Conteudo(const fs::path& pasta) {
    std::vector<std::string> nomes;
    std::error_code e;
    for (fs::directory_iterator it(pasta, e), fim; !e && it != fim; it.increment(e))
        nomes.push_back(it->path().filename().string());
    return nomes;
}

// A program started with its own environment additions, its standard output on a pipe.
struct Processo {
    pid_t Pid = -1;
    int Saida = -1;

    Processo(const std::string& programa, const std::vector<std::string>& argumentos,
             const std::vector<std::pair<std::string, std::string>>& ambiente) {
        int canal[2];
        if (::pipe(canal) != 0) return;
        Pid = ::fork();
        if (Pid == 0) {
            ::dup2(canal[1], 1);
            ::close(canal[0]);
            ::close(canal[1]);
            for (const auto& [nome, valor] : ambiente)
                ::setenv(nome.c_str(), valor.c_str(), 1);
            std::vector<char*> argv{const_cast<char*>(programa.c_str())};
            for (const std::string& a : argumentos)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(programa.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(canal[1]);
        Saida = canal[0];
    }
    ~Processo() {
        if (Saida >= 0) ::close(Saida);
        if (Pid > 0 && !terminado_) {
            ::kill(Pid, SIGKILL);
            ::waitpid(Pid, nullptr, 0);
        }
    }
    Processo(const Processo&) = delete;
    Processo& operator=(const Processo&) = delete;

    // One line of its standard output (blocking until it comes or the output closes).
    std::string Linha() {
        std::string s;
        char c;
        while (::read(Saida, &c, 1) == 1 && c != '\n')
            s += c;
        return s;
    }

    // Waits for the end and returns the raw wait status; a program still running after a long
    // while is killed (status -1) so that a fault fails the test instead of hanging it.
    int Esperar() {
        int estado = 0;
        for (int i = 0; i < 2400; ++i) {
            if (::waitpid(Pid, &estado, WNOHANG) == Pid) {
                terminado_ = true;
                return estado;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

private:
    bool terminado_ = false;
};

TEST(Interrupcao, LinhaDeComandosApagaAPastaPrivada) {
    for (int sinal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sinal);
        Pasta_Temporaria temporaria;
        Processo p(ORVALIS_BIN, {"configuracao"},
                   {{"TMPDIR", temporaria.Caminho.string()}, {"ORVALIS_TESTE_ESPERAR_SINAL", "1"}});
        ASSERT_GT(p.Pid, 0);
        const fs::path privada = p.Linha();
        ASSERT_FALSE(privada.empty());
        EXPECT_EQ(privada.parent_path(), temporaria.Caminho);
        EXPECT_TRUE(fs::exists(privada / "Imagens" / "grafico.png"));
        ::kill(p.Pid, sinal);
        const int estado = p.Esperar();
        // The program dies of the signal, as it would without a handler.
        EXPECT_TRUE(WIFSIGNALED(estado));
        if (WIFSIGNALED(estado)) {
            EXPECT_EQ(WTERMSIG(estado), sinal);
        }
        EXPECT_FALSE(fs::exists(privada));
        EXPECT_TRUE(Conteudo(temporaria.Caminho).empty());
    }
}

#ifdef ORVALIS_DESIGNER_BIN
TEST(Interrupcao, ProgramaDeJanelasApagaAPastaPrivada) {
    Pasta_Temporaria temporaria, utilizador;
    Processo p(ORVALIS_DESIGNER_BIN, {},
               {{"TMPDIR", temporaria.Caminho.string()},
                {"ORVALIS_USER_DIR", utilizador.Caminho.string()},
                {"QT_QPA_PLATFORM", "offscreen"}});
    ASSERT_GT(p.Pid, 0);
    // The private folder is made at start-up, before the main window shows.
    const std::string prefixo = "orvalis-" + std::to_string(p.Pid) + "-";
    bool criada = false;
    for (int i = 0; i < 1200 && !criada; ++i) {
        for (const std::string& nome : Conteudo(temporaria.Caminho))
            criada = criada || nome.rfind(prefixo, 0) == 0;
        if (!criada) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(criada);
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // into the event loop
    ::kill(p.Pid, SIGTERM);
    const int estado = p.Esperar();
    EXPECT_TRUE(WIFEXITED(estado) || WIFSIGNALED(estado));
    EXPECT_TRUE(Conteudo(temporaria.Caminho).empty());
}
#endif

// Without XDG_RUNTIME_DIR, Qt would make "runtime-<user>" in the temporary folder and leave it.
TEST(Interrupcao, RelatorioSemPastaDeExecucaoNaoDeixaNada) {
    Pasta_Temporaria temporaria, pasta;
    const std::string projecto = Aspas((pasta / "laje.Orvalis").string());
    ASSERT_EQ(Correr("nova -o " + projecto + " --l1 4").Estado, 0);
    const auto r = Correr_Programa("/usr/bin/env",
                                   "-u XDG_RUNTIME_DIR TMPDIR=" + Aspas(temporaria.Caminho.string()) + " " +
                                       Aspas(ORVALIS_BIN) + " relatorio cargas " + projecto + " -o " +
                                       Aspas((pasta / "cargas.png").string()),
                                   Como_Correr{{}, Destino_Erros::Na_Saida});
    EXPECT_EQ(r.Estado, 0) << r.Saida;
    EXPECT_TRUE(fs::exists(pasta / "cargas.png"));
    EXPECT_TRUE(Conteudo(temporaria.Caminho).empty());
}

} // namespace
