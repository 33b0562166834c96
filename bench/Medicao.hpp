#pragma once
// Shared by the benchmark programs (each includes this once): a global operator new that counts
// allocations while Contar_Alocacoes is set, and a console reporter that keeps each run's times
// so that a program can print ratios against the reference it measured in the same run.
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace {
std::atomic<bool> Contar_Alocacoes{false};
std::atomic<long> Alocacoes{0};

void* Reservar(std::size_t n) {
    if (Contar_Alocacoes.load(std::memory_order_relaxed)) Alocacoes.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t n) {
    return Reservar(n);
}
void* operator new[](std::size_t n) {
    return Reservar(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Keeps the time per iteration of every run beside the usual console output.
class Relator_Com_Tempos : public benchmark::ConsoleReporter {
public:
    struct Tempos {
        double real, cpu;
    };
    std::map<std::string, Tempos> tempos;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration)
                tempos[r.benchmark_name()] = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
        ConsoleReporter::ReportRuns(runs);
    }
};

// A measured time against its target: "text: t ms (alvo T ms, razão t/T)".
struct Alvo_Tempo {
    const char* Nome;  // the benchmark's name
    const char* Texto; // what it measures, as printed
    double Alvo_ms;
};
inline void Imprimir_Alvos(const Relator_Com_Tempos& relator, std::initializer_list<Alvo_Tempo> alvos) {
    for (const Alvo_Tempo& a : alvos) {
        const auto t = relator.tempos.find(a.Nome);
        if (t != relator.tempos.end())
            std::printf("%s: %.1f ms (alvo %.0f ms, razão %.2f)\n", a.Texto, t->second.real, a.Alvo_ms,
                        t->second.real / a.Alvo_ms);
    }
}

} // namespace
