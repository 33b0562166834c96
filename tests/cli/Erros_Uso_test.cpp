// The option parser's usage errors reach the user in Portuguese, naming the option and the value,
// with exit status 2; a huge value is quoted by its beginning only.
#include "Correr_Orvalis.hpp"

#include <gtest/gtest.h>
#include <string>

using namespace orvalis_testes;

TEST(Erros_Uso, MensagensEmPortugues) {
    Pasta_Temporaria pasta;
    const std::string projecto = Aspas((pasta / "p.Orvalis").string());
    struct Caso {
        std::string Argumentos;
        std::string Esperado;
    };
    const Caso casos[] = {
        {"vibracao " + projecto + " --tipo 3 --amortecimento 9",
         "a opção --amortecimento tem de estar entre 1 e 7: \"9\" está fora do intervalo."},
        {"vibracao " + projecto + " --tipo -3", "a opção --tipo tem de ser um número positivo: \"-3\"."},
        {"vibracao " + projecto + " --tipo abc", "a opção --tipo"},
        {"vibracao " + projecto, "falta a opção obrigatória --tipo."},
        {"vibracao " + projecto + " --tipo 3 --xyz", "opção desconhecida ou argumento a mais: \"--xyz\"."},
        {"vibracao " + projecto + " --tipo 3 outro", "opção desconhecida ou argumento a mais: \"outro\"."},
        {"catalogo x.txt --variante outra", "a opção --variante não aceita o valor \"outra\""},
        {"catalogo", "falta a opção obrigatória FICHEIRO."},
        {"", "falta o comando."},
        {"vibracao " + projecto + " --tipo " + std::string(5000, '9') + "x", "…\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Argumentos.substr(0, 200));
        const auto r = Correr(c.Argumentos, Como_Correr{{}, Destino_Erros::A_Parte});
        EXPECT_EQ(r.Estado, 2);
        EXPECT_EQ(r.Erros.rfind("orvalis: uso incorrecto: ", 0), 0u) << r.Erros;
        EXPECT_NE(r.Erros.find(c.Esperado), std::string::npos) << r.Erros;
        // No English parser words, and never the whole of a huge value.
        for (const char* ingles :
             {"Value", "not in range", "Could not convert", "is required", "not expected"})
            EXPECT_EQ(r.Erros.find(ingles), std::string::npos) << r.Erros;
        EXPECT_LT(r.Erros.size(), 400u);
    }
}
