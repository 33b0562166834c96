// orvalis relatorio dimensionamento|detalhado|diagramas: the design documents of a slab project.
// "dimensionamento" and "diagramas" take the N-th type of the list "orvalis dimensionar" shows
// (same catalogue, stored filters and deflection limit); "detalhado" prints the type chosen and
// stored in the project.
#if ORVALIS_COM_RENDER
#include "Comandos.hpp"
#include "Dados_Programa.hpp"
#include "Relatorio_Saida.hpp"
#include "catalogue/Gestor_Calculo.hpp"
#include "core/Pastas.hpp"
#include "documents/Graficos_Diagramas.hpp"
#include "documents/Relatorio_Detalhado.hpp"
#include "documents/Relatorio_Diagramas.hpp"
#include "documents/Relatorio_Dimensionamento.hpp"

#include <algorithm>
#include <memory>
#include <optional>

namespace orvalis::cli {
namespace {

struct Opcoes_Projecto {
    std::string Ficheiro;
    int Tipo = 0;
    int Flecha = 400;
    std::optional<std::string> Catalogo;
    Opcoes_Saida Saida;
};

// The calculation manager's search for the project; the N-th shown type (1-based).
std::unique_ptr<Modelo_Gestor_Calculo> Gestor(const Registo_Laje& laje, const Opcoes_Projecto& o) {
    auto g = std::make_unique<Modelo_Gestor_Calculo>(laje, Catalogo_Do_Projecto(laje, o.Catalogo));
    const auto i = std::find(Divisores_Flecha.begin(), Divisores_Flecha.end(), o.Flecha);
    g->Mudar_Tipo_Laje(static_cast<int>(i - Divisores_Flecha.begin()));
    if (g->Sem_Solucao()) throw Erro_Utilizador("A pesquisa do projecto não mostra nenhum tipo de laje.");
    if (static_cast<std::size_t>(o.Tipo) > g->Itens())
        throw Erro_Utilizador("A lista de tipos mostrados tem " + std::to_string(g->Itens()) +
                              " tipos; não há o tipo " + std::to_string(o.Tipo) + ".");
    return g;
}

enum class Documento { Dimensionamento, Detalhado, Diagramas };

Preparar_Comando Preparar(Documento doc) {
    return [doc](CLI::App& app) -> std::function<int()> {
        auto o = std::make_shared<Opcoes_Projecto>();
        app.add_option("ficheiro", o->Ficheiro, "Ficheiro de projecto (.Orvalis)")->required();
        if (doc != Documento::Detalhado) {
            app.add_option("--tipo", o->Tipo,
                           "Tipo da lista mostrada por \"orvalis dimensionar\" (1 = o primeiro)")
                ->required()
                ->check(CLI::PositiveNumber);
            app.add_option("--flecha", o->Flecha, "Flecha limite L/n: 400, 300 ou 250")
                ->check(CLI::IsMember({400, 300, 250}));
            app.add_option("--catalogo", o->Catalogo,
                           "Catálogo em texto simples (por omissão, o do fabricante)");
        }
        Acrescentar_Opcoes_Saida(app, o->Saida);
        return [o, doc]() {
            const auto laje = std::make_unique<Registo_Laje>(Ler_Projecto(o->Ficheiro));
            Preparar_Definicoes(laje.get());
            Apresentacao_Ficheiro ap(o->Saida);
            if (doc == Documento::Detalhado) {
                if (!Tem_Tipo_Escolhido(*laje))
                    throw Erro_Utilizador("O projecto não tem um tipo de laje escolhido; escolha um com "
                                          "\"orvalis dimensionar --escolher N\".");
                Preparar_Render();
                auto pedido = std::make_unique<Pedido_Detalhado>(
                    Pedido_Detalhado{TPavimento(laje->Solucao_Textos), *laje, true});
                Imprimir_Detalhado(*pedido, ap);
                return 0;
            }
            const auto g = Gestor(*laje, *o);
            const TPavimento tipo = *g->Tipo_Mostrado(static_cast<std::size_t>(o->Tipo - 1));
            Preparar_Render();
            if (doc == Documento::Dimensionamento) {
                auto dim = std::make_unique<TDimObject>();
                Imprimir_Dimensionamento(g->Registo(), tipo, g->Divisor_Flecha(), *dim, ap);
                return 0;
            }
            const Dados_Diagramas d = Calcular_Diagramas(g->Registo(), tipo);
            const auto pasta = Pasta_Temporaria();
            if (!Gravar_Graficos_Diagramas(d, pasta)) {
                Apagar_Graficos(pasta);
                throw Erro_Utilizador("Não foi possível gravar os gráficos em " + pasta.string());
            }
            try {
                Imprimir_Diagramas(Formulas_Diagramas(d), pasta, ap);
            } catch (...) {
                Apagar_Graficos(pasta);
                throw;
            }
            return 0;
        };
    };
}

const bool registado =
    Registar_Documento("dimensionamento", "Resumo do dimensionamento de um tipo da lista mostrada (A4)",
                       Preparar(Documento::Dimensionamento)) &&
    Registar_Documento("detalhado", "Dimensionamento detalhado do tipo escolhido no projecto (A4)",
                       Preparar(Documento::Detalhado)) &&
    Registar_Documento("diagramas",
                       "Deformadas e diagramas de esforços de um tipo da lista mostrada (A3 horizontal)",
                       Preparar(Documento::Diagramas));

} // namespace
} // namespace orvalis::cli
#endif
