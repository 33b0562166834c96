// orvalis relatorio: builds reports as PDF or images. "relatorio script FICHEIRO.RepK" draws a
// report script (or lists its pages and recorded commands with --listar); the report documents
// register themselves as further subcommands (Registar_Documento).
#if ORVALIS_COM_RENDER

#include "Comandos.hpp"
#include "Relatorio_Saida.hpp"
#include "core/Codificacao.hpp"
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

// Every command of a page in drawing order, as the page draws them.
std::vector<const TComandos*> Comandos_Em_Ordem(const TPagina& pagina) {
    std::vector<const TComandos*> r;
    auto juntar = [&](const std::vector<TComandos>& lista) {
        for (const TComandos& c : lista)
            r.push_back(&c);
    };
    juntar(pagina.Cabecalho().Area.Comandos());
    juntar(pagina.Rodape().Area.Comandos());
    juntar(pagina.Corpo().Comandos_Soltos);
    juntar(pagina.Corpo().Area.Comandos());
    for (const TBloco& b : pagina.Corpo().Blocos)
        juntar(b.Comandos());
    for (const TBloco& b : pagina.Blocos())
        juntar(b.Comandos());
    return r;
}

json Json_Comando(const TComandos& c) {
    const TSettings& s = c.Settings;
    json estilo = json::array();
    if (s.Estilo_Fonte & Fonte_Negrito) estilo.push_back("B");
    if (s.Estilo_Fonte & Fonte_Italico) estilo.push_back("I");
    if (s.Estilo_Fonte & Fonte_Sublinhado) estilo.push_back("U");
    return {
        {"tipo", std::string(Nome_Tipo_Comando(c.Tipo))},
        {"x1", s.X1},
        {"y1", s.Y1},
        {"x2", s.X2},
        {"y2", s.Y2},
        {"p1", s.P1},
        {"p2", s.P2},
        {"angulo", s.Angulo},
        {"texto", s.Texto.Utf8()},
        {"fonte", s.Fonte.Utf8()},
        {"tamanho_fonte", s.Tamanho_Fonte},
        {"cor_fonte", s.Cor_Fonte},
        {"estilo_fonte", estilo},
        {"largura_caneta", s.Largura_Caneta},
        {"cor_caneta", s.Cor_Caneta},
        {"estilo_caneta", s.Estilo_Caneta},
        {"cor_pincel", s.Cor_Pincel},
        {"transparente", s.Transparente},
        {"sombra", s.Sombra},
        {"cor_sombra", s.Cor_Sombra},
        {"imagem", s.Imagem.Utf8()},
        {"empacotada", s.Empacotada},
    };
}

json Json_Reporte(const TReporte& reporte) {
    json paginas = json::array();
    for (const TPagina& p : reporte.Paginas()) {
        json comandos = json::array();
        for (const TComandos* c : Comandos_Em_Ordem(p))
            comandos.push_back(Json_Comando(*c));
        json corpo = nullptr;
        if (const auto r = Corpo_Script(p)) corpo = {r->Esquerda, r->Topo, r->Direita, r->Fundo};
        paginas.push_back({{"tipo", p.Tipo()},
                           {"cabecalho", p.Cabecalho().Tipo},
                           {"rodape", p.Rodape().Tipo},
                           {"corpo", corpo},
                           {"comandos", std::move(comandos)}});
    }
    return {{"paginas", std::move(paginas)}};
}

void Escrever_Lista(const TReporte& reporte) {
    int n = 0;
    for (const TPagina& p : reporte.Paginas()) {
        const auto comandos = Comandos_Em_Ordem(p);
        std::cout << "Página " << ++n << ": "
                  << Nome_Formato_Pagina[static_cast<std::size_t>(Tipo_Pagina_Valido(p.Tipo()))] << " (tipo "
                  << p.Tipo() << "), cabeçalho " << p.Cabecalho().Tipo << ", rodapé " << p.Rodape().Tipo
                  << ", " << comandos.size() << " comando(s)\n";
        for (const TComandos* c : comandos) {
            const TSettings& s = c->Settings;
            std::cout << "  " << Nome_Tipo_Comando(c->Tipo) << " (" << s.X1 << ", " << s.Y1 << ")-(" << s.X2
                      << ", " << s.Y2 << ")";
            if (c->Tipo == T_Tipo_Comando::Texto)
                std::cout << " \"" << s.Texto.Utf8() << "\" " << s.Fonte.Utf8() << " " << s.Tamanho_Fonte;
            else if (c->Tipo == T_Tipo_Comando::Imagem)
                std::cout << " " << s.Imagem.Utf8() << (s.Empacotada ? " (empacotada)" : "");
            else if (s.Angulo != 0)
                std::cout << " " << s.Angulo << "°";
            std::cout << "\n";
        }
    }
}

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
            Escrever_Lista(reporte);
    } else if (reporte.NumeroPaginas() > 0) {
        // The pages read before an error are still written.
        Gravar_Reporte(o.Saida);
    }
    Exigir(lido, o.Ficheiro);
    if (!o.Listar && reporte.NumeroPaginas() == 0)
        throw Erro_Utilizador("O reporte \"" + o.Ficheiro + "\" não tem páginas: nada foi gravado.");
    return 0;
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

        for (const Documento_Registado& d : Documentos_Registados()) {
            CLI::App* doc = sub.add_subcommand(d.Nome, d.Descricao);
            doc->set_help_flag("-h,--help", "Mostra esta ajuda");
            accoes.emplace_back(doc, d.Preparar(*doc));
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
