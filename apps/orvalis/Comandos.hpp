#pragma once
// Each command of the orvalis program lives in its own Comando_<nome>.cpp and registers itself
// with Registar_Comando at start-up; main.cpp only parses and dispatches.
#include "core/Resultado.hpp"

#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvalis::cli {

// A user error (bad file, value out of range): its Portuguese message goes to standard error and
// the program ends with status 1.
struct Erro_Utilizador : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How the command line deals with the outcome of a reader or writer: a failure ends the command
// as a user error with the outcome's text, after "origem: " when given (the file it came from).
inline void Exigir(const Resultado& r, std::string_view origem = {}) {
    if (r) return;
    std::string texto(origem);
    if (!texto.empty()) texto += ": ";
    throw Erro_Utilizador(texto + r.Texto());
}

// The same for an outcome the command carries on without (the configuration file, whose defaults
// serve): its text goes to standard error as a warning.
inline void Avisar(const Resultado& r) {
    if (r.Tem_Mensagem()) std::cerr << r.Texto() << '\n';
}

// Sets up the options of one command on its subcommand and returns the action that runs it.
using Preparar_Comando = std::function<std::function<int()>(CLI::App&)>;

bool Registar_Comando(std::string nome, std::string descricao, Preparar_Comando preparar);

} // namespace orvalis::cli
