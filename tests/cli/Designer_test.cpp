// orvalis-designer answers --help and --version without a display: the test takes away every way to
// reach one, so a program that started Qt first would fail here instead of printing.
#ifdef ORVALIS_DESIGNER_BIN
#include "core/Versao.hpp"
#include "Correr_Orvalis.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvalis_testes::Como_Correr;
using orvalis_testes::Destino_Erros;

// Unsets the display variables (and the offscreen platform the test runner sets) for its lifetime.
class Sem_Ecra {
public:
    Sem_Ecra() {
        for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            const char* v = std::getenv(nome);
            guardadas_.push_back({nome, v != nullptr ? std::optional<std::string>(v) : std::nullopt});
            ::unsetenv(nome);
        }
    }
    ~Sem_Ecra() {
        for (const auto& [nome, valor] : guardadas_)
            if (valor) ::setenv(nome.c_str(), valor->c_str(), 1);
    }
    Sem_Ecra(const Sem_Ecra&) = delete;
    Sem_Ecra& operator=(const Sem_Ecra&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> guardadas_;
};

orvalis_testes::Resultado_Programa Designer(const std::string& argumentos) {
    return orvalis_testes::Correr_Programa(ORVALIS_DESIGNER_BIN, argumentos,
                                           Como_Correr{{}, Destino_Erros::A_Parte});
}

TEST(Designer_Linha_Comandos, AjudaEVersaoSemEcra) {
    Sem_Ecra sem_ecra;
    for (const char* pedido : {"--help", "-h", "--version --help"}) {
        SCOPED_TRACE(pedido);
        const auto r = Designer(pedido);
        EXPECT_EQ(r.Estado, 0);
        EXPECT_NE(r.Saida.find("Uso: orvalis-designer [OPÇÕES]"), std::string::npos) << r.Saida;
        EXPECT_NE(r.Saida.find("--version"), std::string::npos);
        EXPECT_EQ(r.Erros, "");
    }
    const auto v = Designer("--version");
    EXPECT_EQ(v.Estado, 0);
    EXPECT_EQ(v.Saida, "orvalis-designer " + std::string(orvalis::Versao_Programa) + "\n");
    EXPECT_EQ(std::string(orvalis::Versao_Programa), "0.1.0");
    EXPECT_EQ(v.Erros, "");
}

// An argument neither Qt nor the program knows is bad usage, as for orvalis: status 2, no window.
TEST(Designer_Linha_Comandos, ArgumentoDesconhecido) {
    const auto r = orvalis_testes::Correr_Programa(
        ORVALIS_DESIGNER_BIN, "--nao-existe",
        Como_Correr{{{"QT_QPA_PLATFORM", "offscreen"}}, Destino_Erros::A_Parte});
    EXPECT_EQ(r.Estado, 2);
    EXPECT_EQ(r.Saida, "");
    EXPECT_NE(r.Erros.find("argumento desconhecido '--nao-existe'"), std::string::npos) << r.Erros;
}

} // namespace
#endif
