/*
 * Tests the load editing models behind the loads windows. Each model is built from a slab record
 * and the span it edits (1 or 2). It takes clicks and typed texts, and Aceitar returns the updated
 * record with the other span's values as they were. Modelo_Pesos_Sobrecargas picks imposed-load
 * categories from Tabela_Sobrecargas or a user row. The partition and transverse wall models
 * compute wall loads and receive a type chosen in Modelo_Tipo_Parede, and Modelo_Betonilhas picks
 * screed build-ups. Free functions check typed heights, angles, distances and numbers, and return
 * a formatted text with an optional warning.
 */
#include "Apoio_Testes.hpp"
#include "core/Codificacao.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/Projecto_Record.hpp"
#include "loads/Tabelas_Cargas.hpp"
#include "loads/UBetonilhas_RTP.hpp"
#include "loads/UGestorCarregamentos.hpp"
#include "loads/UParedes_Divisorias.hpp"
#include "loads/UParedes_Transversais.hpp"
#include "loads/Validar_Cargas.hpp"

#include <gtest/gtest.h>

using namespace orvalis;
using orvalis_testes::Laje_De_Teste;

// Q and Psi1 come from the table row, but the Psi1 text need not match the number: row 19 holds
// 0.6 and prints "0.5".
TEST(Sobrecargas, LinhasDaTabela) {
    const struct {
        int linha;
        double q, psi1;
        const char* psi1_texto;
    } casos[] = {{7, 6.0, 0.3, "0.3"}, {19, 6.0, 0.6, "0.5"}, {0, 0.3, 0.2, "0.2"}, {12, 5.0, 0.7, "0.7"}};
    for (const auto& c : casos) {
        // A fresh model per case, so one row's acceptance does not carry into the next.
        Modelo_Pesos_Sobrecargas m(Laje_De_Teste(), 1);
        m.Seleccionar_Linha(c.linha);
        const Registo_Laje& r = m.Aceitar();
        EXPECT_EQ(r.Aceite, 1);
        EXPECT_DOUBLE_EQ(r.Sobrecarga_Tramo1.Q, c.q) << c.linha;
        EXPECT_DOUBLE_EQ(r.Sobrecarga_Tramo1.Psi1, c.psi1) << c.linha;
        EXPECT_EQ(r.Sobrecarga_Tramo1.Psi1_Texto.Win1252(), c.psi1_texto) << c.linha;
        EXPECT_EQ(r.Sobrecarga_Tramo1.Categoria_Indice, c.linha);
        EXPECT_EQ(r.Sobrecarga_Tramo1.Categoria.Utf8(), Tabela_Sobrecargas[c.linha].Categoria);
    }
}

// A user category becomes list item 20, after the table rows. Its decimal commas are read as
// points, while the texts keep the comma as typed.
TEST(Sobrecargas, CategoriaDoUtilizadorComVirgulaDecimal) {
    Modelo_Pesos_Sobrecargas m(Laje_De_Teste(4, 4), 2);
    m.Seleccionar_Utilizador("Ginásio", "7,5", "0,45");
    const Registo_Laje r = m.Aceitar();
    EXPECT_DOUBLE_EQ(r.Sobrecarga_Tramo2.Q, 7.5);
    EXPECT_DOUBLE_EQ(r.Sobrecarga_Tramo2.Psi1, 0.45);
    EXPECT_EQ(r.Sobrecarga_Tramo2.Q_Texto.Win1252(), "7,5 kN ");
    EXPECT_EQ(r.Sobrecarga_Tramo2.Categoria.Win1252(), "Gin\xE1sio");
    EXPECT_EQ(r.Sobrecarga_Tramo2.Categoria_Indice, 20);
    EXPECT_EQ(m.Itens_Lista()[20], "Ginásio           7,5 kN          Psi 1 = 0,45");
    EXPECT_EQ(r.Sobrecarga_Tramo1.Categoria_Indice, 3); // span 1 untouched
}

// The span 2 button shows only when L2 is not zero and the model is editing span 1.
TEST(Sobrecargas, BotaoTramo2ERotulos) {
    EXPECT_FALSE(Modelo_Pesos_Sobrecargas(Laje_De_Teste(4, 0), 1).Mostrar_Tramo2());
    EXPECT_TRUE(Modelo_Pesos_Sobrecargas(Laje_De_Teste(4, 4), 1).Mostrar_Tramo2());
    EXPECT_FALSE(Modelo_Pesos_Sobrecargas(Laje_De_Teste(4, 4), 2).Mostrar_Tramo2());
    const Modelo_Pesos_Sobrecargas m(Laje_De_Teste(), 1);
    EXPECT_EQ(m.Rotulo_Pr(), "2.5 kN/m2");
    EXPECT_EQ(m.Rotulo_Pt(), "0 kN/m");
    EXPECT_EQ(m.Rotulo_X(), "0.00 m");
    // When editing span 2, the distance label holds no number, only the unit.
    EXPECT_EQ(Modelo_Pesos_Sobrecargas(Laje_De_Teste(), 2).Rotulo_X(), " m    ");
}

// Receber ignores a record whose Aceite is 0, so a sub-window closed without accepting changes
// nothing. An accepted record replaces the model's record and marks it as changed.
TEST(Sobrecargas, SubJanelaSoDevolveQuandoAceita) {
    Modelo_Pesos_Sobrecargas m(Laje_De_Teste(), 1);
    Registo_Laje copia = m.Registo();
    copia.Cargas_Tramo1.Pr = 9;
    copia.Aceite = 0;
    m.Receber(copia);
    EXPECT_DOUBLE_EQ(m.Registo().Cargas_Tramo1.Pr, 2.5);
    copia.Aceite = 1;
    m.Receber(copia);
    EXPECT_DOUBLE_EQ(m.Registo().Cargas_Tramo1.Pr, 9);
    EXPECT_TRUE(m.Alterado());
}

// Proposed load = height x weight x Cr: 3 x 2.0 x 0.4 = 2.40, with Cr index 2 giving 0.4. The
// typed 1,8 goes into Pd, while Divisoria_Q keeps the 2.40 proposal.
TEST(Paredes_Divisorias, CargaPropostaAlturaVezesPesoVezesCr) {
    Registo_Laje r = Laje_De_Teste();
    r.Divisoria_Peso = 2.0;
    Modelo_Paredes_Divisorias m(r, 1);
    EXPECT_FALSE(m.Mudar_Altura("3").has_value());
    m.Mudar_Cr(2);
    EXPECT_EQ(m.Carga_Proposta(), "    2.40");
    EXPECT_EQ(m.Carga_Considerar(), "    2.40");
    m.Definir_Carga_Considerar("1,8");
    // Accepting a copy leaves m untouched for the change checked below.
    const Registo_Laje a = Modelo_Paredes_Divisorias(m).Aceitar();
    EXPECT_DOUBLE_EQ(a.Cargas_Tramo1.Pd, 1.8);
    EXPECT_DOUBLE_EQ(a.Divisoria_Q, 2.4);
    EXPECT_DOUBLE_EQ(a.Divisoria_Cr, 0.4);
    EXPECT_EQ(a.Divisoria_Cr_Indice, 2);
    EXPECT_EQ(a.Divisoria_Altura_Texto.Win1252(), "      3.00");
    // A later change replaces the typed value with the new proposal.
    m.Mudar_Cr(0);
    // Cr index 0 is 0.30, so the new proposal is 3 x 2.0 x 0.30 = 1.80.
    EXPECT_EQ(m.Carga_Considerar(), "    1.80");
}

// Heights from 0 to 6 inclusive pass and are formatted to ten characters. Outside that range, the
// previous text 2.70 comes back with the warning. An unreadable text is read as 0 and accepted.
TEST(Paredes_Divisorias, AlturaEntre0e6) {
    const struct {
        const char* texto;
        bool aceite;
        const char* resultado;
    } casos[] = {{"6", true, "      6.00"},
                 {"0", true, "      0.00"},
                 {"6.01", false, "      2.70"},
                 {"-0.01", false, "      2.70"},
                 {"abc", true, "      0.00"}};
    for (const auto& c : casos) {
        const auto r = Validar_Altura_Parede(c.texto, "2.70");
        EXPECT_EQ(!r.Aviso.has_value(), c.aceite) << c.texto;
        EXPECT_EQ(r.Texto, c.resultado) << c.texto;
        if (r.Aviso) {
            EXPECT_EQ(*r.Aviso, " Valor deverá ser entre 0 e 6 Metros");
        }
    }
}

// The selector opens on the record's type 12, so clicking 12 reports no change, while clicking 21
// does.
TEST(Paredes_Divisorias, EscolhaDoTipoNoSelector) {
    Modelo_Tipo_Parede seletor(Laje_De_Teste(), Modo_Parede::Divisoria);
    EXPECT_EQ(seletor.Tipo(), 12);
    EXPECT_FALSE(seletor.Clicar_Tipo(12)); // the type already shown
    EXPECT_TRUE(seletor.Clicar_Tipo(21));
    EXPECT_EQ(seletor.Peso_Proposto(), " 3.92");
    EXPECT_EQ(seletor.Peso_Considerar(), " 3.92");
    // Leaving asks only while a click is unsaved; Guardar writes the type, weight, name and large
    // picture into the selector's record.
    EXPECT_TRUE(seletor.Perguntar_Ao_Sair());
    seletor.Guardar();
    EXPECT_FALSE(seletor.Perguntar_Ao_Sair());
    EXPECT_EQ(seletor.Registo().Divisoria_Tipo, 21);
    EXPECT_DOUBLE_EQ(seletor.Registo().Divisoria_Peso, 3.92);
    EXPECT_EQ(seletor.Registo().Divisoria_Nome.Win1252(), "Blocos 500x250x200 + 500x150x200");
    EXPECT_EQ(seletor.Registo().Divisoria_Imagem_Grande.Win1252(), "P21_2.KORMOP");

    // Span 2's model takes the saved type 21 and its weight from the selector.
    Modelo_Paredes_Divisorias m(Laje_De_Teste(), 2);
    m.Receber_Tipo(seletor);
    EXPECT_EQ(m.Tipo(), 21);
    EXPECT_EQ(m.Imagem_Parede(), ""); // types 20 and 21 have no wall picture
    // height 2.70 x 3.92 x 0.30
    EXPECT_EQ(m.Carga_Proposta(), "    3.18");
    const Registo_Laje a = m.Aceitar();
    EXPECT_DOUBLE_EQ(a.Cargas_Tramo2.Pd, 3.18);
    EXPECT_EQ(a.Divisoria_Imagem.Win1252(), "PD21_2.KORMOP");
    // Span 1's Pd stays 0, because only span 2 was edited.
    EXPECT_DOUBLE_EQ(a.Cargas_Tramo1.Pd, 0.0);
}

// The picker opened a second time in the same window starts from the type saved the first time,
// in both windows.
TEST(Paredes_Divisorias, SegundaEscolhaPartDaPrimeira) {
    // Each pass builds the selectors from the window's current record, so the second pass opens on
    // type 3, saved in the first pass.
    Modelo_Paredes_Divisorias d(Laje_De_Teste(), 1);
    Modelo_Paredes_Transversais t(Laje_De_Teste(), 1);
    for (int k : {3, 17}) {
        Modelo_Tipo_Parede sd(d.Registo(), Modo_Parede::Divisoria);
        Modelo_Tipo_Parede st(t.Registo(), Modo_Parede::Transversal);
        EXPECT_EQ(sd.Tipo(), k == 3 ? 12 : 3);
        EXPECT_EQ(st.Tipo(), k == 3 ? 12 : 3);
        sd.Clicar_Tipo(k);
        sd.Guardar();
        d.Receber_Tipo(sd);
        st.Clicar_Tipo(k);
        st.Guardar();
        t.Receber_Tipo(st);
    }
    EXPECT_EQ(d.Aceitar().Divisoria_Tipo, 17);
    EXPECT_EQ(t.Aceitar().Transversal_Tipo, 17);
}

// Boxes of loads and weights take numbers not below zero; the small input windows any number
// (their range is their own rule).
TEST(Paredes_Divisorias, NumerosEscritosNasCaixas) {
    // numero means any readable number. carga also refuses values below zero. A lone comma and an
    // empty text are not numbers.
    const struct {
        const char* texto;
        bool numero, carga;
    } casos[] = {{"2,45", true, true},  {" 0 ", true, true}, {"-0.01", true, false},
                 {"abc", false, false}, {",", false, false}, {"", false, false}};
    for (const auto& c : casos) {
        EXPECT_EQ(!Validar_Numero_Escrito(c.texto).has_value(), c.numero) << '"' << c.texto << '"';
        EXPECT_EQ(!Verificar_Carga_Escrita(Campo_Carga::Divisorias, c.texto).Recusada(), c.carga)
            << '"' << c.texto << '"';
    }
    EXPECT_EQ(Validar_Numero_Escrito("x").value_or(""),
              "Valor inválido: escreva um número, por exemplo 2.45.");
}

TEST(Paredes_Transversais, CargaLinearComSecante) {
    // Linear load = weight x height x secant of the angle: 2.6 x 2.7 / cos 60 = 7.02 x 2 = 14.04.
    EXPECT_NEAR(Carga_Linear_Parede(2.6, 2.7, 60), 14.04, 1e-12);
    EXPECT_DOUBLE_EQ(Carga_Linear_Parede(2.6, 2.7, 0), 2.6 * 2.7);
    EXPECT_DOUBLE_EQ(Carga_Linear_Parede(2.6, 2.7, 90), 2.6 * 2.7); // cos <= 0.0001: secant 1
}

// Angles are rounded to whole degrees (12.7 becomes 13) and may be negative. 60.5 is refused, and
// the previous text 30 comes back as "30.00".
TEST(Paredes_Transversais, AnguloEDistancia) {
    const struct {
        const char* texto;
        bool aceite;
        const char* resultado;
    } angulos[] = {{"60", true, "    60"},
                   {"-60", true, "   -60"},
                   {"12.7", true, "    13"},
                   {"60.5", false, "     30.00"}};
    for (const auto& c : angulos) {
        const auto r = Validar_Angulo_Parede(c.texto, "30");
        EXPECT_EQ(!r.Aviso.has_value(), c.aceite) << c.texto;
        EXPECT_EQ(r.Texto, c.resultado) << c.texto;
    }
    // The distance limit is inclusive: 4.2 passes. 4.21 is refused with the limit in the warning,
    // and the previous 1 comes back as 1.00.
    EXPECT_FALSE(Validar_Distancia_Parede("4.2", "0", 4.2).Aviso.has_value());
    const auto fora = Validar_Distancia_Parede("4.21", "1", 4.2);
    EXPECT_EQ(fora.Aviso.value_or(""), " Valor deverá ser entre 0.00 e 4.20 Metros");
    EXPECT_EQ(fora.Texto, "      1.00");
}

// Editing span 2 sets the distance limit to L2 = 4.2. Accepting writes Pt, X2 and X2's text for
// span 2 only, so span 1's Pt and X1 stay 0.
TEST(Paredes_Transversais, AceitarEscreveOTramoEditadoELimitePorTramo) {
    Registo_Laje r = Laje_De_Teste(3.4, 4.2);
    Modelo_Paredes_Transversais m(r, 2);
    EXPECT_DOUBLE_EQ(m.Limite_Distancia(), 4.2);
    EXPECT_FALSE(m.Mudar_Distancia("4.2").has_value());
    EXPECT_FALSE(m.Mudar_Angulo("60").has_value());
    EXPECT_EQ(m.Caixa_Qc(), "   14.04"); // 2.60 x 2.70 x 2
    const Registo_Laje a = m.Aceitar();
    EXPECT_DOUBLE_EQ(a.Cargas_Tramo2.Pt, 14.04);
    EXPECT_DOUBLE_EQ(a.Transversal_X2, 4.2);
    EXPECT_EQ(a.Transversal_X2_Texto.Win1252(), "      4.20");
    EXPECT_DOUBLE_EQ(a.Transversal_Fc, 14.04);
    EXPECT_EQ(a.Transversal_Alfa_Texto.Win1252(), "    60");
    EXPECT_DOUBLE_EQ(a.Cargas_Tramo1.Pt, 0.0);
    EXPECT_DOUBLE_EQ(a.Transversal_X1, 0.0);
    EXPECT_TRUE(Modelo_Paredes_Transversais(r, 1).Mudar_Distancia("4.2").has_value()); // beyond L1
}

// An input window left without a value: the proposal replaces a typed load, the texts shown stay
// exactly as written.
TEST(Paredes_Transversais, RecalcularMantemOsTextos) {
    // Only the P box was typed, so Recalcular replaces it with the proposal 2.60 x 2.70 and keeps
    // the angle and height texts as they were.
    Modelo_Paredes_Transversais m(Laje_De_Teste(), 1);
    m.Definir_Caixa_P("9");
    m.Recalcular();
    EXPECT_EQ(m.Angulo(), "0");
    EXPECT_EQ(m.Altura(), "2.70");
    EXPECT_EQ(m.Caixa_P(), "    7.02"); // 2.60 x 2.70
}

// Opens on row 1 with 2.5. Clicking example 2 puts 1.74 into Pr and the screed's type, picture and
// weight fields.
TEST(Betonilhas, EscolhaEValorDigitado) {
    Modelo_Betonilhas m(Laje_De_Teste(), 1);
    EXPECT_EQ(m.Linha(), 1);
    EXPECT_EQ(m.Carga_Considerar(), " 2.5");
    EXPECT_TRUE(m.Clicar_Exemplo(2));
    Registo_Laje a = Modelo_Betonilhas(m).Aceitar();
    EXPECT_DOUBLE_EQ(a.Cargas_Tramo1.Pr, 1.74);
    EXPECT_DOUBLE_EQ(a.Betonilha_Peso, 1.74);
    EXPECT_EQ(a.Betonilha_Tipo, 2);
    EXPECT_EQ(a.Betonilha_Imagem.Win1252(), "2.KORMOP");
    EXPECT_EQ(a.Betonilha_Peso_Texto.Win1252(), "      1.74");

    // A typed 3 changes only Pr; Betonilha_Peso keeps the example's 1.74.
    m.Definir_Carga_Considerar("3");
    a = m.Aceitar();
    EXPECT_DOUBLE_EQ(a.Cargas_Tramo1.Pr, 3.0);
    EXPECT_DOUBLE_EQ(a.Betonilha_Peso, 1.74);
}

// Accepting without a click keeps type 1 and span 2's own 1.2, and leaves span 1 at the test
// slab's 2.5.
TEST(Betonilhas, AbrirEFecharSemClicarMantemOTipoEOTramo) {
    Registo_Laje r = Laje_De_Teste(4, 4);
    r.Cargas_Tramo2.Pr_Texto.Escrever(" 1.2");
    r.Cargas_Tramo2.Pr = 1.2;
    const Registo_Laje a = Modelo_Betonilhas(r, 2).Aceitar();
    EXPECT_EQ(a.Betonilha_Tipo, 1);
    EXPECT_DOUBLE_EQ(a.Cargas_Tramo2.Pr, 1.2); // span 2 keeps its own value
    EXPECT_DOUBLE_EQ(a.Cargas_Tramo1.Pr, 2.5);
}
