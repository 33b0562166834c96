#include "core/Memoria_Projecto.hpp"

#include "core/Ficheiro_Registo.hpp"

#include <fstream>
#include <iterator>
#include <string>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

// A project's identification as a file name: the characters no file name (here or on a shared
// Windows disk) can hold, and control characters, become "_"; blanks at the ends go; at most 60
// bytes, never cutting a UTF-8 character in two.
std::string Nome_Seguro(std::string_view identificacao) {
    std::string nome;
    for (char c : identificacao) {
        const auto u = static_cast<unsigned char>(c);
        const bool proibido =
            u < 32 || u == 127 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        nome += proibido ? '_' : c;
    }
    const auto inicio = nome.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    nome = nome.substr(inicio, nome.find_last_not_of(' ') - inicio + 1);
    if (nome.size() > 60) {
        std::size_t corte = 60;
        while (corte > 0 && (static_cast<unsigned char>(nome[corte]) & 0xC0) == 0x80)
            --corte;
        nome.resize(corte);
    }
    // "." and ".." name folders, not files; a name of dots only would hide the file.
    if (nome.find_first_not_of('.') == std::string::npos) return {};
    return nome;
}

} // namespace

fs::path Caminho_Memoria_Projecto(const fs::path& ficheiro_projecto, std::string_view identificacao,
                                  const fs::path& pasta_trabalho) {
    if (!ficheiro_projecto.empty() && !ficheiro_projecto.stem().empty())
        return ficheiro_projecto.parent_path() / (ficheiro_projecto.stem().string() + ".Memoria.rtf");
    std::string nome = Nome_Seguro(identificacao);
    if (nome.empty()) nome = "Laje";
    return pasta_trabalho / (nome + ".Memoria.rtf");
}

Resultado Preparar_Memoria(const fs::path& modelo, const fs::path& memoria) {
    std::error_code erro;
    if (fs::is_regular_file(memoria, erro)) return Resultado::Feito();
    if (fs::exists(memoria, erro))
        return Resultado::Falha("A memória descritiva " + Caminho_Entre_Aspas(memoria) +
                                " não é um ficheiro.");
    std::ifstream entrada(modelo, std::ios::binary);
    if (!entrada)
        return Resultado::Falha("Falta o Ficheiro da memória descritiva " + Caminho_Entre_Aspas(modelo) +
                                ".");
    const std::string conteudo((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    if (entrada.bad())
        return Resultado::Falha("Não foi possível ler o ficheiro " + Caminho_Entre_Aspas(modelo) + ".");
    if (memoria.has_parent_path()) fs::create_directories(memoria.parent_path(), erro);
    return Gravar_Registo_Fixo(memoria, conteudo.data(), conteudo.size());
}

} // namespace orvalis
