// The continuous-beam solver against a general sparse solver on the same stiffness system.
//
// Our call assembles the band store, eliminates, recovers the end forces, the shear spans and the
// vibration terms. The reference is Eigen's SimplicialLDLT on the same 200 (one span) or 199 (two
// spans) equations, assembled once outside the timing; each reference iteration factorises and
// solves, as our call does both. After the runs the ratio reference time / our time is printed
// (target: at least 3). The solver benchmarks also count calls to operator new inside the timed
// loop ("alocacoes", must be 0), and the reference benchmarks report the largest difference
// between Eigen's deflections and ours ("dif_flecha"), which shows that both solve one system.
#include "Medicao.hpp"
#include "analysis/VigaContinua.hpp"

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace {

using namespace orvalis;

struct Caso_Viga {
    double EI1, EI2, L1, L2, a1, a2, W1, W2, q1, q2;
};

// A slab strip of one 5 m span with a wall line load, and two 4 m spans with a stiffer zone over
// the support and a line load in span 2.
const Caso_Viga Um_Tramo{1000, 1000, 5, 0, 2.0, 0, 20, 0, 10, 0};
const Caso_Viga Dois_Tramos{1000, 2000, 4, 4, 0, 1.5, 0, 7, 10, 8};

void Correr_Viga(benchmark::State& state, const Caso_Viga& c) {
    Resultado_Viga r;
    double f = 0, massa = 0;
    Alocacoes = 0;
    Contar_Alocacoes = true;
    for (auto _ : state) {
        Calcular_Viga(r, f, massa, c.EI1, c.EI2, c.L1, c.L2, c.a1, c.a2, c.W1, c.W2, c.q1, c.q2);
        benchmark::DoNotOptimize(r.data());
        benchmark::DoNotOptimize(f);
        benchmark::ClobberMemory();
    }
    Contar_Alocacoes = false;
    state.counters["alocacoes"] = static_cast<double>(Alocacoes.load());
}

// ---- Reference: the same stiffness system in a general sparse matrix ----------------------------
struct Sistema_Referencia {
    Eigen::SparseMatrix<double> K;
    Eigen::VectorXd carga;
    std::vector<std::array<int, 2>> eq; // equation (0-based) of v and theta of node 1..101, -1 restrained
};

double Mais_Proximo(double x) {
    return std::nearbyint(x);
} // default mode: halves to even

// The same model written out plainly: one span of 100 equal elements, or two spans with n1 =
// round(100 L1 / (L1 + L2)) elements of L1/n1 and 100 - n1 of L2/(100 - n1); consistent nodal
// loads of the uniform loads; a concentrated load added at the node nearest it within its span.
Sistema_Referencia Montar_Referencia(const Caso_Viga& c) {
    const bool dois = c.L2 >= 0.5;
    const int n1 = dois ? std::clamp(static_cast<int>(Mais_Proximo(100 * c.L1 / (c.L1 + c.L2))), 1, 99) : 100;
    const int ns = dois ? n1 + 1 : 0;
    std::vector<double> h(101), q(101);
    for (int e = 1; e <= 100; ++e) {
        h[e] = !dois ? (c.L1 + c.L2) / 100 : e <= n1 ? c.L1 / n1 : c.L2 / (100 - n1);
        q[e] = !dois || e <= n1 ? c.q1 : c.q2;
    }

    Sistema_Referencia s;
    s.eq.assign(102, {0, 0});
    for (int no : {1, ns, 101})
        if (no > 0) s.eq[no][0] = -1;
    int n = 0;
    for (int no = 1; no <= 101; ++no)
        for (int g = 0; g < 2; ++g)
            if (s.eq[no][g] == 0) s.eq[no][g] = n++;

    std::vector<double> ei(101, c.EI1);
    if (dois) {
        const int lo = static_cast<int>(Mais_Proximo(n1 + 0.51111 - 0.15 * n1 - 1));
        const int hi = static_cast<int>(Mais_Proximo(n1 + 0.51111 + 0.15 * (100 - n1) + 1));
        for (int e = std::max(lo, 1); e <= std::min(hi, 100); ++e)
            ei[e] = c.EI2;
    }
    std::vector<Eigen::Triplet<double>> termos;
    for (int e = 1; e <= 100; ++e) {
        const double dx = h[e];
        const double a = 12 / (dx * dx * dx), b = 6 / (dx * dx), cc = 4 / dx, d = 2 / dx;
        const double k[4][4] = {{a, b, -a, b}, {b, cc, -b, d}, {-a, -b, a, -b}, {b, d, -b, cc}};
        const int g[4] = {s.eq[e][0], s.eq[e][1], s.eq[e + 1][0], s.eq[e + 1][1]};
        for (int p = 0; p < 4; ++p)
            for (int r = 0; r < 4; ++r)
                if (g[p] >= 0 && g[r] >= 0) termos.emplace_back(g[p], g[r], ei[e] * k[p][r]);
    }
    s.K.resize(n, n);
    s.K.setFromTriplets(termos.begin(), termos.end());

    s.carga = Eigen::VectorXd::Zero(n);
    auto somar = [&](int no, int g, double valor) {
        if (no >= 1 && no <= 101 && s.eq[no][g] >= 0) s.carga[s.eq[no][g]] += valor;
    };
    if (!dois) {
        // One span keeps its end terms over L1/100.
        const double dx = h[1], l = c.L1 / 100;
        for (int no = 2; no <= 100; ++no)
            somar(no, 0, -c.q1 * dx);
        somar(1, 1, -c.q1 * l * l / 12);
        somar(101, 1, c.q1 * l * l / 12);
        if (c.W1 > 0.001 && c.a1 < c.L1) somar(static_cast<int>(Mais_Proximo(c.a1 / dx)) + 1, 0, -c.W1);
    } else {
        for (int e = 1; e <= 100; ++e) {
            somar(e, 0, -q[e] * h[e] / 2);
            somar(e + 1, 0, -q[e] * h[e] / 2);
            somar(e, 1, -q[e] * h[e] * h[e] / 12);
            somar(e + 1, 1, q[e] * h[e] * h[e] / 12);
        }
        if (std::abs(c.W1) > 0.001 && c.a1 < c.L1) {
            const int k = static_cast<int>(Mais_Proximo(c.a1 / h[1]));
            if (k >= 1 && k < n1) somar(k + 1, 0, -c.W1);
        }
        if (std::abs(c.W2) > 0.001 && c.a2 < c.L2) {
            const int k = static_cast<int>(Mais_Proximo(c.a2 / h[100]));
            if (k >= 1 && k < 100 - n1) somar(n1 + k + 1, 0, -c.W2);
        }
    }
    return s;
}

void Correr_Eigen(benchmark::State& state, const Caso_Viga& c) {
    const Sistema_Referencia s = Montar_Referencia(c);
    Eigen::VectorXd u;
    for (auto _ : state) {
        Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> ldlt;
        ldlt.compute(s.K);
        u = ldlt.solve(s.carga);
        benchmark::DoNotOptimize(u.data());
        benchmark::ClobberMemory();
    }
    // Same system: Eigen's deflections against the solver's block 0.
    Resultado_Viga r;
    double f = 0, massa = 0;
    Calcular_Viga(r, f, massa, c.EI1, c.EI2, c.L1, c.L2, c.a1, c.a2, c.W1, c.W2, c.q1, c.q2);
    const auto v = Bloco(r, Bloco_Flecha);
    double diferenca = 0;
    for (int i = 0; i <= 100; ++i) {
        const int q = s.eq[i + 1][0];
        if (q < 0) continue;
        diferenca = std::max(diferenca, std::abs(u[q] - v[i]));
    }
    state.counters["equacoes"] = static_cast<double>(s.K.rows());
    state.counters["dif_flecha"] = diferenca;
}

void BM_Viga_Um_Tramo(benchmark::State& s) {
    Correr_Viga(s, Um_Tramo);
}
void BM_Viga_Dois_Tramos(benchmark::State& s) {
    Correr_Viga(s, Dois_Tramos);
}
void BM_Eigen_Um_Tramo(benchmark::State& s) {
    Correr_Eigen(s, Um_Tramo);
}
void BM_Eigen_Dois_Tramos(benchmark::State& s) {
    Correr_Eigen(s, Dois_Tramos);
}
BENCHMARK(BM_Viga_Um_Tramo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Eigen_Um_Tramo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Viga_Dois_Tramos)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Eigen_Dois_Tramos)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Relator_Com_Tempos relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    for (const char* caso : {"Um_Tramo", "Dois_Tramos"}) {
        const auto nosso = relator.tempos.find(std::string("BM_Viga_") + caso);
        const auto eigen = relator.tempos.find(std::string("BM_Eigen_") + caso);
        if (nosso == relator.tempos.end() || eigen == relator.tempos.end()) continue;
        const double razao = eigen->second.real / nosso->second.real;
        const double razao_cpu = eigen->second.cpu / nosso->second.cpu;
        std::printf(
            "Razão Eigen / Calcular_Viga (%s): %.2f em tempo real, %.2f em tempo de CPU (alvo >= 3) %s\n",
            caso, razao, razao_cpu, std::min(razao, razao_cpu) >= 3 ? "OK" : "ABAIXO DO ALVO");
    }
    benchmark::Shutdown();
    return 0;
}
