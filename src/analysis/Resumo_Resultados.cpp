#include "analysis/Resumo_Resultados.hpp"

#include "catalogue/Pesquisa_Solucoes.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/UN_Funcoes.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

namespace orvalis {

void Dimensionar_Laje(TDimObject& dim, const Registo_Laje& laje, const TPavimento& tipo) {
    // The search's own filling of a type (resistances, stiffness, loads of both spans), then what
    // the summary designs with: the total length of the slab and its configuration code.
    Carregar_Tipo(dim, tipo, laje);
    dim.L = static_cast<float>(laje.Medidas[Medida_Comprimento_Total].Valor);
    dim.Codigo_Configuracao = laje.Codigo_Configuracao;
    dim.Seleccionar_Rotina();
    dim.Calcular_ELU();
    dim.Calcular_ELS();
}

std::array<Painel_Resumo, 3> Resumo_Dimensionamento(const TDimObject& dim) {
    const std::string kN_m = " kN /m ";
    const std::string kNm_m = " kNm /m ";
    const std::string mm = " mm ";
    const Registo_Vao& elu = dim.Resistencia;
    const Registo_Vao& els = dim.Servico;

    std::array<Painel_Resumo, 3> p;
    p[0].Titulo = " E.L.U. de Resistência";
    p[0].Passa = elu.Passa_Resistencia != 0;
    p[0].Linhas = {{" Vedx(max)", Numero_Texto2(elu.Vmax), kN_m},
                   {" VRd", Numero_Texto2(dim.VRd), kN_m},
                   {" Medx(max)", Numero_Texto2(elu.Mmax), kNm_m},
                   {" MRd", Numero_Texto2(dim.MRd), kNm_m}};

    p[1].Titulo = " E.L. de Fendilhação";
    p[1].Passa = els.Passa_Fendilhacao != 0;
    p[1].Linhas = {{" Medx(max)", Numero_Texto2(els.Mmax), kNm_m},
                   {" Mfctk", Numero_Texto2(dim.Mfctk), kNm_m}};

    p[2].Titulo = " E.L. de Deformação";
    p[2].Passa = els.Passa_Deformacao != 0;
    // The deflection is stored downward negative; the summary shows its size.
    const double dy = els.ymin == 0.0f ? 0.0 : -static_cast<double>(els.ymin);
    p[2].Linhas = {{" Dy", Numero_Texto2(dy), mm}, {" L/400", Numero_Texto2(1000.0 * dim.L / 400.0), mm}};
    return p;
}

bool Tipo_Escolhido(const Registo_Laje& laje) {
    const TPavimento tipo(laje.Solucao_Textos);
    return !Sem_Espacos(tipo.Texto(Campo_Pavimento::NOME)).empty();
}

Accoes_Laje Accoes_Da_Laje(TDimObject& dim, const Registo_Laje& laje, const TPavimento& tipo) {
    Accoes_Laje a;
    const Cargas_Laje cargas = Cargas_Da_Laje(laje);
    a.Dois_Tramos = cargas.Dois_Tramos();
    if (!a.Dois_Tramos) {
        Dimensionar_Laje(dim, laje, tipo);
        a.Vedx = dim.Resistencia.Vmax;
        a.Medx = dim.Resistencia.Mmax;
        a.Mser = dim.Servico.Mmax;
        a.Dy = dim.Servico.ymin == 0.0f ? 0.0 : -static_cast<double>(dim.Servico.ymin);
        a.L = laje.Medidas[Medida_Comprimento_Total].Valor;
        a.Passa_Resistencia = dim.Resistencia.Passa_Resistencia != 0;
        a.Passa_Fendilhacao = dim.Servico.Passa_Fendilhacao != 0;
        a.Passa_Deformacao = dim.Servico.Passa_Deformacao != 0;
        return a;
    }
    // Two spans: one continuous beam over both, as the search designs it.
    Carregar_Tipo(dim, tipo, laje);
    auto trabalho = std::make_unique<Resultado_Viga>();
    const Valores_Tipo valores = Valores_Tipo::De(tipo);
    const Veredicto_Tipo v = Verificar_Tipo(valores, cargas, 400, *trabalho);
    a.Vedx = std::max(std::fabs(v.Ved_Mais), std::fabs(v.Ved_Menos));
    a.Medx = v.Med_Mais;
    a.Mser = v.Mser;
    a.Dy = std::max(v.d1, v.d2);
    a.L = std::max(cargas.L1, cargas.L2);
    a.Passa_Resistencia = v.Passa_Resistencia;
    // Cracking in the spans: the sagging moment against the cracking moment (the hogging moment
    // over the interior support is carried by its top reinforcement).
    a.Passa_Fendilhacao = tipo.Mfctk() > 0 && !(a.Mser > tipo.Mfctk());
    a.Passa_Deformacao = v.Passa_Flecha;
    return a;
}

std::array<Painel_Resumo, 3> Resumo_Laje(TDimObject& dim, const Registo_Laje& laje, const TPavimento& tipo) {
    const bool escolhido = Tipo_Escolhido(laje);
    const Accoes_Laje a = Accoes_Da_Laje(dim, laje, tipo);
    const std::string kN_m = " kN /m ";
    const std::string kNm_m = " kNm /m ";
    const std::string mm = " mm ";

    std::array<Painel_Resumo, 3> p;
    p[0].Titulo = " E.L.U. de Resistência";
    p[1].Titulo = " E.L. de Fendilhação";
    p[2].Titulo = " E.L. de Deformação";
    p[0].Passa = a.Passa_Resistencia;
    p[1].Passa = a.Passa_Fendilhacao;
    p[2].Passa = a.Passa_Deformacao;
    const Linha_Resumo limite{" L/400", Numero_Texto2(1000.0 * a.L / 400.0), mm};
    if (!escolhido) {
        // Nothing to compare with yet: the actions of the slab's loads alone.
        for (Painel_Resumo& painel : p)
            painel.Com_Veredicto = false;
        p[0].Linhas = {{" Vedx(max)", Numero_Texto2(a.Vedx), kN_m},
                       {" Medx(max)", Numero_Texto2(a.Medx), kNm_m}};
        p[1].Linhas = {{" Medx(max)", Numero_Texto2(a.Mser), kNm_m}};
        p[2].Linhas = {{" Dy", Numero_Texto2(a.Dy), mm}, limite};
        return p;
    }
    if (!a.Dois_Tramos) return Resumo_Dimensionamento(dim);
    p[0].Linhas = {{" Vedx(max)", Numero_Texto2(a.Vedx), kN_m},
                   {" VRd", Numero_Texto2(tipo.VRd()), kN_m},
                   {" Medx(max)", Numero_Texto2(a.Medx), kNm_m},
                   {" MRd", Numero_Texto2(tipo.MRd()), kNm_m}};
    p[1].Linhas = {{" Medx(max)", Numero_Texto2(a.Mser), kNm_m},
                   {" Mfctk", Numero_Texto2(tipo.Mfctk()), kNm_m}};
    p[2].Linhas = {{" Dy", Numero_Texto2(a.Dy), mm}, limite};
    return p;
}

} // namespace orvalis
