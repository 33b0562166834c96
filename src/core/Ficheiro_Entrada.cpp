/*
 * Checks a user-named path with one stat call, which follows links and reads only the file's
 * status, and turns each refusal into a Portuguese message naming the quoted path.
 */
#include "core/Ficheiro_Entrada.hpp"

#include "core/Ficheiro_Registo.hpp"

#include <sys/stat.h>

namespace orvalis {

Resultado Verificar_Ficheiro_Entrada(const std::filesystem::path& caminho, std::uintmax_t maximo,
                                     std::string_view descricao) {
    const std::string nome = Caminho_Entre_Aspas(caminho);
    struct stat estado {};
    if (::stat(caminho.c_str(), &estado) != 0) return Resultado::Falha("O ficheiro " + nome + " não existe.");
    if (!S_ISREG(estado.st_mode)) return Resultado::Falha(nome + " não é um ficheiro normal.");
    const auto tamanho = static_cast<std::uintmax_t>(estado.st_size);
    // The limit is inclusive: a file of exactly maximo bytes passes, and one byte more is refused.
    if (tamanho > maximo)
        return Resultado::Falha("O ficheiro " + nome + " é demasiado grande para " + std::string(descricao) +
                                " (" + std::to_string(tamanho) + " bytes; o máximo é " +
                                std::to_string(maximo) + ").");
    return Resultado::Feito();
}

} // namespace orvalis
