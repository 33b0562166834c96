#include "analysis/Analise_Laje.hpp"

#include "core/Dados_Geometricos.hpp"

#include <algorithm>
#include <cmath>

namespace orvalis {

Cargas_Laje Cargas_Da_Laje(const Registo_Laje& laje) {
    Cargas_Laje c;
    c.L1 = laje.Medidas[Medida_L1].Valor;
    c.L2 = laje.Medidas[Medida_L2].Valor;
    c.L = c.L1 + c.L2;
    // A restraint is 0 to 100 %; a file that holds anything else (damaged, or written by another
    // program) is read at the nearest end of that range.
    c.kA = std::clamp(laje.Apoio_A, 0, 100) / 100.0;
    c.kB = std::clamp(laje.Apoio_B, 0, 100) / 100.0;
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
    const Opcoes_Dimensionamento o = Opcoes_Da_Laje(laje);
    c.Metodo = o.Metodo;
    c.Escorada = o.Escorada;
    return c;
}

namespace {

constexpr int Ultima = Estacoes_Viga - 1;

// The fixed-end moments of a span L under a uniform load w and a line load W at a from its left
// end, scaled by the restraint factors (kN.m/m, hogging negative). A line load off the span stands
// on a support and bends nothing.
double Momento_Extremo_Esquerdo(double k, double L, double w, double W, double a) {
    if (k == 0.0 || !(L > 0)) return 0.0;
    const double Wv = a > 0 && a < L ? W : 0.0;
    return -k * (w * L * L / 12.0 + Wv * a * (L - a) * (L - a) / (L * L));
}
double Momento_Extremo_Direito(double k, double L, double w, double W, double a) {
    if (k == 0.0 || !(L > 0)) return 0.0;
    const double Wv = a > 0 && a < L ? W : 0.0;
    return -k * (w * L * L / 12.0 + Wv * a * a * (L - a) / (L * L));
}

// The loads of one arrangement: permanent `g` and line loads `W` on both spans, the imposed load
// `q` on the spans the arrangement names, and the end moments of the restraints under those loads.
Cargas_Viga Cargas_Arranjo(const Viga_Factorizada& viga, const Cargas_Laje& c, const double g[2],
                           const double W[2], const double q[2], Arranjo arranjo) {
    Cargas_Viga v;
    const bool carregado[2] = {arranjo != Arranjo::Tramo2, arranjo != Arranjo::Tramo1};
    for (int t = 0; t < 2; ++t) {
        v.q[t] = g[t] + (carregado[t] ? q[t] : 0.0);
        v.W[t] = W[t];
        v.a[t] = c.a[t];
    }
    if (viga.Dois_Tramos()) {
        v.M_Extremo[0] = Momento_Extremo_Esquerdo(c.kA, c.L1, v.q[0], v.W[0], v.a[0]);
        v.M_Extremo[1] = Momento_Extremo_Direito(c.kB, c.L2, v.q[1], v.W[1], v.a[1]);
    } else {
        const double L = viga.Comprimento();
        v.M_Extremo[0] = Momento_Extremo_Esquerdo(c.kA, L, v.q[0], v.W[0], v.a[0]);
        v.M_Extremo[1] = Momento_Extremo_Direito(c.kB, L, v.q[0], v.W[0], v.a[0]);
    }
    return v;
}

void Maximo(Accao& a, double valor, Arranjo arranjo, int estacao) {
    if (valor > a.Valor) a = {valor, arranjo, estacao};
}
void Minimo(Accao& a, double valor, Arranjo arranjo, int estacao) {
    if (valor < a.Valor) a = {valor, arranjo, estacao};
}

// Span of a station: 0 before the interior support, 1 after it, -1 on it.
int Tramo_Da_Estacao(int i, int apoio) {
    if (apoio == 0) return 0;
    return i < apoio ? 0 : i > apoio ? 1 : -1;
}

bool Finito(const Valores_Tipo& t) {
    return std::isfinite(t.g0) && std::isfinite(t.EI) && std::isfinite(t.EIs);
}

} // namespace

void Analisar_Laje(const Valores_Tipo& t, const Cargas_Laje& c, Analise_Laje& r) {
    r = Analise_Laje{};
    r.Dois_Tramos = c.Dois_Tramos();
    r.Metodo = r.Dois_Tramos ? c.Metodo : Metodo_Dois_Tramos::Continua;
    const bool rotula = r.Metodo == Metodo_Dois_Tramos::Simplesmente_Apoiados;
    r.Numero_Arranjos = r.Dois_Tramos ? 3 : 1;
    if (!Finito(t)) return;
    // One span: over L1 (a second span below half a metre only lengthens it, as the solver takes it).
    const double L1 = r.Dois_Tramos ? c.L1 : c.L1 + std::max(c.L2, 0.0);
    const double L2 = r.Dois_Tramos ? c.L2 : 0.0;

    // The strength analysis has one stiffness along the beam, so its moments and shears do not
    // depend on it: the beam factorised with EI = 1 serves every type of a search over the same
    // spans (deflections, where wanted, are divided by the type's EI).
    if (!(t.EI > 0) || !std::isfinite(t.EI)) return;
    thread_local Viga_Factorizada viga;
    thread_local double chave[3] = {NAN, NAN, NAN};
    if (!(chave[0] == L1 && chave[1] == L2 && chave[2] == (rotula ? 1.0 : 0.0))) {
        chave[0] = NAN;
        if (!viga.Preparar(1.0, 1.0, L1, L2, rotula)) return;
        chave[0] = L1;
        chave[1] = L2;
        chave[2] = rotula ? 1.0 : 0.0;
    }
    r.Calculada = true;
    r.x = viga.Abcissas();
    const int b = viga.Estacao_Apoio();
    r.Redistribuicao = r.Dois_Tramos && !rotula ? Redistribuicao_Apoio : 0.0;

    // Ultimate limit state: 1.35 on the self-weight, 1.5 on finishes, partitions, the wall and the
    // imposed load.
    const double gA[2] = {1.35 * t.g0 + 1.5 * c.gs[0] + 1.5 * c.gp[0],
                          1.35 * t.g0 + 1.5 * c.gs[1] + 1.5 * c.gp[1]};
    const double WA[2] = {1.5 * c.P[0], 1.5 * c.P[1]};
    const double qA[2] = {1.5 * c.Q[0], 1.5 * c.Q[1]};
    r.M_Max.fill(-INFINITY);
    r.M_Min.fill(INFINITY);
    r.V_Max.fill(-INFINITY);
    r.V_Min.fill(INFINITY);
    for (int f = 0; f < 2; ++f) {
        r.Faces_Max[f] = -INFINITY;
        r.Faces_Min[f] = INFINITY;
    }
    double pior_razao_corte = -1.0;
    Estacoes_Viga_Resultado e;
    std::array<double, Estacoes_Viga> zona, Ls;
    for (int k = 0; k < r.Numero_Arranjos; ++k) {
        const Arranjo arranjo = static_cast<Arranjo>(k);
        viga.Resolver(Cargas_Arranjo(viga, c, gA, WA, qA, arranjo), e);
        if (b > 0 && !rotula) {
            r.Momento_Apoio_Elastico = std::min(r.Momento_Apoio_Elastico, e.Momento[b]);
            Redistribuir_Apoio(viga, e, r.Redistribuicao);
        }
        for (int i = 0; i < Estacoes_Viga; ++i) {
            const double M = e.Momento[i], V = e.Corte[i];
            r.M_Max[i] = std::max(r.M_Max[i], M);
            r.M_Min[i] = std::min(r.M_Min[i], M);
            r.V_Max[i] = std::max(r.V_Max[i], V);
            r.V_Min[i] = std::min(r.V_Min[i], V);
            Maximo(r.Med_Mais, M, arranjo, i);
            if (const int tramo = Tramo_Da_Estacao(i, b); tramo >= 0)
                Maximo(r.Med_Mais_Tramo[tramo], M, arranjo, i);
            Minimo(r.Med_Menos, M, arranjo, i);
            if (b == 0 || i != b) {
                Maximo(r.Ved_Mais, V, arranjo, i);
                Minimo(r.Ved_Menos, V, arranjo, i);
            }
        }
        if (b > 0) {
            Minimo(r.Med_Menos_Apoio, e.Momento[b], arranjo, b);
            for (int f = 0; f < 2; ++f) {
                r.Faces_Max[f] = std::max(r.Faces_Max[f], e.Apoio.Corte[f]);
                r.Faces_Min[f] = std::min(r.Faces_Min[f], e.Apoio.Corte[f]);
                Maximo(r.Ved_Mais, e.Apoio.Corte[f], arranjo, b);
                Minimo(r.Ved_Menos, e.Apoio.Corte[f], arranjo, b);
            }
        }
        Minimo(r.Med_Menos_Extremo[0], e.Momento[0], arranjo, 0);
        Minimo(r.Med_Menos_Extremo[1], e.Momento[Ultima], arranjo, Ultima);

        // Longitudinal shear: the largest shear span and the largest shear of the arrangement,
        // VlRd = VL1Rd / Ls + VL2Rd; the arrangement of the largest ratio governs.
        Vaos_Corte(viga, e, zona, Ls);
        double ls_max = 0.0, v_max = 0.0;
        for (int i = 0; i < Estacoes_Viga; ++i) {
            ls_max = std::max(ls_max, std::fabs(Ls[i]));
            v_max = std::max(v_max, std::fabs(e.Corte[i]));
        }
        if (b > 0) v_max = std::max({v_max, std::fabs(e.Apoio.Corte[0]), std::fabs(e.Apoio.Corte[1])});
        const double vlrd = ls_max > 0 ? std::fabs(t.VL1Rd / ls_max) + t.VL2Rd : 0.0;
        const double razao = vlrd > 0 ? v_max / vlrd : INFINITY;
        if (razao > pior_razao_corte) {
            pior_razao_corte = razao;
            r.LSmax = {ls_max, arranjo, 0};
            r.Vl_Max = v_max;
            r.VlRd = vlrd;
        }
    }
    r.Med_Menos_Apoio.Estacao = b;
    r.Med_Menos_Extremo[1].Estacao = Ultima;
    if (b == 0) r.Faces_Max[0] = r.Faces_Max[1] = r.Faces_Min[0] = r.Faces_Min[1] = 0.0;

    // Serviceability: quasi-permanent loads (psi1 on the imposed load), the service stiffness in
    // the zone over the interior support of a continuous slab.
    thread_local Viga_Factorizada viga_servico;
    const Viga_Factorizada* vs = &viga;
    double escala_flecha = 1.0 / t.EI; // the unit-stiffness beam's deflections
    if (r.Dois_Tramos && !rotula && t.EIs != t.EI) {
        if (!viga_servico.Preparar(t.EI, t.EIs, L1, L2, rotula)) return;
        vs = &viga_servico;
        escala_flecha = 1.0;
    }
    r.Servico_Calculado = true;
    const double gC[2] = {t.g0 + c.gs[0] + c.gp[0], t.g0 + c.gs[1] + c.gp[1]};
    const double qC[2] = {c.c[0] * c.Q[0], c.c[1] * c.Q[1]};
    for (int k = 0; k < r.Numero_Arranjos; ++k) {
        const Arranjo arranjo = static_cast<Arranjo>(k);
        vs->Resolver(Cargas_Arranjo(*vs, c, gC, c.P, qC, arranjo), e);
        for (int i = 0; i < Estacoes_Viga; ++i) {
            const double d = std::fabs(e.Flecha[i] * escala_flecha);
            r.Flecha_Max[i] = std::max(r.Flecha_Max[i], d);
            if (const int tramo = Tramo_Da_Estacao(i, b); tramo >= 0) Maximo(r.Flecha[tramo], d, arranjo, i);
            Maximo(r.Mser, e.Momento[i], arranjo, i);
        }
        if (b > 0) Minimo(r.Mser_Menos_Apoio, e.Momento[b], arranjo, b);
        Minimo(r.Mser_Menos_Extremo[0], e.Momento[0], arranjo, 0);
        Minimo(r.Mser_Menos_Extremo[1], e.Momento[Ultima], arranjo, Ultima);
    }
}

} // namespace orvalis
