// orvalis relatorio ficha|resumo|vigotas|vigota|abobadilhas|abobadilha|tijoleira|paineis|tabelas:
// the catalogue sheets and the technical tables. "ficha" and "resumo" print type N of the
// manufacturer's catalogue (the project's manufacturer when a project is given, else the current
// one); the others print the program's fixed catalogues.
#if ORVALIS_COM_RENDER
#include "Comandos.hpp"
#include "Dados_Programa.hpp"
#include "Relatorio_Saida.hpp"
#include "core/UN_VarGlobal.hpp"
#include "documents/Fichas_Catalogo.hpp"
#include "documents/Fichas_Prefabricados.hpp"
#include "documents/Tabelas_Tecnicas.hpp"

#include <memory>
#include <optional>

namespace orvalis::cli {
namespace {

struct Opcoes_Ficha {
    std::string Ficheiro;
    int Tipo = 0;
    std::optional<std::string> Catalogo;
    Opcoes_Saida Saida;
};

Preparar_Comando Preparar_Tipo(bool resumo) {
    return [resumo](CLI::App& app) -> std::function<int()> {
        auto o = std::make_shared<Opcoes_Ficha>();
        app.add_option(
            "ficheiro", o->Ficheiro,
            "Ficheiro de projecto (.Orvalis) cujo fabricante dá o catálogo (por omissão, o actual)");
        app.add_option("--tipo", o->Tipo, "Tipo do catálogo (1 = o primeiro)")
            ->required()
            ->check(CLI::PositiveNumber);
        app.add_option("--catalogo", o->Catalogo, "Catálogo em texto simples (por omissão, o do fabricante)");
        Acrescentar_Opcoes_Saida(app, o->Saida);
        return [o, resumo]() {
            const auto laje = Ler_Projecto_Ou_Vazio(o->Ficheiro);
            if (o->Ficheiro.empty()) {
                Preparar_Definicoes();
                laje->Fabricante_Numero = Var_Global().Numero_Fabricante;
            }
            const Catalogo_Pavimentos cat = Catalogo_Do_Projecto(*laje, o->Catalogo);
            if (o->Catalogo) Preparar_Definicoes();
            if (static_cast<std::size_t>(o->Tipo) > cat.Tipos.size())
                throw Erro_Utilizador("O catálogo tem " + std::to_string(cat.Tipos.size()) +
                                      " tipos; não há o tipo " + std::to_string(o->Tipo) + ".");
            const TPavimento& tipo = cat.Tipos[static_cast<std::size_t>(o->Tipo - 1)];
            Preparar_Render();
            Apresentacao_Ficheiro ap(o->Saida);
            const Empresa_Reporte empresa = Empresa_Do_Utilizador();
            if (resumo)
                Imprimir_Resumo_Tipo(tipo, empresa, ap);
            else
                Imprimir_Ficha_Tipo(tipo, empresa, ap);
            return 0;
        };
    };
}

enum class Folha { Vigotas, Vigota, Abobadilhas, Abobadilha, Tijoleira, Paineis, Tabelas };

struct Opcoes_Folha {
    int Item = 1;
    Opcoes_Saida Saida;
};

Preparar_Comando Preparar_Folha(Folha folha) {
    return [folha](CLI::App& app) -> std::function<int()> {
        auto o = std::make_shared<Opcoes_Folha>();
        if (folha == Folha::Vigota)
            app.add_option("--item", o->Item, "Vigota (1 a 3: V3, V4, V5)")
                ->required()
                ->check(CLI::Range(1, 3));
        if (folha == Folha::Abobadilha || folha == Folha::Tijoleira)
            app.add_option("--item", o->Item, "Peça da lista (1 a 12)")->required()->check(CLI::Range(1, 12));
        Acrescentar_Opcoes_Saida(app, o->Saida);
        return [o, folha]() {
            Preparar_Definicoes();
            Preparar_Render();
            Apresentacao_Ficheiro ap(o->Saida);
            const Empresa_Reporte empresa = Empresa_Do_Utilizador();
            switch (folha) {
            case Folha::Vigotas:
                Imprimir_Tabela_Vigotas(empresa, ap);
                break;
            case Folha::Vigota:
                Imprimir_Ficha_Vigota(o->Item, empresa, ap);
                break;
            case Folha::Abobadilhas:
                Imprimir_Tabela_Abobadilhas(empresa, ap);
                break;
            case Folha::Abobadilha:
                Imprimir_Ficha_Abobadilha(o->Item, empresa, ap);
                break;
            case Folha::Tijoleira:
                Imprimir_Ficha_Tijoleira(o->Item, empresa, ap);
                break;
            case Folha::Paineis:
                Imprimir_Imagem_Paineis(ap);
                break;
            case Folha::Tabelas:
                Imprimir_Tabelas_Tecnicas(ap);
                break;
            }
            return 0;
        };
    };
}

const bool registado =
    Registar_Documento("ficha", "Ficha técnica de um tipo do catálogo (--tipo N)", Preparar_Tipo(false)) &&
    Registar_Documento("resumo", "Resumo numa página de um tipo do catálogo (--tipo N)",
                       Preparar_Tipo(true)) &&
    Registar_Documento("vigotas", "Tabela de vigotas", Preparar_Folha(Folha::Vigotas)) &&
    Registar_Documento("vigota", "Ficha de uma vigota (--item N)", Preparar_Folha(Folha::Vigota)) &&
    Registar_Documento("abobadilhas", "Tabela de abobadilhas (A3 horizontal)",
                       Preparar_Folha(Folha::Abobadilhas)) &&
    Registar_Documento("abobadilha", "Ficha de uma abobadilha (--item N)",
                       Preparar_Folha(Folha::Abobadilha)) &&
    Registar_Documento("tijoleira", "Ficha de uma tijoleira (--item N)", Preparar_Folha(Folha::Tijoleira)) &&
    Registar_Documento("paineis", "Imagem dos tipos de painéis de laje (A3 horizontal)",
                       Preparar_Folha(Folha::Paineis)) &&
    Registar_Documento("tabelas", "Tabelas técnicas: áreas de aço e rede electrossoldada (A3 vertical)",
                       Preparar_Folha(Folha::Tabelas));

} // namespace
} // namespace orvalis::cli
#endif
