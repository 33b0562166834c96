#include "documents/Relatorios_Cargas.hpp"

#include "core/Dados_Geometricos.hpp"
#include "core/UN_Funcoes.hpp"
#include "core/UN_VarGlobal.hpp"
#include "documents/Fichas_Comum.hpp"
#include "documents/Moldura_Reporte.hpp"
#include "loads/Tabelas_Cargas.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace orvalis {

std::string Texto_Cr(double cr) {
    const double p = 100.0 * cr;
    char texto[32];
    std::snprintf(texto, sizeof texto, "%4.0f", std::isfinite(p) && std::fabs(p) < 1e9 ? p : 0.0);
    return texto;
}

int Fim_Sublinhado_Categoria(std::string_view categoria) {
    return 2 * static_cast<int>(categoria.size()) + 9;
}

namespace {

constexpr int H = 297;
const TCor Verde_Titulo = Cor_RGB(1, 141, 78);
const TCor Vermelho_Escuro = Cor_RGB(128, 0, 0);
const TCor Cinzento_Observacoes = Cor_RGB(139, 139, 139);
const TCor Azul = Cor_RGB(0, 0, 255);

// A record text without its outer blanks.
template <std::size_t N> std::string T(const Texto_Fixo<N>& t) {
    return Sem_Brancos_Fora(t.Ver());
}

// A number of the record as the documents print it: two decimals, blanks removed.
std::string N2(double v) {
    return Sem_Espacos(Numero_Texto2(v));
}

// A picture of the loads folder. Names read from a project file are taken as plain file names, so
// that a damaged or hostile record cannot point the report outside the folder.
std::string Cargas(std::string_view nome) {
    const std::string simples = std::filesystem::path(std::string(nome)).filename().string();
    return simples.empty() ? std::string() : Var_Global().Caminho_Cargas + simples;
}

// The frame of the record's documents: title in Times bold 18, green, and the user logo box of the
// loads documents.
Opcoes_Moldura Moldura_Cargas(std::string_view titulo_utf8, int x, int y) {
    Opcoes_Moldura o;
    o.Titulo = Em_1252(titulo_utf8);
    o.Titulo_X = x;
    o.Titulo_Y = y;
    o.Tamanho_Titulo = 18;
    o.Cor_Titulo = Verde_Titulo;
    o.Logo = {16, H - 39, 56, H - 24};
    return o;
}

// A label and its value after ": ", regular 8 unless the caller set otherwise.
void Linha(TZCanvas& c, int x, int x_valor, int y, std::string_view rotulo, const std::string& valor) {
    c.EscreverEm(x, y, rotulo);
    c.EscreverEm(x_valor, y, ": " + valor);
}

void Observacoes(TZCanvas& c, const Registo_Laje& laje, int y) {
    Seccao(c, 20, y, 195, Em_1252("Observações"), Cinzento_Observacoes);
    Fonte(c, "Verdana", 8);
    c.EscreverEm(22, y + 10, T(laje.Observacao1));
    c.EscreverEm(22, y + 15, T(laje.Observacao2));
    c.EscreverEm(22, y + 20, T(laje.Observacao3));
}

// The loads of one span as the documents print them. A slab of two spans names each span; the
// screed, wall and category pictures are the record's own, shared by both.
struct Cargas_Do_Tramo {
    std::string Nome; // "Tramo 1", "Tramo 2"; empty for a slab of one span
    std::string Pr, Pd, Pt, X, Categoria, Q, Psi1;
    std::string Vao; // "  ( L1 = 3.40 m )" beside the name
};

template <class Cargas, class Sobrecarga>
Cargas_Do_Tramo Textos_Do_Tramo(std::string nome, const Cargas& cargas, const Sobrecarga& sobrecarga,
                                const Texto_Fixo<30>& x) {
    return {std::move(nome),         T(cargas.Pr_Texto),    T(cargas.Pd_Texto),      T(cargas.Pt_Texto), T(x),
            T(sobrecarga.Categoria), T(sobrecarga.Q_Texto), T(sobrecarga.Psi1_Texto)};
}

// Span 1 alone for one span; both spans, named, for two.
std::vector<Cargas_Do_Tramo> Cargas_Dos_Tramos(const Registo_Laje& laje) {
    if (Tramos_Da_Laje(laje) != 2)
        return {Textos_Do_Tramo("", laje.Cargas_Tramo1, laje.Sobrecarga_Tramo1, laje.Transversal_X1_Texto)};
    std::vector<Cargas_Do_Tramo> tramos = {
        Textos_Do_Tramo("Tramo 1", laje.Cargas_Tramo1, laje.Sobrecarga_Tramo1, laje.Transversal_X1_Texto),
        Textos_Do_Tramo("Tramo 2", laje.Cargas_Tramo2, laje.Sobrecarga_Tramo2, laje.Transversal_X2_Texto)};
    tramos[0].Vao = "  ( L1 = " + N2(laje.Medidas[Medida_L1].Valor) + " m )";
    tramos[1].Vao = "  ( L2 = " + N2(laje.Medidas[Medida_L2].Valor) + " m )";
    return tramos;
}

void Pagina_Resumo(TReporte& reporte, const Registo_Laje& laje, const Cargas_Do_Tramo& cargas) {
    TZCanvas c;
    const Opcoes_Moldura o = Moldura_Cargas("Cargas Permanentes e Sobrecargas", 62, 16);
    Desenhar_Moldura_Topo(c, o);
    if (!cargas.Nome.empty()) {
        // The span whose loads the page lists, under the title.
        Fonte(c, "Verdana", 9, Fonte_Negrito);
        c.Cor_Fonte = Vermelho_Escuro;
        c.EscreverEm(150, 24, cargas.Nome + cargas.Vao);
        c.Cor_Fonte = 0;
    }

    // 1. Self-weight.
    Seccao(c, 20, 31, 100, Em_1252("Peso Próprio da Laje"), Cor_Seccao_Vermelha);
    Fonte(c, "Verdana", 8);
    c.EscreverEm(24, 42, "[  Calculado Automaticamente  ]");

    // 2. Screeds and finishes.
    Seccao(c, 20, 52, 100, "Betonilhas e Revestimentos", Cor_Seccao_Verde);
    Caixa_Sombreada(c, 22, 63, 97, 114);
    Imagem_Se_Existe(c, 23, 64, 96, 113, Cargas(Sem_Espacos(laje.Betonilha_Imagem.Ver())), true);
    Fonte(c, "Verdana", 8);
    Linha(c, 24, 50, 121, "Q Proposta", T(laje.Betonilha_Peso_Texto) + " kN/m2");
    Linha(c, 24, 50, 127, "Q Considerar", cargas.Pr + " kN/m2");

    // 3. Partition walls, right column.
    Seccao(c, 110, 31, 195, Em_1252("Paredes Divisórias"), Cor_Seccao_Azul);
    Caixa_Sombreada(c, 111, 42, 150, 68);
    Imagem_Se_Existe(c, 112, 43, 149, 67, Cargas("PDA.KORMOP"), true);
    Caixa_Sombreada(c, 155, 42, 194, 68);
    Imagem_Se_Existe(c, 156, 43, 193, 67, Cargas(Sem_Espacos(laje.Divisoria_Imagem.Ver())), true);
    Fonte(c, "Verdana", 8);
    const int xv = 136;
    c.EscreverEm(112, 76, "Nome");
    c.Estilo_Fonte = Fonte_Italico;
    c.EscreverEm(xv, 76, ": " + T(laje.Divisoria_Nome));
    c.Estilo_Fonte = 0;
    Linha(c, 112, xv, 82, "Peso", N2(laje.Divisoria_Peso_Tabela) + " kN/m2");
    Linha(c, 112, xv, 88, "Altura", T(laje.Divisoria_Altura_Texto) + " Metros");
    Linha(c, 112, xv, 94, "Cr", Texto_Cr(laje.Divisoria_Cr) + " %");
    Linha(c, 112, xv, 100, "Q Proprosta", T(laje.Divisoria_Q_Texto) + " kN/m2");
    Linha(c, 112, xv, 106, "Q Considerar", cargas.Pd + " kN/m2");
    Fonte(c, "Verdana", 8, Fonte_Negrito);
    c.EscreverEm(112, 115, "Q =  Altura  *  P  *  Cr");

    // 4. Transverse walls: the wall in the left column, the loads in the right one.
    Seccao(c, 20, 159, 195, "Paredes Transversais", Cor_Seccao_Petroleo);
    Fonte(c, "Verdana", 8);
    c.EscreverEm(24, 170, "Nome");
    c.Estilo_Fonte = Fonte_Italico;
    c.EscreverEm(46, 170, ": " + T(laje.Transversal_Nome));
    c.Estilo_Fonte = 0;
    Linha(c, 24, 46, 176, "Peso", N2(laje.Transversal_Peso_Tabela) + " kN/m2 ");
    Linha(c, 24, 46, 182, "Altura", T(laje.Transversal_Altura_Texto) + " Metros ");
    Linha(c, 24, 46, 188, "Alfa", T(laje.Transversal_Alfa_Texto) + " Graus");
    Linha(c, 112, 136, 176, "X", cargas.X + " Metros");
    Linha(c, 112, 136, 182, "Q Proprosto", T(laje.Transversal_Fc_Texto) + " kN/m");
    Linha(c, 112, 136, 188, "Q Considerar", cargas.Pt + " kN/m");
    Fonte(c, "Verdana", 8, Fonte_Negrito);
    c.EscreverEm(112, 170, "QC =  Altura  *  P  *  Sec ( Alfa )");

    // 5. Imposed load: the category underlined, then the load and psi1.
    Seccao(c, 20, 194, 195, "SobreCarga Regulamentar", Vermelho_Escuro);
    const std::string& categoria = cargas.Categoria;
    Fonte(c, "Verdana", 8, Fonte_Negrito);
    c.EscreverEm(19, 207, categoria);
    c.Largura_Caneta = 1;
    c.Cor_Caneta = 0;
    if (!categoria.empty()) c.Linha(19, 211, Fim_Sublinhado_Categoria(categoria), 211);
    Fonte(c, "Verdana", 8);
    c.EscreverEm(24, 213, "[ Qs" + std::string(": ") + cargas.Q + " ]");
    c.EscreverEm(80, 213, "[ Psi1" + std::string(": ") + cargas.Psi1 + " ]");

    // 6. Notes.
    Observacoes(c, laje, 225);

    // 7. Foot.
    Desenhar_Moldura_Pe(c, laje, o);
    Entregar_Pagina(reporte, c, TPagina(1, 0, 0));
}

// The partition walls and transverse walls documents share their layout.
struct Dados_Parede {
    const char* Titulo;
    std::string Esquema, Imagem, Pequena;
    std::string Nome, Peso, Altura;
    int Tipo = 0;
    const char* Rotulo_Proposto;
    const char* Rotulo_Considerar;
    std::string Proposto, Unidade_Carga;
    // The load considered in each span, with the span's name for a slab of two spans.
    std::vector<std::pair<std::string, std::string>> Considerar;
    const char* Formula;
    bool Transversal = false; // the wall cut across: its picture keeps the band above the wall free
};

void Pagina_Parede(TReporte& reporte, const Registo_Laje& laje, const Dados_Parede& d,
                   const std::vector<std::array<std::string, 3>>& mais_linhas) {
    TZCanvas c;
    const Opcoes_Moldura o = Moldura_Cargas(d.Titulo, 76, 15);
    Desenhar_Moldura_Topo(c, o);

    // 1. Scheme, the wall standing on the slab, and the wall unit.
    Caixa_Sombreada(c, 20, 32, 95, 82);
    Imagem_Se_Existe(c, 21, 33, 94, 81, Cargas(d.Esquema), true);
    Caixa_Sombreada(c, 104, 32, 194, 92);
    Imagem_Se_Existe(c, 105, 33, 193, 91, Cargas(d.Imagem), true);
    Caixa_Sombreada(c, 20, 90, 80, 130);
    if (d.Tipo >= 1) Imagem_Se_Existe(c, 21, 91, 79, 129, Cargas(d.Pequena), true);

    // 3. Labels over the wall picture: its weight in the band above the ceiling (brick walls on
    // the left, block walls on the right, clear of their unit names) and its height beside the
    // dimension line.
    if (d.Tipo >= 1 && d.Tipo <= Ultimo_Tipo_Com_Imagem) {
        Fonte(c, "Arial", 7, Fonte_Negrito);
        c.Cor_Fonte = Azul;
        c.EscreverEm(d.Transversal ? 160 : d.Tipo <= 10 ? 107 : 140, 34, d.Peso + " kN/m2");
        c.Cor_Fonte = 0;
        Fonte(c, "Arial", 6, Fonte_Negrito);
        c.EscreverEm(181, 60, d.Altura + " m");
    }

    // 2. The rows.
    int y = 98;
    const int xr = 105, xv = 116, xu = 150;
    Fonte(c, "Verdana", 8, Fonte_Negrito);
    c.EscreverEm(xr, y, "Nome");
    Fonte(c, "Verdana", 8, Fonte_Italico);
    c.Cor_Fonte = Vermelho_Escuro;
    c.EscreverEm(xv, y, ": " + d.Nome);
    c.Cor_Fonte = 0;
    y += 6;
    auto linha = [&](const std::string& rotulo, const std::string& valor, const std::string& unidade) {
        Fonte(c, "Verdana", 8, Fonte_Negrito);
        c.EscreverEm(xr, y, rotulo);
        Fonte(c, "Verdana", 8);
        c.EscreverEm(xv, y, ": " + valor);
        c.EscreverEm(xu, y, unidade);
        y += 6;
    };
    linha("Peso", d.Peso, " kN/m2");
    linha("Altura", d.Altura, " Metros");
    for (const auto& l : mais_linhas)
        linha(l[0], l[1], l[2]);

    // 4. Proposed and considered load, and the rule.
    y += 4;
    Fonte(c, "Verdana", 8, Fonte_Negrito);
    c.EscreverEm(xr, y, d.Rotulo_Proposto);
    Fonte(c, "Verdana", 8);
    c.EscreverEm(xr + 24, y, ": " + d.Proposto + d.Unidade_Carga);
    y += 6;
    Fonte(c, "Verdana", 8, Fonte_Negrito);
    c.EscreverEm(xr, y, d.Rotulo_Considerar);
    Fonte(c, "Verdana", 8);
    for (const auto& [tramo, valor] : d.Considerar) {
        Fonte(c, "Verdana", 8);
        c.EscreverEm(xr + 24, y, ": " + valor + d.Unidade_Carga);
        if (!tramo.empty()) {
            Fonte(c, "Verdana", 8, Fonte_Negrito);
            c.EscreverEm(xu + 12, y, tramo);
        }
        y += 6;
    }
    y += 4;
    Fonte(c, "Arial", 10, Fonte_Negrito);
    c.Cor_Fonte = Vermelho_Escuro;
    c.EscreverEm(xr, y, d.Formula);
    c.Cor_Fonte = 0;

    // 5. Notes and foot.
    Observacoes(c, laje, 168);
    Desenhar_Moldura_Pe(c, laje, o);
    Entregar_Pagina(reporte, c, TPagina(1, 0, 0));
}

void Pagina_Divisorias(TReporte& reporte, const Registo_Laje& laje) {
    Dados_Parede d;
    d.Titulo = "Paredes Divisórias";
    d.Esquema = "PDA.KORMOP";
    d.Imagem = Sem_Espacos(laje.Divisoria_Imagem.Ver());
    d.Tipo = laje.Divisoria_Tipo >= 1 && laje.Divisoria_Tipo <= Tipos_Parede ? laje.Divisoria_Tipo : 0;
    d.Pequena = "P" + std::to_string(d.Tipo) + ".KormoP";
    d.Nome = T(laje.Divisoria_Nome);
    d.Peso = N2(laje.Divisoria_Peso_Tabela);
    d.Altura = T(laje.Divisoria_Altura_Texto);
    d.Rotulo_Proposto = "Q Proprosto";
    d.Rotulo_Considerar = "Q Considerar";
    d.Proposto = T(laje.Divisoria_Q_Texto);
    for (const Cargas_Do_Tramo& t : Cargas_Dos_Tramos(laje))
        d.Considerar.emplace_back(t.Nome, t.Pd);
    d.Unidade_Carga = " kN/m2";
    d.Formula = "Q = Altura * P * Cr";
    Pagina_Parede(reporte, laje, d, {{"Cr", Texto_Cr(laje.Divisoria_Cr), "%"}});
}

void Pagina_Transversais(TReporte& reporte, const Registo_Laje& laje) {
    Dados_Parede d;
    d.Titulo = "Paredes Transversais";
    d.Esquema = "PTA.KORMOP";
    d.Imagem = Sem_Espacos(laje.Transversal_Imagem.Ver());
    d.Tipo = laje.Transversal_Tipo >= 1 && laje.Transversal_Tipo <= Tipos_Parede ? laje.Transversal_Tipo : 0;
    d.Pequena = "P" + std::to_string(d.Tipo) + ".KormoP";
    d.Nome = T(laje.Transversal_Nome);
    d.Peso = N2(laje.Transversal_Peso_Tabela);
    d.Altura = T(laje.Transversal_Altura_Texto);
    d.Rotulo_Proposto = "F Proprosto";
    d.Rotulo_Considerar = "F Considerar";
    d.Proposto = T(laje.Transversal_Fc_Texto);
    std::vector<std::array<std::string, 3>> posicoes;
    for (const Cargas_Do_Tramo& t : Cargas_Dos_Tramos(laje)) {
        d.Considerar.emplace_back(t.Nome, t.Pt);
        posicoes.push_back({"X", t.X, " Metros" + (t.Nome.empty() ? std::string() : "   " + t.Nome)});
    }
    d.Unidade_Carga = " kN/m";
    d.Formula = "Fc = Altura * P * Sec ( Alfa )";
    d.Transversal = true;
    posicoes.insert(posicoes.begin(), {"Alfa", T(laje.Transversal_Alfa_Texto) + Em_1252("º"), " Graus"});
    Pagina_Parede(reporte, laje, d, posicoes);
}

// ----- The A3 turned sheets -----

constexpr int L3 = 420, H3 = 297;

void Moldura_Folha(TZCanvas& c, std::string_view titulo, std::string_view subtitulo) {
    c.Transparente = true;
    c.Cor_Caneta = 0;
    c.Cor_Pincel = Cor_Branca;
    c.Largura_Caneta = 2;
    c.Retangulo(8, 8, L3 - 16, H3 - 8);
    c.Retangulo(10, 10, L3 - 18, 24);
    c.Cor_Pincel = Cor_Cinzenta_Sombra;
    c.Retangulo(11, 11, 14, 23);
    c.Retangulo(L3 - 22, 11, L3 - 19, 23);
    c.Cor_Pincel = Cor_Branca;
    c.Largura_Caneta = 1;
    Fonte(c, "Times", 18, Fonte_Negrito);
    c.Cor_Fonte = Verde_Titulo;
    c.EscreverEm(20, 12, titulo);
    c.Cor_Fonte = 0;
    Fonte(c, "Verdana", 8);
    Escrever_Direita(c, L3 - 26, 16, subtitulo);
}

// The identification lines of the record, and the program line.
void Pe_Folha(TZCanvas& c, const Registo_Laje& laje, bool identificacao) {
    c.Largura_Caneta = 1;
    c.Linha(10, 262, L3 - 18, 262);
    if (identificacao) {
        auto linha = [&](int x, int y, const char* rotulo, const std::string& valor) {
            Fonte(c, "Verdana", 7);
            c.EscreverEm(x, y, Em_1252(rotulo));
            Fonte(c, "Verdana", 8, Fonte_Negrito);
            c.EscreverEm(x + 24, y, valor);
        };
        linha(16, 265, "Obra : ", T(laje.Identificacao));
        linha(16, 272, "Localização : ", T(laje.Localizacao));
        linha(210, 265, "Identificação : ", T(laje.Designacao));
        linha(210, 272, "Obs : ", T(laje.Observacao1));
    }
    c.Linha(10, 280, L3 - 18, 280);
    Linha_Programa(c, 14, 50, 283);
}

void Pagina_Betonilhas(TReporte& reporte, const Registo_Laje& laje, bool identificacao) {
    TZCanvas c;
    Moldura_Folha(c, Em_1252("Betonilhas e Revestimentos"),
                  Em_1252("Exemplos de pesos por m2 de pavimento (kN/m2)"));
    // Four build-ups to a row: the six lighter ones (ceramic tiles) first, then the six heavier
    // ones (natural stone and suspended ceiling).
    const int larg = 90, alto = 72;
    for (int k = 1; k <= Tipos_Betonilha; ++k) {
        const Linha_Betonilha& b = Tabela_Betonilhas[static_cast<std::size_t>(k - 1)];
        const int col = (k - 1) % 4, lin = (k - 1) / 4;
        const int x = 18 + col * (larg + 4), y = 30 + lin * (alto + 4);
        Caixa_Sombreada(c, x, y, x + larg, y + alto);
        Fonte(c, "Arial", 8, Fonte_Negrito);
        Faixa_Titulo(c, x, y, x + larg, y + 6, std::to_string(k) + "  -  " + Em_1252(b.Nome));
        Imagem_RGB img = Carregar_Imagem_Dados(Cargas(Imagem_Betonilha(k)), true);
        if (!img.Vazia()) c.ImagemMemoria(x + 6, y + 8, x + 84, y + 60, std::move(img), k);
        Fonte(c, "Arial", 7);
        c.EscreverEm(x + 3, y + 61,
                     Em_1252(k <= 6 ? "Revestimento cerâmico" : "Pedra natural e tecto falso"));
        Fonte(c, "Arial", 9, Fonte_Negrito);
        Escrever_Direita(c, x + larg - 3, y + 65, Virgula_Ponto(b.Peso_Texto) + " kN/m2");
    }
    Pe_Folha(c, laje, identificacao);
    Entregar_Pagina(reporte, c, TPagina(4, 0, 0));
}

// Short name of a wall type for the sheet: "Tijolo de 15 Deitado", "Tijolo de 15 / 11", or
// "Blocos " for the block walls, whose sizes are printed below it.
std::string Nome_Curto_Parede(int k) {
    static const char* const tijolos[10] = {
        "Tijolo de 7",          "Tijolo de 11",     "Tijolo de 15",      "Tijolo de 15 Deitado",
        "Tijolo de 22 Deitado", "Tijolo de 22",     "Tijolo de 11 / 11", "Tijolo de 15 / 11",
        "Tijolo de 15 / 15",    "Tijolo de 22 / 11"};
    return k >= 1 && k <= 10 ? tijolos[k - 1] : "Blocos ";
}

// The block sizes of a block wall type, "500 x 100 x 200" each, read from its table name
// ("Blocos 500x200x200 + 500x150x200").
std::vector<std::string> Medidas_Blocos(int k) {
    std::vector<std::string> medidas;
    const std::string nome(Tabela_Paredes[static_cast<std::size_t>(k - 1)].Nome);
    std::size_t p = 0;
    while ((p = nome.find("500x", p)) != std::string::npos) {
        std::string m;
        std::size_t q = p;
        while (q < nome.size() && (std::isdigit(static_cast<unsigned char>(nome[q])) || nome[q] == 'x'))
            ++q;
        for (char ch : nome.substr(p, q - p))
            m += ch == 'x' ? std::string(" x ") : std::string(1, ch);
        medidas.push_back(m);
        p = q;
    }
    return medidas;
}

void Pagina_Paredes(TReporte& reporte, const Registo_Laje& laje, bool identificacao) {
    TZCanvas c;
    Moldura_Folha(c, "Tipos de Paredes", Em_1252("Peso por m2 de parede, rebocada nas duas faces (kN/m2)"));
    const int larg = 50, alto = 72;
    for (int k = 1; k <= Tipos_Parede; ++k) {
        const Tipo_Parede& p = Tabela_Paredes[static_cast<std::size_t>(k - 1)];
        const int col = (k - 1) % 7, lin = (k - 1) / 7;
        const int x = 18 + col * (larg + 4), y = 30 + lin * (alto + 4);
        Caixa_Sombreada(c, x, y, x + larg, y + alto);
        Fonte(c, "Arial", 7, Fonte_Negrito);
        Faixa_Titulo(c, x, y, x + larg, y + 6, "P" + std::to_string(k));
        if (k == Tipos_Parede) {
            Fonte(c, "Arial", 7, Fonte_Italico);
            Escrever_Direita(c, x + larg - 2, y + 1, "Morteko");
        }
        Imagem_RGB img = Carregar_Imagem_Dados(Cargas(Imagem_Parede_Pequena(k)), true);
        if (!img.Vazia()) c.ImagemMemoria(x + 3, y + 8, x + larg - 3, y + 40, std::move(img), k);
        Fonte(c, "Courier New", k <= 10 && Nome_Curto_Parede(k).size() > 17 ? 10 : 12);
        c.EscreverEm(x + 2, y + 43, Nome_Curto_Parede(k));
        if (k > 10) {
            Fonte(c, "Courier New", 8);
            int ym = y + 50;
            for (const std::string& m : Medidas_Blocos(k)) {
                c.EscreverEm(x + 2, ym, m);
                ym += 4;
            }
        }
        Fonte(c, "Arial", 9, Fonte_Negrito);
        Escrever_Direita(c, x + larg - 2, y + 65, Sem_Espacos(p.Peso_Texto) + " kN/m2 ");
    }
    Pe_Folha(c, laje, identificacao);
    Entregar_Pagina(reporte, c, TPagina(4, 0, 0));
}

} // namespace

void Imprimir_Resumo_Cargas(const Registo_Laje& laje, TReporte& reporte, Apresentacao_Reporte& ap) {
    // The five documents join one report: the four that follow the summary are built without
    // being shown, and the whole report is shown once.
    Com_Espera(reporte, ap, true, [&] {
        for (const Cargas_Do_Tramo& t : Cargas_Dos_Tramos(laje))
            Pagina_Resumo(reporte, laje, t);
        Pagina_Betonilhas(reporte, laje, true);
        Pagina_Paredes(reporte, laje, true);
        Pagina_Divisorias(reporte, laje);
        Pagina_Transversais(reporte, laje);
    });
}

void Imprimir_Betonilhas(const Registo_Laje& laje, bool identificacao, TReporte& reporte,
                         Apresentacao_Reporte& ap, bool mostrar) {
    Com_Espera(reporte, ap, mostrar, [&] { Pagina_Betonilhas(reporte, laje, identificacao); });
}

void Imprimir_Tipos_Paredes(const Registo_Laje& laje, bool identificacao, TReporte& reporte,
                            Apresentacao_Reporte& ap, bool mostrar) {
    Com_Espera(reporte, ap, mostrar, [&] { Pagina_Paredes(reporte, laje, identificacao); });
}

void Imprimir_Paredes_Divisorias(const Registo_Laje& laje, TReporte& reporte, Apresentacao_Reporte& ap,
                                 bool mostrar) {
    Com_Espera(reporte, ap, mostrar, [&] { Pagina_Divisorias(reporte, laje); });
}

void Imprimir_Paredes_Transversais(const Registo_Laje& laje, TReporte& reporte, Apresentacao_Reporte& ap,
                                   bool mostrar) {
    Com_Espera(reporte, ap, mostrar, [&] { Pagina_Transversais(reporte, laje); });
}

} // namespace orvalis
