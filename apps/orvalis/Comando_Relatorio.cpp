// orvalis relatorio: builds reports as PDF or images. "relatorio script FICHEIRO.RepK" draws a
// report script (or lists its pages and recorded commands with --listar); every report document
// of the program (documents/Documentos.hpp) is a further subcommand, with the options of what it
// needs, and is made by the same call the windows make.
#if ORVALIS_COM_RENDER

#include "Comandos.hpp"
#include "Lista_Reporte.hpp"
#include "Opcoes_Vaos.hpp"
#include "Relatorio_Saida.hpp"
#include "documents/Documentos.hpp"
#include "report/Script_Reporte.hpp"
#include "report/UReporte.hpp"

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace orvalis::cli {
namespace {

using nlohmann::json;

struct Opcoes_Script {
    std::string Ficheiro;
    Opcoes_Saida Saida;
    bool Listar = false;
    bool Json = false;
};

int Correr_Script(const Opcoes_Script& o) {
    if (!o.Listar && o.Saida.Saida.empty()) {
        std::cerr << "orvalis: uso incorrecto: indique o ficheiro a gravar (-o) ou --listar.\n";
        return 2;
    }
    std::error_code e;
    if (!std::filesystem::is_regular_file(o.Ficheiro, e))
        throw Erro_Utilizador("Falta o ficheiro \"" + o.Ficheiro + "\".");

    // Text heights move the cursor of the script, so the fonts are measured before reading.
    Preparar_Render();
    TReporte& reporte = Reporte();
    reporte.Limpar();
    const Resultado lido = Ler_Script(std::filesystem::path(o.Ficheiro), reporte);

    if (o.Listar) {
        if (o.Json)
            std::cout << Json_Reporte(reporte).dump(-1, ' ', false, json::error_handler_t::replace) << "\n";
        else
            Escrever_Lista(reporte, std::cout);
    } else if (lido && reporte.NumeroPaginas() > 0) {
        // Only a script read to its end is written: a script that fails after some pages leaves an
        // existing output as it was (the writers replace the file only once it is complete).
        if (const Resultado gravado = Gravar_Reporte(reporte, o.Saida); !gravado)
            throw Erro_Utilizador(gravado.Texto());
    }
    Exigir(lido, o.Ficheiro);
    if (!o.Listar && reporte.NumeroPaginas() == 0)
        throw Erro_Utilizador("O reporte \"" + o.Ficheiro + "\" não tem páginas: nada foi gravado.");
    return 0;
}

// The options of a document: the project file, the type, the piece, as the document uses them.
struct Opcoes_Documento {
    Pedido_Documento Pedido;
    Opcoes_Saida Saida;
};

std::function<int()> Preparar_Documento(const Documento_Relatorio& d, CLI::App& app) {
    auto o = std::make_shared<Opcoes_Documento>();
    Pedido_Documento& p = o->Pedido;
    if (d.Projecto != Uso_Projecto::Nenhum) {
        auto* ficheiro = app.add_option("ficheiro", p.Projecto, d.Papel_Projecto);
        if (d.Projecto == Uso_Projecto::Obrigatorio) ficheiro->required();
    }
    if (d.Tipo == Uso_Tipo::Mostrado) {
        app.add_option("--tipo", p.Tipo,
                       "Tipo da lista mostrada por \"orvalis dimensionar\" (1 = o primeiro)")
            ->required()
            ->check(CLI::PositiveNumber);
        app.add_option("--flecha", p.Flecha, "Flecha limite L/n: 400, 300, 250 ou 500")
            ->check(CLI::IsMember({400, 300, 250, 500}));
    } else if (d.Tipo == Uso_Tipo::Catalogo) {
        app.add_option("--tipo", p.Tipo, "Tipo do catálogo (1 = o primeiro)")
            ->required()
            ->check(CLI::PositiveNumber);
    } else if (d.Tipo == Uso_Tipo::Tabela_Vaos) {
        Acrescentar_Opcoes_Vaos(app, p.Vaos);
    }
    if (d.Tipo != Uso_Tipo::Nenhum)
        app.add_option("--catalogo", p.Catalogo, "Catálogo em texto simples (por omissão, o do fabricante)");
    if (d.Itens > 0)
        app.add_option("--item", p.Item, d.Descricao_Item)->required()->check(CLI::Range(1, d.Itens));
    Acrescentar_Opcoes_Saida(app, o->Saida);
    return [o, nome = d.Nome]() {
        Preparar_Render();
        Apresentacao_Ficheiro ap(o->Saida);
        if (const Resultado feito = Imprimir_Documento(nome, o->Pedido, Reporte(), ap); !feito)
            throw Erro_Utilizador(feito.Texto());
        ap.Confirmar();
        return 0;
    };
}

const bool registado = Registar_Comando(
    "relatorio", "Constrói reportes em PDF ou imagem (script .RepK e documentos do programa)",
    [](CLI::App& sub) {
        sub.require_subcommand(1);
        std::vector<std::pair<CLI::App*, std::function<int()>>> accoes;

        auto o = std::make_shared<Opcoes_Script>();
        CLI::App* script = sub.add_subcommand("script", "Desenha um reporte guardado num script (.RepK)");
        script->set_help_flag("-h,--help", "Mostra esta ajuda");
        script->add_option("ficheiro", o->Ficheiro, "Script do reporte (.RepK)")->required();
        Acrescentar_Opcoes_Saida(*script, o->Saida, false);
        script->add_flag("--listar", o->Listar, "Lista as páginas e os comandos gravados em vez de desenhar");
        script->add_flag("--json", o->Json, "Com --listar: a lista em JSON");
        accoes.emplace_back(script, [o] { return Correr_Script(*o); });

        for (const Documento_Relatorio& d : Documentos_Relatorio()) {
            CLI::App* doc = sub.add_subcommand(d.Nome, d.Descricao);
            doc->set_help_flag("-h,--help", "Mostra esta ajuda");
            accoes.emplace_back(doc, Preparar_Documento(d, *doc));
        }
        return std::function<int()>([accoes] {
            for (const auto& [s, accao] : accoes)
                if (s->parsed()) return accao();
            return 2;
        });
    });

} // namespace
} // namespace orvalis::cli

#endif
