#pragma once
// A picture held in memory by the report model (in-memory picture commands): width x height
// pixels, row by row from the top, each pixel a colour with red in the low byte.
#include <cstdint>
#include <vector>

namespace orvalis {

using TCor = std::uint32_t; // 24-bit colour, red in the low byte: r + 256 g + 65536 b

constexpr TCor Cor_RGB(int r, int g, int b) {
    return static_cast<TCor>(r & 0xFF) | static_cast<TCor>(g & 0xFF) << 8 | static_cast<TCor>(b & 0xFF) << 16;
}
constexpr int Vermelho(TCor c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int Verde(TCor c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int Azul(TCor c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

struct Imagem_RGB {
    int Largura = 0;
    int Altura = 0;
    std::vector<TCor> Pixeis; // Largura * Altura

    bool Vazia() const {
        return Largura <= 0 || Altura <= 0 ||
               Pixeis.size() != static_cast<std::size_t>(Largura) * static_cast<std::size_t>(Altura);
    }
};

// Grey copy of a picture: every pixel becomes the plain mean (r + g + b) / 3 (integer division).
Imagem_RGB Em_Cinzento(const Imagem_RGB& imagem);

} // namespace orvalis
