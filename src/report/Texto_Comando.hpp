#pragma once
// A text carried by a recorded drawing command (the text written, the font name, the picture
// path), held compactly: one pointer to a shared, immutable, reference-counted copy of the bytes.
// A report may hold a million commands and every one of them names its font: the canvas records
// the same font text again and again, and copying the handle costs a count instead of 64 bytes.
//
// The text is cut to N bytes when written, like the fixed-capacity fields it replaces, and reads
// as an empty text when never written.
#include "core/Codificacao.hpp"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

namespace orvalis {

template <std::size_t N> class Texto_Comando {
    static_assert(N >= 1 && N <= 255, "a command text holds at most 255 bytes");

public:
    static constexpr std::size_t Capacidade = N;

    Texto_Comando() = default;
    Texto_Comando(const Texto_Comando& outro) noexcept : bloco_(outro.bloco_) { Reter(); }
    Texto_Comando(Texto_Comando&& outro) noexcept : bloco_(outro.bloco_) { outro.bloco_ = nullptr; }
    Texto_Comando& operator=(const Texto_Comando& outro) noexcept {
        if (bloco_ != outro.bloco_) {
            Largar();
            bloco_ = outro.bloco_;
            Reter();
        }
        return *this;
    }
    Texto_Comando& operator=(Texto_Comando&& outro) noexcept {
        if (this != &outro) {
            Largar();
            bloco_ = outro.bloco_;
            outro.bloco_ = nullptr;
        }
        return *this;
    }
    ~Texto_Comando() { Largar(); }

    // The Windows-1252 bytes of the text.
    std::string_view Ver() const {
        return bloco_ ? std::string_view(bloco_->Caracteres(), bloco_->Comprimento) : std::string_view();
    }
    std::string Win1252() const { return std::string(Ver()); }
    std::string Utf8() const { return Win1252_Para_Utf8(Ver()); }

    // Stores Windows-1252 bytes, cut to the capacity; an empty text holds no copy at all.
    void Escrever(std::string_view win1252) {
        Largar();
        const std::size_t n = std::min(win1252.size(), N);
        if (n == 0) return;
        void* memoria = ::operator new(sizeof(Bloco) + n);
        bloco_ = new (memoria) Bloco{};
        bloco_->Comprimento = static_cast<std::uint8_t>(n);
        std::memcpy(bloco_->Caracteres(), win1252.data(), n);
    }
    void Escrever_Utf8(std::string_view utf8) { Escrever(Utf8_Para_Win1252(utf8)); }

    Texto_Comando& operator=(std::string_view win1252) {
        Escrever(win1252);
        return *this;
    }
    bool operator==(std::string_view win1252) const { return Ver() == win1252; }

    // Bytes held on the heap for this text (shared with every copy of the handle).
    std::size_t Bytes_Partilhados() const { return bloco_ ? sizeof(Bloco) + bloco_->Comprimento : 0; }

private:
    struct Bloco {
        std::atomic<std::uint32_t> Referencias{1};
        std::uint8_t Comprimento = 0;
        // The bytes follow the block, allocated with it.
        char* Caracteres() { return reinterpret_cast<char*>(this + 1); }
        const char* Caracteres() const { return reinterpret_cast<const char*>(this + 1); }
    };

    void Reter() noexcept {
        if (bloco_) bloco_->Referencias.fetch_add(1, std::memory_order_relaxed);
    }
    void Largar() noexcept {
        if (bloco_ && bloco_->Referencias.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            bloco_->~Bloco();
            ::operator delete(bloco_);
        }
        bloco_ = nullptr;
    }

    Bloco* bloco_ = nullptr;
};

} // namespace orvalis
