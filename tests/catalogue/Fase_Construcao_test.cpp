// The construction stage: the sheet table reader, one span and two spans worked by hand on a
// small sheet of round numbers, ponding against its plain iteration, the search boundary and the
// orders that must hold over the shipped catalogue, and the prop lines of a project's spans.
#include "catalogue/Catalogo_Pavimentos.hpp"
#include "catalogue/Fase_Construcao.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <tuple>

namespace orvalis {
namespace {

const std::string Pasta_Dados = std::string(ORVALIS_TESTES_DIR) + "/../data";

TEST(Tabela_Chapas, Le_Linhas_E_Ignora_Comentarios) {
    std::istringstream e("# comentario\r\n\r\n  # outro\n"
                         "0.7 0.66 0.0838 617492 384925 10436 3.339 411205 10425 3.336 6.469 24.724\r\n"
                         "1.0 0.96 0.1197 898170 649412 19007 6.082 707820 19443 6.222 13.037 47.709\n");
    const Tabela_Chapas t = Ler_Tabela_Chapas(e);
    ASSERT_TRUE(t.Leitura.Ok) << t.Leitura.Texto();
    ASSERT_EQ(t.Chapas.size(), 2u);
    const Chapa_Construcao* c = t.Procurar(1.0);
    ASSERT_NE(c, nullptr);
    EXPECT_DOUBLE_EQ(c->I_Positivo, 649412);
    EXPECT_DOUBLE_EQ(c->M_Negativo, 6.222);
    EXPECT_DOUBLE_EQ(c->Rw_Interior, 47.709);
    EXPECT_EQ(t.Procurar(0.8), nullptr);
    EXPECT_EQ(t.Procurar(std::nan("")), nullptr);
}

TEST(Tabela_Chapas, Recusa_Linhas_Mal_Formadas) {
    const std::string boa = "0.7 0.66 0.0838 617492 384925 10436 3.339 411205 10425 3.336 6.469 24.724\n";
    for (const std::string& ma :
         {std::string("0.8 0.76 0.0957 711052 480052 13612 4.356 515626 13641 4.365 8.424\n"),
          std::string("0.8 0.76 0.0957 711052 480052 13612 4.356 515626 13641 4.365 8.424 31.6 9\n"),
          std::string("0.8 0.76 0.0957 711052 0 13612 4.356 515626 13641 4.365 8.424 31.681\n"),
          std::string("0.8 0.76 x 711052 480052 13612 4.356 515626 13641 4.365 8.424 31.681\n")}) {
        std::istringstream e("# t ...\n" + boa + ma);
        const Tabela_Chapas t = Ler_Tabela_Chapas(e);
        EXPECT_FALSE(t.Leitura.Ok) << ma;
        EXPECT_EQ(t.Leitura.Linha, 3) << ma;
        EXPECT_NE(t.Leitura.Texto().find("linha 3"), std::string::npos);
        EXPECT_TRUE(t.Chapas.empty());
    }
    std::istringstream vazio("# so comentarios\n");
    EXPECT_FALSE(Ler_Tabela_Chapas(vazio).Leitura.Ok);
    const Tabela_Chapas falta = Ler_Tabela_Chapas(std::filesystem::path(Pasta_Dados) / "nao_existe.txt");
    EXPECT_NE(falta.Leitura.Texto().find("Falta o Ficheiro"), std::string::npos);
}

// A sheet of round numbers and the loads of the 150 mm slab of 118.4 l/m2 of concrete:
// sheet 0.12, wet concrete 26 x 0.1184 = 3.0784, working area max(0.75, 0.308) = 0.75 kN/m2.
Chapa_Construcao Chapa_Redonda() {
    Chapa_Construcao c;
    c.t_Nominal = 1.0;
    c.I_Positivo = 600000;
    c.M_Positivo = 5.0;
    c.M_Negativo = 5.0;
    c.Rw_Extremo = 12.0;
    c.Rw_Interior = 45.0;
    return c;
}

TEST(Fase_Construcao, Cargas_Do_Betao_Fresco_E_Da_Area_De_Trabalho) {
    const Cargas_Construcao c = Cargas_Fase_Construcao(0.12, 150, 0.1184);
    EXPECT_NEAR(c.Betao, 3.0784, 1e-12);
    EXPECT_DOUBLE_EQ(c.Trabalho, 0.75);
    // 10 % of the concrete between the bounds: 250 mm of concrete (6.5 kN/m2) gives 0.65 -> 0.75;
    // 0.45 m3/m2 (11.7 kN/m2) gives 1.17; 0.7 m3/m2 (18.2) gives 1.82 -> 1.5.
    EXPECT_NEAR(Cargas_Fase_Construcao(0.12, 500, 0.45).Trabalho, 1.17, 1e-12);
    EXPECT_DOUBLE_EQ(Cargas_Fase_Construcao(0.12, 800, 0.7).Trabalho, 1.5);
}

TEST(Fase_Construcao, Um_Tramo_A_Mao) {
    const Cargas_Construcao cargas = Cargas_Fase_Construcao(0.12, 150, 0.1184);
    // L = 2.4 m: g = 0.12 + 3.0784 = 3.1984 kN/m2;
    // delta = 5/384 x 3.1984 x 2400^4 / (210 000 x 600 000) = 0.013021 x 3.1984 x 263.31 = 10.97 mm
    //   < h/10 = 15 mm (no ponding), L/180 = 13.33 mm;
    // w = 1.35 x 3.1984 + 1.5 x (0.75 + 0.75) = 4.3178 + 2.25 = 6.5678 kN/m2;
    // M = 6.5678 x 2.4^2 / 8 = 4.7288 kN.m/m, R = 6.5678 x 1.2 = 7.8814 kN/m.
    const Estado_Construcao e = Verificar_Construcao(Chapa_Redonda(), cargas, 1, 2.4);
    EXPECT_NEAR(e.Flecha, 10.966, 0.002);
    EXPECT_EQ(e.Acumulacao, 0.0);
    EXPECT_NEAR(e.Med_Positivo, 4.7288, 0.0002);
    EXPECT_NEAR(e.R_Extremo, 7.8814, 0.0002);
    EXPECT_NEAR(e.Razoes[static_cast<int>(Verificacao_Construcao::Flecha)], 10.966 / 13.333, 0.0005);
    EXPECT_EQ(e.Razoes[static_cast<int>(Verificacao_Construcao::Flexao_Negativa)], 0.0);
    EXPECT_TRUE(e.Passa);
    EXPECT_EQ(e.Maior, Verificacao_Construcao::Flexao_Positiva); // 4.73 / 5 = 0.946

    // 2.45 m: M = 6.5678 x 2.45^2 / 8 = 4.928 (0.986), delta = 11.91 < 13.61: passes;
    // 2.50 m: M = 6.5678 x 6.25 / 8 = 5.131 > 5: bending governs.
    const Vao_Construcao v = Vao_Sem_Escoramento_Calculado(Chapa_Redonda(), cargas, 1);
    EXPECT_NEAR(v.Vao, 2.45, 1e-9);
    ASSERT_TRUE(v.Governa);
    EXPECT_EQ(*v.Governa, Verificacao_Construcao::Flexao_Positiva);
}

TEST(Fase_Construcao, Dois_Tramos_A_Mao) {
    const Cargas_Construcao cargas = Cargas_Fase_Construcao(0.12, 150, 0.1184);
    // L = 2.4 m, Gd = 4.3178, Qd = 2.25, w = 6.5678 kN/m2.
    // Both spans loaded: M- = w L^2 / 8 = 4.7288, R interior = 1.25 w L = 19.704 kN/m.
    // Construction load on one span: M_B = (4.3178 / 8 + 2.25 / 16) x 5.76 = 3.9189,
    //   R_A = 6.5678 x 1.2 - 3.9189 / 2.4 = 6.2486, M+ = 6.2486^2 / (2 x 6.5678) = 2.9724.
    // Interaction: (4.7288 / 5 + 19.704 / 45) / 1.25 = (0.9458 + 0.4379) / 1.25 = 1.107 > 1.
    // Deflection: 0.0054161 x 3.1984 x 263.31 = 4.561 mm.
    const Estado_Construcao e = Verificar_Construcao(Chapa_Redonda(), cargas, 2, 2.4);
    EXPECT_NEAR(e.Med_Negativo, 4.7288, 0.0002);
    EXPECT_NEAR(e.R_Interior, 19.704, 0.001);
    EXPECT_NEAR(e.Med_Positivo, 2.9724, 0.0002);
    EXPECT_NEAR(e.R_Extremo, 6.2486, 0.0002);
    EXPECT_NEAR(e.Flecha, 4.561, 0.002);
    EXPECT_NEAR(e.Razoes[static_cast<int>(Verificacao_Construcao::Interaccao_Apoio_Interior)], 1.107, 0.001);
    EXPECT_FALSE(e.Passa);
    EXPECT_EQ(e.Maior, Verificacao_Construcao::Interaccao_Apoio_Interior);
}

TEST(Fase_Construcao, Acumulacao_Quando_A_Flecha_Passa_Um_Decimo_Da_Altura) {
    const Chapa_Construcao chapa = Chapa_Redonda();
    // The same 2.4 m span with h = 80 mm: delta0 = 10.97 mm > 8 mm. Repeat "0.7 delta more concrete
    // at 26 kN/m3, recompute delta" until it settles.
    Cargas_Construcao cargas = Cargas_Fase_Construcao(0.12, 150, 0.1184);
    const Estado_Construcao sem = Verificar_Construcao(chapa, cargas, 1, 2.4);
    cargas.h = 80;
    const Estado_Construcao com = Verificar_Construcao(chapa, cargas, 1, 2.4);
    const double a = 5.0 / 384.0 * std::pow(2400.0, 4) / (210000.0 * 600000.0);
    double delta = a * 3.1984;
    for (int i = 0; i < 100; ++i)
        delta = a * (3.1984 + 0.7 * delta / 1000.0 * 26.0);
    EXPECT_NEAR(com.Flecha_Inicial, sem.Flecha, 1e-12);
    EXPECT_NEAR(com.Flecha, delta, 1e-9);
    EXPECT_NEAR(com.Acumulacao, 0.7 * delta / 1000.0 * 26.0, 1e-12);
    EXPECT_GT(com.Flecha, sem.Flecha);
    // The added concrete enters the ultimate load: M = (1.35 (3.1984 + 0.2129) + 2.25) x 5.76 / 8.
    EXPECT_NEAR(com.Med_Positivo, (1.35 * (3.1984 + com.Acumulacao) + 2.25) * 5.76 / 8.0, 1e-9);
    EXPECT_GT(com.Med_Positivo, sem.Med_Positivo);

    // A sheet so soft that the ponding never settles fails on deflection.
    Chapa_Construcao mole = chapa;
    mole.I_Positivo = 20000;
    const Estado_Construcao infinita = Verificar_Construcao(mole, cargas, 1, 2.4);
    EXPECT_TRUE(std::isinf(infinita.Flecha));
    EXPECT_FALSE(infinita.Passa);
    EXPECT_EQ(infinita.Maior, Verificacao_Construcao::Flecha);
}

// The shipped catalogue with the shipped sheet table.
struct Catalogo_Real : ::testing::Test {
    static void SetUpTestSuite() {
        chapas = Ler_Tabela_Chapas(std::filesystem::path(Pasta_Dados) / "Genericos" / "Chapas.txt");
        catalogo = Ler_Catalogo(std::filesystem::path(Pasta_Dados) / "Fabricantes" / "Alvena" / "TARSA.txt",
                                Variante_Leitura::Gestor);
    }
    static inline Tabela_Chapas chapas;
    static inline Catalogo_Pavimentos catalogo;
};

TEST_F(Catalogo_Real, Vao_Encontrado_Passa_E_O_Seguinte_Falha) {
    ASSERT_TRUE(chapas.Leitura.Ok) << chapas.Leitura.Texto();
    ASSERT_EQ(chapas.Chapas.size(), 4u);
    ASSERT_EQ(catalogo.Tipos.size(), 288u);
    for (const TPavimento& tipo : catalogo.Tipos) {
        const auto r = Fase_Construcao_Do_Tipo(tipo, chapas);
        ASSERT_TRUE(r) << tipo.Texto(Campo_Pavimento::NOME);
        const double volume = (tipo.Peso_M2() - tipo.Numero(Campo_Pavimento::PESOCHAPAM2)) / 25.0;
        const Cargas_Construcao cargas =
            Cargas_Fase_Construcao(tipo.Numero(Campo_Pavimento::PESOCHAPAM2), tipo.Altura(), volume);
        const Chapa_Construcao& chapa = *chapas.Procurar(tipo.Espessura_Chapa());
        for (int tramos : {1, 2}) {
            const Vao_Construcao& v = tramos == 1 ? r->Um_Tramo : r->Dois_Tramos;
            ASSERT_GT(v.Vao, 1.0);
            ASSERT_TRUE(v.Governa);
            EXPECT_TRUE(Verificar_Construcao(chapa, cargas, tramos, v.Vao).Passa);
            const Estado_Construcao alem = Verificar_Construcao(chapa, cargas, tramos, v.Vao + 0.05);
            EXPECT_FALSE(alem.Passa);
            EXPECT_EQ(alem.Maior, *v.Governa);
        }
    }
}

TEST_F(Catalogo_Real, Chapa_Mais_Espessa_Vence_Mais_E_Laje_Mais_Pesada_Menos) {
    // Key: (height, thickness); concrete class and bar grade do not enter the construction stage.
    std::map<std::pair<int, int>, Resultado_Construcao> vaos;
    for (const TPavimento& tipo : catalogo.Tipos) {
        const auto r = Fase_Construcao_Do_Tipo(tipo, chapas);
        ASSERT_TRUE(r);
        const std::pair<int, int> chave{static_cast<int>(tipo.Altura()),
                                        static_cast<int>(std::lround(tipo.Espessura_Chapa() * 10))};
        const auto [it, novo] = vaos.emplace(chave, *r);
        if (!novo) {
            EXPECT_EQ(it->second.Um_Tramo.Vao, r->Um_Tramo.Vao);
            EXPECT_EQ(it->second.Dois_Tramos.Vao, r->Dois_Tramos.Vao);
        }
    }
    for (const auto& [chave, r] : vaos) {
        const auto [h, t] = chave;
        // Thicker sheet, same slab: strictly further.
        for (const auto& [outra, s] : vaos)
            if (outra.first == h && outra.second > t) {
                EXPECT_GT(s.Um_Tramo.Vao, r.Um_Tramo.Vao) << h << " " << t;
                EXPECT_GT(s.Dois_Tramos.Vao, r.Dois_Tramos.Vao) << h << " " << t;
            }
        // Deeper (heavier) slab, same sheet: never further.
        for (const auto& [outra, s] : vaos)
            if (outra.second == t && outra.first > h) {
                EXPECT_LE(s.Um_Tramo.Vao, r.Um_Tramo.Vao) << h << " " << t;
                EXPECT_LE(s.Dois_Tramos.Vao, r.Dois_Tramos.Vao) << h << " " << t;
            }
    }
    // Over the catalogue's range the deepest slab spans clearly less than the shallowest.
    EXPECT_LT(vaos.at({250, 10}).Um_Tramo.Vao, vaos.at({100, 10}).Um_Tramo.Vao);
}

TEST(Fase_Construcao, Linhas_De_Escoras_Dos_Vaos_Do_Projecto) {
    Resultado_Construcao r;
    r.Um_Tramo.Vao = 2.45;
    r.Dois_Tramos.Vao = 2.80;
    struct Caso {
        double L1, L2;
        int linhas;
    };
    for (const Caso c : {
             Caso{2.40, 0, 0}, Caso{2.45, 0, 0}, // unpropped single span
             Caso{2.50, 0, 1},                   // one line: two continuous parts of 1.25
             Caso{5.60, 0, 1},                   // 2 x 2.80
             Caso{6.00, 0, 2},                   // 3 x 2.00
             Caso{2.80, 2.80, 0},                // continuous over the interior support
             Caso{3.40, 4.20, 2},                // 2 x 1.70 and 2 x 2.10
             Caso{5.70, 2.00, 2},                // 3 x 1.90 and 2.00
         })
        EXPECT_EQ(Linhas_De_Escoras(c.L1, c.L2, r), c.linhas) << c.L1 << " + " << c.L2;
    r.Dois_Tramos.Vao = 0;
    EXPECT_EQ(Linhas_De_Escoras(3.0, 0, r), -1);
    EXPECT_EQ(Linhas_De_Escoras(2.0, 0, r), 0);
}

} // namespace
} // namespace orvalis
