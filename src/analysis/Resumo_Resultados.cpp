#include "analysis/Resumo_Resultados.hpp"

#include "catalogue/Pesquisa_Solucoes.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/UN_Funcoes.hpp"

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

} // namespace orvalis
