#pragma once
// The results of a search as one compact table: per shown type its weight, steel and concrete, the
// three verdicts with how much of each resistance the slab uses (action over resistance), and its
// frequency, sortable by what an engineer looks for first, the lightest type. The type that is the
// lightest of those that verify everything is marked whatever the order.
#include "catalogue/Catalogo_Pavimentos.hpp"
#include "catalogue/Pesquisa_Solucoes.hpp"
#include "core/Projecto_Record.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvalis {

enum class Ordem_Tabela { Catalogo, Peso, Aco, Betao };
// "peso", "aco", "betao" (and "catalogo"); nothing for another name.
std::optional<Ordem_Tabela> Ordem_Por_Nome(std::string_view nome);

// Action over resistance; infinite when there is no resistance (nothing can be carried).
struct Razoes_Utilizacao {
    double Resistencia = 0; // the largest of Med+/MRd+, |Med-|/|MRd-| and |Ved|/VRd
    double Corte = 0;       // Vmax / VlRd (longitudinal shear)
    double Flecha = 0;      // the largest deflection over its span's limit L/n
    double Fissuracao =
        0; // the governing ratio of the top reinforcement over the supports (0 where nothing hogs)
};
Razoes_Utilizacao Razoes_Do_Tipo(const Valores_Tipo& tipo, const Veredicto_Tipo& v, const Cargas_Laje& cargas,
                                 int divisor_flecha);

struct Linha_Tabela {
    std::size_t Indice = 0;  // catalogue index
    std::size_t Posicao = 0; // position in the calculation manager's list
    std::string Nome;        // UTF-8
    double Altura = 0;       // mm
    double Peso_Proprio = 0; // kN/m2 (PESOM2)
    double Peso_Aco = 0;     // kg of deck sheet per m2 of slab
    int Volume_Betao = 0;    // litres per m2
    bool Passa_Resistencia = false, Passa_Corte = false, Passa_Flecha = false, Passa_Fissuracao = false;
    Razoes_Utilizacao Razoes;
    double Frequencia = 0; // Hz
    bool Verifica_Tudo() const {
        return Passa_Resistencia && Passa_Corte && Passa_Flecha && Passa_Fissuracao;
    }
};

struct Tabela_Solucoes {
    std::vector<Linha_Tabela> Linhas;
    // The catalogue index of the lightest type that verifies everything, if any.
    std::optional<std::size_t> Mais_Leve;
};

// The shown types of a search, in the given order (ties keep the manager's order).
Tabela_Solucoes Tabela_Das_Solucoes(const Catalogo_Pavimentos& catalogo, const Resultado_Pesquisa& pesquisa,
                                    const Registo_Laje& laje, int divisor_flecha, Ordem_Tabela ordem);
void Ordenar_Tabela(Tabela_Solucoes& tabela, Ordem_Tabela ordem);

} // namespace orvalis
