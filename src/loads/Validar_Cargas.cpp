#include "loads/Validar_Cargas.hpp"

#include "core/Codificacao.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/UN_Funcoes.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace orvalis {
namespace {

struct Descricao_Campo {
    const char* Nome;    // as a sentence starts with it
    const char* Unidade; // empty for psi1
    bool Feminino;       // for the adjectives that follow the name
    bool Linear;         // a line load (bounded by Limite_Carga_Linear)
    bool Com_Limite;     // bounded above by a plausible value
};

const Descricao_Campo& Descricao(Campo_Carga campo) {
    static const Descricao_Campo d[] = {
        {"A carga da betonilha", "kN/m²", true, false, true},
        {"A carga das paredes divisórias", "kN/m²", true, false, true},
        {"A carga da parede transversal", "kN/m", true, true, true},
        {"A posição da parede transversal", "m", true, false, false},
        {"A sobrecarga", "kN/m²", true, false, true},
        {"O coeficiente psi1", "", false, false, false},
        {"O peso da parede divisória", "kN/m²", false, false, true},
        {"O peso da parede transversal", "kN/m²", false, false, true},
    };
    return d[static_cast<int>(campo)];
}

// A number as a message shows it: short whatever its size, with a decimal point whatever the
// process locale ("-5", "2.45", "1e+306", "inf").
std::string Numero_Curto(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char texto[32];
    const auto [fim, erro] = std::to_chars(texto, texto + sizeof texto, v, std::chars_format::general, 6);
    return erro == std::errc() ? std::string(texto, fim) : std::string("?");
}

std::string Valor_Com_Unidade(Campo_Carga campo, double v) {
    const std::string_view u = Unidade_Campo_Carga(campo);
    return Numero_Curto(v) + (u.empty() ? std::string() : " " + std::string(u));
}

Verificacao_Carga Recusa(Campo_Carga campo, double valor, std::string mensagem) {
    return {Veredicto_Carga::Recusada, campo, valor, std::move(mensagem)};
}

} // namespace

std::string Nome_Campo_Carga(Campo_Carga campo, int tramo) {
    std::string nome = Descricao(campo).Nome;
    if (tramo == 1 || tramo == 2) nome += " do tramo " + std::to_string(tramo);
    return nome;
}

std::string_view Unidade_Campo_Carga(Campo_Carga campo) {
    return Descricao(campo).Unidade;
}

double Limite_Campo_Carga(Campo_Carga campo) {
    const Descricao_Campo& d = Descricao(campo);
    if (!d.Com_Limite) return std::numeric_limits<double>::infinity();
    return d.Linear ? Limite_Carga_Linear : Limite_Carga_Distribuida;
}

Verificacao_Carga Verificar_Carga(Campo_Carga campo, double valor, int tramo) {
    const Descricao_Campo& d = Descricao(campo);
    const std::string nome = Nome_Campo_Carga(campo, tramo);
    if (!std::isfinite(valor))
        return Recusa(campo, valor, nome + " (" + Numero_Curto(valor) + ") não é um número finito.");
    if (campo == Campo_Carga::Psi1) {
        if (valor < 0 || valor > 1)
            return Recusa(campo, valor, nome + " (" + Numero_Curto(valor) + ") tem de estar entre 0 e 1.");
        return {Veredicto_Carga::Aceite, campo, valor, {}};
    }
    if (valor < 0)
        return Recusa(campo, valor,
                      nome + " (" + Valor_Com_Unidade(campo, valor) + ") não pode ser " +
                          (d.Feminino ? "negativa." : "negativo."));
    const double limite = Limite_Campo_Carga(campo);
    if (valor > limite)
        return {Veredicto_Carga::Invulgar, campo, valor,
                nome + " (" + Valor_Com_Unidade(campo, valor) + ") é invulgarmente " +
                    (d.Feminino ? "alta" : "alto") + " (mais de " + Valor_Com_Unidade(campo, limite) + ")."};
    return {Veredicto_Carga::Aceite, campo, valor, {}};
}

Verificacao_Carga Verificar_Carga_Escrita(Campo_Carga campo, std::string_view texto, int tramo) {
    const std::optional<double> v = Numero_Escrito(texto);
    if (!v)
        return Recusa(campo, 0,
                      Nome_Campo_Carga(campo, tramo) + " (\"" + Win1252_Para_Utf8(Sem_Espacos(texto)) +
                          "\") não é um número: escreva, por exemplo, 2.45.");
    return Verificar_Carga(campo, *v, tramo);
}

std::string Pergunta_Carga_Invulgar(const Verificacao_Carga& v) {
    return v.Mensagem + " Confirma?";
}

std::string Recusa_Carga_Invulgar(const Verificacao_Carga& v) {
    return v.Mensagem + " Se o valor está certo, repita o comando com --forcar.";
}

std::vector<Verificacao_Carga> Verificar_Cargas_Laje(const Registo_Laje& laje) {
    std::vector<Verificacao_Carga> problemas;
    const int tramos = Tramos_Da_Laje(laje);
    const auto juntar = [&](Campo_Carga campo, double valor, int tramo) {
        Verificacao_Carga v = Verificar_Carga(campo, valor, tramos == 2 ? tramo : 0);
        if (!v.Aceite()) problemas.push_back(std::move(v));
    };
    for (int tramo = 1; tramo <= tramos; ++tramo) {
        Com_Cargas_Tramo(laje, tramo, [&](const auto& c) {
            juntar(Campo_Carga::Betonilha, c.Pr, tramo);
            juntar(Campo_Carga::Divisorias, c.Pd, tramo);
            juntar(Campo_Carga::Transversal, c.Pt, tramo);
        });
        juntar(Campo_Carga::Posicao_Parede, tramo == 2 ? laje.Transversal_X2 : laje.Transversal_X1, tramo);
        Com_Sobrecarga_Tramo(laje, tramo, [&](const auto& s) {
            juntar(Campo_Carga::Sobrecarga, s.Q, tramo);
            juntar(Campo_Carga::Psi1, s.Psi1, tramo);
        });
    }
    return problemas;
}

Resultado Verificar_Cargas_Projecto(const Registo_Laje& laje) {
    for (const Verificacao_Carga& v : Verificar_Cargas_Laje(laje))
        if (v.Recusada()) return Resultado::Falha("O projecto está danificado ou incompleto: " + v.Mensagem);
    return Resultado::Feito();
}

Resultado Verificar_Cargas_Nova(const Registo_Laje& laje, bool forcar) {
    const std::vector<Verificacao_Carga> problemas = Verificar_Cargas_Laje(laje);
    for (const Verificacao_Carga& v : problemas)
        if (v.Recusada()) return Resultado::Falha(v.Mensagem);
    if (!forcar)
        for (const Verificacao_Carga& v : problemas)
            if (v.Invulgar()) return Resultado::Falha(Recusa_Carga_Invulgar(v));
    return Resultado::Feito();
}

} // namespace orvalis
