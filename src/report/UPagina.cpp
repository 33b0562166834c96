/*
 * Builds a page's header, footer and body areas from its page, header and footer types, draws them
 * and the added blocks in a fixed order, and lists every command of the page in that same order.
 * Desenhar and Comandos_Em_Ordem walk the parts identically, so a change to the order in one must
 * be made in the other.
 */
#include "report/UPagina.hpp"

namespace orvalis {
namespace {

TBloco Bloco_De(const Retangulo_mm& r) {
    return TBloco(r.Esquerda, r.Topo, r.Direita, r.Fundo);
}

} // namespace

TPagina::TPagina(int tipo_pagina, int tipo_cabecalho, int tipo_rodape) : Tipo_(tipo_pagina) {
    Cabecalho_.Area = Bloco_De(Area_Cabecalho(tipo_pagina, tipo_cabecalho));
    Cabecalho_.Tipo = tipo_cabecalho;
    Rodape_.Area = Bloco_De(Area_Rodape(tipo_pagina, tipo_rodape));
    Rodape_.Tipo = tipo_rodape;
    // The body's area is the only one computed from all three types.
    Corpo_.Area = Bloco_De(Area_Corpo(tipo_pagina, tipo_cabecalho, tipo_rodape));
}

void TPagina::Desenhar(Superficie_Desenho& alvo, const Parametros_Desenho& p) const {
    Cabecalho_.Area.Desenhar(alvo, p);
    Rodape_.Area.Desenhar(alvo, p);
    for (const TComandos& c : Corpo_.Comandos_Soltos)
        c.Executar(alvo, p);
    Corpo_.Area.Desenhar(alvo, p);
    for (const TBloco& b : Corpo_.Blocos)
        b.Desenhar(alvo, p);
    for (const TBloco& b : Blocos_)
        b.Desenhar(alvo, p);
}

std::vector<const TComandos*> Comandos_Em_Ordem(const TPagina& pagina) {
    std::vector<const TComandos*> r;
    auto juntar = [&](const std::vector<TComandos>& lista) {
        for (const TComandos& c : lista)
            r.push_back(&c);
    };
    juntar(pagina.Cabecalho().Area.Comandos());
    juntar(pagina.Rodape().Area.Comandos());
    juntar(pagina.Corpo().Comandos_Soltos);
    juntar(pagina.Corpo().Area.Comandos());
    for (const TBloco& b : pagina.Corpo().Blocos)
        juntar(b.Comandos());
    for (const TBloco& b : pagina.Blocos())
        juntar(b.Comandos());
    return r;
}

} // namespace orvalis
