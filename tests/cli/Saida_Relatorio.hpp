#pragma once
// What the end-to-end tests of "orvalis relatorio ..." read back from the files written: the page
// count of a PDF and the pixel size of a PNG.
#include <regex>
#include <string>
#include <utility>

namespace orvalis_testes {

// Number of page objects in a PDF file's text.
inline int Paginas_PDF(const std::string& pdf) {
    static const std::regex pagina(R"(/Type\s*/Page[^s])");
    return static_cast<int>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), pagina), std::sregex_iterator()));
}

// Width and height of a PNG file from its header; 0, 0 when it is not one.
inline std::pair<int, int> Tamanho_PNG(const std::string& png) {
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
    auto n = [&](std::size_t i) {
        return static_cast<int>(
            static_cast<unsigned char>(png[i]) << 24 | static_cast<unsigned char>(png[i + 1]) << 16 |
            static_cast<unsigned char>(png[i + 2]) << 8 | static_cast<unsigned char>(png[i + 3]));
    };
    return {n(16), n(20)};
}

} // namespace orvalis_testes
