// OM-RMS90 table reader under arbitrary input. What it accepts must be drawable on log axes:
// every point finite and inside the chart's range, and a refused input leaves nothing half read.
#include "vibration/Tabelas_OMRMS90.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    std::istringstream entrada(std::string(reinterpret_cast<const char*>(dados), tamanho));
    const auto tabelas = orvalis::Ler_Tabelas_OMRMS90(entrada);
    if (tabelas.Leitura.Ok != tabelas.Leitura.Mensagem.empty()) std::abort();
    for (int D = 0; D <= orvalis::Amortecimentos_OMRMS90 + 1; ++D) {
        for (const auto& linha : orvalis::Tabela_Grafico(tabelas, D))
            for (const auto& p : linha) {
                if (!std::isfinite(p.Frequencia) || !std::isfinite(p.Massa)) std::abort();
                if (!tabelas.Leitura.Ok && (p.Frequencia != 0 || p.Massa != 0) &&
                    !(p.Frequencia == 20 && p.Massa == 100))
                    std::abort();
                if (tabelas.Leitura.Ok &&
                    (p.Frequencia < 1 || p.Frequencia > 21 || p.Massa < 100 || p.Massa > 100000))
                    std::abort();
            }
    }
    return 0;
}
