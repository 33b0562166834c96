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

#include <cmath>
#include <filesystem>
#include <memory>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

// The first 12 characters of a type's field.
std::string Doze(std::string_view texto) {
    return std::string(texto.substr(0, 12));
}

// One row of a column: bold label, then ": " and the value, then the unit.
struct Coluna {
    TZCanvas& c;
    int x_rotulo, x_valor, x_unidade, tamanho_rotulo;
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
    a.At = Area_Por_Metro(Sem_Espacos(tipo.Texto(Campo_Pavimento::VIGOTAN)),
                          Sem_Espacos(tipo.Texto(Campo_Pavimento::NUMEROV)), classe_malha,
                          tipo.Espacamento_Vigotas());
    if (MRd != 0 && std::isfinite(MRd) && std::isfinite(Medx)) {
        const double razao = Medx / MRd;
        const double ac = razao <= 0.501 ? 0.5 * a.At : Medx * a.At / MRd;
        if (std::isfinite(ac) && std::fabs(ac) < 2e9) a.Ac = static_cast<int>(std::nearbyint(ac));
    }
    a.n = Numero_Intermedio(L);
    const Configuracao_Global& g = Var_Global();
    a.Texto = a.At <= 200 ? g.Texto_Armadura_8 : a.At <= 300 ? g.Texto_Armadura_10 : g.Texto_Armadura_12;
    return a;
}

bool Tem_Tipo_Escolhido(const Registo_Laje& registo) {
    return Tipo_Escolhido(registo);
}

Valores_Detalhado Calcular_Detalhado(const Registo_Laje& registo, const TPavimento& tipo) {
    // The slab's one analysis, as the results page and the design summary print it; the span of
    // the limits and of the rib count is the span of the deflection limit.
    auto dim = std::make_unique<TDimObject>();
    const Accoes_Laje a = Accoes_Da_Laje(*dim, registo, tipo);
    Valores_Detalhado v;
    v.Medx = a.Medx;
    v.Vedx = a.Vedx;
    v.Mser = a.Mser;
    v.Dy = a.Dy;
    v.L = a.L;
    v.Vao_Calculo = a.Dois_Tramos ? a.L : registo.Medidas[Medida_Vao_Calculo].Valor;
    v.Armadura = Calcular_Armadura(tipo, registo.Classe_Malha, v.Medx, tipo.MRd(), v.L);
    return v;
}

void Desenhar_Detalhado(TZCanvas& c, const Registo_Laje& registo, const TPavimento& tipo,
                        const Valores_Detalhado& v) {
    Opcoes_Moldura moldura;
    moldura.Titulo = std::string(Titulo_Detalhado);
    Desenhar_Moldura_Topo(c, moldura);

    // The maker's logo, the type's picture and name.
    const fs::path fabricante = Logo_Fabricante();
    c.Imagens_Empacotadas = false;
    if (!fabricante.empty()) c.Imagem(15, 33, 50, 46, fabricante.string());
    Caixa_Sombreada(c, 53, 33, 155, 100);
    Imagem_E_Nome_Tipo(c, tipo, 54, 34, 154, 84, 55, 91);
    Caixa_Sombreada(c, 36, 105, 170, 154);

    const Rotulos_Unidades_Relatorio& u = Var_Global().Rotulos_Unidades;
    auto campo = [&](Campo_Pavimento f) { return Doze(tipo.Texto(f)); };

    // Left column: the type's data.
    Coluna esquerda{c, 22, 47, 61, 9};
    Seccao(c, 21, 159, 60, Em_1252("Dados Mecânicos"), Cor_Seccao_Vermelha);
    esquerda.Linha(170, "MRd", campo(Campo_Pavimento::MRD), "( kN.m/m )");
    esquerda.Linha(175, "VRd", campo(Campo_Pavimento::VRD), "( kN   /m )");
    esquerda.Linha(180, "Horizontal", campo(Campo_Pavimento::MFCTK), "( kN.m/m )");
    esquerda.Linha(185, "EI", campo(Campo_Pavimento::EI), "( kN.m2/m )");
    Seccao(c, 21, 194, 60, Em_1252("Dados Geométricos"), Cor_Seccao_Verde);
    esquerda.Linha(205, "Altura", campo(Campo_Pavimento::ALTURA), u.mm);
    esquerda.Linha(210, " ", campo(Campo_Pavimento::ALTURAAB), u.mm);
    esquerda.Linha(215, " ", campo(Campo_Pavimento::DEVIGOTAS), u.mm);
    esquerda.Linha(220, "Peso Próprio", campo(Campo_Pavimento::PESOM2), "( kN / m2 )");
    Seccao(c, 21, 227, 60, "Q. Materiais", Cor_Seccao_Azul);
    esquerda.Linha(238, " ", "", "(    / m2 )");
    esquerda.Linha(243, " ", "", "(  / m2 )");
    esquerda.Linha(248, " ", campo(Campo_Pavimento::QBETAO), u.Litros_m2);

    // Middle column: design actions against the resistances.
    const Configuracao_Global& g = Var_Global();
    Coluna meio{c, 90, 110, 128, 8};
    Seccao(c, 90, 159, 144, Em_1252("E.L.U. de Resistência"), Cor_Seccao_Verde_Claro);
    meio.Linha(170, Win1252_Para_Utf8(g.Texto_Vedx_Max), Texto_Fixo2(v.Vedx), "kN /m");
    meio.Linha(180, "VRd", Texto_Fixo2(tipo.VRd()), "kN /m");
    meio.Linha(190, Win1252_Para_Utf8(g.Texto_Medx_Max), Texto_Fixo2(v.Medx), "kN.m/m");
    meio.Linha(200, "MRd", Texto_Fixo2(tipo.MRd()), "kN.m/m");

    // Right column: cracking and deflection.
    Coluna direita{c, 150, 170, 185, 8};
    Seccao(c, 150, 159, 196, "E.Corte Horizontal", Cor_Seccao_Verde_Claro);
    direita.Linha(170, Win1252_Para_Utf8(g.Texto_Medx_Max), Texto_Fixo2(v.Mser), "kN.m/m");
    direita.Linha(176, "Horizontal", Texto_Fixo2(tipo.Mfctk()), "kN.m/m");
    Seccao(c, 150, 183, 196, Em_1252(" E.L. de Deformação"), Cor_Seccao_Verde_Claro);
    c.Tamanho_Fonte = 8;
    c.Estilo_Fonte = Fonte_Negrito;
    c.EscreverEm(150, 194, "Dy");
    c.Escrever(" (max)");
    c.Estilo_Fonte = 0;
    c.EscreverEm(170, 194, ": " + Texto_Fixo2(v.Dy));
    c.EscreverEm(185, 194, "mm");
    direita.Linha(200, "L/400", Texto_Fixo2(1000 * v.L / 400), "mm");

    // Materials of the slab.
    Seccao(c, 150, 214, 196, "Materiais", Cor_Seccao_Ocre);
    direita.Linha(225, "Aço", Sem_Espacos(registo.Aco_Texto.Ver()), "");
    direita.Linha(232, "Malha", Sem_Espacos(registo.Malha_Texto.Ver()), "");
    direita.Linha(238, "Betão",
                  Classe_Betao_Impressa(tipo.Texto(Campo_Pavimento::BETAOT), registo.Betao_Texto.Ver()), "");

    // Distribution reinforcement.
    const Armadura_Distribuicao& a = v.Armadura;
    Coluna vaos{c, 90, 119, 0, 8};
    Coluna areas{c, 90, 115, 0, 8};
    Seccao(c, 90, 214, 144, Em_1252("Armadura de Distribuição"), Cor_Seccao_Petroleo);
    vaos.Linha(225, "Vão Calculado", Texto_4_2(v.Vao_Calculo) + " Metros", "");
    vaos.Linha(230, "Vão a Considerar", Texto_4_2(v.L) + " Metros", "");
    areas.Linha(236, "Distr. Tabela", std::to_string(a.At) + " ( mm2 / m )", "");
    areas.Linha(241, "Distr. Calc",
                (a.Ac ? std::to_string(*a.Ac) : std::string(Traco_Sem_Valor)) + " ( mm2 / m )", "");
    if (a.n > 1) {
        areas.Linha(246, "  ", std::to_string(a.n), "");
        areas.Linha(251, " ", a.Texto, "");
    }

    Desenhar_Moldura_Pe(c, registo, moldura);
}

void Imprimir_Detalhado(const Pedido_Detalhado& pedido, TReporte& reporte,
                        Apresentacao_Reporte& apresentacao) {
    // The writer works on its own copy of the request.
    const auto copia = std::make_unique<Pedido_Detalhado>(pedido);
    Com_Espera(reporte, apresentacao, copia->Mostrar, [&] {
        const Valores_Detalhado v = Calcular_Detalhado(copia->Registo, copia->Tipo);
        TZCanvas c;
        Desenhar_Detalhado(c, copia->Registo, copia->Tipo, v);
        Entregar_Pagina(reporte, c, TPagina(1, 0, 0));
    });
}

} // namespace orvalis
