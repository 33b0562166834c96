/*
 * Draws the sheets of the precast tables: the joist table, each joist, block and tile sheet, the
 * panel picture and the block table. All of them are turned pages, framed, with a grey title band.
 * Each public entry wraps its drawing in Com_Espera and hands one page to the report. The
 * single-item sheets take a 1-based index and do nothing when it is out of range. When a block or
 * tile picture is missing, a sketch drawn from its width and height takes its place. A4 turned
 * sheets end with the company block; A3 sheets end with only a rule and the program line.
 */
#include "documents/Fichas_Prefabricados.hpp"

#include "core/UN_VarGlobal.hpp"

#include <algorithm>

namespace orvalis {
namespace {

const TCor Azul_Titulo = Cor_RGB(0, 64, 160);

std::string Pasta_Dados(std::string_view pasta) {
    // The path is joined by plain string concatenation, so no separator is added between
    // Caminho_Dados and the subfolder.
    return Var_Global().Caminho_Dados + std::string(pasta);
}

// The turned sheets: right and bottom edges of the frame, bottom of the title band.
struct Folha_Horizontal {
    // These are the right and bottom edges of the frame and the bottom of the title band, in mm.
    int Direita, Fundo, Fundo_Faixa;
};
constexpr Folha_Horizontal A4_Horizontal{281, 202, 24};
constexpr Folha_Horizontal A3_Horizontal{396, 289, 26};

// Frame of a turned sheet, with its title band.
void Moldura_Horizontal(TZCanvas& c, std::string_view titulo, const Folha_Horizontal& f = A4_Horizontal) {
    Moldura_Folha_Branca(c, 8, 8, f.Direita, f.Fundo);
    c.Cor_Pincel = Cor_RGB(222, 222, 222);
    // The band is inset 4 mm inside the frame at the top, left and right, and runs down to
    // Fundo_Faixa.
    c.Retangulo(12, 12, f.Direita - 4, f.Fundo_Faixa);
    // The brush goes back to white so that boxes drawn later are not filled grey.
    c.Cor_Pincel = Cor_Branca;
    Fonte(c, "Verdana", 16, Fonte_Negrito);
    c.Cor_Fonte = Azul_Titulo;
    c.EscreverEm(20, 14, titulo);
    c.Cor_Fonte = 0;
}

// The rule and program line at the foot of the A3 turned sheets.
void Pe_A3_Horizontal(TZCanvas& c) {
    c.Linha(12, 270, 392, 270);
    Linha_Programa(c, 16, 60, 276);
}

// Company block and program line at the foot of the A4 turned sheets.
void Pe_Horizontal(TZCanvas& c, const Empresa_Reporte& empresa) {
    c.Largura_Caneta = 1;
    c.Linha(12, 150, 277, 150);
    if (!empresa.Logo.empty()) Imagem_Se_Existe(c, 20, 158, 60, 173, empresa.Logo, false);
    // Lines run from 155 to 180, five apart, in size 7 with a 200 mm cap; an empty sixth line
    // stays empty here.
    Escrever_Linhas_Empresa(c, empresa, 70, 155, 180, 7, false, 200);
    c.Linha(12, 192, 277, 192);
    Linha_Programa(c, 15, 50, 195);
}

// A heading in a grey band and its bracketed value below it.
void Titulo_Valor(TZCanvas& c, int x, int y, std::string_view titulo, std::string_view valor) {
    Fonte(c, "Arial", 7, Fonte_Negrito);
    Faixa_Titulo(c, x, y, x + 90, y + 6, titulo);
    Fonte(c, "Arial", 10, Fonte_Negrito);
    // The value is wrapped in brackets 4 mm in from the band's left edge, just below it.
    c.EscreverEm(x + 4, y + 8, "[  " + std::string(valor) + "  ]");
}

// The section of a block or tile drawn to scale in the box, when its picture is missing: the
// outline with the rebates the unit rests on (blocks) and its rows of cells, dimensioned.
// With `escala` (mm of paper per mm of unit) above 0 every unit of a table is drawn to the same
// scale; otherwise the unit fills its box.
void Esboco_Peca(TZCanvas& c, int x1, int y1, int x2, int y2, const Peca_Ceramica& p, bool abobadilha,
                 double escala = 0) {
    const int margem = 8;
    // Writing the test as !(escala > 0) also catches NaN. A 300 × 200 unit in a 118 × 106 box gets
    // min(102/300, 90/200) = 0.34, so it is drawn 102 × 68.
    if (!(escala > 0))
        escala = std::min(static_cast<double>(x2 - x1 - 2 * margem) / p.Largura,
                          static_cast<double>(y2 - y1 - 2 * margem) / p.Altura);
    // A unit is never drawn smaller than 4 mm on either side.
    const int w = std::max(4, static_cast<int>(p.Largura * escala));
    const int h = std::max(4, static_cast<int>(p.Altura * escala));
    const int x = x1 + (x2 - x1 - w) / 2, y = y1 + (y2 - y1 - h) / 2;
    // Only blocks get rebates, each w/12 wide and at least 1; tiles keep a foot as wide as the
    // body.
    const int ressalto = abobadilha ? std::max(1, w / 12) : 0;
    c.Largura_Caneta = 2;
    c.Cor_Caneta = Cor_RGB(128, 32, 0);
    c.Cor_Pincel = Cor_RGB(224, 128, 88);
    // Body above the rebates, then the narrower foot between them.
    c.Retangulo(x, y, x + w, y + h - std::max(1, h / 6));
    if (ressalto > 0)
        c.Retangulo(x + ressalto, y + h - std::max(1, h / 6), x + w - ressalto, y + h);
    else
        c.Retangulo(x, y + h - std::max(1, h / 6), x + w, y + h);
    // Cells.
    c.Largura_Caneta = 1;
    c.Cor_Pincel = Cor_Branca;
    // Width 380 or more gives 4 columns of cells and 300 or more gives 3, otherwise 2. Height 200
    // or more gives 3 rows, otherwise 2.
    const int colunas = p.Largura >= 380 ? 4 : p.Largura >= 300 ? 3 : 2;
    const int linhas = p.Altura >= 200 ? 3 : 2;
    // Cells are spread over the body above the foot and are skipped when either side would be 2 mm
    // or less.
    const int cw = (w - 2) / colunas, ch = (h - h / 6 - 2) / linhas;
    for (int i = 0; i < colunas; ++i)
        for (int j = 0; j < linhas; ++j)
            if (cw > 2 && ch > 2)
                c.Retangulo(x + 1 + i * cw + 1, y + 1 + j * ch + 1, x + 1 + (i + 1) * cw - 1,
                            y + 1 + (j + 1) * ch - 1);
    c.Cor_Caneta = 0;
    Fonte(c, "Arial", 6);
    // The width is written centred under the sketch and the height at its right side.
    Escrever_Centrado(c, x, x + w, y + h + 2, std::to_string(p.Largura));
    c.EscreverEm(x + w + 2, y + h / 2 - 1, std::to_string(p.Altura));
}

void Ficha_Peca(TReporte& reporte, const Peca_Ceramica& p, bool abobadilha, const Empresa_Reporte& empresa) {
    TZCanvas c;
    Moldura_Horizontal(c, std::string(abobadilha ? "ABOBADILHA  " : "TIJOLEIRA  ") + std::string(p.Nome));
    Caixa_Sombreada(c, 18, 32, 140, 142);
    // The picture lives in a subfolder chosen by kind and is drawn packed when found; otherwise
    // the sketch fills the same box.
    const std::string imagem =
        Pasta_Dados(abobadilha ? "Tijoleiras_B/" : "Tijoleiras_c/") + std::string(p.Nome) + ".KORMOP";
    if (Existe_Dados(imagem))
        Imagem_Se_Existe(c, 20, 34, 138, 140, imagem, true);
    else
        Esboco_Peca(c, 20, 34, 138, 140, p, abobadilha);
    Titulo_Valor(c, 160, 34, "LARGURA ( no ressalto )", std::to_string(p.Largura) + " mm");
    Titulo_Valor(c, 160, 60, "ALTURA", std::to_string(p.Altura) + " mm");
    Titulo_Valor(c, 160, 86, "PESO", p.Peso);
    Pe_Horizontal(c, empresa);
    // The page is handed over as page type 2.
    Entregar_Pagina(reporte, c, TPagina(2, 0, 0));
}

} // namespace

void Imprimir_Tabela_Vigotas(const Empresa_Reporte& empresa, TReporte& reporte, Apresentacao_Reporte& ap,
                             bool mostrar) {
    Com_Espera(reporte, ap, mostrar, [&] {
        TZCanvas c;
        Moldura_Horizontal(c, "VIGOTAS ");
        // The three joists side by side, each headed by its name.
        for (std::size_t k = 0; k < Tabela_Vigotas.size(); ++k) {
            const Vigota_Prefabricada& v = Tabela_Vigotas[k];
            // Each entry gets a 58 mm cell, stepping 62 mm: x is 16, 78, 140 and so on.
            const int x = 16 + static_cast<int>(k) * 62;
            Fonte(c, "Verdana", 12, Fonte_Negrito);
            Escrever_Centrado(c, x, x + 58, 32, "[ VIGOTA " + std::string(v.Nome) + " ]");
            Caixa_Sombreada(c, x, 40, x + 58, 84);
            Imagem_Se_Existe(c, x + 1, 41, x + 57, 83, Pasta_Dados("Vigotas/") + std::string(v.Nome) + ".BMP",
                             false);
        }
        Fonte(c, "Arial", 8, Fonte_Italico);
        c.EscreverEm(16, 92,
                     Em_1252("Vigotas pré-esforçadas de betão, secção de 120 x 120 mm; fios de pré-esforço "
                             "indicados em número e diâmetro (mm)."));
        c.EscreverEm(16, 97, Em_1252("Pesos por metro de vigota."));
        // The right-hand column: wires and weight of each joist.
        int y = 30;
        for (const Vigota_Prefabricada& v : Tabela_Vigotas) {
            Fonte(c, "Arial", 10, Fonte_Negrito);
            c.EscreverEm(206, y, "VIGOTA " + std::string(v.Nome));
            y += 5;
            Fonte(c, "Arial", 10);
            // The lambda writes one label and value and moves the shared y down, so each joist's
            // block grows only by the lines it has.
            auto linha = [&](const char* rotulo, std::string_view valor) {
                c.EscreverEm(208, y, Em_1252(rotulo));
                c.EscreverEm(236, y, ": " + Em_1252(valor));
                y += 5;
            };
            linha("Arm. Superior", v.Superior);
            // The middle reinforcement line appears only for joists that have one.
            if (!v.Media.empty()) linha("Arm. Média", v.Media);
            linha("Arm. Inferior", v.Inferior);
            linha("Peso", v.Peso);
            y += 4;
        }
        Pe_Horizontal(c, empresa);
        Entregar_Pagina(reporte, c, TPagina(2, 0, 0));
    });
}

void Imprimir_Ficha_Vigota(int item, const Empresa_Reporte& empresa, TReporte& reporte,
                           Apresentacao_Reporte& ap, bool mostrar) {
    // The index is 1-based; an out-of-range item returns before the busy window, so nothing is
    // drawn or shown.
    if (item < 1 || item > static_cast<int>(Tabela_Vigotas.size())) return;
    Com_Espera(reporte, ap, mostrar, [&] {
        const Vigota_Prefabricada& v = Tabela_Vigotas[static_cast<std::size_t>(item - 1)];
        TZCanvas c;
        Moldura_Horizontal(c, "VIGOTA  " + std::string(v.Nome));
        Caixa_Sombreada(c, 18, 32, 140, 124);
        Imagem_Se_Existe(c, 20, 34, 138, 122, Pasta_Dados("Vigotas/") + std::string(v.Nome) + ".BMP", false);
        Titulo_Valor(c, 160, 34, "ARMADURA SUPERIOR", Em_1252(v.Superior));
        Titulo_Valor(c, 160, 60, Em_1252("ARMADURA MÉDIA"),
                     v.Media.empty() ? std::string("-") : Em_1252(v.Media));
        Titulo_Valor(c, 160, 86, "ARMADURA INFERIOR", Em_1252(v.Inferior));
        Titulo_Valor(c, 160, 112, "PESO", v.Peso);
        Pe_Horizontal(c, empresa);
        Entregar_Pagina(reporte, c, TPagina(2, 0, 0));
    });
}

void Imprimir_Ficha_Abobadilha(int item, const Empresa_Reporte& empresa, TReporte& reporte,
                               Apresentacao_Reporte& ap, bool mostrar) {
    if (item < 1 || item > static_cast<int>(Tabela_Abobadilhas.size())) return;
    Com_Espera(reporte, ap, mostrar, [&] {
        // Blocks and tiles share Ficha_Peca; the flag picks the title, the picture folder and the
        // rebates of the sketch.
        Ficha_Peca(reporte, Tabela_Abobadilhas[static_cast<std::size_t>(item - 1)], true, empresa);
    });
}

void Imprimir_Ficha_Tijoleira(int item, const Empresa_Reporte& empresa, TReporte& reporte,
                              Apresentacao_Reporte& ap, bool mostrar) {
    if (item < 1 || item > static_cast<int>(Tabela_Tijoleiras.size())) return;
    Com_Espera(reporte, ap, mostrar, [&] {
        Ficha_Peca(reporte, Tabela_Tijoleiras[static_cast<std::size_t>(item - 1)], false, empresa);
    });
}

void Imprimir_Imagem_Paineis(TReporte& reporte, Apresentacao_Reporte& ap, bool mostrar) {
    Com_Espera(reporte, ap, mostrar, [&] {
        TZCanvas c;
        // A3 turned: the wider margin on the right.
        Moldura_Horizontal(c, Em_1252("Tipos de Painéis de Laje"), A3_Horizontal);
        Fonte(c, "Verdana", 8);
        // The code rule is right-aligned to end at x 388, inside the A3 frame.
        Escrever_Direita(c, 388, 17, Em_1252("Código = linha x 100 + coluna"));
        // 1860 x 1010 pixels: 368 x 200 mm.
        Caixa_Sombreada(c, 18, 40, 388, 242);
        // The picture comes from the list folder, not the data folder, and is drawn unpacked.
        Imagem_Se_Existe(c, 19, 41, 387, 241, Var_Global().Caminho_Lista + "MATRIXC_150.JPG", false);
        Pe_A3_Horizontal(c);
        // The page is handed over as page type 4.
        Entregar_Pagina(reporte, c, TPagina(4, 0, 0));
    });
}

void Imprimir_Tabela_Abobadilhas(const Empresa_Reporte& empresa, TReporte& reporte, Apresentacao_Reporte& ap,
                                 bool mostrar) {
    Com_Espera(reporte, ap, mostrar, [&] {
        TZCanvas c;
        Moldura_Horizontal(c, "ABOBADILHAS", A3_Horizontal);

        // Grid: one row per height, three widths per row.
        const int larg = 78, alto = 50;
        // One scale for the whole table: the widest and the highest unit fit their cells.
        const double escala = std::min((larg - 4 - 16) / 380.0, (alto - 10 - 16) / 250.0);
        for (std::size_t k = 0; k < Tabela_Abobadilhas.size(); ++k) {
            const Peca_Ceramica& p = Tabela_Abobadilhas[k];
            const int col = static_cast<int>(k % 3), lin = static_cast<int>(k / 3);
            // Units fill three columns per row. For example, k = 4 gives column 1 and row 1, so x
            // = 102 and y = 89.
            const int x = 18 + col * (larg + 6), y = 34 + lin * (alto + 5);
            Caixa_Sombreada(c, x, y, x + larg, y + alto);
            Fonte(c, "Arial", 8, Fonte_Negrito);
            Faixa_Titulo(c, x, y, x + larg, y + 6, std::string(p.Nome));
            Fonte(c, "Arial", 7);
            // The weight is right-aligned in the title band, 2 mm from its right edge.
            Escrever_Direita(c, x + larg - 2, y + 1, p.Peso);
            Imagem_RGB img =
                Carregar_Imagem_Dados(Pasta_Dados("Tijoleiras_B/") + std::string(p.Nome) + ".KORMOP", true);
            // A loaded picture is drawn from memory with the id k + 1; a missing one falls back to
            // the sketch at the shared scale.
            if (!img.Vazia())
                c.ImagemMemoria(x + 2, y + 8, x + larg - 2, y + alto - 2, std::move(img),
                                static_cast<int>(k) + 1);
            else
                Esboco_Peca(c, x + 2, y + 8, x + larg - 2, y + alto - 2, p, true, escala);
        }
        // Heights of the rows.
        Fonte(c, "Arial", 8, Fonte_Negrito);
        // Each row label uses the height of the first unit of that row, at index lin·3, for four
        // rows.
        for (int lin = 0; lin < 4; ++lin)
            c.EscreverEm(
                270, 34 + lin * (alto + 5) + alto / 2 - 2,
                "h = " + std::to_string(Tabela_Abobadilhas[static_cast<std::size_t>(lin * 3)].Altura) +
                    " mm");

        // The factory block: maker and the user's company.
        Caixa_Sombreada(c, 300, 34, 388, 156);
        Fonte(c, "Arial", 8, Fonte_Negrito);
        Faixa_Titulo(c, 300, 34, 388, 41, Em_1252("Fábrica"));
        Imagem_Se_Existe(c, 304, 46, 344, 61, Logo_Fabricante(), false);
        Fonte(c, "Arial", 7);
        const char* linhas[] = {"Abobadilhas cerâmicas para lajes", "de vigotas pré-esforçadas",
                                "Comprimento das peças: 230 mm", "Largura medida no ressalto",
                                "Pesos por peça, secas"};
        int y = 66;
        for (const char* l : linhas) {
            c.EscreverEm(304, y, Em_1252(l));
            y += 5;
        }
        if (!empresa.Logo.empty()) Imagem_Se_Existe(c, 304, 96, 344, 111, empresa.Logo, false);
        // The lines run from 116 to 151 with an 82 mm cap and no default sixth line.
        Escrever_Linhas_Empresa(c, empresa, 304, 116, 151, 7, false, 386 - 304);

        Pe_A3_Horizontal(c);
        Entregar_Pagina(reporte, c, TPagina(4, 0, 0));
    });
}

} // namespace orvalis
