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

namespace {

bool Finito_Positivo(double v) {
    return std::isfinite(v) && v > 0;
}

// The next round step above p (1 -> 2 -> 5 -> 10 times a power of ten).
double Passo_Seguinte(double p) {
    const double d = std::pow(10.0, std::floor(std::log10(p)));
    const double r = p / d;
    return (r < 1.5 ? 2 : r < 3.5 ? 5 : 10) * d;
}

// How many multiples of passo lie in [lo, hi] with the tolerances of the labels; as a double so
// that a count beyond any integer still compares.
double Contar_Multiplos(double lo, double hi, double passo, double& primeiro) {
    primeiro = std::ceil(lo / passo - 1e-9);
    const double ultimo = std::floor(hi / passo + 1e-6);
    return ultimo - primeiro + 1;
}

} // namespace

double Passo_Redondo(double gama, int partes) {
    if (!Finito_Positivo(gama) || partes < 1) return 1;
    const double bruto = gama / partes;
    if (!Finito_Positivo(bruto)) return 1;
    const double p = std::pow(10.0, std::floor(std::log10(bruto)));
    const double r = bruto / p;
    return (r < 1.5 ? 1 : r < 3 ? 2 : r < 7 ? 5 : 10) * p;
}

Marcas_Eixo Marcas_Lineares(double lo, double hi, double passo, std::size_t maximo) {
    Marcas_Eixo m;
    m.Passo = Finito_Positivo(passo) ? passo : 1;
    if (!std::isfinite(lo) || !std::isfinite(hi) || hi < lo || maximo == 0) return m;
    double primeiro = 0;
    double n = Contar_Multiplos(lo, hi, m.Passo, primeiro);
    if (!(n <= static_cast<double>(maximo))) {
        // Start from a round step near range / maximo (halved terms: hi - lo may overflow) and
        // coarsen until the marks fit; each turn at least doubles the step, so this ends quickly.
        const double gama = hi / 2 - lo / 2;
        double p = std::max(m.Passo, Passo_Redondo(gama, static_cast<int>(maximo)) * 2);
        for (int volta = 0; volta < 4096 && std::isfinite(p); ++volta) {
            n = Contar_Multiplos(lo, hi, p, primeiro);
            if (n <= static_cast<double>(maximo)) break;
            p = Passo_Seguinte(p);
        }
        if (!std::isfinite(p) || !(n <= static_cast<double>(maximo))) return m;
        m.Passo = p;
    }
    if (!(n >= 1)) return m;
    const auto quantos = static_cast<std::size_t>(n);
    m.Valores.reserve(quantos);
    for (std::size_t i = 0; i < quantos; ++i) {
        const double v = (primeiro + static_cast<double>(i)) * m.Passo;
        if (!std::isfinite(v)) break;
        if (!m.Valores.empty() && v <= m.Valores.back()) continue; // lost to rounding
        m.Valores.push_back(std::fabs(v) < m.Passo * 1e-9 ? 0.0 : v);
    }
    return m;
}

std::vector<double> Candidatos_Logaritmicos(double lo, double hi, double passo, std::size_t maximo) {
    std::vector<double> c;
    if (!Finito_Positivo(lo) || !Finito_Positivo(hi) || hi < lo || maximo == 0) return c;
    if (Finito_Positivo(passo)) {
        const double n = std::floor((hi - lo) / passo + 1e-6) + 1;
        if (n <= static_cast<double>(maximo)) {
            for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
                c.push_back(lo + static_cast<double>(i) * passo);
            return c;
        }
        // Too fine a step for this range: the decades below serve instead.
    }
    const double primeira = std::floor(std::log10(lo));
    const double decadas = std::floor(std::log10(hi)) - primeira + 1;
    const bool detalhe = decadas * 9 <= static_cast<double>(maximo);
    const double salto = detalhe ? 1 : std::max(1.0, std::ceil(decadas / static_cast<double>(maximo)));
    for (double k = 0; k < decadas && c.size() < maximo; k += salto) {
        const double d = std::pow(10.0, primeira + k);
        for (int j = 1; j <= (detalhe ? 9 : 1); ++j) {
            const double v = j * d;
            if (v >= lo * (1 - 1e-9) && v <= hi * (1 + 1e-9)) c.push_back(v);
        }
    }
    return c;
}

} // namespace orvalis
