#pragma once
// The recent-projects list of the file menu: the last project files opened or saved, newest first,
// at most eight, each once.
//
// On disk it is a small text file in the user folder ("Config/Projectos_Recentes.txt"): UTF-8, one
// absolute path per line, newest first. The file is only a convenience, so reading it never fails:
// a line that is not an absolute path in UTF-8 without control characters is skipped, a repeated
// path is kept once, lines after the eighth good one are ignored, and a file larger than any list
// the program writes (or one that cannot be read) gives an empty list. Writing goes through a
// temporary file and a rename, so two programs saving at once leave one whole list or the other.
#include "core/Resultado.hpp"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvalis {

class Projectos_Recentes {
public:
    static constexpr std::size_t Maximo = 8;
    // Eight paths of at most Maximo_Caminho bytes fit well below this.
    static constexpr std::size_t Maximo_Caminho = 4096;
    static constexpr std::size_t Maximo_Ficheiro = 64 * 1024;

    const std::vector<std::filesystem::path>& Lista() const { return lista_; }
    bool Vazia() const { return lista_.empty(); }

    // Puts the project at the top (moving it there if listed already, under any spelling of its
    // path), keeping at most Maximo. The path is made absolute and normalised. A path the list
    // file cannot hold (not UTF-8, a control character such as a line break, too long) is not
    // listed: false, and the list stays as it was.
    bool Acrescentar(const std::filesystem::path& ficheiro);
    // Takes the project off the list; false when it was not there.
    bool Retirar(const std::filesystem::path& ficheiro);
    // Takes off every project whose file is no longer there; the number taken off.
    int Retirar_Inexistentes();
    void Limpar() { lista_.clear(); }

    // The list file's text, and the list a text gives by the rules above.
    std::string Texto() const;
    static Projectos_Recentes De_Texto(std::string_view texto);

    // Reading never fails (see above); a missing file is an empty list.
    static Projectos_Recentes Ler(const std::filesystem::path& ficheiro);
    // Writes the list, creating the file's folder when needed.
    Resultado Gravar(const std::filesystem::path& ficheiro) const;

private:
    std::vector<std::filesystem::path> lista_;
};

// The list file in a user folder.
std::filesystem::path Ficheiro_Projectos_Recentes(const std::filesystem::path& pasta_utilizador);

// A menu entry of the list: "&N name — folder" (N from 1), the file name and its folder as UTF-8.
std::string Texto_Item_Recente(std::size_t indice, const std::filesystem::path& ficheiro);

} // namespace orvalis
