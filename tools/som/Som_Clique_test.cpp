#include "Som_Clique.hpp"

#include <gtest/gtest.h>

using namespace orvalis::som;

namespace {

std::uint32_t Ler_32(const std::string& s, std::size_t i) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k)
        v = (v << 8) | static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    return v;
}
std::uint16_t Ler_16(const std::string& s, std::size_t i) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(s[i]) |
                                      (static_cast<unsigned char>(s[i + 1]) << 8));
}

} // namespace

TEST(Som_Clique, CabecalhoWavPcm16Mono) {
    const std::vector<std::int16_t> amostras{0, 1, -1, 32767, -32768};
    const std::string f = Ficheiro_Wav(amostras, 8000);
    ASSERT_EQ(f.size(), 44u + 10u);
    EXPECT_EQ(f.substr(0, 4), "RIFF");
    EXPECT_EQ(Ler_32(f, 4), f.size() - 8);
    EXPECT_EQ(f.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Ler_32(f, 16), 16u);
    EXPECT_EQ(Ler_16(f, 20), 1u); // PCM
    EXPECT_EQ(Ler_16(f, 22), 1u); // mono
    EXPECT_EQ(Ler_32(f, 24), 8000u);
    EXPECT_EQ(Ler_32(f, 28), 16000u);
    EXPECT_EQ(Ler_16(f, 32), 2u);
    EXPECT_EQ(Ler_16(f, 34), 16u);
    EXPECT_EQ(f.substr(36, 4), "data");
    EXPECT_EQ(Ler_32(f, 40), 10u);
    // Samples little-endian, two's complement.
    EXPECT_EQ(Ler_16(f, 46), 1u);
    EXPECT_EQ(Ler_16(f, 48), 0xFFFFu);
    EXPECT_EQ(Ler_16(f, 50), 0x7FFFu);
    EXPECT_EQ(Ler_16(f, 52), 0x8000u);
}

TEST(Som_Clique, CliqueCurtoSemEstaloNoInicioEQueSeApaga) {
    const auto a = Amostras_Clique();
    ASSERT_EQ(a.size(), static_cast<std::size_t>(Amostras_Por_Segundo * 45 / 1000));
    EXPECT_EQ(a.front(), 0);
    int pico = 0;
    for (auto v : a)
        pico = std::max(pico, std::abs(static_cast<int>(v)));
    EXPECT_GT(pico, 8000);  // audible
    EXPECT_LT(pico, 32767); // never clipped
    // The last millisecond has died away to under 1 % of the peak.
    for (std::size_t i = a.size() - 22; i < a.size(); ++i)
        EXPECT_LT(std::abs(static_cast<int>(a[i])), pico / 100) << i;
}
