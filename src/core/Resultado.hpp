#pragma once
// The outcome of every reader and writer of the program: done, or the Portuguese text (UTF-8)
// that tells the user why not, with the line of the file where the fault sits when the file has
// lines. The command line prints the message and ends with status 1; a window shows it in the
// program's message box. A refusal the user chose (a cancelled file dialog, "No" to overwriting)
// is a failure without a message: nothing to tell.
//
// A reader of a file with lines words the line into its sentence ("Erro de conversão na linha 9:
// ..."), where Portuguese puts it; Linha repeats the number for the program itself (tests, a
// window that points at the line), so the text the user reads never names it twice.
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
    // The user gave up himself (cancelled a dialog, refused an overwrite): nothing to tell.
    static Resultado Desistencia() { return Resultado{false, {}, 0}; }

    // A failure with something to tell the user (not done, and not given up by the user).
    bool Tem_Mensagem() const { return !Ok && !Mensagem.empty(); }
    // The message as the user reads it.
    const std::string& Texto() const { return Mensagem; }
};

} // namespace orvalis
