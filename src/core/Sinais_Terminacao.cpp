#include "core/Sinais_Terminacao.hpp"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace orvalis {

namespace {

// The folder's path, NUL-terminated; empty when none is registered.
char pasta_registada[4096];
volatile std::sig_atomic_t tem_pasta = 0;
int pipe_escrita = -1;
volatile std::sig_atomic_t avisos = 0;

constexpr int Sinais[] = {SIGINT, SIGTERM, SIGHUP};

bool Ponto_Ou_Pai(const char* n) {
    return n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'));
}

// Empties an open folder: files are unlinked, folders emptied (down to `niveis` more levels) and
// removed. Entries are read again from the start until a pass removes nothing, since removing while
// reading may skip some.
void Esvaziar(int pasta, int niveis) {
    alignas(8) char bloco[4096];
    for (int passagem = 0; passagem < 8; ++passagem) {
        bool apagou = false;
        if (::lseek(pasta, 0, SEEK_SET) != 0) return;
        for (;;) {
            const ssize_t n = ::getdents64(pasta, bloco, sizeof bloco);
            if (n <= 0) break;
            for (ssize_t pos = 0; pos < n;) {
                const auto* e = reinterpret_cast<const struct dirent64*>(bloco + pos);
                pos += e->d_reclen;
                if (Ponto_Ou_Pai(e->d_name)) continue;
                if (::unlinkat(pasta, e->d_name, 0) == 0) {
                    apagou = true;
                    continue;
                }
                if (errno != EISDIR || niveis <= 0) continue;
                const int sub = ::openat(pasta, e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (sub < 0) continue;
                Esvaziar(sub, niveis - 1);
                ::close(sub);
                if (::unlinkat(pasta, e->d_name, AT_REMOVEDIR) == 0) apagou = true;
            }
        }
        if (!apagou) return;
    }
}

extern "C" void Ao_Sinal_Limpar(int sinal) {
    Apagar_Pasta_Registada();
    ::signal(sinal, SIG_DFL);
    ::raise(sinal); // delivered when the handler returns, with the default action
}

extern "C" void Ao_Sinal_Avisar(int sinal) {
    const int guardado = errno;
    const bool repetido = avisos != 0;
    avisos = 1;
    if (repetido || pipe_escrita < 0) {
        Ao_Sinal_Limpar(sinal);
    } else {
        const unsigned char numero = static_cast<unsigned char>(sinal);
        (void)!::write(pipe_escrita, &numero, 1);
    }
    errno = guardado;
}

void Instalar(void (*tratador)(int)) {
    struct sigaction accao {};
    accao.sa_handler = tratador;
    sigemptyset(&accao.sa_mask);
    // While one signal is handled the others wait: the folder is removed once.
    for (int s : Sinais)
        sigaddset(&accao.sa_mask, s);
    accao.sa_flags = SA_RESTART;
    for (int s : Sinais) {
        // A signal the parent asked to be ignored (nohup, a background job) stays ignored.
        struct sigaction antes {};
        if (::sigaction(s, nullptr, &antes) == 0 && antes.sa_handler == SIG_IGN) continue;
        ::sigaction(s, &accao, nullptr);
    }
}

} // namespace

void Registar_Pasta_Para_Sinais(const std::filesystem::path& pasta) {
    tem_pasta = 0;
    const std::string& texto = pasta.native();
    if (texto.empty() || texto.size() >= sizeof pasta_registada) return;
    std::memcpy(pasta_registada, texto.c_str(), texto.size() + 1);
    tem_pasta = 1;
}

void Apagar_Pasta_Registada() {
    if (!tem_pasta) return;
    const int guardado = errno;
    const int pasta = ::open(pasta_registada, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (pasta >= 0) {
        Esvaziar(pasta, 3);
        ::close(pasta);
        ::rmdir(pasta_registada);
    }
    errno = guardado;
}

void Limpar_Pasta_Ao_Terminar() {
    Instalar(Ao_Sinal_Limpar);
}

int Avisar_Terminacao_Por_Pipe() {
    int extremos[2];
    if (::pipe2(extremos, O_CLOEXEC | O_NONBLOCK) != 0) {
        Instalar(Ao_Sinal_Limpar);
        return -1;
    }
    pipe_escrita = extremos[1];
    Instalar(Ao_Sinal_Avisar);
    return extremos[0];
}

} // namespace orvalis
