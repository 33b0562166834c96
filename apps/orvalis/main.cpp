// orvalis: the command-line front end of Orvalis Designer.
#include "Ajuda_Portugues.hpp"
#include "Comandos.hpp"
#include "Erros_Uso.hpp"
#include "core/Versao.hpp"
#include "core/Pastas.hpp"
#include "core/Sinais_Terminacao.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <unistd.h>
#include <vector>

namespace orvalis::cli {
namespace {

struct Comando_Registado {
    std::string nome, descricao;
    Preparar_Comando preparar;
};

// A function-local static, so a registration made from another file's static initialiser finds the
// vector already built.
std::vector<Comando_Registado>& Registo() {
    static std::vector<Comando_Registado> comandos;
    return comandos;
}

} // namespace

bool Registar_Comando(std::string nome, std::string descricao, Preparar_Comando preparar) {
    // Subcommands appear in registration order. The constant true lets the call stand as the
    // initialiser of a variable.
    Registo().push_back({std::move(nome), std::move(descricao), std::move(preparar)});
    return true;
}

namespace {

// For the tests of interrupts only: with ORVALIS_TESTE_ESPERAR_SINAL set, the program makes its
// private folder with a file and a folder in it, prints the folder's path and waits for a signal.
void Esperar_Sinal_Se_Pedido() {
    const char* pedido = std::getenv("ORVALIS_TESTE_ESPERAR_SINAL");
    if (pedido == nullptr || *pedido == '\0') return;
    const std::filesystem::path& pasta = orvalis::Pasta_Temporaria();
    // A file and a nested folder give the interrupt tests something to check was removed.
    std::ofstream(pasta / "CATALOGO.TXT") << "copia simples\n";
    std::filesystem::create_directories(pasta / "Imagens");
    std::ofstream(pasta / "Imagens" / "grafico.png") << "imagem\n";
    std::cout << pasta.string() << std::endl;
    // pause returns after each handled signal, so the loop keeps waiting until a signal ends the
    // process.
    for (;;)
        ::pause();
}

} // namespace

} // namespace orvalis::cli

int main(int argc, char** argv) {
    using namespace orvalis::cli;
    // Ctrl-C, SIGTERM and SIGHUP remove the private temporary folder before the program ends.
    orvalis::Limpar_Pasta_Ao_Terminar();
    // Runs before parsing, so a test run never reaches the commands.
    Esperar_Sinal_Se_Pedido();
    CLI::App app{"Orvalis Designer: dimensionamento de lajes mistas (linha de comandos)", "orvalis"};
    Ajuda_Em_Portugues(app);
    app.require_subcommand(1);
    app.set_help_flag("-h,--help", "Mostra esta ajuda");
    app.set_version_flag("--version", "orvalis " + std::string(orvalis::Versao_Programa), "Mostra a versão");
    app.footer("Use 'orvalis <comando> --help' para as opções de cada comando.");

    std::vector<std::pair<CLI::App*, std::function<int()>>> accoes;
    for (auto& c : Registo()) {
        CLI::App* sub = app.add_subcommand(c.nome, c.descricao);
        sub->group(Grupo_Comandos);
        sub->set_help_flag("-h,--help", "Mostra esta ajuda");
        // Each preparar runs once, before parsing, to bind its options; the action it returns runs
        // only if its subcommand is chosen.
        accoes.emplace_back(sub, c.preparar(*sub));
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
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
    // Reached only when no registered subcommand was parsed.
    return 2;
}
