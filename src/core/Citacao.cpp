#include "core/Citacao.hpp"

namespace orvalis {

std::string Citar(std::string_view utf8) {
    std::size_t caracteres = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        // A character starts at any byte that is not a continuation byte (10xxxxxx).
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            if (caracteres == Maximo_Citacao) return "\"" + std::string(utf8.substr(0, i)) + "…\"";
            ++caracteres;
        }
        ++i;
    }
    return "\"" + std::string(utf8) + "\"";
}

} // namespace orvalis
