#include "core/Config_Utilizador.hpp"

#include "core/Dialogo.hpp"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

namespace orvalis {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Descricao_Utilizador = "registo de dados do utilizador";
constexpr std::string_view Aviso_Nao_Bitmap =
    "A imagem do logo tem de ser um bitmap (BMP) de 24 bits sem compressão, completo.";

// Little-endian fields of a bitmap header; the caller has checked the length.
std::uint32_t U32(std::string_view b, std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[i])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 3])) << 24;
}
std::int32_t I32(std::string_view b, std::size_t i) {
    return static_cast<std::int32_t>(U32(b, i));
}
std::uint16_t U16(std::string_view b, std::size_t i) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1])
                                                                             << 8);
}

// Bytes of one pixel row of a 24-bit bitmap: rows are padded to 4 bytes.
std::size_t Linha_Bmp(std::size_t largura) {
    return (largura * 3 + 3) / 4 * 4;
}

constexpr std::size_t Cabecalho_Bmp = 54; // file header (14) + information header (40)

} // namespace

Resultado Ler_Utilizador(const fs::path& caminho, Registo_Utilizador& registo) {
    return Ler_Registo_Fixo(caminho, &registo, sizeof registo, Descricao_Utilizador);
}

Resultado Ler_Utilizador_Memoria(const void* dados, std::size_t tamanho, Registo_Utilizador& registo) {
    if (dados == nullptr || tamanho != sizeof registo)
        return Resultado::Falha("Os dados não são um " + std::string(Descricao_Utilizador) + " válido: têm " +
                                std::to_string(tamanho) + " bytes em vez de " +
                                std::to_string(sizeof registo) + ".");
    std::memcpy(&registo, dados, sizeof registo);
    return Resultado::Feito();
}

Resultado Escrever_Utilizador(const fs::path& caminho, const Registo_Utilizador& registo) {
    return Gravar_Registo_Fixo(caminho, &registo, sizeof registo);
}

Resultado Guardar_Utilizador(const fs::path& caminho, const Registo_Utilizador& registo,
                             const std::function<int(std::string_view)>& perguntar) {
    std::error_code erro;
    if (fs::exists(caminho, erro)) {
        const std::string mensagem = "Escrevendo por cima " + caminho.string();
        if (!perguntar || perguntar(mensagem) != Resultado_Sim) return Resultado::Desistencia();
    }
    return Escrever_Utilizador(caminho, registo);
}

std::string_view Bytes_Logo(const Registo_Utilizador& registo) {
    const std::int32_t largura = registo.Logo_Largura, altura = registo.Logo_Altura;
    if (largura <= 0 || altura <= 0 || largura > static_cast<std::int32_t>(Logo_Largura_Maxima) ||
        altura > static_cast<std::int32_t>(Logo_Altura_Maxima))
        return {};
    const auto l = static_cast<std::size_t>(largura), a = static_cast<std::size_t>(altura);
    const std::string_view dados(reinterpret_cast<const char*>(registo.Logo_Dados), Logo_Capacidade);

    std::size_t tamanho = a * (3 * l + 2);
    if (dados.substr(0, 2) == "BM") {
        const std::size_t pixeis = U32(dados, 10);
        if (pixeis <= Logo_Capacidade) tamanho = std::max(tamanho, pixeis + a * Linha_Bmp(l));
    }
    return dados.substr(0, std::min(tamanho, Logo_Capacidade));
}

Resultado Escrever_Logo(const Registo_Utilizador& registo, const fs::path& ficheiro_logo) {
    const std::string_view bytes = Bytes_Logo(registo);
    if (bytes.empty()) return Resultado::Falha("Os dados do utilizador não têm logótipo.");
    return Gravar_Registo_Fixo(ficheiro_logo, bytes.data(), bytes.size());
}

Resultado Aceitar_Logo(std::string_view bmp, Registo_Utilizador& registo) {
    if (bmp.size() < Cabecalho_Bmp || bmp.substr(0, 2) != "BM")
        return Resultado::Falha(std::string(Aviso_Nao_Bitmap));
    const std::uint32_t pixeis = U32(bmp, 10);
    const std::uint32_t cabecalho_info = U32(bmp, 14);
    const std::int32_t largura = I32(bmp, 18);
    const std::int32_t altura = I32(bmp, 22);
    const std::uint16_t planos = U16(bmp, 26);
    const std::uint16_t bits = U16(bmp, 28);
    const std::uint32_t compressao = U32(bmp, 30);
    if (cabecalho_info < 40 || largura <= 0 || altura <= 0)
        return Resultado::Falha(std::string(Aviso_Nao_Bitmap));
    if (largura > static_cast<std::int32_t>(Logo_Largura_Maxima) ||
        altura > static_cast<std::int32_t>(Logo_Altura_Maxima))
        return Resultado::Falha(std::string(Aviso_Logo_Grande));
    if (planos != 1 || bits != 24 || compressao != 0) return Resultado::Falha(std::string(Aviso_Nao_Bitmap));
    // The pixels must be in the file and fit in the record (the stored copy is cut at its capacity).
    const std::size_t fim = static_cast<std::size_t>(pixeis) +
                            static_cast<std::size_t>(altura) * Linha_Bmp(static_cast<std::size_t>(largura));
    if (pixeis < 14 + cabecalho_info || fim > bmp.size() || fim > Logo_Capacidade)
        return Resultado::Falha(std::string(Aviso_Nao_Bitmap));

    registo.Logo_Largura = largura;
    registo.Logo_Altura = altura;
    const std::size_t n = std::min(bmp.size(), Logo_Capacidade);
    std::memcpy(registo.Logo_Dados, bmp.data(), n);
    std::memset(registo.Logo_Dados + n, 0, Logo_Capacidade - n);
    return Resultado::Feito();
}

Resultado Aceitar_Logo_Ficheiro(const fs::path& caminho, Registo_Utilizador& registo) {
    std::error_code erro;
    if (!fs::is_regular_file(caminho, erro))
        return Resultado::Falha("O ficheiro " + Caminho_Entre_Aspas(caminho) + " não existe.");
    std::ifstream entrada(caminho, std::ios::binary);
    // More than the record can hold is never needed: a bitmap that fits ends before that.
    std::string dados(Logo_Capacidade + 1, '\0');
    entrada.read(dados.data(), static_cast<std::streamsize>(dados.size()));
    if (entrada.bad() || !entrada.is_open())
        return Resultado::Falha("Não foi possível ler o ficheiro " + Caminho_Entre_Aspas(caminho) + ".");
    dados.resize(static_cast<std::size_t>(entrada.gcount()));
    return Aceitar_Logo(dados, registo);
}

} // namespace orvalis
