/*
 * Holds main-window rules as small functions: the flags for a requested Laje window, the
 * parameters of a new record, a shortened path label, the enabled menu items, a count of open
 * catalogues, tiling rectangles and whether the program may end. Most take plain values and return
 * a result. The exceptions are Pedir_Janela_Laje, which changes the configuration it is given, and
 * Contador_Catalogos, which keeps its own count.
 */
#include "core/Regras_Principal.hpp"

#include <algorithm>

namespace orvalis {

void Pedir_Janela_Laje(Configuracao_Global& cfg, Abertura_Laje abertura) {
    // The counter rises for every kind of opening before the flags are set. Only the Clone case
    // clears Clone_Pendente.
    ++cfg.Contador_Lajes;
    switch (abertura) {
    case Abertura_Laje::Nova:
        cfg.Abrir_Clone = false;
        cfg.Abrir_Ficheiro = false;
        break;
    case Abertura_Laje::Ficheiro:
        cfg.Abrir_Clone = false;
        cfg.Abrir_Ficheiro = true;
        break;
    case Abertura_Laje::Clone:
        cfg.Abrir_Clone = true;
        cfg.Abrir_Ficheiro = true;
        cfg.Clone_Pendente = false;
        break;
    }
}

Parametros_Registo_Novo Parametros_Registo_Novo_De(const Configuracao_Global& cfg,
                                                   std::chrono::year_month_day data) {
    Parametros_Registo_Novo p;
    p.Caminho_Trabalho = cfg.Caminho_Trabalho;
    p.Fabricante_Numero = cfg.N_Fabricante_Numero;
    p.Fabricante_Nome = cfg.N_Fabricante_Nome;
    p.Data = data;
    return p;
}

namespace {

// Characters of a UTF-8 text (continuation bytes are not counted).
std::size_t Caracteres_Utf8(std::string_view texto) {
    return static_cast<std::size_t>(std::count_if(
        texto.begin(), texto.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

std::string Rotulo_Caminho_Novo(std::string_view ficheiro) {
    // Characters are counted rather than bytes, so a 60-character path with accented letters is
    // not shortened.
    if (Caracteres_Utf8(ficheiro) <= 60) return std::string(ficheiro);
    // The fourth separator from the end starts the last four components.
    std::size_t inicio = std::string_view::npos;
    std::size_t fim = ficheiro.size();
    for (int k = 0; k < 4; ++k) {
        // Each search starts just before the previous slash. For "/a/b/c/d/e.txt" the slashes at
        // 8, 6, 4 and 2 are found, leaving "b/c/d/e.txt". With fewer than four slashes the whole
        // path is kept.
        const std::size_t barra = fim == 0 ? std::string_view::npos : ficheiro.rfind('/', fim - 1);
        if (barra == std::string_view::npos) {
            inicio = std::string_view::npos;
            break;
        }
        inicio = barra;
        fim = barra;
    }
    if (inicio == std::string_view::npos) return "(Path) " + std::string(ficheiro);
    return "(Path) " + std::string(ficheiro.substr(inicio + 1));
}

Estado_Menus Estado_Menus_De(int contador_lajes, int janelas_filhas) {
    Estado_Menus e;
    // Fechar and Guardar follow the Laje counter, while Fechar_Todas follows the child windows.
    e.Fechar = contador_lajes > 0;
    e.Guardar = contador_lajes > 0;
    e.Fechar_Todas = janelas_filhas > 0;
    return e;
}

bool Contador_Catalogos::Abrir() {
    if (!Pode_Abrir()) return false;
    ++abertos_;
    return true;
}

void Contador_Catalogos::Fechar() {
    // The count never drops below zero, so extra calls have no effect.
    if (abertos_ > 0) --abertos_;
}

std::vector<Retangulo_Janela> Ladrilhar_Janelas(int n, int largura, int altura, bool horizontal) {
    std::vector<Retangulo_Janela> r;
    if (n <= 0 || largura <= 0 || altura <= 0) return r;
    const int total = horizontal ? altura : largura;
    // passo is at least 1, and the last window takes the remainder. For total 100 and n 3, the
    // windows start at 0, 33 and 66, with the last one 34 wide.
    const int passo = std::max(1, total / n);
    r.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // When there are more windows than pixels, starts are clamped to the last pixel. With
        // total 3 and n 5, the windows start at 0, 1, 2, 2 and 2, and each is 1 wide.
        const int inicio = std::min(i * passo, total - 1);
        const int tamanho = i == n - 1 ? total - inicio : std::max(1, std::min(passo, total - inicio));
        if (horizontal)
            r.push_back({0, inicio, largura, tamanho});
        else
            r.push_back({inicio, 0, tamanho, altura});
    }
    return r;
}

bool Pode_Terminar(int janelas_restantes) {
    // Zero or a negative count both allow the program to end.
    return janelas_restantes <= 0;
}

} // namespace orvalis
