#pragma once
// The texts of the result cards of the calculation manager: for every card its heading, the
// colour of its heading band and its lines (label, value, unit), written from the values the
// model computes for one type. The window only lays them out; what a card says is decided here.
#include "catalogue/Gestor_Calculo.hpp"
#include "catalogue/TPavimento.hpp"

#include <string>
#include <vector>

namespace orvalis {

// The heading band: green when the card's check passes, red when it fails, navy for vibration,
// and the plain band of the data cards.
enum class Faixa_Cartao { Passa, Falha, Vibracao, Dados };

struct Linha_Cartao {
    std::string Rotulo, Valor, Unidade; // UTF-8
};

struct Texto_Cartao {
    std::string Cabecalho; // UTF-8
    Faixa_Cartao Faixa = Faixa_Cartao::Dados;
    bool Cabecalho_Realcado = false; // the resistance heading is written in yellow when it passes
    // Checks only: the verdict and the verification level (1..5) of the pass mark and the badge;
    // 0 for the cards that check nothing.
    int Nivel = 0;
    bool Passa = false;
    std::vector<Linha_Cartao> Linhas;
};

struct Textos_Cartoes {
    std::string Nome;   // the type's name
    std::string Vigota; // the caption of the joist picture (VIGOTAN)
    Texto_Cartao Resistencia, Corte, Flecha, Vibracao, Mecanicos, Geometricos, Informacao;
    // The lines under the highlighted item; no central-support line for one span.
    std::string Linha_Betao, Linha_Apoio_Central, Linha_Chapa;
};

Textos_Cartoes Escrever_Cartoes(const TPavimento& tipo, const Cartoes_Tipo& c);

} // namespace orvalis
