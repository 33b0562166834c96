#include "Catalogo_Generico.hpp"

#include "catalogue/Bloco_Pavimento.hpp"
#include "core/Codificacao.hpp"
#include "core/UN_Funcoes.hpp"

#include <map>
#include <stdexcept>
#include <string_view>

namespace orvalis::catalogo_generico {

namespace {

std::string Numero(double valor, int decimais) {
    return Formatar_Fixo(valor, 0, decimais);
}

// Field capacity of every key the catalogue writes, from the floor type block itself.
std::size_t Capacidade(std::string_view chave) {
    using B = Bloco_Pavimento;
    static const std::map<std::string_view, std::size_t> capacidades = {
        {"ESPCHAPA", decltype(B::ESPCHAPA)::Capacidade},
        {"PESOCHAPAM2", decltype(B::PESOCHAPAM2)::Capacidade},
        {"MRDN", decltype(B::MRDN)::Capacidade},
        {"VL1RD", decltype(B::VL1RD)::Capacidade},
        {"VL2RD", decltype(B::VL2RD)::Capacidade},
        {"EIF", decltype(B::Rigidez_55)::Capacidade},
        {"EIN", decltype(B::Rigidez_66)::Capacidade},
        {"EIP", decltype(B::Rigidez_77)::Capacidade},
        {"ACO", decltype(B::ACO)::Capacidade},
        {"BETAOT", decltype(B::BETAOT)::Capacidade},
        {"NOME", decltype(B::NOME)::Capacidade},
        {"ALTURA", decltype(B::ALTURA)::Capacidade},
        {"ALTURAAB", decltype(B::ALTURAAB)::Capacidade},
        {"VIGOTAT", decltype(B::VIGOTAT)::Capacidade},
        {"VIGOTAN", decltype(B::VIGOTAN)::Capacidade},
        {"PESOM2", decltype(B::PESOM2)::Capacidade},
        {"MRD", decltype(B::MRD)::Capacidade},
        {"VRD", decltype(B::VRD)::Capacidade},
        {"MFCTK", decltype(B::MFCTK)::Capacidade},
        {"EI", decltype(B::EI)::Capacidade},
        {"QVIGOTAS", decltype(B::QVIGOTAS)::Capacidade},
        {"QBLOCOS", decltype(B::QBLOCOS)::Capacidade},
        {"QBETAO", decltype(B::QBETAO)::Capacidade},
        {"DEVIGOTAS", decltype(B::DEVIGOTAS)::Capacidade},
        {"DLVIGOTAS", decltype(B::DLVIGOTAS)::Capacidade},
        {"TIJOLEIRAT", decltype(B::TIJOLEIRAT)::Capacidade},
        {"MTIJOLEIRAT", decltype(B::MTIJOLEIRAT)::Capacidade},
        {"MTIJOLEIRAN", decltype(B::MTIJOLEIRAN)::Capacidade},
        {"TIJOLEIRAN", decltype(B::TIJOLEIRAN)::Capacidade},
        {"BMP", decltype(B::BMP)::Capacidade},
        {"BMPF", decltype(B::BMPF)::Capacidade},
        {"BMPV", decltype(B::BMPV)::Capacidade},
        {"BMPT", decltype(B::BMPT)::Capacidade},
        {"NUMEROV", decltype(B::NUMEROV)::Capacidade},
    };
    const auto i = capacidades.find(chave);
    return i == capacidades.end() ? 0 : i->second;
}

// "1.0" -> "10": the thickness in tenths of a millimetre, two digits, for picture names.
std::string Espessura_Curta(double t) {
    std::string s = Sem_Espacos(Numero(t, 1));
    std::string digitos;
    for (char c : s)
        if (c != '.') digitos += c;
    return digitos;
}

std::string Lista_Alturas(bool so_variaveis) {
    std::string lista;
    for (int h : Alturas) {
        bool fixa = false;
        for (int f : Alturas_Fixas_Filtro)
            fixa = fixa || f == h;
        if (so_variaveis && fixa) continue;
        if (!lista.empty()) lista += ',';
        lista += std::to_string(h);
    }
    return lista;
}

} // namespace

Tipo_Generico Calcular_Tipo(int h, double t_nominal, const Classe_Betao& betao, const Classe_Aco& aco) {
    Tipo_Generico t;
    t.h = h;
    t.Betao = &betao;
    t.Aco = &aco;
    t.Chapa = Calcular_Chapa(t_nominal);
    const double H = h;
    t.Peso_M2 = Peso_Proprio(H, t.Chapa);
    t.Volume = Volume_Betao(H);
    t.Positivo = Momento_Positivo(H, t.Chapa, betao);
    t.Negativo = Momento_Negativo(H, betao, aco);
    t.VRd = Esforco_Transverso(H, t.Chapa, betao);
    t.Corte = Corte_mk(H, t.Chapa);
    t.Mcr = Momento_Fendilhacao(H, t.Chapa, betao);
    const double n = Razao_Modular_Flecha(betao);
    t.EI_Fendilhado = Rigidez_Fendilhada(H, t.Chapa, n);
    t.EI_Nao_Fendilhado = Rigidez_Nao_Fendilhada(H, t.Chapa, n);
    t.EI_Medio = 0.5 * (t.EI_Fendilhado + t.EI_Nao_Fendilhado);
    t.Distribuicao_Transversal = Armadura_Distribuicao(H);
    return t;
}

std::vector<Tipo_Generico> Calcular_Catalogo() {
    std::vector<Tipo_Generico> tipos;
    for (int h : Alturas)
        for (double t : Espessuras)
            for (const auto& betao : Betoes())
                for (const auto& aco : Acos())
                    tipos.push_back(Calcular_Tipo(h, t, betao, aco));
    return tipos;
}

std::vector<std::pair<std::string, std::string>> Linhas_Tipo(const Tipo_Generico& tipo) {
    const std::string altura = std::to_string(tipo.h);
    const std::string espessura = Numero(tipo.Chapa.t_nominal, 1);
    const auto& dist = tipo.Distribuicao_Transversal;
    const std::string nome = "Tarsa " + altura + "/" + espessura + " " + std::string(tipo.Betao->Curto) +
                             " " + std::string(tipo.Aco->Curto);
    return {
        {"ESPCHAPA", espessura},
        {"PESOCHAPAM2", Numero(tipo.Chapa.Peso, 3)},
        {"MRDN", Numero(tipo.Negativo.MRd, 2)},
        {"VL1RD", Numero(tipo.Corte.VL1Rd, 2)},
        {"VL2RD", Numero(tipo.Corte.VL2Rd, 2)},
        {"EIF", Numero(tipo.EI_Fendilhado, 0)},
        {"EIN", Numero(tipo.EI_Nao_Fendilhado, 0)},
        {"EIP", Numero(tipo.EI_Medio, 0)},
        {"ACO", std::string(tipo.Aco->Nome)},
        {"BETAOT", std::string(tipo.Betao->Nome)},
        {"NOME", nome},
        {"ALTURA", altura},
        {"ALTURAAB", Numero(tipo.h - Altura_Chapa, 0)},
        {"VIGOTAT", dist.Classe.substr(1)},
        {"VIGOTAN", dist.Classe},
        {"PESOM2", Numero(tipo.Peso_M2, 2)},
        {"MRD", Numero(tipo.Positivo.MRd, 2)},
        {"VRD", Numero(tipo.VRd, 2)},
        {"MFCTK", Numero(tipo.Mcr, 2)},
        {"EI", Numero(tipo.EI_Medio, 0)},
        {"QVIGOTAS", Numero(1000.0 / Passo, 2)},
        {"QBLOCOS", Numero(1000.0 / Largura_Util, 2)},
        // Readers divide this value by the mass of a litre of concrete to show litres per m2.
        {"QBETAO", Numero(tipo.Volume * Massa_Betao_Litro, 1)},
        {"DEVIGOTAS", Numero(Passo, 0)},
        {"DLVIGOTAS", Numero(Banzo_Superior, 0)},
        {"TIJOLEIRAT", "S320GD+Z"},
        {"MTIJOLEIRAT", std::to_string(Malha_Distribuicao)},
        {"MTIJOLEIRAN", Utf8_Para_Win1252("Malha A500 com 90 mm2/m, armadura de distribuição")},
        {"TIJOLEIRAN", "Chapa Tarsa 60"},
        {"BMP", "S" + altura + ".KORMOP"},
        {"BMPF", "F" + altura + ".KORMOP"},
        {"BMPV", "V" + dist.Classe + ".KORMOP"},
        {"BMPT", "T" + Espessura_Curta(tipo.Chapa.t_nominal) + ".KORMOP"},
        {"NUMEROV", dist.Numero},
    };
}

std::string Texto_Catalogo() {
    std::string texto;
    auto linha = [&texto](std::string_view l) {
        texto += l;
        texto += "\r\n";
    };
    // Filter choices. No "/" may appear in a [CONFIG] value: the key of such a line is taken
    // after the last "/".
    linha("[CONFIG]");
    linha("//FILTROPU<" + std::to_string(Alturas.front()) + "," + std::to_string(Alturas.back()) + ">");
    linha("//FILTRO1<" + Lista_Alturas(true) + ">");
    linha("//FILTRO2<" + Lista_Alturas(true) + ">");
    linha("//FILTRO3<C20-25,C25-30,C30-37>");
    linha("//FILTRO4<0.7,0.8,1.0,1.2>");
    linha("//FILTRO5<A400,A500>");

    // Header section: readers pass over its first line and drop the section as a whole.
    const auto tipos = Calcular_Catalogo();
    linha("[PAVIMENTO]");
    linha(Utf8_Para_Win1252("// Catálogo genérico da laje mista Tarsa 60"));
    // The number of types that follow: a reader that finds fewer or more knows the file is damaged.
    linha("//TIPOS<" + std::to_string(tipos.size()) + ">");
    linha(Utf8_Para_Win1252("// Chapa S320GD+Z de 60 mm, largura útil 820 mm, nervuras a 205 mm"));
    linha(Utf8_Para_Win1252("// " + std::to_string(tipos.size()) + " tipos: alturas " + Lista_Alturas(false) +
                            " mm; chapas 0.7, 0.8, 1.0 e 1.2 mm; betões C20/25, C25/30 e C30/37;"
                            " armadura de apoio A400 e A500"));
    linha(Utf8_Para_Win1252(
        "// Gerado por gerar_catalogo_generico; regras de cálculo em docs/catalogo_generico.md"));

    for (const auto& tipo : tipos) {
        linha("[PAVIMENTO]");
        for (const auto& [chave, valor] : Linhas_Tipo(tipo)) {
            if (valor.empty() || valor.size() > Capacidade(chave))
                throw std::length_error("valor de " + chave + " fora da capacidade do campo: " + valor);
            linha("//" + chave + "<" + valor + ">");
        }
    }
    return texto;
}

} // namespace orvalis::catalogo_generico
