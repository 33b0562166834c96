/*
 * Builds the technical tables report: one page carrying the steel bar area table and the welded
 * mesh table. Texto_Area_Varoes gives the text of each area cell, computing it from the diameter
 * and bar count except for diameter 40, which is read from its own table. Tabela_Areas and
 * Tabela_Redes_Desenho draw the two tables with the shared Caixa helper on one canvas.
 * Imprimir_Tabelas_Tecnicas draws the header band, the body and the footer in that order, handing
 * each area's commands to its page area before the next is drawn.
 */
#include "documents/Tabelas_Tecnicas.hpp"

#include "core/UN_VarGlobal.hpp"
#include "documents/Fichas_Comum.hpp"
#include "report/Formatos_Pagina.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvalis {

// Returns an empty text for a count outside 1 to 10 or for a diameter not in Diametros_Varoes, so
// such cells print blank.
std::string Texto_Area_Varoes(int diametro, int numero) {
    if (numero < 1 || numero > 10) return {};
    if (diametro == 40) return std::string(Areas_Varoes_40[static_cast<std::size_t>(numero - 1)]);
    if (std::find(Diametros_Varoes.begin(), Diametros_Varoes.end(), diametro) == Diametros_Varoes.end())
        return {};
    // Area in cm2 of n bars of d mm, n·π·d²/4 mm² divided by 100: for d = 12 and n = 3,
    // 3·π·144/400 = 3.393.
    const double area = numero * 3.14159265358979323846 * diametro * diametro / 400.0;
    // Three significant figures: the decimals follow the magnitude of the rounded value, so that
    // 9.996 reads 10.0 and not 10.00.
    int decimais = area < 1 ? 3 : area < 10 ? 2 : 1;
    // Rounds at the first guess of decimals only to see whether the value crosses 1 or 10; for
    // example, 9.996 with two decimals rounds to 10.00, so one decimal is used.
    const double escala = std::pow(10.0, decimais);
    const double arredondado = std::nearbyint(area * escala) / escala;
    if (arredondado >= 10 && decimais > 1)
        decimais = 1;
    else if (arredondado >= 1 && decimais > 2)
        decimais = 2;
    char texto[32];
    // Prints the unrounded area with the chosen decimals, so 3.393 reads "3.39" and 0.785 (d = 10,
    // n = 1) reads "0.785".
    std::snprintf(texto, sizeof texto, "%.*f", decimais, area);
    return texto;
}

namespace {

const TCor Cinzento_Titulo = Cor_RGB(222, 222, 222);
const TCor Cinzento_Cabecalho = Cor_RGB(236, 236, 236);

// Each box resets the pen to black and to the given width, default 1, so a caller's earlier pen
// width does not carry over.
void Caixa(TZCanvas& c, int x1, int y1, int x2, int y2, TCor fundo, int caneta = 1) {
    c.Largura_Caneta = caneta;
    c.Cor_Caneta = 0;
    c.Cor_Pincel = fundo;
    c.Retangulo(x1, y1, x2, y2);
}

// Texts in the body, relative to the body area (left 7, top 22 on the A3 page).
void Tabela_Areas(TZCanvas& c) {
    const int x0 = 14, y0 = 4;
    Fonte(c, "Times", 12, Fonte_Negrito);
    c.EscreverEm(x0, y0, Em_1252("Tabela de áreas de aço (cm2)"));

    // Ten count columns of 22 after a first column of 40 place the right edge at 14 + 40 + 220 =
    // 274.
    const int topo = y0 + 10, alto = 7, primeira = 40, coluna = 22;
    const int direita = x0 + primeira + 10 * coluna;
    // Heading rows.
    Caixa(c, x0, topo, direita, topo + 2 * alto, Cinzento_Cabecalho, 2);
    Caixa(c, x0, topo, x0 + primeira, topo + 2 * alto, Cinzento_Cabecalho);
    Caixa(c, x0 + primeira, topo, direita, topo + alto, Cinzento_Cabecalho);
    for (int n = 0; n < 10; ++n)
        Caixa(c, x0 + primeira + n * coluna, topo + alto, x0 + primeira + (n + 1) * coluna, topo + 2 * alto,
              Cinzento_Cabecalho);
    Fonte(c, "Times", 10, Fonte_Negrito);
    Escrever_Centrado(c, x0, x0 + primeira, topo + 2, Em_1252("Diâmetro"));
    // "Ø (mm)": the diameter sign in the Symbol face, the unit in Times.
    const std::string unidade = " (mm)";
    Fonte(c, "Symbol", 10, Fonte_Negrito);
    // The sign is measured in the Symbol face and the unit in Times so that the two widths
    // together centre the pair under the first column.
    const int l_sinal = c.LarguraTexto("\xD8");
    Fonte(c, "Times", 10, Fonte_Negrito);
    const int l_unidade = c.LarguraTexto(unidade);
    const int xs = x0 + (primeira - l_sinal - l_unidade) / 2;
    Fonte(c, "Symbol", 10, Fonte_Negrito);
    c.EscreverEm(xs, topo + alto + 2, "\xD8");
    Fonte(c, "Times", 10, Fonte_Negrito);
    c.EscreverEm(xs + l_sinal, topo + alto + 2, unidade);
    Escrever_Centrado(c, x0 + primeira, direita, topo + 2, Em_1252("Número de varões e áreas (cm2)"));
    for (int n = 1; n <= 10; ++n)
        Escrever_Centrado(c, x0 + primeira + (n - 1) * coluna, x0 + primeira + n * coluna, topo + alto + 2,
                          std::to_string(n));

    // The 90 cells, row by row.
    int y = topo + 2 * alto;
    for (std::size_t i = 0; i < Diametros_Varoes.size(); ++i, y += alto) {
        const int d = Diametros_Varoes[i];
        // Odd rows get a light grey fill and even rows white, while the first column keeps the
        // heading grey.
        const TCor fundo = i % 2 ? Cor_RGB(246, 246, 246) : Cor_Branca;
        Caixa(c, x0, y, x0 + primeira, y + alto, Cinzento_Cabecalho);
        for (int n = 0; n < 10; ++n)
            Caixa(c, x0 + primeira + n * coluna, y, x0 + primeira + (n + 1) * coluna, y + alto, fundo);
        Fonte(c, "Times", 10, Fonte_Negrito);
        Escrever_Centrado(c, x0, x0 + primeira, y + 2, std::to_string(d));
        Fonte(c, "Times", 10);
        for (int n = 1; n <= 10; ++n)
            Escrever_Centrado(c, x0 + primeira + (n - 1) * coluna, x0 + primeira + n * coluna, y + 2,
                              Texto_Area_Varoes(d, n));
    }
    // Outer border over the cells.
    c.Largura_Caneta = 2;
    // Redraws the frame, the first column line and the line under the heading at width 2 over the
    // thin cell borders.
    c.Linha(x0, topo, direita, topo);
    c.Linha(direita, topo, direita, y);
    c.Linha(direita, y, x0, y);
    c.Linha(x0, y, x0, topo);
    c.Linha(x0 + primeira, topo, x0 + primeira, y);
    c.Linha(x0, topo + 2 * alto, direita, topo + 2 * alto);
    c.Largura_Caneta = 1;
}

void Tabela_Redes_Desenho(TZCanvas& c) {
    const int y0 = 100;
    Fonte(c, "Times", 12, Fonte_Negrito);
    c.EscreverEm(14, y0, "REDE ELECTROSSOLDADA");
    Fonte(c, "Times", 10, Fonte_Negrito);
    c.EscreverEm(170, y0, "A");
    Fonte(c, "Times", 10);
    c.Escrever(Em_1252(" - Varões longitudinais"));
    Fonte(c, "Times", 10, Fonte_Negrito);
    c.EscreverEm(170, y0 + 5, "B");
    Fonte(c, "Times", 10);
    c.Escrever(Em_1252(" - Varões transversais"));

    // Columns: type, spacing A and B, diameter A and B, section A and B, weight.
    const int larg[8] = {34, 28, 28, 26, 26, 32, 32, 44};
    // Column edges are cumulative: x[0] = 19 and the widths sum to 250, so x[8] = 269.
    int x[9];
    x[0] = 19;
    for (int k = 0; k < 8; ++k)
        x[k + 1] = x[k] + larg[k];
    // The heading is one group band of 18 and one sub-band of 6, so the rows start at cab = 112 +
    // 24 = 136.
    const int topo = y0 + 12, grupo = 18, sub = 6, alto = 6;
    const int cab = topo + grupo + sub;

    Caixa(c, x[0], topo, x[8], cab, Cinzento_Cabecalho, 2);
    Caixa(c, x[0], topo, x[1], cab, Cinzento_Cabecalho);
    Caixa(c, x[7], topo, x[8], cab, Cinzento_Cabecalho);
    for (int g = 0; g < 3; ++g) {
        // Group g spans columns 1+2g and 2+2g: a is its left edge, m the split between its A and B
        // sub-columns, and b its right edge.
        const int a = x[1 + 2 * g], m = x[2 + 2 * g], b = x[3 + 2 * g];
        Caixa(c, a, topo, b, topo + grupo, Cinzento_Cabecalho);
        Caixa(c, a, topo + grupo, m, cab, Cinzento_Cabecalho);
        Caixa(c, m, topo + grupo, b, cab, Cinzento_Cabecalho);
    }
    Fonte(c, "Times", 9, Fonte_Negrito);
    Escrever_Centrado(c, x[0], x[1], topo + 4, "Tipo");
    Escrever_Centrado(c, x[0], x[1], topo + 9, "de");
    Escrever_Centrado(c, x[0], x[1], topo + 14, "armadura");
    const char* linhas[3][2] = {{"Distância entre os eixos", "dos varões em mm"},
                                {"Diâmetro dos varões", "em mm"},
                                {"Secção dos varões por", "metro de largura (cm2)"}};
    for (int g = 0; g < 3; ++g) {
        Escrever_Centrado(c, x[1 + 2 * g], x[3 + 2 * g], topo + 4, Em_1252(linhas[g][0]));
        Escrever_Centrado(c, x[1 + 2 * g], x[3 + 2 * g], topo + 9, Em_1252(linhas[g][1]));
        Escrever_Centrado(c, x[1 + 2 * g], x[2 + 2 * g], topo + grupo + 1, "A");
        Escrever_Centrado(c, x[2 + 2 * g], x[3 + 2 * g], topo + grupo + 1, "B");
    }
    Escrever_Centrado(c, x[7], x[8], topo + 4, "Peso por");
    Escrever_Centrado(c, x[7], x[8], topo + 9, "metro quadrado");
    Escrever_Centrado(c, x[7], x[8], topo + 14, "(kg / m2)");

    int y = cab;
    for (std::size_t i = 0; i < Tabela_Redes.size(); ++i, y += alto) {
        const Linha_Rede& r = Tabela_Redes[i];
        const TCor fundo = i % 2 ? Cor_RGB(246, 246, 246) : Cor_Branca;
        Caixa(c, x[0], y, x[1], y + alto, Cinzento_Cabecalho);
        for (int k = 1; k < 8; ++k)
            Caixa(c, x[k], y, x[k + 1], y + alto, fundo);
        Fonte(c, "Times", 9, Fonte_Negrito);
        Escrever_Centrado(c, x[0], x[1], y + 1, r.Tipo);
        Fonte(c, "Times", 9);
        // The order of these values follows the heading: spacing, diameter and section, each A
        // then B, then weight.
        const std::string_view valores[7] = {r.Espacamento_A, r.Espacamento_B, r.Diametro_A, r.Diametro_B,
                                             r.Seccao_A,      r.Seccao_B,      r.Peso};
        for (int k = 0; k < 7; ++k)
            Escrever_Centrado(c, x[k + 1], x[k + 2], y + 1, valores[k]);
    }
    // Redraws the outer frame and the heading line at width 2, because the row boxes drew over
    // them at width 1.
    c.Largura_Caneta = 2;
    c.Linha(x[0], topo, x[8], topo);
    c.Linha(x[8], topo, x[8], y);
    c.Linha(x[8], y, x[0], y);
    c.Linha(x[0], y, x[0], topo);
    c.Linha(x[0], cab, x[8], cab);
    c.Largura_Caneta = 1;
}

} // namespace

void Imprimir_Tabelas_Tecnicas(TReporte& reporte, Apresentacao_Reporte& ap, bool mostrar) {
    Com_Espera(reporte, ap, mostrar, [&] {
        // Uses a single canvas for all three areas: each area's commands are handed over before
        // drawing starts on the next area.
        TPagina pagina(3, 2, 3);
        // The header width sets the title band and the footer line, so both match the page's
        // header area.
        const int largura = pagina.Cabecalho().Area.Largura();
        TZCanvas c;
        c.Transparente = true;

        // Header area (10 mm high): the title band.
        Caixa(c, 0, 0, largura, 10, Cinzento_Titulo, 2);
        c.Cor_Fonte = Cor_RGB(0, 0, 128);
        Fonte(c, "Verdana", 14, Fonte_Negrito);
        c.EscreverEm(4, 2, Em_1252("Tabelas Técnicas"));
        c.Cor_Fonte = 0;
        Fonte(c, "Verdana", 9);
        Escrever_Direita(c, largura - 4, 3, Em_1252("Tabela de áreas de aço e Rede Electrossoldada"));
        // Must come before the body tables are drawn, or the header area would receive their
        // commands as well.
        pagina.Cabecalho().AdicionarComandos(Comandos_Entregues(c));

        // Body area: the two tables.
        Tabela_Areas(c);
        Tabela_Redes_Desenho(c);
        pagina.Corpo().AdicionarComandos(Comandos_Entregues(c));

        // Footer area: the program line.
        c.Largura_Caneta = 1;
        c.Linha(0, 14, largura, 14);
        // Falls back to Titulo_Aplicacao when no program name is set.
        const std::string& nome = Var_Global().Nome_Programa;
        Fonte(c, "Verdana", 6, Fonte_Negrito);
        c.EscreverEm(2, 16, nome.empty() ? std::string(Titulo_Aplicacao) : nome);
        Fonte(c, "Verdana", 6);
        c.EscreverEm(60, 16,
                     Em_1252("Valores de referência: áreas nominais das secções dos varões e das redes "
                             "normalizadas."));
        pagina.Rodape().AdicionarComandos(Comandos_Entregues(c));

        reporte.AdicionarPagina(std::move(pagina));
    });
}

} // namespace orvalis
