// The configuration reader on any text: the input is packed as a configuration file and read
// back through the program's own path (unpacking, reading, removing the plain copy).
#include "core/Ficheiro_Configuracao.hpp"
#include "core/Ficheiro_Empacotado.hpp"
#include "core/Pastas.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const fs::path& pasta = orvalis::Pasta_Temporaria();
    const fs::path simples = pasta / "entrada.txt", empacotado = pasta / "CONFIG.KORMOT";
    {
        std::ofstream f(simples, std::ios::binary);
        f.write(reinterpret_cast<const char*>(dados), static_cast<std::streamsize>(tamanho));
    }
    if (orvalis::Empacotar(simples, empacotado) != orvalis::Resultado_Pacote::Feito) std::abort();

    orvalis::Valores_Configuracao v;
    const auto r = orvalis::Ler_Configuracao(empacotado, pasta, v);
    if (!r.Ok || !r.Mensagem.empty()) std::abort();
    // The colours are always usable, whatever the file holds.
    if (!orvalis::Ler_Cor(v.CorF) || !orvalis::Ler_Cor(v.CorB)) std::abort();
    // The plain copy is gone.
    if (fs::exists(pasta / "CONFIG.TXT")) std::abort();
    // Removed, so that the next packing does not replace a file (cheaper on most file systems).
    fs::remove(empacotado);
    return 0;
}
