// empacotar_dados: the build step that lays the data files out in the program root.
//
//   empacotar_dados ficheiro ORIGEM DESTINO [--utf8]
//       one file; packed when DESTINO has a packed extension; --utf8 turns a UTF-8 source into
//       Windows-1252 on the way
//   empacotar_dados arvore ORIGEM DESTINO LISTA [--formas FICHEIRO]
//       every file of a generated tree, packed by its extension or as the generator's list of
//       forms says; LISTA keeps what was laid out
//   empacotar_dados manifesto RAIZ
//       writes RAIZ/MANIFESTO.txt: size and SHA-256 of every file the tree holds, which the
//       programs check at start-up
//
// Exit 0 when done, 1 on a failure (message on standard error), 2 on bad usage.
#include "Empacotar_Dados.hpp"
#include "core/Manifesto_Instalacao.hpp"

#include <fstream>
#include <iostream>
#include <string>

namespace {

int Uso() {
    std::cerr << "uso: empacotar_dados ficheiro ORIGEM DESTINO [--utf8]\n"
                 "     empacotar_dados arvore ORIGEM DESTINO LISTA [--formas FICHEIRO]\n"
                 "     empacotar_dados manifesto RAIZ\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::string modo = argc > 1 ? argv[1] : "";
    try {
        if (modo == "ficheiro" && (argc == 4 || (argc == 5 && std::string(argv[4]) == "--utf8"))) {
            orvalis::dados::Instalar_Ficheiro(argv[2], argv[3], argc == 5);
            return 0;
        }
        if (modo == "arvore" && (argc == 5 || (argc == 7 && std::string(argv[5]) == "--formas"))) {
            orvalis::dados::Formas_Ficheiros formas;
            if (argc == 7) {
                std::ifstream f(argv[6], std::ios::binary);
                if (!f) throw orvalis::dados::Erro_Dados(std::string("Falta o ficheiro ") + argv[6]);
                formas = orvalis::dados::Ler_Formas(f);
            }
            orvalis::dados::Instalar_Arvore(argv[2], argv[3], argv[4], formas);
            return 0;
        }
        if (modo == "manifesto" && argc == 3) {
            std::string erro;
            if (orvalis::Escrever_Manifesto(argv[2], erro)) return 0;
            std::cerr << "empacotar_dados: " << erro << '\n';
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "empacotar_dados: " << e.what() << '\n';
        return 1;
    }
    return Uso();
}
