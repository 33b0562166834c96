// The report script reader under arbitrary input. Whatever the text, the pages hold valid paper,
// header and footer types, texts within their fields, coordinates within the capped range, and
// an error names its line. What the reader built is then written and read back: the written form
// must read without error and give the same page types, the same lists (followed by any name the
// pages use) and, on every page the writer did not name as incomplete, the same commands. The same text is
// read a second time with the state the first reading left, as the next file of a run would be.
#include "report/Limites_Reporte.hpp"
#include "report/Script_Reporte.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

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

bool Iguais(const TComandos& a, const TComandos& b) {
    const TSettings &x = a.Settings, &y = b.Settings;
    return a.Tipo == b.Tipo && x.Largura_Caneta == y.Largura_Caneta && x.Cor_Caneta == y.Cor_Caneta &&
           x.Estilo_Caneta == y.Estilo_Caneta && x.Cor_Pincel == y.Cor_Pincel &&
           x.Texto.Ver() == y.Texto.Ver() && x.Fonte.Ver() == y.Fonte.Ver() &&
           x.Tamanho_Fonte == y.Tamanho_Fonte && x.Cor_Fonte == y.Cor_Fonte &&
           x.Estilo_Fonte == y.Estilo_Fonte && x.Transparente == y.Transparente && x.Sombra == y.Sombra &&
           x.Cor_Sombra == y.Cor_Sombra && x.X1 == y.X1 && x.Y1 == y.Y1 && x.X2 == y.X2 && x.Y2 == y.Y2 &&
           x.P1 == y.P1 && x.P2 == y.P2 && x.Angulo == y.Angulo && x.Imagem.Ver() == y.Imagem.Ver() &&
           x.Empacotada == y.Empacotada;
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
    const std::vector<int> incompletas = Gravar_Script(saida, relatorio, estado);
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
            a.Rodape().Tipo != b.Rodape().Tipo)
            std::abort();
        if (std::find(incompletas.begin(), incompletas.end(), i) != incompletas.end()) continue;
        const auto ca = Comandos_Em_Ordem(a), cb = Comandos_Em_Ordem(b);
        if (ca.size() != cb.size()) std::abort();
        for (std::size_t k = 0; k < ca.size(); ++k)
            if (!Iguais(*ca[k], *cb[k])) std::abort();
    }
    auto comeca_por = [](const std::vector<std::string>& lista, const std::vector<std::string>& inicio) {
        return lista.size() >= inicio.size() && std::equal(inicio.begin(), inicio.end(), lista.begin());
    };
    if (relatorio.NumeroPaginas() > 0 && (!comeca_por(estado_copia.Fontes, estado.Fontes) ||
                                          !comeca_por(estado_copia.Imagens, estado.Imagens)))
        std::abort();

    return Segunda_Leitura(texto, relatorio, estado);
}
