#include "catalogue/Tabela_Solucoes.hpp"

#include "catalogue/Gestor_Calculo.hpp"
#include "core/Codificacao.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace orvalis {
namespace {

double Razao(double accao, double resistencia) {
    if (!(std::fabs(resistencia) > 0) || !std::isfinite(resistencia))
        return std::numeric_limits<double>::infinity();
    return std::fabs(accao) / std::fabs(resistencia);
}

} // namespace

std::optional<Ordem_Tabela> Ordem_Por_Nome(std::string_view nome) {
    if (nome == "peso") return Ordem_Tabela::Peso;
    if (nome == "aco") return Ordem_Tabela::Aco;
    if (nome == "betao") return Ordem_Tabela::Betao;
    if (nome == "catalogo") return Ordem_Tabela::Catalogo;
    return std::nullopt;
}

Razoes_Utilizacao Razoes_Do_Tipo(const Valores_Tipo& t, const Veredicto_Tipo& v, const Cargas_Laje& c,
                                 int n) {
    Razoes_Utilizacao r;
    r.Resistencia = std::max({Razao(v.Med_Mais, t.MRd_Mais), v.Razao_Momento_Negativo,
                              Razao(std::max(std::fabs(v.Ved_Mais), std::fabs(v.Ved_Menos)), t.VRd)});
    r.Corte = Razao(v.Vmax, v.VlRd);
    r.Flecha = Razao(v.d1, 1000 * c.L1 / n);
    if (c.Dois_Tramos()) r.Flecha = std::max(r.Flecha, Razao(v.d2, 1000 * c.L2 / n));
    r.Fissuracao = v.Com_Armadura_Apoio ? v.Razao_Fissuracao : 0.0;
    return r;
}

void Ordenar_Tabela(Tabela_Solucoes& tabela, Ordem_Tabela ordem) {
    auto chave = [ordem](const Linha_Tabela& l) {
        switch (ordem) {
        case Ordem_Tabela::Peso:
            return l.Peso_Proprio;
        case Ordem_Tabela::Aco:
            return l.Peso_Aco;
        case Ordem_Tabela::Betao:
            return static_cast<double>(l.Volume_Betao);
        case Ordem_Tabela::Catalogo:
            break;
        }
        return static_cast<double>(l.Posicao);
    };
    std::stable_sort(tabela.Linhas.begin(), tabela.Linhas.end(),
                     [&](const Linha_Tabela& a, const Linha_Tabela& b) {
                         const double ka = chave(a), kb = chave(b);
                         return ka != kb ? ka < kb : a.Posicao < b.Posicao;
                     });
}

Tabela_Solucoes Tabela_Das_Solucoes(const Catalogo_Pavimentos& catalogo, const Resultado_Pesquisa& pesquisa,
                                    const Registo_Laje& laje, int divisor, Ordem_Tabela ordem) {
    Tabela_Solucoes t;
    const Cargas_Laje cargas = Cargas_Da_Laje(laje);
    auto trabalho = std::make_unique<Resultado_Viga>();
    for (std::size_t k = 0; k < pesquisa.Mostrados.size(); ++k) {
        const std::size_t i = pesquisa.Mostrados[k];
        if (i >= catalogo.Tipos.size() || i >= pesquisa.Veredictos.size()) continue;
        const TPavimento& tipo = catalogo.Tipos[i];
        const Veredicto_Tipo& v = pesquisa.Veredictos[i];
        const Valores_Tipo valores = Valores_Tipo::De(tipo);
        Linha_Tabela l;
        l.Indice = i;
        l.Posicao = k;
        l.Nome = Win1252_Para_Utf8(tipo.Texto(Campo_Pavimento::NOME));
        l.Altura = tipo.Altura();
        l.Peso_Proprio = tipo.Peso_M2();
        l.Peso_Aco = Peso_Chapa(tipo.Numero(Campo_Pavimento::ESPCHAPA));
        l.Volume_Betao = Volume_Betao(l.Peso_Proprio);
        l.Passa_Resistencia = v.Passa_Resistencia;
        l.Passa_Corte = v.Passa_Corte;
        l.Passa_Flecha = v.Passa_Flecha;
        l.Passa_Fissuracao = v.Passa_Fissuracao;
        l.Razoes = Razoes_Do_Tipo(valores, v, cargas, divisor);
        l.Frequencia = Analise_Modal(valores, cargas, *trabalho).Frequencia;
        t.Linhas.push_back(std::move(l));
    }
    const Linha_Tabela* leve = nullptr;
    for (const Linha_Tabela& l : t.Linhas)
        if (l.Verifica_Tudo() && (leve == nullptr || l.Peso_Proprio < leve->Peso_Proprio)) leve = &l;
    if (leve != nullptr) t.Mais_Leve = leve->Indice;
    Ordenar_Tabela(t, ordem);
    return t;
}

} // namespace orvalis
