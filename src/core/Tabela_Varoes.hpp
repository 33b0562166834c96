#pragma once
// The reinforcing bars the program works with: the diameters of the technical tables' area table,
// which the design of the support reinforcement chooses from as well.
#include <array>

namespace orvalis {

// Bar diameters, mm.
inline constexpr std::array<int, 9> Diametros_Varoes{6, 8, 10, 12, 16, 20, 25, 32, 40};

} // namespace orvalis
