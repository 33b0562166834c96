#include "documents/rtf/Documento_Qt.hpp"

#include "core/rtf/Escritor_Rtf.hpp"
#include "core/rtf/Leitor_Rtf.hpp"
#include "core/rtf/Texto_Utf8.hpp"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <cmath>

namespace orvalis::rtf {

namespace {

constexpr double Twips_Por_Pixel = 15.0; // 1440 twips an inch, 96 pixels an inch
constexpr int Recuo_Marca = 284;         // the hanging indent a bullet sits in, in twips (5 mm)

double Pixeis(int twips) {
    return twips / Twips_Por_Pixel;
}
int Twips(double pixeis) {
    return static_cast<int>(std::lround(pixeis * Twips_Por_Pixel));
}

QTextCharFormat Formato_Qt(const Formato_Letra& l, const std::string& base) {
    QTextCharFormat f;
    f.setFontFamilies(QStringList{QString::fromStdString(l.Fonte.empty() ? base : l.Fonte)});
    f.setFontPointSize(l.Meios_Pontos / 2.0);
    f.setFontWeight(l.Negrito ? QFont::Bold : QFont::Normal);
    f.setFontItalic(l.Italico);
    f.setFontUnderline(l.Sublinhado);
    if (l.Cor) f.setForeground(QColor::fromRgb(static_cast<QRgb>(*l.Cor)));
    return f;
}

Formato_Letra Formato_Modelo(const QTextCharFormat& f, const QTextDocument& doc) {
    Formato_Letra l;
    const QStringList familias = f.fontFamilies().toStringList();
    l.Fonte = (!familias.isEmpty() ? familias.front() : doc.defaultFont().family()).toStdString();
    const double pontos = f.fontPointSize() > 0 ? f.fontPointSize() : doc.defaultFont().pointSizeF();
    l.Meios_Pontos = std::clamp(static_cast<int>(std::lround(pontos * 2)), 2, 3276);
    l.Negrito = f.fontWeight() >= QFont::DemiBold;
    l.Italico = f.fontItalic();
    l.Sublinhado = f.fontUnderline();
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        l.Cor = f.foreground().color().rgb() & 0xFFFFFFu;
    return l;
}

QTextBlockFormat Paragrafo_Qt(const Formato_Paragrafo& p) {
    QTextBlockFormat f;
    switch (p.Alinhar) {
    case Alinhamento::Esquerda:
        f.setAlignment(Qt::AlignLeft);
        break;
    case Alinhamento::Centro:
        f.setAlignment(Qt::AlignHCenter);
        break;
    case Alinhamento::Direita:
        f.setAlignment(Qt::AlignRight);
        break;
    case Alinhamento::Justificado:
        f.setAlignment(Qt::AlignJustify);
        break;
    }
    f.setLeftMargin(Pixeis(p.Esquerda));
    f.setRightMargin(Pixeis(p.Direita));
    // A bullet hangs in the space left of the text, so an item's first line starts with the others.
    f.setTextIndent(p.Marca ? 0.0 : Pixeis(p.Primeira_Linha));
    f.setTopMargin(Pixeis(p.Antes));
    f.setBottomMargin(Pixeis(p.Depois));
    if (!p.Tabulacoes.empty()) {
        // RTF measures tab stops from the margin, Qt from where the first line starts.
        const double inicio = f.leftMargin() + f.textIndent();
        QList<QTextOption::Tab> paragens;
        for (int t : p.Tabulacoes)
            paragens.append(QTextOption::Tab(Pixeis(t) - inicio, QTextOption::LeftTab));
        f.setTabPositions(paragens);
    }
    return f;
}

Formato_Paragrafo Paragrafo_Modelo(const QTextBlock& b) {
    const QTextBlockFormat f = b.blockFormat();
    Formato_Paragrafo p;
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        p.Alinhar = Alinhamento::Centro;
    else if (a & (Qt::AlignRight | Qt::AlignTrailing))
        p.Alinhar = Alinhamento::Direita;
    else if (a & Qt::AlignJustify)
        p.Alinhar = Alinhamento::Justificado;
    p.Esquerda = Twips(f.leftMargin());
    p.Direita = Twips(f.rightMargin());
    p.Primeira_Linha = Twips(f.textIndent());
    p.Antes = Twips(f.topMargin());
    p.Depois = Twips(f.bottomMargin());
    for (const QTextOption::Tab& t : f.tabPositions()) {
        const int twips = std::clamp(Twips(t.position + f.leftMargin() + f.textIndent()), 0, 31680);
        if (p.Tabulacoes.empty() || twips > p.Tabulacoes.back()) p.Tabulacoes.push_back(twips);
    }
    if (b.textList() != nullptr) {
        p.Marca = true;
        p.Primeira_Linha = -std::min(p.Esquerda, Recuo_Marca);
    }
    return p;
}

QTextListFormat Formato_Lista() {
    QTextListFormat f;
    f.setStyle(QTextListFormat::ListDisc);
    f.setIndent(0); // the paragraph's own left indent places the item
    return f;
}

// Fills the block the cursor is in with the paragraph; `lista` gathers consecutive bullets.
void Escrever_Bloco(QTextCursor& c, const Paragrafo& p, const std::string& base, QTextList*& lista) {
    c.setBlockFormat(Paragrafo_Qt(p.Formato));
    c.setBlockCharFormat(Formato_Qt(p.Letra_Fim, base));
    c.setCharFormat(Formato_Qt(p.Letra_Fim, base));
    for (const Troco& t : p.Trocos) {
        QString texto = QString::fromStdString(t.Texto);
        texto.replace(QChar(u'\n'), QChar::LineSeparator);
        c.insertText(texto, Formato_Qt(t.Formato, base));
    }
    if (p.Formato.Marca) {
        if (lista != nullptr)
            lista->add(c.block());
        else
            lista = c.createList(Formato_Lista());
    } else {
        lista = nullptr;
    }
}

void Preencher_Tabela(QTextCursor& c, const Tabela& t, const std::string& base) {
    int colunas = 1;
    const Linha_Tabela* modelo = nullptr;
    for (const Linha_Tabela& l : t.Linhas) {
        colunas = std::max(colunas, static_cast<int>(l.Celulas.size()));
        if (!modelo || l.Limites.size() > modelo->Limites.size()) modelo = &l;
    }
    QTextTableFormat formato;
    formato.setBorder(1);
    formato.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    formato.setBorderCollapse(true);
    formato.setCellPadding(4);
    formato.setCellSpacing(0);
    formato.setAlignment(Qt::AlignLeft);
    if (modelo && static_cast<int>(modelo->Limites.size()) >= colunas) {
        QList<QTextLength> larguras;
        int anterior = 0;
        for (int k = 0; k < colunas; ++k) {
            const int limite = modelo->Limites[static_cast<std::size_t>(k)];
            larguras.append(QTextLength(QTextLength::FixedLength, Pixeis(std::max(limite - anterior, 150))));
            anterior = limite;
        }
        formato.setColumnWidthConstraints(larguras);
    }
    QTextTable* tabela = c.insertTable(static_cast<int>(t.Linhas.size()), colunas, formato);
    for (int r = 0; r < static_cast<int>(t.Linhas.size()); ++r) {
        const Linha_Tabela& l = t.Linhas[static_cast<std::size_t>(r)];
        for (int k = 0; k < static_cast<int>(l.Celulas.size()); ++k) {
            QTextTableCell qt_celula = tabela->cellAt(r, k);
            QTextCursor celula = qt_celula.firstCursorPosition();
            QTextList* lista = nullptr;
            const auto& paragrafos = l.Celulas[static_cast<std::size_t>(k)].Paragrafos;
            for (std::size_t n = 0; n < paragrafos.size(); ++n) {
                if (n > 0) celula.insertBlock();
                Escrever_Bloco(celula, paragrafos[n], base, lista);
            }
            // The cell's format is kept in the same mark as its first paragraph's character
            // format, so the shading goes on once that paragraph is written.
            if (const auto& fundo = l.Celulas[static_cast<std::size_t>(k)].Fundo) {
                QTextTableCellFormat formato_celula = qt_celula.format().toTableCellFormat();
                formato_celula.setBackground(QColor::fromRgb(static_cast<QRgb>(*fundo)));
                qt_celula.setFormat(formato_celula);
            }
        }
    }
}

Paragrafo Paragrafo_De(const QTextBlock& b, const QTextDocument& doc) {
    Paragrafo p;
    p.Formato = Paragrafo_Modelo(b);
    p.Letra_Fim = Formato_Modelo(b.charFormat(), doc);
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (!f.isValid()) continue;
        QString texto = f.text();
        texto.remove(QChar::ObjectReplacementCharacter);
        const Formato_Letra l = Formato_Modelo(f.charFormat(), doc);
        if (!p.Trocos.empty() && p.Trocos.back().Formato == l)
            p.Trocos.back().Texto += texto.toStdString();
        else
            p.Trocos.push_back(Troco{texto.toStdString(), l});
    }
    return p;
}

Tabela Tabela_De(QTextTable& t, const QTextDocument& doc) {
    Tabela tabela;
    const QList<QTextLength> larguras = t.format().columnWidthConstraints();
    std::vector<int> limites;
    int limite = 0;
    for (int k = 0; k < t.columns(); ++k) {
        const bool fixa = k < larguras.size() && larguras[k].type() == QTextLength::FixedLength;
        limite += fixa ? Twips(larguras[k].rawValue()) : 1800;
        limites.push_back(limite);
    }
    for (int r = 0; r < t.rows(); ++r) {
        Linha_Tabela linha;
        linha.Limites = limites;
        for (int k = 0; k < t.columns(); ++k) {
            Celula celula;
            const QTextTableCell c = t.cellAt(r, k);
            const QBrush fundo = c.format().background();
            if (fundo.style() != Qt::NoBrush) celula.Fundo = fundo.color().rgb() & 0xFFFFFFu;
            for (auto it = c.begin(); !it.atEnd(); ++it)
                if (it.currentFrame() == nullptr)
                    celula.Paragrafos.push_back(Paragrafo_De(it.currentBlock(), doc));
            linha.Celulas.push_back(std::move(celula));
        }
        tabela.Linhas.push_back(std::move(linha));
    }
    return tabela;
}

} // namespace

void Para_Qt(const Documento& documento, QTextDocument& destino) {
    destino.clear();
    QFont base = destino.defaultFont();
    base.setFamilies(QStringList{QString::fromStdString(documento.Fonte_Base)});
    base.setPointSizeF(12);
    destino.setDefaultFont(base);
    QTextCursor c(&destino);
    c.beginEditBlock();
    QTextList* lista = nullptr;
    bool primeiro = true;
    for (const Bloco& b : documento.Blocos) {
        if (const auto* p = std::get_if<Paragrafo>(&b)) {
            if (!primeiro) c.insertBlock();
            Escrever_Bloco(c, *p, documento.Fonte_Base, lista);
        } else {
            lista = nullptr;
            Preencher_Tabela(c, std::get<Tabela>(b), documento.Fonte_Base);
            // The text document always keeps a paragraph after a table: the next one fills it.
            c.movePosition(QTextCursor::End);
            primeiro = true;
            continue;
        }
        primeiro = false;
    }
    c.endEditBlock();
    destino.setModified(false);
}

Documento De_Qt(const QTextDocument& origem) {
    Documento d;
    d.Fonte_Base = origem.defaultFont().family().toStdString();
    const QTextFrame* raiz = origem.rootFrame();
    for (auto it = raiz->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* f = it.currentFrame()) {
            if (auto* t = qobject_cast<QTextTable*>(f)) d.Blocos.emplace_back(Tabela_De(*t, origem));
        } else if (it.currentBlock().isValid()) {
            d.Blocos.emplace_back(Paragrafo_De(it.currentBlock(), origem));
        }
    }
    return d;
}

Resultado Ler_Rtf_Qt(std::string_view bytes, QTextDocument& destino) {
    Documento d;
    Resultado r = Ler_Rtf(bytes, d);
    if (r) Para_Qt(d, destino);
    return r;
}

std::string Escrever_Rtf_Qt(const QTextDocument& origem) {
    return Escrever_Rtf(De_Qt(origem));
}

void Ler_Texto_Qt(std::string_view bytes, QTextDocument& destino) {
    QString texto = QString::fromStdString(Texto_Simples_Utf8(bytes));
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    destino.setPlainText(texto);
    destino.setModified(false);
}

std::string Escrever_Texto_Qt(const QTextDocument& origem) {
    return origem.toPlainText().toStdString();
}

} // namespace orvalis::rtf
