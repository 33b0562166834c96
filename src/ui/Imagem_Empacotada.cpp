/*
 * Reads a picture found by Procurar_Ficheiro. A file for which Extensao_Simples returns an empty
 * string is read directly. Any other file is unpacked into Pasta_Temporaria, read from the copy,
 * and the copy is then deleted.
 */
#include "ui/Imagem_Empacotada.hpp"

#include "core/Ficheiro_Empacotado.hpp"
#include "core/Pastas.hpp"
#include "core/Procurar_Ficheiro.hpp"
#include "ui/Conversoes_Qt.hpp"

#include <QString>

namespace orvalis {
namespace fs = std::filesystem;

bool Imagem_Existe(const fs::path& caminho) {
    // An empty path returns false before any look-up.
    if (caminho.empty()) return false;
    // The error_code overload makes a failed stat return false instead of throwing.
    std::error_code erro;
    return fs::is_regular_file(Procurar_Ficheiro(caminho), erro);
}

QImage Ler_Imagem_Empacotada(const fs::path& caminho) {
    if (!Imagem_Existe(caminho)) return {};
    const fs::path ficheiro = Procurar_Ficheiro(caminho);
    const auto nome = [](const fs::path& p) { return Qs_Caminho(p); };
    if (Extensao_Simples(ficheiro.extension().string()).empty()) return QImage(nome(ficheiro));
    const fs::path copia = Desempacotar(ficheiro, Pasta_Temporaria());
    // If unpacking fails, an empty path comes back and the result is a null image.
    if (copia.empty()) return {};
    QImage imagem(nome(copia));
    // The QImage has already loaded the pixels, so the copy can be removed at once.
    Apagar_Copia(copia);
    return imagem;
}

} // namespace orvalis
