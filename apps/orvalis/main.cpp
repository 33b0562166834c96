// orvalis: the command-line front end of Orvalis Designer.
#include "Comandos.hpp"
#include "Erros_Uso.hpp"

#include <iostream>
#include <memory>
#include <vector>

namespace orvalis::cli {
namespace {

struct Comando_Registado {
    std::string nome, descricao;
    Preparar_Comando preparar;
};

std::vector<Comando_Registado>& Registo() {
    static std::vector<Comando_Registado> comandos;
    return comandos;
}

} // namespace

bool Registar_Comando(std::string nome, std::string descricao, Preparar_Comando preparar) {
    Registo().push_back({std::move(nome), std::move(descricao), std::move(preparar)});
    return true;
}

} // namespace orvalis::cli

int main(int argc, char** argv) {
    using namespace orvalis::cli;
    CLI::App app{"Orvalis Designer: dimensionamento de lajes mistas (linha de comandos)", "orvalis"};
    app.require_subcommand(1);
    app.set_help_flag("-h,--help", "Mostra esta ajuda");
    app.footer("Use 'orvalis <comando> --help' para as opções de cada comando.");

    std::vector<std::pair<CLI::App*, std::function<int()>>> accoes;
    for (auto& c : Registo()) {
        CLI::App* sub = app.add_subcommand(c.nome, c.descricao);
        sub->set_help_flag("-h,--help", "Mostra esta ajuda");
        accoes.emplace_back(sub, c.preparar(*sub));
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "orvalis: uso incorrecto: " << Erro_Uso_Portugues(e.what()) << "\n"
                  << "Veja 'orvalis --help'.\n";
        return 2;
    }

    try {
        for (auto& [sub, accao] : accoes)
            if (sub->parsed()) return accao();
    } catch (const Erro_Utilizador& e) {
        std::cerr << "orvalis: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "orvalis: erro inesperado: " << e.what() << "\n";
        return 1;
    }
    return 2;
}
