#include "Apoio_Testes.hpp"
#include "core/Memoria_Projecto.hpp"

#include <gtest/gtest.h>

using namespace orvalis;
namespace fs = std::filesystem;

// Beside the project file, named after it; a project never saved in the working folder, named
// after its identification made fit for a file name.
TEST(Memoria_Projecto, Caminho) {
    struct Caso {
        const char* Projecto;
        const char* Identificacao;
        const char* Memoria;
    };
    const Caso casos[] = {
        {"/obras/Edificio A.Orvalis", "ignorada", "/obras/Edificio A.Memoria.rtf"},
        {"/obras/laje.v2.Orvalis", "", "/obras/laje.v2.Memoria.rtf"},
        {"", "Piso 3 - zona B", "/trab/Piso 3 - zona B.Memoria.rtf"},
        {"", " Piso/3:a*b?c\"d<e>f|g\\h ", "/trab/Piso_3_a_b_c_d_e_f_g_h.Memoria.rtf"},
        {"", "   ", "/trab/Laje.Memoria.rtf"},
        {"", "..", "/trab/Laje.Memoria.rtf"},
        {"", "Ação\tnova", "/trab/Ação_nova.Memoria.rtf"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Caminho_Memoria_Projecto(c.Projecto, c.Identificacao, "/trab"), fs::path(c.Memoria))
            << c.Identificacao;
    // A long identification is cut without splitting a character: 59 letters and an "ã" (two
    // bytes) over the 60th byte leave the 59 letters.
    const std::string longa = std::string(59, 'a') + "ãbc";
    EXPECT_EQ(Caminho_Memoria_Projecto("", longa, "/trab").filename().string(),
              std::string(59, 'a') + ".Memoria.rtf");
}

// The first time the template is copied (its folder made when missing); afterwards the memo the
// user edited is left alone. The template is only read.
TEST(Memoria_Projecto, CopiaOModeloUmaSoVez) {
    orvalis_testes::Pasta_Temporaria pasta;
    const fs::path modelo = pasta / "Genericos" / "Memoria.RTF";
    const std::string conteudo = "{\\rtf1 Mem\xf3ria descritiva}";
    orvalis_testes::Escrever_Ficheiro(modelo, conteudo);
    const fs::path memoria = pasta / "Obras" / "novas" / "obra.Memoria.rtf";
    ASSERT_TRUE(Preparar_Memoria(modelo, memoria));
    EXPECT_EQ(orvalis_testes::Ler_Ficheiro(memoria), conteudo);

    orvalis_testes::Escrever_Ficheiro(memoria, "{\\rtf1 editada}");
    ASSERT_TRUE(Preparar_Memoria(modelo, memoria));
    EXPECT_EQ(orvalis_testes::Ler_Ficheiro(memoria), "{\\rtf1 editada}");
    EXPECT_EQ(orvalis_testes::Ler_Ficheiro(modelo), conteudo);
}

// Failures say why, and leave no memo behind: the template missing, or the memo's name taken by a
// folder.
TEST(Memoria_Projecto, FalhasDizemPorque) {
    orvalis_testes::Pasta_Temporaria pasta;
    const fs::path memoria = pasta / "obra.Memoria.rtf";
    const Resultado r = Preparar_Memoria(pasta / "nada.RTF", memoria);
    EXPECT_TRUE(r.Tem_Mensagem());
    EXPECT_EQ(r.Texto().rfind("Falta o Ficheiro", 0), 0u) << r.Texto();
    EXPECT_FALSE(fs::exists(memoria));

    const fs::path modelo = pasta / "Memoria.RTF";
    orvalis_testes::Escrever_Ficheiro(modelo, "{\\rtf1 x}");
    fs::create_directories(pasta / "pasta.Memoria.rtf");
    EXPECT_TRUE(Preparar_Memoria(modelo, pasta / "pasta.Memoria.rtf").Tem_Mensagem());
}
