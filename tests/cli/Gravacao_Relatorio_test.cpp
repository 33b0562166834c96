// A report that cannot be written says why, in Portuguese, whatever its form.
#include "Correr_Orvalis.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;
using namespace orvalis_testes;

TEST(Gravacao_Relatorio, FalhaDizPorque) {
    Pasta_Temporaria pasta;
    // The script is a minimal report of one page, so the only thing that can fail is writing the
    // destination.
    Escrever_Ficheiro(pasta / "s.RepK", "[REPORT]\r\n[PAGE]\r\n[LINE]1,2,3,4;\r\n[END PAGE]\r\n");
    for (const char* extensao : {".pdf", ".png", ".json"}) {
        SCOPED_TRACE(extensao);
        // The destination lies under two folders that do not exist. Each form must therefore fail
        // with status 1, quote the full path and give the reason.
        const fs::path destino = pasta / "nao" / "existe" / (std::string("s") + extensao);
        const auto r = Correr("relatorio script " + Aspas((pasta / "s.RepK").string()) + " -o " +
                                  Aspas(destino.string()),
                              Como_Correr{{}, Destino_Erros::A_Parte});
        EXPECT_EQ(r.Estado, 1);
        EXPECT_NE(r.Erros.find("Não foi possível gravar o ficheiro \"" + destino.string() +
                               "\": o ficheiro ou a pasta não existe."),
                  std::string::npos)
            << r.Erros;
    }
}
