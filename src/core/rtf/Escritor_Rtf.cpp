/*
 * Turns a Documento into one RTF string in two passes. The constructor walks every paragraph, run
 * and cell to give each font and colour a table index in order of first use, with the base font
 * always first. Escrever then writes the header, the font and colour tables in those orders, and
 * each block in turn: paragraphs end in \par, and each table row is a \trowd cell definition
 * followed by the cells' paragraphs. Escapar turns every piece of UTF-8 text into 7-bit RTF.
 */
#include "core/rtf/Escritor_Rtf.hpp"

#include "core/rtf/Texto_Utf8.hpp"

#include <algorithm>
#include <map>

namespace orvalis::rtf {

namespace {

// Reads the UTF-8 text one code point at a time, with Proximo_Codigo advancing i, and appends the
// RTF for each to s; the tests run in order, so RTF's own characters are handled before the plain
// ASCII case.
void Escapar(std::string& s, std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = Proximo_Codigo(utf8, i);
        if (cp == '\\' || cp == '{' || cp == '}') {
            s += '\\';
            s += static_cast<char>(cp);
        } else if (cp == '\t') {
            s += "\\tab ";
        } else if (cp == 0x2028 || cp == '\n') {
            s += "\\line ";
        } else if (cp == 0x00A0) {
            s += "\\~";
        } else if (cp < 0x20) {
            // other control characters have no place in a document's text
        } else if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (const int b = Byte_1252(cp); b >= 0) {
            static constexpr char hex[] = "0123456789abcdef";
            s += "\\'";
            s += hex[(b >> 4) & 0xF];
            s += hex[b & 0xF];
        } else {
            // \uN takes a signed 16-bit number; characters beyond the first plane go as their
            // UTF-16 surrogate pair.
            auto unidade = [&](unsigned u) {
                s += "\\u" + std::to_string(u >= 0x8000 ? static_cast<int>(u) - 65536 : static_cast<int>(u)) +
                     "?";
            };
            // For 0x1F600, v = 0xF600, giving the pair 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 =
            // 0xDE00.
            if (cp >= 0x10000) {
                const char32_t v = cp - 0x10000;
                unidade(0xD800 + static_cast<unsigned>(v >> 10));
                unidade(0xDC00 + static_cast<unsigned>(v & 0x3FF));
            } else {
                unidade(static_cast<unsigned>(cp));
            }
        }
    }
}

class Escritor {
public:
    // The base font is registered first so that it is \f0, the font that \deff0 and the bullet's
    // \pnf0 name. Every index is collected here because both tables come before the text; the
    // lookups made while writing only find existing entries.
    explicit Escritor(const Documento& d) : d_(d) {
        Indice_Fonte(d.Fonte_Base);
        for (const Bloco& b : d.Blocos) {
            if (const auto* p = std::get_if<Paragrafo>(&b)) {
                Recolher(*p);
            } else {
                for (const Linha_Tabela& l : std::get<Tabela>(b).Linhas)
                    for (const Celula& c : l.Celulas) {
                        if (c.Fundo) Indice_Cor(*c.Fundo);
                        for (const Paragrafo& q : c.Paragrafos)
                            Recolher(q);
                    }
            }
        }
    }

    std::string Escrever() {
        std::string s = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (std::size_t k = 0; k < fontes_ordem_.size(); ++k) {
            s += "{\\f" + std::to_string(k) + "\\fnil\\fcharset0 ";
            Escapar(s, fontes_ordem_[k]);
            s += ";}";
        }
        // The colour table opens with an empty entry, which stands for the reader's default
        // colour; that is why Indice_Cor numbers colours from 1.
        s += "}\n{\\colortbl;";
        for (std::uint32_t c : cores_ordem_)
            s += "\\red" + std::to_string((c >> 16) & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) +
                 "\\blue" + std::to_string(c & 0xFF) + ";";
        s += "}\n\\viewkind4\n";
        for (const Bloco& b : d_.Blocos) {
            if (const auto* p = std::get_if<Paragrafo>(&b))
                Escrever_Paragrafo(s, *p, false, "\\par");
            else
                Escrever_Tabela(s, std::get<Tabela>(b));
        }
        s += "}\n";
        return s;
    }

private:
    // A reference to the caller's document, which must outlive this writer.
    const Documento& d_;
    // The maps find repeated fonts and colours; the vectors give each table's order, position k
    // holding index k (colours k + 1).
    std::map<std::string, int> fontes_;
    std::vector<std::string> fontes_ordem_;
    std::map<std::uint32_t, int> cores_;
    std::vector<std::uint32_t> cores_ordem_;

    // An empty name means the base font, so it shares the base font's index; emplace leaves an
    // existing entry alone, so a repeated name keeps its first index.
    int Indice_Fonte(const std::string& nome) {
        const std::string& n = nome.empty() ? d_.Fonte_Base : nome;
        auto [it, novo] = fontes_.emplace(n, static_cast<int>(fontes_ordem_.size()));
        if (novo) fontes_ordem_.push_back(n);
        return it->second;
    }
    int Indice_Cor(std::uint32_t cor) {
        auto [it, novo] = cores_.emplace(cor, static_cast<int>(cores_ordem_.size()) + 1);
        if (novo) cores_ordem_.push_back(cor);
        return it->second;
    }
    void Recolher(const Formato_Letra& l) {
        Indice_Fonte(l.Fonte);
        if (l.Cor) Indice_Cor(*l.Cor);
    }
    void Recolher(const Paragrafo& p) {
        Recolher(p.Letra_Fim);
        for (const Troco& t : p.Trocos)
            Recolher(t.Formato);
    }

    // Each run is a group after \plain, so its whole character format is written every time and
    // nothing carries over from the run before; a run with no colour gets no \cf and takes the
    // reader's default.
    std::string Letra(const Formato_Letra& l) {
        std::string s =
            "\\f" + std::to_string(Indice_Fonte(l.Fonte)) + "\\fs" + std::to_string(l.Meios_Pontos);
        if (l.Negrito) s += "\\b";
        if (l.Italico) s += "\\i";
        if (l.Sublinhado) s += "\\ul";
        if (l.Cor) s += "\\cf" + std::to_string(Indice_Cor(*l.Cor));
        return s;
    }

    void Escrever_Paragrafo(std::string& s, const Paragrafo& p, bool na_tabela, const char* fim) {
        const Formato_Paragrafo& f = p.Formato;
        s += "\\pard\\plain";
        if (na_tabela) s += "\\intbl";
        switch (f.Alinhar) {
        case Alinhamento::Esquerda:
            s += "\\ql";
            break;
        case Alinhamento::Centro:
            s += "\\qc";
            break;
        case Alinhamento::Direita:
            s += "\\qr";
            break;
        case Alinhamento::Justificado:
            s += "\\qj";
            break;
        }
        // Zero measures are left out.
        auto medida = [&](const char* nome, int v) {
            if (v != 0) s += std::string("\\") + nome + std::to_string(v);
        };
        medida("li", f.Esquerda);
        medida("ri", f.Direita);
        medida("fi", f.Primeira_Linha);
        medida("sb", f.Antes);
        medida("sa", f.Depois);
        for (int t : f.Tabulacoes)
            s += "\\tx" + std::to_string(t);
        // The bullet goes out twice: as visible \pntext for readers without list support, and as a
        // \pn description whose \pnlvlblt the reader in this program takes as the bullet mark.
        if (f.Marca)
            s += "{\\pntext\\f0\\fs" + std::to_string(p.Letra_Fim.Meios_Pontos) +
                 " \\'95\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'95}}";
        for (const Troco& t : p.Trocos) {
            // Empty runs are skipped, so no empty groups are written.
            if (t.Texto.empty()) continue;
            s += "{" + Letra(t.Formato) + " ";
            Escapar(s, t.Texto);
            s += "}";
        }
        // The end format is set just before the \par or \cell mark, so the mark carries it and an
        // empty paragraph keeps its height.
        s += Letra(p.Letra_Fim);
        s += fim;
        s += "\n";
    }

    void Escrever_Tabela(std::string& s, const Tabela& t) {
        for (const Linha_Tabela& l : t.Linhas) {
            s += "\\trowd\\trgaph70\\trleft0\n";
            int limite = 0;
            // Runs over the larger of the two counts so every cell gets a \cellx; a missing edge
            // lies 1440 twips past the previous one, so limits {2000} with three cells give 2000,
            // 3440 and 4880.
            for (std::size_t c = 0; c < std::max(l.Celulas.size(), l.Limites.size()); ++c) {
                limite = c < l.Limites.size() ? l.Limites[c] : limite + 1440;
                if (c < l.Celulas.size() && l.Celulas[c].Fundo)
                    s += "\\clcbpat" + std::to_string(Indice_Cor(*l.Celulas[c].Fundo));
                s += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\b"
                     "rdrs"
                     "\\brdrw10\\cellx" +
                     std::to_string(limite) + "\n";
            }
            for (const Celula& c : l.Celulas) {
                // A cell without paragraphs still writes one empty paragraph ending in \cell, so
                // the row has one \cell mark per cell.
                if (c.Paragrafos.empty()) {
                    Paragrafo vazio;
                    vazio.Letra_Fim.Fonte = d_.Fonte_Base;
                    Escrever_Paragrafo(s, vazio, true, "\\cell");
                    continue;
                }
                // Only a cell's last paragraph ends in \cell; the ones before it end in \par
                // within the cell.
                for (std::size_t k = 0; k < c.Paragrafos.size(); ++k)
                    Escrever_Paragrafo(s, c.Paragrafos[k], true,
                                       k + 1 == c.Paragrafos.size() ? "\\cell" : "\\par");
            }
            s += "\\row\n";
        }
    }
};

} // namespace

std::string Escrever_Rtf(const Documento& documento) {
    return Escritor(documento).Escrever();
}

} // namespace orvalis::rtf
