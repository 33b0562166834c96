#include "Apoio_Testes.hpp"
#include "core/Ficheiro_Entrada.hpp"
#include "vibration/Tabelas_OMRMS90.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace orvalis;

namespace {

// Files a reader must refuse without opening them: a FIFO would block it, /dev/zero would feed it
// without end, a folder reads as nothing; a file too large for its kind is refused by its size.
TEST(Ficheiro_Entrada, SoFicheirosNormaisDeTamanhoRazoavel) {
    orvalis_testes::Pasta_Temporaria pasta;
    const fs::path fifo = pasta / "catalogo.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path normal = pasta / "catalogo.txt";
    orvalis_testes::Escrever_Ficheiro(normal, "0123456789");
    const fs::path grande = pasta / "grande.txt";
    orvalis_testes::Escrever_Ficheiro(grande, "");
    fs::resize_file(grande, 11); // one byte over the limit below
    const fs::path ligacao = pasta / "ligacao.txt";
    fs::create_symlink(normal, ligacao);

    const struct {
        fs::path caminho;
        const char* mensagem; // part of the refusal; nullptr when accepted
    } casos[] = {
        {normal, nullptr},
        {ligacao, nullptr},
        {fifo, "não é um ficheiro normal"},
        {"/dev/zero", "não é um ficheiro normal"},
        {pasta.Caminho, "não é um ficheiro normal"},
        {grande, "demasiado grande"},
        {pasta / "nao_existe.txt", "não existe"},
    };
    for (const auto& c : casos) {
        const Resultado r = Verificar_Ficheiro_Entrada(c.caminho, 10, "um catálogo");
        EXPECT_EQ(static_cast<bool>(r), c.mensagem == nullptr) << c.caminho;
        if (c.mensagem) {
            EXPECT_NE(r.Texto().find(c.mensagem), std::string::npos) << r.Texto();
            EXPECT_NE(r.Texto().find(c.caminho.string()), std::string::npos) << r.Texto();
        }
    }
}

// The OM-RMS90 tables reader checks before it opens: a FIFO gives a message instead of a hang.
TEST(Ficheiro_Entrada, TabelasRecusamFifoEDispositivo) {
    orvalis_testes::Pasta_Temporaria pasta;
    const fs::path fifo = pasta / "tabelas.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& p : {fifo, fs::path("/dev/zero")}) {
        const Tabelas_OMRMS90 t = Ler_Tabelas_OMRMS90(p);
        EXPECT_FALSE(t.Leitura) << p;
        EXPECT_NE(t.Leitura.Texto().find("não é um ficheiro normal"), std::string::npos) << t.Leitura.Texto();
    }
    const fs::path grande = pasta / "tabelas.txt";
    orvalis_testes::Escrever_Ficheiro(grande, "");
    fs::resize_file(grande, Maximo_Tabelas_OMRMS90 + 1);
    EXPECT_NE(Ler_Tabelas_OMRMS90(grande).Leitura.Texto().find("demasiado grande"), std::string::npos);
}

} // namespace
