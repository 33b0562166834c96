/*
 * Prints the admissible-span table of the composite slab types on A4 landscape sheets. Folhas
 * groups the table's rows by type height, in ascending height order, and cuts each group into
 * sheets of at most Linhas_Por_Folha rows. Desenhar_Folha draws one sheet: a header restating the
 * load and check assumptions, the column heads, one shaded-alternate row per type with one span
 * cell per imposed load, the rules, and the legend and foot. Imprimir_Tabela_Vaos numbers the
 * sheets 1..N of N and appends each one as a page to the report.
 */
#include "documents/Relatorio_Vaos.hpp"

#include "core/UN_Funcoes.hpp"
#include "documents/Moldura_Reporte.hpp"

#include <algorithm>
#include <map>

namespace orvalis {

namespace {

// Blue is used for the title, light grey for the title band and column heads, and the pale shade
// for every second row.
const TCor Azul_Titulo = Cor_RGB(0, 64, 160);
const TCor Cinzento_Claro = Cor_RGB(222, 222, 222);
const TCor Linha_Alternada = Cor_RGB(242, 246, 250);

// The sheet: A4 landscape, 297 x 210 mm; the frame from 8 to 289 across and 8 to 202 down.
constexpr int Esquerda = 8, Direita = 289, Fundo = 202;
constexpr int Topo_Tabela = 60;   // top of the column heads
constexpr int Altura_Cabeca = 10; // column heads: the load and its unit
constexpr int Altura_Linha = 4;
constexpr int Fundo_Tabela = 171; // the legend and foot below
// (171 - 60 - 10) / 4 = 25 rows per sheet, since integer division drops the remainder.
constexpr int Linhas_Por_Folha = (Fundo_Tabela - Topo_Tabela - Altura_Cabeca) / Altura_Linha;

// Fixed columns: type, sheet, concrete, self-weight, the sheet's unpropped span; then one per
// imposed load to the right edge.
constexpr int X_Tipo = 14, X_Chapa = 70, X_Betao = 86, X_Peso = 104, X_Escoras = 120, X_Cargas = 140;
// Right edge of the table, at 283 mm.
constexpr int Direita_Tabela = Direita - 6;

// Fixed-point text with the given number of decimals.
std::string Numero(double v, int decimais) {
    return Formatar_Fixo(v, 0, decimais);
}

// Any count other than 2 reads as one simply supported span.
std::string Texto_Arranjo(int tramos) {
    return Em_1252(tramos == 2 ? "dois vãos iguais contínuos (vão indicado: cada um dos dois)"
                               : "um vão simplesmente apoiado");
}

// The header runs from the frame and grey title band down to five assumption lines at y = 28, 33,
// 38, 43 and 48. All of them fit above the column heads at 60.
void Cabecalho(TZCanvas& c, const Tabela_Vaos_Admissiveis& t, const std::string& altura, bool continuacao) {
    const Opcoes_Tabela_Vaos& o = t.Opcoes;
    Moldura_Folha_Branca(c, Esquerda, 8, Direita, Fundo);
    c.Cor_Pincel = Cinzento_Claro;
    c.Retangulo(12, 12, Direita - 4, 24);
    c.Cor_Pincel = Cor_Branca;
    Fonte(c, "Verdana", 15, Fonte_Negrito);
    c.Cor_Fonte = Azul_Titulo;
    c.EscreverEm(18, 14, Em_1252("TABELA DE VÃOS ADMISSÍVEIS DA LAJE MISTA"));
    Escrever_Direita(c, Direita - 10, 14,
                     "Altura " + altura + " mm" + (continuacao ? Em_1252(" (continuação)") : ""));
    c.Cor_Fonte = 0;

    Fonte(c, "Arial", 8, Fonte_Negrito);
    const int x_rotulo = 14, x_valor = 52;
    int y = 28;
    // The font is reset on every call because the label is bold and the value normal. An empty
    // label leaves only the value, continuing the line above.
    auto linha = [&](std::string_view rotulo, const std::string& valor) {
        Fonte(c, "Arial", 8, Fonte_Negrito);
        c.EscreverEm(x_rotulo, y, Em_1252(rotulo));
        Fonte(c, "Arial", 8);
        c.EscreverEm(x_valor, y, valor);
        y += 5;
    };
    linha("Cargas", Em_1252("além do peso próprio do tipo (PP): acabamentos " + Numero(o.Acabamentos, 2) +
                            " kN/m², divisórias " + Numero(o.Divisorias, 2) +
                            " kN/m², sobrecarga q (colunas) com Psi1 = " + Numero(o.Psi1, 2)));
    linha("Disposição", Texto_Arranjo(o.Tramos));
    linha("Flecha limite", "L/" + std::to_string(o.Divisor_Flecha) +
                               Em_1252(" sob PP + acabamentos + divisórias + Psi1·q, em cada vão"));
    linha("Regras", Em_1252("E.L.U. 1.35 PP + 1.5 (acabamentos + divisórias + q): MRd+, MRd- e VRd; corte "
                            "longitudinal pelo método m-k (VL1Rd / Ls + VL2Rd)"));
    // The searched span range comes from converting the smallest and largest step indexes with
    // Vao_Do_Passo.
    linha("", Em_1252("Maior vão que verifica as três famílias, em passos de 0.05 m de " +
                      Numero(Vao_Do_Passo(Passo_Minimo), 2) + " m a " +
                      Numero(Vao_Do_Passo(Passo_Maximo), 2) + " m (limite superior da pesquisa)"));
}

void Cabeca_Colunas(TZCanvas& c, const Tabela_Vaos_Admissiveis& t, int largura_carga) {
    const int y = Topo_Tabela;
    c.Cor_Pincel = Cinzento_Claro;
    c.Retangulo(X_Tipo - 2, y, Direita_Tabela, y + Altura_Cabeca);
    c.Cor_Pincel = Cor_Branca;
    Fonte(c, "Arial", 8, Fonte_Negrito);
    c.EscreverEm(X_Tipo, y + 3, "Tipo");
    c.EscreverEm(X_Chapa, y + 1, "Chapa");
    c.EscreverEm(X_Chapa, y + 5, "(mm)");
    c.EscreverEm(X_Betao, y + 3, Em_1252("Betão"));
    c.EscreverEm(X_Peso, y + 1, "PP");
    c.EscreverEm(X_Peso, y + 5, Em_1252("(kN/m²)"));
    c.EscreverEm(X_Escoras, y + 1, "Sem escoras");
    c.EscreverEm(X_Escoras, y + 5, "(m)");
    Escrever_Centrado(c, X_Cargas, Direita_Tabela, y - 5,
                      Em_1252("Vão admissível (m) da laje mista para a sobrecarga q (kN/m²)"));
    // Each load's head is centred in its column, and a separator is drawn at the column's left
    // edge through the head band.
    for (std::size_t j = 0; j < t.Opcoes.Sobrecargas.size(); ++j) {
        const int x = X_Cargas + static_cast<int>(j) * largura_carga;
        Escrever_Centrado(c, x, x + largura_carga, y + 3, "q = " + Numero(t.Opcoes.Sobrecargas[j], 2));
        c.Linha(x, y, x, y + Altura_Cabeca);
    }
}

// Four legend lines at 174, 178, 182 and 186; the company logo and lines beside them; then a rule
// at 191 and the program line and page count at 195.
void Legenda_E_Pe(TZCanvas& c, const Empresa_Reporte& empresa, int pagina, int paginas) {
    Fonte(c, "Arial", 7, Fonte_Negrito);
    c.EscreverEm(14, Fundo_Tabela + 3, "Legenda");
    Fonte(c, "Arial", 7);
    c.EscreverEm(32, Fundo_Tabela + 3,
                 Em_1252("Governa   R: resistência (flexão ou esforço transverso)     C: corte longitudinal     "
                         "F: deformação     A: fissuração no apoio"));
    c.EscreverEm(32, Fundo_Tabela + 7,
                 Em_1252("L: verifica ainda no limite superior da pesquisa (o vão pode ser maior)     —: não "
                         "verifica com o menor vão da pesquisa"));
    // A text of a report holds 128 characters at most: the last line is two texts.
    c.EscreverEm(
        32, Fundo_Tabela + 11,
        Em_1252("A letra diz a verificação que falha 0.05 m além do vão indicado. Vãos de cálculo da "
                "laje mista (fase definitiva)."));
    c.EscreverEm(32, Fundo_Tabela + 15,
                 Em_1252("Sem escoras: maior vão da chapa sozinha na betonagem (fase construtiva)"));
    c.EscreverEm(124, Fundo_Tabela + 15, Em_1252("*: vão maior, a chapa precisa de escoras"));
    // The company that publishes the table, beside the legend.
    if (!empresa.Logo.empty()) Imagem_Se_Existe(c, 256, 177, 284, 189, empresa.Logo, false);
    Escrever_Linhas_Empresa(c, empresa, 206, 177, 188, 5, false, 48);
    c.Largura_Caneta = 1;
    c.Linha(12, 191, Direita - 4, 191);
    Linha_Programa(c, 15, 50, 195);
    Fonte(c, "Arial", 7);
    Escrever_Direita(c, Direita - 6, 195,
                     Em_1252("Página ") + std::to_string(pagina) + " / " + std::to_string(paginas));
}

struct Folha_Vaos {
    std::string Altura;
    std::vector<std::size_t> Linhas; // indexes into the table's types
    bool Continuacao = false;
};

// Types grouped by height (in order of height, catalogue order within a height), a sheet for
// each height, continued on more sheets when a height has more types than fit.
std::vector<Folha_Vaos> Folhas(const Catalogo_Pavimentos& cat, const Tabela_Vaos_Admissiveis& t) {
    // A map keyed on the numeric height gives ascending order. emplace keeps the first text seen,
    // so types whose heights read the same share that first text.
    std::map<double, std::vector<std::size_t>> por_altura;
    std::map<double, std::string> texto_altura;
    for (std::size_t i = 0; i < t.Tipos.size(); ++i) {
        const TPavimento& tipo = cat.Tipos[t.Tipos[i].Indice];
        por_altura[tipo.Altura()].push_back(i);
        texto_altura.emplace(tipo.Altura(), Sem_Brancos_Fora(tipo.Texto(Campo_Pavimento::ALTURA)));
    }
    std::vector<Folha_Vaos> folhas;
    for (const auto& [altura, linhas] : por_altura)
        for (std::size_t k = 0; k < linhas.size(); k += Linhas_Por_Folha) {
            Folha_Vaos f;
            f.Altura = texto_altura[altura];
            f.Continuacao = k > 0;
            f.Linhas.assign(linhas.begin() + static_cast<std::ptrdiff_t>(k),
                            linhas.begin() +
                                static_cast<std::ptrdiff_t>(std::min(linhas.size(), k + Linhas_Por_Folha)));
            folhas.push_back(std::move(f));
        }
    return folhas;
}

void Desenhar_Folha(TZCanvas& c, const Catalogo_Pavimentos& cat, const Tabela_Vaos_Admissiveis& t,
                    const Folha_Vaos& f, const Empresa_Reporte& empresa, int pagina, int paginas) {
    Cabecalho(c, t, f.Altura, f.Continuacao);
    // At least one column, so the width division never divides by zero. Example: 3 loads give (283
    // - 140) / 3 = 47 mm each.
    const int colunas = std::max<int>(1, static_cast<int>(t.Opcoes.Sobrecargas.size()));
    const int largura_carga = (Direita_Tabela - X_Cargas) / colunas;
    Cabeca_Colunas(c, t, largura_carga);
    int y = Topo_Tabela + Altura_Cabeca;
    for (std::size_t n = 0; n < f.Linhas.size(); ++n, y += Altura_Linha) {
        const Linha_Tabela_Vaos& linha = t.Tipos[f.Linhas[n]];
        const TPavimento& tipo = cat.Tipos[linha.Indice];
        // Odd rows are filled with the pale shade, pen included so no outline shows; pen and brush
        // then return to black and white.
        if (n % 2 == 1) {
            c.Cor_Caneta = Linha_Alternada;
            c.Cor_Pincel = Linha_Alternada;
            c.Retangulo(X_Tipo - 2, y, Direita_Tabela, y + Altura_Linha);
            c.Cor_Caneta = 0;
            c.Cor_Pincel = Cor_Branca;
        }
        Fonte(c, "Arial", 7);
        c.EscreverEm(X_Tipo, y + 1, Sem_Brancos_Fora(tipo.Texto(Campo_Pavimento::NOME)));
        c.EscreverEm(X_Chapa, y + 1, Sem_Brancos_Fora(tipo.Texto(Campo_Pavimento::ESPCHAPA)));
        c.EscreverEm(X_Betao, y + 1, Sem_Brancos_Fora(tipo.Texto(Campo_Pavimento::BETAOT)));
        c.EscreverEm(X_Peso, y + 1, Numero(tipo.Peso_M2(), 2));
        c.EscreverEm(X_Escoras, y + 1,
                     linha.Vao_Sem_Escoras ? Numero(*linha.Vao_Sem_Escoras, 2)
                                           : std::string(Traco_Sem_Valor));
        for (std::size_t j = 0; j < linha.Vaos.size(); ++j) {
            const Vao_Admissivel& a = linha.Vaos[j];
            const int x = X_Cargas + static_cast<int>(j) * largura_carga;
            // The span is right-aligned 3 mm past the column's middle, and the governing letter
            // follows in a smaller font. Example: x = 140 and width 47 give x_numero = 166.
            const int x_numero = x + largura_carga / 2 + 3;
            Fonte(c, "Arial", 7, Fonte_Negrito);
            Escrever_Direita(c, x_numero, y + 1, a.Vao ? Numero(*a.Vao, 2) : std::string(Traco_Sem_Valor));
            Fonte(c, "Arial", 6);
            c.EscreverEm(x_numero + 2, y + 1,
                         std::string(1, Letra_Governa(a.Governante)) + (a.Precisa_Escoras ? "*" : ""));
        }
    }
    // Rules: under the heads, the column separators, and the frame of the table.
    c.Linha(X_Tipo - 2, Topo_Tabela + Altura_Cabeca, Direita_Tabela, Topo_Tabela + Altura_Cabeca);
    // After the loop y is the bottom of the last row (70 when a sheet has none), so the separators
    // run from the heads' top to there.
    for (int j = 0; j < colunas; ++j) {
        const int x = X_Cargas + j * largura_carga;
        c.Linha(x, Topo_Tabela, x, y);
    }
    c.Linha(X_Tipo - 2, y, Direita_Tabela, y);
    c.Linha(X_Tipo - 2, Topo_Tabela, X_Tipo - 2, y);
    c.Linha(Direita_Tabela, Topo_Tabela, Direita_Tabela, y);
    Legenda_E_Pe(c, empresa, pagina, paginas);
}

} // namespace

void Imprimir_Tabela_Vaos(const Catalogo_Pavimentos& cat, const Tabela_Vaos_Admissiveis& t,
                          const Empresa_Reporte& empresa, TReporte& reporte, Apresentacao_Reporte& ap,
                          bool mostrar) {
    // Pagination is built first, so every sheet knows the total page count. Each sheet becomes a
    // page of type 2.
    Com_Espera(reporte, ap, mostrar, [&] {
        const std::vector<Folha_Vaos> folhas = Folhas(cat, t);
        int pagina = 0;
        for (const Folha_Vaos& f : folhas) {
            TZCanvas c;
            // Incremented before the call, so the first sheet is page 1.
            Desenhar_Folha(c, cat, t, f, empresa, ++pagina, static_cast<int>(folhas.size()));
            Entregar_Pagina(reporte, c, TPagina(2, 0, 0));
        }
    });
}

} // namespace orvalis
