// The solution search over a catalogue of 10000 types: the shipped generic catalogue repeated with
// its resistances and stiffnesses varied, for a two-span slab. Reports types per second; the ratio
// of the search to the former one (two solver calls per type, the imposed load on both spans only,
// no top reinforcement designed), measured in the same run; the ratio of the search's time to the
// time of its solver calls alone (the strength beam factorised once, per type the service beam
// factorised and three arrangements solved with each); and heap allocations per search once the
// result vectors have their size. Targets: at least 100000 types per second on one core; at least the former search's
// types per second; the search at most 1.3 times its solver calls; no allocation per type.
#include "Medicao.hpp"
#include "analysis/VigaContinua.hpp"
#include "catalogue/Pesquisa_Solucoes.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/UN_Funcoes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

using namespace orvalis;

constexpr std::size_t Tipos_Bench = 10000;

Catalogo_Pavimentos Catalogo_Grande() {
    std::ifstream f(ORVALIS_DADOS_DIR "/Fabricantes/Alvena/TARSA.txt", std::ios::binary);
    std::stringstream texto;
    texto << f.rdbuf();
    std::istringstream e(texto.str());
    Catalogo_Pavimentos cat = Ler_Catalogo(e, Variante_Leitura::Gestor);
    if (cat.Tipos.empty()) {
        std::fprintf(stderr, "Falta o catálogo genérico em %s\n", ORVALIS_DADOS_DIR);
        std::exit(1);
    }
    const std::vector<TPavimento> base = cat.Tipos;
    cat.Tipos.clear();
    for (std::size_t i = 0; cat.Tipos.size() < Tipos_Bench; ++i) {
        TPavimento t = base[i % base.size()];
        const double factor = 0.8 + 0.4 * static_cast<double>(i % 97) / 96.0; // 0.8 .. 1.2
        for (Campo_Pavimento c : {Campo_Pavimento::MRD, Campo_Pavimento::MRDN, Campo_Pavimento::VRD,
                                  Campo_Pavimento::EI, Campo_Pavimento::Rigidez_77})
            t.Escrever(c, Formatar_Fixo(t.Numero(c) * factor, 0, 2));
        cat.Tipos.push_back(t);
    }
    cat.Mostrados.clear();
    return cat;
}

Registo_Laje Laje_Dois_Tramos() {
    Parametros_Registo_Novo p;
    p.Caminho_Trabalho = "/tmp/";
    p.Fabricante_Numero = "1";
    Registo_Laje r = Registo_Laje_Novo(p);
    r.Medidas[Medida_L1].Valor = 3.4;
    r.Medidas[Medida_L2].Valor = 4.2;
    r.Cargas_Tramo1.Pt = 5;
    r.Transversal_X1 = 1.5;
    return r;
}

const Catalogo_Pavimentos& Catalogo() {
    static const Catalogo_Pavimentos cat = Catalogo_Grande();
    return cat;
}

void BM_Pesquisa(benchmark::State& estado) {
    const Registo_Laje laje = Laje_Dois_Tramos();
    Estado_Filtros filtros;
    filtros.Escolher_Geral(1);
    Resultado_Pesquisa r;
    List_Index(Catalogo(), laje, filtros, 400, r); // the vectors take their size once
    Alocacoes = 0;
    Contar_Alocacoes = true;
    for (auto _ : estado) {
        List_Index(Catalogo(), laje, filtros, 400, r);
        benchmark::DoNotOptimize(r.Mostrados.data());
    }
    Contar_Alocacoes = false;
    estado.counters["tipos/s"] =
        benchmark::Counter(static_cast<double>(Tipos_Bench) * static_cast<double>(estado.iterations()),
                           benchmark::Counter::kIsRate);
    estado.counters["alocacoes/pesquisa"] =
        static_cast<double>(Alocacoes.load()) / static_cast<double>(estado.iterations());
    estado.counters["mostrados"] = static_cast<double>(r.Mostrados.size());
}

// The former search: two solver calls per type (strength and service, the imposed load on both
// spans) and the extremes of their blocks.
void BM_Pesquisa_Anterior(benchmark::State& estado) {
    const Cargas_Laje c = Cargas_Da_Laje(Laje_Dois_Tramos());
    std::vector<Valores_Tipo> valores;
    for (const auto& t : Catalogo().Tipos)
        valores.push_back(Valores_Tipo::De(t));
    Resultado_Viga r;
    double f = 0, m = 0;
    for (auto _ : estado) {
        for (const Valores_Tipo& t : valores) {
            const double qA1 = 1.35 * t.g0 + 1.5 * (c.gs[0] + c.gp[0] + c.Q[0]);
            const double qA2 = 1.35 * t.g0 + 1.5 * (c.gs[1] + c.gp[1] + c.Q[1]);
            Calcular_Viga(r, f, m, t.EI, t.EI, c.L1, c.L2, c.a[0], c.a[1], 1.5 * c.P[0], 1.5 * c.P[1], qA1,
                          qA2);
            double extremos[3] = {0, 0, 0};
            const auto M = Bloco(r, Bloco_Momento_Calculo), V = Bloco(r, Bloco_Corte_Calculo),
                       L = Bloco(r, Bloco_Vao_Corte);
            for (int i = 0; i < Estacoes_Viga; ++i) {
                extremos[0] = std::max(extremos[0], std::fabs(M[i]));
                extremos[1] = std::max(extremos[1], std::fabs(V[i]));
                extremos[2] = std::max(extremos[2], std::fabs(L[i]));
            }
            benchmark::DoNotOptimize(extremos);
            const double qC1 = t.g0 + c.gs[0] + c.gp[0] + c.c[0] * c.Q[0];
            const double qC2 = t.g0 + c.gs[1] + c.gp[1] + c.c[1] * c.Q[1];
            Calcular_Viga(r, f, m, t.EI, t.EIs, c.L1, c.L2, c.a[0], c.a[1], c.P[0], c.P[1], qC1, qC2);
            double d = 0;
            for (double v : Bloco(r, Bloco_Flecha))
                d = std::max(d, std::fabs(v));
            benchmark::DoNotOptimize(d);
        }
    }
}

// The solver calls of the search alone: the strength beam (one stiffness along it) factorised once
// for the spans, and per type the service beam factorised with its stiffnesses and the three
// arrangements solved with each.
void BM_Chamadas_Solver(benchmark::State& estado) {
    const Cargas_Laje c = Cargas_Da_Laje(Laje_Dois_Tramos());
    std::vector<Valores_Tipo> valores;
    for (const auto& t : Catalogo().Tipos)
        valores.push_back(Valores_Tipo::De(t));
    Viga_Factorizada resistencia, servico;
    Estacoes_Viga_Resultado e;
    for (auto _ : estado) {
        resistencia.Preparar(1.0, 1.0, c.L1, c.L2);
        for (const Valores_Tipo& t : valores) {
            servico.Preparar(t.EI, t.EIs, c.L1, c.L2);
            for (const Viga_Factorizada* viga : {&resistencia, &servico})
                for (int k = 0; k < 3; ++k) {
                    Cargas_Viga cargas;
                    for (int s = 0; s < 2; ++s) {
                        cargas.q[s] = 1.35 * t.g0 + 1.5 * (c.gs[s] + c.gp[s]) + (k != 2 - s ? 1.5 * c.Q[s] : 0);
                        cargas.W[s] = 1.5 * c.P[s];
                        cargas.a[s] = c.a[s];
                    }
                    viga->Resolver(cargas, e);
                    benchmark::DoNotOptimize(e.Momento.data());
                }
        }
    }
}

BENCHMARK(BM_Pesquisa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pesquisa_Anterior)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chamadas_Solver)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Relator_Com_Tempos relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    const auto pesquisa = relator.tempos.find("BM_Pesquisa");
    const auto solver = relator.tempos.find("BM_Chamadas_Solver");
    const auto anterior = relator.tempos.find("BM_Pesquisa_Anterior");
    if (pesquisa != relator.tempos.end() && anterior != relator.tempos.end()) {
        const double razao = anterior->second.cpu / pesquisa->second.cpu;
        std::printf("Tipos/s da pesquisa sobre os da pesquisa anterior: %.2f (alvo >= 1) %s\n", razao,
                    razao >= 1 ? "OK" : "ABAIXO DO ALVO");
    }
    if (pesquisa != relator.tempos.end() && solver != relator.tempos.end()) {
        const double tipos_s = Tipos_Bench / (pesquisa->second.cpu * 1e-3);
        const double razao = pesquisa->second.cpu / solver->second.cpu;
        std::printf("Pesquisa: %.0f tipos/s (alvo >= 100000) %s\n", tipos_s,
                    tipos_s >= 100000 ? "OK" : "ABAIXO DO ALVO");
        std::printf("Razão pesquisa / chamadas do solver: %.2f (alvo <= 1.3) %s\n", razao,
                    razao <= 1.3 ? "OK" : "ACIMA DO ALVO");
    }
    benchmark::Shutdown();
    return 0;
}
