/*
 * Registers the load-span table options on a subcommand, each bound to a field of
 * Opcoes_Tabela_Vaos, so both commands parse the same flags into the same structure. An option
 * left out leaves its field as it was.
 */
#pragma once
// The options of a load-span table, shared by "orvalis vaos" and "orvalis relatorio vaos".
#include "catalogue/Tabela_Vaos.hpp"

#include <CLI/CLI.hpp>

namespace orvalis::cli {

inline void Acrescentar_Opcoes_Vaos(CLI::App& app, Opcoes_Tabela_Vaos& o) {
    app.add_option("--acabamentos", o.Acabamentos, "Betonilhas e revestimentos, kN/m² (por omissão 2.5)");
    app.add_option("--divisorias", o.Divisorias, "Paredes divisórias, kN/m² (por omissão 0)");
    app.add_option("--sobrecargas", o.Sobrecargas,
                   "Sobrecargas, kN/m², separadas por vírgulas (por omissão 2,3,4,5,7.5,10)")
        ->delimiter(',')
        ->expected(1, static_cast<int>(Maximo_Sobrecargas));
    app.add_option("--psi1", o.Psi1, "Coeficiente Psi1 da sobrecarga na deformação (por omissão 0.3)");
    app.add_option("--tramos", o.Tramos, "1: um vão simplesmente apoiado; 2: dois vãos iguais contínuos")
        ->check(CLI::IsMember({1, 2}));
    app.add_option("--flecha", o.Divisor_Flecha, "Flecha limite L/n: 400, 300 ou 250")
        ->check(CLI::IsMember({400, 300, 250}));
}

} // namespace orvalis::cli
