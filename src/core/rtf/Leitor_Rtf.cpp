/*
 * Reads RTF bytes into a Documento in one forward pass. Leitor keeps the character and paragraph
 * formats, table membership and destination in st_, pushing a copy at each "{" and restoring it at
 * the matching "}", so every setting lasts until its group ends. Ler dispatches each byte: control
 * words go through Controlo to Palavra, and text goes through Byte_Texto or Codigo to Texto, which
 * routes it by destination to the body, the list mark or the font and colour tables. The
 * paragraph, cell and row being read are built in par_, celula_ and linha_ and moved into doc_ at
 * \par, \cell and \row; Terminar closes what remains and names the base font in every format. A
 * failure carries the byte offset that Ler_Rtf turns into a line number.
 */
#include "core/rtf/Leitor_Rtf.hpp"

#include "core/rtf/Texto_Utf8.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace orvalis::rtf {

namespace {

// Where the text of the current group goes.
enum class Tipo_Destino {
    Texto,   // the document body
    Ignorar, // a skipped destination (header, style sheet, pictures, \* groups, ...)
    Fontes,  // the font table
    Cores,   // the colour table
    // Collected in marca_ and judged only when its group closes.
    Marca,   // the text a list item shows before its own (\pntext, \listtext)
};

// The part of the reader's state that belongs to a group: saved on "{", restored on "}";
// everything else spans groups.
struct Estado {
    Formato_Letra Letra;
    Formato_Paragrafo Paragrafo;
    bool Na_Tabela = false;
    int Saltar_Unicode = 1; // \ucN: characters of fallback after each \uN
    Tipo_Destino Destino = Tipo_Destino::Texto;
};

// The destinations skipped with all they hold.
const std::unordered_set<std::string_view>& Destinos_Ignorados() {
    // Built on the first call and shared by Palavra and Formatacao_Nao_Guardada; "pn" is here, yet
    // a \pnlvlblt inside a skipped \pn group still marks the paragraph as a bullet.
    static const std::unordered_set<std::string_view> nomes = {"stylesheet",
                                                               "info",
                                                               "header",
                                                               "headerl",
                                                               "headerr",
                                                               "headerf",
                                                               "footer",
                                                               "footerl",
                                                               "footerr",
                                                               "footerf",
                                                               "pict",
                                                               "object",
                                                               "fldinst",
                                                               "listtable",
                                                               "listoverridetable",
                                                               "rsidtbl",
                                                               "generator",
                                                               "themedata",
                                                               "colorschememapping",
                                                               "latentstyles",
                                                               "datastore",
                                                               "xmlnstbl",
                                                               "footnote",
                                                               "annotation",
                                                               "atnid",
                                                               "atnauthor",
                                                               "bkmkstart",
                                                               "bkmkend",
                                                               "pgdsctbl",
                                                               "revtbl",
                                                               "filetbl",
                                                               "shpinst",
                                                               "nonshppict",
                                                               "mmathPr",
                                                               "userprops",
                                                               "docvar",
                                                               "template",
                                                               "xe",
                                                               "tc",
                                                               "txe",
                                                               "comment",
                                                               "private",
                                                               "pn",
                                                               "author",
                                                               "title",
                                                               "operator",
                                                               "keywords",
                                                               "subject",
                                                               "doccomm",
                                                               "company",
                                                               "background",
                                                               "shp",
                                                               "sp",
                                                               "fldtype",
                                                               "pgptbl",
                                                               "wgrffmtfilter",
                                                               "mhtmltag",
                                                               "htmltag",
                                                               "pnseclvl",
                                                               "passwordhash",
                                                               "protusertbl"};
    return nomes;
}

// The marks that make a list item a bulleted one; any other mark (a number) is kept as text.
bool E_Marca(std::string texto) {
    // The argument is a copy so it can be trimmed; the tabs and spaces around a \pntext mark are
    // removed before comparing.
    while (!texto.empty() && (texto.back() == '\t' || texto.back() == ' '))
        texto.pop_back();
    while (!texto.empty() && (texto.front() == '\t' || texto.front() == ' '))
        texto.erase(0, 1);
    return texto == "\xE2\x80\xA2" || texto == "\xC2\xB7" || texto == "-" || texto == "\xE2\x80\x93" ||
           texto == "o" || texto == "\xC2\xA7" || texto == "*";
}

// Clamps while the value is still a long and only then narrows, so the int always lies in the
// range: Limitar(99999, 0, 255) gives 255.
int Limitar(long valor, long minimo, long maximo) {
    return static_cast<int>(std::clamp(valor, minimo, maximo));
}

// Every length, indent and cell edge read is clamped to within this much either side of zero.
constexpr long Maximo_Medida = 31680; // 22 inches in twips: the widest page a word processor takes

// The byte offset where reading stopped and the message shown to the user.
struct Falha {
    std::size_t Posicao;
    std::string Motivo;
};

// Ler moves the document out at the end, so a Leitor reads its input once.
class Leitor {
public:
    explicit Leitor(std::string_view bytes) : s_(bytes) {}

    std::optional<Falha> Ler(Documento& doc);

private:
    // A view of the caller's bytes, which must outlive the reader.
    std::string_view s_;
    std::size_t i_ = 0;
    // The states of the enclosing groups; its size is the nesting depth, and its first entry is
    // the state from before the document's own group.
    std::vector<Estado> pilha_;
    Estado st_;
    // Only handed to the caller once the whole input has been read.
    Documento doc_;

    // Font and colour tables.
    std::map<long, std::string> fontes_;
    // The number of the last \f in the font table, under which the next name is stored.
    long fonte_entrada_ = 0;
    std::string nome_fonte_;
    // Set by \deff; \plain and Terminar look it up in fontes_.
    long fonte_base_ = 0;
    // In table order; an entry with no \red, \green or \blue is empty and stands for the default
    // colour.
    std::vector<std::optional<std::uint32_t>> cores_;
    int vermelho_ = 0, verde_ = 0, azul_ = 0;
    bool cor_dada_ = false;

    // The paragraph being read and the table row it may belong to.
    Paragrafo par_;
    // Set by a bullet list mark or a \pnlvlblt; merged into the paragraph's format when it closes.
    bool par_marca_ = false;
    std::string marca_;
    // Right edges from the \cellx words of the current row definition.
    std::vector<int> limites_;
    std::vector<std::optional<std::uint32_t>> fundos_; // each cell's shading, as \cellx closes it
    std::optional<std::uint32_t> fundo_;               // the shading of the cell being defined
    Linha_Tabela linha_;
    std::vector<Paragrafo> celula_;
    // Whether the last block is a table still taking rows; a paragraph outside any table clears
    // it, so the next row starts a new table.
    bool tabela_aberta_ = false;

    // Unicode escapes: fallback characters still to skip, a high surrogate waiting for its pair.
    int saltar_ = 0;
    // Zero when no high surrogate is waiting.
    char16_t alta_ = 0;
    // True from a "{" until anything else is read; together with estrela_ it spots a "{\*\word"
    // destination.
    bool inicio_grupo_ = false;
    bool estrela_ = false;

    void Texto(std::string_view utf8);
    void Byte_Texto(unsigned char byte);
    void Codigo(char32_t cp);
    void Palavra(std::string_view nome, bool tem_parametro, long parametro);
    void Fechar_Grupo();
    void Fechar_Paragrafo();
    void Fechar_Celula();
    void Fechar_Linha();
    void Fechar_Tabela_Pendente();
    void Terminar();
    std::optional<Falha> Simbolo();
    std::optional<Falha> Controlo();
};

void Leitor::Texto(std::string_view utf8) {
    if (utf8.empty()) return;
    switch (st_.Destino) {
    case Tipo_Destino::Texto:
        // A new run starts only when the format differs from the last run's, so text in one format
        // stays one run.
        if (par_.Trocos.empty() || par_.Trocos.back().Formato != st_.Letra)
            par_.Trocos.push_back(Troco{{}, st_.Letra});
        par_.Trocos.back().Texto += utf8;
        break;
    case Tipo_Destino::Marca:
        marca_ += utf8;
        break;
    // Each ";" ends a name, which is trimmed and kept only if 1 to 128 bytes long; "{\f1\fnil
    // Arial;}" stores fontes_[1] = "Arial". Control bytes and bytes beyond 256 are dropped.
    case Tipo_Destino::Fontes:
        for (char c : utf8) {
            if (c == ';') {
                while (!nome_fonte_.empty() && nome_fonte_.back() == ' ')
                    nome_fonte_.pop_back();
                while (!nome_fonte_.empty() && nome_fonte_.front() == ' ')
                    nome_fonte_.erase(0, 1);
                if (!nome_fonte_.empty() && nome_fonte_.size() <= 128) fontes_[fonte_entrada_] = nome_fonte_;
                nome_fonte_.clear();
            } else if (nome_fonte_.size() < 256 && static_cast<unsigned char>(c) >= 0x20) {
                nome_fonte_ += c;
            }
        }
        break;
    // Each ";" ends an entry; "\red255\green0\blue0;" adds 0xFF0000 and a bare ";" adds an empty
    // entry. At most 4096 entries are kept, but the components are reset either way.
    case Tipo_Destino::Cores:
        for (char c : utf8)
            if (c == ';') {
                if (cores_.size() < 4096)
                    cores_.push_back(cor_dada_ ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(
                                                     (vermelho_ << 16) | (verde_ << 8) | azul_))
                                               : std::nullopt);
                vermelho_ = verde_ = azul_ = 0;
                cor_dada_ = false;
            }
        break;
    case Tipo_Destino::Ignorar:
        break;
    }
}

// Takes bytes from the input and from \'hh; while fallback characters are due, each byte is one of
// them and is dropped.
void Leitor::Byte_Texto(unsigned char byte) {
    inicio_grupo_ = false;
    if (saltar_ > 0) {
        --saltar_;
        return;
    }
    // The byte is turned into UTF-8 by Utf8_De_Byte; tabs are kept.
    if (byte < 0x20 && byte != '\t') return; // control characters are not text
    Texto(Utf8_De_Byte(byte));
}

void Leitor::Codigo(char32_t cp) {
    if (cp < 0x20 && cp != '\t') return;
    std::string u;
    Acrescentar_Utf8(u, cp);
    Texto(u);
}

void Leitor::Fechar_Paragrafo() {
    // The formats in force at the closing mark, not at the paragraph's start, become the
    // paragraph's format and its end format.
    par_.Formato = st_.Paragrafo;
    par_.Formato.Marca = par_.Formato.Marca || par_marca_;
    par_.Letra_Fim = st_.Letra;
    // The program's own documents write an item as "•", a tab and the text over a hanging indent.
    static constexpr std::string_view marca_tab = "\xE2\x80\xA2\t";
    // Taken as a bullet only when not already one, with a hanging indent and text starting with
    // the bullet and tab; with \fi-360 and that start, only the rest of the text stays and Marca
    // is set.
    if (!par_.Formato.Marca && par_.Formato.Primeira_Linha < 0 && !par_.Trocos.empty() &&
        std::string_view(par_.Trocos.front().Texto).starts_with(marca_tab)) {
        par_.Trocos.front().Texto.erase(0, marca_tab.size());
        if (par_.Trocos.front().Texto.empty()) par_.Trocos.erase(par_.Trocos.begin());
        par_.Formato.Marca = true;
    }
    // Inside a table the paragraph joins the cell being read; outside, a row left without \row is
    // closed first, and the table is ended so that the next row starts a new one.
    if (st_.Na_Tabela) {
        celula_.push_back(std::move(par_));
    } else {
        Fechar_Tabela_Pendente();
        tabela_aberta_ = false;
        doc_.Blocos.emplace_back(std::move(par_));
    }
    par_ = Paragrafo{};
    par_marca_ = false;
}

// Forces Na_Tabela so the pending paragraph goes into the cell even without \intbl, then restores
// it.
void Leitor::Fechar_Celula() {
    const bool na_tabela = st_.Na_Tabela;
    st_.Na_Tabela = true;
    Fechar_Paragrafo();
    st_.Na_Tabela = na_tabela;
    // Past Maximo_Celulas no cell is added; the extra cell's paragraphs are appended to the last
    // cell.
    if (static_cast<int>(linha_.Celulas.size()) < Maximo_Celulas) {
        // The shading is set later by Fechar_Linha; clear() then leaves celula_ empty after the
        // move.
        linha_.Celulas.push_back(Celula{std::move(celula_)});
    } else {
        auto& ultima = linha_.Celulas.back().Paragrafos;
        ultima.insert(ultima.end(), celula_.begin(), celula_.end());
    }
    celula_.clear();
}

void Leitor::Fechar_Linha() {
    // Text between the last cell and the end of the row becomes one more cell.
    if (!par_.Trocos.empty() || !celula_.empty()) Fechar_Celula();
    // A row with no cells adds nothing.
    if (linha_.Celulas.empty()) return;
    // Shadings from the row definition are matched to cells by position.
    for (std::size_t k = 0; k < linha_.Celulas.size() && k < fundos_.size(); ++k)
        linha_.Celulas[k].Fundo = fundos_[k];
    // Every cell gets its right edge; cells beyond the row's definition are an inch wide.
    linha_.Limites = limites_;
    // Limits {2000} with three cells give 2000, 3440 and 4880, each capped at Maximo_Medida.
    while (linha_.Limites.size() < linha_.Celulas.size())
        linha_.Limites.push_back(static_cast<int>(
            std::min<long>((linha_.Limites.empty() ? 0L : linha_.Limites.back()) + 1440L, Maximo_Medida)));
    // Rows join the last block only if it is a table still open, so rows with a paragraph between
    // them form two tables.
    if (!tabela_aberta_ || doc_.Blocos.empty() || !std::holds_alternative<Tabela>(doc_.Blocos.back())) {
        doc_.Blocos.emplace_back(Tabela{});
        tabela_aberta_ = true;
    }
    std::get<Tabela>(doc_.Blocos.back()).Linhas.push_back(std::move(linha_));
    linha_ = Linha_Tabela{};
}

// A row whose cells were read but whose \row never came is ended by the first paragraph outside it.
void Leitor::Fechar_Tabela_Pendente() {
    // Fechar_Linha would close par_ as a cell, so par_ is set aside and restored afterwards; the
    // paragraph that triggered this then closes into the body.
    if (!linha_.Celulas.empty() || !celula_.empty()) {
        const bool na_tabela = st_.Na_Tabela;
        Paragrafo guardado = std::move(par_);
        par_ = Paragrafo{};
        st_.Na_Tabela = true;
        if (!celula_.empty()) {
            linha_.Celulas.push_back(Celula{std::move(celula_)});
            celula_.clear();
        }
        Fechar_Linha();
        st_.Na_Tabela = na_tabela;
        par_ = std::move(guardado);
    }
}

void Leitor::Fechar_Grupo() {
    // Restores the enclosing group's state; fallback characters still due do not carry past the
    // group's end.
    const Estado fechado = st_;
    st_ = pilha_.back();
    pilha_.pop_back();
    saltar_ = 0;
    // When a list-mark group ends, a bullet mark sets par_marca_; any other mark goes into the
    // body as text only if the enclosing destination is the body.
    if (fechado.Destino == Tipo_Destino::Marca && st_.Destino != Tipo_Destino::Marca) {
        // A bullet mark makes the paragraph a bulleted item; a number is kept as the text it is.
        if (E_Marca(marca_))
            par_marca_ = true;
        else if (st_.Destino == Tipo_Destino::Texto)
            Texto(marca_);
        marca_.clear();
    }
    // Clears a half-read font name so it does not run into the next entry.
    if (fechado.Destino == Tipo_Destino::Fontes && st_.Destino != Tipo_Destino::Fontes) nome_fonte_.clear();
}

void Leitor::Palavra(std::string_view nome, bool tem_parametro, long p) {
    // The group-start and star flags apply only to the first word after them, so they are read and
    // cleared here.
    const bool inicio = inicio_grupo_;
    const bool estrela = estrela_;
    inicio_grupo_ = false;
    estrela_ = false;
    if (saltar_ > 0) {
        --saltar_;
        return;
    }
    // Destinations.
    if (nome == "fonttbl") {
        st_.Destino = Tipo_Destino::Fontes;
        return;
    }
    if (nome == "colortbl") {
        st_.Destino = Tipo_Destino::Cores;
        return;
    }
    // List text outside the body, such as inside a skipped group, is skipped.
    if (nome == "pntext" || nome == "listtext") {
        if (st_.Destino == Tipo_Destino::Texto) {
            st_.Destino = Tipo_Destino::Marca;
            marca_.clear();
        } else {
            st_.Destino = Tipo_Destino::Ignorar;
        }
        return;
    }
    // Counts only inside a skipped destination, which is where the \pn description is.
    if (nome == "pnlvlblt") {
        if (st_.Destino == Tipo_Destino::Ignorar) par_marca_ = true;
        return;
    }
    // Any word right after "{\*" that gets this far is skipped with its whole group, known or not.
    if (Destinos_Ignorados().contains(nome) || (estrela && inicio)) {
        st_.Destino = Tipo_Destino::Ignorar;
        return;
    }
    if (nome == "uc") {
        // No parameter gives 1; values are kept within 0..16.
        st_.Saltar_Unicode = Limitar(tem_parametro ? p : 1, 0, 16);
        return;
    }
    if (nome == "u") {
        long v = p;
        if (v < 0) v += 65536;
        v = std::clamp(v, 0L, 65535L);
        const auto c = static_cast<char16_t>(v);
        if (c >= 0xD800 && c <= 0xDBFF) {
            alta_ = c;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            if (alta_ != 0)
                Codigo(0x10000 + ((static_cast<char32_t>(alta_) - 0xD800) << 10) + (c - 0xDC00));
            else
                Codigo(0xFFFD);
            alta_ = 0;
        } else {
            alta_ = 0;
            Codigo(c);
        }
        saltar_ = st_.Saltar_Unicode;
        return;
    }
    // Accepted in any destination.
    if (nome == "deff") {
        fonte_base_ = p;
        return;
    }

    // In a skipped destination every other word is ignored; in the tables only the words that
    // build entries count.
    switch (st_.Destino) {
    case Tipo_Destino::Ignorar:
        return;
    case Tipo_Destino::Fontes:
        if (nome == "f") fonte_entrada_ = p, nome_fonte_.clear();
        return;
    case Tipo_Destino::Cores:
        if (nome == "red")
            vermelho_ = Limitar(p, 0, 255), cor_dada_ = true;
        else if (nome == "green")
            verde_ = Limitar(p, 0, 255), cor_dada_ = true;
        else if (nome == "blue")
            azul_ = Limitar(p, 0, 255), cor_dada_ = true;
        return;
    case Tipo_Destino::Texto:
    case Tipo_Destino::Marca:
        break;
    }

    Formato_Letra& l = st_.Letra;
    Formato_Paragrafo& f = st_.Paragrafo;
    // No parameter, or one other than 0, turns the format on: \b sets bold, \b0 clears it.
    const bool liga = !tem_parametro || p != 0;
    // Character formats.
    if (nome == "plain") {
        // Back to the defaults, in the \deff font if the table names it; an empty name means the
        // base font.
        l = Formato_Letra{};
        const auto it = fontes_.find(fonte_base_);
        if (it != fontes_.end()) l.Fonte = it->second;
    } else if (nome == "b") {
        l.Negrito = liga;
    } else if (nome == "i") {
        l.Italico = liga;
    } else if (nome == "ul" || nome == "uld" || nome == "uldb" || nome == "ulw" || nome == "uldash" ||
               nome == "ulth" || nome == "ulwave" || nome == "uldashd" || nome == "uldashdd") {
        l.Sublinhado = liga;
    } else if (nome == "ulnone") {
        l.Sublinhado = false;
    } else if (nome == "fs") {
        // \fs with no parameter or one of 0 or less gives 24 half points; other values are clamped
        // to 2..3276.
        l.Meios_Pontos = tem_parametro && p > 0 ? Limitar(p, 2, 3276) : 24;
    } else if (nome == "f") {
        const auto it = fontes_.find(p);
        // A font number missing from the table gives an empty name, that is, the base font.
        l.Fonte = it != fontes_.end() ? it->second : std::string();
    } else if (nome == "cf") {
        // Index 0, an index past the table and an empty entry all give no colour, the reader's
        // default.
        l.Cor = p > 0 && static_cast<std::size_t>(p) < cores_.size() ? cores_[static_cast<std::size_t>(p)]
                                                                     : std::nullopt;
    }
    // Paragraph formats.
    else if (nome == "pard") {
        // \pard also ends table membership; a paragraph in a cell needs \intbl after it.
        f = Formato_Paragrafo{};
        st_.Na_Tabela = false;
    } else if (nome == "ql") {
        f.Alinhar = Alinhamento::Esquerda;
    } else if (nome == "qc") {
        f.Alinhar = Alinhamento::Centro;
    } else if (nome == "qr") {
        f.Alinhar = Alinhamento::Direita;
    } else if (nome == "qj") {
        f.Alinhar = Alinhamento::Justificado;
    } else if (nome == "li") {
        f.Esquerda = Limitar(p, -Maximo_Medida, Maximo_Medida);
    } else if (nome == "ri") {
        f.Direita = Limitar(p, -Maximo_Medida, Maximo_Medida);
    } else if (nome == "fi") {
        f.Primeira_Linha = Limitar(p, -Maximo_Medida, Maximo_Medida);
    } else if (nome == "sb") {
        f.Antes = Limitar(p, 0, Maximo_Medida);
    } else if (nome == "sa") {
        f.Depois = Limitar(p, 0, Maximo_Medida);
    } else if (nome == "tx") {
        // Kept sorted and without repeats, as the stops of a ruler.
        const int t = Limitar(p, 0, Maximo_Medida);
        auto& v = f.Tabulacoes;
        const auto it = std::lower_bound(v.begin(), v.end(), t);
        if ((it == v.end() || *it != t) && static_cast<int>(v.size()) < Maximo_Tabulacoes) v.insert(it, t);
    } else if (nome == "intbl") {
        st_.Na_Tabela = true;
    }
    // Text.
    else if (nome == "par" || nome == "sect" || nome == "page") {
        // Inside list-mark text these words close nothing.
        if (st_.Destino == Tipo_Destino::Texto) Fechar_Paragrafo();
    } else if (nome == "line") {
        // Kept inside the paragraph as U+2028, which the writer turns back into \line.
        Codigo(0x2028);
    } else if (nome == "tab") {
        Texto("\t");
    } else if (nome == "bullet") {
        Codigo(0x2022);
    } else if (nome == "emdash") {
        Codigo(0x2014);
    } else if (nome == "endash") {
        Codigo(0x2013);
    } else if (nome == "lquote") {
        Codigo(0x2018);
    } else if (nome == "rquote") {
        Codigo(0x2019);
    } else if (nome == "ldblquote") {
        Codigo(0x201C);
    } else if (nome == "rdblquote") {
        Codigo(0x201D);
    } else if (nome == "emspace" || nome == "enspace" || nome == "qmspace") {
        Texto(" ");
    }
    // Tables.
    else if (st_.Destino == Tipo_Destino::Texto) {
        if (nome == "trowd") {
            // A new row definition drops the previous one's edges and shadings.
            limites_.clear();
            fundos_.clear();
            fundo_.reset();
        } else if (nome == "clcbpat") {
            fundo_ = p > 0 && static_cast<std::size_t>(p) < cores_.size()
                         ? cores_[static_cast<std::size_t>(p)]
                         : std::nullopt;
        } else if (nome == "cellx") {
            if (static_cast<int>(limites_.size()) < Maximo_Celulas) {
                limites_.push_back(Limitar(p, -Maximo_Medida, Maximo_Medida));
                fundos_.push_back(fundo_);
            }
            fundo_.reset();
        } else if (nome == "cell") {
            Fechar_Celula();
        } else if (nome == "row") {
            Fechar_Linha();
        }
    }
}

// Handles a backslash followed by anything but a letter; inicio is the backslash's offset, used in
// the failure messages.
std::optional<Falha> Leitor::Simbolo() {
    const char c = s_[i_];
    const std::size_t inicio = i_ - 1;
    ++i_;
    // \'e9 sends the byte 0xE9 as text; a \' needs two hex digits or the read fails.
    if (c == '\'') {
        auto hex = [](char h) -> int {
            if (h >= '0' && h <= '9') return h - '0';
            if (h >= 'a' && h <= 'f') return h - 'a' + 10;
            if (h >= 'A' && h <= 'F') return h - 'A' + 10;
            return -1;
        };
        if (i_ + 2 > s_.size()) return Falha{inicio, "o escape \\' não tem dois algarismos hexadecimais"};
        const int a = hex(s_[i_]);
        const int b = hex(s_[i_ + 1]);
        if (a < 0 || b < 0) return Falha{inicio, "o escape \\' não tem dois algarismos hexadecimais"};
        i_ += 2;
        Byte_Texto(static_cast<unsigned char>(a * 16 + b));
        return std::nullopt;
    }
    if (c == '*') {
        // Leaves inicio_grupo_ set, so in "{\*\word" the word still counts as the group's first.
        estrela_ = true;
        return std::nullopt;
    }
    inicio_grupo_ = false;
    estrela_ = false;
    if (saltar_ > 0 && (c == '{' || c == '}' || c == '\\' || c == '~' || c == '_' || c == '-')) {
        --saltar_;
        return std::nullopt;
    }
    switch (c) {
    case '\\':
    case '{':
    case '}':
        Texto(std::string_view(&c, 1));
        break;
    case '~':
        Codigo(0x00A0);
        break;
    case '_':
        Texto("-");
        break;
    // A backslash before a line break ends the paragraph, as \par does.
    case '\n':
    case '\r':
        if (st_.Destino == Tipo_Destino::Texto) Fechar_Paragrafo();
        break;
    case '\t':
        Texto("\t");
        break;
    default: // "\-" (optional hyphen), "\:" and the like carry nothing to show
        break;
    }
    return std::nullopt;
}

std::optional<Falha> Leitor::Controlo() {
    // Called with i_ on the backslash; inicio keeps that offset for the failure messages.
    const std::size_t inicio = i_;
    ++i_; // the backslash
    if (i_ >= s_.size()) return Falha{inicio, "o documento acaba numa barra invertida"};
    const char c = s_[i_];
    const bool letra = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letra) return Simbolo();

    const std::size_t nome_inicio = i_;
    while (i_ < s_.size() && ((s_[i_] >= 'a' && s_[i_] <= 'z') || (s_[i_] >= 'A' && s_[i_] <= 'Z')))
        ++i_;
    // Names longer than 32 letters fail the read.
    if (i_ - nome_inicio > 32) return Falha{inicio, "palavra de controlo com mais de 32 letras"};
    const std::string_view nome = s_.substr(nome_inicio, i_ - nome_inicio);
    bool tem_parametro = false;
    long parametro = 0;
    bool negativo = false;
    // A "-" is part of the parameter only when a digit follows it.
    if (i_ + 1 < s_.size() && s_[i_] == '-' && s_[i_ + 1] >= '0' && s_[i_ + 1] <= '9') {
        negativo = true;
        ++i_;
    }
    const std::size_t digitos = i_;
    while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') {
        // More than 10 digits fail the read.
        if (i_ - digitos >= 10) return Falha{inicio, "parâmetro numérico com mais de 10 algarismos"};
        parametro = parametro * 10 + (s_[i_] - '0');
        tem_parametro = true;
        ++i_;
    }
    if (negativo) parametro = -parametro;
    // One space after a control word only ends the word and is not text.
    if (i_ < s_.size() && s_[i_] == ' ') ++i_;

    // \binN skips N bytes unread and counts as a single fallback character.
    if (nome == "bin") {
        // Binary data: skipped whole, whatever it holds, without counting as text.
        if (parametro < 0 || static_cast<std::size_t>(parametro) > s_.size() - i_)
            return Falha{inicio, "dados binários (\\bin) para lá do fim do documento"};
        i_ += static_cast<std::size_t>(parametro);
        inicio_grupo_ = false;
        if (saltar_ > 0) --saltar_;
        return std::nullopt;
    }
    Palavra(nome, tem_parametro, parametro);
    return std::nullopt;
}

void Leitor::Terminar() {
    // A last paragraph without \par is closed into the body, or into a cell when \intbl is still
    // on; then any row left without \row is closed.
    if (!par_.Trocos.empty() && !st_.Na_Tabela)
        Fechar_Paragrafo();
    else if (!par_.Trocos.empty())
        Fechar_Celula();
    Fechar_Tabela_Pendente();
    // Without a \deff font in the table, Fonte_Base keeps its default.
    const auto base = fontes_.find(fonte_base_);
    if (base != fontes_.end()) doc_.Fonte_Base = base->second;
    // Text that named no font is in the base font: written back, it names it.
    auto nomear = [&](Formato_Letra& l) {
        if (l.Fonte.empty()) l.Fonte = doc_.Fonte_Base;
    };
    // Once names are filled in, a run in "" and a run naming the base font have equal formats and
    // merge into one.
    auto nomear_paragrafo = [&](Paragrafo& p) {
        nomear(p.Letra_Fim);
        // Runs that only differed by naming the base font or not become one.
        std::vector<Troco> trocos;
        for (Troco& t : p.Trocos) {
            nomear(t.Formato);
            if (!trocos.empty() && trocos.back().Formato == t.Formato)
                trocos.back().Texto += t.Texto;
            else
                trocos.push_back(std::move(t));
        }
        p.Trocos = std::move(trocos);
    };
    for (Bloco& b : doc_.Blocos) {
        if (auto* p = std::get_if<Paragrafo>(&b)) {
            nomear_paragrafo(*p);
        } else {
            for (Linha_Tabela& l : std::get<Tabela>(b).Linhas)
                for (Celula& c : l.Celulas)
                    for (Paragrafo& q : c.Paragrafos)
                        nomear_paragrafo(q);
        }
    }
}

std::optional<Falha> Leitor::Ler(Documento& doc) {
    // The failure is reported at offset Maximo_Bytes.
    if (s_.size() > Maximo_Bytes) return Falha{Maximo_Bytes, "o documento tem mais de 64 MB"};
    // Whitespace before "{\rtf" is allowed.
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r' || s_[i_] == '\n'))
        ++i_;
    if (!s_.substr(i_).starts_with("{\\rtf"))
        return Falha{i_, "não é um documento RTF (falta \"{\\rtf\" no início)"};

    bool fechado = false;
    while (i_ < s_.size() && !fechado) {
        const char c = s_[i_];
        switch (c) {
        case '{':
            // The depth counts every open group, the document's own included.
            if (static_cast<int>(pilha_.size()) >= Maximo_Profundidade)
                return Falha{i_, "grupos encaixados a mais (mais de " + std::to_string(Maximo_Profundidade) +
                                     ")"};
            // A new group starts with a copy of the current state, and no fallback carries into
            // it.
            pilha_.push_back(st_);
            saltar_ = 0;
            inicio_grupo_ = true;
            estrela_ = false;
            ++i_;
            break;
        case '}':
            // Depth 1 means this "}" closes the document's own group.
            if (pilha_.size() == 1) {
                fechado = true; // what follows the document's own group is not read
                Terminar();
            } else {
                Fechar_Grupo();
            }
            inicio_grupo_ = false;
            ++i_;
            break;
        case '\\':
            if (auto f = Controlo()) return f;
            break;
        // Line breaks in the raw text carry nothing and are skipped.
        case '\r':
        case '\n':
            ++i_;
            break;
        default:
            Byte_Texto(static_cast<unsigned char>(c));
            ++i_;
            break;
        }
    }
    // Input that ends with groups open fails, naming how many are open.
    if (!fechado)
        return Falha{s_.size(), "o documento acaba com " + std::to_string(pilha_.size()) +
                                    (pilha_.size() == 1 ? " grupo por fechar" : " grupos por fechar")};
    doc = std::move(doc_);
    return std::nullopt;
}

} // namespace

// The same opening check that Ler makes, without reading further.
bool Parece_Rtf(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return bytes.substr(i).starts_with("{\\rtf");
}

Resultado Ler_Rtf(std::string_view bytes, Documento& destino, std::size_t* posicao) {
    Leitor leitor(bytes);
    Documento lido;
    const std::optional<Falha> falha = leitor.Ler(lido);
    if (!falha) {
        destino = std::move(lido);
        return Resultado::Feito();
    }
    if (posicao) *posicao = falha->Posicao;
    const std::size_t ate = std::min(falha->Posicao, bytes.size());
    const int linha =
        1 +
        static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(ate), '\n'));
    return Resultado::Falha("Documento RTF danificado no byte " + std::to_string(falha->Posicao) +
                                " (linha " + std::to_string(linha) + "): " + falha->Motivo + ".",
                            linha);
}

// A light scan of the raw RTF, apart from the reader, that lists once each kind of formatting the
// document model does not keep: page size and margins, paragraph borders, line spacing and nested
// tables. Words inside skipped destinations are passed over as the reader does, and malformed
// input never fails here.
std::vector<std::string> Formatacao_Nao_Guardada(std::string_view s) {
    static const std::unordered_set<std::string_view> pagina = {"paperw", "paperh", "margl",    "margr",
                                                                "margt",  "margb",  "landscape"};
    static const std::unordered_set<std::string_view> limites = {"box",   "brdrt", "brdrb",
                                                                 "brdrl", "brdrr", "brdrbtw"};
    std::vector<std::string> achados;
    auto juntar = [&achados](const char* nome) {
        if (std::find(achados.begin(), achados.end(), nome) == achados.end()) achados.emplace_back(nome);
    };
    // Depth of each group and the depth below which everything is skipped (0: nothing skipped).
    int profundidade = 0, ignorar_abaixo = 0;
    bool inicio_grupo = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '{') {
            ++profundidade;
            inicio_grupo = true;
            continue;
        }
        if (c == '}') {
            // Leaving the group where skipping began ends the skip.
            if (ignorar_abaixo != 0 && profundidade <= ignorar_abaixo) ignorar_abaixo = 0;
            --profundidade;
            inicio_grupo = false;
            continue;
        }
        if (c != '\\') {
            inicio_grupo = false;
            continue;
        }
        if (i + 1 >= s.size()) break;
        const char d = s[i + 1];
        const bool era_inicio = inicio_grupo;
        inicio_grupo = false;
        if (!std::isalpha(static_cast<unsigned char>(d))) {
            // A control symbol: "\*" marks its group as one to skip when unknown.
            if (d == '*' && era_inicio && ignorar_abaixo == 0) ignorar_abaixo = profundidade;
            // Jumps past the two digits of \'hh.
            if (d == '\'') i += 2;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < s.size() && std::isalpha(static_cast<unsigned char>(s[j])) && j - i <= 32)
            ++j;
        const std::string_view nome = s.substr(i + 1, j - i - 1);
        bool negativo = false;
        if (j < s.size() && s[j] == '-') negativo = true, ++j;
        long valor = 0;
        bool com_valor = false;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            // The value stops growing below 10^9, so it fits in a 32-bit long.
            if (valor < 100000000) valor = valor * 10 + (s[j] - '0');
            com_valor = true;
            ++j;
        }
        if (negativo) valor = -valor;
        if (j < s.size() && s[j] == ' ') ++j;
        i = j - 1;
        // The binary bytes are jumped over so they are not scanned as RTF; i may pass the end,
        // which ends the loop.
        if (nome == "bin" && com_valor && valor > 0) {
            i += static_cast<std::size_t>(std::min<long>(valor, static_cast<long>(s.size())));
            continue;
        }
        if (ignorar_abaixo != 0) continue;
        // Known destinations at a group's start are skipped, except \pn, whose words are still
        // scanned.
        if (era_inicio && Destinos_Ignorados().count(nome) && nome != "pn") {
            ignorar_abaixo = profundidade;
            continue;
        }
        if (pagina.count(nome))
            juntar("tamanho e margens da página");
        else if (limites.count(nome))
            juntar("limites de parágrafo");
        else if (nome == "sl" && com_valor && valor != 0)
            juntar("espaçamento entre linhas");
        else if ((nome == "itap" && valor > 1) || nome == "nestcell" || nome == "nestrow")
            juntar("tabelas dentro de tabelas");
    }
    return achados;
}

} // namespace orvalis::rtf
