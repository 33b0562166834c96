// orvalis dimensionar: the solution search of the calculation manager for a slab project, under
// the filters stored in the project; optionally chooses the N-th shown type into a new file.
#include "Comandos.hpp"
#include "Dados_Programa.hpp"
#include "analysis/Resumo_Resultados.hpp"
#include "catalogue/Fase_Construcao.hpp"
#include "catalogue/Gestor_Calculo.hpp"
#include "catalogue/Tabela_Solucoes.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/UN_Funcoes.hpp"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

namespace orvalis::cli {
namespace {

using Json = nlohmann::ordered_json;

struct Opcoes_Dimensionar {
    std::string ficheiro;
    std::optional<std::string> catalogo;
    std::optional<int> flecha; // the project's stored limit when not given
    bool json = false;
    std::optional<int> escolher;
    std::optional<std::string> saida;
    std::optional<std::string> ordenar;
    std::optional<std::string> chapas;
};

// A ratio as JSON: null when there is no resistance to compare with.
Json Numero_Ou_Nulo(double v) {
    return std::isfinite(v) ? Json(v) : Json(nullptr);
}

// The construction stage of a type for the project's spans: null when the sheet table has no sheet
// of the type's thickness. "governa" is the check that limits the arrangement the project has
// (one span, or continuous over two), null when the search reached its bound.
Json Construcao_Json(const TPavimento& tipo, const Tabela_Chapas& chapas, double L1, double L2) {
    const auto r = Fase_Construcao_Do_Tipo(tipo, chapas);
    if (!r) return nullptr;
    const auto& governa = L2 > 0.5 ? r->Dois_Tramos.Governa : r->Um_Tramo.Governa;
    return Json{{"vao_sem_escoramento_1", r->Um_Tramo.Vao},
                {"vao_sem_escoramento_2", r->Dois_Tramos.Vao},
                {"governa", governa ? Json(std::string(Nome_Verificacao(*governa))) : Json(nullptr)},
                {"linhas_de_escoras", Linhas_De_Escoras(L1, L2, *r)}};
}

// The top reinforcement over the support that governs the cracking verdict, with the rule that bounds
// the crack width; nulls where the slab does not hog.
Json Fissuracao_Json(const Veredicto_Tipo& v, const Resultado_Armadura_Apoio& a) {
    const bool com = v.Com_Armadura_Apoio && a.Mensagem.empty();
    return Json{
        {"passa", v.Passa_Fissuracao},           {"nivel", v.Nivel_Fissuracao},
        {"As_necessaria", v.As_Necessaria},      {"armadura", com ? Json(a.Armadura) : Json(nullptr)},
        {"comprimento", v.Comprimento_Armadura}, {"wk_regra", com ? Json(a.Wk_Regra) : Json(nullptr)}};
}

Json Veredicto_Json(std::size_t indice, const TPavimento& tipo, const Veredicto_Tipo& v,
                    const Resultado_Modal& m, const Razoes_Utilizacao& r, Json construcao, Json fissuracao) {
    return Json{
        {"indice", indice + 1},
        {"NOME", Win1252_Para_Utf8(tipo.Texto(Campo_Pavimento::NOME))},
        {"ALTURA", Win1252_Para_Utf8(tipo.Texto(Campo_Pavimento::ALTURA))},
        {"PESOM2", tipo.Peso_M2()},
        {"peso_aco", Peso_Chapa(tipo.Numero(Campo_Pavimento::ESPCHAPA))},
        {"volume_betao", Volume_Betao(tipo.Peso_M2())},
        {"razoes",
         {{"resistencia", Numero_Ou_Nulo(r.Resistencia)},
          {"corte", Numero_Ou_Nulo(r.Corte)},
          {"flecha", Numero_Ou_Nulo(r.Flecha)}}},
        {"resistencia",
         {{"passa", v.Passa_Resistencia},
          {"nivel", v.Nivel_Resistencia},
          {"niveis", v.Niveis_Resistencia},
          {"Med_mais", v.Med_Mais},
          {"Med_menos", v.Med_Menos},
          {"Ved_mais", v.Ved_Mais},
          {"Ved_menos", v.Ved_Menos},
          {"arranjo",
           {{"Med_mais", std::string(Nome_Arranjo(v.Arranjo_Med_Mais))},
            {"Med_menos", std::string(Nome_Arranjo(v.Arranjo_Med_Menos))},
            {"Ved_mais", std::string(Nome_Arranjo(v.Arranjo_Ved_Mais))},
            {"Ved_menos", std::string(Nome_Arranjo(v.Arranjo_Ved_Menos))}}}}},
        {"corte",
         {{"passa", v.Passa_Corte},
          {"nivel", v.Nivel_Corte},
          {"LSmax", v.LSmax},
          {"Vmax", v.Vmax},
          {"VlRd", v.VlRd},
          {"arranjo", std::string(Nome_Arranjo(v.Arranjo_Corte))}}},
        {"flecha",
         {{"passa", v.Passa_Flecha},
          {"nivel", v.Nivel_Flecha},
          {"niveis", v.Niveis_Flecha},
          {"d1", v.d1},
          {"d2", v.d2},
          {"arranjo",
           {std::string(Nome_Arranjo(v.Arranjo_Flecha[0])),
            std::string(Nome_Arranjo(v.Arranjo_Flecha[1]))}}}},
        {"fissuracao", std::move(fissuracao)},
        {"vibracao", {{"frequencia", m.Frequencia}, {"massa_modal", m.Massa_Modal}}},
        {"construcao", std::move(construcao)},
    };
}

std::string Veredicto_Texto(bool passa, int nivel) {
    return std::string(passa ? "passa " : "falha ") + std::to_string(nivel) + " " +
           Win1252_Para_Utf8(Utf8_Para_Win1252(Rotulo_Nivel(nivel)));
}

void Imprimir_Tabela(const Modelo_Gestor_Calculo& g, const std::vector<std::size_t>& ordem,
                     std::optional<std::size_t> mais_leve) {
    const auto& cat = g.Catalogo();
    const auto& p = g.Pesquisa();
    std::size_t verificam = 0;
    for (std::size_t i : p.Mostrados) {
        const Veredicto_Tipo& v = p.Veredictos[i];
        verificam += v.Passa_Resistencia && v.Passa_Corte && v.Passa_Flecha;
    }
    std::cout << "Tipos do catálogo: " << cat.Tipos.size() << "   mostrados: " << p.Mostrados.size()
              << "   mostrados que verificam tudo: " << verificam << "   flecha limite: L/"
              << g.Divisor_Flecha() << "\n";
    if (p.Sem_Solucao()) {
        std::cout << Texto_Sem_Solucao << "\n";
        return;
    }
    if (mais_leve)
        std::cout << "Mais leve que verifica tudo (*): "
                  << Win1252_Para_Utf8(cat.Tipos[*mais_leve].Texto(Campo_Pavimento::NOME)) << "\n";
    std::printf("%4s %-20s %6s %7s  %-28s %-28s %-28s %8s %8s\n", "#", "Tipo", "Altura", "kN/m2",
                "Resistência", "Corte longitudinal", "Deformação", "f (Hz)", "M (kg)");
    auto trabalho = std::make_unique<Resultado_Viga>();
    const Cargas_Laje cargas = Cargas_Da_Laje(g.Registo());
    for (std::size_t k = 0; k < ordem.size(); ++k) {
        const std::size_t i = ordem[k];
        const TPavimento& tipo = cat.Tipos[i];
        const Veredicto_Tipo& v = p.Veredictos[i];
        const Resultado_Modal m = Analise_Modal(Valores_Tipo::De(tipo), cargas, *trabalho);
        // printf counts bytes: pad the accented labels by hand.
        auto coluna = [](const std::string& s, std::size_t largura) {
            std::size_t n = 0;
            for (unsigned char c : s)
                n += (c & 0xC0) != 0x80;
            return s + std::string(n < largura ? largura - n : 0, ' ');
        };
        const std::string marca = mais_leve == i ? "*" : " ";
        std::cout << Formatar_Fixo(double(k + 1), 4, 0) << marca
                  << coluna(Win1252_Para_Utf8(tipo.Texto(Campo_Pavimento::NOME)), 20) << ' '
                  << Formatar_Fixo(tipo.Altura(), 6, 0) << ' ' << Formatar_Fixo(tipo.Peso_M2(), 7, 2) << "  "
                  << coluna(Veredicto_Texto(v.Passa_Resistencia, v.Nivel_Resistencia), 28) << ' '
                  << coluna(Veredicto_Texto(v.Passa_Corte, v.Nivel_Corte), 28) << ' '
                  << coluna(Veredicto_Texto(v.Passa_Flecha, v.Nivel_Flecha), 28) << ' '
                  << Formatar_Fixo(m.Frequencia, 8, 2) << ' ' << Formatar_Fixo(m.Massa_Modal, 8, 0) << '\n';
    }
}

const bool registado = Registar_Comando(
    "dimensionar", "Pesquisa no catálogo os tipos de laje que verificam o projecto",
    [](CLI::App& app) -> std::function<int()> {
        auto o = std::make_shared<Opcoes_Dimensionar>();
        app.add_option("ficheiro", o->ficheiro, "Ficheiro de projecto (.Orvalis)")->required();
        app.add_option("--catalogo", o->catalogo, "Catálogo em texto simples (por omissão, o do fabricante)");
        app.add_option("--flecha", o->flecha,
                       "Limite de flecha L/n: 400, 300, 250 ou 500 (por omissão, o guardado no projecto)")
            ->check(CLI::IsMember({400, 300, 250, 500}));
        app.add_flag("--json", o->json, "Resultado em JSON");
        app.add_option("--escolher", o->escolher, "Escolhe o N-ésimo tipo mostrado e grava o projecto em -o")
            ->check(CLI::PositiveNumber);
        app.add_option("-o,--saida", o->saida, "Ficheiro de projecto a gravar com o tipo escolhido");
        app.add_option(
               "--ordenar", o->ordenar,
               "Ordem dos tipos mostrados: peso (próprio), aco (chapa) ou betao (volume); a mais leve que "
               "verifica tudo fica marcada")
            ->check(CLI::IsMember({"peso", "aco", "betao"}));
        app.add_option(
            "--chapas", o->chapas,
            "Tabela da chapa isolada (fase construtiva) em texto simples (por omissão, a do programa)");
        return [o]() {
            if (o->escolher.has_value() != o->saida.has_value())
                throw Erro_Utilizador("--escolher e -o usam-se juntos.");
            const Registo_Laje laje = Ler_Projecto(o->ficheiro);
            auto g = std::make_unique<Modelo_Gestor_Calculo>(laje, Catalogo_Do_Projecto(laje, o->catalogo));
            if (o->flecha && *o->flecha != g->Divisor_Flecha()) {
                const auto indice_flecha =
                    std::find(Divisores_Flecha.begin(), Divisores_Flecha.end(), *o->flecha);
                g->Mudar_Tipo_Laje(static_cast<int>(indice_flecha - Divisores_Flecha.begin()));
            }

            if (o->escolher) {
                const auto posicao = static_cast<std::size_t>(*o->escolher - 1);
                if (g->Sem_Solucao() || posicao >= g->Pesquisa().Mostrados.size())
                    throw Erro_Utilizador("Não há o tipo " + std::to_string(*o->escolher) + " entre os " +
                                          std::to_string(g->Pesquisa().Mostrados.size()) +
                                          " tipos mostrados.");
                g->Clicar(posicao);
                Registo_Laje escolhido = g->Escolher();
                // A type without a name would be stored as "no type chosen" (the detailed report
                // and the summary go by the name): refused here, where the user can choose again.
                if (!Tipo_Escolhido(escolhido))
                    throw Erro_Utilizador("O tipo " + std::to_string(*o->escolher) +
                                          " da lista não tem nome (campo NOME vazio no catálogo): não pode "
                                          "ser escolhido.");
                escolhido.Aceite = 0; // the slab editor clears it when it takes the record back
                const std::filesystem::path saida = std::filesystem::absolute(*o->saida);
                Marcar_Ficheiro(escolhido, saida);
                Exigir(Escrever_Laje(saida, escolhido));
                std::cout << "Tipo escolhido: " << escolhido.Solucao_Nome.Utf8() << "\nProjecto gravado em "
                          << saida.string() << "\n";
                return 0;
            }

            // The shown types in the order asked (the manager's order without one), and the lightest
            // type that verifies everything.
            const Ordem_Tabela ordem = o->ordenar
                                           ? Ordem_Por_Nome(*o->ordenar).value_or(Ordem_Tabela::Catalogo)
                                           : Ordem_Tabela::Catalogo;
            const Tabela_Solucoes tabela =
                Tabela_Das_Solucoes(g->Catalogo(), g->Pesquisa(), laje, g->Divisor_Flecha(), ordem);
            std::vector<std::size_t> ordem_mostrados;
            for (const Linha_Tabela& l : tabela.Linhas)
                ordem_mostrados.push_back(l.Indice);

            if (!o->json) {
                Imprimir_Tabela(*g, ordem_mostrados, tabela.Mais_Leve);
                return 0;
            }
            const auto& cat = g->Catalogo();
            const auto& p = g->Pesquisa();
            const Cargas_Laje cargas = Cargas_Da_Laje(laje);
            const Tabela_Chapas chapas = Chapas_Do_Programa(laje, o->chapas);
            const double L1 = Ler_Numero(laje.Medidas[Medida_L1].Texto.Ver());
            const double L2 = Ler_Numero(laje.Medidas[Medida_L2].Texto.Ver());
            auto trabalho = std::make_unique<Resultado_Viga>();
            Json tipos = Json::array();
            auto analise = std::make_unique<Analise_Laje>();
            for (std::size_t i = 0; i < cat.Tipos.size(); ++i) {
                const Valores_Tipo valores = Valores_Tipo::De(cat.Tipos[i]);
                const Veredicto_Tipo& v = p.Veredictos[i];
                Verificar_Tipo(valores, cargas, g->Divisor_Flecha(), *analise);
                tipos.push_back(Veredicto_Json(
                    i, cat.Tipos[i], v, Analise_Modal(valores, cargas, *trabalho),
                    Razoes_Do_Tipo(valores, v, cargas, g->Divisor_Flecha()),
                    Construcao_Json(cat.Tipos[i], chapas, L1, L2),
                    Fissuracao_Json(v, Armadura_Do_Apoio(valores, cargas, *analise, v.Apoio_Armadura))));
            }
            Json mostrados = Json::array();
            for (std::size_t i : ordem_mostrados)
                mostrados.push_back(i + 1);
            Json documento{{"tipos", tipos}, {"mostrados", mostrados}, {"flecha", g->Divisor_Flecha()}};
            // How two spans are designed, and the share of the support moment redistributed.
            const bool continua = cargas.Dois_Tramos() && cargas.Metodo == Metodo_Dois_Tramos::Continua;
            documento["metodo"] =
                std::string(Itens_Metodo_Dois_Tramos[static_cast<std::size_t>(cargas.Metodo)]);
            documento["redistribuicao"] = continua ? Redistribuicao_Apoio : 0.0;
            if (o->ordenar) documento["ordem"] = *o->ordenar;
            documento["mais_leve"] = tabela.Mais_Leve ? Json(*tabela.Mais_Leve + 1) : Json(nullptr);
            std::cout << documento.dump(1) << '\n';
            return 0;
        };
    });

} // namespace
} // namespace orvalis::cli
