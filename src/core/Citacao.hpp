#pragma once
// Quoting a piece of bad input in a message. The input may be anything a damaged or hostile file
// holds (a 100 MB field), so the quote keeps only its first characters: a message names the fault,
// it does not repeat the file.
#include <cstddef>
#include <string>
#include <string_view>

namespace orvalis {

// Characters of a quote before it is cut with "…".
inline constexpr std::size_t Maximo_Citacao = 80;

// The UTF-8 text between double quotes, cut after Maximo_Citacao characters (never inside a
// character) and ended by "…" when cut.
std::string Citar(std::string_view utf8);

} // namespace orvalis
