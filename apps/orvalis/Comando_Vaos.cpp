// orvalis vaos: the load-span table of a catalogue, for every type the largest span at which it
// verifies strength, longitudinal shear and deflection under each imposed load.
#include "Comandos.hpp"
#include "Opcoes_Vaos.hpp"
#include "catalogue/Catalogo_Projecto.hpp"
#include "core/Codificacao.hpp"
#include "core/UN_Funcoes.hpp"

#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

namespace orvalis::cli {
namespace {

using Json = nlohmann::ordered_json;

struct Opcoes_Vaos {
    Opcoes_Tabela_Vaos Tabela;
    std::optional<std::string> Catalogo;
    bool Json = false;
};

Json Tabela_Json(const Catalogo_Pavimentos& cat, const Tabela_Vaos_Admissiveis& t) {
    const Opcoes_Tabela_Vaos& o = t.Opcoes;
    Json tipos = Json::array();
    for (const Linha_Tabela_Vaos& l : t.Tipos) {
        const TPavimento& tipo = cat.Tipos[l.Indice];
        Json vaos = Json::array();
        for (const Vao_Admissivel& a : l.Vaos)
            vaos.push_back({{"sobrecarga", a.Sobrecarga},
                            {"vao", a.Vao ? Json(*a.Vao) : Json(nullptr)},
                            {"governa", Nome_Governa(a.Governante)},
                            {"frequencia", a.Vao ? Json(a.Frequencia) : Json(nullptr)},
                            {"massa_modal", a.Vao ? Json(a.Massa_Modal) : Json(nullptr)},
                            {"escoras", a.Precisa_Escoras}});
        tipos.push_back({{"indice", l.Indice + 1},
                         {"NOME", Win1252_Para_Utf8(tipo.Texto(Campo_Pavimento::NOME))},
                         {"ALTURA", Win1252_Para_Utf8(tipo.Texto(Campo_Pavimento::ALTURA))},
                         {"sem_escoras", l.Vao_Sem_Escoras ? Json(*l.Vao_Sem_Escoras) : Json(nullptr)},
                         {"vaos", vaos}});
    }
    return Json{{"cargas",
                 {{"acabamentos", o.Acabamentos},
                  {"divisorias", o.Divisorias},
                  {"psi1", o.Psi1},
                  {"sobrecargas", o.Sobrecargas}}},
                {"tramos", o.Tramos},
                {"flecha", o.Divisor_Flecha},
                {"passo", 1.0 / Passos_Por_Metro},
                {"limite_inferior", Vao_Do_Passo(Passo_Minimo)},
                {"limite_superior", Vao_Do_Passo(Passo_Maximo)},
                {"tipos", tipos}};
}

// printf counts bytes: pad UTF-8 texts by characters.
std::string Coluna(const std::string& s, std::size_t largura) {
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return s + std::string(n < largura ? largura - n : 0, ' ');
}

void Imprimir_Tabela(const Catalogo_Pavimentos& cat, const Tabela_Vaos_Admissiveis& t) {
    const Opcoes_Tabela_Vaos& o = t.Opcoes;
    std::cout
        << "Tabela de vãos admissíveis da laje mista (m): "
        << (o.Tramos == 2 ? "dois vãos iguais contínuos (vão de cada um)" : "um vão simplesmente apoiado")
        << ", flecha L/" << o.Divisor_Flecha << "\n"
        << "Cargas além do peso próprio: acabamentos " << Formatar_Fixo(o.Acabamentos, 0, 2)
        << " kN/m2, divisórias " << Formatar_Fixo(o.Divisorias, 0, 2) << " kN/m2, Psi1 "
        << Formatar_Fixo(o.Psi1, 0, 2) << "\n"
        << "Vãos em passos de 0.05 m de " << Formatar_Fixo(Vao_Do_Passo(Passo_Minimo), 0, 2) << " a "
        << Formatar_Fixo(Vao_Do_Passo(Passo_Maximo), 0, 2) << " m (limite superior da pesquisa)\n"
        << "Governa no passo seguinte: R resistência, C corte longitudinal, F flecha; L limite superior "
           "atingido; — não verifica com o menor vão\n"
        << "Sem escoras: maior vão da chapa sozinha na betonagem (fase construtiva); * o vão precisa de "
           "escoras\n";
    std::cout << Coluna("#", 4) << ' ' << Coluna("Tipo", 22) << ' ' << Coluna("Altura", 6) << ' '
              << Coluna("S/escoras", 9);
    for (double q : o.Sobrecargas)
        std::cout << "  " << Coluna("q=" + Formatar_Fixo(q, 0, 2), 8);
    std::cout << '\n';
    for (const Linha_Tabela_Vaos& l : t.Tipos) {
        const TPavimento& tipo = cat.Tipos[l.Indice];
        std::cout << Formatar_Fixo(double(l.Indice + 1), 4, 0) << ' '
                  << Coluna(Win1252_Para_Utf8(tipo.Texto(Campo_Pavimento::NOME)), 22) << ' '
                  << Formatar_Fixo(tipo.Altura(), 6, 0) << ' '
                  << Coluna(l.Vao_Sem_Escoras ? Formatar_Fixo(*l.Vao_Sem_Escoras, 9, 2)
                                              : std::string("        —"),
                            9);
        for (const Vao_Admissivel& a : l.Vaos)
            std::cout << "  "
                      << Coluna((a.Vao ? Formatar_Fixo(*a.Vao, 5, 2) : std::string("    —")) + ' ' +
                                    Letra_Governa(a.Governante) + (a.Precisa_Escoras ? "*" : ""),
                                8);
        std::cout << '\n';
    }
}

const bool registado = Registar_Comando(
    "vaos",
    "Tabela de vãos admissíveis do catálogo: para cada tipo e sobrecarga, o maior vão que verifica "
    "resistência, corte longitudinal e flecha",
    [](CLI::App& app) -> std::function<int()> {
        auto o = std::make_shared<Opcoes_Vaos>();
        app.add_option("--catalogo", o->Catalogo, "Catálogo em texto simples (por omissão, o do fabricante)");
        Acrescentar_Opcoes_Vaos(app, o->Tabela);
        app.add_flag("--json", o->Json, "Resultado em JSON");
        app.footer("Cada tipo é verificado pelas regras da pesquisa de soluções (\"orvalis dimensionar\") "
                   "num projecto novo com estas cargas, sem parede transversal, em vãos de 0.05 m em 0.05 m "
                   "de 1.00 m a 12.00 m. \"governa\" diz a verificação que falha 0.05 m além do vão "
                   "encontrado (\"limite\" quando 12.00 m ainda verifica); a frequência e a massa modal são "
                   "as do vão encontrado.");
        return [o]() {
            Exigir(Validar_Opcoes_Vaos(o->Tabela));
            Catalogo_Pavimentos cat;
            Exigir(Ler_Catalogo_Fabricante(o->Catalogo, cat,
                                           [](const std::string& aviso) { std::cerr << aviso << '\n'; }));
            if (cat.Tipos.empty()) throw Erro_Utilizador("O catálogo não tem tipos de laje.");
            const Tabela_Vaos_Admissiveis t = Tabela_Vaos(cat, o->Tabela);
            if (o->Json)
                std::cout << Tabela_Json(cat, t).dump(1) << '\n';
            else
                Imprimir_Tabela(cat, t);
            return 0;
        };
    });

} // namespace
} // namespace orvalis::cli
