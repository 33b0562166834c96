#include "catalogue/Pesquisa_Solucoes.hpp"

#include "core/Dados_Geometricos.hpp"

#include <algorithm>
#include <cmath>

namespace orvalis {

Cargas_Laje Cargas_Da_Laje(const Registo_Laje& laje) {
    Cargas_Laje c;
    c.L1 = laje.Medidas[Medida_L1].Valor;
    c.L2 = laje.Medidas[Medida_L2].Valor;
    c.L = c.L1 + c.L2;
    c.kA = laje.Apoio_A / 100.0;
    c.kB = laje.Apoio_B / 100.0;
    c.gs[0] = laje.Cargas_Tramo1.Pr;
    c.gs[1] = laje.Cargas_Tramo2.Pr;
    c.gp[0] = laje.Cargas_Tramo1.Pd;
    c.gp[1] = laje.Cargas_Tramo2.Pd;
    c.P[0] = laje.Cargas_Tramo1.Pt;
    c.P[1] = laje.Cargas_Tramo2.Pt;
    c.a[0] = laje.Transversal_X1;
    c.a[1] = laje.Transversal_X2;
    c.Q[0] = laje.Sobrecarga_Tramo1.Q;
    c.Q[1] = laje.Sobrecarga_Tramo2.Q;
    c.c[0] = laje.Sobrecarga_Tramo1.Psi1;
    c.c[1] = laje.Sobrecarga_Tramo2.Psi1;
    return c;
}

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

// Runs the right analysis for the slab: two continuous spans when L2 > 0.5, else one span.
// Returns false when the solver cannot stand for the data (no stiffness, no span, ...).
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

// A ratio of an action to a resistance; without resistance there is no ratio and the level is 1.
double Razao(double accao, double resistencia) {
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
    return v;
}

Veredicto_Tipo Verificar_Tipo(const Valores_Tipo& t, const Cargas_Laje& c, int n, Resultado_Viga& r) {
    Veredicto_Tipo v; // starts failed at level 1 in every family
    const double g0 = t.g0, MRd_mais = t.MRd_Mais, MRd_menos = t.MRd_Menos, VRd = t.VRd;
    const double VL1Rd = t.VL1Rd, VL2Rd = t.VL2Rd, EI = t.EI, EIs = t.EIs;
    double f = 0, m = 0;

    // (A) Ultimate limit state: 1.35 on the self-weight, 1.5 on everything else.
    const double qA1 = 1.35 * g0 + 1.5 * c.gs[0] + 1.5 * c.gp[0] + 1.5 * c.Q[0];
    const double qA2 = 1.35 * g0 + 1.5 * c.gs[1] + 1.5 * c.gp[1] + 1.5 * c.Q[1];
    if (Analisar(r, f, m, c, EI, EI, 1.5 * c.P[0], 1.5 * c.P[1], qA1, qA2)) {
        const auto Med = Bloco(r, Bloco_Momento_Calculo);
        const auto Ved = Bloco(r, Bloco_Corte_Calculo);
        const auto LS = Bloco(r, Bloco_Vao_Corte);
        double med_mais = 0, med_menos = 5000, ved_mais = 0, ved_menos = 5000, ls_max = 0, v_max = 0;
        for (int i = 0; i < Estacoes_Viga; ++i) {
            med_mais = std::max(med_mais, Med[i]);
            med_menos = std::min(med_menos, Med[i]);
            ved_mais = std::max(ved_mais, Ved[i]);
            ved_menos = std::min(ved_menos, Ved[i]);
            ls_max = std::max(ls_max, std::fabs(LS[i]));
            v_max = std::max(v_max, std::fabs(Ved[i]));
        }
        // Over the interior support of two spans the shear jumps: each face counts with its own value.
        if (r.Apoio.Estacao > 0)
            for (double face : r.Apoio.Corte_Calculo) {
                ved_mais = std::max(ved_mais, face);
                ved_menos = std::min(ved_menos, face);
                v_max = std::max(v_max, std::fabs(face));
            }
        v.Med_Mais = med_mais;
        v.Med_Menos = med_menos;
        v.Ved_Mais = ved_mais;
        v.Ved_Menos = ved_menos;
        // Reaching the resistance exactly fails here.
        v.Passa_Resistencia = !(med_mais >= MRd_mais || std::fabs(med_menos) >= std::fabs(MRd_menos) ||
                                ved_mais >= VRd || std::fabs(ved_menos) >= VRd);
        v.Niveis_Resistencia = {Nivel_Razao(Razao(med_mais, MRd_mais)), Nivel_Razao(Razao(ved_mais, VRd)),
                                Nivel_Razao(Razao(ved_menos, VRd)), Nivel_Razao(Razao(med_menos, MRd_menos))};
        v.Nivel_Resistencia = std::min({5, v.Niveis_Resistencia[0], v.Niveis_Resistencia[1],
                                        v.Niveis_Resistencia[2], v.Niveis_Resistencia[3]});

        // (B) Longitudinal shear by the m-k rule: VlRd = VL1Rd / Ls + VL2Rd, Ls the largest shear span.
        v.LSmax = ls_max;
        v.Vmax = v_max;
        if (ls_max > 0) {
            v.VlRd = std::fabs(VL1Rd / ls_max) + VL2Rd;
            v.Passa_Corte = !(v_max > v.VlRd) && v.VlRd > 0; // reaching it exactly passes
            v.Nivel_Corte = v.VlRd > 0 ? Nivel_Razao(v_max / v.VlRd) : 1;
        }
    }

    // (C) Deflection under quasi-permanent loads, service stiffness over the interior support.
    const double qC1 = g0 + c.gs[0] + c.gp[0] + c.c[0] * c.Q[0];
    const double qC2 = g0 + c.gs[1] + c.gp[1] + c.c[1] * c.Q[1];
    if (c.L1 > 0 && Analisar(r, f, m, c, EI, EIs, c.P[0], c.P[1], qC1, qC2)) {
        const auto y = Bloco(r, Bloco_Flecha);
        const auto x = Bloco(r, Bloco_Abcissa);
        const auto M = Bloco(r, Bloco_Momento);
        double d1 = 0, d2 = 0;
        for (int i = 0; i < Estacoes_Viga; ++i) {
            v.Mser = std::max(v.Mser, M[i]);
            // Stations within 0.2 m beyond the interior support belong to neither span.
            if (x[i] < c.L1) d1 = std::max(d1, std::fabs(y[i]));
            if (x[i] > c.L1 + 0.2) d2 = std::max(d2, std::fabs(y[i]));
        }
        v.d1 = d1 * 1000;
        v.d2 = d2 * 1000;
        const double lim1 = c.L1 / n, lim2 = c.L2 / n;
        v.Passa_Flecha =
            Flecha_Admissivel(d1, c.L1, n) && (!c.Dois_Tramos() || Flecha_Admissivel(d2, c.L2, n));
        v.Niveis_Flecha = {Nivel_Razao(d1 / lim1), c.Dois_Tramos() ? Nivel_Razao(d2 / lim2) : 5};
        v.Nivel_Flecha = std::min({5, v.Niveis_Flecha[0], v.Niveis_Flecha[1]});
    }
    return v;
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
    Resultado_Viga trabalho;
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
