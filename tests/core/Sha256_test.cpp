#include "core/Sha256.hpp"

#include <gtest/gtest.h>
#include <string>

using namespace orvalis;

// The standard test vectors, fed whole and in pieces that cross the 64-byte blocks unevenly.
TEST(Sha256, VectoresNormalizados) {
    struct Caso {
        std::string Texto;
        const char* Soma;
    };
    const Caso casos[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmno"
         "pqrst"
         "nopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto.substr(0, 20));
        EXPECT_EQ(Sha256_Hex(c.Texto), c.Soma);
        for (std::size_t passo : {1u, 7u, 63u, 64u, 65u, 1000u}) {
            Sha256 s;
            for (std::size_t i = 0; i < c.Texto.size(); i += passo)
                s.Acrescentar(std::string_view(c.Texto).substr(i, passo));
            EXPECT_EQ(s.Concluir_Hex(), c.Soma) << passo;
        }
    }
}
