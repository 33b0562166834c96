#pragma once
// The pictures of the precast block and tile catalogues: every hollow clay block ("abobadilha",
// "Tijoleiras_B/") and tile ("tijoleira", "Tijoleiras_c/") in an oblique view that shows its
// cells, with its width and height dimensioned. The block and tile sheets, the block table and the
// block and tile list windows open them packed, by the piece's name.
#include "Imagem.hpp"

#include <vector>

namespace orvalis::imagens {

void Acrescentar_Imagens_Prefabricados(std::vector<Imagem>& lista);

} // namespace orvalis::imagens
