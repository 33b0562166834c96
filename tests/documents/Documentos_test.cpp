#include "Apoio_Testes.hpp"
#include "core/UN_VarGlobal.hpp"
#include "documents/Apoio_Documentos.hpp"
#include "documents/Documentos.hpp"

#include <gtest/gtest.h>

using namespace orvalis;
using orvalis_testes::Apresentacao_Teste;

namespace {

Pedido_Documento Pedido(std::string projecto, int tipo = 0, int flecha = 400,
                        std::optional<std::string> catalogo = std::nullopt, int item = 1) {
    Pedido_Documento p;
    p.Projecto = std::move(projecto);
    p.Tipo = tipo;
    p.Flecha = flecha;
    p.Catalogo = std::move(catalogo);
    p.Item = item;
    return p;
}

// The documents set the program's settings for their project; the tests after these must not
// inherit them.
class Documentos : public ::testing::Test {
protected:
    void TearDown() override { Var_Global() = guardadas_; }

private:
    Configuracao_Global guardadas_ = Var_Global();
};

} // namespace

// A caller with its own report gets the document in it and shown from it; the process-wide report
// is left alone.
TEST_F(Documentos, O_Chamador_Da_O_Reporte_Que_O_Documento_Enche) {
    TReporte& global = Reporte();
    global.Limpar();
    global.AdicionarPagina(TPagina(1, 0, 0));

    TReporte proprio;
    Apresentacao_Teste ap;
    const Resultado r = Imprimir_Documento("tabelas", Pedido_Documento{}, proprio, ap);
    EXPECT_TRUE(r) << r.Texto();
    EXPECT_EQ(ap.Mostras, 1);
    ASSERT_EQ(ap.Paginas.size(), 1u);
    EXPECT_EQ(ap.Paginas[0].Tipo(), 3); // A3 upright
    EXPECT_EQ(proprio.NumeroPaginas(), 0) << "emptied once shown";
    EXPECT_EQ(global.NumeroPaginas(), 1) << "the process-wide report is not the document's";
    global.Limpar();
}

// The whole sequence for a project: read, settings of its manufacturer, the calculation manager's
// search of the packed catalogue, the N-th shown type, the writer.
TEST_F(Documentos, Projecto_Gestor_Tipo_E_Escritor) {
    orvalis_testes::Pasta_Temporaria pasta;
    const auto projecto = pasta / "laje.Orvalis";
    auto laje = std::make_unique<Registo_Laje>(orvalis_testes::Laje_De_Teste());
    ASSERT_TRUE(Escrever_Laje(projecto, *laje));

    TReporte reporte;
    Apresentacao_Teste ap;
    const Resultado r = Imprimir_Documento("dimensionamento", Pedido(projecto.string(), 1), reporte, ap);
    ASSERT_TRUE(r) << r.Texto();
    ASSERT_EQ(ap.Paginas.size(), 1u);
    EXPECT_EQ(ap.Paginas[0].Tipo(), 1); // A4 upright

    // Refused before anything is drawn, with the reason in Portuguese.
    const struct {
        const char* documento;
        Pedido_Documento pedido;
        const char* mensagem;
    } recusas[] = {
        {"nenhum", Pedido(""), "Não há o documento \"nenhum\""},
        {"cargas", Pedido(""), "precisa de um ficheiro de projecto"},
        {"vigota", Pedido("", 0, 400, std::nullopt, 4), "Não há a peça 4: escolha de 1 a 3"},
        {"divisorias", Pedido((pasta / "falta.Orvalis").string()), "não existe"},
        {"detalhado", Pedido(projecto.string()), "não tem um tipo de laje escolhido"},
        {"diagramas", Pedido(projecto.string(), 100000), "não há o tipo 100000"},
        {"diagramas", Pedido(projecto.string(), 1, 450), "Flecha limite inválida"},
        {"ficha", Pedido("", 1, 400, (pasta / "falta.txt").string()), "Falta o Ficheiro do catálogo"},
    };
    for (const auto& c : recusas) {
        Apresentacao_Teste nada;
        const Resultado recusa = Imprimir_Documento(c.documento, c.pedido, reporte, nada);
        EXPECT_FALSE(recusa) << c.documento;
        EXPECT_NE(recusa.Mensagem.find(c.mensagem), std::string::npos)
            << c.documento << ": " << recusa.Mensagem;
        EXPECT_EQ(nada.Mostras + nada.Esperas, 0) << c.documento;
        EXPECT_EQ(reporte.NumeroPaginas(), 0) << c.documento;
    }
}

// A window hands the project it holds, changed and not saved yet: the document is made from that
// record, and no file is read.
TEST_F(Documentos, Projecto_Em_Memoria) {
    auto laje = std::make_unique<Registo_Laje>(orvalis_testes::Laje_De_Teste());
    laje->Identificacao = "Ainda por guardar";
    Pedido_Documento p;
    p.Registo = laje.get();
    p.Projecto = "/nao/existe.Orvalis"; // the record wins over a file name
    TReporte reporte;
    Apresentacao_Teste ap;
    const Resultado r = Imprimir_Documento("divisorias", p, reporte, ap);
    ASSERT_TRUE(r) << r.Texto();
    ASSERT_EQ(ap.Paginas.size(), 1u);
    EXPECT_FALSE(orvalis_testes::Textos_Com(ap.Paginas[0], "Ainda por guardar").empty())
        << "the record's identification is on the page";
}

// Printing from a window leaves the windows' requests and counters alone.
TEST_F(Documentos, Sinais_Das_Janelas_Mantidos) {
    Configuracao_Global& cfg = Var_Global();
    cfg.Contador_Lajes = 2;
    cfg.Laje_Aberta = true;
    cfg.Clone_Pendente = true;
    cfg.Pedido_Guardar = true;
    TReporte reporte;
    Apresentacao_Teste ap;
    ASSERT_TRUE(Imprimir_Documento("tabelas", Pedido_Documento{}, reporte, ap));
    EXPECT_EQ(cfg.Contador_Lajes, 2);
    EXPECT_TRUE(cfg.Laje_Aberta);
    EXPECT_TRUE(cfg.Clone_Pendente);
    EXPECT_TRUE(cfg.Pedido_Guardar);
}
