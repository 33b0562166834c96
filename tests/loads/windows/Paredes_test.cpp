// The partition-wall and transverse-wall windows, driven as a user would: the labels clicked, the
// input windows answered, the message boxes read and answered.
#include "Apoio_Testes.hpp"
#include "Caixas_Mensagem.hpp"
#include "core/UN_VarGlobal.hpp"
#include "loads/windows/Entradas_Valor.hpp"
#include "loads/windows/UParedes_Divisorias.hpp"
#include "loads/windows/UParedes_Transversais.hpp"
#include "loads/windows/UTipo_Parede.hpp"
#include "ui/Apoio_Janelas.hpp"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace orvalis;
using orvalis_testes::Caixas_Mensagem;
using orvalis_testes::Esperar;
using orvalis_testes::Laje_De_Teste;
using orvalis_testes::Quando_Aberta;

namespace {

// A small loads folder: the pictures these windows open, drawn plain and packed.
class Paredes_Janelas : public ::testing::Test {
protected:
    // Points the global loads path at the temporary folder for this test, keeping the old value
    // for TearDown. It then writes one packed picture for each name the windows look up; "P5_2" is
    // not among them, which the missing-picture test depends on.
    void SetUp() override {
        antes_ = Var_Global().Caminho_Cargas;
        Var_Global().Caminho_Cargas = pasta_.Caminho.string() + "/";
        for (const char* nome : {"P12_2", "PD12_2", "PT12_2", "PDA", "PTA", "P3_2", "PD3_2", "PT3_2",
                                 "aum_p1", "aum_p2", "aum_p3"})
            Imagem(nome);
    }
    // Restores the loads path so later tests see the folder they had before.
    void TearDown() override { Var_Global().Caminho_Cargas = antes_; }

    // Draws a 300x200 picture labelled with its name, saves it as a BMP, packs it into
    // "<name>.KORMOP" and deletes the BMP, so only the packed file is left. A failed ASSERT here
    // ends only this helper, not SetUp.
    void Imagem(const std::string& nome) {
        QImage i(300, 200, QImage::Format_RGB32);
        i.fill(QColor(200, 120, 90));
        QPainter(&i).drawText(i.rect(), Qt::AlignCenter, QString::fromStdString(nome));
        const auto simples = pasta_ / (nome + ".bmp");
        ASSERT_TRUE(i.save(QString::fromStdString(simples.string()), "BMP"));
        ASSERT_EQ(Empacotar(simples, pasta_ / (nome + ".KORMOP")), Resultado_Pacote::Feito);
        std::filesystem::remove(simples);
    }

    orvalis_testes::Aplicacao app_;
    orvalis_testes::Pasta_Temporaria pasta_;
    std::string antes_;
};

// Finds a direct or nested child of type T by object name. A missing child is recorded as a test
// failure and null is returned.
template <class T> T* Filho(QWidget* janela, const char* nome) {
    auto* w = janela->findChild<T*>(QString::fromLatin1(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

// Clicks the label that opens an input window and types the text in it: Enter, or the exit picture
// when `texto` is null.
void Escrever_Em(QWidget* janela, const char* rotulo, const char* texto) {
    // The handler is registered before the click because the input window opens from inside that
    // click.
    Quando_Aberta<Entrada_Valor>([texto](Entrada_Valor* e) {
        // A null text means the user leaves through the input window's "Sair" button without
        // typing anything.
        if (texto == nullptr) {
            e->findChild<QToolButton*>(QStringLiteral("Sair"))->click();
            return;
        }
        // Types the text, then presses Return to submit it as the user would.
        e->Caixa()->setText(QString::fromUtf8(texto));
        QTest::keyClick(e->Caixa(), Qt::Key_Return);
    });
    QTest::mouseClick(Filho<QLabel>(janela, rotulo), Qt::LeftButton);
}

// Reads a label if one exists with that name; otherwise reads the line edit with that name, such
// as "Caixa_X".
QString Texto(QWidget* janela, const char* nome) {
    if (auto* l = janela->findChild<QLabel*>(QString::fromLatin1(nome))) return l->text();
    return Filho<QLineEdit>(janela, nome)->text();
}

// Closing through "Fechar" must hide the window and leave the record marked as accepted (Aceite ==
// 1); the record is returned by value for checking after the window goes away.
template <class Janela> Registo_Laje Fechar(Janela& janela) {
    Filho<QToolButton>(&janela, "Fechar")->click();
    EXPECT_TRUE(Esperar([&] { return !janela.isVisible(); }));
    EXPECT_EQ(janela.Registo().Aceite, 1);
    return janela.Registo();
}

// The shared invalid-number warning as a QString, built with its explicit length.
const QString Aviso_Invalido = QString::fromUtf8(Aviso_Numero_Invalido.data(), Aviso_Numero_Invalido.size());

struct Caso_Entrada {
    const char* texto;  // typed in the input window; null: its exit picture
    const char* mostra; // the label afterwards
    QString aviso;      // the message shown, empty for none
};

// The height is accepted from 0 to 6 inclusive and shown to two decimals, padded to ten characters
// ("6" becomes "      6.00"). A value out of range gives the range warning and rewrites the label
// with the old 2.70 in padded form. Unreadable text or leaving the window keeps the record's own
// unpadded "2.70". The stored text always matches the label.
TEST_F(Paredes_Janelas, AlturaEntre0e6) {
    const Caso_Entrada casos[] = {
        {"6.5", "      2.70", QStringLiteral(" Valor deverá ser entre 0 e 6 Metros")},
        {"-0.01", "      2.70", QStringLiteral(" Valor deverá ser entre 0 e 6 Metros")},
        {"6", "      6.00", {}},
        {"abc", "2.70", Aviso_Invalido},
        {",", "2.70", Aviso_Invalido},
        {nullptr, "2.70", {}},
    };
    // Each case gets a fresh window and a fresh watcher of message boxes, so the warnings counted
    // belong to that case alone.
    for (const Caso_Entrada& c : casos) {
        const char* descricao = c.texto ? c.texto : "(sair)";
        TParedes_Divisorias janela(Laje_De_Teste(), 1);
        janela.show();
        Caixas_Mensagem caixas;
        Escrever_Em(&janela, "Altura", c.texto);
        EXPECT_EQ(Texto(&janela, "Altura"), QString::fromLatin1(c.mostra)) << descricao;
        EXPECT_EQ(caixas.Textos(), c.aviso.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.aviso})
            << descricao;
        EXPECT_EQ(Fechar(janela).Divisoria_Altura_Texto.Win1252(), c.mostra) << descricao;
    }
}

// The angle is accepted from -60 to 60 inclusive and stored with no decimals, padded to six
// characters: "12.7" and "12,7" both become "    13". A value out of range resets the label to "
// 0.00" and shows the range warning.
TEST_F(Paredes_Janelas, AnguloEntreMenos60e60GuardadoSemDecimais) {
    const QString fora = QStringLiteral(" Valor deverá ser entre -60 e 60 Graus");
    const Caso_Entrada casos[] = {
        {"61", "      0.00", fora}, {"60.5", "      0.00", fora}, {"60", "    60", {}},
        {"-60", "   -60", {}},      {"12.7", "    13", {}},       {"12,7", "    13", {}},
        {"a", "0", Aviso_Invalido}, {nullptr, "0", {}},
    };
    for (const Caso_Entrada& c : casos) {
        const char* descricao = c.texto ? c.texto : "(sair)";
        TParedes_Transversais janela(Laje_De_Teste(), 1);
        janela.show();
        Caixas_Mensagem caixas;
        Escrever_Em(&janela, "Angulo", c.texto);
        EXPECT_EQ(Texto(&janela, "Angulo"), QString::fromLatin1(c.mostra)) << descricao;
        EXPECT_EQ(caixas.Textos(), c.aviso.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.aviso})
            << descricao;
        EXPECT_EQ(Fechar(janela).Transversal_Alfa_Texto.Win1252(), c.mostra) << descricao;
    }
}

// The distance of a wall in span 2 is bounded by L2, in its input window and in the "x =..." box.
TEST_F(Paredes_Janelas, DistanciaNoTramo2LimitadaPorL2) {
    // The warning text carries L2 formatted as 3.00, taken from the slab built with 4 and 3. Both
    // ways of entering the distance are tried: the input window opened from the "Distancia" label,
    // and Return in the "Caixa_X" box. The bound is inclusive: 3.5 is refused and both the text
    // and X2 are reset to 0, while 3 is kept.
    const QString fora = QStringLiteral(" Valor deverá ser entre 0.00 e 3.00 Metros");
    for (bool na_caixa : {false, true}) {
        for (const Caso_Entrada& c :
             {Caso_Entrada{"3.5", "      0.00", fora}, Caso_Entrada{"3", "      3.00", {}}}) {
            TParedes_Transversais janela(Laje_De_Teste(4, 3), 2);
            janela.show();
            Caixas_Mensagem caixas;
            if (na_caixa) {
                auto* x = Filho<QLineEdit>(&janela, "Caixa_X");
                x->setText(QString::fromLatin1(c.texto));
                QTest::keyClick(x, Qt::Key_Return);
            } else {
                Escrever_Em(&janela, "Distancia", c.texto);
            }
            EXPECT_EQ(caixas.Textos(),
                      c.aviso.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.aviso})
                << c.texto << " " << na_caixa;
            EXPECT_EQ(Texto(&janela, "Caixa_X"), QString::fromLatin1(c.mostra)) << c.texto << " " << na_caixa;
            const Registo_Laje r = Fechar(janela);
            EXPECT_EQ(r.Transversal_X2_Texto.Win1252(), c.mostra);
            EXPECT_DOUBLE_EQ(r.Transversal_X2, c.aviso.isEmpty() ? 3.0 : 0.0);
        }
    }
}

// Span 2 writes its own load and distance; every field of span 1 keeps its bytes.
TEST_F(Paredes_Janelas, Tramo2EscreveSoOsCamposDoTramo2) {
    // Span 1 gets distinctive values, so that a write by a span 2 window to any span 1 field shows
    // up as a change.
    Registo_Laje laje = Laje_De_Teste(4, 3);
    laje.Cargas_Tramo1.Pd_Texto.Escrever(" 1.1");
    laje.Cargas_Tramo1.Pd = 1.1;
    laje.Cargas_Tramo1.Pt_Texto.Escrever(" 2.2");
    laje.Cargas_Tramo1.Pt = 2.2;
    laje.Transversal_X1_Texto.Escrever(" 1.5");
    laje.Transversal_X1 = 1.5;
    const auto mesmo_tramo1 = [&laje](const Registo_Laje& r) {
        // memcmp compares every byte of the span 1 loads, text buffers included, so even a rewrite
        // of the same text in a different form fails the check.
        EXPECT_EQ(std::memcmp(&r.Cargas_Tramo1, &laje.Cargas_Tramo1, sizeof laje.Cargas_Tramo1), 0);
        EXPECT_EQ(std::memcmp(&r.Transversal_X1_Texto, &laje.Transversal_X1_Texto,
                              sizeof laje.Transversal_X1_Texto),
                  0);
        EXPECT_DOUBLE_EQ(r.Transversal_X1, 1.5);
    };

    TParedes_Divisorias divisorias(laje, 2);
    divisorias.show();
    // The span 2 window shows span 2's own load (" 0"), not the 1.1 stored for span 1.
    EXPECT_EQ(Texto(&divisorias, "Carga_Considerar"), QStringLiteral(" 0")); // span 2's own load
    Escrever_Em(&divisorias, "Altura", "3");
    auto* considerar = Filho<QLineEdit>(&divisorias, "Carga_Considerar");
    // Typed with a comma; the record keeps the text exactly as typed ("1,75") and the value 1.75.
    considerar->setText(QStringLiteral("1,75"));
    QTest::keyClick(considerar, Qt::Key_Return);
    Registo_Laje r = Fechar(divisorias);
    EXPECT_EQ(r.Cargas_Tramo2.Pd_Texto.Win1252(), "1,75");
    EXPECT_DOUBLE_EQ(r.Cargas_Tramo2.Pd, 1.75);
    EXPECT_DOUBLE_EQ(r.Divisoria_Altura, 3.0);
    mesmo_tramo1(r);

    TParedes_Transversais transversais(laje, 2);
    transversais.show();
    Escrever_Em(&transversais, "Distancia", "2,5");
    auto* p = Filho<QLineEdit>(&transversais, "Caixa_P");
    p->setText(QStringLiteral("4,5"));
    QTest::keyClick(p, Qt::Key_Return);
    r = Fechar(transversais);
    EXPECT_DOUBLE_EQ(r.Cargas_Tramo2.Pt, 4.5);
    EXPECT_DOUBLE_EQ(r.Transversal_X2, 2.5);
    // Unlike the typed load, the distance text is reformatted and padded: "2,5" is stored as "
    // 2.50".
    EXPECT_EQ(r.Transversal_X2_Texto.Win1252(), "      2.50");
    mesmo_tramo1(r);
}

// The proposed load is height × weight × Cr: 3.00 × 2.0 × 0.40 = 2.40. End selects the last
// option, " 40%", which is stored as index 2 and Cr 0.4; the load to use follows the proposal into
// Pd and Divisoria_Q.
TEST_F(Paredes_Janelas, CargaPropostaAlturaVezesPesoVezesCr) {
    Registo_Laje laje = Laje_De_Teste();
    laje.Divisoria_Peso = 2.0;
    TParedes_Divisorias janela(laje, 1);
    janela.show();
    Escrever_Em(&janela, "Altura", "3,00");
    auto* cr = Filho<QComboBox>(&janela, "Cr");
    cr->setFocus();
    QTest::keyClick(cr, Qt::Key_End); // 40 %
    EXPECT_EQ(cr->currentText(), QStringLiteral(" 40%"));
    EXPECT_EQ(Texto(&janela, "Carga_Proposta"), QStringLiteral("    2.40"));
    EXPECT_EQ(Texto(&janela, "Carga_Considerar"), QStringLiteral("    2.40"));
    const Registo_Laje r = Fechar(janela);
    EXPECT_DOUBLE_EQ(r.Cargas_Tramo1.Pd, 2.4);
    EXPECT_DOUBLE_EQ(r.Divisoria_Q, 2.4);
    EXPECT_DOUBLE_EQ(r.Divisoria_Cr, 0.4);
    EXPECT_EQ(r.Divisoria_Cr_Indice, 2);
}

// A type clicked in the picker, then "No" to the leave question: the picker returns not accepted and
// the partition window leaves the record as it leaves it without opening the picker. The exit
// picture and the close box ask with their own title and colour.
TEST_F(Paredes_Janelas, SeletorRespondidoNaoNaoMudaORegisto) {
    // A record whose stored loads are the proposal of its height, weight and Cr (2.70 x 1.50 x 0.30),
    // as the window works it out again when the picker returns.
    Registo_Laje laje = Laje_De_Teste();
    // Pd and its text are set to the same 1.22 that the window shows after recomputing. The
    // reference record comes from closing a window that never opened the picker, so the comparison
    // below covers whatever that recompute writes.
    laje.Cargas_Tramo1.Pd_Texto.Escrever("    1.22");
    laje.Cargas_Tramo1.Pd = 1.22;
    laje.Divisoria_Q_Texto.Escrever("    1.22");
    TParedes_Divisorias sem_seletor(laje, 1);
    sem_seletor.show();
    const Registo_Laje referencia = Fechar(sem_seletor);

    struct Caso {
        bool pela_imagem;
        QString titulo;
        QColor fundo;
    };
    // The two ways out of the picker ask the same question with different looks: its "Sair"
    // picture uses the title "! ATENÇÃO !" on grey, and closing the window uses "!!! ATENÇÃO !!!"
    // on green; both use white text.
    for (const Caso& c : {Caso{true, QStringLiteral("! ATENÇÃO !"), QColor(141, 141, 141)},
                          Caso{false, QStringLiteral("!!! ATENÇÃO !!!"), QColor(1, 141, 78)}}) {
        TParedes_Divisorias janela(laje, 1);
        janela.show();
        // Every message box in this case is answered with the button whose text contains "Não".
        Caixas_Mensagem caixas(QStringLiteral("Não"));
        int resultado = -1;
        // Captures the picker's result through finished. Checks the starting type name, then that
        // clicking type 3 updates both the name and the weight (2.23) before the picker is left.
        Quando_Aberta<TTipo_Parede>([&](TTipo_Parede* seletor) {
            QObject::connect(seletor, &QDialog::finished, [&resultado](int r) { resultado = r; });
            EXPECT_EQ(Texto(seletor, "Nome"), QStringLiteral("Bloco 500x100x200"));
            Filho<QToolButton>(seletor, "Tipo_3")->click();
            EXPECT_EQ(Texto(seletor, "Nome"), QStringLiteral("Parede Simples Tijolo 15"));
            EXPECT_EQ(Texto(seletor, "Carga_Considerar"), QStringLiteral(" 2.23 "));
            if (c.pela_imagem)
                Filho<QToolButton>(seletor, "Sair")->click();
            else
                seletor->close();
        });
        // Here a double-click on the wall picture opens the picker; the transverse test opens it
        // with a single click.
        QTest::mouseDClick(Filho<QLabel>(&janela, "Imagem_Parede"), Qt::LeftButton);
        EXPECT_EQ(resultado, QDialog::Rejected);
        ASSERT_EQ(caixas.Vistas.size(), 1u);
        EXPECT_EQ(caixas.Vistas[0].Titulo, c.titulo);
        EXPECT_EQ(caixas.Vistas[0].Texto, QStringLiteral("Guardar os dados ? "));
        EXPECT_EQ(caixas.Vistas[0].Fundo, c.fundo);
        EXPECT_EQ(caixas.Vistas[0].Texto_Cor, QColor(Qt::white));
        // The whole record must match the reference byte for byte, so "Não" undoes the type
        // clicked in the picker.
        EXPECT_TRUE(orvalis_testes::Mesmos_Bytes(Fechar(janela), referencia)) << c.titulo.toStdString();
    }
}

// "Sim" to the leave question keeps the type clicked: the window shows it and stores it.
TEST_F(Paredes_Janelas, SeletorRespondidoSimGuardaOTipo) {
    TParedes_Transversais janela(Laje_De_Teste(), 1);
    janela.show();
    // Each message box here is answered "Sim", so the type clicked is kept.
    Caixas_Mensagem caixas(QStringLiteral("Sim"));
    Quando_Aberta<TTipo_Parede>([](TTipo_Parede* seletor) {
        Filho<QToolButton>(seletor, "Tipo_3")->click();
        Filho<QToolButton>(seletor, "Sair")->click();
    });
    QTest::mouseClick(Filho<QLabel>(&janela, "Imagem_Parede"), Qt::LeftButton);
    EXPECT_EQ(caixas.Vistas.size(), 1u);
    EXPECT_EQ(Texto(&janela, "Nome"), QStringLiteral("Parede Simples Tijolo 15"));
    // The load shown is the new weight times the height: 2.23 × 2.70 = 6.021, shown as "    6.02".
    EXPECT_EQ(Texto(&janela, "Caixa_Qc"), QStringLiteral("    6.02")); // 2.23 x 2.70
    const Registo_Laje r = Fechar(janela);
    EXPECT_EQ(r.Transversal_Tipo, 3);
    // The stored picture name is built from the type number: "PT3_2.KORMOP", one of the files the
    // fixture packs.
    EXPECT_EQ(r.Transversal_Imagem.Win1252(), "PT3_2.KORMOP");
    EXPECT_DOUBLE_EQ(r.Transversal_Peso, 2.23);
    EXPECT_EQ(r.Divisoria_Tipo, 12); // the partition walls keep theirs
}

// Pictures missing from the loads folder: the picker says so, and the type clicked is still chosen.
TEST_F(Paredes_Janelas, SeletorSemImagensAvisaEEscolheNaMesma) {
    // The warning appears only after show returns and is then answered by the watcher's timer, so
    // the test polls until one box has been seen. Clicking type 7, which also has no picture, adds
    // a second warning naming the wall. Saving still accepts type 7 with its weight of 2.94.
    Registo_Laje laje = Laje_De_Teste();
    laje.Divisoria_Tipo = 5; // no "P5_2" in the folder
    TTipo_Parede seletor(laje, Modo_Parede::Divisoria);
    Caixas_Mensagem caixas;
    seletor.show();
    ASSERT_TRUE(Esperar([&] { return caixas.Vistas.size() == 1; }));
    EXPECT_EQ(caixas.Vistas[0].Texto, QStringLiteral("Falta ficheiro das cargas!!! "));
    Filho<QToolButton>(&seletor, "Tipo_7")->click();
    ASSERT_EQ(caixas.Vistas.size(), 2u);
    EXPECT_EQ(caixas.Vistas[1].Texto, QStringLiteral(" Falta imagem da parede Parede Dupla Tijolo 11 + 11"));
    EXPECT_FALSE(seletor.A_Aumentar());
    Filho<QToolButton>(&seletor, "Guardar")->click();
    EXPECT_TRUE(seletor.Aceite());
    EXPECT_EQ(seletor.Escolha().Registo().Divisoria_Tipo, 7);
    EXPECT_DOUBLE_EQ(seletor.Escolha().Registo().Divisoria_Peso, 2.94);
}

// A load or weight typed in a box, through the program's check of loads: a value refused gets its
// warning naming the load, the box shows its value again and the window stays open (closing again
// then keeps the value it had); an unusually high one is asked about, and taken only on "Sim".
TEST_F(Paredes_Janelas, CaixasDeCargasRecusamOuPerguntam) {
    // One row per text typed straight into a load or weight box before the close or save click.
    // The expected messages come from the same check the first test file exercises.
    struct Caso {
        int janela; // 0 partition walls, 1 transverse walls, 2 picker (saved with its save picture)
        double l2;  // 0: one span, the messages name none
        const char* caixa;
        const char* texto;
        const char* resposta; // the button that answers the box ("" for a warning's OK)
        QString aviso;
        double tomado; // the value in the record when the first click closed the window; -1 when not
    };
    // Converts UTF-8 literals, which are needed for accented messages and for "m²".
    const auto u = [](const char* t) { return QString::fromUtf8(t); };
    // Worked bounds: 50 is accepted with no question because the bound is inclusive, and 80 kN/m
    // passes a transverse wall because its bound is 100. The same 80 as a picker weight is asked
    // about, since the weight bound is 50.
    const Caso casos[] = {
        {0, 0, "Carga_Considerar", "abc", "",
         u("A carga das paredes divisórias (\"abc\") não é um número: escreva, por exemplo, 2.45."), -1},
        {0, 0, "Carga_Considerar", ",", "",
         u("A carga das paredes divisórias (\",\") não é um número: escreva, por exemplo, 2.45."), -1},
        {0, 0, "Carga_Considerar", "nan", "",
         u("A carga das paredes divisórias (\"nan\") não é um número: escreva, por exemplo, 2.45."), -1},
        {0, 0, "Carga_Considerar", "-1", "",
         u("A carga das paredes divisórias (-1 kN/m²) não pode ser negativa."), -1},
        {0, 4, "Carga_Considerar", "-1", "",
         u("A carga das paredes divisórias do tramo 1 (-1 kN/m²) não pode ser negativa."), -1},
        {0, 0, "Carga_Considerar", "1000", "Não",
         u("A carga das paredes divisórias (1000 kN/m²) é invulgarmente alta (mais de 50 kN/m²). Confirma?"),
         -1},
        {0, 0, "Carga_Considerar", "1000", "Sim",
         u("A carga das paredes divisórias (1000 kN/m²) é invulgarmente alta (mais de 50 kN/m²). Confirma?"),
         1000},
        {0, 0, "Carga_Considerar", "50", "", QString(), 50},
        {1, 0, "Caixa_P", "2,4,5", "",
         u("A carga da parede transversal (\"2,4,5\") não é um número: escreva, por exemplo, 2.45."), -1},
        {1, 0, "Caixa_P", "-3", "", u("A carga da parede transversal (-3 kN/m) não pode ser negativa."), -1},
        {1, 0, "Caixa_P", "150", "Não",
         u("A carga da parede transversal (150 kN/m) é invulgarmente alta (mais de 100 kN/m). Confirma?"),
         -1},
        {1, 0, "Caixa_P", "150", "Sim",
         u("A carga da parede transversal (150 kN/m) é invulgarmente alta (mais de 100 kN/m). Confirma?"),
         150},
        {1, 0, "Caixa_P", "80", "", QString(), 80},
        {1, 0, "Caixa_X", "x", "", Aviso_Invalido, -1},
        {2, 0, "Carga_Considerar", "kN", "",
         u("O peso da parede divisória (\"kN\") não é um número: escreva, por exemplo, 2.45."), -1},
        {2, 0, "Carga_Considerar", "-2", "",
         u("O peso da parede divisória (-2 kN/m²) não pode ser negativo."), -1},
        {2, 0, "Carga_Considerar", "80", "Não",
         u("O peso da parede divisória (80 kN/m²) é invulgarmente alto (mais de 50 kN/m²). Confirma?"), -1},
        {2, 0, "Carga_Considerar", "80", "Sim",
         u("O peso da parede divisória (80 kN/m²) é invulgarmente alto (mais de 50 kN/m²). Confirma?"), 80},
    };
    // The name joins the box, the quoted text and the answer, so a failing row can be identified.
    for (const Caso& c : casos) {
        const std::string nome = std::string(c.caixa) + " \"" + c.texto + "\" " + c.resposta;
        const Registo_Laje laje = Laje_De_Teste(4, c.l2);
        std::unique_ptr<QDialog> janela;
        if (c.janela == 0) janela = std::make_unique<TParedes_Divisorias>(laje, 1);
        if (c.janela == 1) janela = std::make_unique<TParedes_Transversais>(laje, 1);
        if (c.janela == 2) janela = std::make_unique<TTipo_Parede>(laje, Modo_Parede::Divisoria);
        janela->show();
        auto* caixa = Filho<QLineEdit>(janela.get(), c.caixa);
        // The box's text before typing is kept, so the test can check that a refusal puts it back.
        const QString antes = caixa->text();
        caixa->setText(QString::fromLatin1(c.texto));
        // The watcher starts after typing and before the click; an empty answer clicks each box's
        // first button, which is a warning's OK.
        Caixas_Mensagem caixas(QString::fromUtf8(c.resposta));
        // The picker saves through "Guardar"; the two wall windows close through "Fechar".
        auto* botao = Filho<QToolButton>(janela.get(), c.janela == 2 ? "Guardar" : "Fechar");
        botao->click();
        const std::vector<QString> vistas = c.aviso.isEmpty() ? std::vector<QString>{} : std::vector{c.aviso};
        EXPECT_EQ(caixas.Textos(), vistas) << nome;
        // When the value is taken, the window closes on the first click and the record holds the
        // typed value: span 1's Pd or Pt, or the picker's chosen partition weight.
        if (c.tomado >= 0) {
            EXPECT_TRUE(Esperar([&] { return !janela->isVisible(); })) << nome;
            double valor = 0;
            if (c.janela == 0) valor = static_cast<TParedes_Divisorias&>(*janela).Registo().Cargas_Tramo1.Pd;
            if (c.janela == 1)
                valor = static_cast<TParedes_Transversais&>(*janela).Registo().Cargas_Tramo1.Pt;
            if (c.janela == 2) valor = static_cast<TTipo_Parede&>(*janela).Escolha().Registo().Divisoria_Peso;
            EXPECT_DOUBLE_EQ(valor, c.tomado) << nome;
            continue;
        }
        // When the value is refused, the window stays open with the old text back in the box. A
        // second click then closes it and shows no further box, because the restored value passes
        // the check.
        EXPECT_TRUE(janela->isVisible()) << nome;
        EXPECT_EQ(caixa->text(), antes) << nome;
        botao->click();
        EXPECT_TRUE(Esperar([&] { return !janela->isVisible(); })) << nome;
        EXPECT_EQ(caixas.Vistas.size(), vistas.size()) << nome;
    }
}

} // namespace
