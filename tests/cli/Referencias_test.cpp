// The stored reference outputs: the recorded drawing commands of every report document and the
// design results of the example projects, made again by the built program and compared with the
// files in tests/documents/referencias/ and tests/cli/referencias/. The outputs made here are kept
// in the build folder (referencias/) for a look after a failure.
//
// "make referencias" runs these tests with ORVALIS_RENOVAR_REFERENCIAS=1: each output then
// replaces its stored reference, and a stored reference no case makes any more is removed. An
// intended change to a document or a verdict renews its reference in the same commit.
//
// The runs depend on nothing of the machine but the fonts the set-up installs: the program root
// is the build's own data tree, the user folder, home and configuration folders are fresh and
// empty (no company record, no font settings of the user), the locale is C.UTF-8. No document
// prints the date of the day or the project file's path, so the references hold on any day.
//
// Every document is made twice: under the pinned font configuration of the tests, which sees only
// the faces the set-up installs, and under the machine's own configuration, which sees every font
// the machine has (the set-up installs Ghostscript's fonts too, whose "Symbol" and Times-like faces
// are what a font configuration picks first on an engineer's machine). Both must give the stored
// reference: a report never leaves a face to the machine's choice.
#include "Correr_Orvalis.hpp"
#include "Referencias.hpp"
#include "core/Sha256.hpp"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace orvalis_testes;
namespace fs = std::filesystem;

namespace {

// The example projects, made by "orvalis nova" (and "dimensionar --escolher" for a chosen type).
// {ANTES} names the project a later command line starts from.
struct Projecto_Exemplo {
    std::string Nome;
    std::vector<std::string> Comandos; // run in order; {SAIDA} is the project file, {ANTES} the previous one
};

const std::vector<Projecto_Exemplo> Projectos = {
    {"um_tramo",
     {"nova -o {SAIDA} --identificacao 'Moradia em Gaia' --localizacao 'Piso 1, sala' --designacao 'Laje L1' "
      "--observacao1 'Vão único apoiado' --l1 4.2 --categoria 1 --betonilha 2"}},
    // Both spans loaded with every kind of load: a category of the table and one of the user, screeds
    // with a proposed load changed, partition walls and a transverse wall in each span.
    {"dois_tramos",
     {"nova -o {SAIDA} --identificacao 'Escritórios Boavista' --localizacao 'Piso 3' --designacao 'Laje L7' "
      "--observacao1 'Dois tramos' --observacao2 'Encastramentos parciais' --observacao3 'Cargas em ambos' "
      "--l1 3.4 --l2 4.2 --apoio-a 50 --apoio-b 25 --tramo 1 --categoria 4 --betonilha 3 --pr 2.0 "
      "--divisoria 12,2.7,0 --transversal 11,2.7,0,1.5",
      "nova -o {SAIDA} --partir-de {ANTES} --tramo 2 --categoria 20 --categoria-nome 'Ginásio' --q 5 "
      "--psi1 0.6 --betonilha 7 --divisoria 3,2.5,2 --pd 1.5 --transversal 6,3.0,30,2.1 --pt 6"}},
};

// The N-th shown type of the project chosen into its own file, for the detailed report.
const std::string Escolher = "dimensionar {PROJECTO} --escolher 1 -o {SAIDA}";

// Which font configuration a run sees.
enum class Fontes { Fixas, Da_Maquina };

// The machine's own font configuration, with every font installed.
const char* const Configuracao_Fontes_Maquina = "/etc/fonts/fonts.conf";

struct Caso {
    std::string Referencia; // below tests/: documents/referencias/... or cli/referencias/...
    std::string Argumentos; // {um_tramo}, {dois_tramos}, {escolhida:um_tramo}, ...; -o {SAIDA} for documents
    Fontes Com_Fontes = Fontes::Fixas;
};

// gtest names a failed case by its reference.
void PrintTo(const Caso& c, std::ostream* o) {
    *o << c.Referencia << (c.Com_Fontes == Fontes::Da_Maquina ? " (fontes da máquina)" : "");
}

std::vector<Caso> Casos() {
    std::vector<Caso> c;
    auto documento = [&](const std::string& nome, const std::string& argumentos) {
        c.push_back({"documents/referencias/" + nome + ".json", "relatorio " + argumentos + " -o {SAIDA}"});
    };
    for (const std::string p : {"um_tramo", "dois_tramos"}) {
        documento("dimensionamento-" + p, "dimensionamento {" + p + "} --tipo 1");
        documento("diagramas-" + p, "diagramas {" + p + "} --tipo 1");
        documento("detalhado-" + p, "detalhado {escolhida:" + p + "}");
        documento("cargas-" + p, "cargas {" + p + "}");
        documento("divisorias-" + p, "divisorias {" + p + "}");
        documento("transversais-" + p, "transversais {" + p + "}");
        c.push_back({"cli/referencias/dimensionar-" + p + ".json", "dimensionar {" + p + "} --json"});
    }
    c.push_back({"cli/referencias/dimensionar-dois_tramos-flecha250.json",
                 "dimensionar {dois_tramos} --flecha 250 --json"});
    documento("dimensionamento-dois_tramos-flecha250", "dimensionamento {dois_tramos} --tipo 2 --flecha 250");
    documento("betonilhas", "betonilhas");
    documento("paredes", "paredes");
    documento("ficha", "ficha --tipo 1");
    documento("resumo", "resumo --tipo 1");
    documento("ficha-projecto", "ficha {um_tramo} --tipo 7");
    documento("vigotas", "vigotas");
    for (const std::string i : {"1", "2", "3"})
        documento("vigota-" + i, "vigota --item " + i);
    documento("abobadilhas", "abobadilhas");
    for (const std::string i : {"1", "12"}) {
        documento("abobadilha-" + i, "abobadilha --item " + i);
        documento("tijoleira-" + i, "tijoleira --item " + i);
    }
    documento("paineis", "paineis");
    documento("tabelas", "tabelas");
    // Load-span tables: the manufacturer's catalogue in JSON, one span with the defaults and two
    // spans with other loads and limit; the printed table of a three-type catalogue (two heights).
    c.push_back({"cli/referencias/vaos.json", "vaos --json"});
    c.push_back({"cli/referencias/vaos-dois_tramos.json",
                 "vaos --tramos 2 --flecha 300 --acabamentos 1.5 --divisorias 1 --sobrecargas 2,4,6 --json"});
    documento("vaos", "vaos --catalogo " + Aspas(ORVALIS_TESTES_DIR "/documents/data/catalogo_vaos.txt"));
    // The documents again under the machine's fonts (design results hold no text widths).
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i)
        if (c[i].Referencia.rfind("documents/", 0) == 0) {
            Caso m = c[i];
            m.Com_Fontes = Fontes::Da_Maquina;
            c.push_back(m);
        }
    return c;
}

const fs::path Pasta_Referencias = ORVALIS_TESTES_DIR;
const fs::path Pasta_Geradas = ORVALIS_REFERENCIAS_GERADAS;

bool Renovar() {
    const char* v = std::getenv("ORVALIS_RENOVAR_REFERENCIAS");
    return v != nullptr && *v != '\0' && std::string(v) != "0";
}

void Substituir(std::string& s, const std::string& de, const std::string& para) {
    for (std::size_t i = s.find(de); i != std::string::npos; i = s.find(de, i + para.size()))
        s.replace(i, de.size(), para);
}

// Runs orvalis in a setting of its own: fresh user, home and configuration folders inside the
// case's folder, the build's data tree, the C locale.
class Ambiente_Referencia {
public:
    explicit Ambiente_Referencia(Fontes fontes = Fontes::Fixas) {
        const fs::path raiz = fs::path(ORVALIS_BIN).parent_path() / ".." / "share" / "orvalis";
        como_.Erros = Destino_Erros::Na_Saida;
        como_.Ambiente = {
            {"ORVALIS_HOME", raiz.lexically_normal().string()},
            {"ORVALIS_USER_DIR", (pasta_ / "utilizador").string()},
            {"HOME", (pasta_ / "casa").string()},
            {"XDG_CONFIG_HOME", (pasta_ / "casa" / "config").string()},
            {"XDG_DATA_HOME", (pasta_ / "casa" / "dados").string()},
            {"XDG_CACHE_HOME", (pasta_ / "casa" / "cache").string()},
            {"LC_ALL", "C.UTF-8"},
            {"LANG", "C.UTF-8"},
            {"TZ", "UTC"},
            {"QT_QPA_PLATFORM", "offscreen"},
            {"FONTCONFIG_FILE", fontes == Fontes::Fixas ? ORVALIS_FONTES_FIXAS : Configuracao_Fontes_Maquina},
        };
    }

    // The program's run; a failure names the command line and what the program said.
    std::string Correr_Ok(const std::string& argumentos) {
        const Resultado_Programa r = Correr(argumentos, como_);
        if (r.Estado != 0)
            ADD_FAILURE() << "orvalis " << argumentos << "\nestado " << r.Estado << ":\n" << r.Saida;
        return r.Saida;
    }

    // The project file of an example ({um_tramo}) or of its chosen type ({escolhida:um_tramo}),
    // made on first use.
    std::string Projecto(const std::string& nome) {
        if (auto i = feitos_.find(nome); i != feitos_.end()) return i->second;
        std::string feito;
        if (nome.rfind("escolhida:", 0) == 0) {
            const std::string base = nome.substr(10);
            feito = Aspas((pasta_ / ("escolhida_" + base + ".Orvalis")).string());
            std::string linha = Escolher;
            Substituir(linha, "{PROJECTO}", Projecto(base));
            Substituir(linha, "{SAIDA}", feito);
            Correr_Ok(linha);
        } else {
            std::string antes;
            int n = 0;
            for (const Projecto_Exemplo& p : Projectos)
                if (p.Nome == nome)
                    for (std::string linha : p.Comandos) {
                        feito = Aspas((pasta_ / (nome + "_" + std::to_string(++n) + ".Orvalis")).string());
                        Substituir(linha, "{SAIDA}", feito);
                        Substituir(linha, "{ANTES}", antes);
                        Correr_Ok(linha);
                        antes = feito;
                    }
        }
        EXPECT_FALSE(feito.empty()) << "projecto de exemplo desconhecido: " << nome;
        return feitos_[nome] = feito;
    }

    // The command line of a case with its projects made and its output file named.
    std::string Linha(std::string argumentos, const fs::path& saida) {
        for (std::size_t a = argumentos.find('{'); a != std::string::npos; a = argumentos.find('{', a + 1)) {
            const std::size_t b = argumentos.find('}', a);
            const std::string nome = argumentos.substr(a + 1, b - a - 1);
            const std::string valor = nome == "SAIDA" ? Aspas(saida.string()) : Projecto(nome);
            argumentos.replace(a, b - a + 1, valor);
        }
        return argumentos;
    }

private:
    Pasta_Temporaria pasta_;
    Como_Correr como_;
    std::map<std::string, std::string> feitos_;
};

// The output of a case in the reference form, or nothing when the program failed.
// Where the output of a case is kept for a look after a failure.
fs::path Gerada(const Caso& caso) {
    return Pasta_Geradas / (caso.Com_Fontes == Fontes::Da_Maquina ? "fontes_da_maquina" : "") / caso.Referencia;
}

std::optional<Json_Ordenado> Gerar(const Caso& caso, Ambiente_Referencia& ambiente) {
    const fs::path ficheiro = Gerada(caso);
    fs::create_directories(ficheiro.parent_path());
    std::error_code e;
    fs::remove(ficheiro, e);
    const bool documento = caso.Argumentos.rfind("relatorio ", 0) == 0;
    const fs::path saida =
        documento ? ficheiro.parent_path() / (ficheiro.stem().string() + ".saida.json") : fs::path();
    const std::string texto = ambiente.Correr_Ok(ambiente.Linha(caso.Argumentos, saida));
    const std::string lido = documento ? Ler_Ficheiro(saida) : texto;
    if (documento) fs::remove(saida, e);
    Json_Ordenado j = Json_Ordenado::parse(lido, nullptr, false);
    if (j.is_discarded()) {
        ADD_FAILURE() << caso.Referencia << ": a saída não é JSON:\n" << lido.substr(0, 2000);
        return std::nullopt;
    }
    Escrever_Ficheiro(ficheiro, Texto_Referencia(j));
    return j;
}

class Referencias : public ::testing::TestWithParam<Caso> {};

TEST_P(Referencias, Igual_A_Guardada) {
    const Caso& caso = GetParam();
    if (caso.Com_Fontes == Fontes::Da_Maquina && Renovar()) GTEST_SKIP() << "renova-se com as fontes fixas";
    Ambiente_Referencia ambiente(caso.Com_Fontes);
    const auto obtido = Gerar(caso, ambiente);
    ASSERT_TRUE(obtido.has_value());

    const fs::path guardada = Pasta_Referencias / caso.Referencia;
    if (Renovar()) {
        Escrever_Ficheiro(guardada, Texto_Referencia(*obtido));
        return;
    }
    const std::string texto = Ler_Ficheiro(guardada);
    ASSERT_FALSE(texto.empty()) << "Falta a referência " << guardada.string()
                                << ": corra \"make referencias\" e reveja o ficheiro novo.";
    const Json_Ordenado referencia = Json_Ordenado::parse(texto, nullptr, false);
    ASSERT_FALSE(referencia.is_discarded()) << guardada.string() << " não é JSON.";

    // Design results to 1e-9 relative; drawing commands hold whole numbers and compare exactly.
    const bool numerico = caso.Referencia.rfind("cli/", 0) == 0;
    Comparacao_Json c(Regra_Numeros{numerico ? 1e-9 : 0.0});
    c.Comparar(referencia, *obtido);
    EXPECT_EQ(c.Numero(), 0u) << caso.Referencia << " (orvalis " << caso.Argumentos << ")"
                              << (caso.Com_Fontes == Fontes::Da_Maquina ? ", com as fontes da máquina," : "")
                              << " difere da referência em " << c.Numero() << " valor(es):\n"
                              << c.Texto() << "Obtido em " << Gerada(caso).string()
                              << "; se a mudança é a pretendida, corra \"make referencias\".";
}

// Every document saved as a report script (what the viewer's "Guardar" writes), read back and
// listed, gives the stored reference again command by command. The model's coordinates, sizes and
// colours are whole numbers and the script writes them as such, so the comparison is exact. Two
// things may differ by design: a picture of the process's temporary folder (the chart pictures)
// is kept as a copy beside the script, so its path differs and its contents must not; and the
// in-memory pictures, which the listing does not show, are checked by drawing both the document
// and the script into an image and comparing the pixels.
TEST_P(Referencias, Guardada_Em_Script_Lida_De_Novo_Igual) {
    const Caso& caso = GetParam();
    if (caso.Referencia.rfind("documents/", 0) != 0) GTEST_SKIP() << "não é um documento";
    const Json_Ordenado referencia =
        Json_Ordenado::parse(Ler_Ficheiro(Pasta_Referencias / caso.Referencia), nullptr, false);
    ASSERT_FALSE(referencia.is_discarded());

    Ambiente_Referencia ambiente;
    const fs::path pasta = Pasta_Geradas / "scripts" / fs::path(caso.Referencia).stem();
    std::error_code e;
    fs::remove_all(pasta, e);
    fs::create_directories(pasta);
    const fs::path script = pasta / "reporte.RepK";
    ambiente.Correr_Ok(ambiente.Linha(caso.Argumentos, script));
    const fs::path lista = pasta / "lido.json";
    ambiente.Correr_Ok("relatorio script " + Aspas(script.string()) + " -o " + Aspas(lista.string()));
    Json_Ordenado lido = Json_Ordenado::parse(Ler_Ficheiro(lista), nullptr, false);
    ASSERT_FALSE(lido.is_discarded());

    bool com_imagens_proprias = false;
    const auto& paginas_ref = referencia["paginas"];
    if (lido["paginas"].size() == paginas_ref.size())
        for (std::size_t p = 0; p < paginas_ref.size(); ++p) {
            const auto& cr = paginas_ref[p]["comandos"];
            auto& cl = lido["paginas"][p]["comandos"];
            if (cr.size() != cl.size()) continue;
            for (std::size_t k = 0; k < cr.size(); ++k) {
                if (cr[k]["tipo"] == "ImagemMemoria") com_imagens_proprias = true;
                const std::string imagem = cr[k].value("imagem", "");
                if (imagem.rfind("<temporaria>/", 0) != 0) continue;
                com_imagens_proprias = true;
                const fs::path copia = cl[k].value("imagem", "");
                EXPECT_EQ(copia.parent_path(), pasta) << "página " << p + 1 << ", comando " << k + 1;
                const auto digest = orvalis::Sha256_Ficheiro(copia);
                EXPECT_EQ(digest ? "sha256:" + *digest : std::string("(sem ficheiro)"),
                          cr[k].value("conteudo", ""))
                    << "página " << p + 1 << ", comando " << k + 1 << ": " << copia;
                cl[k]["imagem"] = imagem;
                cl[k]["conteudo"] = cr[k]["conteudo"];
            }
        }
    Comparacao_Json c(Regra_Numeros{0.0});
    c.Comparar(referencia, lido);
    EXPECT_EQ(c.Numero(), 0u) << caso.Referencia << " guardada em " << script << " e lida de novo difere em "
                              << c.Numero() << " valor(es):\n"
                              << c.Texto();

    if (!com_imagens_proprias) return;
    for (std::size_t p = 1; p <= paginas_ref.size(); ++p) {
        const std::string n = std::to_string(p);
        const fs::path original = pasta / ("original-" + n + ".png"),
                       de_novo = pasta / ("de_novo-" + n + ".png");
        ambiente.Correr_Ok(ambiente.Linha(caso.Argumentos + " --dpi 75 --pagina " + n, original));
        ambiente.Correr_Ok("relatorio script " + Aspas(script.string()) + " --dpi 75 --pagina " + n + " -o " +
                           Aspas(de_novo.string()));
        const std::string a = Ler_Ficheiro(original), b = Ler_Ficheiro(de_novo);
        EXPECT_FALSE(a.empty());
        EXPECT_TRUE(a == b) << "a página " << n << " desenhada do script difere da do documento: " << original
                            << " e " << de_novo;
    }
}

std::string Nome_Caso(const ::testing::TestParamInfo<Caso>& info) {
    std::string n = fs::path(info.param.Referencia).stem().string();
    n = (info.param.Referencia.rfind("cli/", 0) == 0 ? "cli_" : "documento_") + n;
    if (info.param.Com_Fontes == Fontes::Da_Maquina) n = "fontes_da_maquina_" + n;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Saidas, Referencias, ::testing::ValuesIn(Casos()), Nome_Caso);

// A stored reference that no case makes any more would be checked by nobody.
TEST(Referencias_Guardadas, Cada_Uma_Tem_O_Seu_Caso) {
    std::set<std::string> feitos;
    for (const Caso& c : Casos())
        feitos.insert(c.Referencia);
    for (const char* pasta : {"documents/referencias", "cli/referencias"}) {
        std::error_code e;
        for (const auto& f : fs::directory_iterator(Pasta_Referencias / pasta, e)) {
            const std::string nome = std::string(pasta) + "/" + f.path().filename().string();
            if (feitos.count(nome)) continue;
            if (Renovar())
                fs::remove(f.path());
            else
                ADD_FAILURE() << "A referência " << nome
                              << " não tem caso: acrescente-o ou apague o ficheiro "
                              << "(\"make referencias\" apaga-o).";
        }
    }
}

// The comparison names the document's page and command, or the design result's type, with the
// field and both values; it stops listing after a dozen.
TEST(Referencias_Guardadas, Diferenca_Diz_Onde_Esta) {
    const auto pagina = Json_Ordenado::parse(R"({"paginas": [{"tipo": 0, "comandos": [
        {"tipo": "Linha", "x1": 10, "texto": ""},
        {"tipo": "Texto", "x1": 20, "texto": "Vão L1"}]}]})");
    auto movida = pagina;
    movida["paginas"][0]["comandos"][1]["x1"] = 21;
    Comparacao_Json c(Regra_Numeros{});
    c.Comparar(pagina, movida);
    EXPECT_EQ(c.Texto(), "  página 1, comando 2 (Texto \"Vão L1\"): campo x1: referência 20, obtido 21\n");

    auto mais = pagina;
    mais["paginas"][0]["comandos"].push_back(pagina["paginas"][0]["comandos"][0]);
    Comparacao_Json n(Regra_Numeros{});
    n.Comparar(pagina, mais);
    EXPECT_EQ(n.Texto(), "  página 1: a referência tem 2 comandos, o obtido 3\n");

    const auto tipos = Json_Ordenado::parse(R"({"tipos": [{"indice": 1, "NOME": "T 60",
        "resistencia": {"passa": true, "Med_mais": 10.0}}], "mostrados": [1]})");
    auto perto = tipos, longe = tipos;
    perto["tipos"][0]["resistencia"]["Med_mais"] = 10.0 * (1 + 5e-10);
    longe["tipos"][0]["resistencia"]["Med_mais"] = 10.0 * (1 + 5e-9);
    longe["tipos"][0]["resistencia"]["passa"] = false;
    Comparacao_Json p(Regra_Numeros{1e-9}), l(Regra_Numeros{1e-9});
    p.Comparar(tipos, perto);
    EXPECT_EQ(p.Numero(), 0u) << p.Texto();
    l.Comparar(tipos, longe);
    EXPECT_EQ(l.Numero(), 2u);
    EXPECT_NE(l.Texto().find("tipo 1 (T 60): campo resistencia.passa: referência true, obtido false"),
              std::string::npos)
        << l.Texto();
    EXPECT_NE(l.Texto().find("tipo 1 (T 60): campo resistencia.Med_mais"), std::string::npos) << l.Texto();

    auto muitas = pagina;
    for (int i = 0; i < 20; ++i)
        muitas["paginas"][0]["comandos"].push_back(pagina["paginas"][0]["comandos"][0]);
    for (auto& cmd : muitas["paginas"][0]["comandos"])
        cmd["x1"] = 99;
    Comparacao_Json m(Regra_Numeros{}, 1);
    m.Comparar(muitas, pagina);
    EXPECT_NE(m.Texto().find("... e mais"), std::string::npos) << m.Texto();
}

// The references stay put from run to run: the chart pictures of the private temporary folder
// are named from it and by their contents, never by the folder's random name.
TEST(Referencias_Guardadas, Duas_Corridas_Iguais) {
    const std::string diagramas = "relatorio diagramas {um_tramo} --tipo 1 -o {SAIDA}";
    Ambiente_Referencia a, b;
    const auto x = Gerar({"duas_corridas/primeira.json", diagramas}, a);
    const auto y = Gerar({"duas_corridas/segunda.json", diagramas}, b);
    ASSERT_TRUE(x && y);
    EXPECT_EQ(Texto_Referencia(*x), Texto_Referencia(*y));
    EXPECT_NE(Texto_Referencia(*x).find("\"imagem\":\"<temporaria>/"), std::string::npos);
}

} // namespace
