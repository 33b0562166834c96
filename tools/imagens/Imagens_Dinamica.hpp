#pragma once
// The two reference pictures of the dynamics window, in the generic folder: the damping
// coefficients that add up to the floor's total damping D (the "?" viewer) and the comfort
// classes of the OM-RMS90 zones (the "Classe de  Conforto" viewer).
#include "Imagem.hpp"

#include <vector>

namespace orvalis::imagens {

void Acrescentar_Imagens_Dinamica(std::vector<Imagem>& lista);

} // namespace orvalis::imagens
