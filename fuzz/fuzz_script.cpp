// The report script reader under arbitrary input. Whatever the text, the pages hold valid paper,
// header and footer types, texts within their fields, coordinates within the capped range, and
// an error names its line. What the reader built is then written and read back: the written form
// must read without error and give the same page types and lists. The same text is read a second
// time with the state the first reading left, as the next file of a run would be.
#include "report/Limites_Reporte.hpp"
#include "report/Script_Reporte.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace orvalis;

namespace {

void Verificar(const Resultado& r, const TReporte& relatorio, const Estado_Script& estado) {
    if (r.Ok != r.Mensagem.empty() || (!r.Ok && r.Linha < 1)) std::abort();
    if (estado.Tipo_Pagina < 1 || estado.Tipo_Pagina > 8) std::abort();
    if (estado.Tipo_Cabecalho < 0 || estado.Tipo_Cabecalho > 3 || estado.Tipo_Rodape < 0 ||
        estado.Tipo_Rodape > 3)
        std::abort();
    for (const auto& f : estado.Fontes)
        if (f.size() > 64) std::abort();
    for (const auto& i : estado.Imagens)
        if (i.size() > 255) std::abort();
    constexpr std::int32_t limite = 300000; // capped coordinates, shifted by a capped block edge
    if (relatorio.NumeroPaginas() > Maximo_Paginas_Reporte) std::abort();
    if (!r.Ok && r.Mensagem.size() > 400) std::abort(); // quotes of bad fields are cut
    for (const TPagina& p : relatorio.Paginas()) {
        if (p.Tipo() < 1 || p.Tipo() > 8 || p.Blocos().size() != 1) std::abort();
        if (p.Blocos().front().Comandos().size() > Maximo_Comandos_Pagina) std::abort();
        for (const TComandos& c : p.Blocos().front().Comandos()) {
            const TSettings& s = c.Settings;
            for (std::int32_t v : {s.X1, s.Y1, s.X2, s.Y2})
                if (v < -limite || v > limite) std::abort();
            if (s.Texto.Ver().size() > 128 || s.Fonte.Ver().size() > 64 || s.Imagem.Ver().size() > 255)
                std::abort();
        }
    }
}

bool Com_Parenteses(const Estado_Script& estado) {
    for (const auto* lista : {&estado.Fontes, &estado.Imagens})
        for (const auto& nome : *lista)
            if (nome.find('[') != std::string::npos && nome.find(']') != std::string::npos) return true;
    return false;
}

int Segunda_Leitura(const std::string& texto, TReporte& relatorio, Estado_Script& estado) {
    std::istringstream segunda(texto);
    Verificar(Ler_Script(segunda, relatorio, estado), relatorio, estado);
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
    TReporte relatorio;
    Estado_Script estado;
    std::istringstream entrada(texto);
    const Resultado r = Ler_Script(entrada, relatorio, estado);
    Verificar(r, relatorio, estado);

    std::ostringstream saida;
    Gravar_Script(saida, relatorio, estado);
    TReporte copia;
    Estado_Script estado_copia;
    std::istringstream de_novo(saida.str());
    const Resultado r2 = Ler_Script(de_novo, copia, estado_copia);
    Verificar(r2, copia, estado_copia);
    // A list entry holding "[" and "]" (outside the format: a value may hold neither) is read back
    // as an item line too, so "k//[TP]5;" would set a type again: such lists are not compared.
    if (Com_Parenteses(estado)) return Segunda_Leitura(texto, relatorio, estado);
    if (!r2.Ok || copia.NumeroPaginas() != relatorio.NumeroPaginas()) std::abort();
    for (int i = 1; i <= relatorio.NumeroPaginas(); ++i) {
        const TPagina& a = *relatorio.Pagina(i);
        const TPagina& b = *copia.Pagina(i);
        if (a.Tipo() != b.Tipo() || a.Cabecalho().Tipo != b.Cabecalho().Tipo ||
            a.Rodape().Tipo != b.Rodape().Tipo || !b.Blocos().front().Comandos().empty())
            std::abort();
    }
    if (relatorio.NumeroPaginas() > 0 &&
        (estado_copia.Fontes != estado.Fontes || estado_copia.Imagens != estado.Imagens))
        std::abort();

    return Segunda_Leitura(texto, relatorio, estado);
}
