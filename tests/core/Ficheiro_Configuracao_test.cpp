/*
 * Tests the reader of the configuration text. The text has a [CONFIG] section and then a
 * [PRINCIPAL] section, with one "// key <value>" line for each key in a fixed order. Ler_Texto
 * feeds a string through Ler_Configuracao_Texto into default Valores_Configuracao, so any key that
 * is not taken stays equal to Omissao. Further tests cover colour parsing, the packed file on
 * disk, the manufacturer number file, and the report naming the first line that breaks the
 * expected layout. For the packed files, the tests also check that the plain copy made in a
 * separate folder is removed after reading.
 */
#include "Apoio_Testes.hpp"
#include "core/Ficheiro_Configuracao.hpp"
#include "core/Ficheiro_Empacotado.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

using namespace orvalis;
using namespace orvalis_testes;
namespace fs = std::filesystem;

namespace {

// The first damaged line returned by the reader is dropped here; PrimeiraLinhaDanificada checks
// it.
Valores_Configuracao Ler_Texto(const std::string& texto) {
    std::istringstream entrada(texto);
    Valores_Configuracao v;
    Ler_Configuracao_Texto(entrada, v);
    return v;
}

// Default values, the reference for every key the reader did not take.
const Valores_Configuracao Omissao{};

// Blanks around brackets, keys and values, and CRLF line ends, test the reader's tolerance. The
// byte above 127 checks that Windows-1252 text passes through unchanged.
const char* const Completo = "[CONFIG]\r\n"
                             "// N_Fabricante <1; GENERICO \xC7>\r\n"
                             "// P_Fabricante <Alvena>\r\n"
                             "// P_Path <RES\\>\r\n"
                             "// Lista_Path <Lista\\ , Paineis.KORMOT>\r\n"
                             "// FI_Path <FI\\>\r\n"
                             "// P_Html <index.html>\r\n"
                             "// P_Trabalho <Trabalho\\>\r\n"
                             " [ PRINCIPAL ] \r\n"
                             "// FICON <Icone.KORMOP>\r\n"
                             "// CorF <10, 20, 30>\r\n"
                             "// CorB <200,210,220>\r\n"
                             "// I_Banner1 <b1.KORMOG, www.exemplo.pt>\r\n"
                             "// I_Banner2 <b2.KORMOG,www.dois.pt>\r\n"
                             "// I_Banner3 <b3.KORMOG>\r\n";

} // namespace

TEST(Ficheiro_Configuracao, LeTodasAsChavesPelaOrdem) {
    const auto v = Ler_Texto(Completo);
    // The value "1; GENERICO …" splits at the semicolon into a number and a name, each without
    // blanks.
    EXPECT_EQ(v.N_Fabricante_Numero, "1");
    EXPECT_EQ(v.N_Fabricante_Nome, "GENERICO\xC7"); // blanks removed, Windows-1252 kept
    EXPECT_EQ(v.P_Fabricante, "Alvena");
    EXPECT_EQ(v.P_Path, "RES\\");
    EXPECT_EQ(v.Lista_Path_Pasta, "Lista\\");
    EXPECT_EQ(v.Lista_Path_Ficheiro, "Paineis.KORMOT");
    EXPECT_EQ(v.FI_Path, "FI\\");
    EXPECT_EQ(v.P_Html, "index.html");
    EXPECT_EQ(v.P_Trabalho, "Trabalho\\");
    EXPECT_EQ(v.FICON, "Icone.KORMOP");
    // Colours lose their inner blanks.
    EXPECT_EQ(v.CorF, "10,20,30");
    EXPECT_EQ(v.CorB, "200,210,220");
    EXPECT_EQ(v.I_Banner[0].Imagem, "b1.KORMOG");
    EXPECT_EQ(v.I_Banner[0].Endereco, "http://www.exemplo.pt");
    EXPECT_EQ(v.I_Banner[1].Endereco, "http://www.dois.pt");
    EXPECT_EQ(v.I_Banner[2].Imagem, "b3.KORMOG");
    EXPECT_EQ(v.I_Banner[2].Endereco, "");
    // The same text with LF line ends reads the same.
    std::string lf = Completo;
    // Removes every CR so the same text can be read again with LF line ends only.
    for (auto p = lf.find('\r'); p != std::string::npos; p = lf.find('\r'))
        lf.erase(p, 1);
    const auto w = Ler_Texto(lf);
    EXPECT_EQ(w.P_Path, v.P_Path);
    EXPECT_EQ(w.I_Banner[1].Endereco, v.I_Banner[1].Endereco);
}

TEST(Ficheiro_Configuracao, PrimeiraLinhaQueNaoEConfig) {
    // Without "[CONFIG]" the next line is the [PRINCIPAL] section line.
    const auto v = Ler_Texto("[OUTRA]\n[PRINCIPAL]\n//FICON<logo.KORMOP>\n//CorF<1,2,3>\n");
    EXPECT_EQ(v.P_Fabricante, Omissao.P_Fabricante);
    EXPECT_EQ(v.N_Fabricante_Numero, Omissao.N_Fabricante_Numero);
    EXPECT_EQ(v.FICON, "logo.KORMOP");
    EXPECT_EQ(v.CorF, "1,2,3");
    EXPECT_EQ(v.CorB, Omissao.CorB);

    // A normal file with a damaged first line: its [CONFIG] keys sit where [PRINCIPAL] is
    // expected, so nothing is taken.
    std::string danificado = Completo;
    danificado.replace(0, 8, "[C0NFIG]");
    const auto w = Ler_Texto(danificado);
    EXPECT_EQ(w.P_Path, Omissao.P_Path);
    EXPECT_EQ(w.FICON, Omissao.FICON);
    EXPECT_EQ(w.CorF, Omissao.CorF);
}

TEST(Ficheiro_Configuracao, LinhasInesperadasFicamComOValorPorOmissao) {
    const auto v = Ler_Texto("[CONFIG]\n"
                             "//N_Fabricante<3;ALVENA>\n"
                             "//Outra<Valor>\n"      // in place of P_Fabricante
                             "//P_Path<RES/dados>\n" // a "/" in the value hides the key
                             "//Lista_Path<Lista\\,L.KORMOT>\n"
                             "\n" // FI_Path line missing
                             "//P_Html<h>\n"
                             "//P_Trabalho<T\\>\n"
                             "[PRINCIPAL]\n"
                             "//FICON<f>\n"
                             "//CorF<300,0,0>\n" // not a colour
                             "//CorB<1,2>\n"     // not a colour
                             "//I_Banner1<i1,www.um.pt>\n");
    // A wrong key or a missing line costs only that value; the reader moves on to the next
    // expected key.
    EXPECT_EQ(v.N_Fabricante_Numero, "3");
    EXPECT_EQ(v.N_Fabricante_Nome, "ALVENA");
    EXPECT_EQ(v.P_Fabricante, Omissao.P_Fabricante);
    EXPECT_EQ(v.P_Path, Omissao.P_Path);
    EXPECT_EQ(v.Lista_Path_Ficheiro, "L.KORMOT"); // reading goes on with the next key
    EXPECT_EQ(v.FI_Path, Omissao.FI_Path);
    EXPECT_EQ(v.P_Trabalho, "T\\");
    EXPECT_EQ(v.FICON, "f");
    EXPECT_EQ(v.CorF, Omissao.CorF);
    EXPECT_EQ(v.CorB, Omissao.CorB);
    EXPECT_EQ(v.I_Banner[0].Endereco, "http://www.um.pt");
    // The text stops after I_Banner1, so the later banners keep their defaults.
    EXPECT_EQ(v.I_Banner[1].Imagem, Omissao.I_Banner[1].Imagem); // the text ended early
}

TEST(Ficheiro_Configuracao, Cores) {
    // "r,g,b" becomes r + (g << 8) + (b << 16); 192 is 0xC0, so each byte is 0xC0.
    EXPECT_EQ(Ler_Cor("192,192,192"), 0xC0C0C0u);
    EXPECT_EQ(Ler_Cor("255,0,0"), 0x0000FFu); // red in the low byte
    EXPECT_EQ(Ler_Cor("0,0,255"), 0xFF0000u);
    // Refused inputs: the wrong count of parts, values outside 0..255, signs, letters, empty
    // fields, more than three digits, and decimals.
    for (const char* mau :
         {"", "1,2", "1,2,3,4", "256,0,0", "-1,0,0", "a,b,c", "1,,3", "0001,2,3", "1.5,2,3"})
        EXPECT_FALSE(Ler_Cor(mau)) << mau;
}

TEST(Ficheiro_Configuracao, FicheiroEmpacotadoEMensagens) {
    Pasta_Temporaria pasta, copias;
    Valores_Configuracao v;
    v.P_Path = "antigo";

    // Missing: the message, and every value back to its default.
    auto r = Ler_Configuracao(pasta / "CONFIG.KORMOT", copias.Caminho, v);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Mensagem, std::string(Mensagem_Configuracao_Removida));
    EXPECT_EQ(v.P_Path, Omissao.P_Path);

    // Present but damaged: no plain copy could be made.
    std::ofstream(pasta / "CONFIG.KORMOT", std::ios::binary) << "[CONFIG]\n";
    r = Ler_Configuracao(pasta / "CONFIG.KORMOT", copias.Caminho, v);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Mensagem, std::string(Mensagem_Configuracao_Nao_Criada));

    // Read, found without regard to case, and its plain copy removed at once.
    Empacotar_Texto(pasta / "CONFIG.KORMOT", Completo);
    r = Ler_Configuracao(pasta / "config.kormot", copias.Caminho, v);
    EXPECT_TRUE(r.Ok);
    EXPECT_EQ(r.Mensagem, "");
    EXPECT_EQ(v.P_Fabricante, "Alvena");
    EXPECT_TRUE(fs::is_empty(copias.Caminho));
    EXPECT_FALSE(fs::exists(pasta / "CONFIG.TXT"));
}

TEST(Ficheiro_Configuracao, NumeroDoFabricante) {
    struct Caso {
        const char* texto;
        int numero;
    };
    // Only a first line with the lower-case key and a whole number from 1 to 40 counts, and blanks
    // inside the digits are dropped. Anything else, including overflow, gives 1.
    const Caso casos[] = {
        {"//numero<7>\n", 7},
        {"// numero < 1 2 >\r\n", 12},
        {"//numero<40>", 40},
        {"//numero<0>\n", 1},
        {"//numero<41>\n", 1},
        {"//numero<-3>\n", 1},
        {"//numero<abc>\n", 1},
        {"//numero<2.5>\n", 1},
        {"//Numero<7>\n", 1},
        {"//outra<7>\n", 1},
        {"\n//numero<7>\n", 1},
        {"", 1},
        {"//numero<99999999999999999999>\n", 1},
    };
    for (const auto& c : casos) {
        std::istringstream entrada(c.texto);
        EXPECT_EQ(Ler_Numero_Fabricante_Texto(entrada), c.numero) << c.texto;
    }

    Pasta_Temporaria pasta, copias;
    // A missing file also gives 1.
    EXPECT_EQ(Ler_Numero_Fabricante(pasta / "Pconfig.KORMOT", copias.Caminho), 1);
    Empacotar_Texto(pasta / "Pconfig.KORMOT", "//numero<5>\r\n");
    EXPECT_EQ(Ler_Numero_Fabricante(pasta / "PCONFIG.KORMOT", copias.Caminho), 5);
    EXPECT_TRUE(fs::is_empty(copias.Caminho));
}

// The first line that does not hold what its place expects is named; a file that only ends early
// is not damaged.
TEST(Ficheiro_Configuracao, PrimeiraLinhaDanificada) {
    const std::string bom = "[CONFIG]\n//N_Fabricante<1;G>\n//P_Fabricante<TARSA>\n//P_Path<RES\\>\n"
                            "//Lista_Path<Lista\\,P.txt>\n//FI_Path<>\n//P_Html<>\n//P_Trabalho<>\n"
                            "[PRINCIPAL]\n//FICON<>\n";
    struct Caso {
        std::string Texto;
        int Linha; // 0: sound
        std::string Esperado;
    };
    // A text that only ends early, or is empty, counts as sound; line numbers count from 1.
    const Caso casos[] = {
        {bom, 0, ""},
        {bom.substr(0, bom.find("//P_Path")), 0, ""},
        {"", 0, ""},
        {"\x7f\x45LF\x02\x01\x01garbage\n\x00\x00\n", 1, "[CONFIG]"},
        {"[CONFIG]\n//N_Fabricante<1;G>\n//P_Fabr#\xE7x<TARSA>\n", 3, "P_Fabricante"},
        {"[CONFIG]\n//N_Fabricante<1;G>\n//P_Fabricante<TARSA>\n//P_Path<RES\\>\n//Lista_Path<L\\,P>\n"
         "//FI_Path<>\n//P_Html<>\n//P_Trabalho<>\n[PRINCIPA",
         9, "[PRINCIPAL]"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        std::istringstream entrada(c.Texto);
        Valores_Configuracao v;
        const auto falta = Ler_Configuracao_Texto(entrada, v);
        if (c.Linha == 0) {
            // The result converts to false when no line is damaged, and then Linha is not read.
            EXPECT_FALSE(falta) << falta->Linha;
            continue;
        }
        ASSERT_TRUE(falta);
        EXPECT_EQ(falta->Linha, c.Linha);
        EXPECT_EQ(falta->Esperado, c.Esperado);
    }
}
