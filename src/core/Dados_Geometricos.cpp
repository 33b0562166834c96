#include "core/Dados_Geometricos.hpp"

#include "core/UN_Funcoes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace orvalis {

int Tramos_Da_Laje(const Registo_Laje& laje) {
    return laje.Medidas[Medida_L2].Valor > 0.5 ? 2 : 1;
}

bool Vao_Valido(double vao) {
    return std::isfinite(vao) && vao > 0 && vao <= Vao_Maximo;
}

namespace {

// A number as it appears in a message: short whatever its size ("1e+306", "inf", "31.5").
std::string Numero_Curto(double v) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.6g", v);
    return texto;
}

} // namespace

std::string Aviso_Vao_Fora_De_Gama(std::string_view nome, double vao) {
    if (Vao_Valido(vao) || (std::isfinite(vao) && vao <= 0)) return {};
    return "O vão " + std::string(nome) + " (" + Numero_Curto(vao) +
           ") tem de ser um comprimento maior que zero e não maior que " + Numero_Curto(Vao_Maximo) + " m.";
}

Resultado Verificar_Vaos_Projecto(const Registo_Laje& laje) {
    const double l1 = laje.Medidas[Medida_L1].Valor;
    const double l2 = laje.Medidas[Medida_L2].Valor;
    for (const auto& [nome, vao, usado] :
         {std::tuple{"L1", l1, true}, std::tuple{"L2", l2, std::isnan(l2) || l2 > 0.5}})
        if (usado && !Vao_Valido(vao))
            return Resultado::Falha("O projecto está danificado ou incompleto: o vão " + std::string(nome) +
                                    " (" + Numero_Curto(vao) +
                                    ") tem de ser um comprimento maior que zero e não maior que " +
                                    Numero_Curto(Vao_Maximo) + " m.");
    return Resultado::Feito();
}

bool Relacao_Vaos_Aceite(double l1, double l2) {
    if (!(l2 > 0)) return false;
    const double relacao = l1 / l2;
    return relacao >= Relacao_Vaos_Minima && relacao <= Relacao_Vaos_Maxima;
}

std::string Aviso_Vaos(int tramos, double l1, double l2) {
    const bool dois = tramos == 2;
    // A zero or negative span would reach the beam analysis as a division by zero or a beam
    // turned inside out; it is refused like an unequal pair of spans.
    if (std::string a = Aviso_Vao_Fora_De_Gama("L1", l1); !a.empty()) return a;
    if (dois)
        if (std::string a = Aviso_Vao_Fora_De_Gama("L2", l2); !a.empty()) return a;
    if (!(l1 > 0) || (dois && !(l2 > 0))) return std::string(Aviso_Vaos_Positivos);
    if (dois && !Relacao_Vaos_Aceite(l1, l2)) return std::string(Aviso_Relacao_Vaos);
    return {};
}

namespace {

void Guardar_Vao(Medida_Laje& m, std::string_view texto) {
    m.Texto.Escrever_Utf8(texto);
    m.Valor = Ler_Numero(m.Texto.Ver());
}

} // namespace

void Acertar_Comprimentos(Registo_Laje& laje) {
    const int tramos = Tramos_Da_Laje(laje);
    const double l1 = laje.Medidas[Medida_L1].Valor;
    const double l2 = tramos == 2 ? laje.Medidas[Medida_L2].Valor : 0.0;
    if (!Aviso_Vaos(tramos, l1, l2).empty()) return;
    const auto escrever = [](Medida_Laje& m, double valor) {
        m.Valor = valor;
        m.Texto = Numero_Texto2(valor);
    };
    escrever(laje.Medidas[Medida_Vao_Calculo], std::max(l1, l2));
    escrever(laje.Medidas[Medida_Comprimento_Total], l1 + l2);
}

std::string Registar_Vaos(Registo_Laje& laje, int tramos, std::string_view l1_texto,
                          std::string_view l2_texto) {
    Guardar_Vao(laje.Medidas[Medida_L1], l1_texto);
    Guardar_Vao(laje.Medidas[Medida_L2], l2_texto);
    std::string aviso = Aviso_Vaos(tramos, laje.Medidas[Medida_L1].Valor, laje.Medidas[Medida_L2].Valor);
    // The lengths follow as soon as the spans are designable in the record's own count of spans.
    if (aviso.empty() && Tramos_Da_Laje(laje) == tramos) Acertar_Comprimentos(laje);
    return aviso;
}

Resultado_Geometria Aceitar_Geometria(Registo_Laje& laje, int tramos, std::string_view l1_texto,
                                      std::string_view l2_texto) {
    Guardar_Vao(laje.Medidas[Medida_L1], l1_texto);
    Guardar_Vao(laje.Medidas[Medida_L2], l2_texto);
    if (tramos != 2) {
        laje.Medidas[Medida_L2].Texto = " 0.0 ";
        laje.Medidas[Medida_L2].Valor = 0;
    }
    const double l1 = laje.Medidas[Medida_L1].Valor;
    const double l2 = laje.Medidas[Medida_L2].Valor;
    std::string aviso = Aviso_Vaos(tramos == 2 ? 2 : 1, l1, l2);
    if (!aviso.empty()) return {false, std::move(aviso)};
    Acertar_Comprimentos(laje);
    return {true, {}};
}

Resultado_Geometria Definir_Encastramento(Registo_Laje& laje, char apoio, int percentagem) {
    if (apoio != 'A' && apoio != 'B') return {false, "O apoio tem de ser A ou B."};
    if (percentagem < 0 || percentagem > 100)
        return {false, std::string("O encastramento do apoio ") + apoio + " tem de estar entre 0 e 100 %."};
    const std::string texto = " " + std::to_string(percentagem) + " %";
    if (apoio == 'A') {
        laje.Apoio_A = percentagem;
        laje.Apoio_A_Texto = texto;
    } else {
        laje.Apoio_B = percentagem;
        laje.Apoio_B_Texto = texto;
    }
    return {true, {}};
}

Resultado_Geometria Definir_Encastramento(Registo_Laje& laje, char apoio, std::string_view texto) {
    std::string limpo = Sem_Espacos(texto);
    if (!limpo.empty() && limpo.back() == '%') limpo.pop_back();
    std::replace(limpo.begin(), limpo.end(), ',', '.');
    const std::string aviso =
        std::string("O encastramento do apoio ") + apoio + " tem de ser uma percentagem entre 0 e 100 %.";
    if (apoio != 'A' && apoio != 'B') return {false, "O apoio tem de ser A ou B."};
    char* fim = nullptr;
    const double valor = limpo.empty() ? NAN : std::strtod(limpo.c_str(), &fim);
    if (limpo.empty() || fim != limpo.c_str() + limpo.size() || !std::isfinite(valor) || valor < 0 ||
        valor > 100)
        return {false, aviso};
    return Definir_Encastramento(laje, apoio, static_cast<int>(std::lround(valor)));
}

Resultado_Geometria Definir_Entrega(Registo_Laje& laje, char apoio, std::string_view texto) {
    if (apoio != 'A' && apoio != 'B') return {false, "O apoio tem de ser A ou B."};
    std::string limpo = Sem_Espacos(texto);
    std::replace(limpo.begin(), limpo.end(), ',', '.');
    char* fim = nullptr;
    const double valor = limpo.empty() ? NAN : std::strtod(limpo.c_str(), &fim);
    if (limpo.empty() || fim != limpo.c_str() + limpo.size() || !std::isfinite(valor) ||
        valor < Entrega_Minima || valor > Entrega_Maxima)
        return {false, std::string("A entrega no apoio ") + apoio + " tem de ser um comprimento entre " +
                           Numero_Curto(Entrega_Minima) + " e " + Numero_Curto(Entrega_Maxima) + " m."};
    if (apoio == 'A') {
        laje.Entrega_1 = valor;
        laje.Entrega_A_Texto.Escrever_Utf8(limpo);
    } else {
        laje.Entrega_2 = valor;
        laje.Entrega_B_Texto.Escrever_Utf8(limpo);
    }
    return {true, {}};
}

Resultado_Geometria Aceitar_Apoios(Registo_Laje& laje, std::string_view apoio_a, std::string_view apoio_b,
                                   std::string_view entrega_a, std::string_view entrega_b) {
    Resultado_Geometria primeiro{true, {}};
    for (Resultado_Geometria r :
         {Definir_Encastramento(laje, 'A', apoio_a), Definir_Encastramento(laje, 'B', apoio_b),
          Definir_Entrega(laje, 'A', entrega_a), Definir_Entrega(laje, 'B', entrega_b)})
        if (!r.Aceite && primeiro.Aceite) primeiro = std::move(r);
    return primeiro;
}

std::optional<Encastramentos_Painel> Encastramentos_Do_Painel(std::int32_t codigo) {
    if (codigo < 101 || codigo % 100 < 1 || codigo % 100 > 12) return std::nullopt;
    switch (codigo / 100) {
    case 1:
    case 4:
    case 5:
        return Encastramentos_Painel{0, 0};
    case 2:
        return Encastramentos_Painel{0, 100};
    case 3:
        return Encastramentos_Painel{100, 100};
    default:
        return std::nullopt;
    }
}

} // namespace orvalis
