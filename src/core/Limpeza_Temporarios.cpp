/*
 * Recognises and removes leftovers of earlier runs by their names alone: private folders named by
 * Molde_Pasta_Privada and temporary siblings of a target file. Pid_Da_Pasta_Privada and
 * Eh_Temporario_De parse names with the small character-class checks. The two Apagar functions
 * walk one directory, stopping at the first iteration error. They skip anything that is not of the
 * expected kind, not owned by the calling user, or (for folders) whose process still runs, or (for
 * files) was changed recently.
 */
#include "core/Limpeza_Temporarios.hpp"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view Prefixo_Pasta = "orvalis-";

// True when the length is within minimo..maximo and every character is an ASCII digit.
bool Digitos(std::string_view s, std::size_t minimo, std::size_t maximo) {
    if (s.size() < minimo || s.size() > maximo) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Lower-case hex only, so "ABCDEF" is refused; an empty string passes, which is why callers check
// the length first.
bool Hexadecimal(std::string_view s) {
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool Alfanumerico(std::string_view s) {
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

// A process that no longer exists: kill with signal 0 tells without touching it. A process of
// another user answers EPERM and counts as alive.
bool Processo_Terminado(long pid) {
    if (pid <= 0) return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

// The six X are the template that mkdtemp-style functions replace; for pid 42 this gives
// "orvalis-42-XXXXXX".
std::string Molde_Pasta_Privada(long pid) {
    return std::string(Prefixo_Pasta) + std::to_string(pid) + "-XXXXXX";
}

// "orvalis-42-a1B2c3" gives 42, while "orvalis-42-a1B2c" gives -1 because its suffix has five
// characters.
long Pid_Da_Pasta_Privada(std::string_view nome) {
    if (nome.substr(0, Prefixo_Pasta.size()) != Prefixo_Pasta) return -1;
    nome.remove_prefix(Prefixo_Pasta.size());
    const auto traco = nome.find('-');
    if (traco == std::string_view::npos) return -1;
    const std::string_view pid = nome.substr(0, traco);
    const std::string_view sufixo = nome.substr(traco + 1);
    // At most 9 digits keeps the value below 10^9, so std::stol cannot overflow even with a 32-bit
    // long.
    if (!Digitos(pid, 1, 9) || sufixo.size() != 6 || !Alfanumerico(sufixo)) return -1;
    return std::stol(std::string(pid));
}

// For alvo "p.orv", ".p.orv.tmp-123" and ".p.orv.tmp0123456789abcdef" match. The size check needs
// room for the leading dot plus ".tmp".
bool Eh_Temporario_De(std::string_view nome, std::string_view alvo) {
    if (alvo.empty() || nome.size() < alvo.size() + 5 || nome[0] != '.') return false;
    if (nome.substr(1, alvo.size()) != alvo) return false;
    std::string_view resto = nome.substr(1 + alvo.size());
    if (resto.substr(0, 4) != ".tmp") return false;
    resto.remove_prefix(4);
    // A dash commits to the digit form: ".tmp-" followed by non-digits is refused and never tried
    // as hex.
    if (!resto.empty() && resto[0] == '-') return Digitos(resto.substr(1), 1, 10);
    return resto.size() == 16 && Hexadecimal(resto);
}

int Apagar_Pastas_Abandonadas(const fs::path& base) {
    int apagadas = 0;
    std::error_code erro;
    fs::directory_iterator it(base, erro), fim;
    for (; !erro && it != fim; it.increment(erro)) {
        const std::string nome = it->path().filename().string();
        const long pid = Pid_Da_Pasta_Privada(nome);
        // Names that do not parse (pid -1) and this process's own folder are left alone.
        if (pid < 0 || pid == static_cast<long>(::getpid())) continue;
        struct stat estado {};
        // lstat: a link of that name is not ours to follow.
        if (::lstat(it->path().c_str(), &estado) != 0 || !S_ISDIR(estado.st_mode) ||
            estado.st_uid != ::getuid())
            continue;
        // A live process, or one of another user (EPERM), keeps its folder.
        if (!Processo_Terminado(pid)) continue;
        std::error_code e;
        // remove_all counts the entries it removed; a partial removal that reports an error is not
        // counted.
        if (fs::remove_all(it->path(), e) > 0 && !e) ++apagadas;
    }
    return apagadas;
}

int Apagar_Temporarios_Antigos(const fs::path& destino, std::chrono::seconds idade) {
    const std::string alvo = destino.filename().string();
    if (alvo.empty()) return 0;
    const fs::path pasta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
    // Files whose mtime is at or after now minus idade (with the 24-hour default, anything changed
    // in the last day) are kept as possibly still being written.
    const std::time_t limite = std::time(nullptr) - static_cast<std::time_t>(idade.count());
    int apagados = 0;
    std::error_code erro;
    fs::directory_iterator it(pasta, erro), fim;
    for (; !erro && it != fim; it.increment(erro)) {
        if (!Eh_Temporario_De(it->path().filename().string(), alvo)) continue;
        struct stat estado {};
        if (::lstat(it->path().c_str(), &estado) != 0 || !S_ISREG(estado.st_mode) ||
            estado.st_uid != ::getuid())
            continue;
        if (estado.st_mtime >= limite) continue;
        if (::unlink(it->path().c_str()) == 0) ++apagados;
    }
    return apagados;
}

} // namespace orvalis
