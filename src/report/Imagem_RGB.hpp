#pragma once
// A picture held in memory by the report model (in-memory picture commands): width x height
// pixels, row by row from the top, each pixel a colour with red in the low byte.
#include <cstdint>
#include <string>
#include <string_view>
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

// The picture as the bytes of an uncompressed 24-bit Windows bitmap file (bottom-up rows padded to
// four bytes, 96 pixels per inch); empty for an empty picture. Nothing is lost: every pixel is
// 24-bit colour.
std::string Bitmap_24(const Imagem_RGB& imagem);

// Reads an uncompressed 24- or 32-bit Windows bitmap file (rows bottom-up or top-down) of at most
// 20 000 x 20 000 pixels. False, and `imagem` unchanged, for anything else or a cut file.
bool Ler_Bitmap(std::string_view bytes, Imagem_RGB& imagem);

} // namespace orvalis
