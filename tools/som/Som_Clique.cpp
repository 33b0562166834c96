#include "Som_Clique.hpp"

#include <algorithm>
#include <cmath>

namespace orvalis::som {
namespace {

void Escrever_32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Escrever_16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

} // namespace

std::vector<std::int16_t> Amostras_Clique() {
    constexpr double pi = 3.14159265358979323846;
    const int n = Amostras_Por_Segundo * 45 / 1000;
    std::vector<std::int16_t> r(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / Amostras_Por_Segundo;
        // 1.5 ms attack so the start does not pop, then an exponential fall (time constant 8 ms).
        const double ataque = std::min(1.0, t / 0.0015);
        const double queda = std::exp(-t / 0.008);
        const double onda = 0.7 * std::sin(2 * pi * 1750 * t) + 0.3 * std::sin(2 * pi * 3100 * t);
        const double v = 0.45 * ataque * queda * onda;
        r[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    }
    return r;
}

std::string Ficheiro_Wav(const std::vector<std::int16_t>& amostras, int por_segundo) {
    const auto dados = static_cast<std::uint32_t>(amostras.size() * 2);
    std::string s;
    s.reserve(44 + dados);
    s += "RIFF";
    Escrever_32(s, 36 + dados);
    s += "WAVE";
    s += "fmt ";
    Escrever_32(s, 16);                                          // size of the format block
    Escrever_16(s, 1);                                           // PCM
    Escrever_16(s, 1);                                           // mono
    Escrever_32(s, static_cast<std::uint32_t>(por_segundo));     // samples per second
    Escrever_32(s, static_cast<std::uint32_t>(por_segundo) * 2); // bytes per second
    Escrever_16(s, 2);                                           // bytes per sample frame
    Escrever_16(s, 16);                                          // bits per sample
    s += "data";
    Escrever_32(s, dados);
    for (std::int16_t a : amostras)
        Escrever_16(s, static_cast<std::uint16_t>(a));
    return s;
}

} // namespace orvalis::som
