/*
 * Converts between Imagem_RGB, which holds one TCor per pixel with row 0 at the top, and the
 * uncompressed BMP byte layout, and makes grey copies. Bitmap_24 always writes a 24-bit bottom-up
 * file with a 54-byte header. Ler_Bitmap accepts 24- or 32-bit files, stored bottom-up or
 * top-down, and replaces the target only when the whole file reads. The little-endian helpers in
 * the unnamed namespace write and read the header fields at fixed byte offsets.
 */
#include "report/Imagem_RGB.hpp"

#include <cstring>
#include <utility>

namespace orvalis {

Imagem_RGB Em_Cinzento(const Imagem_RGB& imagem) {
    Imagem_RGB cinzento = imagem;
    for (TCor& p : cinzento.Pixeis) {
        // Integer division truncates: (255, 0, 1) gives 85. The source stays unchanged because a
        // copy is edited.
        const int g = (Vermelho(p) + Verde(p) + Azul(p)) / 3;
        p = Cor_RGB(g, g, g);
    }
    return cinzento;
}

namespace {

constexpr std::size_t Cabecalho_Bitmap = 54; // file header 14 + information header 40
// Caps each side that is read, so a header cannot ask for more than 20000 x 20000 pixels.
constexpr std::int64_t Maximo_Lado_Bitmap = 20000;

void Escrever_16(std::string& s, std::size_t em, std::uint32_t v) {
    s[em] = static_cast<char>(v & 0xFF);
    s[em + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void Escrever_32(std::string& s, std::size_t em, std::uint32_t v) {
    for (std::size_t k = 0; k < 4; ++k)
        s[em + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
}
std::uint32_t Ler_32(std::string_view s, std::size_t em) {
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4; ++k)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[em + k])) << (8 * k);
    return v;
}
std::uint32_t Ler_16(std::string_view s, std::size_t em) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[em])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[em + 1])) << 8;
}

} // namespace

std::string Bitmap_24(const Imagem_RGB& imagem) {
    if (imagem.Vazia()) return {};
    const auto largura = static_cast<std::size_t>(imagem.Largura);
    const auto altura = static_cast<std::size_t>(imagem.Altura);
    // Rows are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, padded to 16.
    const std::size_t linha = (largura * 3 + 3) / 4 * 4;
    std::string s(Cabecalho_Bitmap + linha * altura, '\0');
    s[0] = 'B';
    s[1] = 'M';
    // BMP header fields: 2 file size, 10 pixel offset, 14 information header size, 18 and 22 width
    // and height (a positive height means bottom-up), 26 planes, 28 bits. Compression at 30 stays
    // 0.
    Escrever_32(s, 2, static_cast<std::uint32_t>(s.size()));
    Escrever_32(s, 10, Cabecalho_Bitmap);
    Escrever_32(s, 14, 40);
    Escrever_32(s, 18, static_cast<std::uint32_t>(largura));
    Escrever_32(s, 22, static_cast<std::uint32_t>(altura));
    Escrever_16(s, 26, 1);
    Escrever_16(s, 28, 24);
    Escrever_32(s, 34, static_cast<std::uint32_t>(linha * altura));
    Escrever_32(s, 38, 3780); // 96 pixels per inch, in pixels per metre
    Escrever_32(s, 42, 3780);
    for (std::size_t y = 0; y < altura; ++y) {
        // The file stores the bottom row first, so image row y goes to file row altura - 1 - y.
        char* destino = s.data() + Cabecalho_Bitmap + (altura - 1 - y) * linha;
        const TCor* origem = imagem.Pixeis.data() + y * largura;
        for (std::size_t x = 0; x < largura; ++x) {
            destino[3 * x] = static_cast<char>(Azul(origem[x]));
            destino[3 * x + 1] = static_cast<char>(Verde(origem[x]));
            destino[3 * x + 2] = static_cast<char>(Vermelho(origem[x]));
        }
    }
    return s;
}

bool Ler_Bitmap(std::string_view s, Imagem_RGB& imagem) {
    if (s.size() < Cabecalho_Bitmap || s[0] != 'B' || s[1] != 'M') return false;
    const std::uint32_t inicio = Ler_32(s, 10);
    const std::uint32_t informacao = Ler_32(s, 14);
    if (informacao < 40) return false;
    const auto largura = static_cast<std::int32_t>(Ler_32(s, 18));
    const auto altura_com_sinal = static_cast<std::int32_t>(Ler_32(s, 22));
    const std::uint32_t bits = Ler_16(s, 28);
    const std::uint32_t compressao = Ler_32(s, 30);
    // Compression 3 is accepted only at 32 bits. Its masks are not read: each pixel is read as
    // blue, green, red, and the fourth byte is ignored.
    if ((bits != 24 && bits != 32) || (compressao != 0 && !(bits == 32 && compressao == 3))) return false;
    const bool de_cima = altura_com_sinal < 0;
    // The 64-bit negation keeps the smallest int32 height from overflowing.
    const std::int64_t altura = de_cima ? -static_cast<std::int64_t>(altura_com_sinal) : altura_com_sinal;
    if (largura <= 0 || altura <= 0 || largura > Maximo_Lado_Bitmap || altura > Maximo_Lado_Bitmap)
        return false;
    const std::size_t bytes_pixel = bits / 8;
    const std::size_t linha = (static_cast<std::size_t>(largura) * bytes_pixel + 3) / 4 * 4;
    const auto h = static_cast<std::size_t>(altura);
    // Dividing instead of multiplying checks for enough pixel bytes without overflow. The row size
    // is never zero, because the width is positive.
    if (inicio > s.size() || (s.size() - inicio) / linha < h) return false;
    Imagem_RGB lida;
    lida.Largura = largura;
    lida.Altura = static_cast<int>(altura);
    lida.Pixeis.resize(static_cast<std::size_t>(largura) * h);
    for (std::size_t y = 0; y < h; ++y) {
        const std::size_t fonte = inicio + (de_cima ? y : h - 1 - y) * linha;
        for (std::size_t x = 0; x < static_cast<std::size_t>(largura); ++x) {
            const auto* p = reinterpret_cast<const unsigned char*>(s.data() + fonte + x * bytes_pixel);
            lida.Pixeis[y * static_cast<std::size_t>(largura) + x] = Cor_RGB(p[2], p[1], p[0]);
        }
    }
    // The target is assigned only here, so on any false return it keeps its earlier contents.
    imagem = std::move(lida);
    return true;
}

} // namespace orvalis
