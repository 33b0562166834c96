/*
 * Checks how the OM-RMS90 tables are read from the data file and how Tabela_Grafico turns them
 * into the chart's table. Tabelas() parses the file once into a static, and the Tabelas_Entregues
 * fixture stops each of its tests unless that read succeeded. Massa_Na_Curva interpolates a
 * boundary curve in log-log space, and Frequencias supplies a thousand sample points. Together
 * they let tests compare neighbouring curves, or the same curve at two dampings, at one frequency.
 * The remaining tests build edited text in memory and feed it through Ler_Texto to check rejection
 * messages and that a failed read hands on only zeroed tables.
 */
#include "vibration/Tabelas_OMRMS90.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace orvalis;

namespace {

// Both the raw text and the parsed tables come from this one path, so edited copies of the text
// differ from the parsed tables only by their edits.
const char* const Ficheiro_Tabelas = ORVALIS_TESTES_DIR "/../data/Genericos/OMRMS90.txt";

std::string Texto_Tabelas() {
    // Binary mode keeps the bytes as stored, so the CRLF test controls the line endings itself and
    // the malformed cases can search for "\n".
    std::ifstream f(Ficheiro_Tabelas, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

const Tabelas_OMRMS90& Tabelas() {
    static const Tabelas_OMRMS90 t = Ler_Tabelas_OMRMS90(Ficheiro_Tabelas);
    return t;
}

Tabelas_OMRMS90 Ler_Texto(const std::string& texto) {
    std::istringstream entrada(texto);
    // The stream overload lets tests parse edited text without writing a file.
    return Ler_Tabelas_OMRMS90(entrada);
}

// Mass of boundary curve k at frequency f: the polyline through rows 0 to 70, interpolated in
// log f and log M as the chart's log axes draw it. Negative when f is beyond the curve.
double Massa_Na_Curva(const Tabela_OMRMS90& tabela, int k, double f) {
    // -1 is kept when no segment brackets f, which callers treat as "beyond the curve".
    double massa = -1;
    // Segments join row r to r+1 and stop short of the last row, so the forced closing row never
    // enters the interpolation; if several segments bracket f, the last one wins.
    for (std::size_t r = 0; r + 1 < Linhas_OMRMS90 - 1; ++r) {
        const auto& a = tabela[r][static_cast<std::size_t>(k)];
        const auto& b = tabela[r + 1][static_cast<std::size_t>(k)];
        // The half-open test skips vertical segments (equal frequencies), so the division below
        // never takes log(1) = 0 as its denominator.
        if (a.Frequencia <= f && f < b.Frequencia) {
            // Example: a at 1 Hz and 100 kg, b at 4 Hz and 400 kg, f = 2 Hz gives u = 0.5 and a
            // mass of exp(log 100 + 0.5 log 4) = 200 kg.
            const double u = std::log(f / a.Frequencia) / std::log(b.Frequencia / a.Frequencia);
            massa = std::exp(std::log(a.Massa) + u * std::log(b.Massa / a.Massa));
        }
    }
    return massa;
}

// Frequencies spread evenly on the log axis over [1, 20).
std::vector<double> Frequencias() {
    std::vector<double> f;
    for (int i = 0; i < 1000; ++i)
        f.push_back(std::pow(20.0, i / 1000.0));
    return f;
}

} // namespace

class Tabelas_Entregues : public ::testing::Test {
protected:
    // A fatal failure in SetUp skips the test body, so no test reads half-empty tables.
    void SetUp() override { ASSERT_TRUE(Tabelas().Leitura.Ok) << Tabelas().Leitura.Mensagem; }
};

TEST_F(Tabelas_Entregues, ReproduzemAsLinhasPublicadas) {
    struct Caso {
        int amortecimento, linha;
        Linha_OMRMS90 pontos; // Interdita, F, E, D, C, B
    };
    const Caso casos[] = {
        {3, 0, {{{1, 428}, {1, 1693}, {1, 6204}, {1, 25889}, {1, 100000}, {1, 100000}}}},
        {3, 1, {{{1.25, 485}, {1.25, 1935}, {1.23, 7525}, {1.23, 29896}, {3, 96551}, {1, 100000}}}},
        {3, 18, {{{3, 417}, {2.62, 3464}, {2.93, 6966}, {3.25, 22577}, {10, 22577}, {7.48, 69661}}}},
        {3, 31, {{{6.91, 250}, {5, 1367}, {4.36, 9192}, {6.62, 19827}, {20, 5206}, {19.98, 11033}}}},
        {3, 39, {{{20, 100}, {7.99, 475}, {4.95, 4991}, {7.98, 7240}, {20, 5206}, {20, 11033}}}},
        {3, 71, {{{20, 100}, {20, 100}, {20, 100}, {20, 100}, {20, 100}, {20, 100}}}},
        {1, 0, {{{1, 428}, {1, 1718}, {1, 6197}, {1, 25861}, {1, 100000}, {1, 100000}}}},
    };
    for (const auto& c : casos) {
        // The chart table, not the raw one, so row 71 is checked with its forced (20, 100) points.
        const auto tabela = Tabela_Grafico(Tabelas(), c.amortecimento);
        for (int k = 0; k < Curvas_OMRMS90; ++k) {
            const auto& p = tabela[static_cast<std::size_t>(c.linha)][static_cast<std::size_t>(k)];
            const auto& e = c.pontos[static_cast<std::size_t>(k)];
            EXPECT_DOUBLE_EQ(p.Frequencia, e.Frequencia)
                << c.amortecimento << " % linha " << c.linha << " curva " << k;
            EXPECT_DOUBLE_EQ(p.Massa, e.Massa) << c.amortecimento << " % linha " << c.linha << " curva " << k;
        }
    }
}

TEST_F(Tabelas_Entregues, FicamNoQuadroSalvoACurvaCDe1PorCento) {
    // Every point lies in 1..20 Hz by 100..100000 kg, except that curve C of the 1 % table ends
    // at 20.01 Hz.
    for (int D = 1; D <= Amortecimentos_OMRMS90; ++D) {
        // Raw table D lives at index D - 1, so this checks the values as read; fim keeps each
        // curve's highest frequency.
        const auto& tabela = Tabelas().Tabelas[static_cast<std::size_t>(D - 1)];
        for (int k = 0; k < Curvas_OMRMS90; ++k) {
            double fim = 0;
            for (const auto& linha : tabela) {
                const auto& p = linha[static_cast<std::size_t>(k)];
                fim = std::max(fim, p.Frequencia);
                EXPECT_GE(p.Frequencia, 1.0);
                EXPECT_GE(p.Massa, 100.0);
                EXPECT_LE(p.Massa, 100000.0);
            }
            EXPECT_DOUBLE_EQ(fim, (D == 1 && k == Curva_C) ? 20.01 : 20.0) << D << " % curva " << k;
        }
    }
}

TEST_F(Tabelas_Entregues, CurvasPorOrdemEmCadaFrequencia) {
    // From Interdita up to B each curve lies on or above the one before: the zones never cross.
    for (int D = 1; D <= Amortecimentos_OMRMS90; ++D) {
        const auto tabela = Tabela_Grafico(Tabelas(), D);
        for (double f : Frequencias()) {
            for (int k = 0; k + 1 < Curvas_OMRMS90; ++k) {
                const double abaixo = Massa_Na_Curva(tabela, k, f);
                const double acima = Massa_Na_Curva(tabela, k + 1, f);
                // ASSERT rather than EXPECT: one frequency in [1, 20) that a curve does not reach
                // stops the test instead of flooding it with failures.
                ASSERT_GT(abaixo, 0) << D << " % curva " << k << " a " << f << " Hz";
                ASSERT_GT(acima, 0) << D << " % curva " << k + 1 << " a " << f << " Hz";
                // The 1e-9 relative slack lets curves that coincide, such as C and B at 100000 kg
                // at 1 Hz, pass despite rounding in exp and log.
                EXPECT_LE(abaixo, acima * (1 + 1e-9))
                    << D << " % curvas " << k << "/" << k + 1 << " a " << f << " Hz";
            }
        }
    }
}

TEST_F(Tabelas_Entregues, CurvasVizinhasDistamUmFactorQuatroLongeDoQuadro) {
    // Neighbouring class limits differ by 4 (by 2 between B and C), so where both curves are
    // clear of the frame the masses of neighbouring curves keep that factor. The published rows
    // themselves depart from it (at 1 Hz, 3 % damping, E/F is 3.66 and D/E 4.17), so each ratio is
    // allowed a band around the factor and their median a tighter one.
    for (int D = 1; D <= Amortecimentos_OMRMS90; ++D) {
        const auto tabela = Tabela_Grafico(Tabelas(), D);
        for (int k = 0; k + 1 < Curvas_OMRMS90; ++k) {
            const double factor = k + 1 == Curva_B ? 2 : 4;
            std::vector<double> razoes;
            for (double f : Frequencias()) {
                const double abaixo = Massa_Na_Curva(tabela, k, f);
                const double acima = Massa_Na_Curva(tabela, k + 1, f);
                // Samples near the frame are skipped: below 150 kg, or above 100000 / 1.5 ≈ 66667
                // kg, where the curves run along the chart's edge.
                if (abaixo < 150 || acima > 100000 / 1.5) continue;
                // r is normalised to the expected factor; E over F at 1 Hz and 3 % is 6204 / 1693
                // ≈ 3.66, so r ≈ 0.92.
                const double r = acima / abaixo / factor;
                razoes.push_back(r);
                EXPECT_GT(r, 0.7) << D << " % curvas " << k << "/" << k + 1 << " a " << f << " Hz";
                EXPECT_LT(r, 1.45) << D << " % curvas " << k << "/" << k + 1 << " a " << f << " Hz";
            }
            // More than 50 kept samples are required, so a pair that runs mostly along the frame
            // cannot pass on a handful of points.
            ASSERT_GT(razoes.size(), 50u) << D << " % curvas " << k << "/" << k + 1;
            // nth_element puts the middle element in place without a full sort; for an even count
            // it takes the upper of the two middle values.
            std::nth_element(razoes.begin(), razoes.begin() + static_cast<long>(razoes.size() / 2),
                             razoes.end());
            const double mediana = razoes[razoes.size() / 2];
            EXPECT_NEAR(mediana, 1.0, 0.15) << D << " % curvas " << k << "/" << k + 1;
        }
    }
}

TEST_F(Tabelas_Entregues, AmortecimentoSoMexeNasZonas) {
    // At 1 Hz the boundaries hardly depend on damping; on the 2 Hz resonance hump more damping
    // lowers every curve that is inside the frame.
    for (int k = 0; k < Curvas_OMRMS90; ++k) {
        // Damping 1 % against 7 % at 1 Hz; the 5 % tolerance on their ratio is what "hardly
        // depend" means here.
        const double m1 = Massa_Na_Curva(Tabela_Grafico(Tabelas(), 1), k, 1.0);
        const double m7 = Massa_Na_Curva(Tabela_Grafico(Tabelas(), 7), k, 1.0);
        EXPECT_NEAR(m7 / m1, 1.0, 0.05) << "curva " << k;
    }
    // D runs to 6, so each adjacent pair 1/2 … 6/7 is compared once.
    for (int D = 1; D < Amortecimentos_OMRMS90; ++D) {
        const double menos = Massa_Na_Curva(Tabela_Grafico(Tabelas(), D), Curva_Interdita, 2.0);
        const double mais = Massa_Na_Curva(Tabela_Grafico(Tabelas(), D + 1), Curva_Interdita, 2.0);
        EXPECT_LT(mais, menos) << D << " % para " << D + 1 << " %";
    }
}

TEST(Tabelas_OMRMS90, GraficoFechaALinha71ELimitaOAmortecimento) {
    const auto& lidas = Tabelas();
    ASSERT_TRUE(lidas.Leitura.Ok) << lidas.Leitura.Mensagem;
    // A copy, so overwriting its last row leaves the shared static untouched; Tabelas[6] is the 7
    // % table.
    Tabelas_OMRMS90 t = lidas;
    // Raw row 71 is set to (19, 5000) to show that the chart replaces it rather than copying it.
    for (auto& p : t.Tabelas[6][Linhas_OMRMS90 - 1])
        p = {19, 5000};
    const auto grafico = Tabela_Grafico(t, 7);
    for (const auto& p : grafico[Linhas_OMRMS90 - 1]) {
        EXPECT_EQ(p.Frequencia, 20);
        EXPECT_EQ(p.Massa, 100);
    }
    EXPECT_EQ(grafico[0][Curva_D].Massa, t.Tabelas[6][0][Curva_D].Massa);
    // Damping 0 falls back to the 1 % table and 99 to the 7 % table, so Tabela_Grafico clamps its
    // argument to 1..7.
    EXPECT_EQ(Tabela_Grafico(t, 0)[0][Curva_D].Massa, t.Tabelas[0][0][Curva_D].Massa);
    EXPECT_EQ(Tabela_Grafico(t, 99)[0][Curva_D].Massa, t.Tabelas[6][0][Curva_D].Massa);
}

TEST(Tabelas_OMRMS90, FicheiroEmFalta) {
    const auto t = Ler_Tabelas_OMRMS90(ORVALIS_TESTES_DIR "/vibration/nao_existe.txt");
    EXPECT_FALSE(t.Leitura.Ok);
    // rfind with position 0 can only match at the start, so this is a "starts with" check.
    EXPECT_EQ(t.Leitura.Mensagem.rfind("Falta ficheiro", 0), 0u) << t.Leitura.Mensagem;
}

TEST(Tabelas_OMRMS90, AceitaFimDeLinhaCRLF) {
    std::string crlf;
    for (char c : Texto_Tabelas()) {
        // A \r is inserted before each \n, turning the file into CRLF text.
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    const auto t = Ler_Texto(crlf);
    ASSERT_TRUE(t.Leitura.Ok) << t.Leitura.Mensagem;
    EXPECT_EQ(t.Tabelas[4][30][Curva_E].Massa, Tabelas().Tabelas[4][30][Curva_E].Massa);
}

TEST(Tabelas_OMRMS90, RecusaConteudoMalFormado) {
    const std::string original = Texto_Tabelas();
    ASSERT_FALSE(original.empty());
    // The text of one data line: table D (1..7), row r.
    const auto linha_dados = [&](int D, int r) {
        std::size_t pos = original.find("AMORTECIMENTO " + std::to_string(D) + "\n");
        for (int i = 0; i <= r; ++i) {
            pos = original.find('\n', pos) + 1;
            if (original[pos] == '#') --i; // the column heading under the table heading
        }
        return std::pair{pos, original.find('\n', pos) - pos};
    };
    const auto trocar_linha = [&](int D, int r, const std::string& nova) {
        auto [pos, n] = linha_dados(D, r);
        return std::string(original).replace(pos, n, nova);
    };
    const auto [p5, n5] = linha_dados(2, 5);
    const std::string linha5 = original.substr(p5, n5);
    // Splits row 5 of the 2 % table on whitespace, replaces one word and rejoins with single
    // spaces; an empty replacement drops that field, leaving the line one value short.
    const auto trocar_palavra = [&](int palavra, const std::string& nova) {
        std::istringstream s(linha5);
        std::vector<std::string> p;
        for (std::string w; s >> w;)
            p.push_back(w);
        p[static_cast<std::size_t>(palavra)] = nova;
        std::string l;
        for (const auto& w : p)
            l += w + " ";
        return trocar_linha(2, 5, l);
    };

    // Each case with a piece of the message that names its fault.
    struct Caso {
        const char* nome;
        std::string texto;
        const char* motivo;
    };
    const char* const ilegivel = "número ilegível";
    const char* const massa = "massa modal fora";
    const char* const frequencia = "frequência fora";
    // Each case carries its text and a fragment the error message must contain; words 1, 3 and 11
    // edit frequencies and 2, 4 and 12 edit masses, word 0 being the row number.
    const Caso casos[] = {
        {"vazio", "", "acaba na tabela de 1 %"},
        {"so comentarios", "# nada\n\n", "acaba na tabela de 1 %"},
        {"cortado a meio", original.substr(0, original.size() / 2), "tabela de 4 %"},
        {"sem a ultima linha", original.substr(0, original.rfind('\n', original.size() - 2) + 1),
         "acaba na tabela de 7 %"},
        {"texto a mais no fim", original + "AMORTECIMENTO 8\n", "texto a mais"},
        {"tabela fora de ordem",
         std::string(original).replace(original.find("AMORTECIMENTO 2"), 15, "AMORTECIMENTO 3"),
         "AMORTECIMENTO 2"},
        {"cabecalho errado",
         std::string(original).replace(original.find("AMORTECIMENTO 1"), 15, "AMORTECIMENTO  "),
         "AMORTECIMENTO 1"},
        {"linha em falta", trocar_linha(2, 5, ""), "esperada a linha 5"},
        {"numero de linha errado", trocar_palavra(0, "6"), "esperada a linha 5"},
        {"par em falta", trocar_palavra(12, ""), "esperada a linha 5"},
        {"virgula decimal", trocar_palavra(1, "1,5"), ilegivel},
        {"nao numero", trocar_palavra(2, "abc"), ilegivel},
        {"nan", trocar_palavra(2, "nan"), ilegivel},
        {"infinito", trocar_palavra(4, "inf"), ilegivel},
        {"lixo no numero", trocar_palavra(2, "500kg"), ilegivel},
        {"massa nula", trocar_palavra(2, "0"), massa},
        {"massa negativa", trocar_palavra(4, "-500"), massa},
        {"massa acima do quadro", trocar_palavra(12, "1e6"), massa},
        {"frequencia abaixo de 1", trocar_palavra(1, "0.5"), frequencia},
        {"frequencia acima de 21", trocar_palavra(11, "25"), frequencia},
        {"frequencia a descer", trocar_palavra(3, "1.00"), "desce"},
    };
    for (const auto& c : casos) {
        const auto t = Ler_Texto(c.texto);
        EXPECT_FALSE(t.Leitura.Ok) << c.nome;
        EXPECT_NE(t.Leitura.Mensagem.find(c.motivo), std::string::npos)
            << c.nome << ": " << t.Leitura.Mensagem;
        // Nothing half read is handed on.
        EXPECT_EQ(t.Tabelas[0][0][0].Massa, 0) << c.nome;
    }
}
