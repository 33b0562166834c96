#include "report/Formatos_Pagina.hpp"

#include <algorithm>

namespace orvalis {

int Altura_Area(int tipo_area) {
    static constexpr int alturas[4] = {1, 5, 10, 25};
    return alturas[std::clamp(tipo_area, 0, 3)];
}

Retangulo_mm Area_Cabecalho(int tipo_pagina, int tipo_cabecalho) {
    const auto t = static_cast<std::size_t>(Tipo_Pagina_Valido(tipo_pagina));
    return {7, 7, Largura_Pagina[t] - 7, Altura_Area(tipo_cabecalho) + 7};
}

// The small format (type 18) has a header only: its footer is an empty strip at the bottom
// margin and its body the whole space under the header, so nothing drawn there is lost.
Retangulo_mm Area_Rodape(int tipo_pagina, int tipo_rodape) {
    const int t = Tipo_Pagina_Valido(tipo_pagina);
    const int W = Largura_Pagina[static_cast<std::size_t>(t)];
    const int H = Altura_Pagina[static_cast<std::size_t>(t)];
    const int f = Altura_Area(tipo_rodape);
    if (t == 18) return {7, H - 7, W - 7, H - 7};
    if (t % 2 == 1) return {7, H - 16 - f, W - 7, H - 16};
    return {7, H - 7 - f, W - 16, H - 7};
}

Retangulo_mm Area_Corpo(int tipo_pagina, int tipo_cabecalho, int tipo_rodape) {
    const int t = Tipo_Pagina_Valido(tipo_pagina);
    const int W = Largura_Pagina[static_cast<std::size_t>(t)];
    const int H = Altura_Pagina[static_cast<std::size_t>(t)];
    const int h = Altura_Area(tipo_cabecalho);
    const int f = Altura_Area(tipo_rodape);
    if (t == 18) return {7, h + 12, W - 7, H - 7};
    if (t % 2 == 1) return {7, h + 12, W - 7, H - f - 21};
    return {7, h + 12, W - 16, H - f - 12};
}

void Pagina_Actual::Definir_Tipo(int tipo_pagina) {
    const auto t = static_cast<std::size_t>(Tipo_Pagina_Valido(tipo_pagina));
    Largura = Largura_Pagina[t];
    Altura = Altura_Pagina[t];
}

Pagina_Actual& Pagina_Corrente() {
    static Pagina_Actual pagina;
    return pagina;
}

} // namespace orvalis
