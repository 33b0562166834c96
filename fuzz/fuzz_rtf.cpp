// The RTF reader of the document editor under arbitrary input. A refusal names a byte inside the
// input and leaves the document untouched; a document that was read is written, and the written
// form must read back to the same document and be written again byte for byte the same.
#include "core/rtf/Escritor_Rtf.hpp"
#include "core/rtf/Leitor_Rtf.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace orvalis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
    rtf::Documento d;
    d.Fonte_Base = "intacto";
    std::size_t posicao = 0;
    const Resultado r = rtf::Ler_Rtf(texto, d, &posicao);
    if (r.Ok != r.Mensagem.empty()) std::abort();
    if (!r.Ok) {
        if (posicao > tamanho || r.Linha < 1 || d.Fonte_Base != "intacto" ||
            r.Mensagem.find("byte " + std::to_string(posicao)) == std::string::npos)
            std::abort();
        return 0;
    }
    const std::string escrito = rtf::Escrever_Rtf(d);
    for (unsigned char c : escrito)
        if (c >= 0x80) std::abort();
    rtf::Documento de_novo;
    if (!rtf::Ler_Rtf(escrito, de_novo).Ok) std::abort();
    if (!(de_novo == d)) std::abort();
    if (rtf::Escrever_Rtf(de_novo) != escrito) std::abort();
    return 0;
}
