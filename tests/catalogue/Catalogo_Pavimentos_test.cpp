#include "catalogue/Catalogo_Pavimentos.hpp"
#include "core/UN_Funcoes.hpp"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace orvalis;
using C = Campo_Pavimento;

namespace {

Catalogo_Pavimentos Ler(const std::string& texto, Variante_Leitura v = Variante_Leitura::Gestor) {
    std::istringstream entrada(texto);
    return Ler_Catalogo(entrada, v);
}

// A [CONFIG] block and a first section, which never becomes an entry, ahead of the given sections.
std::string Com_Cabecalho(const std::string& seccoes) {
    return "[CONFIG]\n//FILTROPU<100,250>\n//FILTRO1<120,140>\n//FILTRO2<200,250>\n"
           "//FILTRO3<x>\n//FILTRO4<y>\n//FILTRO5<z>\n"
           "[PAVIMENTO]\n//NOME<primeira>\n//NOME<primeira>\n" +
           seccoes;
}

const std::string Dados = ORVALIS_TESTES_DIR "/catalogue/data/";

} // namespace

TEST(Ler_Catalogo, LinhasDeRegisto) {
    const auto cat = Ler(Com_Cabecalho("[PAVIMENTO]\n"
                                       "//NOME<Laje 12>\n"
                                       "// esp chapa <0.8>\n"
                                       "//betaot<C25/30>  resto ignorado\n"
                                       "xxMRD<12,5>\n"
                                       "//ALTURA<100>\n"
                                       "//ALTURA<120>\n"
                                       "//VRD<30>\n"
                                       "//VRD<a<31>\n"
                                       "//NOME<Laje 12 com um nome longo demais>\n"
                                       "//NOME<sem fecho\n"
                                       "//COISA<1>\n"
                                       "\n"
                                       "<<ACO<A500>\n"));
    ASSERT_EQ(cat.Tipos.size(), 1u);
    const auto& t = cat.Tipos[0];
    EXPECT_EQ(t.Texto(C::NOME),
              std::string("Laje 12 com um nome longo demais").substr(0, 20)); // cut to capacity
    EXPECT_EQ(t.Texto(C::ESPCHAPA), "0.8");  // key with blanks and in lower case
    EXPECT_EQ(t.Texto(C::BETAOT), "C25/30"); // text after ">" ignored
    EXPECT_DOUBLE_EQ(t.MRd(), 12.5);         // any two leading characters; decimal comma
    EXPECT_EQ(t.Texto(C::ALTURA), "120");    // a repeated key overwrites
    EXPECT_EQ(t.Texto(C::VRD), "30");        // key "VRD<A" up to the last "<": not a key
    EXPECT_EQ(t.Texto(C::ACO), "A500");      // key from the third character: "ACO"
    EXPECT_EQ(t.Texto(C::MRDN), "");         // untouched fields keep the new-record value
    EXPECT_EQ(t.Texto(C::BMP), " ");
}

TEST(Ler_Catalogo, BrancosInterioresDoValorMantidos) {
    const auto cat = Ler(Com_Cabecalho("[PAVIMENTO]\n//NOME< Laje  12 >\n"));
    ASSERT_EQ(cat.Tipos.size(), 1u);
    EXPECT_EQ(cat.Tipos[0].Texto(C::NOME), " Laje  12 ");
}

TEST(Ler_Catalogo, QBETAOFechoEChave) {
    // The first entry is closed by a following section: its volume comes from PESOM2. The last one
    // is never closed: it keeps the value from its own key, over the reader's divisor.
    const std::string texto = Com_Cabecalho("[PAVIMENTO]\n//PESOM2<3.0>\n//QBETAO<999>\n"
                                            "[PAVIMENTO]\n//PESOM2<3.0>\n//QBETAO<240>\n");
    struct Caso {
        Variante_Leitura variante;
        double divisor;
    };
    for (const Caso c : {Caso{Variante_Leitura::Gestor, 2.4}, Caso{Variante_Leitura::Lista, 2.5}}) {
        const auto cat = Ler(texto, c.variante);
        ASSERT_EQ(cat.Tipos.size(), 2u);
        EXPECT_EQ(cat.Tipos[0].Texto(C::QBETAO), "   " + std::to_string(3 * 1000 / 25));
        EXPECT_EQ(cat.Tipos[1].Texto(C::QBETAO), Numero_Texto0(240 / c.divisor));
    }
    EXPECT_EQ(Ler(texto, Variante_Leitura::Gestor).Tipos[1].Texto(C::QBETAO), "     100");
    EXPECT_EQ(Ler(texto, Variante_Leitura::Lista).Tipos[1].Texto(C::QBETAO), "      96");
}

TEST(QBETAO_Fecho, InteiroMaisProximoMetadesParaPar) {
    struct Caso {
        double peso;
        const char* esperado;
    };
    const Caso casos[] = {
        {3.0, "   120"},  {0.0625, "   2"}, {0.1875, "   8"},
        {2.76, "   110"}, {-0.001, "   0"}, {0.0, "   0"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(QBETAO_Fecho(c.peso), c.esperado) << c.peso;
}

TEST(Ler_Catalogo, RigidezesConformeQuemLe) {
    const std::string texto = Com_Cabecalho("[PAVIMENTO]\n//EIF<111>\n//EIP<222>\n//EIN<333>\n");
    const auto gestor = Ler(texto, Variante_Leitura::Gestor);
    const auto lista = Ler(texto, Variante_Leitura::Lista);
    ASSERT_EQ(gestor.Tipos.size(), 1u);
    ASSERT_EQ(lista.Tipos.size(), 1u);
    const auto& g = gestor.Tipos[0].Bloco();
    const auto& l = lista.Tipos[0].Bloco();
    EXPECT_EQ(g.Rigidez_55, "111");
    EXPECT_EQ(g.Rigidez_66, ""); // EIN ignored by the calculation manager
    EXPECT_EQ(g.Rigidez_77, "222");
    EXPECT_EQ(l.Rigidez_55, "222");
    EXPECT_EQ(l.Rigidez_66, "333");
    EXPECT_EQ(l.Rigidez_77, "111");
    EXPECT_DOUBLE_EQ(gestor.Tipos[0].EI_Servico(), 222.0);
}

TEST(Ler_Catalogo, PrimeiraSeccaoNuncaEEntrada) {
    const std::string seccoes = "[PAVIMENTO]\n//NOME<A>\n[PAVIMENTO]\n//NOME<B>\n[PAVIMENTO]\n//NOME<C>\n";
    for (const auto v : {Variante_Leitura::Gestor, Variante_Leitura::Lista}) {
        const auto cat = Ler(Com_Cabecalho(seccoes), v);
        ASSERT_EQ(cat.Tipos.size(), 3u);
        EXPECT_EQ(cat.Tipos[0].Texto(C::NOME), "A");
        EXPECT_EQ(cat.Tipos[2].Texto(C::NOME), "C");
        EXPECT_EQ(cat.Mostrados, (std::vector<std::size_t>{0, 1, 2}));
        EXPECT_EQ(cat.Registos, v == Variante_Leitura::Gestor ? 3 : 0);
    }
}

TEST(Ler_Catalogo, CatalogoVazio) {
    const char* textos[] = {
        "",
        "[CONFIG]\n",
        "[PAVIMENTO]\n//NOME<A>\n//ALTURA<120>\n",
        "[CONFIG]\n//FILTROPU<100,250>\n//FILTRO1<120>\n//FILTRO2<250>\n//FILTRO3<x>\n//FILTRO4<y>\n"
        "//FILTRO5<z>\n[PAVIMENTO]\n//NOME<A>\n//ALTURA<120>\n",
        "[CONFIG]\n//FILTROPU<100,250>\n//FILTRO1<120>\n//FILTRO2<250>\n//FILTRO3<x>\n//FILTRO4<y>\n"
        "//FILTRO5<z>\n[PAVIMENTO]\n[ PAVI MENTO ]\n[PAVIMENTO]\n",
    };
    for (const char* texto : textos) {
        const auto cat = Ler(texto);
        EXPECT_TRUE(cat.Tipos.empty()) << texto;
        EXPECT_TRUE(cat.Mostrados.empty()) << texto;
        EXPECT_EQ(cat.Registos, 0) << texto;
        EXPECT_FALSE(cat.Ficheiro_Em_Falta);
    }
}

TEST(Ler_Catalogo, CabecalhosDeSeccao) {
    // Blanks inside a header do not matter, the case does: "[pavimento]" is an ignored record line.
    const auto cat = Ler(Com_Cabecalho("[ PAVI MENTO ]\n//NOME<A>\n[pavimento]\n//ALTURA<140>\n"));
    ASSERT_EQ(cat.Tipos.size(), 1u);
    EXPECT_EQ(cat.Tipos[0].Texto(C::NOME), "A");
    EXPECT_EQ(cat.Tipos[0].Texto(C::ALTURA), "140");
}

TEST(Ler_Catalogo, BlocoConfig) {
    const auto cat = Ler(Com_Cabecalho(""));
    EXPECT_EQ(cat.FILTROPU[0], "100");
    EXPECT_EQ(cat.FILTROPU[1], "250");
    EXPECT_EQ(cat.FILTRO1, (std::vector<std::string>{"120", "140"}));
    EXPECT_EQ(cat.FILTRO2, (std::vector<std::string>{"200", "250"}));
    EXPECT_EQ(cat.FILTRO3, "x");
    EXPECT_EQ(cat.FILTRO5, "z");
    for (bool lido : cat.Filtro_Lido)
        EXPECT_TRUE(lido);
    EXPECT_EQ(cat.Listas_Filtro[0], (std::vector<std::string>{"Todas", "100", "110", "120", "140"}));
    EXPECT_EQ(cat.Listas_Filtro[1], (std::vector<std::string>{"Todas", "100", "110", "200", "250"}));
    EXPECT_EQ(cat.Listas_Filtro[2], (std::vector<std::string>{"Todas", "C20/25", "C25/30", "C30/37"}));
    EXPECT_EQ(cat.Listas_Filtro[3], (std::vector<std::string>{"Todas", "0.7", "0.8", "1.0", "1.2"}));
    EXPECT_EQ(cat.Listas_Filtro[4], (std::vector<std::string>{"Todas", "A400", "A500"}));
}

TEST(Ler_Catalogo, LinhaFILTRO2EmFaltaDesloca) {
    // Without FILTRO2 every later line arrives one place early and is not the key expected there;
    // the sixth read takes the first header, and the reading of the sections carries on from it.
    const auto cat = Ler("[CONFIG]\n//FILTROPU<100,250>\n//FILTRO1<120,140>\n"
                         "//FILTRO3<x>\n//FILTRO4<y>\n//FILTRO5<z>\n"
                         "[PAVIMENTO]\n//NOME<primeira>\n//ALTURA<999>\n"
                         "[PAVIMENTO]\n//NOME<Laje A>\n");
    EXPECT_EQ(cat.Filtro_Lido, (std::array<bool, 6>{true, true, false, false, false, false}));
    EXPECT_EQ(cat.FILTRO1, (std::vector<std::string>{"120", "140"}));
    EXPECT_TRUE(cat.FILTRO2.empty());
    EXPECT_EQ(cat.FILTRO3, "");
    EXPECT_EQ(cat.Listas_Filtro[1], (std::vector<std::string>{"Todas", "100", "110"}));
    ASSERT_EQ(cat.Tipos.size(), 1u);
    EXPECT_EQ(cat.Tipos[0].Texto(C::NOME), "Laje A");
}

TEST(Ler_Catalogo, SemBlocoConfig) {
    // The first line is passed over, no filter line is read, the sections read as usual.
    const auto cat = Ler("// catálogo\n[PAVIMENTO]\n//FILTRO1<120>\n//NOME<primeira>\n"
                         "[PAVIMENTO]\n//NOME<Laje A>\n[PAVIMENTO]\n//NOME<Laje B>\n");
    for (bool lido : cat.Filtro_Lido)
        EXPECT_FALSE(lido);
    EXPECT_TRUE(cat.FILTRO1.empty());
    EXPECT_EQ(cat.FILTROPU[1], "");
    EXPECT_EQ(cat.Listas_Filtro[0], (std::vector<std::string>{"Todas", "100", "110"}));
    ASSERT_EQ(cat.Tipos.size(), 2u);
    EXPECT_EQ(cat.Tipos[0].Texto(C::NOME), "Laje A");
    EXPECT_EQ(cat.Tipos[1].Texto(C::NOME), "Laje B");
}

TEST(Ler_Catalogo, FimDeLinhaCRLFIgualAoLF) {
    const std::string lf =
        Com_Cabecalho("[PAVIMENTO]\n//NOME<Laje A>\n//QBETAO<240>\n[PAVIMENTO]\n//NOME<B>\n");
    std::string crlf;
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const auto a = Ler(lf), b = Ler(crlf);
    ASSERT_EQ(a.Tipos.size(), 2u);
    ASSERT_EQ(b.Tipos.size(), 2u);
    for (std::size_t i = 0; i < a.Tipos.size(); ++i)
        for (const auto& campo : Campos_Pavimento())
            EXPECT_EQ(a.Tipos[i].Texto(campo.Campo), b.Tipos[i].Texto(campo.Campo)) << campo.Nome;
    EXPECT_EQ(a.FILTROPU, b.FILTROPU);
    EXPECT_EQ(a.FILTRO5, b.FILTRO5);
}

TEST(Ler_Catalogo, FicheiroDoCatalogo) {
    const auto cat = Ler_Catalogo(Dados + "catalogo_exemplo.txt", Variante_Leitura::Gestor);
    EXPECT_FALSE(cat.Ficheiro_Em_Falta);
    ASSERT_EQ(cat.Tipos.size(), 2u);
    EXPECT_EQ(cat.Tipos[0].Texto(C::NOME), "Laje 12 Bet\xE3o"); // kept as Windows-1252
    EXPECT_EQ(cat.Tipos[0].Texto_Utf8(C::NOME), "Laje 12 Betão");
    EXPECT_DOUBLE_EQ(cat.Tipos[0].Peso_M2(), 2.75);
    EXPECT_EQ(cat.Tipos[0].Texto(C::QBETAO), QBETAO_Fecho(2.75));
    EXPECT_EQ(cat.FILTRO2.back(), "250");
}

TEST(Ler_Catalogo, FicheiroEmFalta) {
    for (const std::string& caminho : {Dados + "nao_existe.txt", Dados}) {
        const auto cat = Ler_Catalogo(caminho, Variante_Leitura::Lista);
        EXPECT_TRUE(cat.Ficheiro_Em_Falta) << caminho;
        EXPECT_TRUE(cat.Tipos.empty());
        EXPECT_EQ(cat.Listas_Filtro[0], (std::vector<std::string>{"Todas", "100", "110"}));
    }
}

TEST(Itens_Lista_Alturas, PedacosEntreVirgulas) {
    struct Caso {
        const char* valor;
        std::vector<std::string> itens;
    };
    const Caso casos[] = {
        {"120,140,160", {"120", "140", "160"}},
        {"120,140,160,180", {"120", "140", "160", "180"}},
        {"1000,120", {"1000", "120"}},
        {"120,,140,", {"120", "140"}},
        {"", {}},
        {"90,95,98,99", {"90", "95", "98", "99"}}, // short items are not lost
    };
    for (const auto& c : casos)
        EXPECT_EQ(Itens_Lista_Alturas(c.valor), c.itens) << c.valor;
}

// Damage a reader can see in a catalogue: the first bad type and its line are named, and a sound
// file (blank values, decimal commas, a count that agrees, no count at all) passes.
TEST(Ler_Catalogo, SinaisDeDano) {
    const std::string tipo_bom = "[PAVIMENTO]\n//NOME<Bom>\n//MRD<12,5>\n//VRD< >\n//ALTURA<120>\n";
    struct Caso {
        std::string Texto;
        int Tipo;  // 0: sound
        int Linha; // line named (0: none)
        std::string Parte;
    };
    const std::string cab = Com_Cabecalho("");
    const int linhas_cab = 10; // [CONFIG], six filters, the first section's three lines
    const Caso casos[] = {
        {cab + tipo_bom + tipo_bom, 0, 0, ""},
        {cab + tipo_bom + "[PAVIMENTO]\n//NOME<X>\n//MRD<12.5#q>\n", 2, linhas_cab + 8,
         "o valor de MRD não é um número: \"12.5#q\""},
        {cab + tipo_bom + "[PAVIMENTO]\n//EIP<1e>\n", 2, linhas_cab + 7, "o valor de EIP"},
        {cab + "[PAVIMENTO]\n//NOME<A\x01"
               "B>\n",
         1, linhas_cab + 2, "caracteres de controlo"},
        {cab + tipo_bom + "[PAVIMENTO]\n//NOME<X>\n//ALTU", 2, linhas_cab + 8, "cortado"},
        {cab + tipo_bom + "[PAVIMENTO]\n//NOME<X>\n//ALTURA<1>", 0, 0, ""}, // whole last line
        {cab + tipo_bom + "[PAVI", 2, linhas_cab + 6, "cortado"},           // inside the header of type 2
        // The first section announces its number of types.
        {"[CONFIG]\n\n\n\n\n\n\n[PAVIMENTO]\n// c\n//TIPOS<2>\n" + tipo_bom + tipo_bom, 0, 0, ""},
        {"[CONFIG]\n\n\n\n\n\n\n[PAVIMENTO]\n// c\n//TIPOS<3>\n" + tipo_bom + tipo_bom, 3, 0,
         "anuncia 3 tipos e tem 2; falta o tipo 3"},
        {"[CONFIG]\n\n\n\n\n\n\n[PAVIMENTO]\n// c\n//TIPOS<1>\n" + tipo_bom + tipo_bom, 2, 0,
         "está a mais o tipo 2"},
        // Text fields and fields the program never reads as numbers are not checked.
        {cab + "[PAVIMENTO]\n//NOME<12.5#q>\n//TIJOLEIRAT<S320GD+Z>\n//PESOCHAPAM2<x>\n", 0, 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        const auto cat = Ler(c.Texto);
        const Resultado r = Verificar_Catalogo(cat, "CAT.TXT");
        if (c.Tipo == 0) {
            EXPECT_TRUE(r.Ok) << r.Texto();
            continue;
        }
        ASSERT_FALSE(r.Ok);
        EXPECT_EQ(cat.Danificado->Tipo, c.Tipo);
        EXPECT_EQ(cat.Danificado->Linha, c.Linha);
        EXPECT_EQ(r.Texto().rfind("Catálogo danificado: CAT.TXT: tipo " + std::to_string(c.Tipo), 0), 0u)
            << r.Texto();
        EXPECT_NE(r.Texto().find(c.Parte), std::string::npos) << r.Texto();
    }
}

// A huge bad value is quoted by its beginning only.
TEST(Ler_Catalogo, CitacaoDeValorEnormeCortada) {
    const auto cat = Ler(Com_Cabecalho("[PAVIMENTO]\n//MRD<" + std::string(1000000, '7') + "x>\n"));
    const Resultado r = Verificar_Catalogo(cat, "CAT.TXT");
    ASSERT_FALSE(r.Ok);
    EXPECT_LT(r.Texto().size(), 300u);
    EXPECT_NE(r.Texto().find(std::string(80, '7') + "…\""), std::string::npos) << r.Texto();
}
