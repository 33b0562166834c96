#include "report/Imagem_RGB.hpp"

namespace orvalis {

Imagem_RGB Em_Cinzento(const Imagem_RGB& imagem) {
    Imagem_RGB cinzento = imagem;
    for (TCor& p : cinzento.Pixeis) {
        const int g = (Vermelho(p) + Verde(p) + Azul(p)) / 3;
        p = Cor_RGB(g, g, g);
    }
    return cinzento;
}

} // namespace orvalis
