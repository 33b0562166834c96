// Report drawing and script reading.
//
// An A4 page of 500 recorded commands (texts in four fonts, lines, plain and turned rectangles,
// triangles, ellipses, round rectangles and two packed pictures) is drawn on a 300 dpi export image
// (2480 x 3508 pixels), in colour and in black and white. In black and white the pictures come from
// their grey copies, made by a first drawing before the timing, so the timed drawings show what a
// second drawing costs. A 5000-line report script is read into a report of its own. After the runs
// the pages per second and the ratio of the black-and-white drawing time to the colour one are
// printed (the grey cache should keep it near 1). A script of a million commands is read too, with
// the time and the memory it takes.
#include "Medicao.hpp"
#include "Reporte_Bench.hpp"
#include "core/Codificacao.hpp"
#include "core/Ficheiro_Empacotado.hpp"
#include "report/Script_Reporte.hpp"
#include "report/UCanvas.hpp"
#include "report/UReporte.hpp"
#include "report/render/Medidor_Texto_Qt.hpp"
#include "report/render/UExportar.hpp"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace orvalis;
namespace fs = std::filesystem;

void Desenhar_300_dpi(benchmark::State& state, bool preto_branco) {
    static const TReporte r = Reporte_500();
    Preto_Branco = preto_branco;
    Alta_Definicao = true;
    benchmark::DoNotOptimize(Desenhar_Pagina_Imagem(r, 1, 300)); // fills the grey cache
    for (auto _ : state) {
        QImage imagem = Desenhar_Pagina_Imagem(r, 1, 300);
        benchmark::DoNotOptimize(imagem.constBits());
    }
    Preto_Branco = false;
    state.SetItemsProcessed(state.iterations());
}

void BM_Pagina_A4_300dpi_Cor(benchmark::State& state) {
    Desenhar_300_dpi(state, false);
}
void BM_Pagina_A4_300dpi_Preto_Branco(benchmark::State& state) {
    Desenhar_300_dpi(state, true);
}
BENCHMARK(BM_Pagina_A4_300dpi_Cor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pagina_A4_300dpi_Preto_Branco)->Unit(benchmark::kMillisecond);

// A script of 5000 lines: configuration with fonts, then pages of 48 drawing lines each.
fs::path Script_5000() {
    const fs::path p = Pasta_Bench() / "bench.RepK";
    std::ofstream f(p, std::ios::binary);
    int linhas = 0;
    auto l = [&](const std::string& s) {
        f << s << "\r\n";
        ++linhas;
    };
    l("[REPORT]");
    l("[CONFIG]");
    l("[TP]1;");
    l("[FONTES]");
    l("1//Arial;");
    l("2//Verdana;");
    l("[END FONTES]");
    l("[END CONFIG]");
    for (int pagina = 0; linhas < 5000; ++pagina) {
        l("[PAGE]");
        l("[MLEFT]10;");
        l("[MTOP]20;");
        l("[MRIGHT]200;");
        l("[MBOTTOM]280;");
        for (int i = 0; i < 44 && linhas < 4999; ++i) {
            switch (i % 4) {
            case 0:
                l("[FONT]" + std::to_string(1 + i % 2) + ";");
                break;
            case 1:
                l(Utf8_Para_Win1252("[TX]Verificação da laje, página ") + std::to_string(pagina) + ";");
                break;
            case 2:
                l("[LINE]10," + std::to_string(i * 5) + ",180," + std::to_string(i * 5) + ";");
                break;
            default:
                l("[RECT]20," + std::to_string(i * 5) + ",60," + std::to_string(i * 5 + 4) + ",15;");
                break;
            }
        }
        l("[END PAGE]");
    }
    return p;
}

void BM_Ler_Script_5000_Linhas(benchmark::State& state) {
    const fs::path script = Script_5000();
    for (auto _ : state) {
        TReporte r;
        Estado_Script estado;
        const Resultado lido = Ler_Script(script, r, estado);
        if (!lido.Ok) state.SkipWithError(lido.Mensagem.c_str());
        benchmark::DoNotOptimize(r.NumeroPaginas());
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_Ler_Script_5000_Linhas)->Unit(benchmark::kMillisecond);

// A script of a million drawing commands: five pages of 200 000 (the limit of a page), a quarter
// texts (each its own), the rest lines, rectangles and ellipses. The memory figure is what the
// reading adds to the process at its peak (the kernel's high-water mark, reset before reading).
fs::path Script_Milhao() {
    const fs::path p = Pasta_Bench() / "milhao.RepK";
    std::ofstream f(p, std::ios::binary);
    f << "[REPORT]\r\n[CONFIG]\r\n[TP]1;\r\n[FONTES]\r\n1//Arial;\r\n2//Verdana;\r\n[END FONTES]\r\n"
         "[END CONFIG]\r\n";
    for (int pagina = 0; pagina < 5; ++pagina) {
        f << "[PAGE]\r\n[MLEFT]10;\r\n[MTOP]20;\r\n[MRIGHT]200;\r\n[MBOTTOM]280;\r\n";
        for (int i = 0; i < 200000; ++i) {
            const std::string y = std::to_string(i % 250);
            switch (i % 4) {
            case 0:
                f << "[TX]Linha " << i << " da página " << pagina << ";\r\n";
                break;
            case 1:
                f << "[LINE]10," << y << ",180," << y << ";\r\n";
                break;
            case 2:
                f << "[RECT]20," << y << ",60," << y << ",15;\r\n";
                break;
            default:
                f << "[ELLIPSE]100," << y << ",5,3;\r\n";
                break;
            }
        }
        f << "[END PAGE]\r\n";
    }
    return p;
}

long Campo_Estado_kB(const char* campo) {
    std::ifstream estado("/proc/self/status");
    std::string linha;
    const std::string nome = std::string(campo) + ":";
    while (std::getline(estado, linha))
        if (linha.rfind(nome, 0) == 0) return std::atol(linha.c_str() + nome.size());
    return 0;
}

double Mb_Milhao = 0;

void BM_Ler_Script_Milhao_Comandos(benchmark::State& state) {
    const fs::path script = Script_Milhao();
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream("/proc/self/clear_refs") << "5"; // resets the high-water mark
        const long antes = Campo_Estado_kB("VmRSS");
        state.ResumeTiming();
        {
            TReporte r;
            Estado_Script estado;
            const Resultado lido = Ler_Script(script, r, estado);
            if (!lido.Ok) state.SkipWithError(lido.Mensagem.c_str());
            benchmark::DoNotOptimize(r.NumeroPaginas());
            state.PauseTiming();
            Mb_Milhao = static_cast<double>(Campo_Estado_kB("VmHWM") - antes) / 1024.0;
            state.counters["MB"] = Mb_Milhao;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_Ler_Script_Milhao_Comandos)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication aplicacao(argc, argv);
    Iniciar_Render();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Relator_Com_Tempos relator;
    benchmark::RunSpecifiedBenchmarks(&relator);

    const auto cor = relator.tempos.find("BM_Pagina_A4_300dpi_Cor");
    const auto pb = relator.tempos.find("BM_Pagina_A4_300dpi_Preto_Branco");
    if (cor != relator.tempos.end() && pb != relator.tempos.end()) {
        // Times are in the benchmarks' unit (ms).
        std::printf("Páginas A4 de 500 comandos a 300 dpi por segundo: %.2f a cores, %.2f a preto e branco\n",
                    1000.0 / cor->second.real, 1000.0 / pb->second.real);
        std::printf("Razão preto e branco (segundo desenho, da cache) / cores: %.2f\n",
                    pb->second.real / cor->second.real);
    }
    const auto script = relator.tempos.find("BM_Ler_Script_5000_Linhas");
    if (script != relator.tempos.end())
        std::printf("Script de 5000 linhas: %.1f ms por leitura\n", script->second.real);
    const auto milhao = relator.tempos.find("BM_Ler_Script_Milhao_Comandos");
    if (milhao != relator.tempos.end())
        std::printf("Script de um milhão de comandos: %.2f s por leitura (objectivo: menos de 2 s), "
                    "%.0f MB de memória no pico (objectivo: menos de 300 MB)\n",
                    milhao->second.real / 1000.0, Mb_Milhao);
    benchmark::Shutdown();
    std::error_code e;
    fs::remove_all(Pasta_Bench(), e);
    return 0;
}
