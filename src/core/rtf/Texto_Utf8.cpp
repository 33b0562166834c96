/*
 * Encodes and decodes single UTF-8 code points and maps between Windows-1252 bytes and code
 * points. Proximo_Codigo is the decoder the rest relies on. Utf8_Valido walks a text with it, and
 * Byte_1252 builds its reverse map by decoding each entry of the table from Utf8_De_Byte.
 * Texto_Simples_Utf8 uses the validity test to decide whether bytes are kept as they are or
 * converted from Windows-1252.
 */
#include "core/rtf/Texto_Utf8.hpp"

#include "core/Codificacao.hpp"

#include <array>
#include <unordered_map>

namespace orvalis::rtf {

void Acrescentar_Utf8(std::string& saida, char32_t cp) {
    // Values past U+10FFFF and lone surrogates become U+FFFD before encoding, so every branch
    // below writes a well-formed sequence.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        saida += static_cast<char>(cp);
    } else if (cp < 0x800) {
        saida += static_cast<char>(0xC0 | (cp >> 6));
        saida += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // For example, U+20AC gives 0xE0|0x02, then 0x80|0x02, then 0x80|0x2C, which is E2 82 AC.
        saida += static_cast<char>(0xE0 | (cp >> 12));
        saida += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        saida += static_cast<char>(0xF0 | (cp >> 18));
        saida += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        saida += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The lead byte sets how many continuation bytes follow and the smallest code point that length
// may carry; anything below that minimum is an overlong form.
char32_t Proximo_Codigo(std::string_view texto, std::size_t& i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    int seguintes = 0;
    char32_t cp = 0;
    char32_t minimo = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        cp = c & 0x1F, seguintes = 1, minimo = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        cp = c & 0x0F, seguintes = 2, minimo = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        cp = c & 0x07, seguintes = 3, minimo = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut short by the end of the text gives U+FFFD rather than reading past the view.
    if (i + static_cast<std::size_t>(seguintes) >= texto.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= seguintes; ++k) {
        const auto d = static_cast<unsigned char>(texto[i + static_cast<std::size_t>(k)]);
        // Every failure moves `i` by one byte only, so decoding picks up again at the next byte.
        if ((d & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    // Rejects overlong forms (C0 80 decodes to 0, which is below 0x80), values past U+10FFFF and
    // surrogates.
    if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(seguintes) + 1;
    return cp;
}

const std::string& Utf8_De_Byte(unsigned char byte) {
    // A function-local static, built once on the first call; each entry holds the converted text
    // of one byte.
    static const std::array<std::string, 256> tabela = [] {
        std::array<std::string, 256> t;
        for (int b = 0; b < 256; ++b)
            t[static_cast<std::size_t>(b)] = Win1252_Para_Utf8(std::string(1, static_cast<char>(b)));
        return t;
    }();
    return tabela[byte];
}

int Byte_1252(char32_t cp) {
    static const std::unordered_map<char32_t, int> inverso = [] {
        std::unordered_map<char32_t, int> m;
        // Only bytes from 0x80 up are mapped, matching the header's rule that the lookup is for
        // code points at or above 0x80. When two bytes decode to the same code point, emplace
        // keeps the lower byte.
        for (int b = 0x80; b < 256; ++b) {
            const std::string& u = Utf8_De_Byte(static_cast<unsigned char>(b));
            std::size_t i = 0;
            m.emplace(Proximo_Codigo(u, i), b);
        }
        return m;
    }();
    const auto it = inverso.find(cp);
    return it == inverso.end() ? -1 : it->second;
}

bool Utf8_Valido(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t antes = i;
        const char32_t cp = Proximo_Codigo(bytes, i);
        // U+FFFD itself is valid when it is really written as its three bytes.
        if (cp == 0xFFFD && i - antes != 3) return false;
    }
    return true;
}

} // namespace orvalis::rtf

namespace orvalis::rtf {

std::string Texto_Simples_Utf8(std::string_view bytes) {
    // The byte-order mark is removed before either path, so it never reaches the result.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    if (Utf8_Valido(bytes)) return std::string(bytes);
    // A single invalid sequence sends the whole text through Windows-1252, so every byte is
    // converted from the code page.
    return Win1252_Para_Utf8(bytes);
}

} // namespace orvalis::rtf
