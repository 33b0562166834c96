#include "catalogue/Fase_Construcao.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvalis {

namespace {

constexpr double E_Chapa = 210000.0; // N/mm2
constexpr double Gama_G = 1.35, Gama_Q = 1.5;

// Midspan deflection coefficient (delta = c q L^4 / EI): simply supported 5/384; two equal
// continuous spans, each span like a propped cantilever, largest at x = (1 + sqrt 33) / 16 L.
double Coeficiente_Flecha(int tramos) {
    if (tramos == 1) return 5.0 / 384.0;
    const double x = (1.0 + std::sqrt(33.0)) / 16.0;
    return x * (1.0 - 3.0 * x * x + 2.0 * x * x * x) / 48.0;
}

int Indice(Verificacao_Construcao v) {
    return static_cast<int>(v);
}

} // namespace

std::string_view Nome_Verificacao(Verificacao_Construcao v) {
    switch (v) {
    case Verificacao_Construcao::Flexao_Positiva:
        return "flexão positiva";
    case Verificacao_Construcao::Flexao_Negativa:
        return "flexão negativa";
    case Verificacao_Construcao::Alma_Apoio_Extremo:
        return "alma no apoio extremo";
    case Verificacao_Construcao::Alma_Apoio_Interior:
        return "alma no apoio interior";
    case Verificacao_Construcao::Interaccao_Apoio_Interior:
        return "flexão e reacção no apoio interior";
    case Verificacao_Construcao::Flecha:
        return "flecha L/180";
    }
    return "";
}

Cargas_Construcao Cargas_Fase_Construcao(double peso_chapa, double h, double volume_betao) {
    Cargas_Construcao c;
    c.Chapa = peso_chapa;
    c.Betao = Peso_Betao_Fresco * volume_betao;
    c.Trabalho = std::clamp(0.1 * c.Betao, 0.75, 1.5);
    c.h = h;
    return c;
}

Estado_Construcao Verificar_Construcao(const Chapa_Construcao& chapa, const Cargas_Construcao& cargas,
                                       int tramos, double L) {
    Estado_Construcao e;
    e.L = L;
    // Serviceability deflection under the permanent load, then ponding.
    const double L_mm = L * 1000.0;
    const double a =
        Coeficiente_Flecha(tramos) * std::pow(L_mm, 4) / (E_Chapa * chapa.I_Positivo); // mm per kN/m2
    const double g = cargas.Chapa + cargas.Betao;
    e.Flecha_Inicial = a * g;
    e.Flecha = e.Flecha_Inicial;
    if (e.Flecha_Inicial > cargas.h / 10.0) {
        const double k = 0.7 * Peso_Betao_Fresco / 1000.0 * a; // added deflection per mm of deflection
        e.Flecha = k < 1.0 ? a * g / (1.0 - k) : std::numeric_limits<double>::infinity();
        e.Acumulacao = 0.7 * e.Flecha / 1000.0 * Peso_Betao_Fresco;
    }
    auto& r = e.Razoes;
    r[Indice(Verificacao_Construcao::Flecha)] = e.Flecha / (L_mm / 180.0);

    const double Gd = Gama_G * (g + (std::isfinite(e.Acumulacao) ? e.Acumulacao : 0.0));
    const double Qd = Gama_Q * (Carga_Construcao_Geral + cargas.Trabalho);
    const double w = Gd + Qd;
    if (tramos == 1) {
        e.Med_Positivo = w * L * L / 8.0;
        e.R_Extremo = w * L / 2.0;
    } else {
        // Construction load on one span: the support moment, the reaction at the free end of the
        // loaded span and its largest sagging moment; on both spans: hogging and reactions.
        const double M_padrao = (Gd / 8.0 + Qd / 16.0) * L * L;
        const double R_padrao = w * L / 2.0 - M_padrao / L;
        e.Med_Positivo = R_padrao * R_padrao / (2.0 * w);
        e.Med_Negativo = w * L * L / 8.0;
        e.R_Extremo = std::max(R_padrao, 0.375 * w * L);
        e.R_Interior = 1.25 * w * L;
        r[Indice(Verificacao_Construcao::Flexao_Negativa)] = e.Med_Negativo / chapa.M_Negativo;
        r[Indice(Verificacao_Construcao::Alma_Apoio_Interior)] = e.R_Interior / chapa.Rw_Interior;
        r[Indice(Verificacao_Construcao::Interaccao_Apoio_Interior)] =
            (e.Med_Negativo / chapa.M_Negativo + e.R_Interior / chapa.Rw_Interior) / 1.25;
    }
    r[Indice(Verificacao_Construcao::Flexao_Positiva)] = e.Med_Positivo / chapa.M_Positivo;
    r[Indice(Verificacao_Construcao::Alma_Apoio_Extremo)] = e.R_Extremo / chapa.Rw_Extremo;

    e.Passa = true;
    for (int k = 0; k < Numero_Verificacoes_Construcao; ++k) {
        e.Passa = e.Passa && r[static_cast<std::size_t>(k)] <= 1.0;
        if (r[static_cast<std::size_t>(k)] > r[static_cast<std::size_t>(Indice(e.Maior))])
            e.Maior = static_cast<Verificacao_Construcao>(k);
    }
    return e;
}

Vao_Construcao Vao_Sem_Escoramento_Calculado(const Chapa_Construcao& chapa, const Cargas_Construcao& cargas,
                                             int tramos) {
    Vao_Construcao v;
    const int passos = static_cast<int>(std::lround(Vao_Construcao_Maximo / Passo_Vao_Construcao));
    for (int k = 1; k <= passos; ++k) {
        // k x 5 cm, written so that the span is the double nearest its decimal value.
        const double L = k * (Passo_Vao_Construcao * 100.0) / 100.0;
        const Estado_Construcao e = Verificar_Construcao(chapa, cargas, tramos, L);
        if (!e.Passa) {
            v.Governa = e.Maior;
            return v;
        }
        v.Vao = L;
    }
    return v;
}

Resultado_Construcao Calcular_Fase_Construcao(const Chapa_Construcao& chapa,
                                              const Cargas_Construcao& cargas) {
    return {Vao_Sem_Escoramento_Calculado(chapa, cargas, 1), Vao_Sem_Escoramento_Calculado(chapa, cargas, 2)};
}

std::optional<Resultado_Construcao> Fase_Construcao_Do_Tipo(const TPavimento& tipo,
                                                            const Tabela_Chapas& chapas) {
    const Chapa_Construcao* chapa = chapas.Procurar(tipo.Espessura_Chapa());
    const double h = tipo.Altura();
    if (!chapa || !(h > 0) || !std::isfinite(h)) return std::nullopt;
    const double peso_chapa = tipo.Numero(Campo_Pavimento::PESOCHAPAM2) > 0
                                  ? tipo.Numero(Campo_Pavimento::PESOCHAPAM2)
                                  : chapa->Peso;
    const double volume = (tipo.Peso_M2() - peso_chapa) / Peso_Betao_Endurecido;
    if (!(volume > 0) || !std::isfinite(volume)) return std::nullopt;
    return Calcular_Fase_Construcao(*chapa, Cargas_Fase_Construcao(peso_chapa, h, volume));
}

int Linhas_De_Escoras(double L1, double L2, const Resultado_Construcao& r) {
    const double v2 = r.Dois_Tramos.Vao;
    // Smallest n with L / (n + 1) <= v2 (a hair of tolerance for spans given to the centimetre).
    auto linhas = [v2](double L) {
        if (!(L > 0)) return 0;
        return std::max(0, static_cast<int>(std::ceil(L / v2 - 1e-9)) - 1);
    };
    if (L2 <= 0.5) {
        if (L1 <= r.Um_Tramo.Vao + 1e-9) return 0;
        if (!(v2 > 0)) return -1;
        return std::max(1, linhas(L1));
    }
    if (!(v2 > 0)) return -1;
    return linhas(L1) + linhas(L2);
}

} // namespace orvalis
