#include "core/Dados_Informativos.hpp"

#include <algorithm>

namespace orvalis {

int Indice_Classe_Valido(int indice, std::size_t itens) {
    if (itens == 0) return 0;
    return std::clamp(indice, 0, static_cast<int>(itens) - 1);
}

Dados_Informativos Ler_Dados_Informativos(const Registo_Laje& laje) {
    Dados_Informativos d;
    d.Identificacao = laje.Identificacao.Utf8();
    d.Localizacao = laje.Localizacao.Utf8();
    d.Designacao = laje.Designacao.Utf8();
    d.Observacao1 = laje.Observacao1.Utf8();
    d.Observacao2 = laje.Observacao2.Utf8();
    d.Observacao3 = laje.Observacao3.Utf8();
    d.Classe_Betao = Indice_Classe_Valido(laje.Classe_Betao, Itens_Betao.size());
    d.Classe_Aco = Indice_Classe_Valido(laje.Classe_Aco, Itens_Aco.size());
    d.Classe_Malha = Indice_Classe_Valido(laje.Classe_Malha, Itens_Malha.size());
    return d;
}

void Guardar_Dados_Informativos(Registo_Laje& laje, const Dados_Informativos& dados) {
    laje.Aceite = 1;
    laje.Identificacao.Escrever_Utf8(dados.Identificacao);
    laje.Localizacao.Escrever_Utf8(dados.Localizacao);
    laje.Designacao.Escrever_Utf8(dados.Designacao);
    laje.Observacao1.Escrever_Utf8(dados.Observacao1);
    laje.Observacao2.Escrever_Utf8(dados.Observacao2);
    laje.Observacao3.Escrever_Utf8(dados.Observacao3);
    laje.Classe_Betao = Indice_Classe_Valido(dados.Classe_Betao, Itens_Betao.size());
    laje.Classe_Aco = Indice_Classe_Valido(dados.Classe_Aco, Itens_Aco.size());
    laje.Classe_Malha = Indice_Classe_Valido(dados.Classe_Malha, Itens_Malha.size());
    laje.Betao_Texto = Itens_Betao[static_cast<std::size_t>(laje.Classe_Betao)];
    laje.Aco_Texto = Itens_Aco[static_cast<std::size_t>(laje.Classe_Aco)];
    laje.Malha_Texto = Itens_Malha[static_cast<std::size_t>(laje.Classe_Malha)];
}

std::string Classe_Betao_Impressa(std::string_view betao_tipo, std::string_view betao_projecto) {
    const auto compacta = [](std::string_view texto) {
        std::string c;
        for (char ch : texto)
            if (ch != ' ') c += ch;
        // The cube strength written with the old "B" of the Portuguese classes: C20/B25.
        if (const auto barra = c.find("/B"); barra != std::string::npos) c.erase(barra + 1, 1);
        return c;
    };
    std::string tipo = compacta(betao_tipo);
    return tipo.empty() ? compacta(betao_projecto) : tipo;
}

} // namespace orvalis
