#include "catalogue/Geometria_Gestor.hpp"

#include <algorithm>
#include <cmath>

namespace orvalis {

int Deslocamento_Gestor(int posicao_barra) {
    const auto d = static_cast<int>(std::lround(posicao_barra * double(Largura_Conteudo_Gestor) / 100.0));
    return std::clamp(d, 0, Deslocamento_Maximo_Gestor);
}

int Pagina_Barra_Gestor(int largura_lista) {
    const auto p = static_cast<int>(std::lround(largura_lista * 100.0 / Largura_Conteudo_Gestor));
    return std::clamp(p, 1, 100);
}

bool Botao_Item_Visivel(int esquerda, int largura, int largura_lista) {
    return esquerda >= 1 && esquerda + largura <= largura_lista - 20;
}

bool Painel_Filtros_Visivel(int x_rato, int esquerda_painel) {
    return x_rato - esquerda_painel < 500;
}

int Esquerda_Painel_Filtros(int esquerda_pedida, int largura_lista) {
    // Inside the right edge first: on a list narrower than 108 the left limit wins.
    return std::max(8, std::min(esquerda_pedida, largura_lista - 100));
}

} // namespace orvalis
