// orvalis relatorio cargas|betonilhas|paredes|divisorias|transversais: the loads documents of a
// slab project. "cargas" is the loads summary with the four other documents after it (five
// pages); "betonilhas" and "paredes" are the sheets of the fixed tables, which need no project
// (given one, they carry its identification).
#if ORVALIS_COM_RENDER
#include "Comandos.hpp"
#include "Dados_Programa.hpp"
#include "Relatorio_Saida.hpp"
#include "core/Pastas.hpp"
#include "core/UN_VarGlobal.hpp"
#include "documents/Apresentacao_Reporte.hpp"
#include "documents/Relatorios_Cargas.hpp"

#include <cstring>
#include <iostream>
#include <memory>

namespace orvalis::cli {
namespace {

// "Showing" a report on the command line writes it to the output file.
class Apresentacao_Ficheiro : public Apresentacao_Reporte {
public:
    explicit Apresentacao_Ficheiro(const Opcoes_Saida& o) : o_(o) {}
    void Mostrar_Reporte() override { Gravar_Reporte(o_); }

private:
    const Opcoes_Saida& o_;
};

struct Opcoes_Cargas {
    std::string Ficheiro;
    Opcoes_Saida Saida;
};

// The settings of the program, with the paths of the project's manufacturer when there is one.
void Preparar_Definicoes(const Registo_Laje* laje) {
    Configuracao_Global& cfg = Var_Global();
    auto r = Inicializacao_Arranque(cfg, Pastas_Do_Processo());
    if (laje) {
        const int numero = Numero_Fabricante_Valido(laje->Fabricante_Numero);
        if (numero != cfg.Numero_Fabricante) r = Mudar_Fabricante(cfg, numero);
    }
    if (r.Mensagem) std::cerr << *r.Mensagem << '\n';
}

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
            std::unique_ptr<Registo_Laje> laje = std::make_unique<Registo_Laje>();
            const bool com_projecto = !o->Ficheiro.empty();
            if (com_projecto)
                *laje = Ler_Projecto(o->Ficheiro);
            else
                std::memset(static_cast<void*>(laje.get()), 0, sizeof(Registo_Laje));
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
