// Sheet table reader under arbitrary input, and the construction stage run on whatever it
// accepts: a refused table holds no sheet, an accepted one only positive finite values, and the
// search always ends with a span within its bounds.
#include "catalogue/Fase_Construcao.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    std::istringstream entrada(std::string(reinterpret_cast<const char*>(dados), tamanho));
    const auto tabela = orvalis::Ler_Tabela_Chapas(entrada);
    if (tabela.Leitura.Ok != tabela.Leitura.Mensagem.empty()) std::abort();
    if (!tabela.Leitura.Ok && !tabela.Chapas.empty()) std::abort();
    for (const auto& c : tabela.Chapas) {
        for (double v : {c.t_Nominal, c.t_Calculo, c.Peso, c.I_Bruto, c.I_Positivo, c.W_Positivo,
                         c.M_Positivo, c.I_Negativo, c.W_Negativo, c.M_Negativo, c.Rw_Extremo, c.Rw_Interior})
            if (!std::isfinite(v) || !(v > 0)) std::abort();
        const auto r =
            orvalis::Calcular_Fase_Construcao(c, orvalis::Cargas_Fase_Construcao(c.Peso, 150, 0.1184));
        for (const auto* v : {&r.Um_Tramo, &r.Dois_Tramos})
            if (!(v->Vao >= 0 && v->Vao <= orvalis::Vao_Construcao_Maximo)) std::abort();
        (void)orvalis::Linhas_De_Escoras(3.4, 4.2, r);
    }
    return 0;
}
