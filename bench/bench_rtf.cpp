// The document editor's RTF: a 200 KB document (paragraphs of mixed bold, italic and coloured
// runs with accented words, bulleted items and a table every twenty paragraphs) opened into a
// Qt text document as the editor opens it, and saved from it (RTF written, then the file written
// through the temporary file and rename). Targets: open under 200 ms, save under 100 ms.
#include "Medicao.hpp"
#include "core/Ficheiro_Registo.hpp"
#include "core/rtf/Escritor_Rtf.hpp"
#include "documents/rtf/Documento_Qt.hpp"

#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace orvalis;
namespace fs = std::filesystem;

std::string Rtf_200_KB() {
    rtf::Documento d;
    rtf::Formato_Letra normal;
    normal.Fonte = "Arial";
    normal.Meios_Pontos = 22;
    rtf::Formato_Letra negrito = normal;
    negrito.Negrito = true;
    rtf::Formato_Letra italico{"Times New Roman", 24, false, true, false, 0x1F3864u};
    for (int n = 0; rtf::Escrever_Rtf(d).size() < 200 * 1024; ++n) {
        for (int k = 0; k < 20; ++k) {
            rtf::Paragrafo p;
            p.Letra_Fim = normal;
            p.Formato.Alinhar = rtf::Alinhamento::Justificado;
            p.Formato.Depois = 120;
            p.Formato.Marca = k % 7 == 3;
            if (p.Formato.Marca) p.Formato.Esquerda = 568, p.Formato.Primeira_Linha = -284;
            p.Trocos = {
                {"Verificação " + std::to_string(n * 20 + k) + ": ", negrito},
                {"a laje mista de betão C25/30 e chapa colaborante de aço S280 resiste ao momento "
                 "máximo de cálculo ",
                 normal},
                {"MEd ≤ MRd", italico},
                {" com a armadura de distribuição prevista e as flechas dentro dos limites.", normal}};
            d.Blocos.emplace_back(std::move(p));
        }
        rtf::Tabela t;
        for (int r = 0; r < 4; ++r) {
            rtf::Linha_Tabela l;
            l.Limites = {2000, 4000, 6000};
            for (const char* c : {"Vão (m)", "Carga (kN/m²)", "Verifica"})
                l.Celulas.push_back(
                    rtf::Celula{{rtf::Paragrafo{{}, {{c, r == 0 ? negrito : normal}}, normal}}});
            t.Linhas.push_back(std::move(l));
        }
        d.Blocos.emplace_back(std::move(t));
    }
    return rtf::Escrever_Rtf(d);
}

const std::string& Documento_Teste() {
    static const std::string rtf = Rtf_200_KB();
    return rtf;
}

void BM_Abrir_Rtf_200KB(benchmark::State& state) {
    const std::string& rtf = Documento_Teste();
    for (auto _ : state) {
        QTextDocument d;
        if (!rtf::Ler_Rtf_Qt(rtf, d)) state.SkipWithError("leitura falhou");
        benchmark::DoNotOptimize(d.blockCount());
    }
    state.SetBytesProcessed(static_cast<long>(state.iterations() * rtf.size()));
}
BENCHMARK(BM_Abrir_Rtf_200KB)->Unit(benchmark::kMillisecond);

void BM_Guardar_Rtf_200KB(benchmark::State& state) {
    QTextDocument d;
    rtf::Ler_Rtf_Qt(Documento_Teste(), d);
    char modelo[] = "/tmp/orvalis-bench-rtf-XXXXXX";
    const fs::path pasta = ::mkdtemp(modelo) ? fs::path(modelo) : fs::temp_directory_path();
    for (auto _ : state) {
        const std::string bytes = rtf::Escrever_Rtf_Qt(d);
        if (!Gravar_Registo_Fixo(pasta / "Memoria.rtf", bytes.data(), bytes.size()))
            state.SkipWithError("gravação falhou");
    }
    std::error_code e;
    fs::remove_all(pasta, e);
}
BENCHMARK(BM_Guardar_Rtf_200KB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("Documento RTF de teste: %zu bytes\n", Documento_Teste().size());
    Relator_Com_Tempos relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    Imprimir_Alvos(relator, {{"BM_Abrir_Rtf_200KB", "Abrir um RTF de 200 KB", 200},
                             {"BM_Guardar_Rtf_200KB", "Guardar um RTF de 200 KB", 100}});
    benchmark::Shutdown();
    return 0;
}
