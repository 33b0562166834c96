#include "core/UN_Funcoes.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace orvalis {

std::string Sem_Espacos(std::string_view texto) {
    std::string saida;
    saida.reserve(texto.size());
    for (char c : texto)
        if (c != ' ') saida += c;
    return saida;
}

std::string Virgula_Ponto(std::string_view texto) {
    std::string saida(texto);
    for (char& c : saida)
        if (c == ',') c = '.';
    return saida;
}

namespace {

bool Digito(char c) {
    return c >= '0' && c <= '9';
}

// Accepts [+-] digits [. digits] [(e|E) [+-] digits], with at least one digit in the mantissa.
bool Forma_Decimal(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digitos = 0;
    while (i < t.size() && Digito(t[i]))
        ++i, ++digitos;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && Digito(t[i]))
            ++i, ++digitos;
    }
    if (digitos == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t expoente = 0;
        while (i < t.size() && Digito(t[i]))
            ++i, ++expoente;
        if (expoente == 0) return false;
    }
    return i == t.size();
}

} // namespace

std::optional<double> Numero_Escrito(std::string_view texto) {
    std::string t = Virgula_Ponto(Sem_Espacos(texto));
    if (!Forma_Decimal(t)) return std::nullopt;
    std::string_view v = t;
    if (v.front() == '+') v.remove_prefix(1);
    double numero = 0.0;
    const auto [fim, erro] = std::from_chars(v.data(), v.data() + v.size(), numero);
    if (erro != std::errc() || fim != v.data() + v.size() || !std::isfinite(numero)) return std::nullopt;
    return numero;
}

double Ler_Numero(std::string_view texto) {
    return Numero_Escrito(texto).value_or(0.0);
}

bool Numero_Legivel(std::string_view texto) {
    return Numero_Escrito(texto).has_value();
}

std::string Formatar_Fixo(double numero, int largura, int decimais) {
    if (!std::isfinite(numero)) numero = 0.0;
    char buf[400];
    // to_chars is independent of the process locale (the GUI may run under a comma locale).
    const auto [fim, erro] = std::to_chars(buf, buf + sizeof buf, numero, std::chars_format::fixed, decimais);
    std::string texto = erro == std::errc() ? std::string(buf, fim) : std::string("0");
    if (texto.size() < static_cast<std::size_t>(largura))
        texto.insert(0, static_cast<std::size_t>(largura) - texto.size(), ' ');
    return texto;
}

std::string Numero_Texto2(double numero) {
    return Formatar_Fixo(numero, 8, 2);
}
std::string Numero_Texto0(double numero) {
    return Formatar_Fixo(numero, 8, 0);
}

bool So_Digitos(std::string_view texto) {
    for (char c : texto)
        if (!Digito(c)) return false;
    return true;
}

std::string Campo(std::string_view texto, char separador, int n) {
    if (n < 1) return {};
    std::size_t inicio = 0;
    for (int k = 1; k < n; ++k) {
        const auto p = texto.find(separador, inicio);
        if (p == std::string_view::npos) return {};
        inicio = p + 1;
    }
    const auto fim = texto.find(separador, inicio);
    return std::string(
        texto.substr(inicio, fim == std::string_view::npos ? std::string_view::npos : fim - inicio));
}

std::string Chave_Linha(std::string_view linha) {
    const auto barra = linha.rfind('/');
    const auto menor = linha.rfind('<');
    const std::size_t inicio = barra == std::string_view::npos ? 0 : barra + 1;
    const std::size_t fim = menor == std::string_view::npos ? linha.size() : menor;
    if (fim <= inicio) return {};
    return std::string(linha.substr(inicio, fim - inicio));
}

std::string Valor_Linha(std::string_view linha) {
    const auto menor = linha.rfind('<');
    if (menor == std::string_view::npos) return {};
    const std::size_t inicio = menor + 1;
    if (linha.size() < inicio + 1) return {};
    return std::string(linha.substr(inicio, linha.size() - 1 - inicio));
}

int Area_Por_Metro(std::string_view tipo, std::string_view numero, int espece, double espacamento) {
    double c = 0;
    if (numero == "1..1")
        c = 1;
    else if (numero == "2..2")
        c = 2;
    else if (numero == "3..3")
        c = 3;
    double f = 0;
    if (tipo == "P2")
        f = 40.8;
    else if (tipo == "P3")
        f = 56.34;
    else if (tipo == "P4")
        f = 71.63779193205944;
    double m = 0;
    if (espece == 0)
        m = 1.705;
    else if (espece == 1)
        m = 1.0;
    else if (espece == 2)
        m = 0.8;
    if (espacamento == 0.0) return 0; // no spacing, no bars to count
    const double area = c * f * m / espacamento * 1000.0;
    if (!std::isfinite(area) || std::fabs(area) > 2e9) return 0;
    return static_cast<int>(std::nearbyint(area)); // halves to even, like the rest of the program
}

int Numero_Intermedio(double comprimento) {
    if (!(comprimento > 1.999)) return 0;
    if (comprimento > 4e9) return 0;
    const double a = comprimento + 0.1;
    const int n = static_cast<int>(a / 2.0);
    return (a - 2.0 * n - 0.1 <= 0.101) ? n - 1 : n;
}

} // namespace orvalis
