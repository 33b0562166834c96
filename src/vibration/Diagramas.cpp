/*
 * Computes everything the slab's diagrams window draws, then turns it into chart models.
 * Calcular_Diagramas builds three load combinations from the record and the chosen slab type, runs
 * the beam solver once for each, and adds the design envelope and the modal analysis. All of it
 * lands in one Dados_Diagramas. Grafico_Diagrama then reads that data, without recomputing it, for
 * any of six diagrams; the mode diagram can be redrawn with each new amplitude. Grafico_Conforto
 * is separate: it maps a ready OMRMS90 comfort chart's zones and arrows onto the same chart model.
 */
#include "vibration/Diagramas.hpp"

#include "core/UN_Funcoes.hpp"

#include <cmath>

namespace orvalis {
namespace {

// Two spans use the full solver. One span passes zeros for every second-span value. f and m
// receive outputs that these callers never read.
void Correr(Resultado_Viga& r, double EI1, double EI2, const Cargas_Laje& c, double W1, double W2, double q1,
            double q2) {
    double f = 0, m = 0;
    if (c.Dois_Tramos())
        Calcular_Viga(r, f, m, EI1, EI2, c.L1, c.L2, c.a[0], c.a[1], W1, W2, q1, q2);
    else
        Calcular_Viga1Tramo(r, f, m, EI1, EI2, c.L1, 0, c.a[0], 0, W1, 0, q1, 0);
}

// Colours of the series.
constexpr Cor_Grafico Azul{20, 90, 200}, Cinzento{130, 130, 130}, Vermelho{200, 40, 30}, Roxo{130, 50, 160},
    Verde{20, 140, 60}, Laranja{230, 120, 0}, Preto{30, 30, 30};

// The abscissa of every station.
std::vector<double> Abcissas(const Resultado_Viga& r) {
    // Copies the abscissa block into an owned vector. Grafico_Diagrama stores it as the chart's
    // station positions.
    const auto x = Bloco(r, Bloco_Abcissa);
    return {x.begin(), x.end()};
}

// factor rescales each value for its axis: 100 for the shear span and 1000 for the millimetre
// deflection. Every other block is drawn at 1.
Serie_Grafico Curva(const Resultado_Viga& r, Bloco_Viga bloco, double factor, Cor_Grafico cor,
                    std::string_view nome) {
    Serie_Grafico s;
    s.Nome = nome;
    const auto x = Bloco(r, Bloco_Abcissa);
    const auto v = Bloco(r, bloco);
    s.Pontos.reserve(Estacoes_Viga + 2);
    // The shear jumps at the interior support of two spans: its station is drawn as the two faces,
    // left then right, in place of their mean.
    const bool corte = bloco == Bloco_Corte || bloco == Bloco_Corte_Calculo;
    // For any non-shear block, apoio stays 0 and no station splits. faces is then never read.
    const int apoio = corte ? r.Apoio.Estacao : 0;
    const double* faces = bloco == Bloco_Corte ? r.Apoio.Corte : r.Apoio.Corte_Calculo;
    // With a support at station k, the series gets one extra point: station k appears twice, at
    // the same x, with the left and right face values.
    for (int i = 0; i < Estacoes_Viga; ++i) {
        const double xi = x[static_cast<std::size_t>(i)];
        if (apoio > 0 && i == apoio) {
            s.Pontos.push_back({xi, factor * faces[0]});
            s.Pontos.push_back({xi, factor * faces[1]});
        } else {
            s.Pontos.push_back({xi, factor * v[static_cast<std::size_t>(i)]});
        }
    }
    s.Cor = cor;
    s.Estacoes = true;
    return s;
}

// Points each with its label, joined by a dashed line (resistances, limits).
Serie_Grafico Pontos_Rotulados(std::string_view nome, std::vector<Ponto_Grafico> pontos,
                               std::vector<std::string> rotulos, Cor_Grafico cor, Traco_Serie traco) {
    // Labels pair with points by index, so the two vectors should have the same length.
    Serie_Grafico s;
    s.Nome = nome;
    s.Pontos = std::move(pontos);
    s.Rotulos = std::move(rotulos);
    s.Cor = cor;
    s.Traco = traco;
    s.Espessura = 1.6;
    s.Marcador = Marcador_Serie::Circulo;
    return s;
}

// Supports A, B and, for two spans, C on the top axis.
Serie_Grafico Apoios(const Dados_Diagramas& d) {
    // Drawn on the top axis, outside the legend, as unjoined triangles. A sits at 0, B at L1, and
    // C at Lt only for two spans.
    Serie_Grafico s;
    s.Nome = Serie_Apoios;
    s.Pontos = {{0, 0}, {d.Cargas.L1, 0}};
    s.Rotulos = {"A", "B"};
    if (d.Cargas.Dois_Tramos()) {
        s.Pontos.push_back({d.Lt, 0});
        s.Rotulos.push_back("C");
    }
    s.Cor = Preto;
    s.Traco = Traco_Serie::Nenhum;
    s.Marcador = Marcador_Serie::Triangulo;
    s.Na_Legenda = false;
    s.Eixo_Superior = true;
    return s;
}

Modelo_Grafico Com_Eixos(std::string_view titulo, std::string_view x, std::string_view y) {
    Modelo_Grafico g;
    // The title is a list of lines; a single line here.
    g.Titulo = {std::string(titulo)};
    g.Eixo_X.Titulo = x;
    g.Eixo_Y.Titulo = y;
    return g;
}

// The design envelope of the slab's one analysis (imposed load on both spans and on each alone,
// restrained ends, redistribution): its largest and its smallest value at each station.
void Envolvente(Modelo_Grafico& g, const Dados_Diagramas& d, const std::array<double, Estacoes_Viga>& maximo,
                const std::array<double, Estacoes_Viga>& minimo, std::string_view nome) {
    const Analise_Laje& a = d.Envolvente;
    // An analysis that was not calculated adds no envelope series.
    if (!a.Calculada) return;
    // k = 0 draws the maxima in orange and k = 1 the minima in purple. Both use the analysis's own
    // abscissae a.x, not those of the ELU run.
    for (int k = 0; k < 2; ++k) {
        Serie_Grafico s;
        s.Nome = std::string(nome) + (k == 0 ? " máx." : " mín.");
        const auto& v = k == 0 ? maximo : minimo;
        for (int i = 0; i < Estacoes_Viga; ++i)
            s.Pontos.push_back({a.x[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(i)]});
        s.Cor = k == 0 ? Laranja : Roxo;
        s.Traco = Traco_Serie::Tracejado;
        s.Espessura = 1.5;
        s.Estacoes = true;
        g.Series.push_back(std::move(s));
    }
}

void Corte(Modelo_Grafico& g, const Dados_Diagramas& d) {
    g.Series.push_back(Curva(d.ELU, Bloco_Corte, 1, Cinzento, "Esforço de Cálculo"));
    g.Series.back().Traco = Traco_Serie::Pontilhado;
    g.Series.back().Espessura = 1.5;
    g.Series.push_back(Curva(d.ELU, Bloco_Corte_Calculo, 1, Azul, "Esforço Ved"));
    g.Series.back().Preencher = Preenchimento_Serie::Ate_Zero;
    Envolvente(g, d, d.Envolvente.V_Max, d.Envolvente.V_Min, "Envolvente Ved");
    // The dashed lines are the type's shear resistance, labelled as such: the design shear is the
    // blue curve they bound.
    const double VRd = d.Tipo.VRd, Lt = d.Lt;
    g.Series.push_back(Pontos_Rotulados("Maximo +", {{0, VRd}, {Lt, VRd}}, {"VRd", "VRd"}, Vermelho,
                                        Traco_Serie::Tracejado));
    g.Series.push_back(Pontos_Rotulados("Maximo -", {{0, -VRd}, {Lt, -VRd}}, {"VRd", "VRd"}, Vermelho,
                                        Traco_Serie::Tracejado));
}

void Momentos(Modelo_Grafico& g, const Dados_Diagramas& d) {
    // The moment axis is inverted, so positive moments are plotted toward the bottom.
    g.Eixo_Y.Invertido = true;
    g.Series.push_back(Curva(d.ELU, Bloco_Momento, 1, Cinzento, "Momento Fector de Cálculo"));
    g.Series.back().Traco = Traco_Serie::Pontilhado;
    g.Series.back().Espessura = 1.5;
    Serie_Grafico med = Curva(d.ELU, Bloco_Momento_Calculo, 1, Azul, "Momento Fector Med");
    const double Lt = d.Lt;
    // Closed on the axis at both ends, so that the filled diagram starts and ends on it.
    med.Pontos.insert(med.Pontos.begin(), {-0.01, 0});
    med.Pontos.push_back({Lt + 0.01, 0});
    med.Preencher = Preenchimento_Serie::Ate_Zero;
    g.Series.push_back(std::move(med));
    Envolvente(g, d, d.Envolvente.M_Max, d.Envolvente.M_Min, "Envolvente Med");
    // The negative resistance is forced negative whatever the sign of MRd_Menos. The outer points
    // sit at 1.1 times the line and carry the (+)/(-) tags. For Lt = 6, the MRd+ line spans x =
    // 1.0 to 5.0, with tags at 0.95 and 5.05.
    const double mais = d.Tipo.MRd_Mais, menos = -std::fabs(d.Tipo.MRd_Menos);
    g.Series.push_back(
        Pontos_Rotulados("MRd  Momento Resistente +",
                         {{0.95, 1.1 * mais}, {1.0, mais}, {Lt - 1.0, mais}, {Lt - 0.95, 1.1 * mais}},
                         {"(+)", "MRd+", "MRd+", "(+)"}, Vermelho, Traco_Serie::Tracejado));
    g.Series.push_back(
        Pontos_Rotulados("MRd  Momento Resistente -",
                         {{1.195, 1.1 * menos}, {1.2, menos}, {Lt - 1.2, menos}, {Lt - 1.19, 1.1 * menos}},
                         {"(-)", "MRd-", "MRd-", "(-)"}, Roxo, Traco_Serie::Tracejado));
}

void Modo(Modelo_Grafico& g, const Dados_Diagramas& d, double amplitude) {
    // The fixed range keeps the axis still while the amplitude changes between animation frames.
    g.Eixo_Y.Minimo = -2;
    g.Eixo_Y.Maximo = 2;
    Serie_Grafico s;
    s.Nome = Serie_Modo;
    const auto x = Bloco(d.ELU, Bloco_Abcissa);
    s.Pontos.reserve(Estacoes_Viga);
    for (int i = 0; i < Estacoes_Viga; ++i)
        s.Pontos.push_back(
            {x[static_cast<std::size_t>(i)], amplitude * d.Modal.Modo[static_cast<std::size_t>(i)]});
    s.Cor = Azul;
    s.Preencher = Preenchimento_Serie::Ate_Zero;
    s.Estacoes = true;
    g.Series.push_back(std::move(s));
    // Two unjoined labelled points near (1.5, -1.5) place the frequency and modal mass text inside
    // the plot.
    Serie_Grafico m = Pontos_Rotulados(Serie_Massa_Modal, {{1.5, -1.5}, {1.501, -1.72}},
                                       {"Freq. Própria =" + Numero_Texto2(d.Modal.Frequencia) + " Hz",
                                        "Massa Modal  =" + Numero_Texto0(d.Modal.Massa_Modal) + " kg "},
                                       Verde, Traco_Serie::Nenhum);
    g.Series.push_back(std::move(m));
}

void Corte_Horizontal(Modelo_Grafico& g, const Dados_Diagramas& d) {
    // The shear span LS is scaled by 100 before drawing.
    g.Series.push_back(Curva(d.ELU, Bloco_Vao_Corte, 100, Laranja, "LS em metros"));
    g.Series.back().Traco = Traco_Serie::Tracejado;
    g.Series.back().Espessura = 1.5;
    Serie_Grafico vrd;
    vrd.Nome = Serie_VRd_LS;
    vrd.Cor = Vermelho;
    vrd.Estacoes = true;
    const auto x = Bloco(d.ELU, Bloco_Abcissa);
    const auto LS = Bloco(d.ELU, Bloco_Vao_Corte);
    for (int i = 0; i < Estacoes_Viga; ++i) {
        // Worked example: VL1Rd = 10, VL2Rd = 2. ls = 0.5 gives 10/0.5 + 2 = 22, and ls = -0.5
        // gives -20 - 2 = -22. The sign of ls picks the sign of both terms.
        const double ls = LS[static_cast<std::size_t>(i)];
        // The m-k resistance has no value where the station lies in no shear span.
        if (ls == 0) continue;
        vrd.Pontos.push_back(
            {x[static_cast<std::size_t>(i)], d.Tipo.VL1Rd / ls + d.Tipo.VL2Rd * (ls > 0 ? 1 : -1)});
    }
    g.Series.push_back(std::move(vrd));
    g.Series.push_back(Curva(d.ELU, Bloco_Corte_Calculo, 1, Azul, "Esforço Actuante Ved ( kN/m )"));
    g.Series.back().Preencher = Preenchimento_Serie::Ate_Zero;
}

void Deformada(Modelo_Grafico& g, const Dados_Diagramas& d) {
    g.Titulo_Legenda = {"Deformada a", "Longo Prazo ", "   ( mm )  "};
    // The deflection axis is fixed at -35 to 10 mm.
    g.Eixo_Y.Minimo = -35;
    g.Eixo_Y.Maximo = 10;
    g.Series.push_back(Curva(d.Longo_Prazo, Bloco_Flecha, 1000, Azul, "Deformada"));
    g.Series.back().Preencher = Preenchimento_Serie::Ate_Zero;
    // The limits come from the longer span; equal spans use L1. Example: L = 5 m puts the limits
    // at -12.5, -16.67 and -20 mm, all at x = 0.
    const bool l2 = d.Cargas.L1 < d.Cargas.L2;
    const double L = l2 ? d.Cargas.L2 : d.Cargas.L1;
    const std::string vao = l2 ? " L2 / " : " L1 / ";
    Serie_Grafico m =
        Pontos_Rotulados(Serie_Maximos, {{0, -1000 * L / 400}, {0, -1000 * L / 300}, {0, -1000 * L / 250}},
                         {vao + "400 ", vao + "300 ", vao + "250 "}, Vermelho, Traco_Serie::Nenhum);
    g.Series.push_back(std::move(m));
}

void Momentos_Caracteristicos(Modelo_Grafico& g, const Dados_Diagramas& d) {
    g.Eixo_Y.Invertido = true;
    // Characteristic moments on the same inverted axis, filled to zero, with no resistance lines.
    g.Series.push_back(Curva(d.Caracteristico, Bloco_Momento, 1, Verde, "Momento característico Msdk"));
    g.Series.back().Preencher = Preenchimento_Serie::Ate_Zero;
}

} // namespace

// Worked example for the line loads: g0 = 3, gs = 1, gp = 1, Q = 2, c = 0.3. That gives ELU =
// 1.35*3 + 1.5*4 = 10.05, characteristic = 7, and quasi-permanent = 5 + 0.6 = 5.6. Point loads P
// are factored by 1.5 only in the ELU run.
Dados_Diagramas Calcular_Diagramas(const Registo_Laje& registo, const TPavimento& tipo) {
    Dados_Diagramas d;
    d.Cargas = Cargas_Da_Laje(registo);
    d.Tipo = Valores_Tipo::De(tipo);
    d.Nome_Tipo = std::string(tipo.Texto(Campo_Pavimento::NOME));
    const Cargas_Laje& c = d.Cargas;
    const double g0 = d.Tipo.g0;
    for (int i = 0; i < 2; ++i) {
        d.q_ELU[i] = 1.35 * g0 + 1.5 * c.gs[i] + 1.5 * c.gp[i] + 1.5 * c.Q[i];
        d.q_Car[i] = g0 + c.gs[i] + c.gp[i] + c.Q[i];
        d.q_QP[i] = g0 + c.gs[i] + c.gp[i] + c.c[i] * c.Q[i];
    }
    const double EI = d.Tipo.EI, EIs = d.Tipo.EIs;
    Correr(d.ELU, EI, EI, c, 1.5 * c.P[0], 1.5 * c.P[1], d.q_ELU[0], d.q_ELU[1]);
    Correr(d.Caracteristico, EI, EI, c, c.P[0], c.P[1], d.q_Car[0], d.q_Car[1]);
    // The long-term run hands the solver EIs as its second stiffness; the other two runs use EI
    // for both.
    Correr(d.Longo_Prazo, EI, EIs, c, c.P[0], c.P[1], d.q_QP[0], d.q_QP[1]);
    Analisar_Laje(d.Tipo, c, d.Envolvente);
    Resultado_Viga trabalho;
    // The modal analysis writes into a throwaway beam result; only its returned summary is kept.
    d.Modal = Analise_Modal(d.Tipo, c, trabalho);
    d.Lt = Bloco(d.ELU, Bloco_Abcissa)[Estacoes_Viga - 1];
    // Lt is the last ELU abscissa. When that is not positive, including NaN, Lt falls back to L1 +
    // L2 for two spans or to L1.
    if (!(d.Lt > 0)) d.Lt = c.Dois_Tramos() ? c.L1 + c.L2 : c.L1;
    return d;
}

// amplitude is read only by the mode diagram. Every diagram gets the support markers.
Modelo_Grafico Grafico_Diagrama(const Dados_Diagramas& d, Diagrama qual, double amplitude) {
    Modelo_Grafico g;
    switch (qual) {
    case Diagrama::Corte:
        g = Com_Eixos("Diagrama de Esforço Transverso", "Desenvolvimento  ( L)  em Metros",
                      "Ved   ( kN  / m )");
        Corte(g, d);
        break;
    case Diagrama::Momentos:
        g = Com_Eixos("Diagrama de Momentos ", "Desenvolvimento (L )  em Metros", "Med  ( kN.m / m )");
        Momentos(g, d);
        break;
    case Diagrama::Modo:
        g = Com_Eixos("Modo de Vibração ", "Desenvolvimento   (L)  em Metros", "Dy  -  Normalizado");
        Modo(g, d, amplitude);
        break;
    case Diagrama::Corte_Horizontal:
        g = Com_Eixos("Esforço de Corte Horizontal", "Desenvolvimento  (L)  em Metros",
                      "VRd1/LS + VLRd2    ( kN.m / m )");
        Corte_Horizontal(g, d);
        break;
    case Diagrama::Deformada:
        g = Com_Eixos("Deformada em mm", "Desenvolvimento  (L)  em Metros", "Dy  (mm )");
        Deformada(g, d);
        break;
    case Diagrama::Momentos_Caracteristicos:
        g = Com_Eixos("Diagrama de Momentos Característicos", "Desenvolvimento (L )  em Metros",
                      "Medk  ( kN.m / m )");
        Momentos_Caracteristicos(g, d);
        break;
    }
    g.Series.push_back(Apoios(d));
    // Station positions come from the run that is drawn: long-term for the deflection,
    // characteristic for the characteristic moments, and ELU otherwise.
    g.Estacoes_X = Abcissas(qual == Diagrama::Deformada                  ? d.Longo_Prazo
                            : qual == Diagrama::Momentos_Caracteristicos ? d.Caracteristico
                                                                         : d.ELU);
    return g;
}

Modelo_Grafico Grafico_Conforto(const Grafico_OMRMS90& o) {
    Modelo_Grafico g;
    g.Titulo = {o.Titulo[0], o.Titulo[1]};
    g.Eixo_X = {std::string(Titulo_Eixo_Frequencia), true, false, 1.0, 21.0, 0.25, false};
    g.Eixo_Y = {std::string(Titulo_Eixo_Massa), true, false, 100.0, 100000.0, 0, true};
    g.Titulo_Legenda = {std::string(Titulo_Legenda_OMRMS90)};
    // Zone A green through zone F red; the forbidden band below them all dark.
    constexpr Cor_Grafico cores[7] = {{60, 170, 80},  {150, 205, 90}, {225, 230, 90}, {250, 200, 70},
                                      {245, 145, 60}, {225, 70, 50},  {120, 30, 40}};
    // Zone z takes colour z from the table above; each zone is filled down to the base.
    for (std::size_t z = 0; z < o.Zonas.size(); ++z) {
        Serie_Grafico s;
        s.Nome = o.Nomes_Zonas[z];
        for (const Ponto_OMRMS90& p : o.Zonas[z])
            s.Pontos.push_back({p.Frequencia, p.Massa});
        s.Cor = cores[z];
        s.Espessura = 1;
        s.Preencher = Preenchimento_Serie::Ate_Base;
        g.Series.push_back(std::move(s));
    }
    // The frequency and mass arrows are copied, in that order, as black arrows with their labels.
    for (const Seta_Grafico* seta : {&o.Seta_Frequencia, &o.Seta_Massa})
        g.Setas.push_back({{seta->Inicio.Frequencia, seta->Inicio.Massa},
                           {seta->Fim.Frequencia, seta->Fim.Massa},
                           seta->Rotulo,
                           {0, 0, 0}});
    g.Nota = std::string(o.Zona);
    return g;
}

} // namespace orvalis
