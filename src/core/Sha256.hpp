#pragma once
// SHA-256 (FIPS 180-4), for the manifest of the installed data files: a small, dependency-free
// implementation, fed in pieces of any size.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvalis {

class Sha256 {
public:
    Sha256();
    void Acrescentar(const void* dados, std::size_t n);
    void Acrescentar(std::string_view dados) { Acrescentar(dados.data(), dados.size()); }
    // The digest as 64 lower-case hexadecimal digits; the object is spent afterwards.
    std::string Concluir_Hex();

private:
    void Bloco(const unsigned char* p);
    std::array<std::uint32_t, 8> h_;
    std::array<unsigned char, 64> resto_{};
    std::size_t n_resto_ = 0;
    std::uint64_t total_ = 0;
};

std::string Sha256_Hex(std::string_view dados);

// The digest of a file's bytes; nothing when it cannot be read.
std::optional<std::string> Sha256_Ficheiro(const std::filesystem::path& ficheiro);

} // namespace orvalis
