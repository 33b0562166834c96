// Catalogue reader under arbitrary input, read both ways; every field of every type is then read
// as text and as a number, as the windows do, and the damage check gives a short message.
#include "catalogue/Catalogo_Pavimentos.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
    for (const auto variante : {orvalis::Variante_Leitura::Gestor, orvalis::Variante_Leitura::Lista}) {
        std::istringstream entrada(texto);
        const auto cat = orvalis::Ler_Catalogo(entrada, variante);
        if (cat.Mostrados.size() != cat.Tipos.size()) std::abort();
        if (variante == orvalis::Variante_Leitura::Gestor &&
            static_cast<std::size_t>(cat.Registos) != cat.Tipos.size())
            std::abort();
        // Damage is reported exactly when found, naming a type or a line, with a short message
        // whatever the input (quotes of bad values are cut).
        const orvalis::Resultado verificado = orvalis::Verificar_Catalogo(cat, "catalogo.txt");
        if (verificado.Ok == cat.Danificado.has_value()) std::abort();
        if (!verificado.Ok && (verificado.Texto().size() > 400 || cat.Danificado->Motivo.empty()))
            std::abort();
        for (const auto& tipo : cat.Tipos)
            for (const auto& campo : orvalis::Campos_Pavimento()) {
                if (tipo.Texto(campo.Campo).size() > campo.Capacidade) std::abort();
                if (!std::isfinite(tipo.Numero(campo.Campo))) std::abort();
                (void)tipo.Texto_Utf8(campo.Campo);
            }
    }
    return 0;
}
