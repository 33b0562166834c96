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
    return v;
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
    // A section without hogging moment needs no hogging resistance.
    v.Passa_Resistencia = !(med_mais >= t.MRd_Mais || (med_menos < 0 && std::fabs(med_menos) >= std::fabs(t.MRd_Menos)) ||
                            ved_mais >= t.VRd || std::fabs(ved_menos) >= t.VRd);
    v.Niveis_Resistencia = {Nivel_Razao(Razao(med_mais, t.MRd_Mais)), Nivel_Razao(Razao(ved_mais, t.VRd)),
                            Nivel_Razao(Razao(ved_menos, t.VRd)), Nivel_Razao(Razao(med_menos, t.MRd_Menos))};
    v.Nivel_Resistencia = std::min({5, v.Niveis_Resistencia[0], v.Niveis_Resistencia[1], v.Niveis_Resistencia[2],
                                    v.Niveis_Resistencia[3]});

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
    if (c.L1 > 0) {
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
