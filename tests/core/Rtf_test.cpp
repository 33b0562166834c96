// The RTF reader and writer of the document editor, without Qt: what each construct reads as,
// the refusals that name the byte where reading stopped, and a document written and read back.
#include "core/rtf/Escritor_Rtf.hpp"
#include "core/rtf/Leitor_Rtf.hpp"
#include "core/rtf/Texto_Utf8.hpp"

#include <functional>
#include <gtest/gtest.h>

using namespace orvalis::rtf;

namespace {

Documento Ler(const std::string& rtf) {
    Documento d;
    const orvalis::Resultado r = Ler_Rtf(rtf, d);
    EXPECT_TRUE(r.Ok) << r.Mensagem << "\n" << rtf;
    return d;
}

const Paragrafo& Par(const Documento& d, std::size_t i) {
    static const Paragrafo vazio;
    if (i >= d.Blocos.size() || !std::holds_alternative<Paragrafo>(d.Blocos[i])) {
        ADD_FAILURE() << "sem parágrafo " << i;
        return vazio;
    }
    return std::get<Paragrafo>(d.Blocos[i]);
}

std::string Texto(const Paragrafo& p) {
    std::string s;
    for (const Troco& t : p.Trocos)
        s += t.Texto;
    return s;
}

Formato_Letra Letra(const char* fonte, int meios_pontos = 24) {
    Formato_Letra l;
    l.Fonte = fonte;
    l.Meios_Pontos = meios_pontos;
    return l;
}

struct Caso {
    const char* Nome;
    std::string Rtf;
    std::function<void(const Documento&)> Verificar;
};

} // namespace

TEST(Leitor_Rtf, CadaConstrucaoLeComoEsperado) {
    const std::string tabela_fontes =
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern Courier New;}}"
        "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}";
    const std::vector<Caso> casos = {
        {"negrito, itálico e sublinhado ligados e desligados",
         "{\\rtf1 a{\\b b}\\i c\\i0\\ul d\\ulnone e\\ul0 f\\par}",
         [](const Documento& d) {
             const Paragrafo& p = Par(d, 0);
             EXPECT_EQ(Texto(p), "abcdef");
             ASSERT_EQ(p.Trocos.size(), 5u);
             EXPECT_FALSE(p.Trocos[0].Formato.Negrito);
             EXPECT_TRUE(p.Trocos[1].Formato.Negrito);
             EXPECT_TRUE(p.Trocos[2].Formato.Italico);
             EXPECT_FALSE(p.Trocos[2].Formato.Negrito); // the group closed
             EXPECT_TRUE(p.Trocos[3].Formato.Sublinhado);
             EXPECT_EQ(p.Trocos[4].Texto, "ef");
             EXPECT_FALSE(p.Trocos[4].Formato.Sublinhado);
         }},
        {"fontes, tamanhos e cores pelas tabelas",
         "{\\rtf1\\deff0" + tabela_fontes + "x\\f1\\fs20\\cf1 y\\cf2\\fs31 z\\plain w\\par}",
         [](const Documento& d) {
             const Paragrafo& p = Par(d, 0);
             ASSERT_EQ(p.Trocos.size(), 4u);
             EXPECT_EQ(d.Fonte_Base, "Arial");
             EXPECT_EQ(p.Trocos[0].Formato.Fonte, "Arial");
             EXPECT_EQ(p.Trocos[0].Formato.Meios_Pontos, 24);
             EXPECT_EQ(p.Trocos[1].Formato.Fonte, "Courier New");
             EXPECT_EQ(p.Trocos[1].Formato.Meios_Pontos, 20);
             EXPECT_EQ(p.Trocos[1].Formato.Cor, 0xFF0000u);
             EXPECT_EQ(p.Trocos[2].Formato.Cor, 0x000080u);
             EXPECT_EQ(p.Trocos[2].Formato.Meios_Pontos, 31);
             EXPECT_EQ(p.Trocos[3].Formato, Letra("Arial"));
         }},
        {"texto antes da tabela de fontes e texto na fonte base: um só troço",
         "{\\rtf1 a{\\fonttbl{\\f0 Arial;}}\\f0 b\\par}",
         [](const Documento& d) {
             ASSERT_EQ(Par(d, 0).Trocos.size(), 1u);
             EXPECT_EQ(Par(d, 0).Trocos[0], (Troco{"ab", Letra("Arial")}));
         }},
        {"alinhamentos e recuos, repostos por \\pard",
         "{\\rtf1\\qc\\li100\\ri200\\fi-50\\sb10\\sa20\\tx900\\tx300\\tx900 um\\par\\qr dois\\par\\pard\\qj "
         "tres\\par\\pard "
         "quatro\\par}",
         [](const Documento& d) {
             const Formato_Paragrafo um{Alinhamento::Centro, 100, 200, -50, 10, 20, false, {300, 900}};
             EXPECT_EQ(Par(d, 0).Formato, um);
             Formato_Paragrafo dois = um;
             dois.Alinhar = Alinhamento::Direita;
             EXPECT_EQ(Par(d, 1).Formato, dois);
             EXPECT_EQ(Par(d, 2).Formato, (Formato_Paragrafo{Alinhamento::Justificado}));
             EXPECT_EQ(Par(d, 3).Formato, Formato_Paragrafo{});
         }},
        {"acentos por \\'hh e por \\uN com o substituto saltado",
         "{\\rtf1\\ansi\\ansicpg1252 Bet\\'e3o armado, a\\'e7o \\u8804? 5 {\\uc2\\u968 xy}, "
         "\\u-10179?\\u-8704?!\\par}",
         [](const Documento& d) { EXPECT_EQ(Texto(Par(d, 0)), "Betão armado, aço ≤ 5 ψ, 😀!"); }},
        {"símbolos, tabulação e quebra de linha", "{\\rtf1 a\\tab b\\line c\\~d\\{\\}\\\\\\emdash\\par}",
         [](const Documento& d) { EXPECT_EQ(Texto(Par(d, 0)), "a\tb\u2028c\u00A0d{}\\\u2014"); }},
        {"palavra de controlo desconhecida e grupo desconhecido guardam o texto; \\* não",
         "{\\rtf1 antes \\xyzzy12 depois {\\foo dentro} fim{\\*\\bar escondido}{\\*\\fldinst X}.\\par}",
         [](const Documento& d) { EXPECT_EQ(Texto(Par(d, 0)), "antes depois dentro fim."); }},
        {"destinos saltados: informação, cabeçalho, rodapé, imagem, \\bin",
         "{\\rtf1{\\info{\\title T}}{\\header H\\par}{\\footer F\\par}{\\pict\\bin3 }{}}x\\par}",
         [](const Documento& d) {
             ASSERT_EQ(d.Blocos.size(), 1u);
             EXPECT_EQ(Texto(Par(d, 0)), "x");
         }},
        {"marcas: \\pntext com ponto, \\listtext, número guardado, e o item \"•\" + tab com recuo pendente",
         "{\\rtf1{\\pntext\\f0\\'95\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'95}}\\li720\\fi-360 um\\par"
         "\\pard{\\listtext\\'b7\\tab}dois\\par\\pard{\\pntext 1.\\tab}tres\\par"
         "\\pard\\fi-284\\li568 \\'95\\tab quatro\\par\\pard \\'95\\tab cinco\\par}",
         [](const Documento& d) {
             EXPECT_TRUE(Par(d, 0).Formato.Marca);
             EXPECT_EQ(Texto(Par(d, 0)), "um");
             EXPECT_TRUE(Par(d, 1).Formato.Marca);
             EXPECT_EQ(Texto(Par(d, 1)), "dois");
             EXPECT_FALSE(Par(d, 2).Formato.Marca);
             EXPECT_EQ(Texto(Par(d, 2)), "1.\ttres");
             EXPECT_TRUE(Par(d, 3).Formato.Marca);
             EXPECT_EQ(Texto(Par(d, 3)), "quatro");
             EXPECT_FALSE(Par(d, 4).Formato.Marca); // no hanging indent: an ordinary line
         }},
        {"tabela de duas linhas entre parágrafos",
         "{\\rtf1 antes\\par\\trowd\\cellx1000\\cellx2500\\pard\\intbl\\b A\\cell\\pard\\intbl B1\\par "
         "B2\\cell\\row"
         "\\trowd\\cellx1000\\cellx2500\\pard\\intbl C\\cell D\\cell\\row\\pard depois\\par}",
         [](const Documento& d) {
             ASSERT_EQ(d.Blocos.size(), 3u);
             EXPECT_EQ(Texto(Par(d, 0)), "antes");
             ASSERT_TRUE(std::holds_alternative<Tabela>(d.Blocos[1]));
             const Tabela& t = std::get<Tabela>(d.Blocos[1]);
             ASSERT_EQ(t.Linhas.size(), 2u);
             EXPECT_EQ(t.Linhas[0].Limites, (std::vector<int>{1000, 2500}));
             ASSERT_EQ(t.Linhas[0].Celulas.size(), 2u);
             EXPECT_EQ(Texto(t.Linhas[0].Celulas[0].Paragrafos.at(0)), "A");
             EXPECT_TRUE(t.Linhas[0].Celulas[0].Paragrafos.at(0).Trocos.at(0).Formato.Negrito);
             ASSERT_EQ(t.Linhas[0].Celulas[1].Paragrafos.size(), 2u);
             EXPECT_EQ(Texto(t.Linhas[0].Celulas[1].Paragrafos[1]), "B2");
             EXPECT_EQ(Texto(t.Linhas[1].Celulas.at(1).Paragrafos.at(0)), "D");
             EXPECT_EQ(Texto(Par(d, 2)), "depois");
         }},
        {"linha sem \\row fechada pelo parágrafo seguinte; texto final sem \\par",
         "{\\rtf1\\trowd\\cellx500\\intbl X\\cell\\pard fim}",
         [](const Documento& d) {
             ASSERT_EQ(d.Blocos.size(), 2u);
             ASSERT_TRUE(std::holds_alternative<Tabela>(d.Blocos[0]));
             EXPECT_EQ(Texto(Par(d, 1)), "fim");
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        c.Verificar(Ler(c.Rtf));
    }
}

TEST(Leitor_Rtf, FicheiroDanificadoRecusadoComOByte) {
    const std::string fundo(300, '{');
    const struct {
        std::string Rtf;
        std::size_t Posicao;
        const char* Motivo;
    } casos[] = {
        {"Olá", 0, "não é um documento RTF"},
        {"  \n{\\rtf1 ok}", 99, ""}, // blanks before the group are allowed: read
        {"{\\rtf1 abc{\\b def}", 18, "1 grupo por fechar"},
        {"{\\rtf1 a\\'zz}", 8, "hexadecimais"},
        {"{\\rtf1 a\\'4", 8, "hexadecimais"},
        {"{\\rtf1 \\bin99 ab}", 7, "\\bin"},
        {"{\\rtf1 a\\", 8, "barra invertida"},
        {"{\\rtf1 \\fs12345678901 a}", 7, "10 algarismos"},
        {"{\\rtf1 \\" + std::string(40, 'a') + " x}", 7, "32 letras"},
        {"{\\rtf1" + fundo, 205, "encaixados"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Rtf.substr(0, 40));
        Documento d;
        d.Fonte_Base = "intacto";
        std::size_t posicao = 99;
        const orvalis::Resultado r = Ler_Rtf(c.Rtf, d, &posicao);
        if (c.Posicao == 99) {
            EXPECT_TRUE(r.Ok) << r.Mensagem;
            continue;
        }
        ASSERT_FALSE(r.Ok);
        EXPECT_EQ(posicao, c.Posicao);
        EXPECT_NE(r.Mensagem.find("byte " + std::to_string(c.Posicao)), std::string::npos) << r.Mensagem;
        EXPECT_NE(r.Mensagem.find(c.Motivo), std::string::npos) << r.Mensagem;
        EXPECT_EQ(r.Linha, 1);
        EXPECT_EQ(d.Fonte_Base, "intacto"); // nothing half-read handed back
    }
}

TEST(Escritor_Rtf, DocumentoEscritoLidoDeVoltaIgual) {
    Documento d;
    d.Fonte_Base = "Arial";
    const Formato_Letra normal = Letra("Arial");
    Formato_Letra forte{"Times New Roman", 28, true, true, true, 0x1F3864u};
    Paragrafo titulo{{Alinhamento::Centro, 0, 0, 0, 240, 120, false}, {{"Memória descritiva", forte}}, forte};
    Paragrafo corpo{{Alinhamento::Justificado, 567, 300, 400, 0, 120, false},
                    {{"Aço {A500} \\ ≤ ψ 😀 a\tb\u2028c\u00A0d ", normal}, {"fixo", Letra("Courier New", 18)}},
                    normal};
    Paragrafo item{{Alinhamento::Esquerda, 568, 0, -284, 0, 60, true}, {{"um item", normal}}, normal};
    Paragrafo vazio{{}, {}, Letra("Arial", 16)};
    Linha_Tabela l1{
        {1200, 3000},
        {Celula{{Paragrafo{{Alinhamento::Centro}, {{"Vão", forte}}, normal}}},
         Celula{{Paragrafo{{}, {{"L1", normal}}, normal}, Paragrafo{{}, {{"L2", normal}}, normal}}}}};
    Linha_Tabela l2{
        {1200, 3000},
        {Celula{{Paragrafo{{}, {}, normal}}}, Celula{{Paragrafo{{}, {{"4,5 m", normal}}, normal}}}}};
    corpo.Formato.Tabulacoes = {567, 1134};
    l1.Celulas[0].Fundo = 0xDCE6F1u; // a shaded heading cell
    d.Blocos = {titulo, corpo, item, item, Tabela{{l1, l2}}, vazio};

    const std::string rtf = Escrever_Rtf(d);
    for (unsigned char c : rtf)
        ASSERT_LT(c, 0x80) << "o RTF escrito é texto de 7 bits";
    EXPECT_NE(rtf.find("\\ansicpg1252"), std::string::npos);
    EXPECT_NE(rtf.find("A\\'e7o"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\u8804?"), std::string::npos) << rtf;
    Documento lido;
    const orvalis::Resultado r = Ler_Rtf(rtf, lido);
    ASSERT_TRUE(r.Ok) << r.Mensagem;
    EXPECT_EQ(lido, d) << rtf;
    EXPECT_EQ(Escrever_Rtf(lido), rtf);
}

TEST(Texto_Simples, Utf8ValidoOuWindows1252) {
    const struct {
        std::string Bytes, Esperado;
    } casos[] = {
        {"Betão\n", "Betão\n"},
        {"\xEF\xBB\xBF"
         "aço",
         "aço"},
        {"Bet\xE3o \x80", "Betão €"},                     // not UTF-8: Windows-1252
        {"\xC3\x28", "\xC3\x83("},                        // broken sequence: the whole text as Windows-1252
        {"\xE0\x80\xAF", "\xC3\xA0\xE2\x82\xAC\xC2\xAF"}, // overlong form is not UTF-8
    };
    for (const auto& c : casos)
        EXPECT_EQ(Texto_Simples_Utf8(c.Bytes), c.Esperado) << c.Bytes;
}

// What a file holds that the reader does not keep is named before a save would lose it; what the
// reader skips anyway (header, style sheet, groups marked \*) and values that change nothing do not
// count.
TEST(Rtf, Formatacao_Nao_Guardada_Por_Tipo) {
    const std::string pagina = "tamanho e margens da página", limites = "limites de parágrafo",
                      linhas = "espaçamento entre linhas", tabelas = "tabelas dentro de tabelas";
    const struct {
        const char* Rtf;
        std::vector<std::string> Esperado;
    } casos[] = {
        {R"({\rtf1\ansi Simples\par})", {}},
        {R"({\rtf1\paperw11906\paperh16838\margl1134\margr1134 Texto\par})", {pagina}},
        {R"({\rtf1\landscape Texto\par})", {pagina}},
        {R"({\rtf1\pard\brdrb\brdrs\brdrw10\brsp20 Sublinhado\par})", {limites}},
        {R"({\rtf1\pard\box\brdrs Caixa\par})", {limites}},
        {R"({\rtf1\pard\sl360\slmult1 Linha e meia\par})", {linhas}},
        {R"({\rtf1\pard\sl0 Normal\par})", {}},
        {R"({\rtf1\trowd\cellx2000\intbl\itap1 A\cell\row})", {}},
        {R"({\rtf1\trowd\cellx4000\intbl {\itap2\trowd\cellx1000 B\nestcell{\nesttableprops\nestrow}}\cell\row})",
         {tabelas}},
        {R"({\rtf1\margl1000\pard\brdrt\brdrs\sl240 T\par})", {pagina, limites, linhas}},
        // Skipped by the reader anyway: nothing more is lost.
        {R"({\rtf1{\header\pard\brdrb\brdrs Cabeçalho\par}Texto\par})", {}},
        {R"({\rtf1{\stylesheet{\s1\sl360 Normal;}}Texto\par})", {}},
        {R"({\rtf1{\*\pgdsc\paperw11906 x}Texto\par})", {}},
        // Escaped text and \bin data are not control words.
        {R"({\rtf1 \\sl360 e \'5csl360\par})", {}},
        {"{\\rtf1 {\\bin4 \\sl2}\\par}", {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Formatacao_Nao_Guardada(c.Rtf), c.Esperado) << c.Rtf;
}
