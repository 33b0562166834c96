/*
 * Draws the one-page diagrams report: a framed page with five chart pictures read from numbered
 * bitmap files in a folder, the formula text behind each chart in a right-hand column, and the
 * user's logo and company lines at the foot. Imprimir_Diagramas draws the page inside Com_Espera
 * and hands it to the report, then deletes the chart files once the report has been shown. The two
 * formula helpers split a formula string into printed lines, dropping values when the texts carry
 * no number.
 */
#include "documents/Relatorio_Diagramas.hpp"

#include "core/Config_Utilizador.hpp"
#include "core/UN_VarGlobal.hpp"
#include "documents/Fichas_Comum.hpp"
#include "documents/Moldura_Reporte.hpp"
#include "report/Formatos_Pagina.hpp"

#include <array>
#include <memory>
#include <system_error>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

// One grey serves as both pen and brush, so the band under each formula title has no visible
// outline.
constexpr TCor Cinzento_Faixa = Cor_RGB(222, 222, 222);
// Indent of every formula line after the first.
constexpr std::string_view Oito_Espacos = "        ";

// A chart number, which picks the file ch<n>.bmp, its caption, and the picture's corners in page
// units.
struct Caixa_Grafico {
    int Numero;
    std::string_view Legenda; // UTF-8
    int x1, y1, x2, y2;
};

// Two columns of charts, each picture about 65 mm high under its caption.
constexpr std::array<Caixa_Grafico, 5> Caixas = {{
    {1, "Esforço Transverso [ Vsd ]", 20, 45, 164, 110},
    {2, "Momentos Flectores [ Msd ]", 20, 128, 164, 193},
    {3, "Momentos Flectores [ Msdk ]", 20, 211, 164, 276},
    {4, "Modo de vibração", 170, 45, 314, 110},
    {5, "Deformada a Longo Prazo", 170, 128, 314, 193},
}};

// Only as many lines are drawn as both linhas and ys hold. The title is converted to Windows-1252
// here, but the lines must arrive already converted.
void Bloco_Formula(TZCanvas& c, int y, std::string_view titulo_utf8, const std::vector<std::string>& linhas,
                   const std::vector<int>& ys) {
    c.Fonte = "Arial";
    c.Tamanho_Fonte = 10;
    c.Estilo_Fonte = Fonte_Negrito;
    c.Transparente = true;
    c.Largura_Caneta = 1;
    c.Cor_Caneta = Cinzento_Faixa;
    c.Cor_Pincel = Cinzento_Faixa;
    c.Retangulo(324, y + 5, 410, y + 7);
    c.Cor_Caneta = 0;
    c.EscreverEm(325, y, Em_1252(titulo_utf8));
    c.Tamanho_Fonte = 6;
    c.Estilo_Fonte = 0;
    for (std::size_t i = 0; i < linhas.size() && i < ys.size(); ++i)
        c.EscreverEm(325, ys[i], linhas[i]);
}

// One company line in its configured font, size 7.
void Linha_Da_Empresa(TZCanvas& c, int y, std::string_view texto, const Fonte_Utilizador& f) {
    const std::string face(f.Face.Ver());
    // An empty configured face falls back to Verdana.
    c.Fonte = face.empty() ? "Verdana" : face;
    c.Tamanho_Fonte = 7;
    // Bit 1 of the stored style gives bold, and bit 2 gives italic.
    c.Estilo_Fonte =
        static_cast<std::uint8_t>((f.Estilo & 1 ? Fonte_Negrito : 0) | (f.Estilo & 2 ? Fonte_Italico : 0));
    // Only the low 24 bits of the stored colour are kept.
    c.Cor_Fonte = static_cast<TCor>(f.Cor) & 0xFFFFFF;
    c.EscreverEm(325, y, texto);
    // Reset so that later text on the page prints black.
    c.Cor_Fonte = 0;
}

} // namespace

fs::path Ficheiro_Grafico(const fs::path& pasta, int n) {
    // For example, n = 3 gives pasta/ch3.bmp.
    return pasta / ("ch" + std::to_string(n) + ".bmp");
}

// Removes charts 1 to 5 and their grey cache copies; the error_code form means a missing file is
// simply skipped.
void Apagar_Graficos(const fs::path& pasta) {
    for (int n = 1; n <= 5; ++n) {
        const fs::path f = Ficheiro_Grafico(pasta, n);
        std::error_code ec;
        fs::remove(Cache_Cinzento(f), ec);
        fs::remove(f, ec);
    }
}

// Splits at the first "(": "a+b(x)" with values gives "Fórmula :a+b" and "        (x)". Without
// values the first line is only "Fórmula :". With no "(" at all, the second line is just the
// indent and "(".
std::vector<std::string> Linhas_Formula_Parentese(std::string_view formula, bool com_valores) {
    const std::size_t p = formula.find('(');
    const std::string_view antes = formula.substr(0, p);
    const std::string_view depois = p == std::string_view::npos ? std::string_view{} : formula.substr(p + 1);
    return {Em_1252("Fórmula :") + (com_valores ? std::string(antes) : std::string()),
            std::string(Oito_Espacos) + "(" + std::string(depois)};
}

// Always returns four lines, one per ")"-closed part, with empty lines once the text runs out.
// "A(1)B(2)" gives "        A(1)", "        B(2)", "", ""; without values the same input gives "
// A()" and "        B()".
std::vector<std::string> Linhas_Formula_Partes(std::string_view formula, bool com_valores) {
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    for (int i = 0; i < 4; ++i) {
        if (inicio >= formula.size()) {
            linhas.emplace_back();
            continue;
        }
        const std::size_t fim = formula.find(')', inicio);
        std::string parte(formula.substr(inicio, fim == std::string_view::npos ? fim : fim - inicio));
        // Values sit inside the brackets: without them only the words before the "(" remain.
        if (!com_valores) {
            const std::size_t abre = parte.find('(');
            if (abre != std::string::npos) parte = parte.substr(0, abre + 1);
        }
        linhas.push_back(std::string(Oito_Espacos) + parte + (fim == std::string_view::npos ? "" : ")"));
        inicio = fim == std::string_view::npos ? formula.size() : fim + 1;
    }
    return linhas;
}

void Desenhar_Diagramas(TZCanvas& c, const Textos_Diagramas& t, const fs::path& pasta) {
    // Page format 4, the same format the page is delivered as in Imprimir_Diagramas.
    const int W = Largura_Pagina[4], H = Altura_Pagina[4];
    // Frame: double border, heading band, chart area with its shadow.
    c.Largura_Caneta = 2;
    c.Cor_Caneta = 0;
    c.Cor_Pincel = Cor_Branca;
    c.Retangulo(8, 8, W - 8, H - 12);
    c.Largura_Caneta = 1;
    c.Retangulo(9, 9, W - 9, H - 13);
    c.Cor_Pincel = Cor_RGB(236, 240, 246);
    c.Retangulo(14, 14, 318, 28);
    // The grey shadow is drawn 2 units right and down before the white chart area, so only its
    // right and bottom edges stay visible.
    c.Cor_Caneta = Cor_Cinzenta_Sombra;
    c.Cor_Pincel = Cor_Cinzenta_Sombra;
    c.Retangulo(16, 36, 320, H - 18);
    c.Cor_Caneta = 0;
    c.Cor_Pincel = Cor_Branca;
    c.Retangulo(14, 34, 318, H - 20);

    c.Fonte = "Verdana";
    c.Transparente = true;
    c.Tamanho_Fonte = 14;
    c.Estilo_Fonte = Fonte_Negrito;
    c.EscreverEm(25, 17, Em_1252(Titulo_Diagramas) + t.Assunto);

    // The charts under their captions.
    for (const Caixa_Grafico& k : Caixas) {
        c.Fonte = "Verdana";
        c.Tamanho_Fonte = 9;
        c.Estilo_Fonte = Fonte_Negrito;
        c.EscreverEm(k.x1, k.y1 - 6, Em_1252(k.Legenda));
        c.Largura_Caneta = 1;
        c.Cor_Caneta = Cor_Cinzenta_Sombra;
        c.Cor_Pincel = Cor_Branca;
        c.Retangulo(k.x1 - 1, k.y1 - 1, k.x2 + 1, k.y2 + 1);
        c.Cor_Caneta = 0;
        const fs::path f = Ficheiro_Grafico(pasta, k.Numero);
        std::error_code ec;
        // When the picture file is missing, the box keeps its caption and frame but stays empty.
        if (fs::is_regular_file(f, ec)) {
            c.Imagens_Empacotadas = false;
            c.Imagem(k.x1, k.y1, k.x2, k.y2, f.string());
        }
    }

    // The formulas behind the charts.
    const bool v = t.Numero != 0;
    // Values appear only when t.Numero is nonzero.
    Bloco_Formula(c, 13, "ESFORÇO TRANSVERSO [ Vsd ]", Linhas_Formula_Parentese(t.Corte, v), {22, 27});
    Bloco_Formula(c, 53, "MOMENTOS FLECTORES [ Msd ]", Linhas_Formula_Parentese(t.Momentos, v), {63, 68});
    Bloco_Formula(c, 93, "MOMENTOS FLECTORES [ Msdk ]", Linhas_Formula_Parentese(t.Momentos_K, v),
                  {103, 108});
    // Puts "Fórmula :" before the four parts, so the five lines match the five ys.
    auto partes = [&](std::string_view f) {
        std::vector<std::string> l{Em_1252("Fórmula :")};
        for (auto& s : Linhas_Formula_Partes(f, v))
            l.push_back(std::move(s));
        return l;
    };
    Bloco_Formula(c, 133, "Modo de vibração", partes(t.Vibracao), {143, 148, 153, 158, 163});
    Bloco_Formula(c, 173, "DEFORMADA A LONGO PRAZO", partes(t.Deformada), {183, 188, 193, 198, 203});

    // Foot: the user logo, the company lines, the program line.
    const fs::path logo = Logo_Utilizador();
    if (!logo.empty()) {
        c.Imagens_Empacotadas = false;
        c.Imagem(340, H - 79, 385, H - 62, logo.string());
    }
    auto empresa = std::make_unique<Registo_Utilizador>();
    // When no company record is read, no company lines are printed.
    if (Registo_Empresa(*empresa)) {
        const std::array<std::string_view, 7> linhas = {
            empresa->Nome.Ver(), empresa->Morada1.Ver(), empresa->Morada2.Ver(), empresa->Telefone.Ver(),
            empresa->Fax.Ver(),  empresa->Email.Ver(),   empresa->Site.Ver()};
        constexpr std::array<int, 7> ys = {236, 241, 245, 250, 254, 258, 262};
        // k advances only for printed lines, so empty fields leave no gap, while each field keeps
        // its own font from Fonte[i].
        std::size_t k = 0;
        for (std::size_t i = 0; i < linhas.size(); ++i)
            if (!linhas[i].empty()) Linha_Da_Empresa(c, ys[k++], linhas[i], empresa->Fonte[i]);
    }
    Linha_Programa(c, 13, 45, H - 8);
}

void Imprimir_Diagramas(const Textos_Diagramas& textos, const fs::path& pasta, TReporte& reporte,
                        Apresentacao_Reporte& apresentacao, bool mostrar) {
    Com_Espera(reporte, apresentacao, mostrar, [&] {
        TZCanvas c;
        Desenhar_Diagramas(c, textos, pasta);
        // Page format 4, matching the size used to draw the page.
        Entregar_Pagina(reporte, c, TPagina(4, 0, 0));
    });
    // Once shown, the report no longer needs the chart pictures.
    if (mostrar) Apagar_Graficos(pasta);
    // A page kept for a later caller still needs its pictures: they stay until the private
    // temporary folder goes at exit.
}

} // namespace orvalis
