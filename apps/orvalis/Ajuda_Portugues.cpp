#include "Ajuda_Portugues.hpp"

#include <memory>
#include <utility>

namespace orvalis::cli {

void Ajuda_Em_Portugues(CLI::App& programa) {
    auto formato = std::make_shared<CLI::Formatter>();
    // The parser's labels: headings, the usage line's badges and the kinds of values.
    const std::pair<const char*, const char*> rotulos[] = {
        {"Usage", "Uso"},
        {"OPTIONS", "OPÇÕES"},
        {"Positionals", "Argumentos"},
        {"SUBCOMMAND", "COMANDO"},
        {"SUBCOMMANDS", "COMANDOS"},
        {"REQUIRED", "OBRIGATÓRIO"},
        {"Env", "Variável"},
        {"Needs", "Requer"},
        {"Excludes", "Exclui"},
        {"TEXT", "TEXTO"},
        {"FLOAT", "NÚMERO"},
        {"INT", "INTEIRO"},
        {"UINT", "INTEIRO"},
        {"BOOLEAN", "SIM/NÃO"},
    };
    for (const auto& [ingles, portugues] : rotulos)
        formato->label(ingles, portugues);
    formato->column_width(34);
    programa.formatter(formato);
    programa.option_defaults()->group("Opções");
}

} // namespace orvalis::cli
