#include "core/UN_Funcoes.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

using namespace orvalis;

TEST(Ler_Numero, LeComoOProgramaLe) {
    struct Caso {
        const char* texto;
        double esperado;
    };
    const Caso casos[] = {
        {" 2,58 ", 2.58}, {"abc", 0}, {"", 0},     {"  ", 0},        {"1 000", 1000},
        {"-3.5", -3.5},   {"+4", 4},  {".5", 0.5}, {"5.", 5},        {"1e3", 1000},
        {"1,2,3", 0},     {"12a", 0}, {"inf", 0},  {"nan", 0},       {"0x10", 0},
        {"1e999", 0},     {"-", 0},   {"e5", 0},   {"2.5E-1", 0.25},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(Ler_Numero(c.texto), c.esperado) << '"' << c.texto << '"';
}

TEST(Ler_Numero, LegivelSoQuandoNaoCaiEm0) {
    for (const char* t : {" 2,58 ", "0", "-0,5", "+4", "1e3", "1 000"})
        EXPECT_TRUE(Numero_Legivel(t)) << t;
    for (const char* t : {"", " ", ",", "abc", "2,4x", "1,2,3", "-", "inf"})
        EXPECT_FALSE(Numero_Legivel(t)) << t;
}

// A box the user typed in: a written zero is a number, an unreadable text is none (where
// Ler_Numero gives 0 for both).
TEST(Numero_Escrito, DistingueZeroEscritoDeTextoIlegivel) {
    struct Caso {
        const char* texto;
        std::optional<double> esperado;
    };
    const Caso casos[] = {
        {" 0 ", 0.0},          {"0,00", 0.0},          {"2,45", 2.45},          {"-60", -60.0},
        {"5.", 5.0},           {"", std::nullopt},     {"   ", std::nullopt},   {",", std::nullopt},
        {"abc", std::nullopt}, {"6,5m", std::nullopt}, {"1,2,3", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Numero_Escrito(c.texto), c.esperado) << '"' << c.texto << '"';
}

TEST(Numero_Texto, LarguraOitoComBrancosAEsquerda) {
    EXPECT_EQ(Numero_Texto2(2.58), "    2.58");
    EXPECT_EQ(Numero_Texto2(-31.25), "  -31.25");
    EXPECT_EQ(Numero_Texto2(123456789.0), "123456789.00");
    EXPECT_EQ(Numero_Texto0(3.4), "       3");
    EXPECT_EQ(Numero_Texto2(std::numeric_limits<double>::quiet_NaN()), "    0.00");
    EXPECT_EQ(Formatar_Fixo(2.11, 10, 2), "      2.11");
    EXPECT_EQ(Formatar_Fixo(7.0, 6, 0), "     7");
}

TEST(Texto, BrancosVirgulasEDigitos) {
    EXPECT_EQ(Sem_Espacos(" [CON FIG] "), "[CONFIG]");
    EXPECT_EQ(Virgula_Ponto("1,5,2"), "1.5.2");
    EXPECT_TRUE(So_Digitos("0123"));
    EXPECT_TRUE(So_Digitos(""));
    EXPECT_FALSE(So_Digitos("12a"));
    EXPECT_FALSE(So_Digitos("-1"));
}

TEST(Campo, CortaNoSeparador) {
    EXPECT_EQ(Campo("1;Alvena", ';', 1), "1");
    EXPECT_EQ(Campo("1;Alvena", ';', 2), "Alvena");
    EXPECT_EQ(Campo("1;Alvena", ';', 3), "");
    EXPECT_EQ(Campo("a,,c", ',', 2), "");
    EXPECT_EQ(Campo("a,,c", ',', 3), "c");
    EXPECT_EQ(Campo("", ',', 1), "");
    EXPECT_EQ(Campo("abc", ',', 0), "");
}

TEST(Linha_Configuracao, ChaveEValor) {
    EXPECT_EQ(Chave_Linha("// P_Path <RES/>"), ""); // a "/" in the value hides the key: the line is ignored
    EXPECT_EQ(Chave_Linha("// N_Fabricante <1;GENERICO>"), " N_Fabricante ");
    EXPECT_EQ(Valor_Linha("// N_Fabricante <1;GENERICO>"), "1;GENERICO");
    EXPECT_EQ(Valor_Linha("//FICON<logo.bmp>\r"), "logo.bmp>"); // the last character goes, whatever it is
    EXPECT_EQ(Valor_Linha("sem valor"), "");
    EXPECT_EQ(Valor_Linha("//x<"), "");
    EXPECT_EQ(Chave_Linha("<>"), "");
}

TEST(Area_Por_Metro, ContaVarõesDasNervuras) {
    EXPECT_EQ(Area_Por_Metro("P3", "1..1", 1, 200), 282); // 56.34 / 200 * 1000 = 281.7
    EXPECT_EQ(Area_Por_Metro("P2", "2..2", 0, 205), 679); // 2 * 40.8 * 1.705 / 205 * 1000
    EXPECT_EQ(Area_Por_Metro("P4", "3..3", 2, 150), 1146);
    EXPECT_EQ(Area_Por_Metro("P5", "1..1", 1, 200), 0);
    EXPECT_EQ(Area_Por_Metro("P3", "4..4", 1, 200), 0);
    EXPECT_EQ(Area_Por_Metro("P3", "1..1", 3, 200), 0);
    EXPECT_EQ(Area_Por_Metro("P3", "1..1", 1, 0), 0);
}

TEST(Numero_Intermedio, EscorasIntermedias) {
    const std::pair<double, int> casos[] = {{4, 1}, {5, 2},  {3, 1}, {2, 0},  {1.999, 0},
                                            {0, 0}, {-3, 0}, {6, 2}, {6.5, 3}};
    for (auto [l, n] : casos)
        EXPECT_EQ(Numero_Intermedio(l), n) << l;
    EXPECT_EQ(Numero_Intermedio(std::nan("")), 0);
}
