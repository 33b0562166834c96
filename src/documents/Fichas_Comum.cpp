/*
 * Holds the drawing helpers the report sheets share. A sheet draws into a TZCanvas, and
 * Entregar_Pagina moves the recorded commands into one full-page block of a TPagina that is added
 * to the TReporte. The font, frame, title-band and aligned-text helpers change canvas state and
 * leave some of it changed for the caller. Escrever_Linhas_Empresa saves and restores the font
 * state it touches. The company block is built from a user record by mapping each stored font to a
 * face, style bits and a 24-bit colour.
 */
#include "documents/Fichas_Comum.hpp"

#include "core/Codificacao.hpp"
#include "core/Ficheiro_Empacotado.hpp"
#include "core/Pastas.hpp"
#include "core/Procurar_Ficheiro.hpp"
#include "core/UN_VarGlobal.hpp"
#include "report/UReporte.hpp"

#include <QImage>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <system_error>

namespace orvalis {

std::vector<TComandos> Comandos_Entregues(TZCanvas& c) {
    std::vector<TComandos> comandos;
    c.EntregarComandos(comandos);
    // The canvas is cleared after handing over, so a reused canvas does not carry these commands
    // into the next page.
    c.LimparComandos();
    return comandos;
}

void Entregar_Pagina(TReporte& reporte, TZCanvas& c, TPagina pagina) {
    // The block spans the page's own width and height, so the page type decides the paper the
    // commands are placed on.
    TBloco bloco(0, 0, pagina.Largura(), pagina.Altura());
    bloco.AdicionarComandos(Comandos_Entregues(c));
    pagina.AdicionarBloco(std::move(bloco));
    reporte.AdicionarPagina(std::move(pagina));
}

void Fonte(TZCanvas& c, const char* nome, int tamanho, std::uint8_t estilo) {
    c.Fonte = nome;
    c.Tamanho_Fonte = tamanho;
    c.Estilo_Fonte = estilo;
}

void Moldura_Folha_Branca(TZCanvas& c, int x1, int y1, int x2, int y2) {
    c.Transparente = true;
    c.Cor_Pincel = Cor_Branca;
    c.Largura_Caneta = 2;
    c.Retangulo(x1, y1, x2, y2);
    c.Largura_Caneta = 1;
}

std::string Sem_Brancos_Fora(std::string_view v) {
    // Only the space character is trimmed; tabs and other whitespace stay.
    while (!v.empty() && v.front() == ' ')
        v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ')
        v.remove_suffix(1);
    return std::string(v);
}

void Escrever_Centrado(TZCanvas& c, int x1, int x2, int y, std::string_view texto) {
    const int largura = c.LarguraTexto(texto);
    // Integer halving is used here. With x1 16, x2 74 and a text 30 wide, the text starts at 16 +
    // 14 = 30; a text wider than the cell starts left of x1.
    c.EscreverEm(x1 + (x2 - x1 - largura) / 2, y, texto);
}

void Escrever_Direita(TZCanvas& c, int x, int y, std::string_view texto) {
    c.EscreverEm(x - c.LarguraTexto(texto), y, texto);
}

namespace {

// Face of a company line: its own name, else the face of its index (1 Arial, 2 Courier, 3 Times,
// 4 Verdana), else Arial.
std::string Face(const Fonte_Utilizador& f) {
    std::string nome(f.Face.Ver());
    // Trailing spaces and NUL characters are cut from the stored face name before it is tested for
    // emptiness.
    while (!nome.empty() && (nome.back() == ' ' || nome.back() == '\0'))
        nome.pop_back();
    if (!nome.empty()) return nome;
    // Index 1 and any index not listed fall back to Arial.
    switch (f.Face_Indice) {
    case 2:
        return "Courier New";
    case 3:
        return "Times";
    case 4:
        return "Verdana";
    default:
        return "Arial";
    }
}

std::uint8_t Estilo(const Fonte_Utilizador& f) {
    // The record keeps the style as a set (bit 0 bold, bit 1 italic).
    std::uint8_t e = 0;
    if (f.Estilo & 1) e |= Fonte_Negrito;
    if (f.Estilo & 2) e |= Fonte_Italico;
    return e;
}

Linha_Empresa Linha(std::string texto, const Fonte_Utilizador& f) {
    Linha_Empresa l;
    l.Texto = std::move(texto);
    l.Fonte = Face(f);
    l.Estilo = Estilo(f);
    // Only the low 24 bits are kept, so any high byte of the stored colour is dropped.
    l.Cor = static_cast<TCor>(f.Cor) & 0xFFFFFFu;
    return l;
}

std::string Aparado(std::string_view t) {
    std::size_t a = 0, b = t.size();
    while (a < b && t[a] == ' ')
        ++a;
    while (b > a && t[b - 1] == ' ')
        --b;
    return std::string(t.substr(a, b - a));
}

} // namespace

std::array<Linha_Empresa, Linhas_Empresa> Linhas_Do_Registo(const Registo_Utilizador* r) {
    std::array<Linha_Empresa, Linhas_Empresa> linhas{};
    // With no record, each line keeps its defaults: empty text in plain black Arial.
    if (!r) return linhas;
    linhas[0] = Linha(Aparado(r->Nome.Ver()), r->Fonte[Linha_Nome]);
    linhas[1] = Linha(Aparado(r->Morada1.Ver()), r->Fonte[Linha_Morada1]);
    linhas[2] = Linha(Aparado(r->Morada2.Ver()), r->Fonte[Linha_Morada2]);
    // Telephone and fax share one line, each named.
    std::string contactos;
    const std::string tel = Aparado(r->Telefone.Ver()), fax = Aparado(r->Fax.Ver());
    if (!tel.empty()) contactos = "Tel. " + tel;
    // The separator of three spaces appears only when both are present. Tel X with Fax Y gives
    // "Tel. X   Fax Y"; a fax alone gives "Fax Y".
    if (!fax.empty()) contactos += (contactos.empty() ? "" : "   ") + std::string("Fax ") + fax;
    linhas[3] = Linha(contactos, r->Fonte[Linha_Telefone]);
    linhas[4] = Linha(Aparado(r->Email.Ver()), r->Fonte[Linha_Email]);
    linhas[5] = Linha(Aparado(r->Site.Ver()), r->Fonte[Linha_Site]);
    return linhas;
}

Empresa_Reporte Empresa_Do_Utilizador() {
    Empresa_Reporte e;
    auto r = std::make_unique<Registo_Utilizador>();
    // When Registo_Empresa fails, a null record is passed, so every line is empty but the user
    // logo is still set.
    e.Linhas = Linhas_Do_Registo(Registo_Empresa(*r) ? r.get() : nullptr);
    e.Logo = Logo_Utilizador();
    return e;
}

void Escrever_Linhas_Empresa(TZCanvas& c, const Empresa_Reporte& empresa, int x, int y_primeira, int y_ultima,
                             int tamanho, bool omissao_ultima, int largura_maxima) {
    // The caller's font is saved because each line changes face, style, colour and size; all four
    // are restored at the end.
    const std::string fonte = c.Fonte;
    const std::uint8_t estilo = c.Estilo_Fonte;
    const TCor cor = c.Cor_Fonte;
    const int tam = c.Tamanho_Fonte;
    c.Tamanho_Fonte = tamanho;
    for (std::size_t k = 0; k < Linhas_Empresa; ++k) {
        Linha_Empresa l = empresa.Linhas[k];
        // The default line is used only for the last index, only on request and only when that
        // line is empty. It is printed in black plain Verdana.
        if (k == Linhas_Empresa - 1 && omissao_ultima && l.Texto.empty()) {
            l.Texto = Em_1252(Linha_Empresa_Omissao);
            l.Fonte = "Verdana";
            l.Estilo = 0;
            l.Cor = 0;
        }
        if (!l.Texto.empty()) {
            c.Fonte = l.Fonte;
            c.Estilo_Fonte = l.Estilo;
            c.Cor_Fonte = l.Cor;
            // The size is reset for each line, because the shrinking loop may have lowered it for
            // the line before.
            c.Tamanho_Fonte = tamanho;
            // The size goes down one step at a time until the text fits or reaches 4; a
            // `largura_maxima` of 0 turns the check off.
            while (largura_maxima > 0 && c.Tamanho_Fonte > 4 && c.LarguraTexto(l.Texto) > largura_maxima)
                --c.Tamanho_Fonte;
            // Line k sits at y_primeira + round((y_ultima − y_primeira)·k/5). For 155 to 180 that
            // gives 155, 160, 165, 170, 175 and 180.
            const int y = y_primeira + static_cast<int>(std::lround(
                                           static_cast<double>(y_ultima - y_primeira) *
                                           static_cast<double>(k) / static_cast<double>(Linhas_Empresa - 1)));
            c.EscreverEm(x, y, l.Texto);
        }
    }
    c.Fonte = fonte;
    c.Estilo_Fonte = estilo;
    c.Cor_Fonte = cor;
    c.Tamanho_Fonte = tam;
}

void Faixa_Titulo(TZCanvas& c, int x1, int y1, int x2, int y2, std::string_view titulo) {
    c.Largura_Caneta = 1;
    c.Cor_Caneta = 0;
    c.Cor_Pincel = Cor_RGB(222, 222, 222);
    c.Retangulo(x1, y1, x2, y2);
    const bool t = c.Transparente;
    c.Transparente = true;
    // The title is centred vertically; when it is taller than the band the offset is clamped at 0,
    // so it starts at the top.
    c.EscreverEm(x1 + 2, y1 + std::max(0, (y2 - y1 - c.AlturaTexto(titulo)) / 2), titulo);
    c.Transparente = t;
    // The brush is left white afterwards, not restored to its earlier colour.
    c.Cor_Pincel = Cor_RGB(255, 255, 255);
}

bool Existe_Dados(const std::filesystem::path& caminho) {
    std::error_code ec;
    // The error_code overload keeps is_regular_file from throwing when the path cannot be checked.
    return !caminho.empty() && std::filesystem::is_regular_file(Procurar_Ficheiro(caminho), ec);
}

void Imagem_Se_Existe(TZCanvas& c, int x1, int y1, int x2, int y2, const std::filesystem::path& caminho,
                      bool empacotada) {
    const std::filesystem::path p = Procurar_Ficheiro(caminho);
    std::error_code ec;
    if (caminho.empty() || !std::filesystem::is_regular_file(p, ec)) return;
    // The canvas's packed-picture flag is set only for this one picture and then put back.
    const bool antes = c.Imagens_Empacotadas;
    c.Imagens_Empacotadas = empacotada;
    c.Imagem(x1, y1, x2, y2, p.string());
    c.Imagens_Empacotadas = antes;
}

Imagem_RGB Carregar_Imagem_Dados(const std::filesystem::path& caminho, bool empacotada) {
    Imagem_RGB r;
    const std::filesystem::path p = Procurar_Ficheiro(caminho);
    std::error_code ec;
    if (caminho.empty() || !std::filesystem::is_regular_file(p, ec)) return r;
    std::filesystem::path simples = p;
    if (empacotada) {
        // A plain copy of its own in the private temporary folder, named by a counter: the packed
        // file is read by its content whatever its extension says.
        static std::atomic<unsigned> contador{0};
        // The atomic counter gives each call its own file name, so copies from repeated loads
        // never share a path.
        simples = Pasta_Temporaria() / ("imagem_" + std::to_string(++contador) + ".bmp");
        // When unpacking fails, an empty picture is returned and nothing is left to delete.
        if (Desempacotar_Para(p, simples) != Resultado_Pacote::Feito) return r;
    }
    QImage img(QString::fromStdString(simples.string()));
    // The temporary copy is deleted as soon as QImage has read it, whether or not it decoded.
    if (empacotada) Apagar_Copia(simples);
    if (img.isNull()) return r;
    // The image is converted to RGB32, so each scan line can be read as an array of QRgb.
    img = img.convertToFormat(QImage::Format_RGB32);
    r.Largura = img.width();
    r.Altura = img.height();
    // Pixels are stored row by row, each at index y·Largura + x.
    r.Pixeis.resize(static_cast<std::size_t>(r.Largura) * static_cast<std::size_t>(r.Altura));
    for (int y = 0; y < r.Altura; ++y) {
        const QRgb* linha = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < r.Largura; ++x)
            r.Pixeis[static_cast<std::size_t>(y) * static_cast<std::size_t>(r.Largura) +
                     static_cast<std::size_t>(x)] =
                Cor_RGB(qRed(linha[x]), qGreen(linha[x]), qBlue(linha[x]));
    }
    return r;
}

} // namespace orvalis
