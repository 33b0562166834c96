// The load-span table of the shipped catalogue (288 types): six imposed loads, one span and two equal
// spans, as "orvalis vaos" makes it. Reports the time of the whole table (both arrangements) and the
// solver runs per second it reaches, and the time of its solver runs alone, measured in the same
// run. Target: the whole table under 2 s on one core.
#include "Medicao.hpp"
#include "catalogue/Tabela_Vaos.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

using namespace orvalis;

const Catalogo_Pavimentos& Catalogo() {
    static const Catalogo_Pavimentos cat = [] {
        std::ifstream f(ORVALIS_DADOS_DIR "/Fabricantes/Alvena/TARSA.txt", std::ios::binary);
        std::stringstream texto;
        texto << f.rdbuf();
        std::istringstream e(texto.str());
        Catalogo_Pavimentos c = Ler_Catalogo(e, Variante_Leitura::Gestor);
        if (c.Tipos.empty()) {
            std::fprintf(stderr, "Falta o catálogo genérico em %s\n", ORVALIS_DADOS_DIR);
            std::exit(1);
        }
        return c;
    }();
    return cat;
}

Opcoes_Tabela_Vaos Opcoes(int tramos) {
    Opcoes_Tabela_Vaos o;
    o.Tramos = tramos;
    return o;
}

long long Chamadas = 0; // solver runs of one whole table (both arrangements)

void BM_Tabela_Vaos(benchmark::State& estado) {
    long long chamadas = 0;
    for (auto _ : estado) {
        chamadas = 0;
        for (int tramos : {1, 2}) {
            const Tabela_Vaos_Admissiveis t = Tabela_Vaos(Catalogo(), Opcoes(tramos));
            chamadas += t.Chamadas_Solver;
            benchmark::DoNotOptimize(t.Tipos.data());
        }
    }
    Chamadas = chamadas;
    estado.counters["chamadas/s"] =
        benchmark::Counter(static_cast<double>(chamadas) * static_cast<double>(estado.iterations()),
                           benchmark::Counter::kIsRate);
    estado.counters["chamadas"] = static_cast<double>(chamadas);
}

// The same number of solver runs alone, on a two-span slab of 5 + 5 m.
void BM_Chamadas_Solver(benchmark::State& estado) {
    const long long n = Chamadas > 0 ? Chamadas : 100000;
    Resultado_Viga r;
    double f = 0, m = 0;
    for (auto _ : estado) {
        for (long long i = 0; i < n; ++i) {
            Calcular_Viga(r, f, m, 8000, 8000, 5, 5, 0, 0, 0, 0, 12 + 1e-6 * static_cast<double>(i % 7), 12);
            benchmark::DoNotOptimize(r.data());
        }
    }
}

BENCHMARK(BM_Tabela_Vaos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chamadas_Solver)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Relator_Com_Tempos relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    const auto tabela = relator.tempos.find("BM_Tabela_Vaos");
    const auto solver = relator.tempos.find("BM_Chamadas_Solver");
    if (tabela != relator.tempos.end()) {
        const double s = tabela->second.cpu * 1e-3;
        std::printf("Tabela de vãos (288 tipos x 6 sobrecargas x 1 e 2 tramos): %.3f s (alvo < 2 s) %s\n", s,
                    s < 2 ? "OK" : "ACIMA DO ALVO");
        std::printf("Chamadas do solver: %lld, %.0f por segundo\n", Chamadas,
                    static_cast<double>(Chamadas) / s);
        if (solver != relator.tempos.end())
            std::printf("Razão tabela / chamadas do solver sozinhas: %.2f\n",
                        tabela->second.cpu / solver->second.cpu);
    }
    benchmark::Shutdown();
    return 0;
}
