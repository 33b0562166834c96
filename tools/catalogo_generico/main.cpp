// gerar_catalogo_generico FICHEIRO: computes the generic catalogue of the Tarsa 60 deck and writes
// it as a plain catalogue file (Windows-1252, CR LF). With --chapas FICHEIRO it writes instead the
// table of the sheet acting alone as formwork (Genericos/Chapas.txt). The file is written beside its final
// name and renamed into place, so an interrupted run never leaves a half-written catalogue.
#include "Catalogo_Generico.hpp"
#include "Chapa_Isolada.hpp"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

int Escrever(const std::filesystem::path& destino, const std::string& texto) {
    std::filesystem::path temporario = destino;
    temporario += ".tmp";
    {
        std::ofstream saida(temporario, std::ios::binary | std::ios::trunc);
        if (!saida) {
            std::cerr << "Não foi possível criar o ficheiro " << temporario.string() << '\n';
            return 1;
        }
        saida.write(texto.data(), static_cast<std::streamsize>(texto.size()));
        saida.close();
        if (!saida) {
            std::cerr << "Erro ao escrever o ficheiro " << temporario.string() << '\n';
            std::error_code ignorado;
            std::filesystem::remove(temporario, ignorado);
            return 1;
        }
    }
    std::error_code erro;
    std::filesystem::rename(temporario, destino, erro);
    if (erro) {
        std::cerr << "Não foi possível escrever o ficheiro " << destino.string() << ": " << erro.message()
                  << '\n';
        std::filesystem::remove(temporario, erro);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool chapas = argc == 3 && std::string_view(argv[1]) == "--chapas";
    if ((argc != 2 && !chapas) || std::string_view(argv[1]) == "--help" ||
        std::string_view(argv[1]) == "-h") {
        std::cerr << "Utilização: gerar_catalogo_generico FICHEIRO\n"
                     "           gerar_catalogo_generico --chapas FICHEIRO\n"
                     "Calcula o catálogo genérico da laje mista Tarsa 60 e escreve-o em FICHEIRO; com\n"
                     "--chapas, escreve a tabela da chapa isolada (fase construtiva).\n";
        return argc == 2 ? 0 : 2;
    }
    std::string texto;
    try {
        texto = chapas ? orvalis::catalogo_generico::Texto_Chapas()
                       : orvalis::catalogo_generico::Texto_Catalogo();
    } catch (const std::exception& e) {
        std::cerr << "Catálogo não gerado: " << e.what() << '\n';
        return 1;
    }
    return Escrever(argv[chapas ? 2 : 1], texto);
}
