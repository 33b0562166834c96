#include "catalogue/Geometria_Gestor.hpp"

#include <algorithm>
#include <cmath>

namespace orvalis {

bool Dentro(const Caixa_Gestor& i, const Caixa_Gestor& e) {
    return i.X >= e.X && i.Y >= e.Y && i.Direita() <= e.Direita() && i.Fundo() <= e.Fundo();
}

bool Sobrepostas(const Caixa_Gestor& a, const Caixa_Gestor& b) {
    return a.X < b.Direita() && b.X < a.Direita() && a.Y < b.Fundo() && b.Y < a.Fundo();
}

Faixas_Gestor Medir_Faixas(int largura_lista, int altura_lista, const Partes_Gestor& p) {
    Faixas_Gestor f;
    const int linha = std::max(8, p.Altura_Linha_Cartao);
    f.Escala = double(linha) / Altura_Linha_Base_Gestor;
    const auto e = [&f](int v) { return static_cast<int>(std::lround(v * f.Escala)); };

    f.Topo_Cartoes = e(6);
    f.Altura_Cartao = e(Altura_Cartao_Base_Gestor);
    // The two picture cards keep the width of their pictures (drawn at their own size, never
    // enlarged); the cards after them close up by what the scale would have added.
    const auto base = Posicoes_Cartoes_Gestor();
    const int menos_tipo = e(Largura_Tipo_Base_Gestor) - Largura_Tipo_Base_Gestor;
    const int menos_vigota = e(Largura_Vigota_Base_Gestor) - Largura_Vigota_Base_Gestor;
    for (std::size_t k = 0; k < base.size(); ++k) {
        f.X_Cartoes[k] =
            e(base[k]) - (k > Cartao_Tipo ? menos_tipo : 0) - (k > Cartao_Vigota ? menos_vigota : 0);
        f.Largura_Cartoes[k] = e(Largura_Cartao_Base_Gestor);
    }
    f.Largura_Cartoes[Cartao_Tipo] = Largura_Tipo_Base_Gestor;
    f.Largura_Cartoes[Cartao_Vigota] = Largura_Vigota_Base_Gestor;
    f.Largura_Conteudo = f.X_Cartoes[Cartao_Informacao] + f.Largura_Cartoes[Cartao_Informacao] + e(20);

    // Under the cards: the concrete line, the central support's (two spans), the sheet's; then the
    // buttons, 8 apart.
    f.X_Linhas = f.X_Cartoes[Cartao_Tipo];
    f.Topo_Linhas = f.Topo_Cartoes + f.Altura_Cartao + e(4);
    f.Altura_Linha = linha;
    f.Numero_Linhas = p.Dois_Tramos ? 3 : 2;
    const int topo_botoes = f.Topo_Linhas + f.Numero_Linhas * f.Altura_Linha + e(4);
    for (int k = 0; k < 3; ++k)
        f.Botoes[static_cast<std::size_t>(k)] = {f.X_Linhas + k * (p.Largura_Botao_Item + e(8)), topo_botoes,
                                                 p.Largura_Botao_Item, p.Altura_Botao_Item};
    f.Altura_Item = topo_botoes + p.Altura_Botao_Item + e(6);
    // Only whole strips are drawn; a list lower than one strip still shows one.
    f.Itens_Visiveis = std::max(1, altura_lista / f.Altura_Item);

    // The first position at which the last card is wholly in view.
    const int ultimo = Numero_Cartoes_Gestor - 1;
    f.Passo_Maximo = ultimo;
    for (int j = 0; j < ultimo; ++j)
        if (Cartao_Visivel(f, ultimo, j, largura_lista)) {
            f.Passo_Maximo = j;
            break;
        }
    f.Cartoes_Por_Pagina = 0;
    for (int k = 0; k < Numero_Cartoes_Gestor; ++k)
        f.Cartoes_Por_Pagina += Cartao_Visivel(f, k, 0, largura_lista) ? 1 : 0;
    f.Cartoes_Por_Pagina = std::max(1, f.Cartoes_Por_Pagina);
    return f;
}

int Deslocamento_Passo(const Faixas_Gestor& f, int passo) {
    const auto j = static_cast<std::size_t>(std::clamp(passo, 0, Numero_Cartoes_Gestor - 1));
    return f.X_Cartoes[j] - f.X_Cartoes[Cartao_Tipo];
}

bool Cartao_Visivel(const Faixas_Gestor& f, int cartao, int passo, int largura_lista) {
    if (cartao < 0 || cartao >= Numero_Cartoes_Gestor) return false;
    const auto k = static_cast<std::size_t>(cartao);
    const int x = f.X_Cartoes[k] - Deslocamento_Passo(f, passo);
    return x >= 0 && x + f.Largura_Cartoes[k] <= largura_lista;
}

bool Botao_Item_Visivel(int esquerda, int largura, int largura_lista) {
    return esquerda >= 1 && esquerda + largura <= largura_lista - 20;
}

Disposicao_Gestor Dispor_Gestor(const Caixa_Gestor& area, const Margens_Gestor& m, const Partes_Gestor& p) {
    Disposicao_Gestor d;
    const int largura_livre = std::max(0, area.Largura - m.Esquerda - m.Direita);
    const int altura_livre = std::max(0, area.Altura - m.Topo - m.Fundo);
    const Faixas_Gestor medida = Medir_Faixas(0, 0, p);

    // Everything but the strips, across and down.
    const int fixo_x = 2 * p.Margem + p.Largura_Filtros + p.Espaco + p.Barra;
    const int fixo_y = 2 * p.Margem + p.Altura_Faixa + 2 * p.Espaco + p.Altura_Linha_Botoes + p.Barra;
    const int faixas = std::clamp((altura_livre - fixo_y) / medida.Altura_Item, 1, 3);
    const int largura = std::min(largura_livre, fixo_x + medida.Largura_Conteudo);
    const int altura = std::min(altura_livre, fixo_y + faixas * medida.Altura_Item);
    d.Janela = {area.X + m.Esquerda + (largura_livre - largura) / 2,
                area.Y + m.Topo + (altura_livre - altura) / 2, largura, altura};

    const int dentro = largura - 2 * p.Margem;
    d.Faixa = {p.Margem, p.Margem, dentro, p.Altura_Faixa};
    d.Linha_Botoes = {p.Margem, altura - p.Margem - p.Altura_Linha_Botoes, dentro, p.Altura_Linha_Botoes};
    const int topo = d.Faixa.Fundo() + p.Espaco;
    const int corpo = std::max(0, d.Linha_Botoes.Y - p.Espaco - topo);
    d.Filtros = {p.Margem, topo, p.Largura_Filtros, corpo};
    d.Lista = {d.Filtros.Direita() + p.Espaco, topo, std::max(0, dentro - p.Largura_Filtros - p.Espaco),
               corpo};
    d.Vista = {d.Lista.X, d.Lista.Y, std::max(0, d.Lista.Largura - p.Barra), std::max(0, corpo - p.Barra)};
    d.Faixas = Medir_Faixas(d.Vista.Largura, d.Vista.Altura, p);
    return d;
}

} // namespace orvalis
