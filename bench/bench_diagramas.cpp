// The diagrams window on screen.
//
// A two-span slab with loads and a type of the generic catalogue (offscreen). Timed: the window
// made and shown with every tab computed and the shown chart painted; one frame of the mode
// animation (the mode series moved and its chart painted); the comfort chart drawn again after a
// damping change. After the runs the times are printed against their targets (150 ms, 10 ms and
// 30 ms).
#include "Medicao.hpp"
#include "catalogue/Catalogo_Projecto.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/Projecto_Record.hpp"
#include "report/render/Medidor_Texto_Qt.hpp"
#include "vibration/windows/Animador_Modo.hpp"
#include "vibration/windows/UFDesenhaDiagramas.hpp"
#include "vibration/windows/Vista_Grafico.hpp"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using namespace orvalis;

// The slab is built once and kept in a static for the whole run, with spans of 3.4 and 4.2 and its
// loads set. Both the windows and the catalogue reading use it.
const Registo_Laje& Laje() {
    static const std::unique_ptr<Registo_Laje> r = [] {
        Parametros_Registo_Novo p;
        p.Caminho_Trabalho = "/tmp/Trabalho/";
        p.Fabricante_Numero = "1";
        p.Fabricante_Nome = "GENERICO";
        p.Data = std::chrono::year{2026} / 1 / 1;
        auto l = std::make_unique<Registo_Laje>(Registo_Laje_Novo(p));
        l->Medidas[Medida_L1].Valor = 3.4;
        l->Medidas[Medida_L2].Valor = 4.2;
        l->Cargas_Tramo1.Pr = l->Cargas_Tramo2.Pr = 1.5;
        l->Cargas_Tramo1.Pd = 1.0;
        l->Sobrecarga_Tramo1.Q = l->Sobrecarga_Tramo2.Q = 3.0;
        l->Sobrecarga_Tramo1.Psi1 = l->Sobrecarga_Tramo2.Psi1 = 0.3;
        l->Cargas_Tramo1.Pt = 4.0;
        l->Transversal_X1 = 1.2;
        return l;
    }();
    return *r;
}

const TPavimento& Tipo() {
    static const TPavimento t = [] {
        Catalogo_Pavimentos cat;
        // Messages from the reading are ignored. The process aborts unless the read succeeds and
        // yields at least three types, because the third one is taken.
        const Resultado r = Ler_Catalogo_Projecto(Laje(), std::nullopt, cat, [](const std::string&) {});
        if (!r || cat.Tipos.size() < 3) {
            std::fprintf(stderr, "Sem o catálogo genérico: %s\n", r.Texto().c_str());
            std::abort();
        }
        return cat.Tipos[2];
    }();
    return t;
}

// Every iteration makes and shows a fresh window and processes events so that it paints. The
// window is destroyed at the end of the iteration, so its teardown is timed too.
void BM_Janela_Diagramas_Mostrada(benchmark::State& state) {
    for (auto _ : state) {
        TFormDesenhaDiagramas j(Laje(), Tipo());
        j.resize(1600, 900);
        j.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(j.Calculado());
    }
}
BENCHMARK(BM_Janela_Diagramas_Mostrada)->Unit(benchmark::kMillisecond);

TFormDesenhaDiagramas& Janela() {
    // This window is made once and never deleted, so both frame benchmarks share it and what it
    // has already computed. It is shown before use so that its views exist.
    static TFormDesenhaDiagramas* j = [] {
        auto* janela = new TFormDesenhaDiagramas(Laje(), Tipo());
        janela->resize(1600, 900);
        janela->show();
        QApplication::processEvents();
        return janela;
    }();
    return *j;
}

void BM_Quadro_Animacao_Modo(benchmark::State& state) {
    TFormDesenhaDiagramas& j = Janela();
    j.Mostrar_Aba(TFormDesenhaDiagramas::Aba_Modo);
    j.Animador().Parar(); // the frames are driven here, not by the timer
    Vista_Grafico* v = j.Vista(TFormDesenhaDiagramas::Aba_Modo);
    double a = -1;
    for (auto _ : state) {
        // The value passed to Quadro climbs from -1 in steps of 0.1 and wraps back to -1 once it
        // reaches 1 or more.
        a = a >= 1 ? -1 : a + 0.1;
        // Emitting the signal directly runs the connected slots that move the series, and
        // repaint() then paints at once rather than queuing the paint.
        emit j.Animador().Quadro(a);
        v->repaint();
    }
}
BENCHMARK(BM_Quadro_Animacao_Modo)->Unit(benchmark::kMillisecond);

void BM_Conforto_Mudanca_Amortecimento(benchmark::State& state) {
    TFormDesenhaDiagramas& j = Janela();
    j.Mostrar_Aba(TFormDesenhaDiagramas::Aba_Conforto);
    Vista_Grafico* v = j.Vista(TFormDesenhaDiagramas::Aba_Conforto);
    int D = 3;
    for (auto _ : state) {
        // D cycles through 1 to 7; starting from 3, it goes 4, 5, 6, 7, 1, 2, 3.
        D = D % 7 + 1;
        j.Escolher_Amortecimento(D);
        v->repaint();
    }
}
BENCHMARK(BM_Conforto_Mudanca_Amortecimento)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform is used unless the environment already names one. It must be set
    // before QApplication is built, because that is when the platform is chosen.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication aplicacao(argc, argv);
    Iniciar_Render();
    Definicoes_Projecto(nullptr,
                        [](const std::string& aviso) { std::fprintf(stderr, "%s\n", aviso.c_str()); });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The reporter keeps each benchmark's times by name so that they can be compared with the
    // targets after the runs.
    Relator_Com_Tempos relator;
    benchmark::RunSpecifiedBenchmarks(&relator);

    const struct {
        const char* nome;
        const char* texto;
        double alvo_ms;
    } medidas[] = {
        {"BM_Janela_Diagramas_Mostrada", "Janela dos diagramas mostrada, todas as abas calculadas", 150},
        {"BM_Quadro_Animacao_Modo", "Um quadro da animação do modo", 10},
        {"BM_Conforto_Mudanca_Amortecimento", "Gráfico OM-RMS90 redesenhado ao mudar o amortecimento", 30}};
    for (const auto& m : medidas) {
        // Benchmarks left out by a command-line filter are skipped here. The ratio is the real
        // time over the target: 120 ms against 150 ms prints 0.800.
        const auto t = relator.tempos.find(m.nome);
        if (t != relator.tempos.end())
            std::printf("%s: %.2f ms (alvo %.0f ms, razão %.3f)\n", m.texto, t->second.real, m.alvo_ms,
                        t->second.real / m.alvo_ms);
    }
    benchmark::Shutdown();
    return 0;
}
