#include "core/Ficheiro_Configuracao.hpp"

#include "core/Citacao.hpp"
#include "core/Ficheiro_Empacotado.hpp"
#include "core/Procurar_Ficheiro.hpp"
#include "core/Tabela_Fabricantes.hpp"
#include "core/UN_Funcoes.hpp"

#include <charconv>
#include <fstream>
#include <istream>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

// The next line without its line end (LF or CR LF); empty at the end of the text.
std::string Proxima_Linha(std::istream& entrada) {
    std::string linha;
    if (!std::getline(entrada, linha)) return {};
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    return linha;
}

// Reads the next line; its value when its key is the expected one.
std::optional<std::string> Ler_Chave(std::istream& entrada, std::string_view chave) {
    const std::string linha = Proxima_Linha(entrada);
    if (Sem_Espacos(Chave_Linha(linha)) != chave) return std::nullopt;
    return Sem_Espacos(Valor_Linha(linha));
}

std::optional<int> Inteiro(std::string_view texto) {
    int n = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size()) return std::nullopt;
    return n;
}

Banner_Principal Banner(const std::string& valor) {
    Banner_Principal b;
    b.Imagem = Campo(valor, ',', 1);
    const std::string endereco = Campo(valor, ',', 2);
    if (!endereco.empty()) b.Endereco = "http://" + endereco;
    return b;
}

} // namespace

std::optional<std::uint32_t> Ler_Cor(std::string_view texto) {
    std::uint32_t cor = 0;
    for (int k = 0; k < 3; ++k) {
        const auto virgula = texto.find(',');
        const std::string_view parte = k < 2 ? texto.substr(0, virgula) : texto;
        if ((k < 2 && virgula == std::string_view::npos) || parte.empty() || parte.size() > 3 ||
            !So_Digitos(parte))
            return std::nullopt;
        const auto n = Inteiro(parte);
        if (!n || *n > 255) return std::nullopt;
        cor |= static_cast<std::uint32_t>(*n) << (8 * k);
        if (k < 2) texto.remove_prefix(virgula + 1);
    }
    return cor;
}

std::optional<Falta_Configuracao> Ler_Configuracao_Texto(std::istream& entrada,
                                                         Valores_Configuracao& valores) {
    valores = Valores_Configuracao{};
    // The first line that does not hold what is expected at its place. A file that simply ends
    // early leaves the rest at its defaults without being damaged.
    std::optional<Falta_Configuracao> falta;
    int numero = 0;
    const auto ha_linha = [&] { return entrada.peek() != std::char_traits<char>::eof(); };
    const auto esperar = [&](std::string_view chave) {
        ++numero;
        const bool existe = ha_linha();
        auto v = Ler_Chave(entrada, chave);
        if (!v && existe && !falta) falta = Falta_Configuracao{numero, std::string(chave)};
        return v;
    };
    const auto seccao = [&](std::string_view nome) {
        ++numero;
        const bool existe = ha_linha();
        const bool e = Sem_Espacos(Proxima_Linha(entrada)) == nome;
        if (!e && existe && !falta) falta = Falta_Configuracao{numero, std::string(nome)};
        return e;
    };
    if (seccao("[CONFIG]")) {
        if (auto v = esperar("N_Fabricante")) {
            if (std::string numero_fabricante = Campo(*v, ';', 1); !numero_fabricante.empty())
                valores.N_Fabricante_Numero = numero_fabricante;
            valores.N_Fabricante_Nome = Campo(*v, ';', 2);
        }
        if (auto v = esperar("P_Fabricante")) valores.P_Fabricante = *v;
        if (auto v = esperar("P_Path")) valores.P_Path = *v;
        if (auto v = esperar("Lista_Path")) {
            valores.Lista_Path_Pasta = Campo(*v, ',', 1);
            valores.Lista_Path_Ficheiro = Campo(*v, ',', 2);
        }
        if (auto v = esperar("FI_Path")) valores.FI_Path = *v;
        if (auto v = esperar("P_Html")) valores.P_Html = *v;
        if (auto v = esperar("P_Trabalho")) valores.P_Trabalho = *v;
    }
    if (!seccao("[PRINCIPAL]")) return falta;
    if (auto v = esperar("FICON")) valores.FICON = *v;
    // A colour that is not "r,g,b" within 0..255 would be drawn as nonsense: the default stays.
    if (auto v = esperar("CorF"); v && Ler_Cor(*v)) valores.CorF = *v;
    if (auto v = esperar("CorB"); v && Ler_Cor(*v)) valores.CorB = *v;
    if (auto v = esperar("I_Banner1")) valores.I_Banner[0] = Banner(*v);
    if (auto v = esperar("I_Banner2")) valores.I_Banner[1] = Banner(*v);
    if (auto v = esperar("I_Banner3")) valores.I_Banner[2] = Banner(*v);
    return falta;
}

Resultado Ler_Configuracao(const fs::path& empacotado, const fs::path& pasta_copias,
                           Valores_Configuracao& valores, std::string* dano) {
    if (dano) dano->clear();
    valores = Valores_Configuracao{};
    const fs::path fonte = Procurar_Ficheiro(empacotado);
    std::error_code ec;
    if (!fs::is_regular_file(fonte, ec)) return Resultado::Falha(std::string(Mensagem_Configuracao_Removida));

    const fs::path copia = Desempacotar(fonte, pasta_copias);
    Resultado resultado = Resultado::Falha(std::string(Mensagem_Configuracao_Nao_Criada));
    if (!copia.empty()) {
        std::ifstream texto(copia, std::ios::binary);
        if (texto) {
            const auto falta = Ler_Configuracao_Texto(texto, valores);
            resultado = Resultado::Feito();
            if (falta && dano)
                *dano = "Ficheiro de configuração danificado: " + fonte.string() + ": a linha " +
                        std::to_string(falta->Linha) + " não tem " + Citar(falta->Esperado) +
                        "; valem os valores por omissão.";
        }
    }
    Apagar_Copia(copia);
    return resultado;
}

int Ler_Numero_Fabricante_Texto(std::istream& entrada) {
    const std::string linha = Proxima_Linha(entrada);
    if (Sem_Espacos(Chave_Linha(linha)) != "numero") return 1;
    const auto n = Inteiro(Sem_Espacos(Valor_Linha(linha)));
    return n && Fabricante_Valido(*n) ? *n : 1;
}

int Ler_Numero_Fabricante(const fs::path& empacotado, const fs::path& pasta_copias) {
    const fs::path fonte = Procurar_Ficheiro(empacotado);
    std::error_code ec;
    if (!fs::is_regular_file(fonte, ec)) return 1;
    const fs::path copia = Desempacotar(fonte, pasta_copias);
    if (copia.empty()) return 1;
    int numero = 1;
    {
        std::ifstream texto(copia, std::ios::binary);
        if (texto) numero = Ler_Numero_Fabricante_Texto(texto);
    }
    Apagar_Copia(copia);
    return numero;
}

} // namespace orvalis
