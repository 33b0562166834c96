#include "Apoio_Testes.hpp"
#include "core/Sinais_Terminacao.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace orvalis;

namespace {

// The removal the signal handlers make, run here outside a handler: everything in the folder goes,
// sub-folders included, and nothing a link inside points to.
TEST(Sinais_Terminacao, ApagaAPastaRegistadaSemSeguirLigacoes) {
    orvalis_testes::Pasta_Temporaria base;
    const fs::path pasta = base / "privada";
    for (int i = 0; i < 300; ++i) // more entries than one read of the folder returns
        orvalis_testes::Escrever_Ficheiro(pasta / ("copia_com_nome_comprido_" + std::to_string(i) + ".TXT"),
                                          "x");
    orvalis_testes::Escrever_Ficheiro(pasta / "Imagens" / "Graficos" / "g.png", "png");
    orvalis_testes::Escrever_Ficheiro(base / "fora" / "precioso.txt", "fica");
    fs::create_directory_symlink(base / "fora", pasta / "ligacao");

    Registar_Pasta_Para_Sinais(pasta);
    Apagar_Pasta_Registada();
    EXPECT_FALSE(fs::exists(pasta));
    EXPECT_TRUE(fs::exists(base / "fora" / "precioso.txt"));

    // Forgotten: nothing more is removed.
    fs::create_directories(pasta);
    Registar_Pasta_Para_Sinais({});
    Apagar_Pasta_Registada();
    EXPECT_TRUE(fs::exists(pasta));
}

} // namespace
