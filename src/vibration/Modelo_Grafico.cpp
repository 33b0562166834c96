#include "vibration/Modelo_Grafico.hpp"

#include "core/UN_Funcoes.hpp"

#include <algorithm>
#include <cmath>

namespace orvalis {

const Serie_Grafico* Modelo_Grafico::Serie(std::string_view nome) const {
    for (const Serie_Grafico& s : Series)
        if (s.Nome == nome) return &s;
    return nullptr;
}

Serie_Grafico* Modelo_Grafico::Serie(std::string_view nome) {
    for (Serie_Grafico& s : Series)
        if (s.Nome == nome) return &s;
    return nullptr;
}

Leitura_Grafico Ler_Grafico(const Modelo_Grafico& modelo, double x) {
    Leitura_Grafico l;
    if (modelo.Estacoes_X.empty() || !std::isfinite(x)) return l;
    const auto& xs = modelo.Estacoes_X;
    std::size_t perto = 0;
    for (std::size_t i = 1; i < xs.size(); ++i)
        if (std::fabs(xs[i] - x) < std::fabs(xs[perto] - x)) perto = i;
    l.Valida = true;
    l.x = xs[perto];
    l.Linhas.push_back("x = " + Sem_Espacos(Numero_Texto2(l.x)) + " m");
    // A series that skips stations (no value where a quantity is undefined) says nothing there.
    const double tolerancia = 1e-9 * std::max(1.0, std::fabs(l.x));
    for (const Serie_Grafico& s : modelo.Series) {
        if (!s.Estacoes) continue;
        const auto p = std::find_if(s.Pontos.begin(), s.Pontos.end(), [&](const Ponto_Grafico& q) {
            return std::fabs(q.x - l.x) <= tolerancia;
        });
        if (p == s.Pontos.end()) continue;
        l.Valores.push_back({s.Nome, p->y});
        std::string nome = s.Nome;
        while (!nome.empty() && nome.back() == ' ')
            nome.pop_back();
        l.Linhas.push_back(nome + " = " + Sem_Espacos(Numero_Texto2(p->y)));
    }
    return l;
}

} // namespace orvalis
