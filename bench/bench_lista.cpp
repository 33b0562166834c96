// The catalogue list on screen, over the generic catalogue of the build's data tree (288 types).
//
// Timed: opening the window (the packed catalogue unpacked and read the list's way, the shown list
// built, the first paint of the strips in view with their pictures), a filter change repainted,
// and a sideways scroll repainted. After the runs the times are printed against their targets:
// 150 ms to open, 16 ms for a filter change and for a scroll.
#include "Medicao.hpp"
#include "catalogue/Catalogo_Projecto.hpp"
#include "catalogue/Lista_Pavimentos.hpp"
#include "catalogue/windows/Lista_Pavimentos.hpp"
#include "core/Dialogo.hpp"
#include "core/Pastas.hpp"
#include "core/Procurar_Ficheiro.hpp"
#include "core/UN_VarGlobal.hpp"
#include "ui/Dialogo_Janela.hpp"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace orvalis;

namespace {

void BM_Lista_Abrir(benchmark::State& state) {
    for (auto _ : state) {
        auto j = std::make_unique<TLista_Pavimentos>();
        j->resize(1200, 700);
        j->show();
        j->Vista()->viewport()->repaint();
        benchmark::DoNotOptimize(j->Modelo().Itens());
    }
}
BENCHMARK(BM_Lista_Abrir)->Unit(benchmark::kMillisecond);

TLista_Pavimentos& Janela() {
    static TLista_Pavimentos* j = [] {
        auto* janela = new TLista_Pavimentos;
        janela->resize(1200, 700);
        janela->show();
        QApplication::processEvents();
        return janela;
    }();
    return *j;
}

void BM_Lista_Filtrar(benchmark::State& state) {
    TLista_Pavimentos& j = Janela();
    QComboBox* aco = j.Filtro(Filtro_Aco);
    int i = 0;
    for (auto _ : state) {
        aco->setCurrentIndex(++i % aco->count());
        j.Vista()->viewport()->repaint();
    }
}
BENCHMARK(BM_Lista_Filtrar)->Unit(benchmark::kMillisecond);

void BM_Lista_Rolar(benchmark::State& state) {
    TLista_Pavimentos& j = Janela();
    QScrollBar* barra = j.Barra_Lateral();
    int i = 0;
    for (auto _ : state) {
        // Steps of 7: every one moves more than 5 and is repainted.
        barra->setValue((++i * 7) % 101);
        j.Vista()->viewport()->repaint();
    }
}
BENCHMARK(BM_Lista_Rolar)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication aplicacao(argc, argv);
    Definir_Resposta_Automatica(Resultado_Nao);
    const Configuracao_Global& cfg = Definicoes_Fabricante(1, {});
    {
        const Catalogo_Lista lido =
            Ler_Catalogo_Lista(Procurar_Ficheiro(cfg.Ficheiro_Catalogo), Pasta_Temporaria());
        if (lido.Catalogo.Tipos.empty()) {
            std::printf("Sem o catálogo genérico da árvore de dados (%s): nada a medir.\n",
                        cfg.Ficheiro_Catalogo.c_str());
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Relator_Com_Tempos relator;
    benchmark::RunSpecifiedBenchmarks(&relator);

    Imprimir_Alvos(relator, {{"BM_Lista_Abrir", "Abrir a lista de pavimentos (288 tipos)", 150},
                             {"BM_Lista_Filtrar", "Mudar um filtro e redesenhar", 16},
                             {"BM_Lista_Rolar", "Rolar de lado e redesenhar", 16}});
    benchmark::Shutdown();
    return 0;
}
