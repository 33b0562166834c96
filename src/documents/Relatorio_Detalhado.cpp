/*
 * Gathers every result of a slab's design and prints them as a two-page detailed report.
 * Calcular_Detalhado runs the slab's analysis once and collects into Valores_Detalhado the
 * actions, loads, distribution reinforcement, the hogging supports with their top bars, the checks
 * in print order with the one that governs, and the unpropped construction stage.
 * Desenhar_Detalhado draws the first page (the type's data, actions against resistances,
 * materials, distribution reinforcement and the table of checks) and Desenhar_Detalhado_Calculos
 * the second (the method and the figures behind each check); both read the same Valores_Detalhado,
 * so the pages agree. Imprimir_Detalhado computes it from a copy of the request and delivers both
 * pages to the report. Texts are built in UTF-8 and turned into Windows-1252 before they reach the
 * canvas.
 */
#include "documents/Relatorio_Detalhado.hpp"

#include "analysis/Resumo_Resultados.hpp"
#include "analysis/U_Dim.hpp"
#include "catalogue/Pesquisa_Solucoes.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/Dados_Informativos.hpp"
#include "core/UN_Funcoes.hpp"
#include "core/UN_VarGlobal.hpp"
#include "documents/Fichas_Comum.hpp"
#include "documents/Moldura_Reporte.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

// The first 12 characters of a type's field.
std::string Doze(std::string_view texto) {
    // A text shorter than 12 characters comes back whole.
    return std::string(texto.substr(0, 12));
}

// One row of a column: bold label, then ": " and the value, then the unit.
struct Coluna {
    TZCanvas& c;
    int x_rotulo, x_valor, x_unidade, tamanho_rotulo;
    // Leaves the canvas at size 8, regular. Only the label goes through Em_1252; the value and
    // unit are written as passed, and an empty unit writes nothing.
    void Linha(int y, std::string_view rotulo_utf8, std::string_view valor, std::string_view unidade) {
        c.Tamanho_Fonte = tamanho_rotulo;
        c.Estilo_Fonte = Fonte_Negrito;
        c.EscreverEm(x_rotulo, y, Em_1252(rotulo_utf8));
        c.Tamanho_Fonte = 8;
        c.Estilo_Fonte = 0;
        c.EscreverEm(x_valor, y, ": " + std::string(valor));
        if (!unidade.empty()) c.EscreverEm(x_unidade, y, unidade);
    }
};

} // namespace

Armadura_Distribuicao Calcular_Armadura(const TPavimento& tipo, int classe_malha, double Medx, double MRd,
                                        double L) {
    Armadura_Distribuicao a;
    // The tabled area comes from the type's two fields with spaces removed, the slab's mesh class
    // and the rib spacing.
    a.At = Area_Por_Metro(Sem_Espacos(tipo.Texto(Campo_Pavimento::VIGOTAN)),
                          Sem_Espacos(tipo.Texto(Campo_Pavimento::NUMEROV)), classe_malha,
                          tipo.Espacamento_Vigotas());
    // The computed area needs a non-zero MRd and finite values. Up to a ratio of 0.501 it is half
    // the tabled area, above that the tabled area scaled by the ratio: with At = 200, Medx = 30
    // and MRd = 40 the ratio is 0.75 and Ac = 150; with Medx = 15 it is 0.375 and Ac = 100.
    if (MRd != 0 && std::isfinite(MRd) && std::isfinite(Medx)) {
        const double razao = Medx / MRd;
        const double ac = razao <= 0.501 ? 0.5 * a.At : Medx * a.At / MRd;
        // Rounded to the nearest integer; a result that is not finite or too big for an int leaves
        // Ac without a value.
        if (std::isfinite(ac) && std::fabs(ac) < 2e9) a.Ac = static_cast<int>(std::nearbyint(ac));
    }
    a.n = Numero_Intermedio(L);
    const Configuracao_Global& g = Var_Global();
    // The bar text follows the tabled area: up to 200 the first text, up to 300 the second, above
    // that the third.
    a.Texto = a.At <= 200 ? g.Texto_Armadura_8 : a.At <= 300 ? g.Texto_Armadura_10 : g.Texto_Armadura_12;
    return a;
}

bool Tem_Tipo_Escolhido(const Registo_Laje& registo) {
    return Tipo_Escolhido(registo);
}

// Ambos, and any value outside the enum, print the text for both spans.
std::string_view Descricao_Arranjo(Arranjo a) {
    switch (a) {
    case Arranjo::Tramo1:
        return "sobrecarga só no tramo 1";
    case Arranjo::Tramo2:
        return "sobrecarga só no tramo 2";
    case Arranjo::Ambos:
        break;
    }
    return "sobrecarga em ambos os tramos";
}

namespace {

// No action gives 0 even against no resistance; a zero, negative or non-finite resistance gives
// infinity. With an action of 30 and a resistance of 40 the ratio is 0.75.
double Razao_Verificacao(double accao, double resistencia) {
    if (accao == 0) return 0;
    return resistencia > 0 && std::isfinite(resistencia) ? accao / resistencia : INFINITY;
}

// The supports where the slab hogs, each with the top reinforcement designed for it: the interior
// support of two spans, then each restrained end with a hogging moment.
std::vector<Apoio_Detalhado> Apoios_Da_Laje(const Valores_Tipo& t, const Cargas_Laje& c,
                                            const Analise_Laje& a) {
    std::vector<Apoio_Detalhado> apoios;
    // An uncalculated slab has no supports.
    if (!a.Calculada) return apoios;
    auto juntar = [&](std::string nome, const Accao& med, bool verificado) {
        Apoio_Detalhado d;
        d.Nome = std::move(nome);
        d.Estacao = med.Estacao;
        // Hogging moments are negative in the analysis; the sign is flipped so Med is positive
        // where the slab hogs.
        d.Med = -med.Valor;
        d.Arranjo_Med = med.Arranjo_Governante;
        d.Armadura = Armadura_Do_Apoio(t, c, a, d.Estacao);
        // A support counts as checked only when asked to and when its moment really hogs.
        d.Verificado = verificado && d.Med > 0;
        apoios.push_back(std::move(d));
    };
    // The interior support is always listed on two spans so its bars are reported, but it is
    // checked only under the continuous method.
    if (a.Dois_Tramos) juntar("apoio interior", a.Med_Menos_Apoio, a.Metodo == Metodo_Dois_Tramos::Continua);
    const double k[2] = {c.kA, c.kB};
    const char* nomes[2] = {"apoio A", "apoio B"};
    // The ends are the first and last stations of the beam.
    const int estacoes[2] = {0, Estacoes_Viga - 1};
    for (int e = 0; e < 2; ++e)
        if (k[e] > 0 && a.Med_Menos_Extremo[e].Valor < 0) {
            Accao med = a.Med_Menos_Extremo[e];
            med.Estacao = estacoes[e];
            juntar(nomes[e], med, true);
        }
    return apoios;
}

// Every check of the verdicts, in the order the report prints them.
std::vector<Verificacao_Detalhado> Verificacoes_Da_Laje(const Valores_Tipo& t, const Cargas_Laje& c,
                                                        const Accoes_Laje& accoes,
                                                        const std::vector<Apoio_Detalhado>& apoios) {
    const Veredicto_Tipo& v = accoes.Veredicto;
    std::vector<Verificacao_Detalhado> r;
    // A numeric check: its ratio is derived from the action and resistance.
    auto juntar = [&](std::string nome, double accao, double resistencia, std::string unidade, bool passa) {
        r.push_back({std::move(nome),
                     accao,
                     resistencia,
                     std::move(unidade),
                     Razao_Verificacao(accao, resistencia),
                     passa,
                     {}});
    };
    // A note row has no numbers and always passes.
    auto nota = [&](std::string nome, std::string texto) {
        Verificacao_Detalhado d;
        d.Nome = std::move(nome);
        d.Nota = std::move(texto);
        d.Passa = true;
        r.push_back(std::move(d));
    };
    // The passes use strict comparisons: an action equal to its resistance fails.
    juntar("Flexão positiva", v.Med_Mais, t.MRd_Mais, "kN.m/m", v.Med_Mais < t.MRd_Mais);

    bool negativa = false;
    for (const Apoio_Detalhado& a : apoios) {
        const std::string nome = "Flexão negativa (" + a.Nome + ")";
        // An unchecked support gets a note only when it is the interior support under simply
        // supported spans; others add no row.
        if (!a.Verificado) {
            if (accoes.Analise.Metodo == Metodo_Dois_Tramos::Simplesmente_Apoiados &&
                a.Nome == "apoio interior")
                nota(nome, "não considerada: vãos simplesmente apoiados");
            continue;
        }
        negativa = true;
        // A section that does not read keeps the hogging resistance its catalogue states.
        const double mrd = a.Armadura.Mensagem.empty() ? a.Armadura.MRd_Menos : std::fabs(t.MRd_Menos);
        juntar(nome, a.Med, mrd, "kN.m/m", a.Med < mrd);
    }
    // The note appears only when there are no supports at all.
    if (!negativa && apoios.empty()) nota("Flexão negativa", "sem momento negativo");

    const double ved = std::max(std::fabs(v.Ved_Mais), std::fabs(v.Ved_Menos));
    // The larger shear magnitude is shown, but Ved+ is compared with VRd by sign and Ved- by
    // magnitude.
    juntar("Esforço transverso", ved, t.VRd, "kN/m", v.Ved_Mais < t.VRd && std::fabs(v.Ved_Menos) < t.VRd);
    juntar("Corte longitudinal (m-k)", v.Vmax, v.VlRd, "kN/m", v.Passa_Corte);
    // The limit is 1000·L/n in mm: a 4 m span with n = 250 allows 16 mm.
    const int n = accoes.Divisor_Flecha;
    if (c.Dois_Tramos()) {
        juntar("Flecha do tramo 1", v.d1, 1000 * c.L1 / n, "mm", Flecha_Admissivel(v.d1, 1000 * c.L1, n));
        juntar("Flecha do tramo 2", v.d2, 1000 * c.L2 / n, "mm", Flecha_Admissivel(v.d2, 1000 * c.L2, n));
    } else {
        juntar("Flecha", v.d1, 1000 * c.L1 / n, "mm", Flecha_Admissivel(v.d1, 1000 * c.L1, n));
    }

    // Cracking over the support that governs it, shown by the part of its ratio that governs: the
    // hogging moment against the bars' resistance, the minimum (or anti-crack) area against the
    // area of the bars, or the bar stress against the stress the crack-width rule allows.
    const Apoio_Detalhado* fis = nullptr;
    // The support whose station is the one that governs cracking; should two share it, the later
    // one is kept.
    for (const Apoio_Detalhado& a : apoios)
        if (a.Estacao == v.Apoio_Armadura) fis = &a;
    if (!v.Com_Armadura_Apoio || fis == nullptr) {
        nota("Fissuração", "sem momento negativo");
    } else {
        const std::string nome = "Fissuração (" + fis->Nome + ")";
        const Resultado_Armadura_Apoio& b = fis->Armadura;
        if (!b.Mensagem.empty()) {
            nota(nome, b.Mensagem);
            // A message row keeps the cracking verdict instead of the note's automatic pass.
            r.back().Passa = v.Passa_Fissuracao;
        } else {
            struct Parte {
                double Accao, Resistencia;
                const char* Unidade;
            };
            // The moment part counts as zero on an unchecked support, the stress part when there
            // is no stress limit.
            Parte partes[3] = {{b.As_Minima, b.As_Adoptada, "mm2/m"},
                               {fis->Verificado ? fis->Med : 0.0, b.MRd_Menos, "kN.m/m"},
                               {b.Sigma_s_Max > 0 ? b.Sigma_s : 0.0, b.Sigma_s_Max, "MPa"}};
            const Parte* maior = &partes[0];
            // The part with the highest ratio is shown, the first on a tie: areas 150 against 200
            // (0.75), moments 10 against 20 (0.5) and no stress limit (0) show the areas. The
            // verdict is still the cracking verdict as a whole.
            for (const Parte& k : partes)
                if (Razao_Verificacao(k.Accao, k.Resistencia) >
                    Razao_Verificacao(maior->Accao, maior->Resistencia))
                    maior = &k;
            juntar(nome, maior->Accao, maior->Resistencia, maior->Unidade, v.Passa_Fissuracao);
        }
    }
    return r;
}

} // namespace

Valores_Detalhado Calcular_Detalhado(const Registo_Laje& registo, const TPavimento& tipo,
                                     const Tabela_Chapas& chapas) {
    // The slab's one analysis, as the results page and the design summary print it; the span of
    // the limits and of the rib count is the span of the deflection limit.
    auto dim = std::make_unique<TDimObject>();
    Valores_Detalhado v;
    v.Accoes = Accoes_Da_Laje(*dim, registo, tipo);
    const Accoes_Laje& a = v.Accoes;
    v.Cargas = Cargas_Da_Laje(registo);
    v.Medx = a.Medx;
    v.Vedx = a.Vedx;
    v.Mser = a.Mser;
    v.Dy = a.Dy;
    v.L = a.L;
    v.Divisor_Flecha = a.Divisor_Flecha;
    // Two spans report the analysed length; one span reports the record's span measure.
    v.Vao_Calculo = a.Dois_Tramos ? a.L : registo.Medidas[Medida_Vao_Calculo].Valor;
    v.Armadura = Calcular_Armadura(tipo, registo.Classe_Malha, v.Medx, tipo.MRd(), v.L);

    const Valores_Tipo t = Valores_Tipo::De(tipo);
    // An uncalculated slab keeps no supports and no checks.
    if (a.Calculada) {
        v.Apoios = Apoios_Da_Laje(t, v.Cargas, a.Analise);
        v.Verificacoes = Verificacoes_Da_Laje(t, v.Cargas, a, v.Apoios);
    }
    // The governing check is the numeric one with the highest ratio, NaN counted as infinite, the
    // earlier one kept on a tie; note rows are skipped.
    double maior = -1;
    for (std::size_t i = 0; i < v.Verificacoes.size(); ++i) {
        const Verificacao_Detalhado& k = v.Verificacoes[i];
        if (!k.Nota.empty()) continue;
        const double r = std::isnan(k.Razao) ? INFINITY : k.Razao;
        if (r > maior) {
            maior = r;
            v.Condicionante = static_cast<int>(i);
        }
    }
    // Construction data is optional; the prop lines are counted only when it exists, with a second
    // span of 0 for a single span.
    v.Construcao = Fase_Construcao_Do_Tipo(tipo, chapas);
    if (v.Construcao)
        v.Linhas_Escoras =
            Linhas_De_Escoras(v.Cargas.L1, v.Cargas.Dois_Tramos() ? v.Cargas.L2 : 0.0, *v.Construcao);
    return v;
}

namespace {

// A number with `decimais` decimals and no padding; the dash when it has no value.
std::string Fixo(double v, int decimais = 2) {
    // Non-finite values print the dash. A value that would round to zero becomes 0 so it never
    // prints as "-0.00": with 2 decimals, anything under 0.005 in size.
    if (!std::isfinite(v)) return std::string(Traco_Sem_Valor);
    if (std::fabs(v) < 0.5 * std::pow(10.0, -decimais)) v = 0;
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", decimais, v);
    return b;
}

// Mass of steel, kg per mm2 of section and metre of length.
constexpr double Massa_Aco = 7850e-6;
// Gravity, to give the sheet's weight (kN/m2) as a mass.
constexpr double Gravidade = 9.81;

// Mass of the top bars over every hogging support, per m2 of the slab (kg/m2).
double Massa_Varoes_Apoio(const Valores_Detalhado& v) {
    // Only supports whose bars were designed add mass: 200 mm2/m of bars 2 m long weigh 200 · 2 ·
    // 0.00785 = 3.14 kg per metre of width, which over a slab 8 m long is 0.39 kg/m2. A slab of no
    // length gives 0.
    double kg = 0;
    for (const Apoio_Detalhado& a : v.Apoios)
        if (a.Armadura.Mensagem.empty()) kg += a.Armadura.As_Adoptada * a.Armadura.Comprimento * Massa_Aco;
    return v.Cargas.L > 0 ? kg / v.Cargas.L : 0.0;
}

// The checks as a table: name, action, resistance, unit, ratio and verdict, then the governing
// check. Size 7, one row each 4 mm from y.
void Tabela_Verificacoes(TZCanvas& c, const Valores_Detalhado& v, int x1, int x2, int y) {
    c.Tamanho_Fonte = 7;
    c.Estilo_Fonte = Fonte_Negrito;
    // Action, resistance and ratio are right-aligned on their x; unit and verdict start at theirs.
    const int x_accao = x1 + 78, x_resistencia = x1 + 96, x_unidade = x1 + 98, x_razao = x1 + 122,
              x_veredicto = x1 + 126;
    c.EscreverEm(x1, y, Em_1252("Verificação"));
    Escrever_Direita(c, x_accao, y, Em_1252("Acção"));
    Escrever_Direita(c, x_resistencia, y, Em_1252("Resist."));
    Escrever_Direita(c, x_razao, y, Em_1252("Razão"));
    c.Largura_Caneta = 1;
    // A rule under the headings, then the rows from one unit below it.
    c.Linha(x1, y + 4, x2, y + 4);
    y += 5;
    for (std::size_t i = 0; i < v.Verificacoes.size(); ++i, y += 4) {
        const Verificacao_Detalhado& k = v.Verificacoes[i];
        // The governing row is bold, every other regular.
        c.Estilo_Fonte = static_cast<int>(i) == v.Condicionante ? Fonte_Negrito : 0;
        c.EscreverEm(x1, y, Em_1252(k.Nome));
        if (!k.Nota.empty()) {
            c.Estilo_Fonte = Fonte_Italico;
            // A note is italic and starts a little left of the action column, in place of the
            // numbers.
            c.EscreverEm(x_accao - 14, y, Em_1252(k.Nota));
            continue;
        }
        Escrever_Direita(c, x_accao, y, Fixo(k.Accao));
        Escrever_Direita(c, x_resistencia, y, Fixo(k.Resistencia));
        c.EscreverEm(x_unidade, y, Em_1252(k.Unidade));
        Escrever_Direita(c, x_razao, y, Fixo(k.Razao));
        c.EscreverEm(x_veredicto, y, k.Passa ? "Verifica" : Em_1252("Não verifica"));
    }
    c.Estilo_Fonte = Fonte_Negrito;
    // A negative index means there was no numeric check, which the page reports as an uncalculated
    // slab.
    if (v.Condicionante >= 0) {
        const Verificacao_Detalhado& k = v.Verificacoes[static_cast<std::size_t>(v.Condicionante)];
        c.EscreverEm(x1, y + 1, Em_1252("Verificação condicionante: " + k.Nome + ", razão " + Fixo(k.Razao)));
    } else {
        c.EscreverEm(x1, y + 1, Em_1252("Sem verificações: a laje não foi calculada"));
    }
    // The canvas is left regular for the caller.
    c.Estilo_Fonte = 0;
}

} // namespace

void Desenhar_Detalhado(TZCanvas& c, const Registo_Laje& registo, const TPavimento& tipo,
                        const Valores_Detalhado& v) {
    Opcoes_Moldura moldura;
    moldura.Titulo = std::string(Titulo_Detalhado);
    Desenhar_Moldura_Topo(c, moldura);

    // The maker's logo, the type's picture and name.
    const fs::path fabricante = Logo_Fabricante();
    c.Imagens_Empacotadas = false;
    // The logo is drawn only when a path was found.
    if (!fabricante.empty()) c.Imagem(15, 33, 50, 46, fabricante.string());
    Caixa_Sombreada(c, 53, 33, 155, 100);
    Imagem_E_Nome_Tipo(c, tipo, 54, 34, 154, 84, 55, 91);

    // Every check, and the one that governs.
    Caixa_Sombreada(c, 22, 104, 188, 154);
    // The table of checks fills the shaded box under the type's picture.
    Tabela_Verificacoes(c, v, 25, 185, 106);

    const Rotulos_Unidades_Relatorio& u = Var_Global().Rotulos_Unidades;
    // Type fields are cut to 12 characters to fit the value column.
    auto campo = [&](Campo_Pavimento f) { return Doze(tipo.Texto(f)); };

    // Left column: the type's data.
    Coluna esquerda{c, 22, 47, 61, 9};
    // Each section heading is followed by rows 5 units apart, starting 11 below it.
    Seccao(c, 21, 159, 60, Em_1252("Dados Mecânicos"), Cor_Seccao_Vermelha);
    esquerda.Linha(170, "MRd", campo(Campo_Pavimento::MRD), "( kN.m/m )");
    esquerda.Linha(175, "VRd", campo(Campo_Pavimento::VRD), "( kN   /m )");
    esquerda.Linha(180, "Mcr", campo(Campo_Pavimento::MFCTK), "( kN.m/m )");
    esquerda.Linha(185, "EI", campo(Campo_Pavimento::EI), "( kN.m2/m )");
    Seccao(c, 21, 194, 60, Em_1252("Dados Geométricos"), Cor_Seccao_Verde);
    esquerda.Linha(205, "Altura", campo(Campo_Pavimento::ALTURA), u.mm);
    esquerda.Linha(210, "Lâmina", campo(Campo_Pavimento::ALTURAAB), u.mm);
    esquerda.Linha(215, "Nervuras", campo(Campo_Pavimento::DEVIGOTAS), u.mm);
    esquerda.Linha(220, "Peso Próprio", campo(Campo_Pavimento::PESOM2), "( kN / m2 )");
    // Quantities per m2 of slab: the sheet's mass, the top bars over the supports, the concrete.
    Seccao(c, 21, 227, 60, "Q. Materiais", Cor_Seccao_Azul);
    // The sheet's weight in kN/m2 times 1000 over g gives kg/m2: 0.1 kN/m2 becomes 10.19.
    esquerda.Linha(238, "Chapa", Fixo(tipo.Numero(Campo_Pavimento::PESOCHAPAM2) * 1000 / Gravidade),
                   "( kg / m2 )");
    esquerda.Linha(243, "Varões", Fixo(Massa_Varoes_Apoio(v)), "( kg / m2 )");
    esquerda.Linha(248, "Betão", Sem_Brancos_Fora(campo(Campo_Pavimento::QBETAO)), u.Litros_m2);

    // Middle column: design actions against the resistances.
    const Configuracao_Global& g = Var_Global();
    Coluna meio{c, 90, 110, 128, 8};
    Seccao(c, 90, 159, 144, Em_1252("E.L.U. de Resistência"), Cor_Seccao_Verde_Claro);
    // These labels are kept in Windows-1252, so they are turned into UTF-8 first; Linha turns
    // labels back into Windows-1252.
    meio.Linha(170, Win1252_Para_Utf8(g.Texto_Vedx_Max), Texto_Fixo2(v.Vedx), "kN /m");
    meio.Linha(180, "VRd", Texto_Fixo2(tipo.VRd()), "kN /m");
    meio.Linha(190, Win1252_Para_Utf8(g.Texto_Medx_Max), Texto_Fixo2(v.Medx), "kN.m/m");
    meio.Linha(200, "MRd", Texto_Fixo2(tipo.MRd()), "kN.m/m");

    // Right column: the service moment against the cracking moment, and the deflection.
    Coluna direita{c, 150, 170, 185, 8};
    Seccao(c, 150, 159, 196, Em_1252("Momento de fendilhação"), Cor_Seccao_Verde_Claro, 9);
    direita.Linha(170, "Mser(max)", Texto_Fixo2(v.Mser), "kN.m/m");
    direita.Linha(176, "Mcr", Texto_Fixo2(tipo.Mfctk()), "kN.m/m");
    Seccao(c, 150, 183, 196, Em_1252(" E.L. de Deformação"), Cor_Seccao_Verde_Claro);
    c.Tamanho_Fonte = 8;
    c.Estilo_Fonte = Fonte_Negrito;
    // Dy is written by hand so " (max)" can follow it, still bold, at the canvas's current
    // position.
    c.EscreverEm(150, 194, "Dy");
    c.Escrever(" (max)");
    c.Estilo_Fonte = 0;
    c.EscreverEm(170, 194, ": " + Texto_Fixo2(v.Dy));
    c.EscreverEm(185, 194, "mm");
    // The limit in mm: a 4 m span with n = 250 prints 16.00.
    direita.Linha(200, "L/" + std::to_string(v.Divisor_Flecha), Texto_Fixo2(1000 * v.L / v.Divisor_Flecha),
                  "mm");

    // Materials of the slab: the type's reinforcing steel and concrete, the slab's mesh, the deck
    // sheet.
    Seccao(c, 150, 214, 196, "Materiais", Cor_Seccao_Ocre);
    direita.Linha(225, "Aço", Sem_Espacos(tipo.Texto(Campo_Pavimento::ACO)), "");
    direita.Linha(231, "Malha", Sem_Espacos(registo.Malha_Texto.Ver()), "");
    direita.Linha(237, "Betão",
                  Classe_Betao_Impressa(tipo.Texto(Campo_Pavimento::BETAOT), registo.Betao_Texto.Ver()), "");
    direita.Linha(243, "Chapa", Sem_Espacos(tipo.Texto(Campo_Pavimento::ESPCHAPA)) + " mm", "");

    // Distribution reinforcement.
    const Armadura_Distribuicao& a = v.Armadura;
    // The two columns differ only in where the value starts.
    Coluna vaos{c, 90, 119, 0, 8};
    Coluna areas{c, 90, 115, 0, 8};
    Seccao(c, 90, 214, 144, Em_1252("Armadura de Distribuição"), Cor_Seccao_Petroleo);
    vaos.Linha(225, "Vão Calculado", Texto_4_2(v.Vao_Calculo) + " Metros", "");
    vaos.Linha(230, "Vão a Considerar", Texto_4_2(v.L) + " Metros", "");
    areas.Linha(236, "Distr. Tabela", std::to_string(a.At) + " ( mm2 / m )", "");
    // With no computed area the dash is printed.
    areas.Linha(241, "Distr. Calc",
                (a.Ac ? std::to_string(*a.Ac) : std::string(Traco_Sem_Valor)) + " ( mm2 / m )", "");
    // The count and the bar text appear only when n is above 1.
    if (a.n > 1) {
        areas.Linha(246, "  ", std::to_string(a.n), "");
        areas.Linha(251, " ", a.Texto, "");
    }

    Desenhar_Moldura_Pe(c, registo, moldura);
}

namespace {

// A text of the page in Windows-1252, the signs that code page lacks written out.
std::string Texto_Folha(std::string texto) {
    // "σs" comes before "σ" so the whole pair turns into one word.
    static constexpr std::pair<std::string_view, std::string_view> sinais[] = {
        {"≤", "<="}, {"≥", ">="}, {"σs", "tensão"}, {"σ", "tensão"}, {"γQ", "coeficiente"}};
    for (const auto& [de, para] : sinais)
        for (std::size_t i = texto.find(de); i != std::string::npos; i = texto.find(de, i + para.size()))
            texto.replace(i, de.size(), para);
    return Em_1252(texto);
}

// The rows of the second page: a bold label at x, its text at x_texto, 4 mm apart, size 7.
struct Folha_Calculos {
    // y is the cursor of the page: each section and row moves it down, from 28.
    TZCanvas& c;
    int y = 28;
    static constexpr int x = 22, x_texto = 55, x2 = 196;
    // A section takes 2 units above its heading and 10 below it.
    void Seccao_Nova(std::string_view titulo_utf8, TCor cor) {
        y += 2;
        Seccao(c, x - 1, y, x2, Em_1252(titulo_utf8), cor, 9);
        y += 10;
    }
    void Linha(std::string_view rotulo_utf8, const std::string& texto_utf8) {
        c.Tamanho_Fonte = 7;
        c.Estilo_Fonte = Fonte_Negrito;
        c.EscreverEm(x, y, Em_1252(rotulo_utf8));
        c.Estilo_Fonte = 0;
        c.EscreverEm(x_texto, y, Texto_Folha(texto_utf8));
        y += 4;
    }
};

// 0.3 prints as "30 %".
std::string Percentagem(double k) {
    return Fixo(100 * k, 0) + " %";
}

} // namespace

void Desenhar_Detalhado_Calculos(TZCanvas& c, const Registo_Laje& registo, const TPavimento& tipo,
                                 const Valores_Detalhado& v) {
    Opcoes_Moldura moldura;
    moldura.Titulo = std::string(Titulo_Detalhado);
    Desenhar_Moldura_Topo(c, moldura);

    const Cargas_Laje& k = v.Cargas;
    const Analise_Laje& an = v.Accoes.Analise;
    const Veredicto_Tipo& r = v.Accoes.Veredicto;
    const Valores_Tipo t = Valores_Tipo::De(tipo);
    const bool dois = k.Dois_Tramos();
    Folha_Calculos f{c};
    // Arrangements are named only on two spans; one span has just one.
    auto arranjo = [&](Arranjo a) {
        return dois ? "   (" + std::string(Descricao_Arranjo(a)) + ")" : std::string();
    };

    // How the slab is analysed.
    f.Seccao_Nova("Método de cálculo", Cor_Seccao_Vermelha);
    f.Linha("Laje", dois ? "2 tramos, L1 = " + Fixo(k.L1) + " m, L2 = " + Fixo(k.L2) + " m"
                         : "1 tramo, L = " + Fixo(k.L1) + " m");
    // Partial restraint is reported as soon as either end has a positive factor.
    f.Linha("Apoios extremos", k.kA > 0 || k.kB > 0 ? "encastramento parcial: apoio A " + Percentagem(k.kA) +
                                                          ", apoio B " + Percentagem(k.kB)
                                                    : "simplesmente apoiados");
    if (dois) {
        if (an.Metodo == Metodo_Dois_Tramos::Simplesmente_Apoiados) {
            f.Linha("Dimensionamento", "vãos simplesmente apoiados (EN 1994-1-1 9.4.2(5)), armadura "
                                       "anti-fendilhação sobre o apoio interior (9.8.1(2))");
            f.Linha("Redistribuição", "nenhuma");
        } else {
            f.Linha("Dimensionamento", "laje contínua sobre o apoio interior");
            f.Linha("Redistribuição", "Redistribuição de " + Percentagem(an.Redistribuicao) +
                                          " do momento no apoio interior (EN 1994-1-1 9.4.2(3): até 30 %)");
            f.Linha("", "momento elástico no apoio " + Fixo(an.Momento_Apoio_Elastico) +
                            " kN.m/m; momentos nos vãos em equilíbrio com o momento redistribuído");
        }
        f.Linha("Sobrecarga",
                "1.5 x sobrecarga em ambos os tramos, só no tramo 1 e só no tramo 2 (EN 1990 6.4.3.2)");
        f.Linha("", "acções de cálculo: envolvente dos três arranjos");
    } else {
        f.Linha("Sobrecarga", "1.5 x sobrecarga sobre o tramo");
    }
    f.Linha("Limite de flecha", "L/" + std::to_string(v.Divisor_Flecha));

    // Bending and vertical shear, each action with the arrangement that gives it.
    f.Seccao_Nova("Flexão e esforço transverso (E.L.U.)", Cor_Seccao_Verde_Claro);
    if (dois) {
        f.Linha("Med+ tramo 1", Fixo(an.Med_Mais_Tramo[0].Valor) + " kN.m/m" +
                                    arranjo(an.Med_Mais_Tramo[0].Arranjo_Governante));
        f.Linha("Med+ tramo 2", Fixo(an.Med_Mais_Tramo[1].Valor) + " kN.m/m" +
                                    arranjo(an.Med_Mais_Tramo[1].Arranjo_Governante));
    } else {
        f.Linha("Med+", Fixo(r.Med_Mais) + " kN.m/m");
    }
    // The ratio is recomputed here from the same values the check used.
    f.Linha("MRd+", Fixo(t.MRd_Mais) + " kN.m/m, razão " + Fixo(Razao_Verificacao(r.Med_Mais, t.MRd_Mais)));
    if (v.Apoios.empty()) f.Linha("Med-", "sem momento negativo");
    for (const Apoio_Detalhado& a : v.Apoios) {
        // -a.Med prints the moment with its hogging sign, negative.
        std::string texto = Fixo(-a.Med) + " kN.m/m";
        // An unchecked support, designed bars with their resistance and ratio, or the catalogue
        // value when the design gave a message.
        if (!a.Verificado)
            texto += ", não verificado: vãos simplesmente apoiados";
        else if (a.Armadura.Mensagem.empty())
            texto += "; MRd- " + Fixo(a.Armadura.MRd_Menos) + " com " + a.Armadura.Armadura + ", razão " +
                     Fixo(Razao_Verificacao(a.Med, a.Armadura.MRd_Menos));
        else
            texto += "; MRd- " + Fixo(std::fabs(t.MRd_Menos)) + " do catálogo";
        f.Linha("Med- " + a.Nome, texto + arranjo(a.Arranjo_Med));
    }
    f.Linha("Ved+", Fixo(r.Ved_Mais) + " kN/m" + arranjo(r.Arranjo_Ved_Mais));
    f.Linha("Ved-", Fixo(r.Ved_Menos) + " kN/m" + arranjo(r.Arranjo_Ved_Menos));
    f.Linha("VRd",
            Fixo(t.VRd) + " kN/m, razão " +
                Fixo(Razao_Verificacao(std::max(std::fabs(r.Ved_Mais), std::fabs(r.Ved_Menos)), t.VRd)));

    // Longitudinal shear by the m-k rule.
    f.Seccao_Nova("Corte longitudinal (método m-k)", Cor_Seccao_Verde_Claro);
    // Ls is printed with 3 decimals, the same as in the Vl,Rd formula below.
    f.Linha("Ls", Fixo(r.LSmax, 3) + " m" + arranjo(r.Arranjo_Corte));
    f.Linha("Vl,Ed", Fixo(r.Vmax) + " kN/m");
    // The formula is printed with its own numbers, so the reader can redo the resistance.
    f.Linha("Vl,Rd", "VL1Rd / Ls + VL2Rd = " + Fixo(t.VL1Rd) + " / " + Fixo(r.LSmax, 3) + " + " +
                         Fixo(t.VL2Rd) + " = " + Fixo(r.VlRd) + " kN/m, razão " +
                         Fixo(Razao_Verificacao(r.Vmax, r.VlRd)));

    // Deflection of each span against the chosen limit.
    f.Seccao_Nova("Deformação (combinação quase-permanente)", Cor_Seccao_Verde_Claro);
    const std::string limite = "L/" + std::to_string(v.Divisor_Flecha);
    auto flecha = [&](std::string_view rotulo, double d, double L, Arranjo a) {
        // Same limit as the check: 1000·L/n mm for each span.
        const double lim = 1000 * L / v.Divisor_Flecha;
        f.Linha(rotulo, Fixo(d) + " mm; " + limite + " = " + Fixo(lim) + " mm, razão " +
                            Fixo(Razao_Verificacao(d, lim)) + arranjo(a));
    };
    flecha(dois ? "Flecha tramo 1" : "Flecha", r.d1, k.L1, r.Arranjo_Flecha[0]);
    if (dois) flecha("Flecha tramo 2", r.d2, k.L2, r.Arranjo_Flecha[1]);
    f.Linha("Mser", Fixo(r.Mser) + " kN.m/m; momento de fendilhação Mcr = " + Fixo(t.Mfctk) + " kN.m/m");

    // The top reinforcement of every hogging support and its crack rule.
    f.Seccao_Nova("Fissuração e armadura de apoio", Cor_Seccao_Petroleo);
    if (v.Apoios.empty()) f.Linha("Armadura de apoio", "nenhuma: sem momento negativo");
    for (const Apoio_Detalhado& a : v.Apoios) {
        const Resultado_Armadura_Apoio& b = a.Armadura;
        std::string nome = a.Nome;
        // Support names are non-empty literals, so the first letter can be capitalised in place.
        nome[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(nome[0])));
        if (!b.Mensagem.empty()) {
            f.Linha(nome, b.Mensagem);
            continue;
        }
        f.Linha(nome, b.Armadura + " (" + Fixo(b.As_Adoptada, 0) + " mm2/m), comprimento " +
                          Fixo(b.Comprimento) + " m (" + Fixo(b.Comprimento_Esquerda) + " + " +
                          Fixo(b.Comprimento_Direita) + ", amarração " + Fixo(b.Amarracao) + " m)");
        // Only the interior support of simply supported spans is not continuous; it prints the
        // anti-crack minimum instead of the resistance area and crack-width rule.
        const bool continua =
            !(a.Nome == "apoio interior" && an.Metodo == Metodo_Dois_Tramos::Simplesmente_Apoiados);
        std::string resistencia = "resistência " + Fixo(b.As_Resistencia, 0);
        // A zero resistance area under a hogging moment means no area was enough.
        if (a.Med > 0 && b.As_Resistencia == 0) resistencia = "resistência: nenhuma área basta";
        f.Linha("  As necessária",
                Fixo(b.As_Necessaria, 0) + " mm2/m (" +
                    (continua ? resistencia + "; mínima " + Fixo(b.As_Minima, 0) + ", EN 1992-1-1 7.3.2"
                              : "anti-fendilhação " + Fixo(b.As_Minima, 0) + ", EN 1994-1-1 9.8.1(2)") +
                    ")");
        const std::string veredicto =
            std::string(b.Passa ? "verifica" : "não verifica") + ", razão " + Fixo(b.Razao) +
            (r.Com_Armadura_Apoio && a.Estacao == r.Apoio_Armadura ? ", condiciona" : "");
        f.Linha("  Fissuração",
                (continua && !b.Wk_Regra.empty() ? b.Wk_Regra + "; " : std::string()) + veredicto);
    }

    // The deck sheet alone under the wet concrete.
    f.Seccao_Nova("Fase construtiva (chapa sem escoramento)", Cor_Seccao_Ocre);
    if (v.Construcao) {
        auto vao = [&](const Vao_Construcao& x) {
            return Fixo(x.Vao) + " m" +
                   (x.Governa ? " (condiciona: " + std::string(Nome_Verificacao(*x.Governa)) + ")"
                              : std::string());
        };
        f.Linha("Chapa", Sem_Espacos(tipo.Texto(Campo_Pavimento::ESPCHAPA)) + " mm " +
                             Sem_Brancos_Fora(tipo.Texto(Campo_Pavimento::TIJOLEIRAT)));
        f.Linha("Vão sem escoras", "1 vão: " + vao(v.Construcao->Um_Tramo));
        f.Linha("", "2 vãos contínuos: " + vao(v.Construcao->Dois_Tramos));
        // A negative count means no span passes unpropped.
        f.Linha("Linhas de escoras", v.Linhas_Escoras >= 0 ? std::to_string(v.Linhas_Escoras)
                                                           : std::string("nenhum vão passa sem escoras"));
    } else {
        f.Linha("Vão sem escoras", "sem dados da chapa de " +
                                       Sem_Espacos(tipo.Texto(Campo_Pavimento::ESPCHAPA)) +
                                       " mm na tabela de chapas");
    }

    Desenhar_Moldura_Pe(c, registo, moldura);
}

void Imprimir_Detalhado(const Pedido_Detalhado& pedido, TReporte& reporte,
                        Apresentacao_Reporte& apresentacao) {
    // The writer works on its own copy of the request.
    const auto copia = std::make_unique<Pedido_Detalhado>(pedido);
    Com_Espera(reporte, apresentacao, copia->Mostrar, [&] {
        // Both pages are drawn from one set of values, so they cannot disagree.
        const Valores_Detalhado v = Calcular_Detalhado(copia->Registo, copia->Tipo);
        TZCanvas c;
        Desenhar_Detalhado(c, copia->Registo, copia->Tipo, v);
        // Each page is delivered as soon as it is drawn, before the canvas is used for the next
        // one.
        Entregar_Pagina(reporte, c, TPagina(1, 0, 0));
        Desenhar_Detalhado_Calculos(c, copia->Registo, copia->Tipo, v);
        Entregar_Pagina(reporte, c, TPagina(1, 0, 0));
    });
}

} // namespace orvalis
