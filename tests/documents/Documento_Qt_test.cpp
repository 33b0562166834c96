// RTF through Qt's text document, as the document editor uses it: each document read, written and
// read again must give the same structure (paragraphs with their alignment, indents and list,
// runs with their character formats, tables with their cells), for the notes delivered with the
// program and for a table of small documents, each also checked for what it must show.
#include "core/rtf/Leitor_Rtf.hpp"
#include "documents/rtf/Documento_Qt.hpp"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

using namespace orvalis::rtf;

namespace {

// A QGuiApplication must exist before text documents with fonts are used. It is made once and kept
// for the whole run. argc and argv are static because QGuiApplication keeps references to them for
// its lifetime, and further calls find the instance and do nothing.
void Aplicacao() {
    static int argc = 1;
    static char nome[] = "orvalis_render_tests";
    static char* argv[] = {nome, nullptr};
    if (QGuiApplication::instance() == nullptr) new QGuiApplication(argc, argv);
}

void Descrever_Blocos(const QTextFrame* moldura, QStringList& linhas, const QString& prefixo);

// Packs a paragraph into one comparable line: horizontal alignment bits, five margins with two
// decimals, list style (0 when not in a list), and the paragraph's own font families and size.
// Then come its tab stops and one bracketed group per fragment.
QString Descrever_Bloco(const QTextBlock& b) {
    const QTextBlockFormat f = b.blockFormat();
    QString s = QStringLiteral("P al=%1 m=%2,%3,%4,%5,%6 lista=%7 fim=%8/%9")
                    .arg(int(f.alignment() & Qt::AlignHorizontal_Mask))
                    .arg(f.leftMargin(), 0, 'f', 2)
                    .arg(f.rightMargin(), 0, 'f', 2)
                    .arg(f.textIndent(), 0, 'f', 2)
                    .arg(f.topMargin(), 0, 'f', 2)
                    .arg(f.bottomMargin(), 0, 'f', 2)
                    .arg(b.textList() ? int(b.textList()->format().style()) : 0)
                    .arg(b.charFormat().fontFamilies().toStringList().join(u','))
                    .arg(b.charFormat().fontPointSize());
    // Tab stops are listed in the order the block format holds them, so a change of order shows as
    // a difference.
    for (const QTextOption::Tab& t : f.tabPositions())
        s += QStringLiteral(" tab=%1").arg(t.position, 0, 'f', 2);
    // Fragments split wherever the character format changes, so "a{\b b}" gives two groups.
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat c = it.fragment().charFormat();
        // Bold is counted from DemiBold up, so a weight that moves between DemiBold and Bold on a
        // round trip still compares equal.
        s +=
            QStringLiteral(" [%1|%2|%3|b%4i%5u%6|%7]")
                .arg(it.fragment().text(), c.fontFamilies().toStringList().join(u','))
                .arg(c.fontPointSize())
                .arg(c.fontWeight() >= QFont::DemiBold)
                .arg(c.fontItalic())
                .arg(c.fontUnderline())
                .arg(c.hasProperty(QTextFormat::ForegroundBrush) ? c.foreground().color().name() : QString());
    }
    return s;
}

// Walks the direct children of a frame. A table gives a "T rowsxcols" line, then, cell by cell, a
// shading line if the cell has a background and one line per cell paragraph prefixed with its row
// and column. A plain paragraph gives one line. Other frames, and frames nested inside cells, are
// not described.
void Descrever_Blocos(const QTextFrame* moldura, QStringList& linhas, const QString& prefixo) {
    for (auto it = moldura->begin(); !it.atEnd(); ++it) {
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) {
            linhas << prefixo + QStringLiteral("T %1x%2").arg(t->rows()).arg(t->columns());
            for (int r = 0; r < t->rows(); ++r)
                for (int c = 0; c < t->columns(); ++c) {
                    const QTextTableCell celula = t->cellAt(r, c);
                    // Only cells with a brush other than NoBrush get a shading line, so an
                    // unshaded cell adds nothing.
                    if (celula.format().background().style() != Qt::NoBrush)
                        linhas << prefixo + QStringLiteral("  C%1,%2 fundo %3")
                                                .arg(r)
                                                .arg(c)
                                                .arg(celula.format().background().color().name());
                    for (auto ct = celula.begin(); !ct.atEnd(); ++ct)
                        if (ct.currentFrame() == nullptr)
                            linhas << prefixo + QStringLiteral("  C%1,%2 ").arg(r).arg(c) +
                                          Descrever_Bloco(ct.currentBlock());
                }
        } else if (it.currentFrame() == nullptr) {
            linhas << prefixo + Descrever_Bloco(it.currentBlock());
        }
    }
}

// The structure of a text document as one line per paragraph or cell paragraph.
QStringList Estrutura(const QTextDocument& d) {
    QStringList linhas;
    // The root frame holds the whole document, and its lines get no prefix.
    Descrever_Blocos(d.rootFrame(), linhas, {});
    return linhas;
}

// Only tables directly in the root frame are collected; a table inside a cell is not.
std::vector<QTextTable*> Tabelas(const QTextDocument& d) {
    std::vector<QTextTable*> v;
    for (auto it = d.rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) v.push_back(t);
    return v;
}

// Reads `rtf`, writes it back and reads that: both documents must have the same structure.
void Ida_E_Volta(const std::string& rtf, QTextDocument& a) {
    // The ASSERTs only leave this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // there too.
    const orvalis::Resultado r = Ler_Rtf_Qt(rtf, a);
    ASSERT_TRUE(r.Ok) << r.Mensagem;
    const std::string escrito = Escrever_Rtf_Qt(a);
    QTextDocument b;
    const orvalis::Resultado r2 = Ler_Rtf_Qt(escrito, b);
    ASSERT_TRUE(r2.Ok) << r2.Mensagem;
    // The written RTF is printed on failure, to show what the writer produced.
    EXPECT_EQ(Estrutura(a), Estrutura(b)) << escrito;
    // The second writing must match the first byte for byte. The first reading may normalise the
    // input, but after that the writer must be stable.
    EXPECT_EQ(Escrever_Rtf_Qt(b), escrito);
}

// Block numbers run over the whole document, cell paragraphs included. A number past the end gives
// an invalid block.
QTextBlock Bloco_N(const QTextDocument& d, int n) {
    return d.findBlockByNumber(n);
}

} // namespace

// Reads the notes shipped under RES/Genericos of the built tree, whose location comes from
// ORVALIS_RAIZ_CONSTRUIDA, and checks both survive a round trip.
TEST(Documento_Qt, DocumentosDoProgramaIdaEVolta) {
    Aplicacao();
    const std::filesystem::path genericos =
        std::filesystem::path(ORVALIS_RAIZ_CONSTRUIDA) / "RES" / "Genericos";
    for (const auto& nome : {"Memoria.rtf", "doc/Infolajes.rtf"}) {
        SCOPED_TRACE(nome);
        std::ifstream f(genericos / nome, std::ios::binary);
        ASSERT_TRUE(f) << (genericos / nome);
        // The whole file is read as raw bytes, so the reader sees the RTF exactly as stored.
        const std::string rtf{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        QTextDocument a;
        ASSERT_NO_FATAL_FAILURE(Ida_E_Volta(rtf, a));
        // What the notes hold came through: tables, accented words, bullets, headings in bold.
        EXPECT_FALSE(Tabelas(a).empty());
        const QString texto = a.toPlainText();
        EXPECT_TRUE(texto.contains(QStringLiteral("ç")) && texto.contains(QStringLiteral("ã")));
        // A leftover "\'" would mean a hex escape was copied as text instead of decoded.
        EXPECT_FALSE(texto.contains(QStringLiteral("\\'"))) << "escape deixado no texto";
        int itens = 0, negritos = 0;
        for (QTextBlock b = a.begin(); b.isValid(); b = b.next()) {
            itens += b.textList() != nullptr;
            // A paragraph counts as bold when its first fragment is. The begin/end check skips
            // empty paragraphs, which have no fragment.
            negritos += b.begin() != b.end() && b.begin().fragment().charFormat().fontWeight() >= QFont::Bold;
        }
        EXPECT_GT(itens, 0);
        EXPECT_GT(negritos, 0);
    }
}

TEST(Documento_Qt, CasosPequenosIdaEVolta) {
    Aplicacao();
    // Font 0 is Arial and font 1 Courier New. The colour table's entry 0 is empty, so \cf1 and
    // \clcbpat1 both mean red 200, green 0, blue 0.
    const std::string cab = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
                            "{\\colortbl;\\red200\\green0\\blue0;}";
    const struct {
        const char* Nome;
        std::string Corpo;
        std::function<void(const QTextDocument&)> Verificar;
    } casos[] = {
        {"negrito", "a{\\b b}\\par",
         [](const QTextDocument& d) {
             auto it = Bloco_N(d, 0).begin();
             // The first fragment is the plain "a"; the increment moves to the bold one.
             EXPECT_EQ((++it).fragment().text(), QStringLiteral("b"));
             EXPECT_EQ(it.fragment().charFormat().fontWeight(), QFont::Bold);
         }},
        {"itálico e sublinhado", "{\\i i}{\\ul u}\\par",
         [](const QTextDocument& d) {
             auto it = Bloco_N(d, 0).begin();
             EXPECT_TRUE(it.fragment().charFormat().fontItalic());
             EXPECT_TRUE((++it).fragment().charFormat().fontUnderline());
         }},
        {"tamanhos e fontes", "{\\fs36 grande}{\\f1\\fs17 fixo}\\par",
         [](const QTextDocument& d) {
             auto it = Bloco_N(d, 0).begin();
             // \fs counts half-points: \fs36 is 18 points and \fs17 is 8.5.
             EXPECT_EQ(it.fragment().charFormat().fontPointSize(), 18);
             ++it;
             EXPECT_EQ(it.fragment().charFormat().fontPointSize(), 8.5);
             EXPECT_EQ(it.fragment().charFormat().fontFamilies().toStringList(), QStringList{"Courier New"});
         }},
        {"cor", "{\\cf1 vermelho}\\par",
         [](const QTextDocument& d) {
             EXPECT_EQ(Bloco_N(d, 0).begin().fragment().charFormat().foreground().color(), QColor(200, 0, 0));
         }},
        {"alinhamentos", "\\ql e\\par\\qc c\\par\\qr d\\par\\qj j\\par",
         [](const QTextDocument& d) {
             EXPECT_EQ(Bloco_N(d, 0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
             EXPECT_EQ(Bloco_N(d, 1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
             EXPECT_EQ(Bloco_N(d, 2).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
             EXPECT_EQ(Bloco_N(d, 3).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
         }},
        {"recuos e tabulações", "\\li1440\\ri720\\fi-360\\sb150\\sa300\\tx2880\\tx1440 recuado\\tab x\\par",
         [](const QTextDocument& d) {
             // Twips become pixels at 15 to one: \li1440 gives 96, \ri720 gives 48, \fi-360 gives
             // -24, \sb150 gives 10 and \sa300 gives 20.
             const QTextBlockFormat f = Bloco_N(d, 0).blockFormat();
             EXPECT_DOUBLE_EQ(f.leftMargin(), 96);
             EXPECT_DOUBLE_EQ(f.rightMargin(), 48);
             EXPECT_DOUBLE_EQ(f.textIndent(), -24);
             EXPECT_DOUBLE_EQ(f.topMargin(), 10);
             EXPECT_DOUBLE_EQ(f.bottomMargin(), 20);
             const auto paragens = f.tabPositions();
             ASSERT_EQ(paragens.size(), 2);
             // Measured from where the first line starts (96 - 24 pixels from the margin).
             EXPECT_DOUBLE_EQ(paragens[0].position, 96 - 72);
             EXPECT_DOUBLE_EQ(paragens[1].position, 192 - 72);
         }},
        {"marcas", "{\\pntext\\'95\\tab}\\li720 um\\par{\\pntext\\'95\\tab}dois\\par\\pard tres\\par",
         [](const QTextDocument& d) {
             // The two paragraphs with a \pntext marker share one disc list. The marker itself is
             // not kept as text ("dois"), and \pard ends the list for "tres".
             ASSERT_NE(Bloco_N(d, 0).textList(), nullptr);
             EXPECT_EQ(Bloco_N(d, 0).textList(), Bloco_N(d, 1).textList());
             EXPECT_EQ(Bloco_N(d, 0).textList()->format().style(), QTextListFormat::ListDisc);
             EXPECT_EQ(Bloco_N(d, 1).text(), QStringLiteral("dois"));
             EXPECT_EQ(Bloco_N(d, 2).textList(), nullptr);
         }},
        {"acentos", "a\\'e7\\'e3o \\u8804? \\'80\\par",
         [](const QTextDocument& d) { EXPECT_EQ(Bloco_N(d, 0).text(), QStringLiteral("ação ≤ €")); }},
        {"tabela",
         "antes\\par\\trowd\\clcbpat1\\cellx1500\\cellx3000\\intbl {\\b A}\\cell "
         "B\\cell\\row\\trowd\\cellx1500"
         "\\cellx3000\\intbl C\\cell D\\'e7\\cell\\row\\pard depois\\par",
         [](const QTextDocument& d) {
             // The two \trowd…\row rows join into one 2x2 table. "depois" after \pard appears
             // once, so text after the table is not repeated.
             const auto t = Tabelas(d);
             ASSERT_EQ(t.size(), 1u);
             ASSERT_EQ(t[0]->rows(), 2);
             ASSERT_EQ(t[0]->columns(), 2);
             EXPECT_EQ(t[0]->cellAt(1, 1).firstCursorPosition().block().text(), QStringLiteral("Dç"));
             EXPECT_EQ(t[0]->cellAt(0, 0)
                           .firstCursorPosition()
                           .block()
                           .begin()
                           .fragment()
                           .charFormat()
                           .fontWeight(),
                       QFont::Bold);
             // \cellx values are right edges in twips: the second column runs from 1500 to 3000,
             // i.e. 1500 twips or 100 pixels.
             const auto larguras = t[0]->format().columnWidthConstraints();
             ASSERT_EQ(larguras.size(), 2);
             EXPECT_DOUBLE_EQ(larguras[1].rawValue(), 100);
             EXPECT_EQ(d.toPlainText().count(QStringLiteral("depois")), 1);
             // The shaded cell of the first row only.
             EXPECT_EQ(t[0]->cellAt(0, 0).format().background().color(), QColor(200, 0, 0));
             EXPECT_EQ(t[0]->cellAt(0, 1).format().background().style(), Qt::NoBrush);
             EXPECT_EQ(t[0]->cellAt(1, 0).format().background().style(), Qt::NoBrush);
         }},
        {"parágrafo vazio mantém o tamanho", "\\fs40\\par x\\par",
         [](const QTextDocument& d) {
             // A paragraph with no text keeps its \fs40 size (20 points) in the paragraph's
             // character format, so its height survives a save.
             EXPECT_EQ(Bloco_N(d, 0).text(), QString());
             EXPECT_EQ(Bloco_N(d, 0).charFormat().fontPointSize(), 20);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QTextDocument a;
        // The shared header, the case body and the closing brace make one document. A fatal
        // failure in any case ends the whole test, not just that case.
        ASSERT_NO_FATAL_FAILURE(Ida_E_Volta(cab + c.Corpo + "}", a));
        c.Verificar(a);
    }
}

// What the editor does to a document (bold a word, centre a paragraph, make items) survives a save.
TEST(Documento_Qt, EdicaoNoDocumentoGuardadaEmRtf) {
    Aplicacao();
    QTextDocument a;
    ASSERT_TRUE(Ler_Rtf_Qt("{\\rtf1 um dois\\par tres\\par quatro\\par}", a).Ok);
    QTextCursor c(&a);
    // The cursor starts at position 0, so NextWord reaches "dois" and EndOfWord with KeepAnchor
    // selects exactly that word.
    c.movePosition(QTextCursor::NextWord, QTextCursor::MoveAnchor);
    c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    QTextCharFormat negrito;
    negrito.setFontWeight(QFont::Bold);
    c.mergeCharFormat(negrito);
    // Moving with the default MoveAnchor drops the selection; the second paragraph ("tres") is
    // centred and the third ("quatro") becomes a list item.
    c.movePosition(QTextCursor::NextBlock);
    QTextBlockFormat centro;
    centro.setAlignment(Qt::AlignHCenter);
    c.mergeBlockFormat(centro);
    c.movePosition(QTextCursor::NextBlock);
    c.createList(QTextListFormat::ListDisc);

    QTextDocument b;
    ASSERT_TRUE(Ler_Rtf_Qt(Escrever_Rtf_Qt(a), b).Ok);
    EXPECT_EQ(Estrutura(a), Estrutura(b));
    auto it = Bloco_N(b, 0).begin();
    EXPECT_EQ((++it).fragment().text(), QStringLiteral("dois"));
    EXPECT_EQ(it.fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(Bloco_N(b, 1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_NE(Bloco_N(b, 2).textList(), nullptr);
}

TEST(Documento_Qt, TextoSimplesLidoEEscrito) {
    Aplicacao();
    QTextDocument d;
    // CRLF and LF line ends are both accepted. The trailing newline leaves an empty third
    // paragraph, so there are 3 blocks.
    Ler_Texto_Qt("Bet\xE3o C25/30\r\nA\xE7o A500\n", d);
    EXPECT_EQ(d.blockCount(), 3);
    EXPECT_EQ(Bloco_N(d, 1).text(), QStringLiteral("Aço A500"));
    // Writing uses LF only and ends with one newline, so the empty last paragraph adds no extra
    // line.
    EXPECT_EQ(Escrever_Texto_Qt(d), "Betão C25/30\nAço A500\n");
}
