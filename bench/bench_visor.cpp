// The report viewer drawing on screen.
//
// A viewer window (offscreen) shows a five-page report of A4 pages of 500 recorded commands each.
// Timed: the current page laid out and drawn at 100 % (what every redraw costs), one zoom step
// drawn, and the thumbnail column of the five pages rebuilt. After the runs the times are printed
// against their targets (50 ms for a page, 50 ms for a zoom step, 300 ms for the thumbnails) with
// the process's peak memory against 200 MB.
#include "Medicao.hpp"
#include "Reporte_Bench.hpp"
#include "report/render/Medidor_Texto_Qt.hpp"
#include "report/windows/Miniaturas_Visor.hpp"
#include "report/windows/UFRView.hpp"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>

namespace {

TReporte& Reporte_Visor() {
    static TReporte r = Reporte_500(5);
    return r;
}

TFRView& Visor() {
    static TFRView* v = [] {
        auto* janela = new TFRView(Reporte_Visor());
        janela->resize(1180, 900);
        janela->show();
        QApplication::processEvents();
        janela->Tique();
        return janela;
    }();
    return *v;
}

void BM_Visor_Pagina_A4_100(benchmark::State& state) {
    TFRView& v = Visor();
    v.Modelo().Real();
    for (auto _ : state) {
        v.Modelo().Pedir_Redesenho();
        v.Tique();
    }
}
BENCHMARK(BM_Visor_Pagina_A4_100)->Unit(benchmark::kMillisecond);

void BM_Visor_Passo_De_Zoom(benchmark::State& state) {
    TFRView& v = Visor();
    v.Modelo().Real();
    bool subir = true;
    for (auto _ : state) {
        if (subir)
            v.Modelo().Aumentar();
        else
            v.Modelo().Diminuir();
        subir = !subir;
        v.Tique();
    }
    v.Modelo().Real();
}
BENCHMARK(BM_Visor_Passo_De_Zoom)->Unit(benchmark::kMillisecond);

void BM_Visor_Miniaturas_5_Paginas(benchmark::State& state) {
    TFRView& v = Visor();
    for (auto _ : state)
        v.Lista()->Reconstruir();
}
BENCHMARK(BM_Visor_Miniaturas_5_Paginas)->Unit(benchmark::kMillisecond);

// Peak resident memory of the process in MB (VmHWM), 0 when unknown.
double Memoria_Maxima_MB() {
    std::ifstream f("/proc/self/status");
    std::string chave;
    while (f >> chave) {
        if (chave == "VmHWM:") {
            double kb = 0;
            f >> kb;
            return kb / 1024;
        }
        std::getline(f, chave);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication aplicacao(argc, argv);
    Iniciar_Render();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Relator_Com_Tempos relator;
    benchmark::RunSpecifiedBenchmarks(&relator);

    Imprimir_Alvos(relator, {{"BM_Visor_Pagina_A4_100", "Página A4 a 100 %", 50},
                             {"BM_Visor_Passo_De_Zoom", "Passo de zoom", 50},
                             {"BM_Visor_Miniaturas_5_Paginas", "Miniaturas de 5 páginas", 300}});
    const double memoria = Memoria_Maxima_MB();
    std::printf("Memória máxima do processo com o visor e 5 páginas: %.0f MB (alvo 200 MB, razão %.2f)\n",
                memoria, memoria / 200);
    benchmark::Shutdown();
    std::error_code e;
    fs::remove_all(Pasta_Bench(), e);
    return 0;
}
