#include "vibration/Tabelas_OMRMS90.hpp"

#include "core/Ficheiro_Entrada.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <string_view>
#include <vector>

namespace orvalis {

namespace {

constexpr double Frequencia_Minima = 1, Frequencia_Maxima = 21;
constexpr double Massa_Minima = 100, Massa_Maxima = 100000;

std::vector<std::string_view> Palavras(std::string_view linha) {
    std::vector<std::string_view> palavras;
    std::size_t i = 0;
    while (i < linha.size()) {
        while (i < linha.size() && (linha[i] == ' ' || linha[i] == '\t'))
            ++i;
        const std::size_t inicio = i;
        while (i < linha.size() && linha[i] != ' ' && linha[i] != '\t')
            ++i;
        if (i > inicio) palavras.push_back(linha.substr(inicio, i - inicio));
    }
    return palavras;
}

// The whole word as a finite number, or false.
bool Numero(std::string_view palavra, double& valor) {
    const char* fim = palavra.data() + palavra.size();
    const auto [ptr, erro] = std::from_chars(palavra.data(), fim, valor);
    return erro == std::errc() && ptr == fim && std::isfinite(valor);
}

bool Inteiro(std::string_view palavra, int& valor) {
    const char* fim = palavra.data() + palavra.size();
    const auto [ptr, erro] = std::from_chars(palavra.data(), fim, valor);
    return erro == std::errc() && ptr == fim;
}

Tabelas_OMRMS90 Falha(std::string mensagem, int linha = 0) {
    Tabelas_OMRMS90 t;
    t.Leitura = Resultado::Falha(std::move(mensagem), linha);
    return t;
}

} // namespace

Tabelas_OMRMS90 Ler_Tabelas_OMRMS90(const std::filesystem::path& ficheiro) {
    std::error_code erro;
    if (!std::filesystem::exists(ficheiro, erro))
        return Falha("Falta ficheiro das tabelas OM-RMS90: " + ficheiro.string());
    if (Resultado r = Verificar_Ficheiro_Entrada(ficheiro, Maximo_Tabelas_OMRMS90, "as tabelas OM-RMS90"); !r)
        return Falha(r.Texto());
    std::ifstream entrada(ficheiro, std::ios::binary);
    if (!entrada) return Falha("Falta ficheiro das tabelas OM-RMS90: " + ficheiro.string());
    return Ler_Tabelas_OMRMS90(entrada);
}

Tabelas_OMRMS90 Ler_Tabelas_OMRMS90(std::istream& entrada) {
    Tabelas_OMRMS90 lidas;
    int tabela = 0;                    // table being read (0 .. 6), 7 when all are read
    int linha_tabela = Linhas_OMRMS90; // next row expected; Linhas_OMRMS90 means a heading is due
    int numero_linha = 0;
    std::string texto;
    const auto erro = [&](const std::string& motivo) {
        return Falha("Tabelas OM-RMS90 inválidas (linha " + std::to_string(numero_linha) + "): " + motivo,
                     numero_linha);
    };

    while (std::getline(entrada, texto)) {
        ++numero_linha;
        if (!texto.empty() && texto.back() == '\r') texto.pop_back();
        const auto palavras = Palavras(texto);
        if (palavras.empty() || palavras[0].front() == '#') continue;

        if (tabela == Amortecimentos_OMRMS90) return erro("texto a mais depois da última tabela.");

        if (linha_tabela == Linhas_OMRMS90) {
            const std::string esperado = std::to_string(tabela + 1);
            if (palavras.size() != 2 || palavras[0] != "AMORTECIMENTO" || palavras[1] != esperado)
                return erro("esperado \"AMORTECIMENTO " + esperado + "\".");
            linha_tabela = 0;
            continue;
        }

        int numero = -1;
        if (palavras.size() != 1 + 2 * Curvas_OMRMS90 || !Inteiro(palavras[0], numero) ||
            numero != linha_tabela)
            return erro("esperada a linha " + std::to_string(linha_tabela) + " da tabela de " +
                        std::to_string(tabela + 1) + " %, com o seu número e seis pares frequência massa.");
        auto& linha = lidas.Tabelas[static_cast<std::size_t>(tabela)][static_cast<std::size_t>(linha_tabela)];
        for (std::size_t k = 0; k < Curvas_OMRMS90; ++k) {
            double f = 0, M = 0;
            if (!Numero(palavras[1 + 2 * k], f) || !Numero(palavras[2 + 2 * k], M))
                return erro("número ilegível.");
            if (f < Frequencia_Minima || f > Frequencia_Maxima)
                return erro("frequência fora do intervalo de 1 a 21 Hz.");
            if (M < Massa_Minima || M > Massa_Maxima)
                return erro("massa modal fora do intervalo de 100 a 100000 kg.");
            if (linha_tabela > 0 && linha_tabela < Linhas_OMRMS90 - 1) {
                const auto& anterior = lidas.Tabelas[static_cast<std::size_t>(tabela)]
                                                    [static_cast<std::size_t>(linha_tabela - 1)][k];
                if (f < anterior.Frequencia)
                    return erro("a frequência de uma curva desce de uma linha para a seguinte.");
            }
            linha[k] = {f, M};
        }
        if (++linha_tabela == Linhas_OMRMS90) ++tabela;
    }

    if (tabela < Amortecimentos_OMRMS90)
        return Falha("Tabelas OM-RMS90 incompletas: o ficheiro acaba na tabela de " +
                     std::to_string(tabela + 1) + " %.");
    lidas.Leitura = Resultado::Feito();
    return lidas;
}

Tabela_OMRMS90 Tabela_Grafico(const Tabelas_OMRMS90& tabelas, int amortecimento) {
    const int D = std::clamp(amortecimento, 1, Amortecimentos_OMRMS90);
    Tabela_OMRMS90 tabela = tabelas.Tabelas[static_cast<std::size_t>(D - 1)];
    for (auto& p : tabela[Linhas_OMRMS90 - 1])
        p = {20, 100};
    return tabela;
}

} // namespace orvalis
