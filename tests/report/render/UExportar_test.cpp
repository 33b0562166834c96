/*
 * Checks exporting report pages to picture and PDF files, and printing one page onto a paper
 * target. The tests share Reporte_Exemplo, a two-page report with an upright type 1 page and a
 * type 4 page. After each export they confirm sizes in pixels or points, header fields and folder
 * contents. The external tools pdfinfo and pdftotext are run through Saida_De to read the PDF
 * back, and the PDF test is skipped when they are absent.
 */
#include "Apoio_Render.hpp"
#include "Apoio_Testes.hpp"
#include "core/Codificacao.hpp"
#include "report/render/Impressao.hpp"
#include "report/render/UExportar.hpp"

#include <QPdfWriter>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <regex>

using namespace orvalis;
using namespace orvalis_testes;
namespace fs = std::filesystem;

namespace {

// Reads a little-endian 32-bit signed value at pos, as stored in BMP headers. The string must hold
// at least pos + 4 bytes.
std::int32_t Int32_Em(const std::string& bytes, std::size_t pos) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
    return static_cast<std::int32_t>(v);
}

std::vector<std::string> Ficheiros(const fs::path& pasta) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(pasta))
        r.push_back(e.path().filename().string());
    // Sorted so the listing compares equal whatever order the directory returns.
    std::sort(r.begin(), r.end());
    return r;
}

// Standard output of a command; nullopt when it cannot be run.
std::optional<std::string> Saida_De(const std::string& comando) {
    // The command runs through the shell with its error output discarded. A non-zero exit status
    // also gives nullopt, which lets command -v act as a presence test.
    FILE* p = popen((comando + " 2>/dev/null").c_str(), "r");
    if (p == nullptr) return std::nullopt;
    std::string r;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0)
        r.append(buf.data(), n);
    if (pclose(p) != 0) return std::nullopt;
    return r;
}

TReporte Reporte_Exemplo() {
    TZCanvas c;
    c.Fonte = "Arial";
    c.Tamanho_Fonte = 14;
    c.EscreverEm(20, 20, Utf8_Para_Win1252("Verificação da laje mista"));
    c.Linha(10, 10, 200, 10);
    TReporte r;
    r.AdicionarPagina(Pagina_De(c, 1));
    // Clearing the canvas keeps the first page's commands off the second page.
    c.LimparComandos();
    c.EscreverEm(30, 30, Utf8_Para_Win1252("Página horizontal A3"));
    r.AdicionarPagina(Pagina_De(c, 4));
    return r;
}

} // namespace

TEST(UExportar, Bitmap_A4_A_150_dpi_Com_Resolucao_No_Cabecalho) {
    Garantir_Aplicacao();
    Pasta_Temporaria pasta;
    const TReporte r = Reporte_Exemplo();
    const QImage imagem = Desenhar_Pagina_Imagem(r, 1, 150);
    // At 150 dpi, 210 mm is 1240.2 pixels and 297 mm is 1753.9, giving 1240 by 1754.
    EXPECT_EQ(imagem.width(), 1240);
    EXPECT_EQ(imagem.height(), 1754);
    // Page numbers start at 1, so 0 and 3 fall outside this two-page report and give a null image.
    EXPECT_TRUE(Desenhar_Pagina_Imagem(r, 3, 150).isNull());
    EXPECT_TRUE(Desenhar_Pagina_Imagem(r, 0, 150).isNull());

    // The name typed is written as typed (a point in a folder or file name cuts nothing); the file
    // chosen is replaced, nothing else is left.
    const fs::path pasta_com_ponto = pasta / "obra.2024";
    fs::create_directories(pasta_com_ponto);
    Escrever_Ficheiro(pasta_com_ponto / "laje.final.bmp", "antigo");
    fs::path gravado;
    Resultado feito =
        Exportar_Pagina(r, 1, pasta_com_ponto / "laje.final.bmp", Formato_Imagem::Bitmap, 150, 24, &gravado);
    ASSERT_TRUE(feito) << feito.Mensagem;
    EXPECT_EQ(gravado, pasta_com_ponto / "laje.final.bmp");
    EXPECT_EQ(Ficheiros(pasta_com_ponto), std::vector<std::string>{"laje.final.bmp"});

    const std::string bmp = Ler_Ficheiro(gravado);
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(Int32_Em(bmp, 18), 1240);
    EXPECT_EQ(Int32_Em(bmp, 22), 1754);
    // Offsets 38 and 42 hold the resolution in pixels per metre: 150 / 0.0254 = 5905.5, stored as
    // 5906.
    EXPECT_EQ(Int32_Em(bmp, 38), 5906);
    EXPECT_EQ(Int32_Em(bmp, 42), 5906);

    feito = Exportar_Pagina(r, 2, pasta / "folha", Formato_Imagem::Jpeg, 75, 32, &gravado);
    ASSERT_TRUE(feito) << feito.Mensagem;
    EXPECT_EQ(gravado, pasta / "folha.jpeg"); // no extension typed: the filter's
    const QImage jpeg(QString::fromStdString(gravado.string()));
    EXPECT_EQ(jpeg.width(), 1240); // A3 turned, 420 mm at 75 dpi
    // At 75 dpi, 297 mm is 876.9 pixels, so the page is 877 rows high.
    EXPECT_EQ(jpeg.height(), 877);
}

TEST(UExportar, Falha_Nao_Deixa_Ficheiro) {
    Garantir_Aplicacao();
    Pasta_Temporaria pasta;
    const TReporte r = Reporte_Exemplo();
    const Resultado imagem =
        Exportar_Pagina(r, 1, pasta / "nao_existe" / "x.bmp", Formato_Imagem::Bitmap, 75, 24);
    EXPECT_FALSE(imagem);
    EXPECT_FALSE(imagem.Mensagem.empty());
    // Both a missing folder and a report without pages make the PDF export fail.
    EXPECT_FALSE(Exportar_PDF(r, pasta / "nao_existe" / "x.pdf"));
    EXPECT_FALSE(Exportar_PDF(TReporte{}, pasta / "vazio.pdf"));
    // A failed export must leave no partial file anywhere in the folder.
    EXPECT_TRUE(Ficheiros(pasta.Caminho).empty());
}

TEST(UExportar, PDF_Uma_Pagina_Por_Pagina_Com_O_Seu_Papel_E_Texto_Seleccionavel) {
    Garantir_Aplicacao();
    if (!Saida_De("command -v pdfinfo") || !Saida_De("command -v pdftotext"))
        GTEST_SKIP() << "sem poppler-utils";
    Pasta_Temporaria pasta;
    const fs::path pdf = pasta / "reporte.pdf";
    const Resultado feito = Exportar_PDF(Reporte_Exemplo(), pdf);
    ASSERT_TRUE(feito) << feito.Mensagem;
    EXPECT_EQ(Ficheiros(pasta.Caminho), std::vector<std::string>{"reporte.pdf"});

    const auto info = Saida_De("pdfinfo -f 1 -l 9 " + pdf.string());
    ASSERT_TRUE(info);
    EXPECT_TRUE(std::regex_search(*info, std::regex(R"(Pages:\s+2\n)"))) << *info;
    const std::regex tamanho(R"(Page\s+(\d+) size:\s+([\d.]+) x ([\d.]+) pts)");
    std::vector<std::pair<double, double>> paginas;
    for (std::sregex_iterator i(info->begin(), info->end(), tamanho), fim; i != fim; ++i)
        paginas.emplace_back(std::stod((*i)[2]) * 25.4 / 72, std::stod((*i)[3]) * 25.4 / 72);
    ASSERT_EQ(paginas.size(), 2u) << *info;
    EXPECT_NEAR(paginas[0].first, 210, 0.2);
    EXPECT_NEAR(paginas[0].second, 297, 0.2);
    EXPECT_NEAR(paginas[1].first, 420, 0.2);
    EXPECT_NEAR(paginas[1].second, 297, 0.2);

    const auto texto = Saida_De("pdftotext " + pdf.string() + " -");
    ASSERT_TRUE(texto);
    EXPECT_NE(texto->find("Verificação da laje mista"), std::string::npos) << *texto;
    EXPECT_NE(texto->find("Página horizontal A3"), std::string::npos) << *texto;
}

TEST(Impressao, Uma_Pagina_Numa_Impressora_Com_Papel_Dos_Alvos_1_A_4) {
    Garantir_Aplicacao();
    Pasta_Temporaria pasta;
    const TReporte r = Reporte_Exemplo();
    QPdfWriter impressora(QString::fromStdString((pasta / "impressao.pdf").string()));
    impressora.setResolution(300);
    // An out-of-range page or target prints nothing and returns 0, while the valid calls below
    // return 1.
    EXPECT_EQ(Imprimir_Pagina(impressora, r, 3, 1, 1), 0) << "página fora do reporte";
    EXPECT_EQ(Imprimir_Pagina(impressora, r, 1, 18, 1), 0) << "alvo fora de 1 a 17";

    // An upright A4 page on target 2 (A4 turned): turned paper, printed once.
    EXPECT_EQ(Imprimir_Pagina(impressora, r, 1, 2, 1), 1);
    EXPECT_EQ(impressora.pageLayout().orientation(), QPageLayout::Landscape);
    // A turned A3 page on target 3: upright A3.
    EXPECT_EQ(Imprimir_Pagina(impressora, r, 2, 3, 1), 1);
    EXPECT_EQ(impressora.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(impressora.pageLayout().pageSize().id(), QPageSize::A3);
}
