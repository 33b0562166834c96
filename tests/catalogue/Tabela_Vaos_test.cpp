#include "catalogue/Tabela_Vaos.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

using namespace orvalis;

namespace {

Catalogo_Pavimentos Catalogo_Do_Fabricante() {
    std::ifstream f(ORVALIS_TESTES_DIR "/../data/Fabricantes/Alvena/TARSA.txt", std::ios::binary);
    std::stringstream texto;
    texto << f.rdbuf();
    std::istringstream e(texto.str());
    return Ler_Catalogo(e, Variante_Leitura::Gestor);
}

const Catalogo_Pavimentos& Catalogo() {
    static const Catalogo_Pavimentos cat = Catalogo_Do_Fabricante();
    return cat;
}

struct Verificacao {
    bool Passa;
    Veredicto_Tipo v;
};

Verificacao Verificar(const Valores_Tipo& t, double L, double q, const Opcoes_Tabela_Vaos& o) {
    Analise_Laje r;
    const Veredicto_Tipo v = Verificar_Tipo(t, Cargas_Tabela_Vaos(L, q, o), o.Divisor_Flecha, r);
    return {Verifica_Tudo(v), v};
}

// Whether the verdict at a failing step fails the check said to govern.
bool Falha_Em(const Veredicto_Tipo& v, Governa g) {
    switch (g) {
    case Governa::Resistencia:
        return !v.Passa_Resistencia;
    case Governa::Corte:
        return !v.Passa_Corte;
    case Governa::Flecha:
        return !v.Passa_Flecha;
    case Governa::Fissuracao:
        return !v.Passa_Fissuracao;
    case Governa::Limite:
        break;
    }
    return false;
}

Opcoes_Tabela_Vaos Opcoes(int tramos, int divisor, double acabamentos = 2.5, double divisorias = 0.0) {
    Opcoes_Tabela_Vaos o;
    o.Tramos = tramos;
    o.Divisor_Flecha = divisor;
    o.Acabamentos = acabamentos;
    o.Divisorias = divisorias;
    return o;
}

} // namespace

// The boundary: the type verifies at the span found and fails 0.05 m beyond (on the check said to
// govern), or the span found is the largest of the search. A sample of types across the catalogue
// (thin and thick sheets, low and high slabs), every load, both arrangements and limits.
TEST(Tabela_Vaos, PassaNoVaoEncontradoEFalhaNoPassoSeguinte) {
    const auto& tipos = Catalogo().Tipos;
    ASSERT_EQ(tipos.size(), 288u);
    const std::size_t amostra[] = {0, 37, 101, 150, 222, 287};
    const Opcoes_Tabela_Vaos arranjos[] = {Opcoes(1, 400), Opcoes(2, 400), Opcoes(1, 250, 1.0, 1.5)};
    int governados[5] = {};
    for (const auto& o : arranjos)
        for (std::size_t i : amostra) {
            const Valores_Tipo t = Valores_Tipo::De(tipos[i]);
            for (double q : o.Sobrecargas) {
                Resultado_Viga r;
                long long chamadas = 0;
                const Vao_Admissivel a = Vao_Admissivel_Tipo(t, q, o, r, chamadas);
                SCOPED_TRACE(testing::Message() << "tipo " << i << ", q = " << q << ", tramos " << o.Tramos
                                                << ", L/" << o.Divisor_Flecha);
                ASSERT_TRUE(a.Vao.has_value());
                EXPECT_TRUE(Verificar(t, *a.Vao, q, o).Passa);
                EXPECT_GT(a.Frequencia, 0);
                EXPECT_GT(a.Massa_Modal, 0);
                EXPECT_LE(chamadas, 2 * 10 + 1); // two ends and at most eight bisections
                if (a.Governante == Governa::Limite) {
                    EXPECT_DOUBLE_EQ(*a.Vao, 12.0);
                    continue;
                }
                const Verificacao alem = Verificar(t, *a.Vao + 0.05, q, o);
                EXPECT_FALSE(alem.Passa);
                EXPECT_TRUE(Falha_Em(alem.v, a.Governante)) << Nome_Governa(a.Governante);
                ++governados[static_cast<int>(a.Governante)];
            }
        }
    // The sample is wide enough to see each check govern somewhere.
    EXPECT_GT(governados[0] + governados[1] + governados[2], 0);
    EXPECT_GT(governados[static_cast<int>(Governa::Flecha)], 0);
}

// The bisection relies on the verification being monotone in the span: a plain scan of the whole
// grid finds the same last passing step, and nothing passes beyond it.
TEST(Tabela_Vaos, BisseccaoIgualAPercorrerTodaAGrelha) {
    const auto& tipos = Catalogo().Tipos;
    ASSERT_FALSE(tipos.empty());
    for (std::size_t i : {std::size_t{5}, std::size_t{200}})
        for (int tramos : {1, 2}) {
            const Opcoes_Tabela_Vaos o = Opcoes(tramos, 400);
            const Valores_Tipo t = Valores_Tipo::De(tipos[i]);
            for (double q : {2.0, 10.0}) {
                int ultimo = 0;
                bool falhou = false, passa_depois_de_falhar = false;
                for (int k = Passo_Minimo; k <= Passo_Maximo; ++k) {
                    const bool passa = Verificar(t, Vao_Do_Passo(k), q, o).Passa;
                    if (passa && falhou) passa_depois_de_falhar = true;
                    if (passa && !falhou) ultimo = k;
                    falhou = falhou || !passa;
                }
                Resultado_Viga r;
                long long chamadas = 0;
                const Vao_Admissivel a = Vao_Admissivel_Tipo(t, q, o, r, chamadas);
                SCOPED_TRACE(testing::Message() << "tipo " << i << ", q = " << q << ", tramos " << tramos);
                EXPECT_FALSE(passa_depois_de_falhar);
                ASSERT_TRUE(a.Vao.has_value());
                EXPECT_DOUBLE_EQ(*a.Vao, Vao_Do_Passo(ultimo));
            }
        }
}

// Orderings an engineer relies on when reading the table: more load, never a longer span; a
// laxer deflection limit, never a shorter one; heavier finishes, never a longer one.
TEST(Tabela_Vaos, OrdenacoesDaTabela) {
    Catalogo_Pavimentos cat = Catalogo();
    cat.Tipos.resize(24);
    const Tabela_Vaos_Admissiveis l400 = Tabela_Vaos(cat, Opcoes(1, 400));
    const Tabela_Vaos_Admissiveis l250 = Tabela_Vaos(cat, Opcoes(1, 250));
    const Tabela_Vaos_Admissiveis pesada = Tabela_Vaos(cat, Opcoes(1, 400, 2.5, 2.0));
    ASSERT_EQ(l400.Tipos.size(), 24u);
    EXPECT_GT(l400.Chamadas_Solver, 0);
    for (std::size_t i = 0; i < cat.Tipos.size(); ++i) {
        const auto& vaos = l400.Tipos[i].Vaos;
        ASSERT_EQ(vaos.size(), 6u);
        for (std::size_t j = 0; j < vaos.size(); ++j) {
            EXPECT_EQ(vaos[j].Sobrecarga, l400.Opcoes.Sobrecargas[j]);
            const double v = vaos[j].Vao.value_or(0);
            if (j > 0) {
                EXPECT_LE(v, vaos[j - 1].Vao.value_or(0)) << i;
            }
            EXPECT_GE(l250.Tipos[i].Vaos[j].Vao.value_or(0), v) << i;
            EXPECT_LE(pesada.Tipos[i].Vaos[j].Vao.value_or(0), v) << i;
        }
    }
}

// The two ends of the grid: a type too weak for even the shortest span has no span (what fails
// there governs); a type strong enough for the longest span gets it, marked as the search's limit.
TEST(Tabela_Vaos, ExtremosDaGrelha) {
    std::istringstream e("[PAVIMENTO]\r\n//NOME<x>\r\n"
                         "[PAVIMENTO]\r\n//NOME<Fraca>\r\n//ALTURA<90>\r\n//PESOM2<2.0>\r\n//MRD<0.5>\r\n"
                         "//MRDN<0.5>\r\n//VRD<100>\r\n//VL1RD<100>\r\n//VL2RD<100>\r\n//EI<5000>\r\n"
                         "//EIP<5000>\r\n//ACO<A500>\r\n//BETAOT<C25/30>\r\n//ALTURAAB<30>\r\n"
                         "//DEVIGOTAS<205>\r\n//DLVIGOTAS<85>\r\n"
                         "[PAVIMENTO]\r\n//NOME<Forte>\r\n//ALTURA<400>\r\n//PESOM2<2.0>\r\n//MRD<5000>\r\n"
                         "//MRDN<5000>\r\n//VRD<5000>\r\n//VL1RD<5000>\r\n//VL2RD<5000>\r\n"
                         "//EI<9000000>\r\n//EIP<9000000>\r\n//ACO<A500>\r\n//BETAOT<C25/30>\r\n"
                         "//ALTURAAB<340>\r\n//DEVIGOTAS<205>\r\n//DLVIGOTAS<85>\r\n");
    const Catalogo_Pavimentos cat = Ler_Catalogo(e, Variante_Leitura::Gestor);
    ASSERT_EQ(cat.Tipos.size(), 2u);
    for (int tramos : {1, 2}) {
        const Tabela_Vaos_Admissiveis t = Tabela_Vaos(cat, Opcoes(tramos, 400));
        for (const Vao_Admissivel& a : t.Tipos[0].Vaos) {
            EXPECT_FALSE(a.Vao.has_value());
            EXPECT_EQ(a.Governante, Governa::Resistencia);
            EXPECT_EQ(a.Frequencia, 0);
        }
        for (const Vao_Admissivel& a : t.Tipos[1].Vaos) {
            ASSERT_TRUE(a.Vao.has_value());
            EXPECT_GT(a.Frequencia, 0);
            if (tramos == 1) {
                EXPECT_DOUBLE_EQ(*a.Vao, Vao_Do_Passo(Passo_Maximo));
                EXPECT_EQ(a.Governante, Governa::Limite);
            } else {
                // Two spans hog over the interior support: the top bars (at most Ø16//0.10) bound
                // the span long before the type's own resistances do.
                EXPECT_GE(*a.Vao, 8.0);
                EXPECT_TRUE(a.Governante == Governa::Limite || a.Governante == Governa::Resistencia);
            }
        }
    }
}

// The construction stage beside the composite spans: each type gets its sheet's unpropped span for
// the table's arrangement, and exactly the spans longer than it are marked for props. A sheet
// table without the type's thickness gives no unpropped span and no marks.
TEST(Tabela_Vaos, EscorasDaFaseConstrutiva) {
    Catalogo_Pavimentos cat = Catalogo();
    cat.Tipos.resize(12);
    const Tabela_Chapas chapas =
        Ler_Tabela_Chapas(std::filesystem::path(ORVALIS_TESTES_DIR "/../data/Genericos/Chapas.txt"));
    ASSERT_FALSE(chapas.Chapas.empty()) << chapas.Leitura.Texto();
    int marcadas = 0, livres = 0;
    for (int tramos : {1, 2}) {
        const Tabela_Vaos_Admissiveis t = Tabela_Vaos(cat, Opcoes(tramos, 400), chapas);
        for (const Linha_Tabela_Vaos& l : t.Tipos) {
            const auto c = Fase_Construcao_Do_Tipo(cat.Tipos[l.Indice], chapas);
            ASSERT_TRUE(c.has_value()) << l.Indice;
            ASSERT_TRUE(l.Vao_Sem_Escoras.has_value());
            EXPECT_DOUBLE_EQ(*l.Vao_Sem_Escoras, (tramos == 2 ? c->Dois_Tramos : c->Um_Tramo).Vao);
            for (const Vao_Admissivel& a : l.Vaos) {
                const bool mais_longo = a.Vao && *a.Vao > *l.Vao_Sem_Escoras + 1e-9;
                EXPECT_EQ(a.Precisa_Escoras, mais_longo) << l.Indice << " q " << a.Sobrecarga;
                (a.Precisa_Escoras ? marcadas : livres) += 1;
            }
        }
    }
    // The light loads give spans beyond the bare sheet's, the heavy ones spans within it.
    EXPECT_GT(marcadas, 0);
    EXPECT_GT(livres, 0);

    Tabela_Chapas sem_chapas;
    const Tabela_Vaos_Admissiveis t = Tabela_Vaos(cat, Opcoes(1, 400), sem_chapas);
    for (const Linha_Tabela_Vaos& l : t.Tipos) {
        EXPECT_FALSE(l.Vao_Sem_Escoras.has_value());
        for (const Vao_Admissivel& a : l.Vaos)
            EXPECT_FALSE(a.Precisa_Escoras);
    }
}
