/*
 * Draws the shared frame of the report pages and supplies the helpers the report writers use.
 * Desenhar_Moldura paints the border, heading band and title, then the foot title block, which
 * adds the user logo, the company block and the program line. Both the logo and the company block
 * read the company record through Registo_Empresa. That function prefers a record set in memory by
 * Definir_Registo_Empresa over the user file in the configuration folder. Picture paths go through
 * Procurar_Ficheiro and a regular-file check. The number helpers print non-finite values as the
 * dash and values that round to zero as plain zeros.
 */
#include "documents/Moldura_Reporte.hpp"

#include "core/Codificacao.hpp"
#include "core/Pastas.hpp"
#include "core/Procurar_Ficheiro.hpp"
#include "core/UN_Funcoes.hpp"
#include "core/UN_VarGlobal.hpp"
#include "documents/Fichas_Comum.hpp"
#include "report/Superficie_Desenho.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <system_error>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

// Function-local static holding the record set for this run, shared by every call of
// Registo_Empresa. It stays empty until Definir_Registo_Empresa and is emptied again by
// Esquecer_Registo_Empresa.
std::unique_ptr<Registo_Utilizador>& Empresa_Em_Memoria() {
    static std::unique_ptr<Registo_Utilizador> registo;
    return registo;
}

// An empty path, a folder or a missing file counts as absent, and filesystem errors become false.
bool Existe(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

// Pads on the left with spaces up to largura; a longer text or a width of zero or less is returned
// unchanged. For example, the one-byte dash at width 8 gets 7 spaces.
std::string Alinhar_Direita(std::string texto, int largura) {
    if (largura > 0 && texto.size() < static_cast<std::size_t>(largura))
        texto.insert(0, static_cast<std::size_t>(largura) - texto.size(), ' ');
    return texto;
}

std::string Formato(const char* formato, double v) {
    char b[64];
    std::snprintf(b, sizeof b, formato, v);
    return b;
}

} // namespace

std::string Em_1252(std::string_view utf8) {
    return Utf8_Para_Win1252(utf8);
}

std::string Texto_Aviso() {
    return Em_1252("Cálculo automático de lajes mistas aço-betão: os resultados devem ser verificados "
                   "por um técnico responsável.");
}

// Outer border 10 mm and inner border 12 mm from the paper edges, heading band from 12 to 25 mm,
// grey squares at both ends of the band. Afterwards the font colour is black, but bold style and
// transparency stay on.
void Desenhar_Moldura_Topo(TZCanvas& c, const Opcoes_Moldura& o) {
    const int W = o.Largura;
    c.Largura_Caneta = 2;
    c.Cor_Caneta = 0;
    c.Cor_Pincel = Cor_Branca;
    c.Retangulo(10, 10, W - 10, o.Altura - 17);
    c.Retangulo(12, 12, W - 12, o.Altura - 19);
    c.Retangulo(12, 12, W - 12, 25);
    c.Cor_Pincel = Cor_Cinzenta_Sombra;
    c.Retangulo(13, 13, 16, 24);
    c.Retangulo(W - 16, 13, W - 13, 24);
    c.Cor_Pincel = Cor_Branca;

    c.Fonte = "Times";
    c.Transparente = true;
    c.Sombra = false;
    c.Estilo_Fonte = Fonte_Negrito;
    c.Cor_Fonte = o.Cor_Titulo;
    c.Tamanho_Fonte = o.Tamanho_Titulo;
    c.EscreverEm(o.Titulo_X, o.Titulo_Y, o.Titulo);
    c.Cor_Fonte = 0;
    c.Fonte = "Verdana";
}

// The program name falls back to "Orvalis" when the global setting is empty. The notice follows in
// regular style, which is left set.
void Linha_Programa(TZCanvas& c, int x, int x_aviso, int y) {
    c.Fonte = "Verdana";
    c.Tamanho_Fonte = 6;
    c.Cor_Fonte = 0;
    c.Transparente = true;
    c.Estilo_Fonte = Fonte_Negrito;
    c.EscreverEm(x, y, Var_Global().Nome_Programa.empty() ? "Orvalis" : Var_Global().Nome_Programa);
    c.Estilo_Fonte = 0;
    c.EscreverEm(x_aviso, y, Texto_Aviso());
}

void Bloco_Empresa(TZCanvas& c, const Opcoes_Moldura& o) {
    auto registo = std::make_unique<Registo_Utilizador>();
    // No record, or a record whose lines are all empty, leaves the title block untouched.
    if (!Registo_Empresa(*registo)) return;
    const auto linhas = Linhas_Do_Registo(registo.get());
    if (std::all_of(linhas.begin(), linhas.end(), [](const Linha_Empresa& l) { return l.Texto.empty(); }))
        return;

    // The right end of the identification row, ruled off like the location cell below it.
    const int W = o.Largura, H = o.Altura;
    c.Largura_Caneta = 2;
    c.Cor_Caneta = 0;
    c.Cor_Pincel = Cor_Branca;
    c.Retangulo(Empresa_X, H - 42, W - 12, H - 31);

    const std::string fonte = c.Fonte;
    const std::uint8_t estilo = c.Estilo_Fonte;
    const TCor cor = c.Cor_Fonte;
    const int tamanho = c.Tamanho_Fonte;
    c.Transparente = true;
    // Name and address in the left column, contacts, e-mail and site in the right one.
    const int meio = Empresa_X + (W - 12 - Empresa_X) / 2;
    for (std::size_t k = 0; k < linhas.size(); ++k) {
        const Linha_Empresa& l = linhas[k];
        if (l.Texto.empty()) continue;
        const bool direita = k >= 3;
        const int x = direita ? meio + 1 : Empresa_X + 2;
        const int largura = (direita ? W - 12 : meio) - x - 1;
        const int y = H - 41 + 3 * static_cast<int>(k % 3);
        c.Fonte = l.Fonte;
        c.Estilo_Fonte = l.Estilo;
        c.Cor_Fonte = l.Cor;
        c.Tamanho_Fonte = 6;
        // A long line is written smaller, down to size 4, and then cut so that it stays in its cell.
        std::string texto = l.Texto;
        while (c.Tamanho_Fonte > 4 && c.LarguraTexto(texto) > largura)
            --c.Tamanho_Fonte;
        // At least one character is kept even if it still overflows.
        while (texto.size() > 1 && c.LarguraTexto(texto) > largura)
            texto.pop_back();
        c.EscreverEm(x, y, texto);
    }
    // Font, style, colour and size are restored for the caller; transparency stays on.
    c.Fonte = fonte;
    c.Estilo_Fonte = estilo;
    c.Cor_Fonte = cor;
    c.Tamanho_Fonte = tamanho;
}

// For A4, H = 297 gives the identification row at 255..266 and the work/location row at 266..278.
// These are split at x = 60 and 130. Labels are size 6, and the bold size-10 values sit 4 mm below
// them.
void Desenhar_Moldura_Pe(TZCanvas& c, const Registo_Laje& registo, const Opcoes_Moldura& o) {
    const int W = o.Largura, H = o.Altura;
    c.Largura_Caneta = 2;
    c.Cor_Caneta = 0;
    c.Cor_Pincel = Cor_Branca;
    c.Retangulo(12, H - 42, W - 12, H - 19);
    c.Retangulo(60, H - 42, W - 12, H - 19);
    c.Retangulo(60, H - 31, W - 12, H - 19);
    c.Retangulo(130, H - 31, W - 12, H - 19);

    c.Fonte = "Verdana";
    c.Transparente = true;
    c.Cor_Fonte = 0;
    c.Tamanho_Fonte = 6;
    c.Estilo_Fonte = 0;
    c.EscreverEm(62, H - 41, Em_1252("Identificação : "));
    c.EscreverEm(62, H - 30, "Obra : ");
    c.EscreverEm(131, H - 30, Em_1252("Localização : "));
    c.Tamanho_Fonte = 10;
    c.Estilo_Fonte = Fonte_Negrito;
    c.EscreverEm(62, H - 37, registo.Designacao.Ver());
    c.EscreverEm(62, H - 26, registo.Identificacao.Ver());
    c.EscreverEm(131, H - 26, registo.Localizacao.Ver());
    c.Estilo_Fonte = 0;

    // Each call deletes and rewrites the temporary logo, so every page draws the logo of the
    // current record.
    const fs::path logo = Logo_Utilizador();
    if (!logo.empty()) {
        c.Imagens_Empacotadas = false;
        c.Imagem(o.Logo.Esquerda, o.Logo.Topo, o.Logo.Direita, o.Logo.Fundo, logo.string());
    }
    // Drawn after the foot rulings, so its ruled cell lies over the right end of the
    // identification row.
    Bloco_Empresa(c, o);
    c.Largura_Caneta = 1;
    Linha_Programa(c, 13, 45, H - 16);
}

void Desenhar_Moldura(TZCanvas& c, const Registo_Laje& registo, const Opcoes_Moldura& o) {
    Desenhar_Moldura_Topo(c, o);
    Desenhar_Moldura_Pe(c, registo, o);
}

// The brush is left white and the pen black, so later rectangles are not filled with the section
// colour.
void Seccao(TZCanvas& c, int x, int y, int x2, std::string_view titulo, TCor cor, int tamanho) {
    c.Transparente = true;
    c.Cor_Fonte = 0;
    c.Tamanho_Fonte = tamanho;
    c.Estilo_Fonte = Fonte_Negrito;
    c.EscreverEm(x, y, titulo);
    c.Largura_Caneta = 1;
    c.Cor_Caneta = cor;
    c.Cor_Pincel = cor;
    c.Retangulo(x - 1, y + 5, x2, y + 7);
    c.Largura_Caneta = 4;
    c.Cor_Caneta = 0;
    c.Linha(x - 1, y + 2, x - 1, y + 9);
    c.Largura_Caneta = 1;
    c.Linha(x - 1, y + 7, x2, y + 7);
    c.Cor_Pincel = Cor_Branca;
    c.Estilo_Fonte = 0;
}

// The shadow is drawn first, so the white box covers all of it except the 2 mm offset strip.
void Caixa_Sombreada(TZCanvas& c, int x1, int y1, int x2, int y2) {
    c.Largura_Caneta = 1;
    c.Cor_Caneta = Cor_Cinzenta_Sombra;
    c.Cor_Pincel = Cor_Cinzenta_Sombra;
    c.Retangulo(x1 + 2, y1 + 2, x2 + 2, y2 + 2);
    c.Cor_Caneta = 0;
    c.Cor_Pincel = Cor_Branca;
    c.Retangulo(x1, y1, x2, y2);
}

// The file is read afresh on each call. An empty configuration path, a missing file or a failed
// read returns false, and registo is untouched because the read goes into a separate record.
bool Registo_Empresa(Registo_Utilizador& registo) {
    if (const auto& m = Empresa_Em_Memoria()) {
        registo = *m;
        return true;
    }
    const std::string& config = Var_Global().Caminho_Config;
    if (config.empty()) return false;
    const fs::path ficheiro = fs::path(config) / std::string(Nome_Ficheiro_Utilizador);
    if (!Existe(ficheiro)) return false;
    auto lido = std::make_unique<Registo_Utilizador>();
    if (!Ler_Utilizador(ficheiro, *lido).Ok) return false;
    registo = *lido;
    return true;
}

void Definir_Registo_Empresa(const Registo_Utilizador& registo) {
    Empresa_Em_Memoria() = std::make_unique<Registo_Utilizador>(registo);
}

void Esquecer_Registo_Empresa() {
    Empresa_Em_Memoria().reset();
}

// The destination is the configured logo file, or "Logo.bmp" in the temporary folder. If no record
// logo can be written there, the generic folder's "Logo.bmp" is used when it exists as a regular
// file; otherwise the path is empty.
fs::path Logo_Utilizador() {
    const std::string& configurado = Var_Global().Ficheiro_Logo;
    const fs::path destino = configurado.empty() ? Pasta_Temporaria() / "Logo.bmp" : fs::path(configurado);
    // A logo left from another record must not be printed for this one.
    std::error_code ec;
    fs::remove(destino, ec);
    auto registo = std::make_unique<Registo_Utilizador>();
    if (Registo_Empresa(*registo) && Escrever_Logo(*registo, destino)) return destino;

    const std::string& genericos = Var_Global().Caminho_Genericos;
    if (genericos.empty()) return {};
    const fs::path omissao = Procurar_Ficheiro(fs::path(genericos) / "Logo.bmp");
    return Existe(omissao) ? omissao : fs::path();
}

std::string Imagem_Impressao(std::string_view nome) {
    // Names come from catalogues and project files: only the file name counts, so a damaged entry
    // cannot point the report outside the folder.
    const fs::path simples = fs::path(std::string(nome)).filename();
    // A name ending in a separator has no file name and gives an empty string, so no picture path
    // is formed.
    if (simples.empty()) return {};
    return Procurar_Ficheiro(fs::path(Var_Global().Caminho_Impressao) / simples).string();
}

void Imagem_E_Nome_Tipo(TZCanvas& c, const TPavimento& tipo, int x1, int y1, int x2, int y2, int x_nome,
                        int y_nome) {
    // Packing is switched on only for this picture and switched off again straight after.
    c.Imagens_Empacotadas = true;
    c.Imagem(x1, y1, x2, y2, Imagem_Impressao(Sem_Espacos(tipo.Texto(Campo_Pavimento::BMP))));
    c.Imagens_Empacotadas = false;
    c.Fonte = "Verdana";
    c.Transparente = true;
    c.Tamanho_Fonte = 12;
    c.Estilo_Fonte = Fonte_Negrito;
    c.EscreverEm(x_nome, y_nome, tipo.Texto(Campo_Pavimento::NOME));
}

// A configured Ficheiro_Logo1 takes precedence over "Logo1.bmp" of the generic folder; with
// neither set, the path is empty.
fs::path Logo_Fabricante() {
    const std::string& configurado = Var_Global().Ficheiro_Logo1;
    const std::string& genericos = Var_Global().Caminho_Genericos;
    fs::path p;
    if (!configurado.empty())
        p = configurado;
    else if (!genericos.empty())
        p = fs::path(genericos) / "Logo1.bmp";
    if (p.empty()) return {};
    p = Procurar_Ficheiro(p);
    return Existe(p) ? p : fs::path();
}

std::string Texto_Fixo2(double v, int largura) {
    if (!std::isfinite(v)) return Alinhar_Direita(std::string(Traco_Sem_Valor), largura);
    if (std::fabs(v) < 0.005) v = 0; // no "-0.00" for what rounds to zero
    char b[64];
    std::snprintf(b, sizeof b, "%*.2f", largura, v);
    return b;
}

std::string Texto_4_2(double v) {
    if (!std::isfinite(v)) return std::string(Traco_Sem_Valor);
    // The thresholds 0.005 here and 0.05 below are half of the last printed digit. For example,
    // −0.04 through "%3.1f" prints "0.0".
    return Formato("%4.2f", std::fabs(v) < 0.005 ? 0.0 : v);
}

std::string Texto_3_1(double v) {
    if (!std::isfinite(v)) return std::string(Traco_Sem_Valor);
    return Formato("%3.1f", std::fabs(v) < 0.05 ? 0.0 : v);
}

// A zero or non-finite divisor prints the padded dash. A non-finite quotient is dashed by
// Texto_Fixo2. For example, 7 / 2 gives "    3.50".
std::string Texto_Quociente2(double numerador, double divisor, int largura) {
    if (divisor == 0 || !std::isfinite(divisor))
        return Alinhar_Direita(std::string(Traco_Sem_Valor), largura);
    return Texto_Fixo2(numerador / divisor, largura);
}

} // namespace orvalis
