#pragma once
// A report page: its paper type, header, footer and body areas, and the blocks its writer added.
#include "report/UBloco.hpp"

#include <vector>

namespace orvalis {

struct THeader {
    TBloco Area;
    int Tipo = 0;
    void AdicionarComandos(std::vector<TComandos> c) { Area.AdicionarComandos(std::move(c)); }
};

struct TFooter {
    TBloco Area;
    int Tipo = 0;
    void AdicionarComandos(std::vector<TComandos> c) { Area.AdicionarComandos(std::move(c)); }
};

struct TBody {
    TBloco Area;
    std::vector<TBloco> Blocos;
    std::vector<TComandos> Comandos_Soltos;
    void AdicionarComandos(std::vector<TComandos> c) { Area.AdicionarComandos(std::move(c)); }
    void AdicionarBloco(TBloco b) { Blocos.push_back(std::move(b)); }
};

class TPagina;
// Every command of a page in drawing order: header, footer, the body's loose commands and area,
// the body's blocks, then the page's own blocks.
std::vector<const TComandos*> Comandos_Em_Ordem(const TPagina& pagina);

class TPagina {
public:
    // Builds the three areas from the page type and the header and footer types.
    TPagina(int tipo_pagina, int tipo_cabecalho, int tipo_rodape);

    void AdicionarBloco(TBloco bloco) { Blocos_.push_back(std::move(bloco)); }

    // Header, footer, the body's loose commands, its area and further blocks, then the page's own
    // blocks in the order they were added.
    void Desenhar(Superficie_Desenho& alvo, const Parametros_Desenho& p) const;

    int Tipo() const { return Tipo_; }
    int Largura() const { return Largura_Pagina[static_cast<std::size_t>(Tipo_Pagina_Valido(Tipo_))]; }
    int Altura() const { return Altura_Pagina[static_cast<std::size_t>(Tipo_Pagina_Valido(Tipo_))]; }
    const THeader& Cabecalho() const { return Cabecalho_; }
    const TFooter& Rodape() const { return Rodape_; }
    const TBody& Corpo() const { return Corpo_; }
    THeader& Cabecalho() { return Cabecalho_; }
    TFooter& Rodape() { return Rodape_; }
    TBody& Corpo() { return Corpo_; }
    const std::vector<TBloco>& Blocos() const { return Blocos_; }

private:
    int Tipo_;
    THeader Cabecalho_;
    TFooter Rodape_;
    TBody Corpo_;
    std::vector<TBloco> Blocos_;
};

} // namespace orvalis
