/*
 * Draws a small sample page that shows how the company foot block prints, and hands it to the
 * report as one page. The page has a title and two lines of explanation, then a framed box with
 * the logo at the left and the six company lines beside it, then the program line. The company
 * block comes from the record passed in, whose logo is first written to a temporary file. With no
 * record, it comes from the user's configured company. The drawing runs inside Com_Espera, so the
 * report is shown and emptied only when `mostrar` is set.
 */
#include "documents/Exemplo_Legenda.hpp"

#include "core/Codificacao.hpp"
#include "core/Pastas.hpp"
#include "documents/Fichas_Comum.hpp"
#include "documents/Moldura_Reporte.hpp"

#include <memory>

namespace fs = std::filesystem;

namespace orvalis {
namespace {

// The logo of the record written where the reports draw it from; the program's default logo when
// the record has none.
fs::path Logo_Do_Registo(const Registo_Utilizador& registo) {
    const fs::path destino = Pasta_Temporaria() / "Logo_Exemplo.bmp";
    std::error_code ec;
    // Any earlier copy is removed first; with the error_code overload a missing file does not
    // throw.
    fs::remove(destino, ec);
    // The temporary path is returned only when the record's logo was written; otherwise the
    // default user logo stands in.
    if (Escrever_Logo(registo, destino)) return destino;
    return Logo_Utilizador();
}

} // namespace

void Imprimir_Exemplo_Legenda(const Registo_Utilizador* registo, TReporte& reporte, Apresentacao_Reporte& ap,
                              bool mostrar) {
    Com_Espera(reporte, ap, mostrar, [&] {
        Empresa_Reporte empresa;
        if (registo != nullptr) {
            empresa.Linhas = Linhas_Do_Registo(registo);
            empresa.Logo = Logo_Do_Registo(*registo);
        } else {
            empresa = Empresa_Do_Utilizador();
        }

        constexpr int Tipo_Pagina_Pequena = 18;
        TZCanvas c;
        c.Transparente = true;
        Fonte(c, "Verdana", 25);
        c.Cor_Fonte = Cor_RGB(0, 0, 128);
        c.EscreverEm(10, 9, "Exemplo da legenda");
        c.Cor_Fonte = 0;
        c.Largura_Caneta = 1;
        c.Linha(10, 24, 160, 24);
        Fonte(c, "Verdana", 9);
        c.Cor_Fonte = Cor_RGB(64, 64, 64);
        c.EscreverEm(10, 34, Utf8_Para_Win1252("Assim são impressos, no pé das folhas dos reportes, o logótipo"));
        c.EscreverEm(10, 39, Utf8_Para_Win1252("e as linhas da empresa, cada uma no seu tipo de letra."));
        c.Cor_Fonte = 0;

        // The foot block as the report sheets print it: logo at the left, the company lines beside.
        c.Largura_Caneta = 2;
        c.Cor_Caneta = 0;
        c.Cor_Pincel = Cor_RGB(255, 255, 255);
        // The second rectangle starts at x 57, so its left edge divides the logo cell (10 to 57)
        // from the cell holding the company lines.
        c.Retangulo(10, 72, 160, 108);
        c.Retangulo(57, 72, 160, 108);
        if (!empresa.Logo.empty()) {
            c.Imagens_Empacotadas = false;
            // The logo is drawn unpacked, because Imagens_Empacotadas is cleared just above.
            c.Imagem(13, 82, 54, 97, empresa.Logo.string());
        }
        // The lines run from y 75 to 101, with the default sixth line and a 98 mm width cap:
        // round(26·k/5) gives 75, 80, 85, 91, 96 and 101.
        Escrever_Linhas_Empresa(c, empresa, 60, 75, 101, 6, true, 160 - 60 - 2);
        c.Largura_Caneta = 1;
        Linha_Programa(c, 11, 43, 111);
        Entregar_Pagina(reporte, c, TPagina(Tipo_Pagina_Pequena, 0, 0));
    });
}

} // namespace orvalis
