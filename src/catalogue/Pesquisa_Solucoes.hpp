#pragma once
// The solution search: the slab is analysed with every type of the catalogue in turn and each
// type is rated in three families of limit states: (A) bending and vertical shear at the ultimate
// limit state, (B) longitudinal shear by the m-k rule, (C) deflection under quasi-permanent loads.
// Each family gets a pass verdict and a verification level from 1 (fails by far) to 5 (passes
// comfortably). The shown list is the catalogue, in its order, less the types the filters reject.
#include "analysis/Analise_Laje.hpp"
#include "analysis/Opcoes_Dimensionamento.hpp"
#include "analysis/U_Dim.hpp"
#include "analysis/VigaContinua.hpp"
#include "catalogue/Catalogo_Pavimentos.hpp"
#include "catalogue/Filtros_Catalogo.hpp"
#include "core/Projecto_Record.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace orvalis {

// Verification level of a utilisation ratio: 1 for r >= 1.5, 2 from 1.25, 3 from 0.99999,
// 4 from 0.75, 5 below. A ratio that does not exist (zero resistance or span) rates 1.
int Nivel_Razao(double r);
// The words of each level, 1..5.
std::string_view Rotulo_Nivel(int nivel);

struct Veredicto_Tipo {
    // (A) bending and vertical shear, kN.m/m and kN/m
    bool Passa_Resistencia = false;
    int Nivel_Resistencia = 1;
    std::array<int, 4> Niveis_Resistencia{1, 1, 1, 1}; // Med+, Ved+, Ved-, Med-
    double Med_Mais = 0, Med_Menos = 0, Ved_Mais = 0, Ved_Menos = 0;
    // The largest ratio of a support's hogging moment to the resistance of the top bars designed
    // for it (0 where nothing hogs).
    double Razao_Momento_Negativo = 0;
    // (B) longitudinal shear
    bool Passa_Corte = false;
    int Nivel_Corte = 1;
    double LSmax = 0, Vmax = 0, VlRd = 0; // m, kN/m, kN/m
    // (C) deflection, in mm
    bool Passa_Flecha = false;
    int Nivel_Flecha = 1;
    std::array<int, 2> Niveis_Flecha{1, 5};
    double d1 = 0, d2 = 0;
    double Mser = 0; // largest sagging moment under the quasi-permanent loads, kN.m/m
    // The imposed-load arrangement that governs each action ("ambos", "tramo1", "tramo2").
    Arranjo Arranjo_Med_Mais = Arranjo::Ambos, Arranjo_Med_Menos = Arranjo::Ambos;
    Arranjo Arranjo_Ved_Mais = Arranjo::Ambos, Arranjo_Ved_Menos = Arranjo::Ambos;
    Arranjo Arranjo_Corte = Arranjo::Ambos;
    Arranjo Arranjo_Flecha[2] = {Arranjo::Ambos, Arranjo::Ambos};

    // (D) cracking over the supports ("Fissuração"): the top reinforcement designed where the slab
    // hogs (interior support of two spans, restrained ends); passes at level 5 where nothing hogs.
    bool Passa_Fissuracao = true;
    int Nivel_Fissuracao = 5;
    bool Com_Armadura_Apoio = false;
    int Apoio_Armadura = 0; // station of the support that governs
    double Razao_Fissuracao = 0;
    double As_Necessaria = 0, As_Adoptada = 0; // mm2/m
    int Diametro_Armadura = 0;                 // mm
    double Espacamento_Armadura = 0;           // m
    double Comprimento_Armadura = 0;           // m
    double MRd_Menos_Armadura = 0;             // hogging resistance with those bars, kN.m/m

    std::array<int, 3> Niveis() const { return {Nivel_Resistencia, Nivel_Corte, Nivel_Flecha}; }
};

// The inputs of one type as the design object holds them (spans, loads, resistances, stiffness).
void Carregar_Tipo(TDimObject& dim, const TPavimento& tipo, const Registo_Laje& laje);

// Rates one type on the slab's one analysis; `analise` receives that analysis.
Veredicto_Tipo Verificar_Tipo(const Valores_Tipo& tipo, const Cargas_Laje& cargas, int divisor_flecha,
                              Analise_Laje& analise);
Veredicto_Tipo Verificar_Tipo(const Valores_Tipo& tipo, const Cargas_Laje& cargas, int divisor_flecha);
inline Veredicto_Tipo Verificar_Tipo(const TPavimento& tipo, const Cargas_Laje& cargas, int divisor_flecha) {
    return Verificar_Tipo(Valores_Tipo::De(tipo), cargas, divisor_flecha);
}

// The top reinforcement over the support that governs the cracking verdict, with its texts (the
// search keeps only its numbers); nothing designed (Mensagem says why) where the slab does not hog.
Resultado_Armadura_Apoio Armadura_Do_Apoio(const Valores_Tipo& tipo, const Cargas_Laje& cargas,
                                           const Analise_Laje& analise, int estacao);

// The deflection check of one span: a deflection equal to the limit L/n passes.
inline bool Flecha_Admissivel(double flecha, double vao, int divisor) {
    return !(flecha > vao / divisor);
}

// Writes a verdict where the search keeps it in the design object's records.
void Guardar_Veredicto(TDimObject& dim, const Veredicto_Tipo& v);

// Natural frequency (Hz) and modal mass (kg) of the slab with a type: quasi-permanent loads,
// span 2 loaded in the opposite sense, service stiffness over the interior support.
struct Resultado_Modal {
    double Frequencia = 0;
    double Massa_Modal = 0;
    std::array<double, Estacoes_Viga> Modo{}; // deflection over its largest magnitude
};
Resultado_Modal Analise_Modal(const Valores_Tipo& tipo, const Cargas_Laje& cargas, Resultado_Viga& trabalho);

// One run of the search over the whole catalogue.
struct Resultado_Pesquisa {
    std::vector<Veredicto_Tipo> Veredictos; // one per catalogue type, in catalogue order
    std::vector<std::size_t> Mostrados;     // catalogue indexes of the shown types, in order
    bool Sem_Solucao() const { return Mostrados.empty(); }
};

inline constexpr std::string_view Texto_Sem_Solucao = " Esta pesquisa não enquadra nenhuma solução";

// The search of the calculation manager. The result's vectors are reused from call to call.
void List_Index(const Catalogo_Pavimentos& cat, const Registo_Laje& laje, const Estado_Filtros& filtros,
                int divisor_flecha, Resultado_Pesquisa& resultado);

} // namespace orvalis
