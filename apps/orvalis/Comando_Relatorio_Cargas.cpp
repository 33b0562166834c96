// orvalis relatorio cargas|betonilhas|paredes|divisorias|transversais: the loads documents of a
// slab project. "cargas" is the loads summary with the four other documents after it (five
// pages); "betonilhas" and "paredes" are the sheets of the fixed tables, which need no project
// (given one, they carry its identification).
#if ORVALIS_COM_RENDER
#include "Comandos.hpp"
#include "Dados_Programa.hpp"
#include "Relatorio_Saida.hpp"
#include "documents/Relatorios_Cargas.hpp"

#include <memory>

namespace orvalis::cli {
namespace {

struct Opcoes_Cargas {
    std::string Ficheiro;
    Opcoes_Saida Saida;
};

enum class Documento_Cargas { Resumo, Betonilhas, Paredes, Divisorias, Transversais };

Preparar_Comando Preparar(Documento_Cargas doc) {
    return [doc](CLI::App& app) -> std::function<int()> {
        auto o = std::make_shared<Opcoes_Cargas>();
        const bool tabela = doc == Documento_Cargas::Betonilhas || doc == Documento_Cargas::Paredes;
        auto* ficheiro =
            app.add_option("ficheiro", o->Ficheiro,
                           tabela ? "Ficheiro de projecto (.Orvalis) cuja identificação é impressa"
                                  : "Ficheiro de projecto (.Orvalis)");
        if (!tabela) ficheiro->required();
        Acrescentar_Opcoes_Saida(app, o->Saida);
        return [o, doc]() {
            const std::unique_ptr<Registo_Laje> laje = Ler_Projecto_Ou_Vazio(o->Ficheiro);
            const bool com_projecto = !o->Ficheiro.empty();
            Preparar_Definicoes(com_projecto ? laje.get() : nullptr);
            Preparar_Render();
            Apresentacao_Ficheiro ap(o->Saida);
            switch (doc) {
            case Documento_Cargas::Resumo:
                Imprimir_Resumo_Cargas(*laje, ap);
                break;
            case Documento_Cargas::Betonilhas:
                Imprimir_Betonilhas(*laje, com_projecto, ap);
                break;
            case Documento_Cargas::Paredes:
                Imprimir_Tipos_Paredes(*laje, com_projecto, ap);
                break;
            case Documento_Cargas::Divisorias:
                Imprimir_Paredes_Divisorias(*laje, ap);
                break;
            case Documento_Cargas::Transversais:
                Imprimir_Paredes_Transversais(*laje, ap);
                break;
            }
            return 0;
        };
    };
}

const bool registado =
    Registar_Documento("cargas",
                       "Cargas permanentes e sobrecargas do projecto, seguidas das betonilhas, dos tipos de "
                       "paredes e das paredes divisórias e transversais (5 páginas)",
                       Preparar(Documento_Cargas::Resumo)) &&
    Registar_Documento("betonilhas", "Folha das betonilhas e revestimentos (A3 horizontal)",
                       Preparar(Documento_Cargas::Betonilhas)) &&
    Registar_Documento("paredes", "Folha dos tipos de paredes (A3 horizontal)",
                       Preparar(Documento_Cargas::Paredes)) &&
    Registar_Documento("divisorias", "Paredes divisórias do projecto",
                       Preparar(Documento_Cargas::Divisorias)) &&
    Registar_Documento("transversais", "Paredes transversais do projecto",
                       Preparar(Documento_Cargas::Transversais));

} // namespace
} // namespace orvalis::cli
#endif
