// The loads manager of each span and the screeds window on the offscreen platform: the category
// rows, the user's own row with decimal commas, the span-2 window writing span 2 only, the span-2
// button, a calculator's record taken back, and the screeds window's choices and refusals.
#include "Apoio_Testes.hpp"
#include "Caixas_Mensagem.hpp"
#include "loads/windows/UBetonilhas_RTP.hpp"
#include "loads/windows/UPesos_Sobrecargas.hpp"
#include "ui/Apoio_Janelas.hpp"
#include "ui/Dialogo_Janela.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace orvalis;

namespace {

// Sets the automatic message-box answer to 6 for the life of one test scope. The destructor puts
// it back to 0, so a later test never inherits it.
struct Resposta_Automatica {
    Resposta_Automatica() { Definir_Resposta_Automatica(6); }
    ~Resposta_Automatica() { Definir_Resposta_Automatica(0); }
};

// Looks a child up by object name. If it is missing, it logs a non-fatal failure naming the child
// and still returns null.
template <class T> T* Filho(QWidget& w, const char* nome) {
    T* f = w.findChild<T*>(QString::fromLatin1(nome));
    EXPECT_NE(f, nullptr) << nome;
    return f;
}

// Compares the two objects' bytes. It is only applied to a record and its own source slab, to
// prove the window left that part untouched.
template <class T> bool Iguais(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// No calculator opens a window in these tests unless one is given.
Calculadoras_Cargas Sem_Calculadoras() {
    return {};
}

TEST(TPesos_Sobrecargas, Linhas_Da_Tabela_Ficam_No_Registo) {
    orvalis_testes::Aplicacao app;
    const struct {
        int Linha;
        double Q, Psi1;
        const char* Psi1_Texto;
    } casos[] = {{7, 6.0, 0.3, "0.3"}, {19, 6.0, 0.6, "0.5"}, {0, 0.3, 0.2, "0.2"}};
    for (const auto& c : casos) {
        // A fresh window per case stops one choice from carrying into the next. A second argument
        // of 0 gives a one-span slab, the same one the Tramo2 button test uses.
        TPesos_Sobrecargas janela(orvalis_testes::Laje_De_Teste(4, 0), nullptr, Sem_Calculadoras());
        ASSERT_TRUE(janela.Escolher_Linha(c.Linha));
        EXPECT_EQ(Filho<QLabel>(janela, "Valor_Psi1")->text(), QString::fromLatin1(c.Psi1_Texto)) << c.Linha;
        // The chosen row only reaches Registo once Aceitar copies it in.
        janela.Aceitar();
        const auto& s = janela.Registo().Sobrecarga_Tramo1;
        EXPECT_EQ(janela.Registo().Aceite, 1);
        EXPECT_EQ(s.Categoria_Indice, c.Linha);
        EXPECT_DOUBLE_EQ(s.Q, c.Q) << c.Linha;
        EXPECT_DOUBLE_EQ(s.Psi1, c.Psi1) << c.Linha;
        EXPECT_EQ(s.Psi1_Texto.Ver(), c.Psi1_Texto) << c.Linha;
    }
}

TEST(TPesos_Sobrecargas, Categoria_Do_Utilizador_Com_Virgulas_E_Recusada_Sem_Numeros) {
    orvalis_testes::Aplicacao app;
    Resposta_Automatica resposta;
    TPesos_Sobrecargas janela(orvalis_testes::Laje_De_Teste(4, 0), nullptr, Sem_Calculadoras());
    auto* lista = Filho<QComboBox>(janela, "Lista_Sobrecargas");
    // Row 3 is chosen first, so each refused choice of row 20 can be seen to leave both the list
    // and the model on 3.
    ASSERT_TRUE(janela.Escolher_Linha(3));

    // Letters or a lone comma: refused, the list stays on the row it had.
    const struct { const char *Carga, *Factor; } maus[] = {{"abc", "0,4"}, {"2,5", ","}, {"", "0,4"}};
    for (const auto& m : maus) {
        Filho<QLineEdit>(janela, "Nome_Utilizador")->setText(QStringLiteral("Sala de ensaios"));
        Filho<QLineEdit>(janela, "Carga_Utilizador")->setText(QString::fromLatin1(m.Carga));
        Filho<QLineEdit>(janela, "Factor_Utilizador")->setText(QString::fromLatin1(m.Factor));
        // The user's own values are checked when row 20 is chosen, not on Aceitar. The empty load
        // is refused in the same way as letters.
        EXPECT_FALSE(janela.Escolher_Linha(20)) << m.Carga << " " << m.Factor;
        EXPECT_EQ(lista->currentIndex(), 3);
        EXPECT_EQ(janela.Modelo().Linha(), 3);
    }

    Filho<QLineEdit>(janela, "Carga_Utilizador")->setText(QStringLiteral("2,5"));
    Filho<QLineEdit>(janela, "Factor_Utilizador")->setText(QStringLiteral("0,4"));
    ASSERT_TRUE(janela.Escolher_Linha(20));
    // Once accepted, the list item for row 20 starts with the name typed by the user.
    EXPECT_TRUE(lista->itemText(20).startsWith(QStringLiteral("Sala de ensaios")));
    janela.Aceitar();
    const auto& s = janela.Registo().Sobrecarga_Tramo1;
    EXPECT_EQ(s.Categoria_Indice, 20);
    EXPECT_DOUBLE_EQ(s.Q, 2.5);
    EXPECT_DOUBLE_EQ(s.Psi1, 0.4);
    // Q_Texto keeps the comma as typed and adds the unit with a trailing space.
    EXPECT_EQ(s.Q_Texto.Ver(), "2,5 kN ");
    EXPECT_EQ(s.Categoria.Ver(), "Sala de ensaios");
}

TEST(TPesos_Sobrecargas, Tramo2_So_Escreve_O_Tramo2_E_Botao_So_Com_Dois_Tramos) {
    orvalis_testes::Aplicacao app;
    // A second argument of 3.5 gives a two-span slab, which the Tramo2 button needs.
    const Registo_Laje laje = orvalis_testes::Laje_De_Teste(4, 3.5);
    TPesos_Sobrecargas2 janela(laje, nullptr, Sem_Calculadoras());
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Carregamentos Tramo 2"));
    // isVisibleTo asks whether the widget would show if the window were shown, so none of these
    // windows needs to be opened. The span-2 window hides its own Tramo2 button.
    EXPECT_EQ(janela.findChild<QPushButton*>(QStringLiteral("Tramo2"))->isVisibleTo(&janela), false);
    // Only the unit suffix is pinned here, not the number before it.
    EXPECT_EQ(Filho<QLabel>(janela, "Valor_Pt")->text().right(6), QStringLiteral(" kN/m "));
    ASSERT_TRUE(janela.Escolher_Linha(7));
    janela.Aceitar();
    const Registo_Laje& r = janela.Registo();
    EXPECT_DOUBLE_EQ(r.Sobrecarga_Tramo2.Q, 6.0);
    EXPECT_EQ(r.Sobrecarga_Tramo2.Categoria_Indice, 7);
    // Span 1's overload and loads must come back byte-identical to the input, since this window
    // writes span 2 only.
    EXPECT_TRUE(Iguais(r.Sobrecarga_Tramo1, laje.Sobrecarga_Tramo1));
    EXPECT_TRUE(Iguais(r.Cargas_Tramo1, laje.Cargas_Tramo1));

    TPesos_Sobrecargas dois(laje, nullptr, Sem_Calculadoras());
    EXPECT_TRUE(dois.findChild<QPushButton*>(QStringLiteral("Tramo2"))->isVisibleTo(&dois));
    TPesos_Sobrecargas um(orvalis_testes::Laje_De_Teste(4, 0), nullptr, Sem_Calculadoras());
    EXPECT_FALSE(um.findChild<QPushButton*>(QStringLiteral("Tramo2"))->isVisibleTo(&um));
}

TEST(TPesos_Sobrecargas, Registo_Da_Calculadora_So_Volta_Quando_Aceite) {
    orvalis_testes::Aplicacao app;
    bool aceitar = false;
    int tramo_pedido = 0;
    Calculadoras_Cargas c;
    // The lambda captures aceitar by reference, so flipping it changes what the next call returns.
    // It also records which span was asked for.
    c.Divisorias = [&](const Registo_Laje& laje, int tramo, QWidget*) {
        tramo_pedido = tramo;
        Registo_Laje r = laje;
        r.Cargas_Tramo1.Pd_Texto.Escrever("    1.25");
        r.Cargas_Tramo1.Pd = 1.25;
        // A record with Aceite 0 must be ignored by the manager. The first call checks exactly
        // that.
        r.Aceite = aceitar ? 1 : 0;
        return r;
    };
    TPesos_Sobrecargas janela(orvalis_testes::Laje_De_Teste(4, 0), nullptr, c);
    janela.Abrir_Divisorias();
    EXPECT_EQ(tramo_pedido, 1);
    EXPECT_FALSE(Filho<QLabel>(janela, "Valor_Pd")->text().startsWith(QStringLiteral("1.25")));
    aceitar = true;
    janela.Abrir_Divisorias();
    // The written text "    1.25" has leading spaces, but the label expects "1.25 kN/m2", so this
    // pins the label's trimming and its unit.
    EXPECT_EQ(Filho<QLabel>(janela, "Valor_Pd")->text(), QStringLiteral("1.25 kN/m2"));
    // Pd only reaches Registo after Aceitar, even though the label already shows it.
    janela.Aceitar();
    EXPECT_DOUBLE_EQ(janela.Registo().Cargas_Tramo1.Pd, 1.25);
}

TEST(TFBetonilhas_RTP, Exemplo_Escolhido_Valor_Escrito_E_Valor_Recusado) {
    orvalis_testes::Aplicacao app;
    Resposta_Automatica resposta;
    {
        // Example 2 accepted as proposed.
        TFBetonilhas_RTP janela(orvalis_testes::Laje_De_Teste(4, 0), 1);
        janela.Clicar_Exemplo(2);
        // The table writes the weight "1,74"; the window shows it with the point of its other numbers.
        EXPECT_EQ(Filho<QLineEdit>(janela, "Carga_Considerar")->text(), QStringLiteral("1.74"));
        EXPECT_EQ(Filho<QLineEdit>(janela, "Carga_Proposta")->text(), QStringLiteral("1.74"));
        // Unlike the manager, this window's Aceitar reports whether it closed.
        ASSERT_TRUE(janela.Aceitar());
        const Registo_Laje& r = janela.Registo();
        EXPECT_DOUBLE_EQ(r.Cargas_Tramo1.Pr, 1.74);
        EXPECT_DOUBLE_EQ(r.Betonilha_Peso, 1.74);
        EXPECT_EQ(r.Betonilha_Tipo, 2);
        EXPECT_EQ(r.Betonilha_Imagem.Ver(), "2.KORMOP");
    }
    {
        // A value typed after the choice becomes Pr of span 2; the build-up keeps its weight.
        const Registo_Laje laje = orvalis_testes::Laje_De_Teste(4, 3);
        // The second argument picks the span that receives Pr.
        TFBetonilhas_RTP janela(laje, 2);
        janela.Clicar_Exemplo(5);
        auto* considerar = Filho<QLineEdit>(janela, "Carga_Considerar");
        // Clearing first matters because keyClicks types at the cursor and would append to the
        // example's value. Key events, unlike setText, also emit textEdited as real typing does.
        considerar->setText(QString());
        QTest::keyClicks(considerar, QStringLiteral("4,2"));
        ASSERT_TRUE(janela.Aceitar());
        const Registo_Laje& r = janela.Registo();
        EXPECT_DOUBLE_EQ(r.Cargas_Tramo2.Pr, 4.2);
        // The text keeps the comma, while the number is parsed as 4.2.
        EXPECT_EQ(r.Cargas_Tramo2.Pr_Texto.Ver(), "4,2");
        // The build-up weight stays the example's table value, not the typed override.
        EXPECT_DOUBLE_EQ(r.Betonilha_Peso, 4.5);
        EXPECT_TRUE(Iguais(r.Cargas_Tramo1, laje.Cargas_Tramo1));
    }
    {
        // Not a number: the window stays open and writes nothing.
        TFBetonilhas_RTP janela(orvalis_testes::Laje_De_Teste(4, 0), 1);
        // The window is shown first, so isVisible can prove that the refused Aceitar left it open.
        janela.show();
        auto* considerar = Filho<QLineEdit>(janela, "Carga_Considerar");
        considerar->setText(QString());
        QTest::keyClicks(considerar, QStringLiteral(","));
        EXPECT_FALSE(janela.Aceitar());
        EXPECT_TRUE(janela.isVisible());
        EXPECT_EQ(janela.Registo().Aceite, 0);
    }
}

// The bad loads of the screeds window ("Carga a considerar", checked when it closes) and of the
// manager's own category (Q and psi1, checked when its row is chosen): a value refused is named in
// its warning and nothing changes; an unusually high one is asked about and taken only on "Sim".
TEST(Cargas_Janelas, Valores_Recusados_E_Confirmados) {
    orvalis_testes::Aplicacao app;
    // Converts UTF-8 literals, since the warnings contain non-ASCII letters.
    const auto u = [](const char* t) { return QString::fromUtf8(t); };
    const struct {
        bool betonilha; // the screeds window; otherwise the loads manager's own row
        const char *carga, *factor;
        const char* resposta;
        QString aviso;
        bool aceite;
        double valor; // Pr, or Q, when accepted
    } casos[] = {
        {true, "-5", "", "", u("A carga da betonilha (-5 kN/m²) não pode ser negativa."), false, 0},
        {true, "nan", "", "",
         u("A carga da betonilha (\"nan\") não é um número: escreva, por exemplo, 2.45."), false, 0},
        {true, "1000", "", "Não",
         u("A carga da betonilha (1000 kN/m²) é invulgarmente alta (mais de 50 kN/m²). Confirma?"), false, 0},
        {true, "1000", "", "Sim",
         u("A carga da betonilha (1000 kN/m²) é invulgarmente alta (mais de 50 kN/m²). Confirma?"), true,
         1000},
        {true, "6,5", "", "", QString(), true, 6.5},
        {false, "-3", "0.3", "", u("A sobrecarga (-3 kN/m²) não pode ser negativa."), false, 0},
        {false, "NaN", "0.3", "", u("A sobrecarga (\"NaN\") não é um número: escreva, por exemplo, 2.45."),
         false, 0},
        {false, "3", "1,5", "", u("O coeficiente psi1 (1.5) tem de estar entre 0 e 1."), false, 0},
        {false, "3", "-0.2", "", u("O coeficiente psi1 (-0.2) tem de estar entre 0 e 1."), false, 0},
        {false, "75", "0.3", "Não",
         u("A sobrecarga (75 kN/m²) é invulgarmente alta (mais de 50 kN/m²). Confirma?"), false, 0},
        {false, "75", "0.3", "Sim",
         u("A sobrecarga (75 kN/m²) é invulgarmente alta (mais de 50 kN/m²). Confirma?"), true, 75},
        {false, "7,5", "1", "", QString(), true, 7.5},
    };
    for (const auto& c : casos) {
        const std::string nome = std::string(c.carga) + " " + c.factor + " " + c.resposta;
        const Registo_Laje laje = orvalis_testes::Laje_De_Teste(4, 0);
        // The answer given to any question box comes from the case. An empty answer is used where
        // no question is expected.
        orvalis_testes::Caixas_Mensagem caixas(QString::fromUtf8(c.resposta));
        // An empty warning means no message box at all is expected.
        const std::vector<QString> vistas = c.aviso.isEmpty() ? std::vector<QString>{} : std::vector{c.aviso};
        if (c.betonilha) {
            TFBetonilhas_RTP janela(laje, 1);
            janela.show();
            Filho<QLineEdit>(janela, "Carga_Considerar")->setText(QString::fromLatin1(c.carga));
            EXPECT_EQ(janela.Aceitar(), c.aceite) << nome;
            // The test has no loads folder: the window says so when it opens.
            std::vector<QString> textos = caixas.Textos();
            std::erase(textos, QStringLiteral("Falta ficheiro das cargas!!! "));
            EXPECT_EQ(textos, vistas) << nome;
            EXPECT_EQ(janela.Registo().Aceite, c.aceite ? 1 : 0) << nome;
            if (c.aceite) {
                EXPECT_DOUBLE_EQ(janela.Registo().Cargas_Tramo1.Pr, c.valor) << nome;
            }
            // The screeds case ends here. The manager part below is only for rows with betonilha
            // false.
            continue;
        }
        TPesos_Sobrecargas janela(laje, nullptr, Sem_Calculadoras());
        janela.show();
        Filho<QLineEdit>(janela, "Nome_Utilizador")->setText(QStringLiteral("Armazém"));
        Filho<QLineEdit>(janela, "Carga_Utilizador")->setText(QString::fromLatin1(c.carga));
        Filho<QLineEdit>(janela, "Factor_Utilizador")->setText(QString::fromLatin1(c.factor));
        // Note that "1,5" is accepted as a number but refused by range, and the warning writes it
        // as 1.5.
        EXPECT_EQ(janela.Escolher_Linha(20), c.aceite) << nome;
        EXPECT_EQ(caixas.Textos(), vistas) << nome;
        // On refusal the test slab stays on its starting row 3, whose Q of 2.0 the checks below
        // expect.
        EXPECT_EQ(Filho<QComboBox>(janela, "Lista_Sobrecargas")->currentIndex(), c.aceite ? 20 : 3) << nome;
        janela.Aceitar();
        const auto& s = janela.Registo().Sobrecarga_Tramo1;
        EXPECT_DOUBLE_EQ(s.Q, c.aceite ? c.valor : 2.0) << nome;
        EXPECT_EQ(s.Categoria_Indice, c.aceite ? 20 : 3) << nome;
    }
}

} // namespace
