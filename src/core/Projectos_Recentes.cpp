/*
 * Keeps the recent-projects list as absolute paths, newest first, and converts it to and from the
 * one-path-per-line text of the list file. Acrescentar and Retirar compare entries by their
 * resolved identity, so two spellings of one file count once, and De_Texto applies the same check
 * while parsing, after its size and per-line limits. Ler reads a bounded prefix of the file and
 * hands it to De_Texto, while Gravar writes the text from Texto through Gravar_Registo_Fixo. The
 * menu helpers build entry labels, doubling "&" and shortening long folders.
 */
#include "core/Projectos_Recentes.hpp"

#include "core/Ficheiro_Registo.hpp"

#include <algorithm>
#include <fstream>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

// Well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF) without control
// characters: what one line of the list file may hold.
bool Linha_Valida(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size()) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F) return false;
            ++i;
            continue;
        }
        std::size_t n = 0;
        char32_t cp = 0;
        // Lead bytes C0 and C1 fall to the else branch because they could only start an overlong
        // form, and so do stray continuation bytes and F5 and above. For example, "é" is C3 A9: n
        // is 1, cp starts at 3, and (3 << 6) | 0x29 gives 0xE9.
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + n >= t.size()) return false; // the sequence is cut short
        for (std::size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(t[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // A two-byte sequence cannot be overlong, since lead C2 already gives at least 0x80. An F4
        // lead can still exceed the limit: F4 90 80 80 decodes to 0x110000.
        if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        // C1 controls are control characters too.
        if (cp >= 0x80 && cp <= 0x9F) return false;
        i += n + 1;
    }
    return true;
}

// The checks run on the native string because that is exactly what Texto writes as one line.
bool Pode_Guardar(const fs::path& p) {
    const std::string& s = p.native();
    return p.is_absolute() && !s.empty() && s.size() <= Projectos_Recentes::Maximo_Caminho && Linha_Valida(s);
}

// The same file, however its path is spelt (".", "..", links).
fs::path Identidade(const fs::path& p) {
    std::error_code erro;
    // weakly_canonical resolves the part that exists and leaves the rest. On error, lexical
    // normalisation still lets comparisons work.
    fs::path c = fs::weakly_canonical(p, erro);
    return erro ? p.lexically_normal() : c;
}

fs::path Absoluto(const fs::path& p) {
    std::error_code erro;
    fs::path a = fs::absolute(p, erro);
    // A relative path is taken from the current working directory. On error the path is kept as
    // given.
    return (erro ? p : a).lexically_normal();
}

} // namespace

bool Projectos_Recentes::Acrescentar(const fs::path& ficheiro) {
    const fs::path caminho = Absoluto(ficheiro);
    // has_filename rejects a path ending in a separator, such as "/projectos/".
    if (!caminho.has_filename() || !Pode_Guardar(caminho)) return false;
    // Removing any matching entry before inserting moves it to the top instead of listing it
    // twice. The stored spelling is the absolute one, not the canonical one.
    Retirar(caminho);
    lista_.insert(lista_.begin(), caminho);
    // With eight entries listed, a new ninth drops the oldest one at the end.
    if (lista_.size() > Maximo) lista_.resize(Maximo);
    return true;
}

bool Projectos_Recentes::Retirar(const fs::path& ficheiro) {
    const fs::path alvo = Identidade(Absoluto(ficheiro));
    const auto antes = lista_.size();
    // Every entry is resolved again, so the file system is queried once per listed path.
    std::erase_if(lista_, [&](const fs::path& p) { return Identidade(p) == alvo; });
    return lista_.size() != antes;
}

int Projectos_Recentes::Retirar_Inexistentes() {
    const auto antes = lista_.size();
    std::erase_if(lista_, [](const fs::path& p) {
        std::error_code erro;
        // The error_code overload makes an unreadable path count as missing instead of throwing. A
        // path that now names a folder is removed too.
        return !fs::is_regular_file(p, erro);
    });
    return static_cast<int>(antes - lista_.size());
}

std::string Projectos_Recentes::Texto() const {
    std::string t;
    for (const fs::path& p : lista_)
        t += p.native() + "\n";
    return t;
}

Projectos_Recentes Projectos_Recentes::De_Texto(std::string_view texto) {
    Projectos_Recentes r;
    // Oversized text gives an empty list, not a truncated one.
    if (texto.size() > Maximo_Ficheiro) return r;
    std::vector<fs::path> vistos;
    // Only accepted lines count toward Maximo; rejected or repeated lines do not.
    while (!texto.empty() && r.lista_.size() < Maximo) {
        const std::size_t fim = texto.find('\n');
        std::string_view linha = texto.substr(0, fim);
        // When no newline remains, this is the last line and the loop ends. An empty line fails
        // Pode_Guardar and is skipped.
        texto = fim == std::string_view::npos ? std::string_view() : texto.substr(fim + 1);
        // A list edited on another system may end its lines with "\r\n".
        if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        const fs::path p{std::string(linha)};
        if (!Pode_Guardar(p)) continue;
        const fs::path normal = p.lexically_normal();
        const fs::path id = Identidade(normal);
        // Repeats are judged by identity, but the first spelling seen is the one kept, normalised
        // only lexically.
        if (std::find(vistos.begin(), vistos.end(), id) != vistos.end()) continue;
        vistos.push_back(id);
        r.lista_.push_back(normal);
    }
    return r;
}

Projectos_Recentes Projectos_Recentes::Ler(const fs::path& ficheiro) {
    std::ifstream entrada(ficheiro, std::ios::binary);
    if (!entrada) return {};
    // One byte more than allowed tells a file that is too large, even one still growing.
    std::string dados(Maximo_Ficheiro + 1, '\0');
    entrada.read(dados.data(), static_cast<std::streamsize>(dados.size()));
    // Only bad() is checked, because a short read sets eof and fail as expected.
    if (entrada.bad()) return {};
    dados.resize(static_cast<std::size_t>(entrada.gcount()));
    return De_Texto(dados);
}

Resultado Projectos_Recentes::Gravar(const fs::path& ficheiro) const {
    std::error_code erro;
    // An error here is ignored; the write that follows reports any failure.
    if (ficheiro.has_parent_path()) fs::create_directories(ficheiro.parent_path(), erro);
    const std::string t = Texto();
    return Gravar_Registo_Fixo(ficheiro, t.data(), t.size());
}

fs::path Ficheiro_Projectos_Recentes(const fs::path& pasta_utilizador) {
    return pasta_utilizador / "Config" / "Projectos_Recentes.txt";
}

namespace {

// "&" in a menu text marks the key of the entry; a literal one is written twice.
std::string Sem_Atalhos(const std::string& t) {
    std::string r;
    for (char c : t) {
        r += c;
        if (c == '&') r += '&';
    }
    return r;
}

// A long folder is shown by its last three components, which tell projects apart.
std::string Pasta_Curta(const fs::path& pasta) {
    const std::string inteira = pasta.native();
    // The limit is measured in bytes of the native string.
    if (inteira.size() <= 60) return inteira;
    std::vector<std::string> partes;
    for (const fs::path& parte : pasta)
        if (parte != "/") partes.push_back(parte.native());
    if (partes.size() <= 3) return inteira;
    std::string r = "…";
    for (std::size_t i = partes.size() - 3; i < partes.size(); ++i)
        r += "/" + partes[i];
    return r;
}

} // namespace

std::string Texto_Item_Recente(std::size_t indice, const fs::path& ficheiro) {
    // Index 0 gives "&1", so the digit becomes the entry's access key.
    return "&" + std::to_string(indice + 1) + " " + Sem_Atalhos(ficheiro.filename().native()) + " — " +
           Sem_Atalhos(Pasta_Curta(ficheiro.parent_path()));
}

} // namespace orvalis
