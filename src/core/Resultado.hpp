#pragma once
// The outcome of every reader and writer of the program: done, or the Portuguese text (UTF-8)
// that tells the user why not, with the line of the file where the fault sits when the file has
// lines. The command line prints the message and ends with status 1; a window shows it in the
// program's message box. A refusal the user chose (a cancelled file dialog, "No" to overwriting)
// is a failure without a message: nothing to tell.
#include <string>
#include <utility>

namespace orvalis {

struct Resultado {
    bool Ok = true;
    std::string Mensagem; // empty when done, or when the user gave up himself
    int Linha = 0;        // 1-based line of the file where reading stopped; 0 when none

    explicit operator bool() const { return Ok; }

    static Resultado Feito() { return {}; }
    static Resultado Falha(std::string mensagem, int linha = 0) {
        return Resultado{false, std::move(mensagem), linha};
    }
    // The message as the user reads it, with "Linha N: " before it when there is a line.
    std::string Texto() const {
        if (Linha <= 0 || Mensagem.empty()) return Mensagem;
        return "Linha " + std::to_string(Linha) + ": " + Mensagem;
    }
};

} // namespace orvalis
