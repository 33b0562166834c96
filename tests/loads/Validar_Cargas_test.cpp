// The one check of loads: what is refused, what is asked about, and the message that names the
// field, for typed texts, for record values and for whole projects.
#include "Apoio_Testes.hpp"
#include "core/Dados_Geometricos.hpp"
#include "loads/Validar_Cargas.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace orvalis;
using orvalis_testes::Laje_De_Teste;

namespace {

// Short names for the three verdicts so each case row fits on one line; in every table below,
// Aceite is paired with an empty message.
constexpr Veredicto_Carga Aceite = Veredicto_Carga::Aceite;
constexpr Veredicto_Carga Invulgar = Veredicto_Carga::Invulgar;
constexpr Veredicto_Carga Recusada = Veredicto_Carga::Recusada;

TEST(Validar_Cargas, CargasEscritas) {
    // One row per typed text: the field it is typed into, the text itself, and the verdict and
    // exact message expected.
    const struct {
        Campo_Carga campo;
        const char* texto;
        Veredicto_Carga veredicto;
        const char* mensagem; // the whole message, or nothing when accepted
    } casos[] = {
        {Campo_Carga::Betonilha, "2,58", Aceite, ""},
        {Campo_Carga::Betonilha, " 0 ", Aceite, ""},
        {Campo_Carga::Betonilha, "50", Aceite, ""}, // the bound itself is plausible
        {Campo_Carga::Betonilha, "-5", Recusada, "A carga da betonilha (-5 kN/m²) não pode ser negativa."},
        {Campo_Carga::Betonilha, "nan", Recusada,
         "A carga da betonilha (\"nan\") não é um número: escreva, por exemplo, 2.45."},
        {Campo_Carga::Betonilha, "inf", Recusada,
         "A carga da betonilha (\"inf\") não é um número: escreva, por exemplo, 2.45."},
        {Campo_Carga::Betonilha, "", Recusada,
         "A carga da betonilha (\"\") não é um número: escreva, por exemplo, 2.45."},
        {Campo_Carga::Betonilha, "1000", Invulgar,
         "A carga da betonilha (1000 kN/m²) é invulgarmente alta (mais de 50 kN/m²)."},
        {Campo_Carga::Betonilha, "50,01", Invulgar,
         "A carga da betonilha (50.01 kN/m²) é invulgarmente alta (mais de 50 kN/m²)."},
        {Campo_Carga::Divisorias, "-0,5", Recusada,
         "A carga das paredes divisórias (-0.5 kN/m²) não pode ser negativa."},
        {Campo_Carga::Divisorias, "51", Invulgar,
         "A carga das paredes divisórias (51 kN/m²) é invulgarmente alta (mais de 50 kN/m²)."},
        // A line load has its own, higher bound.
        {Campo_Carga::Transversal, "60", Aceite, ""},
        {Campo_Carga::Transversal, "100.5", Invulgar,
         "A carga da parede transversal (100.5 kN/m) é invulgarmente alta (mais de 100 kN/m)."},
        {Campo_Carga::Transversal, "-3", Recusada,
         "A carga da parede transversal (-3 kN/m) não pode ser negativa."},
        {Campo_Carga::Sobrecarga, "-3", Recusada, "A sobrecarga (-3 kN/m²) não pode ser negativa."},
        {Campo_Carga::Sobrecarga, "1e3", Invulgar,
         "A sobrecarga (1000 kN/m²) é invulgarmente alta (mais de 50 kN/m²)."},
        {Campo_Carga::Sobrecarga, "abc", Recusada,
         "A sobrecarga (\"abc\") não é um número: escreva, por exemplo, 2.45."},
        {Campo_Carga::Psi1, "0", Aceite, ""},
        {Campo_Carga::Psi1, "1", Aceite, ""},
        {Campo_Carga::Psi1, "0,45", Aceite, ""},
        {Campo_Carga::Psi1, "1.5", Recusada, "O coeficiente psi1 (1.5) tem de estar entre 0 e 1."},
        {Campo_Carga::Psi1, "-0.1", Recusada, "O coeficiente psi1 (-0.1) tem de estar entre 0 e 1."},
        {Campo_Carga::Peso_Divisoria, "-1", Recusada,
         "O peso da parede divisória (-1 kN/m²) não pode ser negativo."},
        {Campo_Carga::Peso_Transversal, "80", Invulgar,
         "O peso da parede transversal (80 kN/m²) é invulgarmente alto (mais de 50 kN/m²)."},
    };
    // Both the verdict and the message are checked for every row; the quoted text is printed on
    // failure so the failing row can be found.
    for (const auto& c : casos) {
        const Verificacao_Carga v = Verificar_Carga_Escrita(c.campo, c.texto);
        EXPECT_EQ(v.Veredicto, c.veredicto) << '"' << c.texto << '"';
        EXPECT_EQ(v.Mensagem, c.mensagem) << '"' << c.texto << '"';
    }
}

// Record values are already numbers, so a non-finite value gets its own wording ("não é um número
// finito") and is shown as nan or inf. A span of 0 leaves the span out of the message, and 1 or 2
// inserts "do tramo N" after the field name. Even -1e-9 counts as negative; it is printed as
// -1e-09.
TEST(Validar_Cargas, ValoresDoRegistoEPerguntas) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        Campo_Carga campo;
        double valor;
        int tramo;
        Veredicto_Carga veredicto;
        const char* mensagem;
    } casos[] = {
        {Campo_Carga::Betonilha, nan, 0, Recusada, "A carga da betonilha (nan) não é um número finito."},
        {Campo_Carga::Sobrecarga, inf, 2, Recusada, "A sobrecarga do tramo 2 (inf) não é um número finito."},
        {Campo_Carga::Psi1, nan, 1, Recusada, "O coeficiente psi1 do tramo 1 (nan) não é um número finito."},
        {Campo_Carga::Divisorias, -1e-9, 2, Recusada,
         "A carga das paredes divisórias do tramo 2 (-1e-09 kN/m²) não pode ser negativa."},
        {Campo_Carga::Posicao_Parede, -0.5, 0, Recusada,
         "A posição da parede transversal (-0.5 m) não pode ser negativa."},
        // The position has no plausible bound of its own: the span bounds it.
        {Campo_Carga::Posicao_Parede, 1e6, 0, Aceite, ""},
        {Campo_Carga::Transversal, 1e306, 1, Invulgar,
         "A carga da parede transversal do tramo 1 (1e+306 kN/m) é invulgarmente alta (mais de 100 kN/m)."},
    };
    // Verificar_Carga takes the field, the value and the span number; the expected message is
    // printed when the verdict is wrong.
    for (const auto& c : casos) {
        const Verificacao_Carga v = Verificar_Carga(c.campo, c.valor, c.tramo);
        EXPECT_EQ(v.Veredicto, c.veredicto) << c.mensagem;
        EXPECT_EQ(v.Mensagem, c.mensagem);
    }
    // Called without a span, so the message names none; 60 is above the area-load bound of 50, so
    // the verdict is Invulgar.
    const Verificacao_Carga alta = Verificar_Carga(Campo_Carga::Sobrecarga, 60);
    // The question is the Invulgar message with " Confirma?" appended.
    EXPECT_EQ(Pergunta_Carga_Invulgar(alta),
              "A sobrecarga (60 kN/m²) é invulgarmente alta (mais de 50 kN/m²). Confirma?");
    // The command-line refusal of an unusual value must mention the "--forcar" option, which lets
    // the value through.
    EXPECT_NE(Recusa_Carga_Invulgar(alta).find("--forcar"), std::string::npos);
}

// A whole record: span 2 is looked at only when the slab has two spans, and the spans are named
// then; a project refuses only what is not a load at all, a new one from the command line also
// what is unusually high unless forced.
TEST(Validar_Cargas, ProjectoInteiro) {
    // The unchanged test slab has no load problems: the per-field check returns an empty list.
    EXPECT_TRUE(Verificar_Cargas_Laje(Laje_De_Teste()).empty());

    // One row per spoiled field: L2 (0 means one span), the function that spoils the field,
    // whether the project check, the unforced new-project check and the forced new-project check
    // pass, and the start of the first message expected.
    const struct {
        double l2;
        void (*danificar)(Registo_Laje&);
        bool projecto_ok, nova_ok, nova_forcada_ok;
        const char* nome; // part of the first message
    } casos[] = {
        {0, [](Registo_Laje& r) { r.Cargas_Tramo1.Pr = -5; }, false, false, false,
         "A carga da betonilha (-5"},
        {4, [](Registo_Laje& r) { r.Cargas_Tramo2.Pd = std::numeric_limits<double>::quiet_NaN(); }, false,
         false, false, "A carga das paredes divisórias do tramo 2 (nan)"},
        // Span 2 of a one-span slab is never designed with.
        {0, [](Registo_Laje& r) { r.Cargas_Tramo2.Pd = std::numeric_limits<double>::quiet_NaN(); }, true,
         true, true, ""},
        {4, [](Registo_Laje& r) { r.Sobrecarga_Tramo2.Psi1 = 1.2; }, false, false, false,
         "O coeficiente psi1 do tramo 2 (1.2)"},
        {0, [](Registo_Laje& r) { r.Sobrecarga_Tramo1.Q = 1000; }, true, false, true, "A sobrecarga (1000"},
        {4, [](Registo_Laje& r) { r.Cargas_Tramo1.Pt = 150; }, true, false, true,
         "A carga da parede transversal do tramo 1 (150 kN/m)"},
        {4, [](Registo_Laje& r) { r.Transversal_X2 = -1; }, false, false, false,
         "A posição da parede transversal do tramo 2 (-1 m)"},
    };
    // Each row uses a fresh slab built with 4 and the row's l2. For example, Q = 1000 is only
    // unusual, so the project passes and a new project passes only when forced; a NaN or a
    // negative value fails all three checks.
    for (const auto& c : casos) {
        auto r = std::make_unique<Registo_Laje>(Laje_De_Teste(4, c.l2));
        c.danificar(*r);
        const Resultado projecto = Verificar_Cargas_Projecto(*r);
        const Resultado nova = Verificar_Cargas_Nova(*r, false);
        // Converting a Resultado to bool gives success, so a row's flags are compared directly
        // with it.
        EXPECT_EQ(static_cast<bool>(projecto), c.projecto_ok) << c.nome;
        EXPECT_EQ(static_cast<bool>(nova), c.nova_ok) << c.nome;
        EXPECT_EQ(static_cast<bool>(Verificar_Cargas_Nova(*r, true)), c.nova_forcada_ok) << c.nome;
        if (!projecto) {
            // rfind(prefix, 0) == 0 checks that the text starts with the prefix: a failed project
            // check puts its "damaged or incomplete" lead-in first, and the field's message
            // appears later in the text.
            EXPECT_EQ(projecto.Texto().rfind("O projecto está danificado ou incompleto: ", 0), 0u)
                << projecto.Texto();
            EXPECT_NE(projecto.Texto().find(c.nome), std::string::npos) << projecto.Texto();
        }
        if (!nova) {
            // A failed new-project check has no lead-in: its text begins with the field's message
            // itself.
            EXPECT_EQ(nova.Texto().rfind(c.nome, 0), 0u) << nova.Texto();
        }
    }
}

} // namespace
