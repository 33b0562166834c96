#pragma once
// Runs the built programs (orvalis above all) for the end-to-end tests; the temporary folder per test comes
// from Apoio_Testes.hpp.
#include "Apoio_Testes.hpp"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace orvalis_testes {

struct Resultado_Programa {
    int Estado = -1;   // exit status
    std::string Saida; // standard output (standard error too when asked)
    std::string Erros; // standard error, when asked for apart
};

inline std::string Aspas(const std::string& s) {
    return "'" + s + "'";
}

// Where the program's standard error goes.
enum class Destino_Erros {
    Descartados, // thrown away
    Na_Saida,    // mixed into Saida, in the order written
    A_Parte,     // kept in Erros
};

struct Como_Correr {
    std::vector<std::pair<std::string, std::string>> Ambiente; // variables set for the program only
    Destino_Erros Erros = Destino_Erros::Descartados;
};

// Runs a built program. Arguments are passed through the shell as written; quote paths with Aspas.
inline Resultado_Programa Correr_Programa(const std::string& programa, const std::string& argumentos,
                                          const Como_Correr& como) {
    Resultado_Programa r;
    std::string comando;
    for (const auto& [nome, valor] : como.Ambiente)
        comando += nome + "=" + Aspas(valor) + " ";
    comando += Aspas(programa) + " " + argumentos;

    std::filesystem::path ficheiro_erros;
    switch (como.Erros) {
    case Destino_Erros::Descartados:
        comando += " 2>/dev/null";
        break;
    case Destino_Erros::Na_Saida:
        comando += " 2>&1";
        break;
    case Destino_Erros::A_Parte: {
        std::string modelo = (std::filesystem::temp_directory_path() / "orvalis-erros-XXXXXX").string();
        const int fd = ::mkstemp(modelo.data());
        if (fd < 0) return r;
        ::close(fd);
        ficheiro_erros = modelo;
        comando += " 2>" + Aspas(modelo);
        break;
    }
    }

    if (FILE* p = popen(comando.c_str(), "r")) {
        std::array<char, 4096> buf;
        std::size_t n;
        while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0)
            r.Saida.append(buf.data(), n);
        const int estado = pclose(p);
        r.Estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }
    if (!ficheiro_erros.empty()) {
        r.Erros = Ler_Ficheiro(ficheiro_erros);
        std::error_code e;
        std::filesystem::remove(ficheiro_erros, e);
    }
    return r;
}

inline Resultado_Programa Correr(const std::string& argumentos, const Como_Correr& como) {
    return Correr_Programa(ORVALIS_BIN, argumentos, como);
}

// Standard error thrown away, or mixed into Saida with com_erros.
inline Resultado_Programa Correr(const std::string& argumentos, bool com_erros = false) {
    return Correr(argumentos,
                  Como_Correr{{}, com_erros ? Destino_Erros::Na_Saida : Destino_Erros::Descartados});
}

} // namespace orvalis_testes
