#pragma once
// A block of a report page: recorded commands moved to the block's place on the paper.
#include "report/Formatos_Pagina.hpp"
#include "report/UComandos.hpp"

#include <vector>

namespace orvalis {

class TBloco {
public:
    TBloco() = default;
    TBloco(int esquerda, int topo, int direita, int fundo);

    // Appends the commands in order, each shifted by the block's left and top edges (both x and
    // both y coordinates; nothing else of a command moves).
    void AdicionarComandos(std::vector<TComandos> comandos);

    const std::vector<TComandos>& Comandos() const { return Comandos_; }
    const Retangulo_mm& Retangulo() const { return Retangulo_; }
    const Retangulo_mm& Retangulo_Criado() const { return Criado_; }
    int Largura() const { return Retangulo_.Largura(); }
    int Altura() const { return Retangulo_.Altura(); }

    void Desenhar(Superficie_Desenho& alvo, const Parametros_Desenho& p) const;

private:
    std::vector<TComandos> Comandos_;
    Retangulo_mm Retangulo_{};
    Retangulo_mm Criado_{};
};

} // namespace orvalis
