// orvalis configuracao [--json]: runs the start-up initialisation with the folders this program
// finds for itself and prints every setting. When the configuration file cannot be read its
// message goes to standard error and the defaults are printed, as the program carries on with them;
// a configuration file that is there but damaged ends the command with its reason (status 1).
#include "Comandos.hpp"
#include "core/Tabela_Fabricantes.hpp"
#include "core/UN_VarGlobal.hpp"

#include <algorithm>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace orvalis::cli {
namespace {

const bool registado = Registar_Comando(
    "configuracao", "Mostra as definições globais (pastas, ficheiros e configuração)", [](CLI::App& app) {
        auto json = std::make_shared<bool>(false);
        app.add_flag("--json", *json, "Escreve um documento JSON");
        return [=]() -> int {
            Configuracao_Global& cfg = Var_Global();
            const Resultado inicio = Inicializacao_Arranque(cfg, Pastas_Do_Processo());
            // A damaged file is an error of the installation: its values would be the defaults.
            if (!cfg.Dano_Configuracao.empty()) throw Erro_Utilizador(cfg.Dano_Configuracao);
            Avisar(inicio);
            const auto definicoes = Listar_Definicoes(cfg);
            if (*json) {
                nlohmann::ordered_json j;
                for (const auto& [nome, valor] : definicoes)
                    j[nome] = valor;
                j["Numero_Fabricante"] = cfg.Numero_Fabricante;
                j["Config_Lida"] = cfg.Config_Lida;
                // A folder name that is not valid UTF-8 is shown with replacement characters.
                std::cout << j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
                return 0;
            }
            std::size_t largura = 0;
            for (const auto& d : definicoes)
                largura = std::max(largura, d.first.size());
            auto linha = [largura](const std::string& nome, const std::string& valor) {
                std::cout << nome << std::string(largura + 2 - std::min(largura, nome.size()), ' ') << valor
                          << '\n';
            };
            for (const auto& [nome, valor] : definicoes)
                linha(nome, valor);
            linha("Numero_Fabricante", std::to_string(cfg.Numero_Fabricante) + " (" +
                                           Fabricante(cfg.Numero_Fabricante).Nome + ")");
            linha("Config_Lida", cfg.Config_Lida ? "sim" : "não");
            return 0;
        };
    });

} // namespace
} // namespace orvalis::cli
