// The calculation manager on screen, over the generic catalogue of the build's data tree (288
// types) and a two-span slab with loads.
//
// Timed: opening the window (the packed catalogue unpacked and read, the search, the first paint of
// the list), a change of the deflection limit (the search again and the list repainted), and a
// sideways scroll repainted (the cards of the strips in view recomputed). After the runs the times
// are printed against their targets: 150 ms to open, 16 ms for a filter change and for a scroll.
#include "Medicao.hpp"
#include "catalogue/Catalogo_Projecto.hpp"
#include "catalogue/windows/Gestor_Pav.hpp"
#include "catalogue/windows/Vista_Cartoes.hpp"
#include "core/Dados_Geometricos.hpp"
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

Registo_Laje& Laje() {
    static Registo_Laje laje = [] {
        Parametros_Registo_Novo p;
        p.Caminho_Trabalho = "/tmp/Trabalho/";
        p.Fabricante_Numero = "1";
        p.Fabricante_Nome = "GENERICO";
        Registo_Laje r = Registo_Laje_Novo(p);
        r.Medidas[Medida_L1].Valor = 3.4;
        r.Medidas[Medida_L2].Valor = 4.2;
        r.Sobrecarga_Tramo1.Q = r.Sobrecarga_Tramo2.Q = 3;
        r.Cargas_Tramo1.Pr = r.Cargas_Tramo2.Pr = 1.5;
        return r;
    }();
    return laje;
}

void BM_Gestor_Abrir(benchmark::State& state) {
    for (auto _ : state) {
        auto g = std::make_unique<TGestor_Calculo>(Laje());
        g->show();
        g->Vista()->viewport()->repaint();
        benchmark::DoNotOptimize(g->Modelo().Itens());
    }
}
BENCHMARK(BM_Gestor_Abrir)->Unit(benchmark::kMillisecond);

TGestor_Calculo& Janela() {
    static TGestor_Calculo* g = [] {
        auto* janela = new TGestor_Calculo(Laje());
        janela->show();
        QApplication::processEvents();
        return janela;
    }();
    return *g;
}

void BM_Gestor_Mudar_Flecha(benchmark::State& state) {
    TGestor_Calculo& g = Janela();
    auto* tipo = g.findChild<QComboBox*>(QStringLiteral("Tipo_Laje"));
    int i = 0;
    for (auto _ : state) {
        tipo->setCurrentIndex(++i % 3);
        g.Vista()->viewport()->repaint();
    }
}
BENCHMARK(BM_Gestor_Mudar_Flecha)->Unit(benchmark::kMillisecond);

void BM_Gestor_Rolar(benchmark::State& state) {
    TGestor_Calculo& g = Janela();
    QScrollBar* barra = g.Vista()->horizontalScrollBar();
    int i = 0;
    for (auto _ : state) {
        barra->setValue((++i * 7) % (barra->maximum() + 1));
        g.Vista()->viewport()->repaint();
    }
}
BENCHMARK(BM_Gestor_Rolar)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication aplicacao(argc, argv);
    Definir_Resposta_Automatica(Resultado_Nao);
    const Configuracao_Global& cfg = Definicoes_Fabricante(1, {});
    {
        const Modelo_Gestor_Calculo g(
            Laje(), Modelo_Gestor_Calculo::Ler_Catalogo_Ou_Vazio(Procurar_Ficheiro(cfg.Ficheiro_Catalogo),
                                                                 Pasta_Temporaria()));
        if (g.Catalogo().Tipos.empty()) {
            std::printf("Sem o catálogo genérico da árvore de dados (%s): nada a medir.\n",
                        cfg.Ficheiro_Catalogo.c_str());
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Relator_Com_Tempos relator;
    benchmark::RunSpecifiedBenchmarks(&relator);

    Imprimir_Alvos(relator, {{"BM_Gestor_Abrir", "Abrir o gestor (288 tipos)", 150},
                             {"BM_Gestor_Mudar_Flecha", "Mudar a flecha limite e redesenhar", 16},
                             {"BM_Gestor_Rolar", "Rolar e redesenhar", 16}});
    benchmark::Shutdown();
    return 0;
}
