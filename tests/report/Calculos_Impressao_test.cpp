/*
 * Checks the print arithmetic that needs no printer or window. Each paper and orientation maps to
 * a numbered target from 1 to 17 and back again. Targets also fall into size classes that drive
 * the scale between a page and its paper. The rest covers printer offsets in millimetres, which
 * formats a printer's size list offers, the order of pages and copies, and the export resolutions.
 * Each check calls one function with fixed inputs, and no call relies on an earlier one.
 */
#include "report/Calculos_Impressao.hpp"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace orvalis;

// Targets come in pairs in Papel order, odd for upright and even for turned: A3 gives 3 and 4, A2+
// gives 9 and 10. A0+ gives 17 either way, so a turned A0+ becomes upright A0+.
TEST(Calculos_Impressao, Alvo_Da_Escolha_De_Papel_E_Orientacao) {
    const std::vector<std::tuple<Papel, bool, int>> casos{
        {Papel::A4, false, 1},       {Papel::A4, true, 2},
        {Papel::A3, false, 3},       {Papel::A3, true, 4},
        {Papel::A3_Mais, false, 5},  {Papel::A3_Mais, true, 6},
        {Papel::A2, false, 7},       {Papel::A2, true, 8},
        {Papel::A2_Mais, false, 9},  {Papel::A2_Mais, true, 10},
        {Papel::A1, false, 11},      {Papel::A1, true, 12},
        {Papel::A1_Mais, false, 13}, {Papel::A1_Mais, true, 14},
        {Papel::A0, false, 15},      {Papel::A0, true, 16},
        {Papel::A0_Mais, false, 17}, {Papel::A0_Mais, true, 17}, // A0+ has no turned form
    };
    for (const auto& [papel, horizontal, alvo] : casos) {
        EXPECT_EQ(Alvo_Impressao(papel, horizontal), alvo) << static_cast<int>(papel) << " " << horizontal;
        // Papel_Do_Tipo is the inverse, so both A0+ rows map 17 back to A0_Mais.
        EXPECT_EQ(Papel_Do_Tipo(alvo), papel) << alvo;
    }
}

TEST(Calculos_Impressao, Classes_De_Tamanho_Com_Os_Formatos_Mais_Na_Classe_De_Baixo) {
    // Index 0 is padding so the vector can be indexed by target. Each plus pair shares the class
    // of the format below it: targets 5 and 6 (A3+) are in class 1 with A3's 3 and 4, and 17 is in
    // class 4 with A0.
    const std::vector<int> classe_por_tipo{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4};
    for (int tipo = 1; tipo <= 17; ++tipo)
        EXPECT_EQ(Classe_Tamanho(tipo), classe_por_tipo[static_cast<std::size_t>(tipo)]) << tipo;
    // Only the seven plus targets are true: 5, 6, 9, 10, 13, 14 and 17.
    for (int alvo = 1; alvo <= 17; ++alvo)
        EXPECT_EQ(Alvo_Mais(alvo),
                  alvo == 5 || alvo == 6 || alvo == 9 || alvo == 10 || alvo == 13 || alvo == 14 || alvo == 17)
            << alvo;
}

// Exact equality pins the float division of the long sides, from A4 (class 0) to A0 (class 4). For
// example, class 0 to 2 is 594 / 297 = 2.
TEST(Calculos_Impressao, Tabela_De_Escalas_Em_Reais_De_32_Bits) {
    const int lados[] = {297, 420, 594, 841, 1189};
    for (int p = 0; p < 5; ++p)
        for (int t = 0; t < 5; ++t)
            EXPECT_EQ(Escala_Classes(p, t), static_cast<float>(lados[t]) / static_cast<float>(lados[p]))
                << p << t;
    EXPECT_EQ(Escala_Classes(0, 2), 2.0f);
    EXPECT_EQ(Escala_Classes(2, 0), 0.5f);
}

TEST(Calculos_Impressao, Escala_Com_Factor_De_Orientacao_Quando_A_Paridade_Difere) {
    // An A4 upright page on A3 upright paper, on A3 turned paper, an A0 upright page on A4.
    EXPECT_FLOAT_EQ(Escala_Impressao(1, 3), 420.0f / 297.0f);
    // A4 upright to A3 turned: the class step gives 420/297 and the parity differs, so the result
    // is multiplied by Factor_Orientacao(4) = 297/420, giving 1.
    EXPECT_FLOAT_EQ(Escala_Impressao(1, 4), 1.0f);
    EXPECT_FLOAT_EQ(Escala_Impressao(15, 1), 297.0f / 1189.0f);
    // Same class, but parity differs (2 is even, 1 is odd), so only the factor of target 1,
    // 210/297, remains.
    EXPECT_FLOAT_EQ(Escala_Impressao(2, 1), 210.0f / 297.0f);
    EXPECT_FLOAT_EQ(Escala_Impressao(17, 17), 1.0f);
    EXPECT_FLOAT_EQ(Escala_Impressao(5, 3), 1.0f); // A3+ shares the A3 class

    // Orientation factor at the edges of its target ranges.
    const std::vector<std::pair<int, float>> factores{
        {1, 210.0f / 297.0f},   {2, 210.0f / 297.0f},   {3, 297.0f / 420.0f},  {7, 297.0f / 420.0f},
        {8, 420.0f / 594.0f},   {11, 420.0f / 594.0f},  {12, 594.0f / 841.0f}, {14, 594.0f / 841.0f},
        {15, 841.0f / 1189.0f}, {17, 841.0f / 1189.0f},
    };
    // Each pair is an edge of a range sharing one factor: 1–2, 3–7, 8–11, 12–14 and 15–17. Note
    // that these ranges do not follow the size classes.
    for (const auto& [alvo, f] : factores)
        EXPECT_FLOAT_EQ(Factor_Orientacao(alvo), f) << alvo;
}

TEST(Calculos_Impressao, Desvios_Das_Margens_Da_Impressora_Mais_10_mm_Nos_Formatos_Mais) {
    // Device units to millimetres: 4961 / 600 × 25.4 = 210.01, which rounds to 210. A resolution
    // of 0 yields 0 instead of dividing by zero.
    EXPECT_EQ(Unidades_Para_mm(4961, 600), 210);
    EXPECT_EQ(Unidades_Para_mm(100, 600), 4); // 4.23 mm
    EXPECT_EQ(Unidades_Para_mm(100, 0), 0);

    // The printer offsets 4 and 5 pass through unchanged, and Zoom equals Escala_Impressao(1, 3).
    const Parametros_Impressao a3 = Calcular_Parametros_Impressao(1, 3, 600, 4, 5);
    EXPECT_EQ(a3.Desvio_X, 4);
    EXPECT_EQ(a3.Desvio_Y, 5);
    EXPECT_FLOAT_EQ(a3.Pixeis_Por_mm, 600.0f / 25.4f);
    EXPECT_FLOAT_EQ(a3.Zoom, 420.0f / 297.0f);
    // A plus target (5) adds 10 mm to each offset: 4 becomes 14 and 5 becomes 15.
    const Parametros_Impressao a3_mais = Calcular_Parametros_Impressao(1, 5, 600, 4, 5);
    EXPECT_EQ(a3_mais.Desvio_X, 14);
    EXPECT_EQ(a3_mais.Desvio_Y, 15);
}

// Paper and orientation are only set for targets 1 to 4. Targets 5 and 17 leave both untouched and
// keep the current paper. A page whose parity differs from its target uses the turned paper: tipo
// 2 on target 1 gives A4_Rodado. Larger page types on a small target (8 on 1, 15 on 3) set the
// orientation but keep the current paper.
TEST(Calculos_Impressao, Papel_E_Orientacao_Dos_Alvos_1_A_4) {
    using P = Papel_Impressora;
    struct Caso {
        int tipo, alvo;
        bool definir, horizontal;
        P papel;
    };
    const std::vector<Caso> casos{
        {1, 1, true, false, P::A4},       {1, 2, true, true, P::A4_Rodado}, {2, 1, true, false, P::A4_Rodado},
        {2, 2, true, true, P::A4},        {3, 3, true, false, P::A3},       {3, 4, true, true, P::A3_Rodado},
        {5, 4, true, true, P::A3_Rodado}, {4, 4, true, true, P::A3},        {6, 4, true, true, P::A3},
        {7, 1, true, false, P::A4},       {8, 1, true, false, P::Actual},   {15, 3, true, false, P::Actual},
        {1, 5, false, false, P::Actual},  {1, 17, false, false, P::Actual},
    };
    for (const Caso& c : casos) {
        const Preparacao_Papel r = Preparar_Papel(c.tipo, c.alvo);
        EXPECT_EQ(r.Definir_Orientacao, c.definir) << c.tipo << " " << c.alvo;
        EXPECT_EQ(r.Horizontal, c.horizontal) << c.tipo << " " << c.alvo;
        EXPECT_EQ(r.Papel, c.papel) << c.tipo << " " << c.alvo;
    }
}

TEST(Calculos_Impressao, Papeis_Oferecidos_Exactos_E_Intervalos_Mais_Com_Limites) {
    // Builds a printer list with a single size and reads the flag for one format. Sizes are width
    // then height, at ten times the millimetre sides.
    auto oferece = [](int w, int h, Papel p) {
        return Papeis_Da_Impressora({{w, h}})[static_cast<std::size_t>(p)];
    };
    EXPECT_TRUE(oferece(2100, 2970, Papel::A4));
    EXPECT_FALSE(oferece(2101, 2970, Papel::A4));
    EXPECT_FALSE(oferece(2970, 2100, Papel::A4)); // sizes are width x height
    EXPECT_TRUE(oferece(2970, 4200, Papel::A3));
    EXPECT_TRUE(oferece(4200, 5940, Papel::A2));
    EXPECT_TRUE(oferece(5940, 8410, Papel::A1));
    EXPECT_TRUE(oferece(8410, 11890, Papel::A0));

    struct Intervalo {
        Papel papel;
        int w0, w1, h0, h1;
    };
    const std::vector<Intervalo> mais{{Papel::A3_Mais, 3200, 3305, 4425, 4840},
                                      {Papel::A2_Mais, 4350, 4550, 6090, 6290},
                                      {Papel::A1_Mais, 6090, 6290, 8760, 8960},
                                      {Papel::A0_Mais, 8560, 8760, 12040, 12240}};
    // Plus formats accept a range that includes both ends. Each corner is checked just inside and
    // one unit outside, on each axis.
    for (const Intervalo& i : mais) {
        EXPECT_TRUE(oferece(i.w0, i.h0, i.papel));
        EXPECT_TRUE(oferece(i.w1, i.h1, i.papel));
        EXPECT_FALSE(oferece(i.w0 - 1, i.h0, i.papel));
        EXPECT_FALSE(oferece(i.w1 + 1, i.h1, i.papel));
        EXPECT_FALSE(oferece(i.w0, i.h0 - 1, i.papel));
        EXPECT_FALSE(oferece(i.w1, i.h1 + 1, i.papel));
    }

    // The second size matches no format, so only A4 is offered and the group title is singular.
    const Papeis_Oferecidos so_a4 = Papeis_Da_Impressora({{2100, 2970}, {2159, 2794}});
    EXPECT_EQ(Titulo_Grupo_Papel(so_a4), " Formato do Papel ");
    EXPECT_EQ(Titulo_Grupo_Papel(Papeis_Da_Impressora({{2100, 2970}, {2970, 4200}})), " Formatos do Papel ");

    // The set-up starts on the page's own format when offered, else A4, else nothing.
    EXPECT_EQ(Papel_Inicial(3, Papeis_Da_Impressora({{2100, 2970}, {2970, 4200}})), Papel::A3);
    EXPECT_EQ(Papel_Inicial(4, so_a4), Papel::A4);
    EXPECT_EQ(Papel_Inicial(1, Papeis_Da_Impressora({{2970, 4200}})), std::nullopt);
    // An even target starts turned. Target 17 starts upright because A0+ has no turned form.
    EXPECT_TRUE(Orientacao_Inicial_Horizontal(4));
    EXPECT_FALSE(Orientacao_Inicial_Horizontal(17));
}

// Pedido_Paginas holds the selection, page count, current page, first page, last page, copies and
// collate flag. Each Impressao_Pagina is a page and its copy count. Collating repeats the whole
// run once per copy, one copy at a time. Without collating, each page is listed once with every
// copy. A single current page ignores collating.
TEST(Calculos_Impressao, Sequencia_De_Paginas_E_Copias) {
    using S = Seleccao_Paginas;
    using V = std::vector<Impressao_Pagina>;
    struct Caso {
        const char* nome;
        Pedido_Paginas pedido;
        V esperado;
        bool fora;
    };
    const std::vector<Caso> casos{
        {"todas agrupadas",
         {S::Todas, 3, 1, 1, 1, 2, true},
         V{{1, 1}, {2, 1}, {3, 1}, {1, 1}, {2, 1}, {3, 1}},
         false},
        {"todas sem agrupar", {S::Todas, 3, 1, 1, 1, 2, false}, V{{1, 2}, {2, 2}, {3, 2}}, false},
        {"actual", {S::Actual, 3, 2, 1, 1, 3, true}, V{{2, 3}}, false},
        {"de 5 a 3", {S::Intervalo, 6, 1, 5, 3, 1, false}, V{{5, 1}, {4, 1}, {3, 1}}, false},
        {"de 2 a 3 agrupadas", {S::Intervalo, 6, 1, 2, 3, 2, true}, V{{2, 1}, {3, 1}, {2, 1}, {3, 1}}, false},
        {"uma só página", {S::Intervalo, 6, 1, 4, 4, 2, false}, V{{4, 2}}, false},
        // A page outside the report ends the printing there; the pages before stay printed.
        {"além do fim", {S::Intervalo, 3, 1, 2, 5, 1, false}, V{{2, 1}, {3, 1}}, true},
        {"além do fim agrupadas", {S::Intervalo, 3, 1, 2, 2000000000, 4, true}, V{{2, 1}, {3, 1}}, true},
        {"página 0", {S::Intervalo, 3, 1, 1, 0, 1, false}, V{{1, 1}}, true},
        {"actual fora", {S::Actual, 3, 7, 1, 1, 1, false}, V{}, true},
        {"sem cópias", {S::Todas, 3, 1, 1, 1, 0, false}, V{}, false},
    };
    // "além do fim agrupadas" shows that the first page past the end stops every later copy too:
    // the 2000000000 bound yields only pages 2 and 3. With zero copies the list is empty but
    // nothing is out of range.
    for (const Caso& c : casos) {
        const Sequencia_Impressao r = Sequencia_Paginas(c.pedido);
        EXPECT_EQ(r.Paginas, c.esperado) << c.nome;
        EXPECT_EQ(r.Pagina_Fora, c.fora) << c.nome;
    }
}

TEST(Calculos_Impressao, Resolucoes_De_Exportacao) {
    // The last two table entries are both 300.
    EXPECT_EQ(Resolucao_Exportacao, (std::array<int, 4>{75, 150, 300, 300}));
    EXPECT_EQ(Dpi_Exportacao(75), 75);
    EXPECT_EQ(Dpi_Exportacao(150), 150);
    EXPECT_EQ(Dpi_Exportacao(300), 300);
    // 600 dpi is capped at 300, while 96, a value between the table entries, gives 0.
    EXPECT_EQ(Dpi_Exportacao(600), 300);
    EXPECT_EQ(Dpi_Exportacao(96), 0);
}
