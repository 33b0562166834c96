/*
 * Translates CLI11's English usage messages into Portuguese by trying a fixed sequence of
 * whole-message regular expressions and rebuilding the text from the captured option and value.
 * The first pattern that matches wins, so order matters. For example, "A subcommand is required"
 * must be tried before "(.+) is required", or it would read as a missing option named "A
 * subcommand". Limite and Plural tidy the captured numbers, and an unmatched message is quoted
 * whole.
 */
#include "Erros_Uso.hpp"

#include "core/Citacao.hpp"

#include <cstdlib>
#include <regex>

namespace orvalis::cli {

namespace {

// The range validator prints its bounds with std::to_string: "1" for whole numbers, "0.500000"
// for others; a positive-number check is a range from the smallest double to the largest.
std::string Limite(const std::string& texto) {
    // Trailing zeros go only from a decimal without an exponent: "0.500000" gives "0.5",
    // "2.000000" gives "2", and "1e+308" and "12" stay as they are.
    std::string s = texto;
    if (s.find('.') != std::string::npos && s.find('e') == std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

std::string Plural(const std::string& n, const char* um, const char* varios) {
    // Only the exact text "1" is singular.
    return n == "1" ? um : varios;
}

} // namespace

std::string Erro_Uso_Portugues(std::string_view mensagem) {
    const std::string m(mensagem);
    std::smatch g;
    // regex_match must cover the whole message; g keeps the groups of the last successful match
    // and is read straight after it.
    const auto casa = [&](const char* padrao) { return std::regex_match(m, g, std::regex(padrao)); };

    if (casa(R"(([^ ]+): Value (.*) not in range ([^ ]+) to ([^ ]+))")) {
        const double maximo = std::strtod(g[4].str().c_str(), nullptr);
        // A top bound above 1e300 can only be the largest double, so the range is the
        // positive-number check and the bounds are not printed.
        if (maximo > 1e300)
            return "a opção " + g[1].str() + " tem de ser um número positivo: " + Citar(g[2].str()) + ".";
        return "a opção " + g[1].str() + " tem de estar entre " + Limite(g[3].str()) + " e " +
               Limite(g[4].str()) + ": " + Citar(g[2].str()) + " está fora do intervalo.";
    }
    // Both forms put the option in group 1 and the value in group 2. The || stops at the first
    // match, so g holds that match's groups.
    if (casa(R"(([^ ]+): Value (.*) could not be converted.*)") ||
        casa(R"(Could not convert: ([^ ]+) = (.*))"))
        return "a opção " + g[1].str() + " não aceita o valor " + Citar(g[2].str()) +
               ": não é um número válido.";
    if (casa(R"(([^ ]+): (.*) not in \{(.*)\})"))
        return "a opção " + g[1].str() + " não aceita o valor " + Citar(g[2].str()) +
               "; valores possíveis: " + g[3].str() + ".";
    if (casa(R"(The value (.*) is not an allowed value for ([^ ]+))"))
        return "a opção " + g[2].str() + " não aceita o valor " + Citar(g[1].str()) + ".";
    if (casa(R"(A subcommand is required)")) return "falta o comando.";
    if (casa(R"((.+) is required)")) return "falta a opção obrigatória " + g[1].str() + ".";
    if (casa(R"(The following arguments? (?:was|were) not expected: (.*))"))
        return "opção desconhecida ou argumento a mais: " + Citar(g[1].str()) + ".";
    if (casa(R"(Expected (?:exactly|at least) ([0-9]+) arguments to ([^ ,]+), got ([0-9]+))"))
        return "a opção " + g[2].str() + " espera " + g[1].str() + Plural(g[1].str(), " valor", " valores") +
               " e recebeu " + g[3].str() + ".";
    if (casa(R"(([^ ]+): ([0-9]+) required .* missing)")) return "falta o valor da opção " + g[1].str() + ".";
    if (casa(R"(([^ ]+): too many inputs for a flag)")) return "a opção " + g[1].str() + " não leva valor.";
    if (casa(R"(([^ ]+) requires ([^ ]+))"))
        return "a opção " + g[1].str() + " exige a opção " + g[2].str() + ".";
    if (casa(R"(([^ ]+) excludes ([^ ]+))"))
        return "as opções " + g[1].str() + " e " + g[2].str() + " não podem ser dadas juntas.";
    // The fallback keeps the parser's English words, quoted.
    return "opções inválidas (" + Citar(m) + ").";
}

} // namespace orvalis::cli
