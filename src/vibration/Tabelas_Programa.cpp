/*
 * Finds the packed "OMRMS90.KORMOT" of the given folder, unpacks it to a plain copy in the
 * temporary folder, reads that copy with the OM-RMS90 reader and deletes it at once, so no plain
 * copy outlives the reading.
 */
#include "vibration/Tabelas_Programa.hpp"

#include "core/Ficheiro_Empacotado.hpp"
#include "core/Pastas.hpp"
#include "core/Procurar_Ficheiro.hpp"

namespace orvalis {

Tabelas_OMRMS90 Ler_Tabelas_Do_Programa(const std::filesystem::path& pasta_genericos) {
    const std::filesystem::path empacotado = Procurar_Ficheiro(pasta_genericos / "OMRMS90.KORMOT");
    const std::filesystem::path copia = Desempacotar(empacotado, Pasta_Temporaria());
    // An empty path from Desempacotar is taken as a missing file; the message names the packed
    // path, not the copy.
    if (copia.empty()) {
        Tabelas_OMRMS90 t;
        t.Leitura = Resultado::Falha("Falta o Ficheiro das tabelas OM-RMS90: " + empacotado.string());
        return t;
    }
    // A damaged copy is still deleted; the reader's failure and reason pass through unchanged in
    // Leitura.
    Tabelas_OMRMS90 t = Ler_Tabelas_OMRMS90(copia);
    Apagar_Copia(copia);
    return t;
}

} // namespace orvalis
