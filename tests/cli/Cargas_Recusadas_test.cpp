// Loads that are not loads never reach a project file nor a design: `nova` refuses them with a
// message naming the field and writes nothing, and a file made elsewhere with such loads is refused
// before it is designed or printed.
#include "Correr_Orvalis.hpp"
#include "core/Projecto_Record.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace fs = std::filesystem;
using namespace orvalis_testes;

namespace {

const std::string Catalogo = Aspas(ORVALIS_TESTES_DIR "/../data/Fabricantes/Alvena/TARSA.txt");

TEST(Cli_Cargas_Recusadas, NovaRecusaSemEscreverFicheiro) {
    Pasta_Temporaria pasta;
    const fs::path f = pasta / "laje.Orvalis";
    const struct {
        const char* opcoes;
        int estado;
        const char* mensagem; // the first line of standard error (with the status 1), or part of it
    } casos[] = {
        // Negative, each field.
        {"--l1 4 --pr=-5", 1, "A carga da betonilha (-5 kN/m²) não pode ser negativa."},
        {"--l1 4 --pd=-0,5", 1, "A carga das paredes divisórias (-0.5 kN/m²) não pode ser negativa."},
        {"--l1 4 --pt=-1", 1, "A carga da parede transversal (-1 kN/m) não pode ser negativa."},
        {"--l1 4 --categoria 20 --categoria-nome Arquivo --q=-3 --psi1 0.3", 1,
         "A sobrecarga (-3 kN/m²) não pode ser negativa."},
        // Both negative, as first reported: the imposed load is checked first.
        {"--pr=-5 --q=-3 --categoria 20 --categoria-nome X --psi1 0.3", 1,
         "A sobrecarga do tramo 1 (-3 kN/m²) não pode ser negativa."},
        // Text that the number reader would have taken as 0.
        {"--l1 4 --pr nan", 1, "A carga da betonilha (\"nan\") não é um número: escreva, por exemplo, 2.45."},
        {"--l1 4 --pd abc", 1, "A carga das paredes divisórias (\"abc\") não é um número"},
        {"--l1 4 --pt inf", 1, "A carga da parede transversal (\"inf\") não é um número"},
        {"--l1 4 --categoria 20 --categoria-nome X --q 3 --psi1 NaN", 1,
         "O coeficiente psi1 (\"NaN\") não é um número"},
        // psi1 above 1.
        {"--l1 4 --categoria 20 --categoria-nome X --q 3 --psi1 1,5", 1,
         "O coeficiente psi1 (1.5) tem de estar entre 0 e 1."},
        // Huge, each field: refused unless forced.
        {"--l1 4 --pr 1000", 1, "A carga da betonilha (1000 kN/m²) é invulgarmente alta (mais de 50 kN/m²)."},
        {"--l1 4 --pd 60", 1, "A carga das paredes divisórias (60 kN/m²) é invulgarmente alta"},
        {"--l1 4 --pt 250", 1,
         "A carga da parede transversal (250 kN/m) é invulgarmente alta (mais de 100 kN/m)."},
        {"--l1 4 --categoria 20 --categoria-nome X --q 1e3 --psi1 0.5", 1,
         "A sobrecarga (1000 kN/m²) é invulgarmente alta"},
        {"--l1 4 --l2 4 --tramo 2 --pr 51", 1,
         "A carga da betonilha do tramo 2 (51 kN/m²) é invulgarmente alta"},
        {"--l1 4 --pr 1000 --forcar", 0, ""},
        {"--l1 4 --pt 250 --forcar", 0, ""},
        {"--l1 4 --pr 50 --pt 100", 0, ""},
    };
    for (const auto& c : casos) {
        fs::remove(f);
        const auto r = Correr("nova -o " + Aspas(f) + " " + c.opcoes, true);
        EXPECT_EQ(r.Estado, c.estado) << c.opcoes << "\n" << r.Saida;
        EXPECT_EQ(fs::exists(f), c.estado == 0) << c.opcoes;
        if (c.estado != 0) {
            EXPECT_NE(r.Saida.find(c.mensagem), std::string::npos) << c.opcoes << "\n" << r.Saida;
            if (std::string(c.mensagem).find("invulgarmente") != std::string::npos) {
                EXPECT_NE(r.Saida.find("--forcar"), std::string::npos) << r.Saida;
            }
        }
    }
}

// The command of the report: -5 and -3 once made every type of the catalogue "pass".
TEST(Cli_Cargas_Recusadas, NovaComCargasNegativasNaoEscreveNada) {
    Pasta_Temporaria pasta;
    const fs::path f = pasta / "laje.Orvalis";
    const auto r = Correr("nova -o " + Aspas(f) + " --pr=-5 --q=-3", true);
    EXPECT_EQ(r.Estado, 1) << r.Saida;
    EXPECT_NE(r.Saida.find("não pode ser negativa"), std::string::npos) << r.Saida;
    EXPECT_FALSE(fs::exists(f));
    EXPECT_TRUE(fs::is_empty(pasta.Caminho));
}

// A file written elsewhere with loads no window would take: refused by every command that designs
// or prints it, with the field named, and by `nova --partir-de`.
TEST(Cli_Cargas_Recusadas, ProjectoDanificadoNaoEhDimensionado) {
    Pasta_Temporaria pasta;
    const fs::path boa = pasta / "boa.Orvalis";
    ASSERT_EQ(Correr("nova -o " + Aspas(boa) + " --l1 4 --l2 5").Estado, 0);
    auto laje = std::make_unique<orvalis::Registo_Laje>();
    ASSERT_TRUE(orvalis::Ler_Laje(boa, *laje));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        void (*danificar)(orvalis::Registo_Laje&, double);
        const char* nome;
    } danos[] = {
        {[](orvalis::Registo_Laje& r, double) { r.Cargas_Tramo1.Pr = -5; },
         "A carga da betonilha do tramo 1 (-5"},
        {[](orvalis::Registo_Laje& r, double n) { r.Cargas_Tramo2.Pd = n; },
         "A carga das paredes divisórias do tramo 2 (nan)"},
        {[](orvalis::Registo_Laje& r, double) { r.Sobrecarga_Tramo1.Q = -3; }, "A sobrecarga do tramo 1 (-3"},
        {[](orvalis::Registo_Laje& r, double) { r.Sobrecarga_Tramo2.Psi1 = 2; },
         "O coeficiente psi1 do tramo 2 (2)"},
    };
    for (const auto& d : danos) {
        auto mau = std::make_unique<orvalis::Registo_Laje>(*laje);
        d.danificar(*mau, nan);
        const fs::path f = pasta / "danificada.Orvalis";
        ASSERT_TRUE(orvalis::Escrever_Laje(f, *mau));
        for (const std::string& comando :
             {"dimensionar " + Aspas(f) + " --catalogo " + Catalogo,
              "relatorio dimensionamento " + Aspas(f) + " --catalogo " + Catalogo + " --tipo 1 -o " +
                  Aspas(pasta / "dim.png"),
              "relatorio cargas " + Aspas(f) + " -o " + Aspas(pasta / "cargas.png"),
              "nova -o " + Aspas(pasta / "copia.Orvalis") + " --partir-de " + Aspas(f)}) {
            const auto r = Correr(comando, true);
            EXPECT_EQ(r.Estado, 1) << comando << ": " << r.Saida;
            EXPECT_NE(r.Saida.find(d.nome), std::string::npos) << comando << ": " << r.Saida;
        }
        EXPECT_FALSE(fs::exists(pasta / "dim.png"));
        EXPECT_FALSE(fs::exists(pasta / "cargas.png"));
        EXPECT_FALSE(fs::exists(pasta / "copia.Orvalis"));
    }
}

} // namespace
