#pragma once
// The click the main window's buttons make: a short sound written as a RIFF/WAVE file of 16-bit
// PCM samples, mono, 22050 samples per second.
#include <cstdint>
#include <string>
#include <vector>

namespace orvalis::som {

inline constexpr int Amostras_Por_Segundo = 22050;

// The samples of the click: about 45 ms, a soft attack, two tones that fall away quickly.
std::vector<std::int16_t> Amostras_Clique();

// The bytes of a WAVE file holding the samples (mono, 16 bits, little-endian).
std::string Ficheiro_Wav(const std::vector<std::int16_t>& amostras, int por_segundo = Amostras_Por_Segundo);

} // namespace orvalis::som
