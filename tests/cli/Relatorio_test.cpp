/*
 * Runs "orvalis relatorio script" on a report script written as Windows-1252 with CR LF line ends.
 * The tests check the JSON listing of pages and commands, BMP, PNG and JPEG images with their
 * size, resolution and pixel colour, and the PDF. They also check the exit statuses and messages
 * of failures. Gravar_Script builds the script from UTF-8 lines, and Ler_Bitmap with Bitmap::Pixel
 * reads a BMP back. A failing run must leave existing outputs byte for byte and create no new
 * file.
 */
#include "Correr_Orvalis.hpp"
#include "core/Codificacao.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <utility>
#include <vector>

using namespace orvalis_testes;

namespace {

// A report script from UTF-8 lines: Windows-1252 text with CR LF line ends.
void Gravar_Script(const std::filesystem::path& p, const std::vector<std::string>& linhas) {
    std::string texto;
    for (const auto& l : linhas)
        texto += orvalis::Utf8_Para_Win1252(l) + "\r\n";
    Escrever_Ficheiro(p, texto);
}

// Two pages: an A4 upright one with a body block, a red line and a text, then an A3 turned one.
const std::vector<std::string> Script_Duas_Paginas{
    "[REPORT]",
    "[CONFIG]",
    "[TP]1;",
    "[TH]2;",
    "[TF]3;",
    "[FONTES]",
    "1//Arial;",
    "[END FONTES]",
    "[END CONFIG]",
    "[PAGE]",
    "[MLEFT]10;",
    "[MTOP]20;",
    "[MRIGHT]200;",
    "[MBOTTOM]280;",
    "[FONT]1;",
    "[FSIZE]12;",
    "[FSTYLE]B,I;",
    "[TRANSPARENTE]S;",
    "[CURSOR]5,5;",
    "[TX]Verificação;",
    "[PCOLOR]255,0,0;",
    "[PSIZE]20;",
    "[LINE]10,80,180,80;",
    "[RECT]10,100,50,120,90;",
    "[END PAGE]",
    "[CONFIG]",
    "[TP]4;",
    "[TH]0;",
    "[TF]0;",
    "[END CONFIG]",
    "[PAGE]",
    "[LINE]0,0,10,10;",
    "[END PAGE]",
    "[END REPORT]",
};

// Header values of a BMP file with its raw bytes; the sizes stay 0 when Ler_Bitmap finds no BMP.
struct Bitmap {
    int Largura = 0, Altura = 0, Ppm_X = 0, Ppm_Y = 0;
    std::string Bytes;
    // Colour of a pixel of a 24-bit bottom-up bitmap as r, g, b.
    std::array<int, 3> Pixel(int x, int y) const {
        // Offset of the pixel array, taken from the low 16 bits of the 32-bit field at header byte
        // 10.
        const std::size_t inicio =
            static_cast<unsigned char>(Bytes[10]) | static_cast<unsigned char>(Bytes[11]) << 8;
        // Rows are padded to a multiple of 4 bytes: width 3 gives 9 + 3 = 12 & ~3 = 12; width 1240
        // gives 3720.
        const std::size_t linha = (static_cast<std::size_t>(Largura) * 3 + 3) & ~std::size_t{3};
        // Rows are stored bottom-up, so row y counted from the top sits at index Altura - 1 - y.
        const std::size_t p =
            inicio + linha * static_cast<std::size_t>(Altura - 1 - y) + 3 * static_cast<std::size_t>(x);
        // Pixels are stored blue, green, red; the order is reversed to return r, g, b.
        return {static_cast<unsigned char>(Bytes[p + 2]), static_cast<unsigned char>(Bytes[p + 1]),
                static_cast<unsigned char>(Bytes[p])};
    }
};

Bitmap Ler_Bitmap(const std::filesystem::path& p) {
    Bitmap b;
    b.Bytes = Ler_Ficheiro(p);
    // A short file or one without the "BM" signature keeps zero sizes, so the size checks fail
    // instead of reading past the end.
    if (b.Bytes.size() < 54 || b.Bytes.compare(0, 2, "BM") != 0) return b;
    // Reads a little-endian 32-bit field.
    auto int32 = [&](std::size_t pos) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b.Bytes[pos + i])) << (8 * i);
        return static_cast<int>(v);
    };
    // In the info header, width and height sit at bytes 18 and 22, and horizontal and vertical
    // pixels per metre at 38 and 42.
    b.Largura = int32(18);
    b.Altura = int32(22);
    b.Ppm_X = int32(38);
    b.Ppm_Y = int32(42);
    return b;
}

std::string Q(const std::filesystem::path& p) {
    return Aspas(p.string());
}

} // namespace

TEST(Comando_Relatorio, Listar_Em_Json_Paginas_E_Comandos_No_Papel) {
    Pasta_Temporaria pasta;
    Gravar_Script(pasta / "r.RepK", Script_Duas_Paginas);
    const Resultado_Programa r = Correr("relatorio script " + Q(pasta / "r.RepK") + " --listar --json");
    ASSERT_EQ(r.Estado, 0) << r.Saida;
    // With exceptions off, invalid JSON gives a discarded value, so the failure prints the
    // program's output instead of throwing.
    const auto j = nlohmann::json::parse(r.Saida, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << r.Saida;
    const auto& paginas = j.at("paginas");
    ASSERT_EQ(paginas.size(), 2u);

    const auto& p1 = paginas[0];
    EXPECT_EQ(p1["tipo"], 1);
    EXPECT_EQ(p1["cabecalho"], 2);
    EXPECT_EQ(p1["rodape"], 3);
    // The body block is the MLEFT, MTOP, MRIGHT and MBOTTOM values in that order.
    EXPECT_EQ(p1["corpo"], nlohmann::json({10, 20, 200, 280}));
    ASSERT_EQ(p1["comandos"].size(), 3u);
    // The text comes first: CURSOR 5,5 plus the body's left and top edges 10,20 gives 15,25.
    const auto& texto = p1["comandos"][0];
    EXPECT_EQ(texto["tipo"], "Texto");
    EXPECT_EQ(texto["texto"], "Verificação");
    EXPECT_EQ(texto["fonte"], "Arial");
    EXPECT_EQ(texto["tamanho_fonte"], 12);
    EXPECT_EQ(texto["estilo_fonte"], nlohmann::json({"B", "I"}));
    EXPECT_EQ(texto["transparente"], true);
    EXPECT_EQ(texto["x1"], 15); // shifted by the body block's left and top edges
    EXPECT_EQ(texto["y1"], 25);
    const auto& linha = p1["comandos"][1];
    EXPECT_EQ(linha["tipo"], "Linha");
    EXPECT_EQ(linha["cor_caneta"], 255); // red in the low byte
    EXPECT_EQ(linha["largura_caneta"], 20);
    EXPECT_EQ(linha["x1"], 20);
    EXPECT_EQ(linha["y1"], 100);
    EXPECT_EQ(linha["x2"], 190);
    EXPECT_EQ(linha["y2"], 100);
    const auto& rect = p1["comandos"][2];
    EXPECT_EQ(rect["tipo"], "Retangulo");
    EXPECT_EQ(rect["angulo"], 90);
    // The rectangle carries every field of a command, including fields its script line never sets.
    for (const char* chave : {"p1", "p2", "cor_fonte", "estilo_caneta", "cor_pincel", "sombra", "cor_sombra",
                              "imagem", "empacotada"})
        EXPECT_TRUE(rect.contains(chave)) << chave;

    EXPECT_EQ(paginas[1]["tipo"], 4);
    // Page 2 has no margin lines, so it has no body block and "corpo" is null.
    EXPECT_TRUE(paginas[1]["corpo"].is_null());
}

TEST(Comando_Relatorio, Imagens_Com_Resolucao_Pagina_E_Preto_E_Branco) {
    Pasta_Temporaria pasta;
    Gravar_Script(pasta / "r.RepK", Script_Duas_Paginas);
    const std::string script = "relatorio script " + Q(pasta / "r.RepK");

    // 600 dpi is exported at 300: an A4 page of 2480 x 3508 pixels, 11811 pixels per metre.
    ASSERT_EQ(Correr(script + " -o " + Q(pasta / "a4.bmp") + " --dpi 600").Estado, 0);
    // At 300 dpi, 210 mm gives ≈ 2480.3 → 2480 and 297 mm gives ≈ 3507.9 → 3508; 300 / 0.0254 ≈
    // 11811 pixels per metre.
    const Bitmap a4 = Ler_Bitmap(pasta / "a4.bmp");
    EXPECT_EQ(a4.Largura, 2480);
    EXPECT_EQ(a4.Altura, 3508);
    EXPECT_EQ(a4.Ppm_X, 11811);
    EXPECT_EQ(a4.Ppm_Y, 11811);

    // The red line at y = 100 mm, in colour and in black and white (grey 143).
    ASSERT_EQ(Correr(script + " -o " + Q(pasta / "cor.bmp") + " --dpi 75").Estado, 0);
    ASSERT_EQ(Correr(script + " -o " + Q(pasta / "pb.bmp") + " --dpi 75 --pb").Estado, 0);
    // x = 75000 / 254 = 295 by integer division, and y = 295.28 + 0.5 → 295. The line runs from x
    // 20 to 190 mm at y 100 mm, so 100 mm lies on it.
    const int x = 100 * 75 * 10 / 254, y = static_cast<int>(100 * 75 / 25.4 + 0.5);
    EXPECT_EQ(Ler_Bitmap(pasta / "cor.bmp").Pixel(x, y), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Ler_Bitmap(pasta / "pb.bmp").Pixel(x, y), (std::array<int, 3>{143, 143, 143}));

    // Page 2 is A3 turned: 420 x 297 mm at 75 dpi.
    ASSERT_EQ(Correr(script + " -o " + Q(pasta / "a3.bmp") + " --dpi 75 --pagina 2").Estado, 0);
    const Bitmap a3 = Ler_Bitmap(pasta / "a3.bmp");
    EXPECT_EQ(a3.Largura, 1240);
    // At 75 dpi, 420 mm gives ≈ 1240.2 → 1240 and 297 mm gives ≈ 876.97 → 877.
    EXPECT_EQ(a3.Altura, 877);

    // The format follows the extension; only the signatures are checked: "PNG" at bytes 1 to 3,
    // and FF D8 at the start of a JPEG.
    ASSERT_EQ(Correr(script + " -o " + Q(pasta / "p.png")).Estado, 0);
    EXPECT_EQ(Ler_Ficheiro(pasta / "p.png").substr(1, 3), "PNG");
    ASSERT_EQ(Correr(script + " -o " + Q(pasta / "p.jpeg")).Estado, 0);
    EXPECT_EQ(Ler_Ficheiro(pasta / "p.jpeg").substr(0, 2), "\xFF\xD8");
}

TEST(Comando_Relatorio, PDF_Com_Todas_As_Paginas_E_Erro_Do_Script_Nao_Toca_Na_Saida) {
    Pasta_Temporaria pasta;
    Gravar_Script(pasta / "r.RepK", Script_Duas_Paginas);
    ASSERT_EQ(Correr("relatorio script " + Q(pasta / "r.RepK") + " -o " + Q(pasta / "r.pdf")).Estado, 0);
    const std::string bom = Ler_Ficheiro(pasta / "r.pdf");
    EXPECT_EQ(bom.substr(0, 5), "%PDF-");

    // FONT 9 on the second page is outside the font list: the script fails after one page, and
    // neither an existing output (in any format) is replaced nor a new one made.
    std::vector<std::string> com_erro = Script_Duas_Paginas;
    // end() - 3 places the line before "[LINE]0,0,10,10;", "[END PAGE]" and "[END REPORT]", that
    // is, inside the second page.
    com_erro.insert(com_erro.end() - 3, "[FONT]9;");
    Gravar_Script(pasta / "e.RepK", com_erro);
    // A PNG made from the good script gives an existing output in a second format.
    ASSERT_EQ(Correr("relatorio script " + Q(pasta / "r.RepK") + " -o " + Q(pasta / "r.png")).Estado, 0);
    const std::string png = Ler_Ficheiro(pasta / "r.png");
    // Two existing outputs and one new path; an empty "antes" means the file must not exist
    // afterwards.
    for (const auto& [saida, antes] : {std::pair{pasta / "r.pdf", bom}, std::pair{pasta / "r.png", png},
                                       std::pair{pasta / "novo.pdf", std::string()}}) {
        const Resultado_Programa r = Correr("relatorio script " + Q(pasta / "e.RepK") + " -o " + Q(saida),
                                            Como_Correr{{}, Destino_Erros::A_Parte});
        EXPECT_EQ(r.Estado, 1);
        // The message names the script file and a line.
        EXPECT_NE(r.Erros.find("e.RepK"), std::string::npos) << r.Erros;
        EXPECT_NE(r.Erros.find("linha"), std::string::npos) << r.Erros;
        if (antes.empty()) {
            EXPECT_FALSE(std::filesystem::exists(saida)) << saida;
        } else {
            EXPECT_TRUE(Ler_Ficheiro(saida) == antes) << saida; // byte for byte
        }
    }
    std::vector<std::string> ficheiros;
    for (const auto& f : std::filesystem::directory_iterator(pasta.Caminho))
        ficheiros.push_back(f.path().filename().string());
    std::sort(ficheiros.begin(), ficheiros.end());
    // Sorted because directory_iterator order is unspecified; an exact list also proves that no
    // temporary or partial file was left.
    EXPECT_EQ(ficheiros, (std::vector<std::string>{"e.RepK", "r.RepK", "r.pdf", "r.png"}));
}

TEST(Comando_Relatorio, Erros_Do_Utilizador_E_De_Uso) {
    Pasta_Temporaria pasta;
    Gravar_Script(pasta / "r.RepK", Script_Duas_Paginas);
    const std::string script = "relatorio script " + Q(pasta / "r.RepK");
    struct Caso {
        std::string argumentos;
        int estado;
        std::string mensagem;
    };
    // Status 1 for a missing script, a page that does not exist, an unknown extension or a folder
    // that cannot be written; status 2 for a missing -o or an unaccepted --dpi. The empty message
    // matches any text, since find("") returns 0.
    const std::vector<Caso> casos{
        {"relatorio script " + Q(pasta / "nao_existe.RepK") + " -o " + Q(pasta / "x.pdf"), 1,
         "Falta o ficheiro"},
        {script + " -o " + Q(pasta / "x.png") + " --pagina 3", 1, "não existe"},
        {script + " -o " + Q(pasta / "x.gif"), 1, "Extensão desconhecida"},
        {script + " -o " + Q(pasta / "nao_existe" / "x.pdf"), 1, "Não foi possível gravar"},
        {script, 2, "-o"},
        {script + " -o " + Q(pasta / "x.png") + " --dpi 100", 2, ""},
    };
    for (const Caso& c : casos) {
        const Resultado_Programa r = Correr(c.argumentos, Como_Correr{{}, Destino_Erros::A_Parte});
        EXPECT_EQ(r.Estado, c.estado) << c.argumentos << "\n" << r.Erros;
        EXPECT_NE(r.Erros.find(c.mensagem), std::string::npos) << c.argumentos << "\n" << r.Erros;
    }
    // Nothing is left behind by the failed writes.
    std::vector<std::string> ficheiros;
    for (const auto& e : std::filesystem::directory_iterator(pasta.Caminho))
        ficheiros.push_back(e.path().filename().string());
    // A single file needs no sort; none of the failed runs created x.pdf, x.png or x.gif.
    EXPECT_EQ(ficheiros, std::vector<std::string>{"r.RepK"});
}
