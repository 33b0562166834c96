#include "catalogue/Pesquisa_Solucoes.hpp"

#include "core/Dados_Geometricos.hpp"

#include <algorithm>
#include <cmath>

namespace orvalis {

int Nivel_Razao(double r) {
    if (!std::isfinite(r)) return 1;
    r = std::fabs(r);
    if (r >= 1.5) return 1;
    if (r >= 1.25) return 2;
    if (r >= 0.99999) return 3;
    if (r >= 0.75) return 4;
    return 5;
}

std::string_view Rotulo_Nivel(int nivel) {
    static constexpr std::string_view rotulos[] = {"Não V/ por muito", "Não verifica", "Não V/ por pouco",
                                                   "Verifica", "Verifica muito"};
    if (nivel < 1 || nivel > 5) return {};
    return rotulos[nivel - 1];
}

void Carregar_Tipo(TDimObject& dim, const TPavimento& tipo, const Registo_Laje& laje) {
    const Cargas_Laje c = Cargas_Da_Laje(laje);
    dim.L1 = c.L1;
    dim.L2 = c.L2;
    dim.MRdN = tipo.MRdN();
    dim.EI = tipo.EI_Medio();
    dim.EIs = tipo.EI_Servico();
    std::fill(std::begin(dim.Posicoes_Cargas), std::end(dim.Posicoes_Cargas), 0.0);
    dim.Posicoes_Cargas[0] = c.a[0];
    dim.Posicoes_Cargas[1] = c.a[1];
    dim.L = static_cast<float>(c.L);
    dim.kA = static_cast<float>(c.kA);
    dim.kB = static_cast<float>(c.kB);
    dim.MRd = static_cast<float>(tipo.MRd());
    dim.VRd = static_cast<float>(tipo.VRd());
    dim.Mfctk = static_cast<float>(tipo.Mfctk());
    dim.EI_Catalogo = static_cast<float>(tipo.EI_Medio());
    dim.g1 = static_cast<float>(tipo.Numero(Campo_Pavimento::PESOM2));
    dim.VL1Rd = static_cast<float>(tipo.Numero(Campo_Pavimento::VL1RD));
    dim.VL2Rd = static_cast<float>(tipo.Numero(Campo_Pavimento::VL2RD));
    Cargas_Vao_Dim* vaos[2] = {&dim.Vao1, &dim.Vao2};
    for (int t = 0; t < 2; ++t) {
        vaos[t]->g2 = static_cast<float>(c.gs[t]);
        vaos[t]->g3 = static_cast<float>(c.gp[t]);
        vaos[t]->P = static_cast<float>(c.P[t]);
        vaos[t]->a = static_cast<float>(c.a[t]);
        vaos[t]->q = static_cast<float>(c.Q[t]);
    }
    dim.Psi1_Vao1 = static_cast<float>(c.c[0]);
    dim.Psi1_Vao2 = static_cast<float>(c.c[1]);
    dim.Nome_Tipo.Escrever(tipo.Texto(Campo_Pavimento::NOME));
}

namespace {

// Runs the solver for the slab: two continuous spans when L2 > 0.5, else one span. Returns false
// when the solver cannot stand for the data (no stiffness, no span, ...).
bool Analisar(Resultado_Viga& r, double& f, double& m, const Cargas_Laje& c, double EI1, double EI2,
              double W1, double W2, double q1, double q2) {
    if (c.Dois_Tramos()) {
        if (!Viga_Calculavel(EI1, EI2, c.L1, c.L2, c.a[0], c.a[1], W1, W2, q1, q2)) return false;
        Calcular_Viga(r, f, m, EI1, EI2, c.L1, c.L2, c.a[0], c.a[1], W1, W2, q1, q2);
    } else {
        if (!Viga_Calculavel(EI1, EI2, c.L1, std::min(c.L2, 0.0), c.a[0], c.a[1], W1, 0, q1, 0)) return false;
        Calcular_Viga1Tramo(r, f, m, EI1, EI2, c.L1, c.L2, c.a[0], c.a[1], W1, W2, q1, q2);
    }
    return true;
}

// A ratio of an action to a resistance; without resistance there is no ratio and the level is 1,
// unless there is no action either.
double Razao(double accao, double resistencia) {
    if (accao == 0) return 0;
    return resistencia != 0 && std::isfinite(resistencia) ? accao / resistencia : INFINITY;
}

} // namespace

Valores_Tipo Valores_Tipo::De(const TPavimento& tipo) {
    Valores_Tipo v;
    v.g0 = tipo.Numero(Campo_Pavimento::PESOM2);
    v.MRd_Mais = tipo.MRd();
    v.MRd_Menos = tipo.MRdN();
    v.VRd = tipo.VRd();
    v.VL1Rd = tipo.Numero(Campo_Pavimento::VL1RD);
    v.VL2Rd = tipo.Numero(Campo_Pavimento::VL2RD);
    v.EI = tipo.EI_Medio();
    v.EIs = tipo.EI_Servico();
    v.Mfctk = tipo.Mfctk();
    v.Apoio = Seccao_Apoio_Do_Tipo(tipo);
    return v;
}

namespace {

// The supports where the slab hogs: the interior one of two spans and each restrained end.
struct Apoio_Negativo {
    int Estacao;
    double Med, Mqp; // magnitudes, kN.m/m
    Metodo_Dois_Tramos Metodo;
};

int Apoios_Negativos(const Cargas_Laje& c, const Analise_Laje& a, std::array<Apoio_Negativo, 3>& apoios) {
    int n = 0;
    if (a.Dois_Tramos)
        apoios[n++] = {a.Med_Menos_Apoio.Estacao, -a.Med_Menos_Apoio.Valor, -a.Mser_Menos_Apoio.Valor,
                       a.Metodo};
    // A restrained end is monolithic with its support: its cracks are controlled as a continuous
    // slab's.
    const double k[2] = {c.kA, c.kB};
    const int estacao[2] = {0, Estacoes_Viga - 1};
    for (int e = 0; e < 2; ++e)
        if (k[e] > 0 && a.Med_Menos_Extremo[e].Valor < 0)
            apoios[n++] = {estacao[e], -a.Med_Menos_Extremo[e].Valor, -a.Mser_Menos_Extremo[e].Valor,
                           Metodo_Dois_Tramos::Continua};
    return n;
}

Resultado_Armadura_Apoio Dimensionar_Apoio(const Valores_Tipo& t, const Cargas_Laje& c, const Analise_Laje& a,
                                           const Apoio_Negativo& apoio, bool textos) {
    Momentos_Apoio m;
    m.Med = apoio.Med;
    m.Mqp = apoio.Mqp;
    m.Mcr = t.Mfctk;
    m.x = a.x;
    m.M = a.M_Min;
    m.x_apoio = a.x[static_cast<std::size_t>(apoio.Estacao)];
    return Dimensionar_Armadura_Apoio(t.Apoio, m, apoio.Metodo, c.Escorada, textos);
}

// (D) and the hogging resistance with the bars designed: every hogging support is designed, the
// one of the largest ratio governs the cracking verdict; the hogging moment of each support is
// checked against the resistance of its own bars.
void Verificar_Apoios(const Valores_Tipo& t, const Cargas_Laje& c, const Analise_Laje& a, Veredicto_Tipo& v,
                      double& razao_negativa) {
    std::array<Apoio_Negativo, 3> apoios;
    const int n = Apoios_Negativos(c, a, apoios);
    razao_negativa = 0;
    for (int i = 0; i < n; ++i) {
        const Resultado_Armadura_Apoio r = Dimensionar_Apoio(t, c, a, apoios[i], false);
        const double razao = r.Mensagem.empty() ? r.Razao : INFINITY;
        // A type whose section does not read (no concrete class, no height) keeps the hogging
        // resistance its catalogue states.
        const double MRd_menos = r.Mensagem.empty() ? r.MRd_Menos : std::fabs(t.MRd_Menos);
        if (apoios[i].Metodo == Metodo_Dois_Tramos::Continua && apoios[i].Med > 0)
            razao_negativa = std::max(razao_negativa, MRd_menos > 0 ? apoios[i].Med / MRd_menos : INFINITY);
        if (v.Com_Armadura_Apoio && !(razao > v.Razao_Fissuracao)) continue;
        v.Com_Armadura_Apoio = true;
        v.Apoio_Armadura = apoios[i].Estacao;
        v.Razao_Fissuracao = razao;
        v.Passa_Fissuracao = r.Passa && r.Mensagem.empty();
        v.Nivel_Fissuracao = r.Mensagem.empty() ? r.Nivel : 1;
        v.As_Necessaria = r.As_Necessaria;
        v.As_Adoptada = r.As_Adoptada;
        v.Diametro_Armadura = r.Diametro;
        v.Espacamento_Armadura = r.Espacamento;
        v.Comprimento_Armadura = r.Comprimento;
        v.MRd_Menos_Armadura = r.MRd_Menos;
    }
}

} // namespace

Resultado_Armadura_Apoio Armadura_Do_Apoio(const Valores_Tipo& t, const Cargas_Laje& c, const Analise_Laje& a,
                                           int estacao) {
    std::array<Apoio_Negativo, 3> apoios;
    const int n = Apoios_Negativos(c, a, apoios);
    for (int i = 0; i < n; ++i)
        if (apoios[i].Estacao == estacao) return Dimensionar_Apoio(t, c, a, apoios[i], true);
    Resultado_Armadura_Apoio r;
    r.Passa = true;
    r.Nivel = 5;
    r.Mensagem = "Sem momento negativo neste apoio.";
    return r;
}

Veredicto_Tipo Verificar_Tipo(const Valores_Tipo& t, const Cargas_Laje& c, int n, Analise_Laje& a) {
    Veredicto_Tipo v; // starts failed at level 1 in every family
    Analisar_Laje(t, c, a);
    if (!a.Calculada) return v;

    // (A) Bending and vertical shear: the envelope of the arrangements against the resistances.
    const double med_mais = a.Med_Mais.Valor, med_menos = a.Med_Menos.Valor;
    const double ved_mais = a.Ved_Mais.Valor, ved_menos = a.Ved_Menos.Valor;
    v.Med_Mais = med_mais;
    v.Med_Menos = med_menos;
    v.Ved_Mais = ved_mais;
    v.Ved_Menos = ved_menos;
    v.Arranjo_Med_Mais = a.Med_Mais.Arranjo_Governante;
    v.Arranjo_Med_Menos = a.Med_Menos.Arranjo_Governante;
    v.Arranjo_Ved_Mais = a.Ved_Mais.Arranjo_Governante;
    v.Arranjo_Ved_Menos = a.Ved_Menos.Arranjo_Governante;
    // Reaching the resistance exactly fails here.
    // The hogging moment over each support against the resistance of the top bars designed for it
    // (a section without hogging moment needs no hogging resistance).
    double razao_negativa = 0;
    Verificar_Apoios(t, c, a, v, razao_negativa);
    v.Razao_Momento_Negativo = razao_negativa;
    v.Passa_Resistencia = !(med_mais >= t.MRd_Mais || razao_negativa >= 1 || ved_mais >= t.VRd ||
                            std::fabs(ved_menos) >= t.VRd);
    v.Niveis_Resistencia = {Nivel_Razao(Razao(med_mais, t.MRd_Mais)), Nivel_Razao(Razao(ved_mais, t.VRd)),
                            Nivel_Razao(Razao(ved_menos, t.VRd)), Nivel_Razao(razao_negativa)};
    v.Nivel_Resistencia = std::min({5, v.Niveis_Resistencia[0], v.Niveis_Resistencia[1],
                                    v.Niveis_Resistencia[2], v.Niveis_Resistencia[3]});

    // (B) Longitudinal shear by the m-k rule, the arrangement of the largest ratio.
    v.LSmax = a.LSmax.Valor;
    v.Vmax = a.Vl_Max;
    v.Arranjo_Corte = a.LSmax.Arranjo_Governante;
    if (v.LSmax > 0) {
        v.VlRd = a.VlRd;
        v.Passa_Corte = !(v.Vmax > v.VlRd) && v.VlRd > 0; // reaching it exactly passes
        v.Nivel_Corte = v.VlRd > 0 ? Nivel_Razao(v.Vmax / v.VlRd) : 1;
    }

    // (C) Deflection under quasi-permanent loads.
    if (c.L1 > 0 && a.Servico_Calculado) {
        const double d1 = a.Flecha[0].Valor, d2 = a.Flecha[1].Valor;
        const double L1 = c.L1;
        v.Mser = a.Mser.Valor;
        v.d1 = d1 * 1000;
        v.d2 = d2 * 1000;
        v.Arranjo_Flecha[0] = a.Flecha[0].Arranjo_Governante;
        v.Arranjo_Flecha[1] = a.Flecha[1].Arranjo_Governante;
        v.Passa_Flecha = Flecha_Admissivel(d1, L1, n) && (!c.Dois_Tramos() || Flecha_Admissivel(d2, c.L2, n));
        v.Niveis_Flecha = {Nivel_Razao(d1 / (L1 / n)), c.Dois_Tramos() ? Nivel_Razao(d2 / (c.L2 / n)) : 5};
        v.Nivel_Flecha = std::min({5, v.Niveis_Flecha[0], v.Niveis_Flecha[1]});
    }
    return v;
}

Veredicto_Tipo Verificar_Tipo(const Valores_Tipo& t, const Cargas_Laje& c, int n) {
    Analise_Laje a;
    return Verificar_Tipo(t, c, n, a);
}

void Guardar_Veredicto(TDimObject& dim, const Veredicto_Tipo& v) {
    Registo_Vao& e = dim.Resistencia;
    e.Passa_Resistencia = v.Passa_Resistencia ? 1 : 0;
    e.Nivel_Momento = v.Nivel_Resistencia;
    e.Nivel_Momento_Positivo = v.Niveis_Resistencia[0];
    e.Nivel_Corte = v.Niveis_Resistencia[1];
    e.Nivel_Corte_Negativo = v.Niveis_Resistencia[2];
    e.Nivel_Momento_Negativo = v.Niveis_Resistencia[3];
    e.Passa_Deformacao = v.Passa_Flecha ? 1 : 0;
    e.Nivel_Deformacao = v.Nivel_Flecha;
    e.Nivel_Flecha_Vao1 = v.Niveis_Flecha[0];
    e.Nivel_Flecha_Vao2 = v.Niveis_Flecha[1];
    dim.Servico.Passa_Fendilhacao = v.Passa_Corte ? 1 : 0;
    dim.Servico.Nivel_Fendilhacao = v.Nivel_Corte;
}

Resultado_Modal Analise_Modal(const Valores_Tipo& tipo, const Cargas_Laje& c, Resultado_Viga& r) {
    Resultado_Modal m;
    const double g0 = tipo.g0;
    const double q1 = g0 + c.gs[0] + c.gp[0] + c.c[0] * c.Q[0];
    const double q2 = g0 + c.gs[1] + c.gp[1] + c.c[1] * c.Q[1];
    // Span 2 loaded the other way: the fundamental mode of two spans alternates.
    if (!Analisar(r, m.Frequencia, m.Massa_Modal, c, tipo.EI, tipo.EIs, c.P[0], -c.P[1], q1, -q2)) {
        m.Frequencia = m.Massa_Modal = 0;
        return m;
    }
    const auto y = Bloco(r, Bloco_Flecha);
    double maior = 1e-7;
    for (double v : y)
        maior = std::max(maior, std::fabs(v));
    for (int i = 0; i < Estacoes_Viga; ++i)
        m.Modo[static_cast<std::size_t>(i)] = y[i] / maior;
    return m;
}

void List_Index(const Catalogo_Pavimentos& cat, const Registo_Laje& laje, const Estado_Filtros& filtros,
                int n, Resultado_Pesquisa& resultado) {
    const Cargas_Laje cargas = Cargas_Da_Laje(laje);
    resultado.Veredictos.resize(cat.Tipos.size());
    resultado.Mostrados.clear();
    Analise_Laje trabalho;
    for (std::size_t i = 0; i < cat.Tipos.size(); ++i) {
        const TPavimento& tipo = cat.Tipos[i];
        const Veredicto_Tipo& v = resultado.Veredictos[i] =
            Verificar_Tipo(Valores_Tipo::De(tipo), cargas, n, trabalho);
        if (Passa_Filtros_Texto(tipo, cat, filtros, Janela_Filtros::Gestor) &&
            Passa_Filtros_Nivel(v.Niveis(), filtros))
            resultado.Mostrados.push_back(i);
    }
}

} // namespace orvalis
