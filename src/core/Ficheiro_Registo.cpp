#include "core/Ficheiro_Registo.hpp"

#include "core/Limpeza_Temporarios.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace orvalis {

namespace fs = std::filesystem;

std::string Caminho_Entre_Aspas(const fs::path& caminho) {
    return "\"" + caminho.string() + "\"";
}

Resultado Ler_Registo_Fixo(const fs::path& caminho, void* destino, std::size_t tamanho,
                           std::string_view descricao) {
    const std::string nome = Caminho_Entre_Aspas(caminho);
    std::error_code erro;
    const auto estado = fs::status(caminho, erro);
    if (!fs::exists(estado)) return Resultado::Falha("O ficheiro " + nome + " não existe.");
    if (!fs::is_regular_file(estado)) return Resultado::Falha(nome + " não é um ficheiro.");

    std::ifstream entrada(caminho, std::ios::binary);
    if (!entrada) return Resultado::Falha("Não foi possível abrir o ficheiro " + nome + ".");
    // One byte more than the record: a longer file is seen as such even if its size changes
    // while it is read.
    std::vector<char> dados(tamanho + 1);
    entrada.read(dados.data(), static_cast<std::streamsize>(dados.size()));
    if (entrada.bad()) return Resultado::Falha("Não foi possível ler o ficheiro " + nome + ".");
    const auto lidos = static_cast<std::size_t>(entrada.gcount());
    if (lidos != tamanho) {
        const std::string quantos =
            lidos > tamanho ? "mais de " + std::to_string(tamanho) : std::to_string(lidos);
        return Resultado::Falha("O ficheiro " + nome + " não é um " + std::string(descricao) +
                                " válido: tem " + quantos + " bytes em vez de " + std::to_string(tamanho) +
                                ".");
    }
    std::memcpy(destino, dados.data(), tamanho);
    return Resultado::Feito();
}

namespace {

std::string Razao(int numero) {
    switch (numero) {
    case EACCES:
    case EPERM:
    case EROFS:
        return " (sem permissão de escrita)";
    case ENOSPC:
    case EDQUOT:
        return " (disco cheio)";
    case ENOENT:
    case ENOTDIR:
        return " (a pasta não existe)";
    case EISDIR:
        return " (é uma pasta)";
    default:
        return "";
    }
}

Resultado Falha_Gravar(const fs::path& caminho, int numero) {
    return Resultado::Falha("Não foi possível gravar o ficheiro " + Caminho_Entre_Aspas(caminho) +
                            Razao(numero) + ".");
}

bool Escrever_Tudo(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t escritos = ::write(fd, p, n);
        if (escritos < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += escritos;
        n -= static_cast<std::size_t>(escritos);
    }
    return true;
}

} // namespace

Resultado Gravar_Registo_Fixo(const fs::path& pedido, const void* origem, std::size_t tamanho) {
    fs::path caminho = pedido;
    std::error_code erro;
    if (fs::is_symlink(fs::symlink_status(pedido, erro))) {
        const fs::path alvo = fs::weakly_canonical(pedido, erro);
        if (!erro) caminho = alvo;
    }
    if (fs::is_directory(caminho, erro)) return Falha_Gravar(pedido, EISDIR);
    // A file its owner made read-only is not replaced: the rename below would go around its mode
    // (and a process with every right would never be refused by the system).
    struct stat existente {};
    if (::stat(caminho.c_str(), &existente) == 0 && S_ISREG(existente.st_mode) &&
        ((existente.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(caminho.c_str(), W_OK) != 0))
        return Falha_Gravar(pedido, EACCES);

    const fs::path pasta = caminho.has_parent_path() ? caminho.parent_path() : fs::path(".");
    const std::string base = "." + caminho.filename().string() + ".tmp-";
    // Siblings left a day or more ago by a writer that was killed before its rename.
    Apagar_Temporarios_Antigos(caminho);

    // The temporary file gets a fresh random name, created exclusively so that nothing else is
    // ever overwritten by it.
    std::random_device semente;
    std::mt19937_64 gerador(semente());
    fs::path temporario;
    int fd = -1;
    for (int tentativa = 0; tentativa < 16 && fd < 0; ++tentativa) {
        temporario = pasta / (base + std::to_string(gerador() % 1000000000ULL));
        fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return Falha_Gravar(pedido, errno);
    }
    if (fd < 0) return Falha_Gravar(pedido, EEXIST);

    struct stat anterior {};
    if (::stat(caminho.c_str(), &anterior) == 0 && S_ISREG(anterior.st_mode))
        (void)::fchmod(fd, anterior.st_mode & 07777);

    int numero = 0;
    if (!Escrever_Tudo(fd, static_cast<const char*>(origem), tamanho) || ::fsync(fd) != 0) numero = errno;
    if (::close(fd) != 0 && numero == 0) numero = errno;
    if (numero == 0 && ::rename(temporario.c_str(), caminho.c_str()) != 0) numero = errno;
    if (numero != 0) {
        ::unlink(temporario.c_str());
        return Falha_Gravar(pedido, numero);
    }
    // The rename itself is made durable with the folder.
    const int pasta_fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta_fd >= 0) {
        (void)::fsync(pasta_fd);
        ::close(pasta_fd);
    }
    return Resultado::Feito();
}

} // namespace orvalis
