/*
 * Keeps decoded pictures in one process-wide least-recently-used list guarded by a mutex, indexed
 * by a key built from the packing flag, path, size and modification time. A lookup moves a hit to
 * the front. A miss decodes outside the lock, then inserts the picture at the front and drops
 * entries from the back until the byte total fits the budget.
 */
#include "report/render/Cache_Imagens.hpp"

#include "core/Ficheiro_Empacotado.hpp"
#include "report/render/Superficie_QPainter.hpp"

#include <QByteArray>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace fs = std::filesystem;

namespace orvalis {
namespace {

// Enough for the pictures of the largest sheets many times over.
constexpr qsizetype Orcamento_Bytes = 192LL * 1024 * 1024;

struct Cache {
    std::mutex Trinco;
    std::list<std::pair<std::string, QImage>> Ordem; // most recently drawn first
    std::unordered_map<std::string, std::list<std::pair<std::string, QImage>>::iterator> Por_Chave;
    qsizetype Bytes = 0;

    void Limitar() {
        // The picture just inserted may itself be dropped when it alone exceeds the budget; the
        // caller still holds its own copy.
        while (Bytes > Orcamento_Bytes && !Ordem.empty()) {
            Bytes -= Ordem.back().second.sizeInBytes();
            Por_Chave.erase(Ordem.back().first);
            Ordem.pop_back();
        }
    }
};

Cache& A_Cache() {
    static Cache cache;
    return cache;
}

QImage Descodificar(const fs::path& ficheiro, bool empacotada) {
    if (!empacotada) return Carregar_Imagem(ficheiro);
    std::string carga;
    if (Ler_Carga(ficheiro, carga) != Resultado_Pacote::Feito) return {};
    // The content says what picture it is, whatever the file's name says.
    QImage imagem;
    imagem.loadFromData(QByteArray::fromRawData(carga.data(), static_cast<qsizetype>(carga.size())));
    return imagem;
}

} // namespace

QImage Imagem_Em_Cache(const fs::path& ficheiro, bool empacotada) {
    std::error_code e;
    const auto tamanho = fs::file_size(ficheiro, e);
    if (e) return {};
    const auto data = fs::last_write_time(ficheiro, e);
    if (e) return {};
    const std::string chave = (empacotada ? "E|" : "S|") + ficheiro.string() + "|" + std::to_string(tamanho) +
                              "|" + std::to_string(data.time_since_epoch().count());

    Cache& c = A_Cache();
    {
        const std::lock_guard<std::mutex> trinco(c.Trinco);
        if (const auto i = c.Por_Chave.find(chave); i != c.Por_Chave.end()) {
            // splice moves the node without copying it, so the iterators stored in Por_Chave stay
            // valid.
            c.Ordem.splice(c.Ordem.begin(), c.Ordem, i->second);
            return i->second->second;
        }
    }
    // Decoding runs unlocked so other threads are not held up; two threads may decode the same
    // file at once.
    QImage imagem = Descodificar(ficheiro, empacotada);
    if (imagem.isNull()) return imagem;
    const std::lock_guard<std::mutex> trinco(c.Trinco);
    // Checked again because another thread may have inserted the same key while this one decoded;
    // the first entry is kept.
    if (c.Por_Chave.find(chave) == c.Por_Chave.end()) {
        c.Ordem.emplace_front(chave, imagem);
        c.Por_Chave.emplace(chave, c.Ordem.begin());
        c.Bytes += imagem.sizeInBytes();
        c.Limitar();
    }
    return imagem;
}

void Esvaziar_Cache_Imagens() {
    Cache& c = A_Cache();
    const std::lock_guard<std::mutex> trinco(c.Trinco);
    c.Ordem.clear();
    c.Por_Chave.clear();
    c.Bytes = 0;
}

} // namespace orvalis
