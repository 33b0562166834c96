/*
 * Converts page sizes in millimetres to export pixels and refuses a page whose pixel count at a
 * resolution would exceed Maximo_Pixeis_Imagem.
 */
#include "report/Limites_Reporte.hpp"

#include <cmath>
#include <string>

namespace orvalis {

std::int64_t Pixeis_Largura(int mm, int dpi) {
    return std::llround(static_cast<double>(mm) * dpi / 25.4);
}

Resultado Verificar_Pixeis_Pagina(int largura_mm, int altura_mm, int dpi) {
    const std::int64_t pixeis = Pixeis_Largura(largura_mm, dpi) * Pixeis_Largura(altura_mm, dpi);
    if (pixeis <= Maximo_Pixeis_Imagem) return Resultado::Feito();
    // The count is rounded to the nearest megapixel: 150 499 999 pixels reads 150, 150 500 000
    // reads 151.
    return Resultado::Falha("A imagem da página teria " + std::to_string((pixeis + 500000) / 1000000) +
                            " megapíxeis a " + std::to_string(dpi) + " ppp; o limite é de " +
                            std::to_string(Maximo_Pixeis_Imagem / 1000000) +
                            " megapíxeis: escolha uma resolução menor.");
}

} // namespace orvalis
