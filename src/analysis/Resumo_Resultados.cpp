#include "analysis/Resumo_Resultados.hpp"

#include "analysis/Codigos_Configuracao.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/UN_Funcoes.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

namespace orvalis {

bool Tipo_Escolhido(const Registo_Laje& laje) {
    const TPavimento tipo(laje.Solucao_Textos);
    return !Sem_Espacos(tipo.Texto(Campo_Pavimento::NOME)).empty();
}

Accoes_Laje Accoes_Da_Laje(TDimObject& dim, const Registo_Laje& laje, const TPavimento& tipo) {
    Accoes_Laje a;
    Carregar_Tipo(dim, tipo, laje);
    dim.Codigo_Configuracao = laje.Codigo_Configuracao;
    const Cargas_Laje cargas = Cargas_Da_Laje(laje);
    a.Dois_Tramos = cargas.Dois_Tramos();
    a.Divisor_Flecha = Opcoes_Da_Laje(laje).Divisor_Flecha;
    a.L = cargas.L1;
    // A configuration the program does not know is not designed: every action stays zero.
    a.Calculada = Codigo_Aceite(laje.Codigo_Configuracao);
    if (!a.Calculada) return a;
    // A type without stiffness (none chosen yet) still shows the actions of the slab's loads: the
    // moments and shears do not depend on a stiffness constant along the slab; there is no
    // deflection to show.
    Valores_Tipo valores = Valores_Tipo::De(tipo);
    const bool sem_rigidez = !(valores.EI > 0) || !(valores.EIs > 0);
    if (sem_rigidez) valores.EI = valores.EIs = 1.0;
    Veredicto_Tipo& v = a.Veredicto = Verificar_Tipo(valores, cargas, a.Divisor_Flecha, a.Analise);
    if (sem_rigidez) {
        v.d1 = v.d2 = 0;
        v.Passa_Flecha = false;
        v.Nivel_Flecha = 1;
    }
    a.Vedx = std::max(std::fabs(v.Ved_Mais), std::fabs(v.Ved_Menos));
    a.Medx = v.Med_Mais;
    a.Mser = v.Mser;
    const bool vao2 = a.Dois_Tramos && v.d2 / cargas.L2 > v.d1 / cargas.L1;
    a.Dy = vao2 ? v.d2 : v.d1;
    a.L = vao2 ? cargas.L2 : cargas.L1;
    a.Passa_Resistencia = v.Passa_Resistencia;
    // Cracking in the spans: the largest service sagging moment against the cracking moment.
    a.Passa_Fendilhacao = tipo.Mfctk() > 0 && !(a.Mser > tipo.Mfctk());
    a.Passa_Deformacao = v.Passa_Flecha;
    return a;
}

namespace {

bool Laje_Restringida(const Registo_Laje& laje) {
    return laje.Apoio_A != 0 || laje.Apoio_B != 0;
}

} // namespace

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
    const Linha_Resumo limite{" L/" + std::to_string(a.Divisor_Flecha),
                              Numero_Texto2(1000.0 * a.L / a.Divisor_Flecha), mm};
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
    p[0].Linhas = {{" Vedx(max)", Numero_Texto2(a.Vedx), kN_m},
                   {" VRd", Numero_Texto2(tipo.VRd()), kN_m},
                   {" Medx(max)", Numero_Texto2(a.Medx), kNm_m},
                   {" MRd", Numero_Texto2(tipo.MRd()), kNm_m}};
    if (a.Dois_Tramos || Laje_Restringida(laje)) {
        p[0].Linhas.push_back({" Medx(min)", Numero_Texto2(a.Veredicto.Med_Menos), kNm_m});
        // The hogging resistance of the top bars designed over the support.
        const Veredicto_Tipo& v = a.Veredicto;
        const double MRd_menos =
            v.Com_Armadura_Apoio && v.MRd_Menos_Armadura > 0 ? v.MRd_Menos_Armadura : tipo.MRdN();
        p[0].Linhas.push_back({" MRd-", Numero_Texto2(-std::fabs(MRd_menos)), kNm_m});
    }
    p[1].Linhas = {{" Mser(max)", Numero_Texto2(a.Mser), kNm_m},
                   {" Mfctk", Numero_Texto2(tipo.Mfctk()), kNm_m}};
    p[2].Linhas = {{" Dy", Numero_Texto2(a.Dy), mm}, limite};
    return p;
}

} // namespace orvalis
