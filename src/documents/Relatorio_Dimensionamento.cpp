/*
 * Computes and draws the one-page design summary of a slab for a chosen type.
 * Calcular_Dimensionamento reads the spans and loads from the record and runs the type's checks.
 * It writes the fresh verdict into the design object, then adds the table propping distance and,
 * when the sheet's data exists, the construction-stage spans and prop lines.
 * Desenhar_Dimensionamento only reads that result and lays it out between the frame's top and
 * foot. Imprimir_Dimensionamento runs both in order inside the busy window and appends the page to
 * the report.
 */
#include "documents/Relatorio_Dimensionamento.hpp"

#include "core/Dados_Geometricos.hpp"
#include "core/UN_Funcoes.hpp"
#include "core/UN_VarGlobal.hpp"
#include "documents/Fichas_Comum.hpp"
#include "documents/Moldura_Reporte.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

// Largest propping distance (m) by sheet class (rows) and height class (columns).
constexpr std::array<std::array<std::string_view, 8>, 4> Tabela_Escoramento = {{
    {"2.4", "2.2", "2.2", "2.0", "2.0", "1.8", "1.8", "1.6"},
    {"2.6", "2.4", "2.2", "2.2", "2.0", "2.0", "1.8", "1.8"},
    {"2.8", "2.6", "2.4", "2.4", "2.4", "2.4", "2.0", "2.0"},
    {"3.0", "2.8", "2.6", "2.4", "2.4", "2.2", "2.2", "2.2"},
}};

// round() of a number read from a text, kept within int range (an unreadable text is 0).
long Arredondar(double v) {
    // NaN and infinities return 0 here, before the clamp; the clamp keeps lround within long
    // range.
    if (!std::isfinite(v)) return 0;
    return std::lround(std::clamp(v, -1e9, 1e9));
}

// Picture path in the printing folder, found regardless of case; the plain name joined when the
// folder is unknown (the picture is then simply missing).
void Linha_Texto(TZCanvas& c, int x, int y, std::string_view utf8) {
    // Program literals are UTF-8 and the canvas takes Windows-1252, so every literal goes through
    // Em_1252 before it is written.
    c.EscreverEm(x, y, Em_1252(utf8));
}

// A label and a unit (program literals) around a value already in Windows-1252 (it may hold the
// dash of a quantity without value).
void Linha_Valor(TZCanvas& c, int x, int y, std::string_view rotulo, std::string_view valor,
                 std::string_view unidade) {
    // Only the label and unit are converted; converting the value again would garble characters
    // already in Windows-1252.
    c.EscreverEm(x, y, Em_1252(rotulo) + std::string(valor) + Em_1252(unidade));
}

} // namespace

// Example: thickness "0.75" gives t = 75, which is above 70 and not above 80, so row 1. Height
// "130" gives h = 130, which is above 101 and 121 but not 141, so column 2. The result is "2.2".
std::string Distancia_Escoramento(std::string_view espchapa, std::string_view altura) {
    const long t = Arredondar(100.0 * Ler_Numero(espchapa));
    const long h = Arredondar(Ler_Numero(altura));
    std::size_t linha = 0;
    if (t > 100)
        linha = 3;
    else if (t > 80)
        linha = 2;
    else if (t > 70)
        linha = 1;
    // A height equal to a limit stays in the lower class: h = 101 is column 0, and anything above
    // 221 is column 7.
    constexpr std::array<long, 7> limites = {101, 121, 141, 161, 181, 201, 221};
    std::size_t coluna = 0;
    for (std::size_t i = 0; i < limites.size(); ++i)
        if (h > limites[i]) coluna = i + 1;
    return std::string(Tabela_Escoramento[linha][coluna]);
}

Valores_Dimensionamento Calcular_Dimensionamento(const Registo_Laje& registo, const TPavimento& tipo,
                                                 int divisor_flecha, TDimObject& dim,
                                                 const Tabela_Chapas& chapas) {
    Valores_Dimensionamento v;
    // Any divisor not in Divisores_Flecha becomes 400, so the checks and the page always share an
    // accepted limit.
    v.Divisor_Flecha =
        std::find(Divisores_Flecha.begin(), Divisores_Flecha.end(), divisor_flecha) != Divisores_Flecha.end()
            ? divisor_flecha
            : 400;
    v.L1 = Ler_Numero(registo.Medidas[Medida_L1].Texto.Ver());
    v.L2 = Ler_Numero(registo.Medidas[Medida_L2].Texto.Ver());
    // A second span of 0.5 m or less counts as a single-span slab, both on the page and for the
    // prop lines.
    v.Dois_Tramos = v.L2 > 0.5;
    v.Tipo = Valores_Tipo::De(tipo);

    const Cargas_Laje cargas = Cargas_Da_Laje(registo);
    const double g0 = v.Tipo.g0;
    // Index 0 holds the loads of span 1 and index 1 those of span 2. Example: g0 = 2.5, gs = 1, gp
    // = 1, Q = 2 gives 3.375 + 6 = 9.375 kN/m/m.
    v.Q1 = 1.35 * g0 + 1.5 * cargas.gs[0] + 1.5 * cargas.gp[0] + 1.5 * cargas.Q[0];
    v.Q2 = 1.35 * g0 + 1.5 * cargas.gs[1] + 1.5 * cargas.gp[1] + 1.5 * cargas.Q[1];

    // The type is loaded into the design object before the verdict is stored in it, so the levels
    // kept there belong to this run.
    Carregar_Tipo(dim, tipo, registo);
    Resultado_Viga trabalho;
    v.Veredicto = Verificar_Tipo(v.Tipo, cargas, v.Divisor_Flecha);
    Guardar_Veredicto(dim, v.Veredicto);

    v.Escoramento =
        Distancia_Escoramento(tipo.Texto(Campo_Pavimento::ESPCHAPA), tipo.Texto(Campo_Pavimento::ALTURA));
    v.Construcao = Fase_Construcao_Do_Tipo(tipo, chapas);
    // A single-span slab passes 0 as the second span.
    if (v.Construcao) v.Linhas_Escoras = Linhas_De_Escoras(v.L1, v.Dois_Tramos ? v.L2 : 0.0, *v.Construcao);
    return v;
}

void Desenhar_Dimensionamento(TZCanvas& c, const Registo_Laje& registo, const TPavimento& tipo,
                              const Valores_Dimensionamento& v) {
    Opcoes_Moldura moldura;
    moldura.Titulo = std::string(Titulo_Dimensionamento);
    moldura.Titulo_Y = 14;
    moldura.Tamanho_Titulo = 24;
    // Logo box measured up from the 297 mm page height: 258 to 273 mm down.
    moldura.Logo = {17, 297 - 39, 57, 297 - 24};
    Desenhar_Moldura_Topo(c, moldura);

    // Beam scheme and the type's picture, each in a shadowed box.
    Caixa_Sombreada(c, 19, 38, 122, 115);
    c.Imagens_Empacotadas = false;
    c.Imagem(20, 39, 120, 114, Imagem_Impressao(v.Dois_Tramos ? "VigaV2.bmp" : "VigaV1.bmp"));
    Caixa_Sombreada(c, 19, 119, 122, 183);
    Imagem_E_Nome_Tipo(c, tipo, 20, 120, 120, 170, 21, 177);

    // Spans and the reinforcement of the slab.
    Seccao(c, 130, 34, 160, Em_1252("Dimensões "), Cor_Seccao_Vermelha);
    c.Tamanho_Fonte = 8;
    c.Estilo_Fonte = 0;
    if (v.Dois_Tramos) {
        Linha_Texto(c, 135, 45, " Laje  2 Tramos ");
        Linha_Valor(c, 135, 50, " Tramo L1 =", Texto_4_2(v.L1), " Metros");
        Linha_Valor(c, 135, 55, " Tramo L2 =", Texto_4_2(v.L2), " Metros");
        // The bracketed labels are plain ASCII and are written without conversion; the steel text
        // is appended as the type stores it.
        c.EscreverEm(135, 65, "[  Apoio Central      ]   " + std::string(tipo.Texto(Campo_Pavimento::ACO)));
        Linha_Texto(c, 135, 70, " Armadura Reforço");
        // The top bars designed over the interior support, with their length.
        const Veredicto_Tipo& r = v.Veredicto;
        // With no designed bar (diameter 0) a dash is printed. Otherwise it reads, for example, "
        // Ø10//0.20 m  L = 2.50 m ".
        Linha_Texto(c, 135, 75,
                    r.Diametro_Armadura > 0 ? " Ø" + std::to_string(r.Diametro_Armadura) + "//" +
                                                  Formatar_Fixo(r.Espacamento_Armadura, 0, 2) + " m  L = " +
                                                  Formatar_Fixo(r.Comprimento_Armadura, 0, 2) + " m "
                                            : std::string(" — "));
    } else {
        Linha_Texto(c, 135, 45, " Laje  1 Tramo ");
        Linha_Valor(c, 135, 50, " Vao L1   =", Texto_4_2(v.L1), " Metros");
    }
    c.EscreverEm(135, 85, "[  Betao  Enchimento  ]   " + std::string(tipo.Texto(Campo_Pavimento::BETAOT)));
    Linha_Texto(c, 135, 90, " Armadura Distribuição");
    Linha_Texto(c, 135, 95, " A500 #com 90mm2  ");

    // Factored loads.
    Seccao(c, 130, 101, 174, "Cargas ", Cor_Seccao_Azul);
    c.Tamanho_Fonte = 8;
    Linha_Texto(c, 130, 110, "[ TOTAL DAS CARGAS ] ");
    Linha_Texto(c, 130, 115, "1.35 xPP +1.5 x( RV+PD ) +1.5x SB");
    Linha_Valor(c, 135, 120, "Q1= ", Texto_4_2(v.Q1), " kN/m/m");
    if (v.Dois_Tramos) Linha_Valor(c, 135, 125, "Q2= ", Texto_4_2(v.Q2), " kN/m/m");

    // Resistances of the type.
    Seccao(c, 130, 136, 167, Em_1252("Resistências Mecânicas"), Cor_Seccao_Areia);
    c.Tamanho_Fonte = 8;
    Linha_Valor(c, 130, 147, "MRd +  = ", Texto_4_2(v.Tipo.MRd_Mais), " kN.m/m");
    Linha_Valor(c, 130, 152, "MRd -   = ", Texto_4_2(v.Tipo.MRd_Menos), " kN.m/m");
    Linha_Valor(c, 130, 157, "VRd     = ", Texto_4_2(v.Tipo.VRd), " kN /m");
    Linha_Valor(c, 130, 162, "VL1Rd  = ", Texto_4_2(v.Tipo.VL1Rd), " (1/LS) kN /m");
    Linha_Valor(c, 130, 167, "VL2Rd  = ", Texto_4_2(v.Tipo.VL2Rd), " kN /m");

    // Design actions.
    const Veredicto_Tipo& r = v.Veredicto;
    // Example: Ved+ = 30 and Ved- = -42 print 42.00.
    const double ved_max = std::max(std::fabs(r.Ved_Mais), std::fabs(r.Ved_Menos));
    // For a single span L2 is below L1, so L1 is used. Example: lm = 4.0 gives limits of 10.0,
    // 13.3 and 16.0 mm.
    const double lm = v.L2 >= v.L1 ? v.L2 : v.L1;
    Seccao(c, 130, 172, 172, Em_1252("E.L.U. de Resistência"), Cor_Seccao_Verde_Claro);
    c.Tamanho_Fonte = 8;
    c.Estilo_Fonte = Fonte_Negrito;
    Linha_Valor(c, 130, 183, " Ved ,  max   =", Texto_Fixo2(ved_max), " kN /m");
    Linha_Valor(c, 130, 188, " Med + , max =", Texto_Fixo2(r.Med_Mais), " kN.m /m");
    Linha_Valor(c, 130, 193, " Med - , max  =", Texto_Fixo2(r.Med_Menos), " kN.m /m");

    // Longitudinal shear: the shear span and the resistance VL1Rd / LS + VL2Rd.
    Seccao(c, 130, 199, 172, "EL. corte H", Cor_Seccao_Verde_Claro);
    c.Tamanho_Fonte = 8;
    c.Estilo_Fonte = Fonte_Negrito;
    Linha_Valor(c, 130, 208, " LS (m) =  ", Texto_Fixo2(r.LSmax), " m");
    c.Estilo_Fonte = 0;
    Linha_Texto(c, 130, 213, " Res. de Corte");
    c.Estilo_Fonte = Fonte_Negrito;
    // When LSmax is 0 the division is left to Texto_Quociente2 rather than done here. Example:
    // VL1Rd = 12, LSmax = 0.8 and VL2Rd = 5 give 15 + 5 = 20.00.
    const std::string vrd_corte = r.LSmax == 0 ? Texto_Quociente2(v.Tipo.VL1Rd, r.LSmax)
                                               : Texto_Fixo2(v.Tipo.VL1Rd / r.LSmax + v.Tipo.VL2Rd);
    Linha_Valor(c, 130, 218, " VRd, Corte =  ", vrd_corte, " kN /m");

    // The larger deflection of the spans, against the limits of the longer span.
    Seccao(c, 130, 227, 172, Em_1252(" E.L. de Deformação"), Cor_Seccao_Verde_Claro);
    c.Tamanho_Fonte = 8;
    c.Estilo_Fonte = Fonte_Negrito;
    c.EscreverEm(135, 236, "Dy");
    c.Estilo_Fonte = 0;
    // The text continues after the bold "Dy" in normal style. d2 is counted only when the slab has
    // two spans.
    c.Escrever(" , (max)  =  " + Texto_Fixo2(v.Dois_Tramos ? std::max(r.d1, r.d2) : r.d1) + "  mm");
    Linha_Valor(c, 145, 241, "L/400 = ", Texto_3_1(1000 * lm / 400), " mm");
    Linha_Valor(c, 145, 245, "L/300 = ", Texto_3_1(1000 * lm / 300), " mm");
    Linha_Valor(c, 145, 249, "L/250 = ", Texto_3_1(1000 * lm / 250), " mm");

    c.Tamanho_Fonte = 8;
    c.Estilo_Fonte = 0;
    // Written at y = 169, inside the picture box that runs from 119 to 183, under the type's
    // picture.
    c.EscreverEm(20, 169,
                 "    [  Espessura da Chapa S320GD+Z     : " +
                     std::string(tipo.Texto(Campo_Pavimento::ESPCHAPA)) + " mm  ]   ");

    // The verdicts.
    Seccao(c, 20, 199, 83, "  Resumo do Dimensionamento", Cor_Seccao_Petroleo, 12);
    c.Tamanho_Fonte = 10;
    // Each verdict line is a normal label, the level in bold and a normal closing bracket. The
    // style is left normal for the next line.
    auto veredicto = [&](int y, std::string_view rotulo, int nivel) {
        c.Estilo_Fonte = 0;
        Linha_Texto(c, 20, y, rotulo);
        c.Estilo_Fonte = Fonte_Negrito;
        c.Escrever(Em_1252(Rotulo_Nivel(nivel)));
        c.Estilo_Fonte = 0;
        c.Escrever(" ] ");
    };
    veredicto(212, "E.L.U. Resistência        [ ", r.Nivel_Resistencia);
    veredicto(220, "E.L.U. Corte Horizontal [ ", r.Nivel_Corte);
    veredicto(228, "E.L.U. Deformação       [ ", r.Nivel_Flecha);
    c.Estilo_Fonte = Fonte_Negrito;
    Linha_Texto(c, 20, 237, "Escoramento ( Distância, max ) :        ");
    c.Estilo_Fonte = 0;
    c.Escrever(v.Escoramento + " metros ");
    // This block appears only when the sheet's data exists. A negative prop-line count prints "-".
    if (v.Construcao) {
        // Under the table's distance, the spans computed for the sheet alone and the prop lines
        // the slab's own spans need.
        c.Tamanho_Fonte = 7;
        Linha_Texto(c, 20, 242,
                    "Calculado (chapa isolada): 1 vão " + Formatar_Fixo(v.Construcao->Um_Tramo.Vao, 0, 2) +
                        " m | 2 vãos " + Formatar_Fixo(v.Construcao->Dois_Tramos.Vao, 0, 2) +
                        " m | linhas de escoras: " +
                        (v.Linhas_Escoras >= 0 ? std::to_string(v.Linhas_Escoras) : std::string("-")));
    }

    c.Tamanho_Fonte = 7;
    Linha_Texto(c, 20, 246, "Para mais informações ver diagramas de esforços e dados do pavimento ");

    // The foot takes the same frame options as the top, so the logo box set above is used there.
    Desenhar_Moldura_Pe(c, registo, moldura);
}

void Imprimir_Dimensionamento(const Registo_Laje& registo, const TPavimento& tipo, int divisor_flecha,
                              TDimObject& dim, TReporte& reporte, Apresentacao_Reporte& apresentacao,
                              bool mostrar) {
    // The values are computed inside the busy window, and each call builds a fresh canvas that
    // becomes one page of type 1.
    Com_Espera(reporte, apresentacao, mostrar, [&] {
        const Valores_Dimensionamento v = Calcular_Dimensionamento(registo, tipo, divisor_flecha, dim);
        TZCanvas c;
        Desenhar_Dimensionamento(c, registo, tipo, v);
        Entregar_Pagina(reporte, c, TPagina(1, 0, 0));
    });
}

} // namespace orvalis
