/*
 * Tests for the report script format. Ler_Script reads lines with bracketed keys into pages of
 * drawing commands, and keeps font and picture lists and the page, header and footer types in an
 * Estado_Script that lasts from one file to the next. Gravar_Script writes a report back to a
 * stream or a file. Leitura gives each case its own report, state and last result, and some cases
 * read several scripts into one Leitura to follow how that state carries over. The cases cover
 * field parsing, clamping and low-byte rules, error messages with line numbers, sections, round
 * trips, in-memory pictures saved as bitmaps, memory per command, and the page, command and pixel
 * limits.
 */
#include "Apoio_Testes.hpp"
#include "core/Pastas.hpp"
#include "report/Limites_Reporte.hpp"
#include "report/Script_Reporte.hpp"
#include "report/UCanvas.hpp"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

using namespace orvalis;

namespace {

// Lines joined as a script file holds them: CR LF after each.
std::string Script(std::initializer_list<std::string_view> linhas, std::string_view fim = "\r\n") {
    std::string s;
    // fim goes after the last line too, so every script built here ends with a line end; an empty
    // list gives an empty string.
    for (std::string_view l : linhas)
        s.append(l).append(fim);
    return s;
}

// A report and a reader state of their own, so that no test sees another's lists or types.
struct Leitura {
    TReporte Relatorio;
    Estado_Script Estado;
    // Lido keeps the last result so a failed assertion can print its message after the call.
    Resultado Lido;

    // Each call reads a new stream into the same Relatorio and Estado, so lists and types left by
    // an earlier call are still there for the next one.
    const Resultado& Ler(const std::string& texto) {
        std::istringstream entrada(texto);
        Lido = Ler_Script(entrada, Relatorio, Estado);
        return Lido;
    }

    // One page holding the given page lines, read after a configuration with two fonts and two
    // pictures.
    const Resultado& Ler_Pagina(std::initializer_list<std::string_view> comandos) {
        std::string texto =
            Script({"[REPORT]", "[CONFIG]", "[FONTES]", "1//Verdana;", "2//Arial;", "[END FONTES]", "[PICS]",
                    "1//imagens/Logo.bmp;", "2//PDA.KORMOP;", "[END PICS]", "[END CONFIG]", "[PAGE]"});
        texto += Script(comandos);
        texto += Script({"[END PAGE]"});
        return Ler(texto);
    }

    const std::vector<TComandos>& Comandos(int pagina = 1) const {
        // Pagina is 1-based and is dereferenced without a check, so the page must exist; a page
        // read from a script holds its commands in its front block.
        return Relatorio.Pagina(pagina)->Blocos().front().Comandos();
    }
    const TSettings& Ultimo() const { return Comandos().back().Settings; }
};

// Text height of the canvas for a font size, as the reader's TX moves the cursor by it.
int Altura_Texto(int tamanho, std::string_view texto) {
    // Uses whatever text engine is set, with only the size changed, so the expected cursor step
    // matches the one the reader's canvas takes.
    TZCanvas c;
    c.Tamanho_Fonte = tamanho;
    return c.AlturaTexto(texto);
}

} // namespace

TEST(Script_Reporte, Linha_De_Item_Chave_Entre_Parenteses_E_Terminador_Sempre_Retirado) {
    struct Caso {
        std::string_view Linha;
        int Tamanho;
    };
    const Caso casos[] = {
        {"[FSIZE]12;", 12},    {"[FSIZE]12", 1}, // no terminator: the last digit is taken for it
        {"[FSIZE]12x", 12},                      // whatever the last character is
        {"[A][FSIZE]14;", 14},                   // the key lies between the last "[" and the last "]"
        {"[FSIZE]12];", 10},                     // the key would be "FSIZE]12": no command, the size stays
    };
    // A TX after each setting records a text command whose size shows what the setting left
    // behind; 10 is the size when no FSIZE took effect.
    for (const Caso& c : casos) {
        Leitura l;
        ASSERT_TRUE(l.Ler_Pagina({c.Linha, "[TX]a;"}).Ok) << c.Linha;
        EXPECT_EQ(l.Ultimo().Tamanho_Fonte, c.Tamanho) << c.Linha;
    }
}

TEST(Script_Reporte, Campos_Numericos_So_Digitos_Contam) {
    struct Caso {
        std::string_view Linha;
        int X1, Y1, X2, Y2;
    };
    const Caso casos[] = {
        {"[LINE]10,-5,20,30;", 10, 0, 20, 30},          // a minus sign reads as 0
        {"[LINE]10, 5,1.5,30;", 10, 0, 0, 30},          // a blank or a point too
        {"[LINE]1,2;", 1, 2, 0, 0},                     // missing fields are 0
        {"[LINE],,3,4;", 0, 0, 3, 4},                   // empty fields are 0
        {"[LINE]007,2,3,4;", 7, 2, 3, 4},               // leading zeros
        {"[LINE]1,2,3,4,5,6,99999999999;", 1, 2, 3, 4}, // beyond the sixth field: ignored, no error
    };
    // No margins are set, so no body block shifts the LINE, and Ultimo holds its fields exactly as
    // they were read.
    for (const Caso& c : casos) {
        Leitura l;
        ASSERT_TRUE(l.Ler_Pagina({c.Linha}).Ok) << c.Linha;
        const TSettings& s = l.Ultimo();
        EXPECT_EQ(s.X1, c.X1) << c.Linha;
        EXPECT_EQ(s.Y1, c.Y1) << c.Linha;
        EXPECT_EQ(s.X2, c.X2) << c.Linha;
        EXPECT_EQ(s.Y2, c.Y2) << c.Linha;
    }
}

TEST(Script_Reporte, Tipos_De_Pagina_Cabecalho_E_Rodape_Limitados) {
    struct Caso {
        std::string_view Linha;
        int Pagina, Cabecalho, Rodape;
    };
    // Only the value's low byte counts, and it is then clamped to 1..8 for pages and 0..3 for
    // headers and footers. For example, -1 has low byte 255 and becomes 8, 259 has low byte 3,
    // -2147483648 has low byte 0 and becomes 1, and -3 as a header has low byte 253 and becomes 3.
    const Caso casos[] = {
        {"[TP]0;", 1, 0, 0},   {"[TP]9;", 8, 0, 0},          {"[TP]5;", 5, 0, 0},
        {"[TH]7;", 1, 3, 0},   {"[TF]7;", 1, 0, 3},          {"[TF]2;", 1, 0, 2},
        {"[TP]256;", 1, 0, 0}, // the low byte (0) counts: type 1
        {"[TP]259;", 3, 0, 0}, {"[TP]-1;", 8, 0, 0},         {"[TH]-3;", 1, 3, 0},
        {"[TP]+4;", 4, 0, 0},  {"[TP]2147483647;", 8, 0, 0}, {"[TP]-2147483648;", 1, 0, 0},
        {"[NP]9;", 1, 0, 0}, // NP is ignored
    };
    for (const Caso& c : casos) {
        Leitura l;
        // The types are set in a CONFIG section before the page so that the page takes them; the
        // reader state also keeps the page type.
        ASSERT_TRUE(l.Ler(Script({"[CONFIG]", c.Linha, "[END CONFIG]", "[PAGE]", "[END PAGE]"})).Ok)
            << c.Linha;
        ASSERT_EQ(l.Relatorio.NumeroPaginas(), 1);
        const TPagina& p = *l.Relatorio.Pagina(1);
        EXPECT_EQ(p.Tipo(), c.Pagina) << c.Linha;
        EXPECT_EQ(p.Cabecalho().Tipo, c.Cabecalho) << c.Linha;
        EXPECT_EQ(p.Rodape().Tipo, c.Rodape) << c.Linha;
        EXPECT_EQ(l.Estado.Tipo_Pagina, c.Pagina) << c.Linha;
    }
}

// A conversion error ends the reading at its line (empty lines count); the pages before stay.
TEST(Script_Reporte, Erro_De_Conversao_Mantem_Paginas_Anteriores_E_Indica_A_Linha) {
    // A field of a million digits followed by a letter checks that a huge value is refused as text
    // and not parsed into a number that overflows.
    const std::string Enorme = "[TP]" + std::string(1000000, '7') + "x;";
    const std::string Enorme_Citado = "\"" + std::string(80, '7') + "…\"";
    struct Caso {
        std::string_view Linha;
        std::string_view Citado;
    };
    // Type and font fields are stricter than coordinate fields: an empty field or a trailing blank
    // is an error here, and so is any value outside the int range, such as 2147483648, one above
    // the largest int.
    const Caso casos[] = {
        {"[TP]abc;", "\"abc\""},
        {"[TP];", "\"\""},
        {"[TH]2147483648;", "\"2147483648\""},
        {"[TF]1 ;", "\"1 \""},
        {"[LINE]1,99999999999;", "\"99999999999\""},
        {"[FONT]4294967296;", "\"4294967296\""},
        {"[TP]\xE1;", "\"\xC3\xA1\""}, // the text is quoted in UTF-8
        // A huge field is quoted by its first 80 characters.
        {Enorme, Enorme_Citado},
    };
    for (const Caso& c : casos) {
        // Cases that start with "[T" are configuration values, so they are placed in a CONFIG
        // section; the others go inside a page.
        const bool configuracao = c.Linha.substr(0, 2) == "[T";
        Leitura l;
        l.Relatorio.AdicionarPagina(TPagina(1, 0, 0)); // replaced at [REPORT]
        const std::string texto =
            Script({"[REPORT]", "[PAGE]", "[LINE]1,2,3,4;", "[END PAGE]", "", "[PAGE]", "[END PAGE]",
                    configuracao ? "[CONFIG]" : "[PAGE]", c.Linha, "[END PAGE]", "[PAGE]", "[END PAGE]"});
        const Resultado& r = l.Ler(texto);
        EXPECT_FALSE(r.Ok) << c.Linha;
        EXPECT_EQ(r.Linha, 9) << c.Linha;
        EXPECT_EQ(r.Mensagem, "Erro de conversão na linha 9: " + std::string(c.Citado) +
                                  " não é um número inteiro válido.")
            << c.Linha;
        ASSERT_EQ(l.Relatorio.NumeroPaginas(), 2) << c.Linha;
        // The first page keeps the LINE it read before the error.
        EXPECT_EQ(l.Comandos(1).size(), 1u);
    }
}

TEST(Script_Reporte, Estilo_Da_Fonte_Da_Esquerda_Para_A_Direita_Ate_Ao_Primeiro_Campo_Vazio) {
    struct Caso {
        std::initializer_list<std::string_view> Linhas;
        std::uint8_t Estilo;
    };
    // Each FSTYLE adds to the style left by earlier lines unless a field N clears it, and fields
    // apply in order. So "N,B" gives bold alone, "B,N" gives no style, and an empty FSTYLE changes
    // nothing.
    const Caso casos[] = {
        {{"[FSTYLE]U;", "[FSTYLE]B,I;"}, Fonte_Negrito | Fonte_Italico | Fonte_Sublinhado},
        {{"[FSTYLE]U;", "[FSTYLE]N,B;"}, Fonte_Negrito},
        {{"[FSTYLE]B,N;"}, 0},
        {{"[FSTYLE]B,,I;"}, Fonte_Negrito},  // stops at the empty field
        {{"[FSTYLE]X,I,b;"}, Fonte_Italico}, // other letters (and lower case) are ignored
        {{"[FSTYLE]N,N,N,N,B;"}, 0},         // four fields at most
        {{"[FSTYLE]B;", "[FSTYLE];"}, Fonte_Negrito},
    };
    for (const Caso& c : casos) {
        // initializer_list has no back(), so the lines are copied into a vector to name the last
        // one in failure messages.
        std::vector<std::string_view> linhas(c.Linhas);
        Leitura l;
        std::string texto = Script({"[PAGE]"});
        for (std::string_view s : linhas)
            texto += Script({s});
        texto += Script({"[TX]a;", "[END PAGE]"});
        ASSERT_TRUE(l.Ler(texto).Ok);
        EXPECT_EQ(l.Ultimo().Estilo_Fonte, c.Estilo) << linhas.back();
    }
}

TEST(Script_Reporte, Texto_Sob_Texto_Comeca_No_Lado_Esquerdo_Do_Corpo) {
    Leitura l;
    ASSERT_TRUE(l.Ler_Pagina({"[MLEFT]20;", "[MTOP]30;", "[MRIGHT]190;", "[MBOTTOM]280;", "[FSIZE]12;",
                              "[CURSOR]50,40;", "[TX]Primeira linha;", "[TX]Segunda;"})
                    .Ok);
    const auto& c = l.Comandos();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].Tipo, T_Tipo_Comando::Texto);
    EXPECT_EQ(c[0].Settings.Texto.Ver(), "Primeira linha");
    // The cursor is relative to the body corner: 50 + 20 and 40 + 30.
    EXPECT_EQ(c[0].Settings.X1, 70);
    EXPECT_EQ(c[0].Settings.Y1, 70);
    EXPECT_EQ(c[1].Settings.Texto.Ver(), "Segunda");
    // The second line goes back to x 0 of the canvas, which the body's 20 mm shift turns into 20.
    // It is placed one size-12 text height lower.
    EXPECT_EQ(c[1].Settings.X1, 20);
    EXPECT_EQ(c[1].Settings.Y1, 70 + Altura_Texto(12, "Primeira linha"));
    // Guards against a text height of 0, which would let the equality above pass with both lines
    // on one row.
    EXPECT_GT(c[1].Settings.Y1, c[0].Settings.Y1);
}

TEST(Script_Reporte, Texto_Cortado_A_128_Caracteres) {
    Leitura l;
    const std::string longo = "[TX]" + std::string(200, 'x') + ";";
    ASSERT_TRUE(l.Ler_Pagina({longo}).Ok);
    // Of the 200 characters, only the first 128 are stored.
    EXPECT_EQ(l.Ultimo().Texto.Ver(), std::string(128, 'x'));
}

TEST(Script_Reporte, Margens_Fazem_O_Bloco_Do_Corpo) {
    {
        SCOPED_TRACE("MLEFT given twice: the second value holds");
        Leitura l;
        ASSERT_TRUE(l.Ler_Pagina({"[MLEFT]10;", "[MTOP]20;", "[MRIGHT]200;", "[MBOTTOM]280;",
                                  "[LINE]1,2,3,4;", "[MLEFT]25;", "[LINE]1,2,3,4;"})
                        .Ok);
        // Corpo_Script gives the body rectangle only when all four margins were set, and each
        // margin takes the last value given.
        const auto corpo = Corpo_Script(*l.Relatorio.Pagina(1));
        ASSERT_TRUE(corpo.has_value());
        EXPECT_EQ(*corpo, (Retangulo_mm{25, 20, 200, 280}));
        for (const TComandos& c : l.Comandos()) { // the whole page is moved into the one block
            // Both lines, including the one read before MLEFT 25, get the final shift: 1 + 25, 2 +
            // 20, 3 + 25, 4 + 20.
            EXPECT_EQ(c.Settings.X1, 26);
            EXPECT_EQ(c.Settings.Y1, 22);
            EXPECT_EQ(c.Settings.X2, 28);
            EXPECT_EQ(c.Settings.Y2, 24);
        }
    }
    {
        SCOPED_TRACE("Not all four margins: paper coordinates");
        Leitura l;
        ASSERT_TRUE(l.Ler_Pagina({"[MLEFT]10;", "[MTOP]20;", "[MRIGHT]200;", "[LINE]1,2,3,4;"}).Ok);
        EXPECT_FALSE(Corpo_Script(*l.Relatorio.Pagina(1)).has_value());
        // With only three margins no shift is applied, so the line keeps its paper coordinates.
        EXPECT_EQ(l.Ultimo().X1, 1);
        EXPECT_EQ(l.Ultimo().Y2, 4);
    }
}

TEST(Script_Reporte, Cores_Usam_Os_Oito_Bits_Baixos) {
    struct Caso {
        std::string_view Linha;
        // A pointer to a member picks which colour field of the settings a case checks.
        TCor TSettings::*Campo;
        TCor Cor;
    };
    const Caso casos[] = {
        {"[PCOLOR]255,0,0;", &TSettings::Cor_Caneta, 0x0000FF}, // pure red
        {"[PCOLOR]256,0,0;", &TSettings::Cor_Caneta, 0},        // black
        {"[PCOLOR]511,0,0;", &TSettings::Cor_Caneta, 0x0000FF},
        {"[PCOLOR]-1,0,0;", &TSettings::Cor_Caneta, 0},
        {"[FCOLOR]1,2,3;", &TSettings::Cor_Fonte, 0x030201},
        {"[BCOLOR]0,0,255;", &TSettings::Cor_Pincel, 0xFF0000},
        {"[SCOLOR]0,128;", &TSettings::Cor_Sombra, 0x008000},
    };
    for (const Caso& c : casos) {
        Leitura l;
        // PCOLOR 9,9,9 comes first so the case's line must overwrite a colour already set; the
        // LINE carries every colour in effect, not only the pen's.
        ASSERT_TRUE(l.Ler_Pagina({"[PCOLOR]9,9,9;", c.Linha, "[LINE]0,0,1,1;"}).Ok);
        EXPECT_EQ(l.Ultimo().*c.Campo, c.Cor) << c.Linha;
    }
}

TEST(Script_Reporte, Interruptores_E_Tamanhos) {
    Leitura l;
    ASSERT_TRUE(l.Ler_Pagina({"[TRANSPARENTE]S;", "[SOMBRA]S;", "[PSIZE]7;", "[FSIZE]14;", "[TX]a;",
                              "[TRANSPARENTE]s;", "[SOMBRA]N;", "[TX]b;"})
                    .Ok);
    const auto& c = l.Comandos();
    EXPECT_TRUE(c[0].Settings.Transparente);
    EXPECT_TRUE(c[0].Settings.Sombra);
    EXPECT_EQ(c[0].Settings.Largura_Caneta, 7);
    EXPECT_EQ(c[0].Settings.Tamanho_Fonte, 14);
    // Lower-case "s" switches off transparency just as "N" switches off the shadow.
    EXPECT_FALSE(c[1].Settings.Transparente); // only "S" switches on
    EXPECT_FALSE(c[1].Settings.Sombra);
}

// Each drawing command records its operation and leaves the cursor where the canvas says; a
// LINETO after it shows the cursor.
TEST(Script_Reporte, Comandos_De_Desenho_E_Cursor) {
    struct Caso {
        std::initializer_list<std::string_view> Linhas;
        T_Tipo_Comando Tipo;
        int X1, Y1, X2, Y2;
        int P1, P2, Angulo;
        int Cursor_X, Cursor_Y;
    };
    using T = T_Tipo_Comando;
    // CIRCLE and ELLIPSE give a centre and radii and are recorded as their box: 50,40 with radii
    // 20 and 10 becomes 30,30 to 70,50. The TO forms and PIC start at the cursor, and in every
    // case here the cursor ends at the second corner.
    const Caso casos[] = {
        {{"[LINE]1,2,3,4;"}, T::Linha, 1, 2, 3, 4, 0, 0, 0, 3, 4},
        {{"[CURSOR]5,5;", "[LINETO]9,8;"}, T::Linha, 5, 5, 9, 8, 0, 0, 0, 9, 8},
        {{"[RECT]10,20,50,30,45;"}, T::Retangulo, 10, 20, 50, 30, 0, 0, 45, 50, 30},
        {{"[CURSOR]5,6;", "[RECTTO]40,50,90;"}, T::Retangulo, 5, 6, 40, 50, 0, 0, 90, 40, 50},
        {{"[RRECT]1,2,3,4,5,6;"}, T::RetanguloRedondo, 1, 2, 3, 4, 5, 6, 0, 3, 4},
        {{"[TRIANGLE]0,0,30,20,15;"}, T::Triangulo, 0, 0, 30, 20, 0, 0, 15, 30, 20},
        {{"[CIRCLE]50,50,10;"}, T::Elipse, 40, 40, 60, 60, 0, 0, 0, 60, 60},
        {{"[ELLIPSE]50,40,20,10;"}, T::Elipse, 30, 30, 70, 50, 0, 0, 0, 70, 50},
        {{"[CURSOR]10,20;", "[PIC]2,60,80;"}, T::Imagem, 10, 20, 60, 80, 0, 0, 0, 60, 80},
    };
    for (const Caso& c : casos) {
        std::vector<std::string_view> linhas(c.Linhas);
        Leitura l;
        // Two picture entries make PIC 2 valid. The margins give a body block at 100,200, so every
        // recorded coordinate is shifted by that corner.
        std::string texto =
            Script({"[CONFIG]", "[PICS]", "1//a.bmp;", "2//b.bmp;", "[END PICS]", "[END CONFIG]", "[PAGE]",
                    "[MLEFT]100;", "[MTOP]200;", "[MRIGHT]300;", "[MBOTTOM]400;"});
        for (std::string_view s : linhas)
            texto += Script({s});
        texto += Script({"[LINETO]0,0;", "[END PAGE]"});
        ASSERT_TRUE(l.Ler(texto).Ok) << linhas.back();
        const auto& cs = l.Comandos();
        // The case's command and the LINETO, whose start point shows where the cursor was left.
        ASSERT_EQ(cs.size(), 2u) << linhas.back();
        const TSettings& s = cs[0].Settings;
        EXPECT_EQ(cs[0].Tipo, c.Tipo) << linhas.back();
        EXPECT_EQ(s.X1, c.X1 + 100) << linhas.back();
        EXPECT_EQ(s.Y1, c.Y1 + 200) << linhas.back();
        EXPECT_EQ(s.X2, c.X2 + 100) << linhas.back();
        EXPECT_EQ(s.Y2, c.Y2 + 200) << linhas.back();
        EXPECT_EQ(s.P1, c.P1) << linhas.back();
        EXPECT_EQ(s.P2, c.P2) << linhas.back();
        EXPECT_EQ(s.Angulo, c.Angulo) << linhas.back();
        EXPECT_EQ(cs[1].Settings.X1, c.Cursor_X + 100) << linhas.back();
        EXPECT_EQ(cs[1].Settings.Y1, c.Cursor_Y + 200) << linhas.back();
    }
}

TEST(Script_Reporte, Imagem_Da_Lista_E_Descodificacao) {
    Leitura l;
    ASSERT_TRUE(
        l.Ler_Pagina({"[PIC]1,10,10;", "[DECODE]S;", "[PIC]2,20,20;", "[DECODE]N;", "[PIC]2,30,30;"}).Ok);
    const auto& c = l.Comandos();
    ASSERT_EQ(c.size(), 3u);
    // The first PIC comes before any DECODE, so it is not marked packed. DECODE S marks the
    // pictures after it as packed, and DECODE N clears the mark again.
    EXPECT_EQ(c[0].Settings.Imagem.Ver(), "imagens/Logo.bmp"); // a path keeps its folders
    EXPECT_FALSE(c[0].Settings.Empacotada);
    EXPECT_EQ(c[1].Settings.Imagem.Ver(), "PDA.KORMOP");
    EXPECT_TRUE(c[1].Settings.Empacotada);
    EXPECT_FALSE(c[2].Settings.Empacotada);
}

TEST(Script_Reporte, Listas_Numeradas_Pela_Ordem) {
    Leitura l;
    const std::string longa_fonte(70, 'F'), longa_imagem(300, 'p');
    const std::string texto = Script({"[REPORT]",
                                      "[CONFIG]",
                                      "[FONTES]",
                                      "2//Arial;",
                                      "1//Verdana;",
                                      "Courier New;",
                                      "a/b/Tahoma;",
                                      "3//" + longa_fonte + ";",
                                      "[END FONTES]",
                                      "[PICS]",
                                      "1///dados/Imagens/Logo.bmp;",
                                      "2//" + longa_imagem + ";",
                                      "[END PICS]",
                                      "[END CONFIG]",
                                      "[PAGE]",
                                      "[FONT]1;",
                                      "[TX]a;",
                                      "[FONT]2;",
                                      "[TX]b;",
                                      "[END PAGE]"});
    ASSERT_TRUE(l.Ler(texto).Ok);
    // Entries are numbered by their order, not by the numbers written before "//": "2//Arial" is
    // font 1. A font with no prefix is kept whole, "a/b/Tahoma" keeps only "Tahoma", and a picture
    // keeps everything after its "1//", leading slash included. Font names are cut to 64
    // characters and picture paths to 255.
    EXPECT_EQ(l.Estado.Fontes,
              (std::vector<std::string>{"Arial", "Verdana", "Courier New", "Tahoma", std::string(64, 'F')}));
    EXPECT_EQ(l.Estado.Imagens, (std::vector<std::string>{"/dados/Imagens/Logo.bmp", std::string(255, 'p')}));
    EXPECT_EQ(l.Comandos()[0].Settings.Fonte.Ver(), "Arial");
    EXPECT_EQ(l.Comandos()[1].Settings.Fonte.Ver(), "Verdana");
}

// "[FONTES]" empties the list first; a number outside the list ends the reading.
TEST(Script_Reporte, Indice_Fora_Da_Lista) {
    struct Caso {
        std::string_view Linha;
        std::string_view Mensagem;
    };
    const Caso casos[] = {
        {"[FONT]2;", "Índice fora da lista na linha 17: a fonte 2 não existe (a lista tem 1 entrada)."},
        {"[FONT]0;", "Índice fora da lista na linha 17: a fonte 0 não existe (a lista tem 1 entrada)."},
        {"[PIC]1,5,5;", "Índice fora da lista na linha 17: a imagem 1 não existe (a lista tem 0 entradas)."},
    };
    for (const Caso& c : casos) {
        Leitura l;
        const std::string texto =
            Script({"[CONFIG]", "[FONTES]", "1//Verdana;", "2//Arial;", "[END FONTES]", "[END CONFIG]",
                    "[PAGE]", "[FONT]2;", "[END PAGE]", "[CONFIG]", "[FONTES]", "1//Tahoma;", "[END FONTES]",
                    "[END CONFIG]", "", "[PAGE]", c.Linha, "[END PAGE]"});
        const Resultado& r = l.Ler(texto);
        EXPECT_FALSE(r.Ok) << c.Linha;
        EXPECT_EQ(r.Linha, 17);
        EXPECT_EQ(r.Mensagem, c.Mensagem);
        // Only the page closed before the error stays.
        EXPECT_EQ(l.Relatorio.NumeroPaginas(), 1);
    }
}

TEST(Script_Reporte, Seccoes) {
    {
        SCOPED_TRACE("[REPORT] empties the report; [END PAGE] without a page is ignored");
        Leitura l;
        l.Relatorio.AdicionarPagina(TPagina(1, 0, 0));
        ASSERT_TRUE(l.Ler(Script({"[END PAGE]", "[REPORT]", "[END PAGE]", "[PAGE]", "[END PAGE]",
                                  "[END PAGE]", "[END REPORT]"}))
                        .Ok);
        // The page added beforehand is dropped by [REPORT], and the stray END PAGE lines add
        // nothing, which leaves the one page read.
        EXPECT_EQ(l.Relatorio.NumeroPaginas(), 1);
    }
    {
        SCOPED_TRACE("after [END HEADER] the page's lines are ignored; [END PAGE] still closes it");
        Leitura l;
        ASSERT_TRUE(
            l.Ler(Script({"[PAGE]", "[LINE]1,1,2,2;", "[END HEADER]", "[LINE]3,3,4,4;", "[END PAGE]"})).Ok);
        ASSERT_EQ(l.Relatorio.NumeroPaginas(), 1);
        // Only the LINE before END HEADER is kept.
        EXPECT_EQ(l.Comandos().size(), 1u);
    }
    {
        SCOPED_TRACE("commands outside a page and configuration values inside one are ignored");
        Leitura l;
        ASSERT_TRUE(
            l.Ler(Script({"[LINE]1,1,2,2;", "[TP]4;", "[PAGE]", "[TP]4;", "[END PAGE]", "[TP]4;"})).Ok);
        ASSERT_EQ(l.Relatorio.NumeroPaginas(), 1);
        // Neither TP outside a CONFIG section changes the type, so the page keeps type 1.
        EXPECT_EQ(l.Relatorio.Pagina(1)->Tipo(), 1);
        EXPECT_TRUE(l.Comandos().empty());
    }
    {
        SCOPED_TRACE("a page left open at the end of the file is not appended");
        Leitura l;
        ASSERT_TRUE(l.Ler(Script({"[PAGE]", "[LINE]1,1,2,2;"})).Ok);
        EXPECT_EQ(l.Relatorio.NumeroPaginas(), 0);
    }
    {
        SCOPED_TRACE("plain LF lines read the same; blanks are not trimmed");
        Leitura l;
        ASSERT_TRUE(
            l.Ler(Script({"[PAGE]", "[LINE]1,1,2,2;", " [END PAGE]", "[LINE]3,3,4,4;", "[END PAGE]"}, "\n"))
                .Ok);
        ASSERT_EQ(l.Relatorio.NumeroPaginas(), 1);
        EXPECT_EQ(l.Comandos().size(), 2u);
    }
}

// The lists and the three types carry over from one file to the next; a file that ends inside a
// list does not make the next file's lines list entries.
TEST(Script_Reporte, Estado_Passa_De_Um_Ficheiro_Ao_Seguinte) {
    Leitura l;
    ASSERT_TRUE(l.Ler(Script({"[REPORT]", "[CONFIG]", "[TP]2;", "[TH]1;", "[FONTES]", "1//Arial;"})).Ok);
    // The second file's REPORT empties the pages but not Estado, so its page takes type 2 and
    // header 1 from the first file. Its "2//Nada;" line, outside any FONTES section in this file,
    // adds no font.
    ASSERT_TRUE(l.Ler(Script({"[REPORT]", "[PAGE]", "[FONT]1;", "[TX]a;", "[END PAGE]", "[CONFIG]",
                              "2//Nada;", "[END CONFIG]"}))
                    .Ok);
    ASSERT_EQ(l.Relatorio.NumeroPaginas(), 1);
    EXPECT_EQ(l.Relatorio.Pagina(1)->Tipo(), 2);
    EXPECT_EQ(l.Relatorio.Pagina(1)->Cabecalho().Tipo, 1);
    EXPECT_EQ(l.Ultimo().Fonte.Ver(), "Arial");
    EXPECT_EQ(l.Estado.Fontes, std::vector<std::string>{"Arial"});
}

// Coordinates too large for any paper are capped, so the shifts and sums made on them stay in
// range (the sanitizer build checks that no arithmetic overflows).
TEST(Script_Reporte, Coordenadas_Enormes_Limitadas) {
    Leitura l;
    std::initializer_list<std::string_view> linhas = {"[MLEFT]2147483647;",
                                                      "[MTOP]2147483647;",
                                                      "[MRIGHT]2147483647;",
                                                      "[MBOTTOM]2147483647;",
                                                      "[ELLIPSE]2147483647,2147483647,2147483647,2147483647;",
                                                      "[FSIZE]2147483647;",
                                                      "[TX]a;",
                                                      "[TX]b;",
                                                      "[RECT]0,0,2147483647,2147483647,2147483647;"};
    ASSERT_TRUE(l.Ler_Pagina(linhas).Ok);
    const auto& c = l.Comandos();
    // Four commands: the ellipse, two texts and the rectangle; the margins and FSIZE record
    // nothing.
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].Settings.X1, 100000);
    EXPECT_EQ(c[0].Settings.X2, 300000);
    // The bounds hold for every command, including the second text, which lies one text height of
    // the capped font size below the first.
    for (const TComandos& k : c) {
        EXPECT_LE(k.Settings.Y1, 200000);
        EXPECT_LE(k.Settings.Y2, 300000);
    }
}

TEST(Script_Reporte, Ficheiro_Que_Nao_Abre_Nao_Muda_Nada) {
    orvalis_testes::Pasta_Temporaria pasta;
    // A missing file and a path that names a folder both fail to open.
    for (const auto& caminho : {pasta / "nao_existe.RepK", pasta.Caminho}) {
        TReporte relatorio;
        relatorio.AdicionarPagina(TPagina(3, 1, 1));
        Estado_Script estado;
        const Resultado r = Ler_Script(caminho, relatorio, estado);
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.Mensagem, "Não foi possível abrir o ficheiro \"" + caminho.string() + "\".");
        // Failing to open leaves the report as it was: it is not emptied as [REPORT] would empty
        // it.
        ASSERT_EQ(relatorio.NumeroPaginas(), 1);
        EXPECT_EQ(relatorio.Pagina(1)->Tipo(), 3);
    }
}

TEST(Script_Reporte, Escrita_Exacta_De_Duas_Paginas) {
    TReporte relatorio;
    relatorio.AdicionarPagina(TPagina(1, 0, 0));
    relatorio.AdicionarPagina(TPagina(2, 2, 3));
    Estado_Script estado;
    estado.Fontes = {"Verdana", "Arial"};
    estado.Imagens = {"/dados/Logo.bmp"};
    std::ostringstream saida;
    Gravar_Script(saida, relatorio, estado);
    // Only the first page's CONFIG carries NP and both lists; each later page repeats just its
    // three types. Separator lines hold a single blank, and empty pages are written with no margin
    // lines.
    const std::string esperado = "[REPORT]\r\n"
                                 " \r\n"
                                 " \r\n"
                                 "//P\xE1gina 1\r\n"
                                 " \r\n"
                                 "[CONFIG]\r\n"
                                 "[TP]1;\r\n"
                                 "[TH]0;\r\n"
                                 "[TF]0;\r\n"
                                 "[NP]2;\r\n"
                                 " \r\n"
                                 "[FONTES]\r\n"
                                 "1//Verdana;\r\n"
                                 "2//Arial;\r\n"
                                 "[END FONTES]\r\n"
                                 " \r\n"
                                 "[PICS]\r\n"
                                 "1///dados/Logo.bmp;\r\n"
                                 "[END PICS]\r\n"
                                 " \r\n"
                                 "[END CONFIG]\r\n"
                                 " \r\n"
                                 "[PAGE]\r\n"
                                 "[END PAGE]\r\n"
                                 " \r\n"
                                 " \r\n"
                                 "//P\xE1gina 2\r\n"
                                 " \r\n"
                                 "[CONFIG]\r\n"
                                 "[TP]2;\r\n"
                                 "[TH]2;\r\n"
                                 "[TF]3;\r\n"
                                 " \r\n"
                                 "[END CONFIG]\r\n"
                                 " \r\n"
                                 "[PAGE]\r\n"
                                 "[END PAGE]\r\n"
                                 " \r\n"
                                 "[END REPORT]\r\n";
    EXPECT_EQ(saida.str(), esperado);
}

// Every field of two commands, as a listing compares them.
void Esperar_Iguais(const TComandos& a, const TComandos& b, const std::string& onde) {
    // Texts, fonts and pictures are compared by their characters, so shared storage in either
    // command does not matter; onde names the command in failure messages.
    const TSettings &x = a.Settings, &y = b.Settings;
    EXPECT_EQ(a.Tipo, b.Tipo) << onde;
    EXPECT_EQ(x.Largura_Caneta, y.Largura_Caneta) << onde;
    EXPECT_EQ(x.Cor_Caneta, y.Cor_Caneta) << onde;
    EXPECT_EQ(x.Estilo_Caneta, y.Estilo_Caneta) << onde;
    EXPECT_EQ(x.Cor_Pincel, y.Cor_Pincel) << onde;
    EXPECT_EQ(x.Texto.Ver(), y.Texto.Ver()) << onde;
    EXPECT_EQ(x.Fonte.Ver(), y.Fonte.Ver()) << onde;
    EXPECT_EQ(x.Tamanho_Fonte, y.Tamanho_Fonte) << onde;
    EXPECT_EQ(x.Cor_Fonte, y.Cor_Fonte) << onde;
    EXPECT_EQ(x.Estilo_Fonte, y.Estilo_Fonte) << onde;
    EXPECT_EQ(x.Transparente, y.Transparente) << onde;
    EXPECT_EQ(x.Sombra, y.Sombra) << onde;
    EXPECT_EQ(x.Cor_Sombra, y.Cor_Sombra) << onde;
    EXPECT_EQ(std::vector<int>({x.X1, x.Y1, x.X2, x.Y2, x.P1, x.P2, x.Angulo}),
              std::vector<int>({y.X1, y.Y1, y.X2, y.Y2, y.P1, y.P2, y.Angulo}))
        << onde;
    EXPECT_EQ(x.Empacotada, y.Empacotada) << onde;
}

// What a saved script keeps comes back: page, header and footer types, both lists, the body
// block and the commands.
TEST(Script_Reporte, Gravar_E_Ler_De_Novo) {
    orvalis_testes::Pasta_Temporaria pasta;
    Leitura origem;
    ASSERT_TRUE(origem
                    .Ler(Script({"[REPORT]",
                                 "[CONFIG]",
                                 "[TP]4;",
                                 "[TH]1;",
                                 "[TF]3;",
                                 "[FONTES]",
                                 "1//Arial;",
                                 "2//Times New Roman;",
                                 "[END FONTES]",
                                 "[PICS]",
                                 "1//Common/Impress/Logo.bmp;",
                                 "[END PICS]",
                                 "[END CONFIG]",
                                 "[PAGE]",
                                 "[MLEFT]1;",
                                 "[MTOP]1;",
                                 "[MRIGHT]9;",
                                 "[MBOTTOM]9;",
                                 "[LINE]1,1,2,2;",
                                 "[FONT]2;",
                                 "[FSTYLE]B,U;",
                                 "[TX]Primeira;",
                                 "[TX]Segunda;",
                                 "[DECODE]S;",
                                 "[CURSOR]3,4;",
                                 "[PIC]1,30,40;",
                                 "[END PAGE]",
                                 "[CONFIG]",
                                 "[TP]7;",
                                 "[TH]0;",
                                 "[END CONFIG]",
                                 "[PAGE]",
                                 "[END PAGE]"}))
                    .Ok);
    const auto ficheiro = pasta / "relatorio.RepK";
    // The file already exists with other content, so writing must replace it.
    orvalis_testes::Escrever_Ficheiro(ficheiro, "antigo");
    const Resultado gravado = Gravar_Script(ficheiro, origem.Relatorio, origem.Estado);
    ASSERT_TRUE(gravado) << gravado.Mensagem;
    // Only the script is left in the folder, so no temporary file stays behind after it is
    // written.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho), {}), 1); // no temporary left

    Leitura copia;
    const Resultado r = Ler_Script(ficheiro, copia.Relatorio, copia.Estado);
    ASSERT_TRUE(r.Ok) << r.Mensagem;
    // The lists as they were, followed by the canvas's default font the first page's commands
    // carry before FONT.
    EXPECT_EQ(copia.Estado.Fontes, (std::vector<std::string>{"Arial", "Times New Roman", "Courier New"}));
    EXPECT_EQ(copia.Estado.Imagens, origem.Estado.Imagens);
    ASSERT_EQ(copia.Relatorio.NumeroPaginas(), 2);
    for (int i = 1; i <= 2; ++i) {
        const TPagina& a = *origem.Relatorio.Pagina(i);
        const TPagina& b = *copia.Relatorio.Pagina(i);
        EXPECT_EQ(b.Tipo(), a.Tipo());
        EXPECT_EQ(b.Cabecalho().Tipo, a.Cabecalho().Tipo);
        EXPECT_EQ(b.Rodape().Tipo, a.Rodape().Tipo);
        EXPECT_EQ(Corpo_Script(b), Corpo_Script(a));
        ASSERT_EQ(copia.Comandos(i).size(), origem.Comandos(i).size());
        for (std::size_t k = 0; k < origem.Comandos(i).size(); ++k)
            Esperar_Iguais(origem.Comandos(i)[k], copia.Comandos(i)[k],
                           "página " + std::to_string(i) + ", comando " + std::to_string(k + 1));
    }
    // Page 1 holds the LINE, two texts and the picture, and the picture path is kept relative as
    // written.
    ASSERT_EQ(copia.Comandos(1).size(), 4u);
    EXPECT_EQ(copia.Comandos(1)[3].Settings.Imagem.Ver(), "Common/Impress/Logo.bmp");
    EXPECT_EQ(copia.Relatorio.Pagina(2)->Tipo(), 7);
    // Page 2's CONFIG set only TP and TH, so its footer keeps type 3 from the state page 1 left.
    EXPECT_EQ(copia.Relatorio.Pagina(2)->Rodape().Tipo, 3);
}

// What the format's own commands cannot say is written with this program's additions and comes
// back whole: negative coordinates and angles, an ellipse box of odd size, a pen style, texts
// with brackets, percent signs and line ends, every drawing setting a command carries.
TEST(Script_Reporte, Gravar_Comandos_Que_O_Formato_Nao_Diz) {
    struct Caso {
        const char* Nome;
        std::function<void(TZCanvas&)> Desenhar;
        const char* Linha_Esperada; // a line the script must hold
    };
    // Negative values are written as SLINE and SRECT. A circle is written as an ellipse with equal
    // radii, and an odd box as ELLIPSEBOX. A text with brackets or line ends becomes TXE with
    // percent escapes, %5B, %5D, %25 and %0D%0A, while a text without them keeps its percent signs
    // as TX.
    const std::vector<Caso> casos = {
        {"linha com coordenada negativa", [](TZCanvas& c) { c.Linha(-5, 10, 20, -3); },
         "[SLINE]-5,10,20,-3;"},
        {"rectângulo rodado para trás", [](TZCanvas& c) { c.Retangulo(10, 10, 50, 30, -30); },
         "[SRECT]10,10,50,30,-30;"},
        {"triângulo rodado", [](TZCanvas& c) { c.Triangulo(0, 0, 30, 20, 90); }, "[TRIANGLE]0,0,30,20,90;"},
        {"rectângulo redondo", [](TZCanvas& c) { c.RetanguloRedondo(1, 2, 30, 40, 7, 9); },
         "[RRECT]1,2,30,40,7,9;"},
        {"círculo", [](TZCanvas& c) { c.Circulo(50, 50, 10); }, "[ELLIPSE]50,50,10,10;"},
        {"elipse de caixa ímpar", [](TZCanvas& c) { c.ElipseCaixa(10, 10, 21, 18); },
         "[ELLIPSEBOX]10,10,21,18;"},
        {"elipse fora do papel", [](TZCanvas& c) { c.Elipse(2, 2, 5, 5); }, "[ELLIPSE]2,2,5,5;"},
        {"estilo da caneta",
         [](TZCanvas& c) {
             c.Estilo_Caneta = 2;
             c.Linha(0, 0, 10, 10);
         },
         "[PSTYLE]2;"},
        {"texto com parênteses rectos", [](TZCanvas& c) { c.EscreverEm(20, 30, "[ TOTAL DAS CARGAS ] 5%"); },
         "[TXE]%5B TOTAL DAS CARGAS %5D 5%25;"},
        {"texto com mudança de linha", [](TZCanvas& c) { c.EscreverEm(20, 30, "a\r\nb"); }, "[TXE]a%0D%0Ab;"},
        {"texto com percentagem simples", [](TZCanvas& c) { c.EscreverEm(20, 30, "%41 10%"); },
         "[TX]%41 10%;"},
        {"todas as definições",
         [](TZCanvas& c) {
             // Every setting is set for the first text and then partly undone for the second, so
             // the writer has to switch style, transparency and shadow back off; the style line
             // starts with N to clear the style before setting it.
             c.Largura_Caneta = 4;
             c.Cor_Caneta = Cor_RGB(1, 2, 3);
             c.Cor_Pincel = Cor_RGB(200, 100, 50);
             c.Fonte = "Verdana";
             c.Tamanho_Fonte = 14;
             c.Cor_Fonte = Cor_RGB(9, 8, 7);
             c.Estilo_Fonte = Fonte_Negrito | Fonte_Italico | Fonte_Sublinhado;
             c.Transparente = true;
             c.Sombra = true;
             c.Cor_Sombra = Cor_RGB(128, 128, 128);
             c.EscreverEm(5, 6, "Cheio");
             c.Estilo_Fonte = Fonte_Italico;
             c.Transparente = false;
             c.Sombra = false;
             c.Escrever(" e vazio");
         },
         "[FSTYLE]N,B,I,U;"},
        {"linha que sai do corpo à direita", [](TZCanvas& c) { c.Linha(0, 0, 300, 0); }, "[LINE]0,0,300,0;"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        TZCanvas c;
        caso.Desenhar(c);
        TReporte relatorio;
        TPagina pagina(2, 1, 1);
        TBloco bloco(0, 0, 297, 210);
        // RetirarComandos moves the canvas's commands out into the block.
        bloco.AdicionarComandos(c.RetirarComandos());
        pagina.AdicionarBloco(std::move(bloco));
        relatorio.AdicionarPagina(std::move(pagina));

        Estado_Script estado;
        std::ostringstream saida;
        // Writing to a stream returns the numbers of the incomplete pages; an empty result means
        // every command was written.
        EXPECT_TRUE(Gravar_Script(saida, relatorio, estado).empty());
        // The search includes the line end so that it matches a whole line and not part of a
        // longer one.
        EXPECT_NE(saida.str().find(std::string(caso.Linha_Esperada) + "\r\n"), std::string::npos)
            << saida.str();

        Leitura copia;
        ASSERT_TRUE(copia.Ler(saida.str()).Ok) << copia.Lido.Mensagem;
        ASSERT_EQ(copia.Relatorio.NumeroPaginas(), 1);
        // The read page is compared command by command with what was drawn, each page's commands
        // taken in the order Comandos_Em_Ordem gives.
        const auto a = Comandos_Em_Ordem(*relatorio.Pagina(1));
        const auto b = Comandos_Em_Ordem(*copia.Relatorio.Pagina(1));
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t k = 0; k < a.size(); ++k)
            Esperar_Iguais(*a[k], *b[k], "comando " + std::to_string(k + 1));
    }
}

// In-memory pictures and pictures of the process's temporary folder would not outlive the
// program: they are written beside the script, named after it, and come back pixel for pixel.
// Written to a stream (no folder for them) the pages holding them are named as incomplete, and
// so are they when the picture files cannot be written.
TEST(Script_Reporte, Imagens_Guardadas_Ao_Lado_Do_Script) {
    orvalis_testes::Pasta_Temporaria pasta;
    Imagem_RGB imagem;
    imagem.Largura = 3;
    imagem.Altura = 2;
    imagem.Pixeis = {Cor_RGB(255, 0, 0), Cor_RGB(0, 255, 0),     Cor_RGB(0, 0, 255),
                     Cor_RGB(1, 2, 3),   Cor_RGB(250, 251, 252), Cor_RGB(128, 64, 32)};
    // A picture file in the process's temporary folder, written in the same bitmap form the writer
    // uses.
    const auto temporaria = orvalis::Pasta_Temporaria() / "grafico_teste.bmp";
    orvalis_testes::Escrever_Ficheiro(temporaria, Bitmap_24(imagem));

    TReporte relatorio;
    // Page 1 holds only a line, page 2 holds two in-memory pictures (one of them empty), and page
    // 3 holds the temporary-folder picture.
    for (int p = 0; p < 3; ++p) {
        TZCanvas c;
        c.Linha(1, 1, 2, 2);
        if (p == 1) {
            c.ImagemMemoria(10, 20, 60, 50, imagem, 7);
            c.ImagemMemoria(70, 20, 90, 30, Imagem_RGB{}, 0); // empty: draws nothing, kept as such
        }
        if (p == 2) c.Imagem(5, 5, 50, 40, temporaria.string());
        TPagina pagina(1, 0, 0);
        TBloco bloco(0, 0, 210, 297);
        bloco.AdicionarComandos(c.RetirarComandos());
        pagina.AdicionarBloco(std::move(bloco));
        relatorio.AdicionarPagina(std::move(pagina));
    }

    std::ostringstream saida;
    // A stream has no folder to put pictures beside, so pages 2 and 3 are reported as incomplete.
    EXPECT_EQ(Gravar_Script(saida, relatorio, Estado_Script{}), (std::vector<int>{2, 3}));

    const auto ficheiro = pasta / "obra.RepK";
    const Resultado gravado = Gravar_Script(ficheiro, relatorio, Estado_Script{});
    ASSERT_TRUE(gravado) << gravado.Mensagem;
    // The pictures are numbered after the script's name, obra_1 for page 2's and obra_2 for page
    // 3's.
    EXPECT_TRUE(std::filesystem::is_regular_file(pasta / "obra_1.bmp"));
    EXPECT_TRUE(std::filesystem::is_regular_file(pasta / "obra_2.bmp"));
    // A folder in the place of a picture file: the script is written, and says which page is not.
    std::filesystem::create_directory(pasta / "falha_1.bmp");
    // The folder named falha_1.bmp blocks only page 2's picture, so the message names page 2 alone
    // and page 3's picture is still written.
    const Resultado r = Gravar_Script(pasta / "falha.RepK", relatorio, Estado_Script{});
    EXPECT_FALSE(r);
    EXPECT_EQ(r.Mensagem, "O reporte foi guardado, mas a página 2 não ficou completa: há desenhos que o "
                          "script não consegue guardar ou imagens que não foi possível gravar junto dele.");
    EXPECT_TRUE(std::filesystem::is_regular_file(pasta / "falha.RepK"));

    // Removing the temporary picture shows that the read copy depends only on the file written
    // beside the script.
    std::filesystem::remove(temporaria); // gone, as at the program's end

    Leitura copia;
    ASSERT_TRUE(Ler_Script(ficheiro, copia.Relatorio, copia.Estado).Ok);
    ASSERT_EQ(copia.Relatorio.NumeroPaginas(), 3);
    const auto& memoria = copia.Comandos(2);
    ASSERT_EQ(memoria.size(), 3u);
    ASSERT_EQ(memoria[1].Tipo, T_Tipo_Comando::ImagemMemoria);
    ASSERT_NE(memoria[1].Imagem, nullptr);
    // The picture's number, size and pixels come back, and its grey copy is made again on reading.
    EXPECT_EQ(memoria[1].Imagem->Numero, 7);
    EXPECT_EQ(memoria[1].Imagem->Cor.Largura, 3);
    EXPECT_EQ(memoria[1].Imagem->Cor.Pixeis, imagem.Pixeis);
    EXPECT_EQ(memoria[1].Imagem->Cinzento.Pixeis, Em_Cinzento(imagem).Pixeis);
    EXPECT_EQ(std::vector<int>({memoria[1].Settings.X1, memoria[1].Settings.Y1, memoria[1].Settings.X2,
                                memoria[1].Settings.Y2}),
              std::vector<int>({10, 20, 60, 50}));
    ASSERT_EQ(memoria[2].Tipo, T_Tipo_Comando::ImagemMemoria);
    // The empty picture is kept as a command that either has no picture or has an empty one.
    EXPECT_TRUE(memoria[2].Imagem == nullptr || memoria[2].Imagem->Cor.Vazia());

    const auto& ficheiro_imagem = copia.Comandos(3);
    ASSERT_EQ(ficheiro_imagem.size(), 2u);
    // The stored path is taken through its Win1252 form to build a filesystem path.
    const std::filesystem::path copia_imagem(ficheiro_imagem[1].Settings.Imagem.Win1252());
    EXPECT_EQ(copia_imagem, pasta / "obra_2.bmp");
    EXPECT_EQ(orvalis_testes::Ler_Ficheiro(copia_imagem), Bitmap_24(imagem));
}

// The bitmap form of in-memory pictures: what is written reads back; damaged files are refused.
TEST(Script_Reporte, Bitmap_24_Ida_E_Volta) {
    Imagem_RGB imagem;
    imagem.Largura = 5; // rows padded to 16 bytes
    imagem.Altura = 3;
    for (int i = 0; i < 15; ++i)
        imagem.Pixeis.push_back(Cor_RGB(i * 17, 255 - i, i * 3));
    const std::string bytes = Bitmap_24(imagem);
    // A 54-byte header, then three rows of 5 × 3 = 15 bytes each, padded to 16: 54 + 48 = 102.
    EXPECT_EQ(bytes.size(), 54u + 16u * 3u);
    Imagem_RGB lida;
    ASSERT_TRUE(Ler_Bitmap(bytes, lida));
    EXPECT_EQ(lida.Largura, 5);
    EXPECT_EQ(lida.Altura, 3);
    EXPECT_EQ(lida.Pixeis, imagem.Pixeis);
    // The refused inputs are an empty string, a file cut off after 60 bytes, a "BM" header that is
    // otherwise all zeros, and a wrong signature.
    for (const std::string& mau : {std::string(), bytes.substr(0, 60), "BM" + std::string(60, '\0'),
                                   std::string("XY") + bytes.substr(2)}) {
        Imagem_RGB nada;
        EXPECT_FALSE(Ler_Bitmap(mau, nada));
        // A refused read leaves the output picture empty.
        EXPECT_TRUE(nada.Vazia());
    }
    EXPECT_TRUE(Bitmap_24(Imagem_RGB{}).empty());
}

TEST(Script_Reporte, Gravar_Falha_Com_Mensagem) {
    orvalis_testes::Pasta_Temporaria pasta;
    TReporte relatorio;
    relatorio.AdicionarPagina(TPagina(1, 0, 0));
    // The folder "falta" does not exist, so the file cannot be created; only the start of the
    // message is fixed.
    const Resultado r = Gravar_Script(pasta / "falta" / "r.RepK", relatorio, Estado_Script{});
    EXPECT_FALSE(r);
    EXPECT_EQ(r.Mensagem.rfind("Não foi possível gravar o ficheiro", 0), 0u) << r.Mensagem;
    // A folder in the way is not replaced.
    std::filesystem::create_directory(pasta / "pasta.RepK");
    EXPECT_FALSE(Gravar_Script(pasta / "pasta.RepK", relatorio, Estado_Script{}));
    EXPECT_TRUE(std::filesystem::is_directory(pasta / "pasta.RepK"));
}

// What a read script holds in memory, per command: the command itself (as the page's list holds
// it, spare capacity included) and the heap copies of its texts, each shared copy counted once.
// Texts, lines and shapes in the proportions of a report, all in one font.
TEST(Script_Reporte, Comandos_Compactos_Em_Memoria) {
    std::string texto =
        Script({"[REPORT]", "[CONFIG]", "[FONTES]", "1//Verdana;", "[END FONTES]", "[END CONFIG]", "[PAGE]",
                "[MLEFT]10;", "[MTOP]10;", "[MRIGHT]200;", "[MBOTTOM]280;", "[FONT]1;"});
    const int n = 20000;
    // One command in four is a text, all in font 1; the others are lines.
    for (int i = 0; i < n; ++i) {
        if (i % 4 == 0)
            texto += "[TX]Linha " + std::to_string(i) + " do quadro de verificação;\r\n";
        else
            texto += "[LINE]10," + std::to_string(i % 250) + ",180,20;\r\n";
    }
    texto += "[END PAGE]\r\n";
    Leitura l;
    ASSERT_TRUE(l.Ler(texto).Ok) << l.Lido.Mensagem;
    const auto& comandos = l.Comandos();
    ASSERT_EQ(comandos.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(comandos[0].Settings.Fonte.Ver(), "Verdana");
    EXPECT_EQ(comandos[0].Settings.Texto.Ver(), "Linha 0 do quadro de verificação"); // bytes as written

    // The count starts with the whole capacity of the command list, then adds each distinct heap
    // text.
    std::size_t bytes = comandos.capacity() * sizeof(TComandos);
    std::unordered_set<const char*> vistos;
    const auto contar = [&](std::string_view dados, std::size_t partilhados) {
        // Texts that report no shared bytes add nothing, and a shared text is counted only the
        // first time its address is seen.
        if (partilhados > 0 && vistos.insert(dados.data()).second)
            bytes += partilhados + 16; // and the allocator's own bookkeeping
    };
    for (const TComandos& c : comandos) {
        contar(c.Settings.Texto.Ver(), c.Settings.Texto.Bytes_Partilhados());
        contar(c.Settings.Fonte.Ver(), c.Settings.Fonte.Bytes_Partilhados());
        contar(c.Settings.Imagem.Ver(), c.Settings.Imagem.Bytes_Partilhados());
    }
    const double por_comando = static_cast<double>(bytes) / n;
    // RecordProperty writes the figure into the test's XML output so it can be followed from run
    // to run.
    RecordProperty("bytes_por_comando", std::to_string(por_comando));
    EXPECT_LT(por_comando, 150.0) << por_comando;
    // The font is held once for all of them.
    EXPECT_EQ(comandos.front().Settings.Fonte.Ver().data(), comandos.back().Settings.Fonte.Ver().data());
}

// The stated limits: pages per report and commands per page. The last page or command within the
// limit is read; the one past it ends the reading at its line with a message naming the limit.
TEST(Script_Reporte, Limites_De_Paginas_E_Comandos) {
    std::string paginas = "[REPORT]\r\n";
    for (int p = 0; p < Maximo_Paginas_Reporte; ++p)
        paginas += "[PAGE]\r\n[END PAGE]\r\n";
    {
        Leitura l;
        EXPECT_TRUE(l.Ler(paginas).Ok) << l.Lido.Mensagem;
        EXPECT_EQ(l.Relatorio.NumeroPaginas(), Maximo_Paginas_Reporte);
        const Resultado& r = l.Ler(paginas + "[PAGE]\r\n[END PAGE]\r\n");
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.Linha, 2 * Maximo_Paginas_Reporte + 2);
        EXPECT_EQ(r.Mensagem, "O script excede o limite de 2000 páginas por relatório (linha " +
                                  std::to_string(2 * Maximo_Paginas_Reporte + 2) + ").");
    }
    std::string comandos = "[REPORT]\r\n[PAGE]\r\n";
    for (std::size_t i = 0; i < Maximo_Comandos_Pagina; ++i)
        comandos += "[LINE]1,2,3,4;\r\n";
    {
        Leitura l;
        // Settings that record nothing do not count.
        EXPECT_TRUE(l.Ler(comandos + "[PSIZE]2;\r\n[END PAGE]\r\n").Ok) << l.Lido.Mensagem;
        EXPECT_EQ(l.Comandos().size(), Maximo_Comandos_Pagina);
        const Resultado& r = l.Ler(comandos + "[CIRCLE]5,5,2;\r\n[END PAGE]\r\n");
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.Linha, static_cast<int>(Maximo_Comandos_Pagina) + 3);
        EXPECT_NE(r.Mensagem.find("limite de 200000 comandos de desenho por página"), std::string::npos)
            << r.Mensagem;
    }
}

// A page picture beyond 100 megapixels is refused before any drawing, saying how large it would be.
TEST(Script_Reporte, Limite_De_Pixeis_Da_Imagem) {
    struct Caso {
        int Largura, Altura, Dpi;
        const char* Mensagem; // nullptr: accepted
    };
    // The A0 case, 841 × 1189 mm at 300 dpi, comes to about 9933 × 14043 pixels, 139 million. The
    // 594 × 420 mm case at 600 dpi comes to about 14031 × 9921, also 139 million.
    const Caso casos[] = {
        {210, 297, 600, nullptr},
        {594, 841, 300, nullptr}, // A1 at 300 dpi: 70 megapixels
        {841, 1189, 300,
         "A imagem da página teria 139 megapíxeis a 300 ppp; o limite é de 100 megapíxeis: escolha uma "
         "resolução menor."},
        {594, 420, 600, "A imagem da página teria 139 megapíxeis a 600 ppp"},
    };
    for (const auto& c : casos) {
        const Resultado r = Verificar_Pixeis_Pagina(c.Largura, c.Altura, c.Dpi);
        if (!c.Mensagem) {
            EXPECT_TRUE(r.Ok) << r.Mensagem;
            continue;
        }
        EXPECT_FALSE(r.Ok);
        // The expected message is matched as a prefix, so the last case only checks its opening
        // words.
        EXPECT_EQ(r.Mensagem.rfind(c.Mensagem, 0), 0u) << r.Mensagem;
    }
}
