// orvalis viga: runs the continuous-beam solver on one load case and prints its 101 stations
// (deflection, moment, shear, shear-span zone and span, design moment and shear), the natural
// frequency and the modal mass; with --json the twelve result blocks as they stand. For two spans
// the shear at each face of the interior support follows (its station shows their mean).
#include "Comandos.hpp"
#include "analysis/VigaContinua.hpp"
#include "core/UN_Funcoes.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvalis::cli {
namespace {

struct Opcao_Numero {
    const char* nome;
    const char* descricao;
    double omissao;
    std::optional<std::string> texto;
};

// The numeric options in command-line order; the values are read when the command runs.
struct Opcoes_Viga {
    std::array<Opcao_Numero, 10> numeros{{
        {"--l1", "Vão 1 (m)", 0, {}},
        {"--l2", "Vão 2 (m); abaixo de 0,5 a viga tem um só tramo", 0, {}},
        {"--ei1", "Rigidez de flexão EI1 (kN·m²)", 1000, {}},
        {"--ei2", "Rigidez de flexão EI2 junto ao apoio interior (kN·m²)", 1000, {}},
        {"--a1", "Posição da carga W1 a partir do apoio esquerdo (m)", 0, {}},
        {"--a2", "Posição da carga W2 a partir do apoio interior (m)", 0, {}},
        {"--w1", "Carga concentrada W1 no vão 1 (kN)", 0, {}},
        {"--w2", "Carga concentrada W2 no vão 2 (kN)", 0, {}},
        {"--q1", "Carga uniforme no vão 1 (kN/m)", 0, {}},
        {"--q2", "Carga uniforme no vão 2 (kN/m)", 0, {}},
    }};
    bool json = false;
};

// A number of the command line: decimal point or decimal comma, nothing else around it, finite.
std::optional<double> Numero_Estrito(std::string_view texto) {
    std::string t = Virgula_Ponto(texto);
    std::string_view v = t;
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    if (v.empty() || !(v.front() == '-' || v.front() == '.' || (v.front() >= '0' && v.front() <= '9')))
        return std::nullopt;
    double numero = 0;
    const auto [fim, erro] = std::from_chars(v.data(), v.data() + v.size(), numero);
    if (erro != std::errc() || fim != v.data() + v.size() || !std::isfinite(numero)) return std::nullopt;
    return numero;
}

// Pads a UTF-8 text on the left to the given width in characters.
std::string Alinhar(std::string_view texto, std::size_t largura) {
    std::size_t caracteres = 0;
    for (char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++caracteres;
    return std::string(largura > caracteres ? largura - caracteres : 0, ' ') + std::string(texto);
}

// A value that rounds to zero at the shown decimals prints as 0, without a minus sign.
std::string Numero_Coluna(double valor, int largura, int decimais) {
    if (std::abs(valor) < 0.5 * std::pow(10.0, -decimais)) valor = 0.0;
    return Formatar_Fixo(valor, largura, decimais);
}

void Escrever_Tabela(const Resultado_Viga& r, double f, double massa_modal, double L1, double L2) {
    if (L2 < 0.5)
        std::cout << "Viga de um tramo: L = " << Formatar_Fixo(L1 + L2, 0, 2) << " m\n\n";
    else
        std::cout << "Viga de dois tramos: L1 = " << Formatar_Fixo(L1, 0, 2)
                  << " m, L2 = " << Formatar_Fixo(L2, 0, 2) << " m\n\n";

    struct Coluna {
        const char* titulo;
        Bloco_Viga bloco;
        double escala;
        int largura, decimais;
    };
    const Coluna colunas[] = {
        {"x (m)", Bloco_Abcissa, 1, 8, 3},
        {"v (mm)", Bloco_Flecha, 1000, 10, 3},
        {"M (kN·m)", Bloco_Momento, 1, 10, 3},
        {"V (kN)", Bloco_Corte, 1, 10, 3},
        {"Zona", Bloco_Zona_Corte, 1, 5, 0},
        {"Ls (m)", Bloco_Vao_Corte, 1, 9, 3},
        {"Mcálc (kN·m)", Bloco_Momento_Calculo, 1, 13, 3},
        {"Vcálc (kN)", Bloco_Corte_Calculo, 1, 11, 3},
    };
    std::cout << Alinhar("Estação", 7);
    for (const auto& c : colunas)
        std::cout << ' ' << Alinhar(c.titulo, static_cast<std::size_t>(c.largura));
    std::cout << '\n';
    for (int i = 0; i < Estacoes_Viga; ++i) {
        std::cout << Formatar_Fixo(i, 7, 0);
        for (const auto& c : colunas)
            std::cout << ' ' << Numero_Coluna(c.escala * Bloco(r, c.bloco)[i], c.largura, c.decimais);
        std::cout << '\n';
    }
    if (r.Apoio.Estacao > 0)
        std::cout << "\nApoio interior (estação " << r.Apoio.Estacao << "): V à esquerda "
                  << Formatar_Fixo(r.Apoio.Corte[0], 0, 3) << " kN, à direita "
                  << Formatar_Fixo(r.Apoio.Corte[1], 0, 3) << " kN; Vcálc à esquerda "
                  << Formatar_Fixo(r.Apoio.Corte_Calculo[0], 0, 3) << " kN, à direita "
                  << Formatar_Fixo(r.Apoio.Corte_Calculo[1], 0, 3) << " kN\n";
    std::cout << "\nFrequência natural: " << Formatar_Fixo(f, 0, 3) << " Hz\n"
              << "Massa modal: " << Formatar_Fixo(massa_modal, 0, 2) << " kg\n";
}

void Escrever_Json(const Resultado_Viga& r, double f, double massa_modal) {
    nlohmann::ordered_json j;
    auto blocos = nlohmann::ordered_json::array();
    for (int b = 0; b < Blocos_Viga; ++b) {
        const auto bloco = Bloco(r, static_cast<Bloco_Viga>(b));
        blocos.push_back(nlohmann::ordered_json(std::vector<double>(bloco.begin(), bloco.end())));
    }
    j["blocos"] = std::move(blocos);
    j["frequencia"] = f;
    j["massa_modal"] = massa_modal;
    if (r.Apoio.Estacao > 0)
        j["apoio_interior"] = {{"estacao", r.Apoio.Estacao},
                               {"corte", {r.Apoio.Corte[0], r.Apoio.Corte[1]}},
                               {"corte_calculo", {r.Apoio.Corte_Calculo[0], r.Apoio.Corte_Calculo[1]}}};
    std::cout << j.dump() << '\n';
}

const bool registado = Registar_Comando(
    "viga", "Calcula a viga contínua (um ou dois tramos) para um caso de carga", [](CLI::App& app) {
        auto o = std::make_shared<Opcoes_Viga>();
        for (Opcao_Numero& n : o->numeros)
            app.add_option(n.nome, n.texto, n.descricao);
        app.add_flag("--json", o->json, "Escreve um documento JSON");
        return [o]() -> int {
            if (!o->numeros[0].texto) {
                std::cerr << "orvalis: uso incorrecto: falta a opção --l1 (vão 1, em m)\n";
                return 2;
            }
            std::array<double, 10> valor{};
            for (std::size_t k = 0; k < valor.size(); ++k) {
                const Opcao_Numero& n = o->numeros[k];
                if (!n.texto) {
                    valor[k] = n.omissao;
                    continue;
                }
                const auto lido = Numero_Estrito(*n.texto);
                if (!lido) {
                    std::cerr << "orvalis: uso incorrecto: " << n.nome << " não é um número: \"" << *n.texto
                              << "\"\n";
                    return 2;
                }
                valor[k] = *lido;
            }
            const double L1 = valor[0], L2 = valor[1], EI1 = valor[2], EI2 = valor[3], a1 = valor[4],
                         a2 = valor[5], W1 = valor[6], W2 = valor[7], q1 = valor[8], q2 = valor[9];
            if (!Viga_Calculavel(EI1, EI2, L1, L2, a1, a2, W1, W2, q1, q2))
                throw Erro_Utilizador(
                    "Dados da viga fora do domínio de cálculo: L1 e as rigidezes têm de ser "
                    "positivos e L2 não pode ser negativo.");

            Resultado_Viga r;
            double f = 0, massa_modal = 0;
            Calcular_Viga(r, f, massa_modal, EI1, EI2, L1, L2, a1, a2, W1, W2, q1, q2);
            if (o->json)
                Escrever_Json(r, f, massa_modal);
            else
                Escrever_Tabela(r, f, massa_modal, L1, L2);
            return 0;
        };
    });

} // namespace
} // namespace orvalis::cli
