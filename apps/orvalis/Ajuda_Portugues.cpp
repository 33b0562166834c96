#include "Ajuda_Portugues.hpp"

#include <cctype>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace orvalis::cli {
namespace {

// Characters of a UTF-8 text: the parser pads its columns by bytes, which would shift every line
// holding an accented letter ("OBRIGATÓRIO").
std::size_t Caracteres(const std::string& texto) {
    std::size_t n = 0;
    for (const char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// The kinds of values as the validators compose them ("TEXT:{gestor,lista}", "INT:INT in [0 - 20]"):
// each English word put into Portuguese where it stands.
std::string Tipo_Em_Portugues(std::string texto) {
    const std::pair<const char*, const char*> palavras[] = {
        {"TEXT", "TEXTO"},    {"UINT", "INTEIRO"},      {"INT", "INTEIRO"},
        {"FLOAT", "NÚMERO"},  {"POSITIVE", "POSITIVO"}, {"NONNEGATIVE", "NÃO NEGATIVO"},
        {"FILE", "FICHEIRO"}, {"DIR", "PASTA"},         {"BOOLEAN", "SIM/NÃO"},
        {" in ", " em "}};
    for (const auto& [ingles, portugues] : palavras) {
        const std::string de = ingles;
        const std::string para = portugues;
        std::size_t i = texto.find(de);
        while (i != std::string::npos) {
            // Whole words only: the "INT" of "INTEIRO" (already in Portuguese) stays.
            const std::size_t fim = i + de.size();
            const bool palavra =
                de.front() == ' ' ||
                ((i == 0 || !std::isalpha(static_cast<unsigned char>(texto[i - 1]))) &&
                 (fim >= texto.size() || !std::isalpha(static_cast<unsigned char>(texto[fim]))));
            if (palavra) texto.replace(i, de.size(), para);
            i = texto.find(de, i + (palavra ? para.size() : 1));
        }
    }
    return texto;
}

class Formatador_Portugues : public CLI::Formatter {
public:
    std::string make_option_opts(const CLI::Option* opcao) const override {
        return Tipo_Em_Portugues(CLI::Formatter::make_option_opts(opcao));
    }

    std::string make_option(const CLI::Option* opcao, bool posicional) const override {
        const std::string nome = make_option_name(opcao, posicional) + make_option_opts(opcao);
        std::stringstream saida;
        CLI::detail::format_help(saida, nome, make_option_desc(opcao),
                                 get_column_width() + nome.size() - Caracteres(nome));
        return saida.str();
    }
};

} // namespace

void Ajuda_Em_Portugues(CLI::App& programa) {
    auto formato = std::make_shared<Formatador_Portugues>();
    // The parser's labels: headings and the usage line's badges (the kinds of values are put into
    // Portuguese by the formatter, plain or composed by a validator).
    const std::pair<const char*, const char*> rotulos[] = {
        {"Usage", "Uso"},          {"OPTIONS", "OPÇÕES"},       {"Positionals", "Argumentos"},
        {"SUBCOMMAND", "COMANDO"}, {"SUBCOMMANDS", "COMANDOS"}, {"REQUIRED", "OBRIGATÓRIO"},
        {"Env", "Variável"},       {"Needs", "Requer"},         {"Excludes", "Exclui"},
    };
    for (const auto& [ingles, portugues] : rotulos)
        formato->label(ingles, portugues);
    formato->column_width(34);
    programa.formatter(formato);
    programa.option_defaults()->group("Opções");
}

} // namespace orvalis::cli
