// The buttons' click: the file found in the data tree whatever the case of its folders, and
// silence (no message, no waiting) where it cannot play, as on the offscreen platform.
#include "Apoio_Testes.hpp"
#include "core/UN_VarGlobal.hpp"
#include "ui/Apoio_Janelas.hpp"
#include "ui/Som_Botoes.hpp"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace orvalis;
namespace fs = std::filesystem;

TEST(Som_Botoes, FicheiroNaArvoreDeDadosESilencioSemSaida) {
    orvalis_testes::Aplicacao app;
    orvalis_testes::Pasta_Temporaria raiz;
    const Configuracao_Global guardada = Var_Global();
    Var_Global().Caminho_Exe = raiz.Caminho.string() + "/";

    EXPECT_TRUE(Som_Botoes::Ficheiro().isEmpty()); // not there yet
    // The data root is "RES": "Res/Som/Som.Wav" finds it.
    fs::create_directories(raiz / "RES" / "Som");
    orvalis_testes::Escrever_Ficheiro(raiz / "RES" / "Som" / "Som.Wav", "RIFF");
    EXPECT_EQ(Som_Botoes::Ficheiro(), QString::fromStdString((raiz / "RES" / "Som" / "Som.Wav").string()));

    // Offscreen: nothing to play on; pressing returns at once, again and again.
    Som_Botoes som;
    EXPECT_FALSE(som.Disponivel());
    for (int i = 0; i < 3; ++i)
        som.Tocar();
    Var_Global() = guardada;
}
