#include "core/Ficheiro_Empacotado.hpp"

#include "core/Ficheiro_Entrada.hpp"
#include "core/Limpeza_Temporarios.hpp"
#include "core/Manifesto_Instalacao.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <random>
#include <unistd.h>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

// The filler: printable bytes from a fixed linear congruential sequence, the same in every file.
// The 100-byte runs are the first 100 bytes of the header.
const std::array<unsigned char, Tamanho_Cabecalho>& Enchimento() {
    static const auto bytes = [] {
        std::array<unsigned char, Tamanho_Cabecalho> b{};
        std::uint32_t x = 0x4F525641u;
        for (auto& c : b) {
            x = x * 1664525u + 1013904223u;
            c = static_cast<unsigned char>(0x21u + (x >> 24) % 94u);
        }
        return b;
    }();
    return bytes;
}

char Maiuscula(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

struct Fechar_Ficheiro {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Ficheiro = std::unique_ptr<std::FILE, Fechar_Ficheiro>;

// A file written under a temporary name beside its destination and renamed into place only when
// complete. Dropped without Concluir (any failure), the temporary file is removed.
class Escrita_Segura {
public:
    bool Abrir(const fs::path& destino) {
        static std::mt19937_64 gerador{std::random_device{}()};
        // Siblings left a day or more ago by a writer that was killed before its rename.
        Apagar_Temporarios_Antigos(destino);
        const std::string base = "." + destino.filename().string() + ".tmp";
        for (int tentativa = 0; tentativa < 16; ++tentativa) {
            char sufixo[17];
            std::snprintf(sufixo, sizeof sufixo, "%016llx", static_cast<unsigned long long>(gerador()));
            fs::path candidato = destino.parent_path() / (base + sufixo);
            // "x": fail rather than reuse a file that already exists.
            if (std::FILE* f = std::fopen(candidato.c_str(), "wbx")) {
                ficheiro_.reset(f);
                caminho_ = std::move(candidato);
                return true;
            }
            const int erro = errno;
            std::error_code ec;
            if (!fs::exists(candidato, ec)) {
                errno = erro; // the folder itself is not writable: keep the reason
                return false;
            }
        }
        return false;
    }

    bool Escrever(const void* dados, std::size_t n) {
        return n == 0 || std::fwrite(dados, 1, n, ficheiro_.get()) == n;
    }

    // The bytes reach the disk before the rename, so that after a crash the destination holds
    // either its old content or the whole new one; the folder is flushed after, for the rename.
    bool Concluir(const fs::path& destino) {
        std::FILE* f = ficheiro_.release();
        const bool escrito = std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
        const bool fechado = std::fclose(f) == 0;
        if (!escrito || !fechado) return false;
        std::error_code ec;
        fs::rename(caminho_, destino, ec);
        if (ec) return false;
        caminho_.clear();
        const fs::path pasta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
        const int pasta_fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (pasta_fd >= 0) {
            (void)::fsync(pasta_fd);
            ::close(pasta_fd);
        }
        return true;
    }

    ~Escrita_Segura() {
        ficheiro_.reset();
        if (!caminho_.empty()) {
            std::error_code ec;
            fs::remove(caminho_, ec);
        }
    }

private:
    Ficheiro ficheiro_;
    fs::path caminho_;
};

// Why the last unpacking of this thread could not write its copy.
thread_local int Erro_Escrita = 0;

} // namespace

std::string_view Extensao_Simples(std::string_view extensao_empacotada) {
    for (const auto& linha : Tabela_Extensoes) {
        if (linha.Empacotada.size() != extensao_empacotada.size()) continue;
        bool igual = true;
        for (std::size_t i = 0; igual && i < linha.Empacotada.size(); ++i)
            igual = Maiuscula(extensao_empacotada[i]) == linha.Empacotada[i];
        if (igual) return linha.Simples;
    }
    return {};
}

fs::path Caminho_Simples(const fs::path& empacotado) {
    // The packed extension is what follows the last point of the file name.
    const std::string nome = empacotado.filename().string();
    const auto ponto = nome.rfind('.');
    if (ponto == std::string::npos) return {};
    const std::string_view simples = Extensao_Simples(std::string_view(nome).substr(ponto));
    if (simples.empty()) return {};
    return empacotado.parent_path() / (nome.substr(0, ponto) + "." + std::string(simples));
}

std::string Texto_Resultado(Resultado_Pacote resultado) {
    switch (resultado) {
    case Resultado_Pacote::Feito:
        return "Concluído";
    case Resultado_Pacote::Sem_Ficheiro:
        return "Ficheiro não encontrado";
    case Resultado_Pacote::Extensao_Desconhecida:
        return "Extensão de ficheiro empacotado desconhecida";
    case Resultado_Pacote::Nao_Empacotado:
        return "O ficheiro não está empacotado (cabeçalho incompleto)";
    case Resultado_Pacote::Falha_Leitura:
        return "Erro ao ler o ficheiro";
    case Resultado_Pacote::Falha_Escrita:
        return "Não foi possível escrever o ficheiro";
    }
    return {};
}

Resultado_Pacote Ler_Carga(const fs::path& empacotado, std::string& carga) {
    carga.clear();
    std::error_code ec;
    if (!fs::is_regular_file(empacotado, ec)) return Resultado_Pacote::Sem_Ficheiro;
    // A file of the installation that start-up found damaged is not used.
    if (Ficheiro_Da_Instalacao_Danificado(empacotado)) return Resultado_Pacote::Falha_Leitura;
    const auto tamanho = fs::file_size(empacotado, ec);
    if (ec) return Resultado_Pacote::Falha_Leitura;
    if (tamanho < Tamanho_Cabecalho) return Resultado_Pacote::Nao_Empacotado;
    // Memory stays bounded whatever file is named: no data file of the program comes near this.
    if (tamanho > Maximo_Ficheiro_Empacotado) return Resultado_Pacote::Falha_Leitura;

    // The whole file is read at once: pictures are unpacked each time a page is drawn, and
    // block-sized reads cost more than the data.
    std::string dados(static_cast<std::size_t>(tamanho), '\0');
    {
        Ficheiro entrada(std::fopen(empacotado.c_str(), "rb"));
        if (!entrada) return Resultado_Pacote::Falha_Leitura;
        dados.resize(std::fread(dados.data(), 1, dados.size(), entrada.get()));
        if (std::ferror(entrada.get())) return Resultado_Pacote::Falha_Leitura;
    }
    // The first reading of an installed file compares its bytes with the installation's manifest.
    if (!Conferir_Ficheiro_Lido(empacotado, dados)) return Resultado_Pacote::Falha_Leitura;
    carga.reserve(dados.size());
    // Blocks follow the header, each but the last followed by a filler run; a short block ends
    // the payload, and so does a short filler run at the end of a damaged file.
    for (std::size_t pos = Tamanho_Cabecalho; pos < dados.size(); pos += Tamanho_Bloco + Tamanho_Enchimento) {
        const std::size_t n = std::min(Tamanho_Bloco, dados.size() - pos);
        carga.append(dados, pos, n);
        if (n < Tamanho_Bloco) break;
    }
    return Resultado_Pacote::Feito;
}

int Erro_Sistema_Pacote() {
    return Erro_Escrita;
}

Resultado_Pacote Desempacotar_Para(const fs::path& empacotado, const fs::path& simples) {
    Erro_Escrita = 0;
    std::string carga;
    if (const Resultado_Pacote r = Ler_Carga(empacotado, carga); r != Resultado_Pacote::Feito) return r;
    Escrita_Segura saida;
    // errno is taken at once: removing the temporary file on the way out may change it.
    const auto falha = [] {
        Erro_Escrita = errno;
        return Resultado_Pacote::Falha_Escrita;
    };
    errno = 0;
    if (!saida.Abrir(simples)) return falha();
    if (!saida.Escrever(carga.data(), carga.size())) return falha();
    return saida.Concluir(simples) ? Resultado_Pacote::Feito : falha();
}

fs::path Desempacotar(const fs::path& empacotado) {
    fs::path simples = Caminho_Simples(empacotado);
    if (simples.empty() || Desempacotar_Para(empacotado, simples) != Resultado_Pacote::Feito) return {};
    return simples;
}

fs::path Desempacotar(const fs::path& empacotado, const fs::path& pasta) {
    const fs::path ao_lado = Caminho_Simples(empacotado);
    if (ao_lado.empty()) return {};
    fs::path simples = pasta / ao_lado.filename();
    if (Desempacotar_Para(empacotado, simples) != Resultado_Pacote::Feito) return {};
    return simples;
}

Resultado_Pacote Empacotar(const fs::path& simples, const fs::path& empacotado) {
    std::error_code ec;
    if (!fs::is_regular_file(simples, ec)) return Resultado_Pacote::Sem_Ficheiro;
    Ficheiro entrada(std::fopen(simples.c_str(), "rb"));
    if (!entrada) return Resultado_Pacote::Falha_Leitura;

    Escrita_Segura saida;
    if (!saida.Abrir(empacotado)) return Resultado_Pacote::Falha_Escrita;
    const auto& enchimento = Enchimento();
    if (!saida.Escrever(enchimento.data(), Tamanho_Cabecalho)) return Resultado_Pacote::Falha_Escrita;

    std::array<unsigned char, Tamanho_Bloco> bloco;
    for (;;) {
        const std::size_t lidos = std::fread(bloco.data(), 1, bloco.size(), entrada.get());
        if (lidos == 0) break;
        if (!saida.Escrever(bloco.data(), lidos)) return Resultado_Pacote::Falha_Escrita;
        if (lidos < bloco.size()) break;
        if (!saida.Escrever(enchimento.data(), Tamanho_Enchimento)) return Resultado_Pacote::Falha_Escrita;
    }
    if (std::ferror(entrada.get())) return Resultado_Pacote::Falha_Leitura;
    return saida.Concluir(empacotado) ? Resultado_Pacote::Feito : Resultado_Pacote::Falha_Escrita;
}

void Apagar_Copia(const fs::path& caminho) {
    std::error_code ec;
    const auto estado = fs::symlink_status(caminho, ec);
    if (ec) return;
    // A link is removed as it is: truncating would empty the file it points to.
    if (fs::is_symlink(estado)) {
        fs::remove(caminho, ec);
        return;
    }
    if (!fs::is_regular_file(estado)) return;
    fs::resize_file(caminho, 0, ec);
    fs::remove(caminho, ec);
}

} // namespace orvalis
