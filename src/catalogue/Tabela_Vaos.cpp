#include "catalogue/Tabela_Vaos.hpp"

#include "catalogue/Tabela_Solucoes.hpp"

#include <cmath>
#include <memory>

namespace orvalis {

std::string_view Nome_Governa(Governa g) {
    switch (g) {
    case Governa::Resistencia:
        return "resistencia";
    case Governa::Corte:
        return "corte";
    case Governa::Flecha:
        return "flecha";
    case Governa::Fissuracao:
        return "fissuracao";
    case Governa::Limite:
        break;
    }
    return "limite";
}

char Letra_Governa(Governa g) {
    switch (g) {
    case Governa::Resistencia:
        return 'R';
    case Governa::Corte:
        return 'C';
    case Governa::Flecha:
        return 'F';
    case Governa::Fissuracao:
        return 'A';
    case Governa::Limite:
        break;
    }
    return 'L';
}

Resultado Validar_Opcoes_Vaos(const Opcoes_Tabela_Vaos& o) {
    auto carga_valida = [](double v) { return std::isfinite(v) && v >= 0 && v < 1000; };
    if (!carga_valida(o.Acabamentos))
        return Resultado::Falha("Carga de acabamentos inválida: use um valor de 0 a 1000 kN/m².");
    if (!carga_valida(o.Divisorias))
        return Resultado::Falha("Carga de divisórias inválida: use um valor de 0 a 1000 kN/m².");
    if (!(o.Psi1 >= 0 && o.Psi1 <= 1))
        return Resultado::Falha("Coeficiente Psi1 inválido: use um valor de 0 a 1.");
    if (o.Sobrecargas.empty() || o.Sobrecargas.size() > Maximo_Sobrecargas)
        return Resultado::Falha("Indique de 1 a " + std::to_string(Maximo_Sobrecargas) + " sobrecargas.");
    for (double q : o.Sobrecargas)
        if (!carga_valida(q)) return Resultado::Falha("Sobrecarga inválida: use valores de 0 a 1000 kN/m².");
    if (o.Tramos != 1 && o.Tramos != 2) return Resultado::Falha("Número de tramos inválido: use 1 ou 2.");
    if (!Divisor_Flecha_Valido(o.Divisor_Flecha))
        return Resultado::Falha("Flecha limite inválida: use 400, 300, 250 ou 500.");
    return Resultado::Feito();
}

Cargas_Laje Cargas_Tabela_Vaos(double L, double q, const Opcoes_Tabela_Vaos& o) {
    Cargas_Laje c;
    c.L1 = L;
    c.L2 = o.Tramos == 2 ? L : 0.0;
    c.L = c.L1 + c.L2;
    for (int t = 0; t < 2; ++t) {
        c.gs[t] = o.Acabamentos;
        c.gp[t] = o.Divisorias;
        c.Q[t] = q;
        c.c[t] = o.Psi1;
    }
    return c;
}

bool Verifica_Tudo(const Veredicto_Tipo& v) {
    return v.Passa_Resistencia && v.Passa_Corte && v.Passa_Flecha && v.Passa_Fissuracao;
}

namespace {

struct Verificacao {
    bool Passa = false;
    Veredicto_Tipo Veredicto;
};

Verificacao Verificar_Passo(const Valores_Tipo& tipo, int passo, double q, const Opcoes_Tabela_Vaos& o,
                            Resultado_Viga& trabalho, long long& chamadas) {
    Verificacao r;
    r.Veredicto = Verificar_Tipo(tipo, Cargas_Tabela_Vaos(Vao_Do_Passo(passo), q, o), o.Divisor_Flecha);
    chamadas += 2;
    r.Passa = Verifica_Tudo(r.Veredicto);
    return r;
}

// Of the checks that fail, the one used the most (action over resistance).
Governa Governante(const Valores_Tipo& tipo, const Veredicto_Tipo& v, double L, double q,
                   const Opcoes_Tabela_Vaos& o) {
    const Razoes_Utilizacao r = Razoes_Do_Tipo(tipo, v, Cargas_Tabela_Vaos(L, q, o), o.Divisor_Flecha);
    Governa g = Governa::Limite;
    double maior = -1;
    const std::pair<bool, std::pair<double, Governa>> falhas[] = {
        {!v.Passa_Resistencia, {r.Resistencia, Governa::Resistencia}},
        {!v.Passa_Corte, {r.Corte, Governa::Corte}},
        {!v.Passa_Flecha, {r.Flecha, Governa::Flecha}},
        {!v.Passa_Fissuracao, {r.Fissuracao, Governa::Fissuracao}},
    };
    for (const auto& [falha, razao] : falhas)
        if (falha && (g == Governa::Limite || razao.first > maior)) {
            g = razao.second;
            maior = razao.first;
        }
    return g;
}

} // namespace

Vao_Admissivel Vao_Admissivel_Tipo(const Valores_Tipo& tipo, double q, const Opcoes_Tabela_Vaos& o,
                                   Resultado_Viga& trabalho, long long& chamadas) {
    Vao_Admissivel a;
    a.Sobrecarga = q;
    int passa = Passo_Minimo;
    const Verificacao minimo = Verificar_Passo(tipo, passa, q, o, trabalho, chamadas);
    if (!minimo.Passa) {
        a.Governante = Governante(tipo, minimo.Veredicto, Vao_Do_Passo(passa), q, o);
        return a;
    }
    Verificacao falha = Verificar_Passo(tipo, Passo_Maximo, q, o, trabalho, chamadas);
    if (falha.Passa) {
        passa = Passo_Maximo;
        a.Governante = Governa::Limite;
    } else {
        // Bisection: `passa` verifies, `falhou` does not, until they are neighbours.
        int falhou = Passo_Maximo;
        while (falhou - passa > 1) {
            const int meio = passa + (falhou - passa) / 2;
            Verificacao v = Verificar_Passo(tipo, meio, q, o, trabalho, chamadas);
            if (v.Passa) {
                passa = meio;
            } else {
                falhou = meio;
                falha = std::move(v);
            }
        }
        a.Governante = Governante(tipo, falha.Veredicto, Vao_Do_Passo(falhou), q, o);
    }
    a.Vao = Vao_Do_Passo(passa);
    const Resultado_Modal m = Analise_Modal(tipo, Cargas_Tabela_Vaos(*a.Vao, q, o), trabalho);
    ++chamadas;
    a.Frequencia = m.Frequencia;
    a.Massa_Modal = m.Massa_Modal;
    return a;
}

Tabela_Vaos_Admissiveis Tabela_Vaos(const Catalogo_Pavimentos& catalogo, const Opcoes_Tabela_Vaos& o,
                                    const Tabela_Chapas& chapas) {
    Tabela_Vaos_Admissiveis t;
    t.Opcoes = o;
    t.Tipos.reserve(catalogo.Tipos.size());
    auto trabalho = std::make_unique<Resultado_Viga>();
    for (std::size_t i = 0; i < catalogo.Tipos.size(); ++i) {
        const Valores_Tipo valores = Valores_Tipo::De(catalogo.Tipos[i]);
        Linha_Tabela_Vaos linha;
        linha.Indice = i;
        linha.Vaos.reserve(o.Sobrecargas.size());
        if (const auto construcao = Fase_Construcao_Do_Tipo(catalogo.Tipos[i], chapas))
            linha.Vao_Sem_Escoras = (o.Tramos == 2 ? construcao->Dois_Tramos : construcao->Um_Tramo).Vao;
        for (double q : o.Sobrecargas) {
            Vao_Admissivel a = Vao_Admissivel_Tipo(valores, q, o, *trabalho, t.Chamadas_Solver);
            // Compared on the 0.05 m grid both spans are found on.
            a.Precisa_Escoras = a.Vao && linha.Vao_Sem_Escoras &&
                                std::lround(*a.Vao * Passos_Por_Metro) >
                                    std::lround(*linha.Vao_Sem_Escoras * Passos_Por_Metro);
            linha.Vaos.push_back(a);
        }
        t.Tipos.push_back(std::move(linha));
    }
    return t;
}

} // namespace orvalis
