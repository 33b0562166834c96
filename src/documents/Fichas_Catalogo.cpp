/*
 * Draws the two sheets of one deck slab type: the upright data sheet and the turned summary. Each
 * is built as a single page inside Com_Espera and delivered with Entregar_Pagina. Both print the
 * type's fields as texts with their outer blanks trimmed. Next to those fields they print three
 * computed values: sheet weight, litres of concrete and the span without props, taken from the
 * calculation helpers. Pictures are looked up by bare file name in the global printing folder and
 * are left out when missing. The company logo and lines come from the Empresa_Reporte the caller
 * passes.
 */
#include "documents/Fichas_Catalogo.hpp"

#include "catalogue/Gestor_Calculo.hpp"
#include "core/UN_Funcoes.hpp"
#include "core/UN_VarGlobal.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace orvalis {

std::string Texto_Peso_Chapa(const TPavimento& tipo) {
    const double peso = Peso_Chapa(tipo.Espessura_Chapa());
    // A non-finite weight, such as one from an unreadable thickness, is printed as 0 rather than
    // passed to the formatter.
    return Formatar_Fixo(std::isfinite(peso) ? peso : 0.0, 1, 2);
}

int Litros_Betao(const TPavimento& tipo) {
    // The volume is taken from the weight per m2 alone, not from the section's geometry.
    return Volume_Betao(tipo.Peso_M2());
}

std::string Texto_Escoramento(const TPavimento& tipo) {
    // Both the thickness and the height come from the type; the result is formatted with one
    // decimal.
    return Formatar_Fixo(Vao_Sem_Escoramento(tipo.Espessura_Chapa(), tipo.Altura()), 1, 1);
}

namespace {

// A field's text without its outer blanks, as the sheets print values.
std::string Valor(const TPavimento& t, Campo_Pavimento campo) {
    return Sem_Brancos_Fora(t.Texto(campo));
}

// A picture of the printing folder; the catalogue's names are taken as plain file names.
std::string Caminho_Impressao(std::string_view nome) {
    // Taking filename() strips any directory part, so a catalogue name such as "sub/x.bmp"
    // resolves to "x.bmp" in the printing folder.
    const std::string simples = std::filesystem::path(Sem_Espacos(nome)).filename().string();
    // An empty name gives an empty path, which Imagem_Se_Existe ignores, so no picture is drawn.
    return simples.empty() ? std::string() : Var_Global().Caminho_Impressao + simples;
}

// The picture of the type (BMP, packed) and the deck profile (packed under its ".bmp" name).
void Imagem_Tipo(TZCanvas& c, const TPavimento& t, int x1, int y1, int x2, int y2) {
    const std::string nome = Sem_Espacos(t.Texto(Campo_Pavimento::BMP));
    // A type with an empty BMP field simply leaves its picture box empty.
    if (!nome.empty()) Imagem_Se_Existe(c, x1, y1, x2, y2, Caminho_Impressao(nome), true);
}
void Imagem_Perfil(TZCanvas& c, int x1, int y1, int x2, int y2) {
    // Every type shares this one profile picture, drawn packed.
    Imagem_Se_Existe(c, x1, y1, x2, y2, Caminho_Impressao("perfilchapa.bmp"), true);
}

// A label and its value (with its unit) on one row.
void Linha_Dado(TZCanvas& c, int x, int x_valor, int y, std::string_view rotulo, const std::string& valor) {
    c.EscreverEm(x, y, rotulo);
    c.EscreverEm(x_valor, y, valor);
}

} // namespace

// Builds the A4 upright data sheet top to bottom in six boxed sections; the layout is the same for
// every type, and only field values change.
void Imprimir_Ficha_Tipo(const TPavimento& t, const Empresa_Reporte& empresa, TReporte& reporte,
                         Apresentacao_Reporte& ap, bool mostrar) {
    Com_Espera(reporte, ap, mostrar, [&] {
        TZCanvas c;

        // 1. Frame and header box: maker's logo, contact lines, user logo.
        Moldura_Folha_Branca(c, 10, 10, 200, 287);
        Caixa_Sombreada(c, 20, 16, 188, 45);
        Imagem_Se_Existe(c, 23, 21, 63, 36, Logo_Fabricante(), false);
        Fonte(c, "Verdana", 7, Fonte_Negrito);
        c.EscreverEm(70, 20, Em_1252("Orvalis  -  Lajes Mistas Colaborantes"));
        Fonte(c, "Verdana", 6);
        c.EscreverEm(70, 26, Em_1252("Chapa perfilada Tarsa 60 em aço S320GD+Z"));
        c.EscreverEm(70, 30, Em_1252("Departamento Técnico  -  apoio ao projecto"));
        c.EscreverEm(70, 34, Em_1252("Ficha técnica do pavimento"));
        // The user logo sits at the right of the header box and only when the company block has
        // one.
        if (!empresa.Logo.empty()) Imagem_Se_Existe(c, 147, 26, 187, 41, empresa.Logo, false);

        // 2. Name, section picture and sheet thickness.
        Caixa_Sombreada(c, 30, 49, 188, 58);
        Fonte(c, "Verdana", 12, Fonte_Negrito);
        c.EscreverEm(33, 50, Valor(t, Campo_Pavimento::NOME));
        Caixa_Sombreada(c, 30, 62, 116, 116);
        Imagem_Tipo(c, t, 33, 66, 113, 106);
        Fonte(c, "Arial", 6);
        // The thickness is printed as typed in the catalogue, not reformatted.
        c.EscreverEm(35, 109,
                     "[ Espessura da Chapa S320GD+Z : " + Valor(t, Campo_Pavimento::ESPCHAPA) + " mm ]");

        // 3. Generic data.
        Caixa_Sombreada(c, 121, 62, 188, 116);
        Fonte(c, "Arial", 7, Fonte_Negrito);
        Faixa_Titulo(c, 121, 62, 188, 69, "");
        c.EscreverEm(124, 63, Em_1252("Dados Genéricos"));
        Fonte(c, "Arial", 6);
        // All values of the generic data box start at x 153 mm, so the labels to their left line
        // up in one column.
        const int xv = 153;
        Linha_Dado(c, 124, xv, 75, Em_1252("Betão Enchimento : "), Valor(t, Campo_Pavimento::BETAOT));
        Linha_Dado(c, 124, xv, 82, Em_1252("Aço de Reforço : "), Valor(t, Campo_Pavimento::ACO));
        Linha_Dado(c, 124, xv, 89, "Peso : ", Valor(t, Campo_Pavimento::PESOM2) + "   kN / m2  ");
        Linha_Dado(c, 124, xv, 96, "Altura : ", Valor(t, Campo_Pavimento::ALTURA) + "    mm  ");
        Linha_Dado(c, 124, xv, 103, "Escoramento :           ", Texto_Escoramento(t) + "   metros ");

        // 4. Values for calculation, in three columns.
        Caixa_Sombreada(c, 30, 122, 188, 190);
        Fonte(c, "Arial", 7, Fonte_Negrito);
        Faixa_Titulo(c, 30, 122, 188, 129, "");
        c.EscreverEm(33, 123, Em_1252("Elementos para Cálculo"));
        // These are the column origins. Each title band starts 1 mm before its column and ends 4
        // mm before the next one; the last band ends at 185. The bands are therefore 32–80, 83–138
        // and 141–185.
        const int xc[3] = {33, 84, 142};
        const char* titulos[3] = {"Dados Geométricos", "Dados Mecânicos", "Q. Materiais"};
        for (int k = 0; k < 3; ++k) {
            Fonte(c, "Arial", 7, Fonte_Negrito);
            Faixa_Titulo(c, xc[k] - 1, 133, (k < 2 ? xc[k + 1] : 189) - 4, 139, Em_1252(titulos[k]));
        }
        Fonte(c, "Arial", 6);
        int y = 143;
        // Each column writes its values at a fixed offset from its own origin: 21, 14 and 17 mm.
        const int v1 = xc[0] + 21;
        Linha_Dado(c, xc[0], v1, y, "Altura : ", Valor(t, Campo_Pavimento::ALTURA) + "  mm ");
        // These values are fixed text, the same for every type.
        Linha_Dado(c, xc[0], v1, y + 6, "Altura da Chapa :", "60   mm  ");
        Linha_Dado(c, xc[0], v1, y + 12, Em_1252("Largura Útil Chapa :"), " 820   mm ");
        Linha_Dado(c, xc[0], v1, y + 18, Em_1252("Peso Próprio : "),
                   Valor(t, Campo_Pavimento::PESOM2) + "  kN / m2 ");
        const int v2 = xc[1] + 14;
        Linha_Dado(c, xc[1], v2, y, "MRd +  : ", Valor(t, Campo_Pavimento::MRD) + "     kN.m / m ");
        Linha_Dado(c, xc[1], v2, y + 6, "MRd -  : ", Valor(t, Campo_Pavimento::MRDN) + "     kN.m / m ");
        Linha_Dado(c, xc[1], v2, y + 12, "VRd : ", Valor(t, Campo_Pavimento::VRD) + "     kN / m ");
        Linha_Dado(c, xc[1], v2, y + 18,
                   "VRd1   : ", Valor(t, Campo_Pavimento::VL1RD) + "     ( 1/LS ) kN / m ");
        Linha_Dado(c, xc[1], v2, y + 24, "VRd2   : ", Valor(t, Campo_Pavimento::VL2RD) + "      kN / m ");
        Linha_Dado(c, xc[1], v2, y + 30, Em_1252("EI Médio  : "),
                   Valor(t, Campo_Pavimento::EI) + "   kN.m2 / m ");
        Linha_Dado(c, xc[1], v2, y + 36,
                   "EI Fendi.  : ", Valor(t, Campo_Pavimento::Rigidez_77) + "   kN.m2 / m ");
        const int v3 = xc[2] + 17;
        // The distribution steel value is fixed text, not a field of the type.
        Linha_Dado(c, xc[2], v3, y, "Distr. A500 :", " 90  mm2 / m ");
        Linha_Dado(c, xc[2], v3, y + 6, "Espessura : ", Valor(t, Campo_Pavimento::ESPCHAPA) + "  mm ");
        Linha_Dado(c, xc[2], v3, y + 12, "Peso da Chapa :", Texto_Peso_Chapa(t) + "  kg / m2 ");
        Linha_Dado(c, xc[2], v3, y + 18, Em_1252("Betão : "),
                   std::to_string(Litros_Betao(t)) + "   Litros / m2 ");

        // 5. The deck profile.
        Fonte(c, "Arial", 7, Fonte_Italico);
        c.EscreverEm(
            33, 198,
            Em_1252("Perfil da chapa Tarsa 60 (largura útil 820 mm, altura 60 mm)  -  fabrico Orvalis"));
        Caixa_Sombreada(c, 58, 204, 152, 266);
        Imagem_Perfil(c, 60, 205, 150, 265);

        // 6. Foot.
        c.Largura_Caneta = 1;
        c.Linha(20, 275, 190, 275);
        Linha_Programa(c, 25, 57, 278);

        // The page is handed over as page type 1.
        Entregar_Pagina(reporte, c, TPagina(1, 0, 0));
    });
}

// Builds the A4 turned summary, with the pictures on the left, six bracketed values on the right
// and the company block beneath them.
void Imprimir_Resumo_Tipo(const TPavimento& t, const Empresa_Reporte& empresa, TReporte& reporte,
                          Apresentacao_Reporte& ap, bool mostrar) {
    Com_Espera(reporte, ap, mostrar, [&] {
        TZCanvas c;
        Moldura_Folha_Branca(c, 8, 8, 281, 202);

        // The type's picture and the deck profile on the left.
        Caixa_Sombreada(c, 14, 16, 176, 100);
        Imagem_Tipo(c, t, 15, 18, 175, 98);
        Caixa_Sombreada(c, 14, 106, 176, 186);
        Imagem_Perfil(c, 35, 110, 155, 182);

        // Headings with grey bands and their bracketed values on the right.
        struct Linha {
            const char* Titulo;
            std::string Valor;
        };
        // Each heading carries its value already formatted; the sheet width of 820 mm is fixed
        // text.
        const Linha linhas[] = {
            {"PAVIMENTO", "[  " + Valor(t, Campo_Pavimento::NOME) + "  ]"},
            {"ESPESSURA TOTAL", " " + Valor(t, Campo_Pavimento::ALTURA) + "  mm"},
            {"ESPESSURA DA CHAPA", "[  " + Valor(t, Campo_Pavimento::ESPCHAPA) + " mm ]"},
            {"LARGURA UTIL CHAPA", "[  820 mm ]"},
            {"PESO CHAPA ", "[  " + Texto_Peso_Chapa(t) + " kg/m2" + "  ]"},
            {"PESO LAJE ", "[  " + Valor(t, Campo_Pavimento::PESOM2) + " kN / m2" + "  ]"},
        };
        int y = 16;
        for (const Linha& l : linhas) {
            Fonte(c, "Arial", 7, Fonte_Negrito);
            Faixa_Titulo(c, 188, y, 274, y + 6, l.Titulo);
            Fonte(c, "Arial", 9, Fonte_Negrito);
            c.EscreverEm(192, y + 8, l.Valor);
            // Rows step 18 mm, so the bands start at 16, 34, 52, 70, 88 and 106, and the last
            // value falls at y 114.
            y += 18;
        }

        // User logo and company lines.
        if (!empresa.Logo.empty()) Imagem_Se_Existe(c, 230, 130, 270, 145, empresa.Logo, false);
        // The lines run from 151 to 173 with a 47 mm width cap, placed at 151, 155, 160, 164, 169
        // and 173. An empty sixth line is replaced by the default line.
        Escrever_Linhas_Empresa(c, empresa, 230, 151, 173, 6, true, 277 - 230);

        c.Linha(14, 192, 274, 192);
        Linha_Programa(c, 15, 50, 195);
        // The page is handed over as page type 2.
        Entregar_Pagina(reporte, c, TPagina(2, 0, 0));
    });
}

} // namespace orvalis
