/*
 * Stateless conversions used when printing and exporting pages. Each paper size has a pair of
 * numbered targets, portrait odd and landscape even, and size classes and orientation give the
 * zoom between a page's type and the target. Other functions choose the printer paper and
 * orientation, read which standard papers a printer offers, and order the pages and copies to
 * print. The last ones map an export resolution and a chosen file name to a format and path.
 */
#include "report/Calculos_Impressao.hpp"

#include <algorithm>
#include <cmath>

namespace orvalis {

int Alvo_Impressao(Papel papel, bool horizontal) {
    if (papel == Papel::A0_Mais) return 17;
    // Paper index p gives target 2p+1 in portrait and 2p+2 in landscape, so index 1 gives 3 and 4.
    // A0_Mais has only target 17, in either orientation.
    return 2 * static_cast<int>(papel) + 1 + (horizontal ? 1 : 0);
}

Papel Papel_Do_Tipo(int tipo) {
    if (tipo < 1 || tipo > 17) return Papel::A4;
    // This undoes Alvo_Impressao: tipo 3 or 4 gives (tipo−1)/2 = 1. Any tipo outside 1..17 falls
    // back to A4.
    return static_cast<Papel>((tipo - 1) / 2);
}

int Classe_Tamanho(int tipo) {
    if (tipo >= 3 && tipo <= 6) return 1;
    if (tipo >= 7 && tipo <= 10) return 2;
    if (tipo >= 11 && tipo <= 14) return 3;
    if (tipo >= 15 && tipo <= 17) return 4;
    return 0;
}

int Lado_Maior_Classe(int classe) {
    static constexpr std::array<int, 5> lados{297, 420, 594, 841, 1189};
    // The clamp sends any class below 0 to the first side and any above 4 to the last, so the
    // lookup never leaves the array.
    return lados[static_cast<std::size_t>(std::clamp(classe, 0, 4))];
}

float Escala_Classes(int classe_pagina, int classe_alvo) {
    // Longest side of the target's class over the page's: class 0 onto class 1 gives 420/297 ≈
    // 1.414.
    return static_cast<float>(Lado_Maior_Classe(classe_alvo)) /
           static_cast<float>(Lado_Maior_Classe(classe_pagina));
}

float Factor_Orientacao(int alvo) {
    if (alvo <= 2) return 210.0f / 297.0f;
    if (alvo <= 7) return 297.0f / 420.0f;
    if (alvo <= 11) return 420.0f / 594.0f;
    if (alvo <= 14) return 594.0f / 841.0f;
    return 841.0f / 1189.0f;
}

bool Alvo_Mais(int alvo) {
    switch (alvo) {
    case 5:
    case 6:
    case 9:
    case 10:
    case 13:
    case 14:
    case 17:
        return true;
    default:
        return false;
    }
}

float Escala_Impressao(int tipo_pagina, int alvo) {
    float s = Escala_Classes(Classe_Tamanho(tipo_pagina), Classe_Tamanho(alvo));
    // Odd and even types stand for the two orientations. Page 1 onto target 4 gives 420/297 ×
    // 297/420 = 1.0, because the rotation cancels the growth in size.
    if ((tipo_pagina % 2) != (alvo % 2)) s *= Factor_Orientacao(alvo);
    return s;
}

int Unidades_Para_mm(int unidades, int dpi) {
    if (dpi <= 0) return 0;
    // Rounded to the nearest millimetre: 600 units at 300 dpi is 2 inches, or 50.8 mm, which gives
    // 51. A dpi of zero or less gives 0.
    return static_cast<int>(std::lround(static_cast<double>(unidades) / dpi * 25.4));
}

Parametros_Impressao Calcular_Parametros_Impressao(int tipo_pagina, int alvo, int dpi_x,
                                                   int margem_esquerda_mm, int margem_topo_mm) {
    Parametros_Impressao p;
    // Taken from the horizontal dpi alone: 600 dpi gives about 23.6 pixels per mm.
    p.Pixeis_Por_mm = static_cast<float>(dpi_x) / 25.4f;
    p.Zoom = Escala_Impressao(tipo_pagina, alvo);
    // The targets listed in Alvo_Mais move both offsets by 10 mm beyond the margins.
    const int mais = Alvo_Mais(alvo) ? 10 : 0;
    p.Desvio_X = margem_esquerda_mm + mais;
    p.Desvio_Y = margem_topo_mm + mais;
    return p;
}

Preparacao_Papel Preparar_Papel(int tipo_pagina, int alvo) {
    Preparacao_Papel r;
    // Only targets 1 to 4 get paper settings. Their orientation is set even when the page type is
    // outside 1..7 and no paper is chosen.
    if (alvo < 1 || alvo > 4) return r;
    r.Definir_Orientacao = true;
    r.Horizontal = alvo == 2 || alvo == 4;
    if (tipo_pagina < 1 || tipo_pagina > 7) return r;
    if (alvo <= 2) {
        // A4 is rotated only when page and target differ in orientation, as page 1 onto target 2
        // or page 2 onto target 1.
        const bool rodado = (tipo_pagina == 1 && alvo == 2) || (tipo_pagina == 2 && alvo == 1);
        r.Papel = rodado ? Papel_Impressora::A4_Rodado : Papel_Impressora::A4;
    } else {
        const bool rodado = (tipo_pagina == 3 || tipo_pagina == 5) && alvo == 4;
        r.Papel = rodado ? Papel_Impressora::A3_Rodado : Papel_Impressora::A3;
    }
    return r;
}

Papeis_Oferecidos Papeis_Da_Impressora(const std::vector<std::pair<int, int>>& tamanhos) {
    Papeis_Oferecidos r{};
    auto entre = [](int v, int de, int ate) { return v >= de && v <= ate; };
    for (const auto& [w, h] : tamanhos) {
        // Sizes are compared in tenths of a millimetre, so 2100×2970 is 210×297 mm. Standard
        // papers must match exactly, only with width before height, while the Mais papers are
        // accepted within ranges.
        if (w == 2100 && h == 2970) r[static_cast<std::size_t>(Papel::A4)] = true;
        if (w == 2970 && h == 4200) r[static_cast<std::size_t>(Papel::A3)] = true;
        if (w == 4200 && h == 5940) r[static_cast<std::size_t>(Papel::A2)] = true;
        if (w == 5940 && h == 8410) r[static_cast<std::size_t>(Papel::A1)] = true;
        if (w == 8410 && h == 11890) r[static_cast<std::size_t>(Papel::A0)] = true;
        if (entre(w, 3200, 3305) && entre(h, 4425, 4840)) r[static_cast<std::size_t>(Papel::A3_Mais)] = true;
        if (entre(w, 4350, 4550) && entre(h, 6090, 6290)) r[static_cast<std::size_t>(Papel::A2_Mais)] = true;
        if (entre(w, 6090, 6290) && entre(h, 8760, 8960)) r[static_cast<std::size_t>(Papel::A1_Mais)] = true;
        if (entre(w, 8560, 8760) && entre(h, 12040, 12240))
            r[static_cast<std::size_t>(Papel::A0_Mais)] = true;
    }
    return r;
}

std::string_view Titulo_Grupo_Papel(const Papeis_Oferecidos& oferecidos) {
    // The group title is plural only when A3 is offered.
    return oferecidos[static_cast<std::size_t>(Papel::A3)] ? " Formatos do Papel " : " Formato do Papel ";
}

std::optional<Papel> Papel_Inicial(int tipo_pagina, const Papeis_Oferecidos& oferecidos) {
    // The page's own paper comes first, then A4; with neither offered there is no starting paper.
    const Papel proprio = Papel_Do_Tipo(tipo_pagina);
    if (oferecidos[static_cast<std::size_t>(proprio)]) return proprio;
    if (oferecidos[static_cast<std::size_t>(Papel::A4)]) return Papel::A4;
    return std::nullopt;
}

Sequencia_Impressao Sequencia_Paginas(const Pedido_Paginas& pedido) {
    Sequencia_Impressao r;
    // Copies are kept between 0 and Maximo_Copias, and zero copies gives an empty sequence.
    const int copias = std::clamp(pedido.Copias, 0, Maximo_Copias);
    if (copias == 0) return r;

    std::vector<int> paginas;
    auto acrescentar = [&](int p) {
        // A page outside 1..Numero_Paginas is never added; it sets Pagina_Fora and returns false,
        // which ends a range.
        if (p < 1 || p > pedido.Numero_Paginas) {
            r.Pagina_Fora = true;
            return false;
        }
        paginas.push_back(p);
        return true;
    };
    bool agrupar = pedido.Agrupar;
    switch (pedido.Seleccao) {
    case Seleccao_Paginas::Todas:
        for (int p = 1; p <= pedido.Numero_Paginas; ++p)
            acrescentar(p);
        break;
    case Seleccao_Paginas::Actual:
        acrescentar(pedido.Actual);
        // A single page has nothing to collate, so it always goes out as one entry with every
        // copy.
        agrupar = false;
        break;
    case Seleccao_Paginas::Intervalo: {
        // Only pages inside the report can be printed, so the walk stops at the first one outside
        // (which also bounds the walk for any numbers typed in).
        const int passo = pedido.De <= pedido.Ate ? 1 : -1;
        for (int p = pedido.De;; p += passo) {
            if (!acrescentar(p) || p == pedido.Ate) break;
        }
        break;
    }
    }

    if (agrupar) {
        // n passes, one copy of each page; a page outside the report ends the first pass.
        const int passes = r.Pagina_Fora ? 1 : copias;
        for (int k = 0; k < passes; ++k)
            for (int p : paginas)
                r.Paginas.push_back({p, 1});
    } else {
        for (int p : paginas)
            r.Paginas.push_back({p, copias});
    }
    return r;
}

int Dpi_Exportacao(int dpi_pedido) {
    // 600 dpi is lowered to 300. Any value other than 75, 150, 300 or 600 gives 0.
    switch (dpi_pedido) {
    case 75:
    case 150:
    case 300:
        return dpi_pedido;
    case 600:
        return 300;
    default:
        return 0;
    }
}

Destino_Imagem Destino_Exportacao(const std::filesystem::path& escolhido, Formato_Imagem filtro) {
    std::string extensao = escolhido.extension().string();
    // Only ASCII capitals are lowered, so ".PNG" and ".Jpeg" are recognised.
    for (char& c : extensao)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (extensao == ".png") return {escolhido, Formato_Imagem::Png};
    if (extensao == ".jpg" || extensao == ".jpeg") return {escolhido, Formato_Imagem::Jpeg};
    if (extensao == ".bmp") return {escolhido, Formato_Imagem::Bitmap};
    // An unknown extension is kept and the filter's own extension is added after it, so
    // "relatorio.txt" with the Png filter becomes "relatorio.txt.png". A path with no file name
    // first gets "Pagina".
    std::filesystem::path caminho = escolhido;
    if (caminho.filename().empty()) caminho /= "Pagina";
    const char* propria = filtro == Formato_Imagem::Jpeg  ? ".jpeg"
                          : filtro == Formato_Imagem::Png ? ".png"
                                                          : ".bmp";
    caminho += propria;
    return {caminho, filtro};
}

} // namespace orvalis
