/*
 * Builds and checks the data-tree manifest and keeps, process-wide, what the check found.
 * Ler_Manifesto parses lines into entries, and Verificar_Instalacao compares sizes, and optionally
 * sums, against disk. Verificar_Instalacao_Do_Processo runs the size check once per normalised
 * root and fills the shared state. Conferir_Ficheiro_Lido then hashes a listed file's bytes the
 * first time a reader hands them in, moving a mismatch into the damaged set.
 * Ficheiro_Da_Instalacao_Danificado queries that set. All shared access goes through one mutex,
 * and paths are compared only after Normal, so different spellings of one file meet.
 */
#include "core/Manifesto_Instalacao.hpp"

#include "core/Sha256.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <istream>
#include <map>
#include <mutex>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

// Exactly 64 lower-case hex digits; an upper-case sum makes its manifest line count as wrong.
bool Hex64(std::string_view s) {
    return s.size() == 64 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The checked root of this process and its damaged files, by absolute normal path.
struct Estado_Processo {
    // Held by every function that reads or changes the three maps below.
    std::mutex Guarda;
    std::map<std::string, Verificacao_Instalacao> Por_Raiz;
    std::map<std::string, Ficheiro_Danificado> Danificados;
    // Points into an Entradas vector stored in Por_Raiz. The pointers stay valid because map nodes
    // do not move and a stored Verificacao_Instalacao is never changed after insertion.
    std::map<std::string, const Entrada_Manifesto*> Por_Conferir; // sums not yet compared
};
// Function-local static, built on first use and shared by every thread.
Estado_Processo& Estado() {
    static Estado_Processo e;
    return e;
}

// weakly_canonical resolves links for the existing part of the path; if it fails, the absolute
// path is only lexically normalised.
std::string Normal(const fs::path& p) {
    std::error_code ec;
    fs::path a = fs::weakly_canonical(p, ec);
    if (ec) a = fs::absolute(p, ec).lexically_normal();
    return a.string();
}

} // namespace

Manifesto Ler_Manifesto(std::istream& entrada) {
    Manifesto m;
    std::string linha;
    int numero = 0;
    while (std::getline(entrada, linha)) {
        ++numero;
        // Strips the carriage return of CRLF files so the path field does not end in it.
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        if (linha.empty() || linha.front() == '#') continue;
        const auto t1 = linha.find('\t');
        const auto t2 = t1 == std::string::npos ? t1 : linha.find('\t', t1 + 1);
        Entrada_Manifesto e;
        bool certo = t2 != std::string::npos;
        if (certo) {
            // The size must fill the whole first field: "12x" leaves fim short of t1 and the line
            // is rejected.
            const auto [fim, erro] = std::from_chars(linha.data(), linha.data() + t1, e.Tamanho);
            e.Sha256 = linha.substr(t1 + 1, t2 - t1 - 1);
            e.Caminho = linha.substr(t2 + 1);
            // Any ".." in the path, even inside a name such as "a..b", and any leading "/" reject
            // the line, so entries stay under the root.
            certo = erro == std::errc() && fim == linha.data() + t1 && Hex64(e.Sha256) &&
                    !e.Caminho.empty() && e.Caminho.front() != '/' &&
                    e.Caminho.find("..") == std::string::npos;
        }
        if (!certo) {
            // Only the first bad line number is kept; later good lines are still collected.
            if (m.Linha_Errada == 0) m.Linha_Errada = numero;
            continue;
        }
        m.Entradas.push_back(std::move(e));
    }
    return m;
}

bool Escrever_Manifesto(const fs::path& raiz, std::string& erro) {
    std::vector<fs::path> ficheiros;
    std::error_code ec;
    // A single iteration error stops the walk and fails the whole write.
    for (fs::recursive_directory_iterator i(raiz, ec), fim; !ec && i != fim; i.increment(ec))
        if (i->is_regular_file(ec) && i->path().lexically_relative(raiz) != Nome_Manifesto)
            ficheiros.push_back(i->path().lexically_relative(raiz));
    if (ec) {
        erro = "não foi possível percorrer " + raiz.string() + ": " + ec.message();
        return false;
    }
    // Sorting makes the output the same for the same tree regardless of directory order.
    std::sort(ficheiros.begin(), ficheiros.end());
    std::string texto = "# Ficheiros de dados do programa: tamanho, SHA-256, caminho\n";
    for (const fs::path& relativo : ficheiros) {
        const auto soma = Sha256_Ficheiro(raiz / relativo);
        const auto tamanho = fs::file_size(raiz / relativo, ec);
        if (!soma || ec) {
            erro = "não foi possível ler " + (raiz / relativo).string();
            return false;
        }
        texto += std::to_string(tamanho) + "\t" + *soma + "\t" + relativo.generic_string() + "\n";
    }
    const fs::path destino = raiz / Nome_Manifesto;
    // Writing a sibling and renaming it means the previous manifest stays whole if writing fails.
    const fs::path temporario = raiz / (std::string(Nome_Manifesto) + ".tmp");
    {
        std::ofstream saida(temporario, std::ios::binary | std::ios::trunc);
        saida << texto;
        if (!saida.flush()) {
            erro = "não foi possível escrever " + temporario.string();
            return false;
        }
    }
    fs::rename(temporario, destino, ec);
    if (ec) {
        erro = "não foi possível escrever " + destino.string() + ": " + ec.message();
        return false;
    }
    return true;
}

Verificacao_Instalacao Verificar_Instalacao(const fs::path& raiz, bool somas) {
    Verificacao_Instalacao v;
    std::ifstream entrada(raiz / Nome_Manifesto, std::ios::binary);
    // No manifest: Tem_Manifesto stays false and nothing is reported damaged.
    if (!entrada) return v;
    v.Tem_Manifesto = true;
    Manifesto m = Ler_Manifesto(entrada);
    if (m.Linha_Errada != 0)
        v.Danificados.push_back(
            {Nome_Manifesto, "a linha " + std::to_string(m.Linha_Errada) + " do manifesto está danificada"});
    for (const Entrada_Manifesto& e : m.Entradas) {
        const fs::path ficheiro = raiz / fs::path(e.Caminho);
        std::error_code ec;
        if (!fs::is_regular_file(ficheiro, ec)) {
            v.Danificados.push_back({e.Caminho, "falta o ficheiro"});
            continue;
        }
        const auto tamanho = fs::file_size(ficheiro, ec);
        // A file whose size is already wrong is not hashed; if file_size failed, the message
        // reports 0 bytes.
        if (ec || tamanho != e.Tamanho) {
            v.Danificados.push_back({e.Caminho, "tem " + std::to_string(ec ? 0 : tamanho) +
                                                    " bytes em vez de " + std::to_string(e.Tamanho)});
            continue;
        }
        if (!somas) continue;
        const auto soma = Sha256_Ficheiro(ficheiro);
        if (!soma)
            v.Danificados.push_back({e.Caminho, "não foi possível lê-lo"});
        else if (*soma != e.Sha256)
            v.Danificados.push_back({e.Caminho, "o conteúdo não é o instalado (SHA-256 diferente)"});
    }
    v.Entradas = std::move(m.Entradas);
    return v;
}

Resultado Mensagem_Instalacao(const Verificacao_Instalacao& v) {
    if (v.Danificados.empty()) return Resultado::Feito();
    std::string texto = "Instalação danificada: ";
    // For 13 damaged files, ten are named, followed by "; e mais 3 ficheiros".
    const std::size_t mostrados = std::min<std::size_t>(v.Danificados.size(), 10);
    for (std::size_t i = 0; i < mostrados; ++i) {
        if (i > 0) texto += "; ";
        texto += v.Danificados[i].Caminho + " (" + v.Danificados[i].Motivo + ")";
    }
    if (v.Danificados.size() > mostrados)
        texto += "; e mais " + std::to_string(v.Danificados.size() - mostrados) + " ficheiros";
    return Resultado::Falha(texto + ". Os ficheiros danificados não são usados: reinstale o programa.");
}

// The root is normalised before locking so that lookups by any spelling hit the same cache entry.
const Verificacao_Instalacao& Verificar_Instalacao_Do_Processo(const fs::path& raiz) {
    Estado_Processo& e = Estado();
    const std::string chave = Normal(raiz);
    std::lock_guard<std::mutex> guarda(e.Guarda);
    if (auto i = e.Por_Raiz.find(chave); i != e.Por_Raiz.end()) return i->second;
    const Verificacao_Instalacao& v =
        e.Por_Raiz.emplace(chave, Verificar_Instalacao(raiz, false)).first->second;
    for (const Ficheiro_Danificado& d : v.Danificados)
        e.Danificados[Normal(raiz / fs::path(d.Caminho))] = d;
    for (const Entrada_Manifesto& entrada : v.Entradas) {
        const std::string caminho = Normal(raiz / fs::path(entrada.Caminho));
        // A file already damaged by size is never queued for its sum.
        if (!e.Danificados.count(caminho)) e.Por_Conferir[caminho] = &entrada;
    }
    return v;
}

bool Conferir_Ficheiro_Lido(const fs::path& ficheiro, std::string_view bytes) {
    Estado_Processo& e = Estado();
    std::lock_guard<std::mutex> guarda(e.Guarda);
    // With nothing queued and nothing damaged (no check run, no manifest, or every sum done and
    // sound), any file passes.
    if (e.Por_Conferir.empty() && e.Danificados.empty()) return true;
    const std::string caminho = Normal(ficheiro);
    if (e.Danificados.count(caminho)) return false;
    const auto i = e.Por_Conferir.find(caminho);
    if (i == e.Por_Conferir.end()) return true;
    const Entrada_Manifesto& esperado = *i->second;
    // Removed before comparing, so each listed file is hashed at most once per process. Later
    // reads pass, unless it was marked damaged here.
    e.Por_Conferir.erase(i);
    if (bytes.size() == esperado.Tamanho && Sha256_Hex(bytes) == esperado.Sha256) return true;
    e.Danificados[caminho] = {esperado.Caminho, bytes.size() != esperado.Tamanho
                                                    ? "tem " + std::to_string(bytes.size()) +
                                                          " bytes em vez de " +
                                                          std::to_string(esperado.Tamanho)
                                                    : "o conteúdo não é o instalado (SHA-256 diferente)"};
    return false;
}

const Ficheiro_Danificado* Ficheiro_Da_Instalacao_Danificado(const fs::path& ficheiro) {
    Estado_Processo& e = Estado();
    std::lock_guard<std::mutex> guarda(e.Guarda);
    // The returned pointer refers to an entry of the shared map, outside the lock.
    if (e.Danificados.empty()) return nullptr;
    const auto i = e.Danificados.find(Normal(ficheiro));
    return i == e.Danificados.end() ? nullptr : &i->second;
}

} // namespace orvalis
