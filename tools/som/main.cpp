// gerar_som: writes the click of the main window's buttons as "Som/Som.Wav" under the given folder
// (the data root when the build lays the data tree out).
//
//   gerar_som PASTA_SAIDA
//
// Exit status: 0 done, 1 the file could not be written, 2 bad usage.
#include "Som_Clique.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Uso: gerar_som PASTA_SAIDA\n";
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path destino = fs::path(argv[1]) / "Som" / "Som.Wav";
    std::error_code erro;
    fs::create_directories(destino.parent_path(), erro);
    const std::string bytes = orvalis::som::Ficheiro_Wav(orvalis::som::Amostras_Clique());
    std::ofstream f(destino, std::ios::binary | std::ios::trunc);
    if (!f.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !f.flush()) {
        std::cerr << "Não foi possível escrever " << destino.string() << "\n";
        return 1;
    }
    return 0;
}
