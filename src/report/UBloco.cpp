/*
 * Keeps a block's commands in paper coordinates: AdicionarComandos shifts block-relative commands
 * by the block's top-left corner once, so Desenhar can replay them in order without further
 * arithmetic.
 */
#include "report/UBloco.hpp"

namespace orvalis {

// Retangulo_ and Criado_ both start as the rectangle given here.
TBloco::TBloco(int esquerda, int topo, int direita, int fundo)
    : Retangulo_{esquerda, topo, direita, fundo}, Criado_{esquerda, topo, direita, fundo} {}

void TBloco::AdicionarComandos(std::vector<TComandos> comandos) {
    // The vector is taken by value so each command can be shifted and then moved in.
    Comandos_.reserve(Comandos_.size() + comandos.size());
    for (TComandos& c : comandos) {
        c.Settings.X1 += Retangulo_.Esquerda;
        c.Settings.X2 += Retangulo_.Esquerda;
        c.Settings.Y1 += Retangulo_.Topo;
        c.Settings.Y2 += Retangulo_.Topo;
        Comandos_.push_back(std::move(c));
    }
}

void TBloco::Desenhar(Superficie_Desenho& alvo, const Parametros_Desenho& p) const {
    for (const TComandos& c : Comandos_)
        c.Executar(alvo, p);
}

} // namespace orvalis
