// The calculation manager on the offscreen platform, over a small packed catalogue: the stored
// filters restored with one search, the no-solution state, choosing (what the window writes is
// what the model writes), the question on leaving, and the design summary printed for the
// highlighted type of the generic catalogue.
#include "Apoio_Testes.hpp"
#include "catalogue/Catalogo_Projecto.hpp"
#include "catalogue/windows/Desenho_Cartoes.hpp"
#include "catalogue/windows/Gestor_Pav.hpp"
#include "catalogue/windows/Painel_Filtros.hpp"
#include "catalogue/windows/Vista_Cartoes.hpp"
#include "catalogue/windows/Vista_Tabela_Solucoes.hpp"
#include "cli/Correr_Orvalis.hpp"
#include "core/Dialogo.hpp"
#include "core/UN_VarGlobal.hpp"
#include "documents/Documentos.hpp"
#include "report/UPagina.hpp"
#include "report/UReporte.hpp"
#include "report/render/Medidor_Texto_Qt.hpp"
#include "report/windows/UFRView.hpp"
#include "ui/Apoio_Janelas.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Editor_Documento.hpp"
#include "vibration/windows/UFDesenhaDiagramas.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextTable>
#include <QToolButton>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace orvalis;
namespace fs = std::filesystem;

namespace {

// Four types; FILTROPU's second item (240) differs from the height the search uses for "Todas"
// (250), so that choosing shows which one was written.
const char* Catalogo_Teste = "[CONFIG]\n"
                             "//FILTROPU<100,240>\n"
                             "//FILTRO1<120,150>\n"
                             "//FILTRO2<120,150>\n"
                             "//FILTRO3<x>\n//FILTRO4<x>\n//FILTRO5<x>\n"
                             "[PAVIMENTO]\n//NOME<cabecalho>\n";

std::string Tipo(const char* nome, int altura, const char* espessura, const char* aco, double mrd) {
    return std::string("[PAVIMENTO]\n//NOME<") + nome + ">\n//ALTURA<" + std::to_string(altura) +
           ">\n//ESPCHAPA<" + espessura + ">\n//BETAOT<C25/30>\n//ACO<" + aco + ">\n//PESOM2<2.8>\n//MRD<" +
           std::to_string(mrd) +
           ">\n//MRDN<20>\n//VRD<45>\n//VL1RD<22>\n//VL2RD<42>\n//EI<2800>\n//EIP<2800>\n"
           "//VIGOTAN<P3>\n//NUMEROV<1..1>\n//BMP<S.png>\n//BMPV<V.png>\n";
}

class Janela_Gestor : public ::testing::Test {
protected:
    void SetUp() override {
        guardada_ = Var_Global();
        const std::string texto = std::string(Catalogo_Teste) + Tipo("Tipo A", 120, "0.8", "A400", 25) +
                                  Tipo("Tipo B", 150, "1.0", "A500", 34) +
                                  Tipo("Tipo C", 150, "0.8", "A400", 30) +
                                  Tipo("Tipo D", 120, "1.0", "A500", 28);
        ASSERT_NO_FATAL_FAILURE(orvalis_testes::Empacotar_Texto(pasta_ / "CAT.KORMOT", texto));
        fs::create_directories(pasta_ / "Common");
        QImage imagem(220, 110, QImage::Format_RGB32);
        imagem.fill(Qt::darkCyan);
        ASSERT_TRUE(imagem.save(QString::fromStdString((pasta_ / "Common" / "S.png").string())));
        ASSERT_TRUE(
            imagem.scaled(400, 100).save(QString::fromStdString((pasta_ / "Common" / "V.png").string())));
        Configuracao_Global& cfg = Var_Global();
        cfg.Ficheiro_Catalogo = (pasta_ / "CAT.KORMOT").string();
        cfg.Caminho_Common = (pasta_ / "Common").string() + "/";
        Definir_Resposta_Automatica(Resultado_Nao);
    }
    void TearDown() override {
        Var_Global() = guardada_;
        Definir_Resposta_Automatica(0);
    }

    // The window, shown, counting the questions it asks and answering them. It is laid out for a
    // 1280 x 720 screen with a 30-pixel panel and a window manager's frame.
    std::unique_ptr<TGestor_Calculo> Abrir(const Registo_Laje& laje, int resposta = Resultado_Nao) {
        auto g = std::make_unique<TGestor_Calculo>(laje);
        g->Dispor(Area_1280x720, Moldura);
        g->Definir_Pergunta([this, resposta](const QString& titulo, const QString& texto) {
            ++perguntas_;
            EXPECT_EQ(titulo, QStringLiteral("!!! ATENÇÃO !!!"));
            perguntado_ = texto;
            return resposta;
        });
        g->show();
        QApplication::processEvents();
        return g;
    }
    static constexpr Caixa_Gestor Area_1280x720{0, 0, 1280, 690};
    static constexpr Margens_Gestor Moldura{4, 28, 4, 4};

    static QPoint Centro_Do_Item(TGestor_Calculo& g, int posicao) {
        const int altura = g.Vista()->Faixas().Altura_Item;
        const int topo = (posicao - g.Vista()->Item_No_Topo()) * altura;
        return {60, topo + altura / 2};
    }
    // A click on an item, scrolled into view first as the user would.
    static void Clicar(TGestor_Calculo& g, int posicao) {
        const int topo = g.Vista()->Item_No_Topo();
        if (posicao < topo || posicao >= topo + g.Vista()->Faixas().Itens_Visiveis)
            g.Vista()->Mostrar_No_Topo(posicao);
        QTest::mouseClick(g.Vista()->viewport(), Qt::LeftButton, {}, Centro_Do_Item(g, posicao));
    }
    static QPushButton* Botao(TGestor_Calculo& g, const char* nome) {
        return g.findChild<QPushButton*>(QLatin1String(nome));
    }

    orvalis_testes::Aplicacao app_;
    orvalis_testes::Pasta_Temporaria pasta_;
    Configuracao_Global guardada_;
    int perguntas_ = 0;
    QString perguntado_;
};

TEST_F(Janela_Gestor, FiltrosGuardadosRepostosComUmaSoPesquisa) {
    Registo_Laje laje = orvalis_testes::Laje_De_Teste(3.4, 0);
    laje.Seleccoes_Gestor[1] = 5; // resistance "Não Verifica Muito": level 1 or better, every type
    laje.Seleccoes_Gestor[7] = 4; // maximum height "150"
    laje.Solucao_Indice = 1;
    const auto g = Abrir(laje);
    EXPECT_EQ(g->Modelo().Numero_Pesquisas(), 1);
    ASSERT_EQ(g->Modelo().Itens(), 4u);
    EXPECT_EQ(g->Filtros()->Lista_Nivel(Nivel_Resistencia)->currentIndex(), 5);
    EXPECT_EQ(g->Filtros()->Lista_Texto(Filtro_Altura_Max)->currentText(), QStringLiteral("150"));
    // Two whole strips fit: the stored item is scrolled to the top and highlighted.
    ASSERT_EQ(g->Vista()->Faixas().Itens_Visiveis, 2);
    EXPECT_EQ(g->Vista()->Item_No_Topo(), 1);
    EXPECT_EQ(g->Modelo().Destacado(), 1);
    EXPECT_FALSE(Botao(*g, "Escolher")->isEnabled());

    // A change by the user searches again, with the other filters kept.
    g->Filtros()->Lista_Texto(Filtro_Aco)->setCurrentIndex(1); // A400: types A and C
    EXPECT_EQ(g->Modelo().Numero_Pesquisas(), 2);
    EXPECT_EQ(g->Modelo().Itens(), 2u);
    EXPECT_EQ(g->Modelo().Filtros().Textos[Filtro_Altura_Max], 4);
    // The general list sets the three level lists, shown in the panel.
    g->Filtros()->Lista_Geral()->setCurrentIndex(1);
    EXPECT_EQ(g->Filtros()->Lista_Nivel(Nivel_Deformacao)->currentIndex(), 2);
    EXPECT_EQ(g->Modelo().Numero_Pesquisas(), 3);
}

TEST_F(Janela_Gestor, FiltroSemResultadoNaoDeixaEscolher) {
    Registo_Laje laje = orvalis_testes::Laje_De_Teste(3.4, 0);
    laje.Seleccoes_Gestor[5] = 1; // concrete C20/25: none
    const auto g = Abrir(laje);
    ASSERT_TRUE(g->Modelo().Sem_Solucao());
    Clicar(*g, 0);
    EXPECT_FALSE(Botao(*g, "Escolher")->isEnabled());
    EXPECT_TRUE(Botao(*g, "Diagramas")->isEnabled());
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(g->Vista()->Botao_Item(k)->isVisible()) << k;
    g->Escolher();
    EXPECT_FALSE(g->Escolhido());
}

// "Escolher" after a click: the window leaves the record the model writes for that type, with
// the maximum height on "Todas" written as FILTROPU's second item.
TEST_F(Janela_Gestor, EscolherEscreveOQueOModeloEscreve) {
    const Registo_Laje laje = orvalis_testes::Laje_De_Teste(3.4, 0);
    const auto g = Abrir(laje);
    Clicar(*g, 1);
    QTest::keyClick(g->Vista(), Qt::Key_Down); // the arrows move the highlight as a click does
    ASSERT_EQ(g->Modelo().Destacado(), 2);
    ASSERT_TRUE(Botao(*g, "Escolher")->isEnabled());
    EXPECT_TRUE(g->Vista()->Botao_Item(0)->isVisible()); // wholly inside the list at offset 0
    Botao(*g, "Escolher")->click();
    EXPECT_TRUE(orvalis_testes::Esperar([&] { return !g->isVisible(); }));
    EXPECT_EQ(perguntas_, 0);

    Modelo_Gestor_Calculo modelo(
        laje, Modelo_Gestor_Calculo::Ler_Catalogo_Ou_Vazio(pasta_ / "CAT.KORMOT", pasta_.Caminho));
    modelo.Clicar(2);
    const Registo_Laje esperado = modelo.Escolher();
    EXPECT_TRUE(orvalis_testes::Mesmos_Bytes(g->Registo(), esperado));
    EXPECT_EQ(g->Registo().Aceite, 1);
    EXPECT_EQ(g->Registo().Espessura_Max_Texto.Win1252(), "240");
    EXPECT_EQ(g->Registo().Solucao_Nome.Win1252(), "Tipo C");
}

// The design options: the lists start on what the record keeps, the two-span method can be chosen
// only for two spans, and a choice made in the window leaves with the chosen type.
TEST_F(Janela_Gestor, OpcoesDeDimensionamentoGuardadasAoEscolher) {
    for (const double l2 : {0.0, 3.4}) {
        SCOPED_TRACE(l2);
        Registo_Laje laje = orvalis_testes::Laje_De_Teste(3.4, l2);
        Guardar_Opcoes(laje, {500, Metodo_Dois_Tramos::Continua, true});
        const auto g = Abrir(laje);
        auto* tipo_laje = g->findChild<QComboBox*>(QStringLiteral("Tipo_Laje"));
        auto* metodo = g->findChild<QComboBox*>(QStringLiteral("Metodo_Dois_Tramos"));
        auto* escorada = g->findChild<QCheckBox*>(QStringLiteral("Escorada"));
        ASSERT_TRUE(tipo_laje && metodo && escorada);
        EXPECT_EQ(tipo_laje->count(), 4);
        EXPECT_EQ(tipo_laje->currentText(), QStringLiteral("Divisórias frágeis (L/500)"));
        EXPECT_TRUE(escorada->isChecked());
        EXPECT_EQ(metodo->isEnabled(), l2 > 0);
        EXPECT_EQ(g->Modelo().Numero_Pesquisas(), 1);

        tipo_laje->setCurrentIndex(1);
        if (l2 > 0) metodo->setCurrentIndex(1);
        escorada->click();
        EXPECT_EQ(g->Modelo().Numero_Pesquisas(), l2 > 0 ? 4 : 3);
        Clicar(*g, 0);
        Botao(*g, "Escolher")->click();
        EXPECT_TRUE(orvalis_testes::Esperar([&] { return !g->isVisible(); }));
        const Opcoes_Dimensionamento o = Opcoes_Da_Laje(g->Registo());
        EXPECT_EQ(o.Divisor_Flecha, 300);
        EXPECT_EQ(o.Metodo,
                  l2 > 0 ? Metodo_Dois_Tramos::Simplesmente_Apoiados : Metodo_Dois_Tramos::Continua);
        EXPECT_FALSE(o.Escorada);
    }
}

// Leaving after a click asks what it does, "Escolher o tipo X e sair?", once answered: "Não"
// leaves and hands nothing back, and leaving again asks nothing; "Cancelar" stays, and asks again
// next time; "Sim" chooses the highlighted type and leaves.
TEST_F(Janela_Gestor, PerguntaAoSairTresRespostas) {
    {
        const auto g = Abrir(orvalis_testes::Laje_De_Teste(3.4, 0), Resultado_Nao);
        g->Sair(); // nothing clicked: nothing to ask
        EXPECT_EQ(perguntas_, 0);
        EXPECT_TRUE(orvalis_testes::Esperar([&] { return !g->isVisible(); }));
    }
    {
        const auto g = Abrir(orvalis_testes::Laje_De_Teste(3.4, 0), Resultado_Nao);
        Clicar(*g, 1);
        g->close();
        EXPECT_TRUE(orvalis_testes::Esperar([&] { return !g->isVisible(); }));
        EXPECT_EQ(perguntas_, 1);
        EXPECT_EQ(perguntado_, QStringLiteral("Escolher o tipo Tipo B e sair?"));
        g->Sair();
        EXPECT_EQ(perguntas_, 1);
        EXPECT_FALSE(g->Escolhido());
    }
    {
        perguntas_ = 0;
        const auto g = Abrir(orvalis_testes::Laje_De_Teste(3.4, 0), Resultado_Cancelar);
        Clicar(*g, 2);
        g->close();
        orvalis_testes::Esperar([] { return false; }, 100);
        EXPECT_TRUE(g->isVisible());
        EXPECT_EQ(perguntado_, QStringLiteral("Escolher o tipo Tipo C e sair?"));
        g->Sair();
        orvalis_testes::Esperar([] { return false; }, 100);
        EXPECT_TRUE(g->isVisible());
        EXPECT_EQ(perguntas_, 2);
        EXPECT_FALSE(g->Escolhido());
    }
    perguntas_ = 0;
    const auto g = Abrir(orvalis_testes::Laje_De_Teste(3.4, 0), Resultado_Sim);
    Clicar(*g, 3);
    g->Sair();
    EXPECT_EQ(perguntas_, 1);
    EXPECT_EQ(perguntado_, QStringLiteral("Escolher o tipo Tipo D e sair?"));
    EXPECT_TRUE(orvalis_testes::Esperar([&] { return !g->isVisible(); }));
    EXPECT_TRUE(g->Escolhido());
    EXPECT_EQ(g->Registo().Solucao_Indice, 3);
    EXPECT_EQ(g->Registo().Solucao_Nome.Win1252(), "Tipo D");
}

// Printing from the manager: the design summary of the highlighted type under the window's own
// filters ("=" mode included, which the project does not keep) and deflection limit, for a
// two-span slab of the generic catalogue.
TEST_F(Janela_Gestor, ImpressaoDoTipoDestacado) {
    Definicoes_Fabricante(1, {});
    Iniciar_Render();
    Registo_Laje laje = orvalis_testes::Laje_De_Teste(3.4, 4.2);
    laje.Sobrecarga_Tramo1.Q = laje.Sobrecarga_Tramo2.Q = 3;
    laje.Cargas_Tramo1.Pr = laje.Cargas_Tramo2.Pr = 1.5;
    const auto g = Abrir(laje);
    ASSERT_FALSE(g->Modelo().Catalogo().Ficheiro_Em_Falta);
    g->Filtros()->Lista_Nivel(Nivel_Resistencia)->setCurrentIndex(2); // "Verifica"
    g->Filtros()->Botao_Modo(Nivel_Resistencia)->click();             // exactly level 4
    g->findChild<QComboBox*>(QStringLiteral("Tipo_Laje"))->setCurrentIndex(1);
    ASSERT_FALSE(g->Modelo().Sem_Solucao());
    // The first position where the "V" list holds another type: a summary that searched without
    // the mode would print that one.
    Modelo_Gestor_Calculo sem_modo = g->Modelo();
    Estado_Filtros f = sem_modo.Filtros();
    f.Modo_Exacto = {};
    sem_modo.Mudar_Filtros(f);
    const auto nome_em = [](const Modelo_Gestor_Calculo& m, std::size_t k) {
        return k < m.Itens() ? std::string(m.Tipo_Mostrado(k)->Texto(Campo_Pavimento::NOME)) : std::string();
    };
    std::size_t k = 0;
    while (k < g->Modelo().Itens() && nome_em(g->Modelo(), k) == nome_em(sem_modo, k))
        ++k;
    ASSERT_LT(k, g->Modelo().Itens());
    g->Vista()->Mostrar_No_Topo(static_cast<int>(k));
    Clicar(*g, static_cast<int>(k));
    ASSERT_EQ(g->Modelo().Destacado(), static_cast<int>(k));
    const std::string nome = nome_em(g->Modelo(), k);

    Registo_Laje registo;
    const Pedido_Documento pedido = g->Pedido_Impressao(registo);
    EXPECT_EQ(pedido.Tipo, static_cast<int>(k) + 1);
    EXPECT_EQ(pedido.Flecha, 300);
    EXPECT_EQ(registo.Aceite, 1);
    EXPECT_EQ(g->Registo().Aceite, 0); // printing chooses nothing

    bool com_nome = false;
    int paginas = 0;
    orvalis_testes::Quando_Aberta<TFRView>([&](TFRView* v) {
        paginas = Reporte().NumeroPaginas();
        for (const TComandos* c : Comandos_Em_Ordem(Reporte().Paginas().front()))
            com_nome = com_nome || c->Settings.Texto.Win1252().find(nome) != std::string::npos;
        v->close();
    });
    g->Vista()->Botao_Item(0)->click(); // "Ver Dimensionamento ..."
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(com_nome) << nome;
}

} // namespace

// The table view of the generic catalogue for a two-span slab lists the types in the order
// "orvalis dimensionar --ordenar peso" prints, and marks the same lightest type that verifies
// everything; switching views keeps the highlighted type.
TEST_F(Janela_Gestor, TabelaComoALinhaDeComandosOrdenadaPorPeso) {
    const fs::path tarsa =
        fs::path(ORVALIS_TESTES_DIR) / ".." / "data" / "Fabricantes" / "Alvena" / "TARSA.txt";
    std::ifstream f(tarsa, std::ios::binary);
    const std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(texto.empty());
    ASSERT_NO_FATAL_FAILURE(orvalis_testes::Empacotar_Texto(pasta_ / "CAT.KORMOT", texto));
    const fs::path projecto = pasta_ / "laje.Orvalis";
    using orvalis_testes::Aspas;
    ASSERT_EQ(orvalis_testes::Correr("nova -o " + Aspas(projecto.string()) +
                                     " --l1 3.4 --l2 4.2 --categoria 3 --betonilha 3")
                  .Estado,
              0);
    const auto linha = orvalis_testes::Correr("dimensionar " + Aspas(projecto.string()) + " --catalogo " +
                                              Aspas(tarsa.string()) + " --ordenar peso --json");
    ASSERT_EQ(linha.Estado, 0) << linha.Saida;
    const auto j = nlohmann::json::parse(linha.Saida);

    Registo_Laje laje;
    ASSERT_TRUE(Ler_Laje(projecto, laje));
    const auto g = Abrir(laje);
    g->Clicar_Item(5);
    g->Mostrar_Tabela(true);
    ASSERT_TRUE(g->Tabela_Visivel());
    std::vector<std::size_t> ordem;
    for (int p : g->Tabela()->Posicoes_Visiveis())
        ordem.push_back(g->Modelo().Pesquisa().Mostrados.at(static_cast<std::size_t>(p)) + 1);
    EXPECT_EQ(ordem, j["mostrados"].get<std::vector<std::size_t>>());
    ASSERT_GE(g->Tabela()->Posicao_Mais_Leve(), 0);
    EXPECT_EQ(
        g->Modelo().Pesquisa().Mostrados.at(static_cast<std::size_t>(g->Tabela()->Posicao_Mais_Leve())) + 1,
        j["mais_leve"].get<std::size_t>());
    // The highlighted type is the selected row; choosing a row highlights its type.
    const int linha_5 = g->Tabela()->selectionModel()->selectedRows().front().row();
    EXPECT_EQ(g->Tabela()->Posicoes_Visiveis().at(static_cast<std::size_t>(linha_5)), 5);
    g->Tabela()->selectRow(0);
    EXPECT_EQ(g->Modelo().Destacado(), g->Tabela()->Posicoes_Visiveis().front());
    EXPECT_TRUE(Botao(*g, "Escolher")->isEnabled());
    g->Mostrar_Tabela(false);
    EXPECT_FALSE(g->Tabela_Visivel());
}

// "Diagramas" opens the diagrams of the highlighted type, "Ver Dinâmica ..." its dynamics variant.
TEST_F(Janela_Gestor, DiagramasEDinamicaDoTipoDestacado) {
    Registo_Laje laje = orvalis_testes::Laje_De_Teste(3.4, 0);
    laje.Seleccoes_Gestor[1] = 5; // every type shown
    const auto g = Abrir(laje);
    g->Clicar_Item(2);
    const struct {
        bool Dinamica;
        const char* Classe;
    } casos[] = {{false, "orvalis::TFormDesenhaDiagramas"}, {true, "orvalis::TFormDesenhaDiagramasQuilta"}};
    for (const auto& c : casos) {
        QString aberta;
        orvalis_testes::Quando_Aberta<TFormDesenhaDiagramas>([&](TFormDesenhaDiagramas* d) {
            aberta = QString::fromLatin1(d->metaObject()->className());
            d->done(QDialog::Accepted);
        });
        if (c.Dinamica)
            g->Abrir_Dinamica();
        else
            Botao(*g, "Diagramas")->click();
        EXPECT_EQ(aberta, QString::fromLatin1(c.Classe));
    }
}

// "Descritiva" opens the project's own memo in the document editor, under the caller's caption:
// the first time a copy of the program's template, made beside the project file; an edit saved
// there is in the memo when it is opened again, with the template's tables and accents as they
// were, and the template itself is never written. A project never saved keeps its memo in the
// working folder. Without the template (and no memo yet) the user is told and no editor opens.
TEST_F(Janela_Gestor, DescritivaEditaAMemoriaDoProjectoNuncaOModelo) {
    const fs::path genericos = pasta_ / "Genericos";
    fs::create_directories(genericos);
    const fs::path modelo = genericos / "Memoria.rtf";
    fs::copy_file(fs::path(ORVALIS_RAIZ_CONSTRUIDA) / "RES" / "Genericos" / "Memoria.rtf", modelo);
    const std::string bytes_modelo = orvalis_testes::Ler_Ficheiro(modelo);
    Var_Global().Caminho_Genericos = genericos.string() + "/";
    Var_Global().Caminho_Trabalho = (pasta_ / "Trabalho").string() + "/";
    const fs::path obra = pasta_ / "Obras" / "Edificio A.Orvalis";
    fs::create_directories(obra.parent_path());
    const auto g = Abrir(orvalis_testes::Laje_De_Teste(3.4, 0));
    g->Definir_Ficheiro_Projecto(obra);
    const fs::path memoria = pasta_ / "Obras" / "Edificio A.Memoria.rtf";
    EXPECT_EQ(g->Memoria(), memoria);

    auto tabelas = [](const QTextDocument* d) {
        int n = 0;
        for (auto it = d->rootFrame()->begin(); !it.atEnd(); ++it)
            n += qobject_cast<QTextTable*>(it.currentFrame()) != nullptr;
        return n;
    };
    QString titulo, antes, depois, aberto;
    int tabelas_antes = -1, tabelas_depois = -2;
    bool guardou = false;
    orvalis_testes::Quando_Aberta<TEditor_Documento>([&](TEditor_Documento* e) {
        titulo = e->windowTitle();
        aberto = e->Caminho();
        antes = e->Texto()->toPlainText();
        tabelas_antes = tabelas(e->Texto()->document());
        QTextCursor c(e->Texto()->document());
        c.insertText(QStringLiteral("Obra: edifício de habitação, piso 2"));
        c.insertBlock();
        // The template's page margins, borders and line spacing are not kept by the editor: the
        // save asks first, and is confirmed here.
        Definir_Resposta_Automatica(Resultado_Sim);
        guardou = e->Guardar();
        Definir_Resposta_Automatica(Resultado_Nao);
        e->reject();
    });
    Botao(*g, "Descritiva")->click();
    EXPECT_EQ(titulo, QStringLiteral("Memoria Descritiva de Cálculo"));
    EXPECT_EQ(aberto, QString::fromStdString(memoria.string()));
    EXPECT_TRUE(guardou);
    EXPECT_TRUE(antes.startsWith(QStringLiteral("MEMÓRIA DESCRITIVA E JUSTIFICATIVA DE CÁLCULO")))
        << antes.left(200).toStdString();
    EXPECT_GT(tabelas_antes, 0);
    EXPECT_EQ(orvalis_testes::Ler_Ficheiro(modelo), bytes_modelo);
    EXPECT_NE(orvalis_testes::Ler_Ficheiro(memoria), bytes_modelo);

    orvalis_testes::Quando_Aberta<TEditor_Documento>([&](TEditor_Documento* e) {
        depois = e->Texto()->toPlainText();
        tabelas_depois = tabelas(e->Texto()->document());
        e->reject();
    });
    Botao(*g, "Descritiva")->click();
    EXPECT_EQ(depois, QStringLiteral("Obra: edifício de habitação, piso 2\n") + antes);
    EXPECT_EQ(tabelas_depois, tabelas_antes);
    EXPECT_EQ(orvalis_testes::Ler_Ficheiro(modelo), bytes_modelo);

    // A project never saved: its memo in the working folder, named after the identification.
    Registo_Laje nova = orvalis_testes::Laje_De_Teste(3.4, 0);
    nova.Identificacao = "Piso 3/zona B";
    const auto h = Abrir(nova);
    EXPECT_EQ(h->Memoria(), pasta_ / "Trabalho" / "Piso 3_zona B.Memoria.rtf");
    orvalis_testes::Quando_Aberta<TEditor_Documento>([&](TEditor_Documento* e) {
        aberto = e->Caminho();
        e->Guardar();
        e->reject();
    });
    Botao(*h, "Descritiva")->click();
    EXPECT_EQ(aberto, QString::fromStdString(h->Memoria().string()));
    EXPECT_TRUE(fs::is_regular_file(h->Memoria()));
    EXPECT_EQ(orvalis_testes::Ler_Ficheiro(modelo), bytes_modelo);

    // Without the template, a project with no memo yet: the message (answered automatically
    // here) and no editor.
    fs::remove(modelo);
    nova.Identificacao = "Outra obra";
    const auto k = Abrir(nova);
    bool abriu = false;
    QTimer::singleShot(300, [&abriu] {
        if (auto* e = qobject_cast<TEditor_Documento*>(QApplication::activeModalWidget())) {
            abriu = true;
            e->done(QDialog::Rejected);
        }
    });
    Botao(*k, "Descritiva")->click();
    orvalis_testes::Esperar([] { return false; }, 400);
    EXPECT_FALSE(abriu);
    EXPECT_FALSE(fs::exists(k->Memoria()));
}

// A damaged catalogue (its last type cut inside a line) is not used: the window opens on its
// empty, no-solution state and gives the reason, naming the file and the type.
TEST_F(Janela_Gestor, CatalogoDanificadoEstadoVazioComAMensagem) {
    const std::string texto = std::string(Catalogo_Teste) + Tipo("Tipo A", 120, "0.8", "A400", 25) +
                              "[PAVIMENTO]\n//NOME<Tipo B>\n//MRD<1";
    ASSERT_NO_FATAL_FAILURE(orvalis_testes::Empacotar_Texto(pasta_ / "CAT.KORMOT", texto));
    const auto g = Abrir(orvalis_testes::Laje_De_Teste(3.4, 0));
    EXPECT_TRUE(g->Modelo().Sem_Solucao());
    EXPECT_TRUE(g->Modelo().Catalogo().Tipos.empty());
    EXPECT_TRUE(g->Mensagem_Catalogo().startsWith(QStringLiteral("Catálogo danificado: ") +
                                                  QString::fromStdString((pasta_ / "CAT.KORMOT").string()) +
                                                  QStringLiteral(": tipo 2 (linha ")))
        << g->Mensagem_Catalogo().toStdString();
    EXPECT_FALSE(Botao(*g, "Escolher")->isEnabled());
}

// The example two-span project of the main job, on a 1280 x 720 screen with a panel and a window
// manager's frame: the window is on the screen; the bottom row's controls and the highlighted
// strip's buttons are shown whole inside it; the filter panel stands beside the cards, not over
// them; whole strips only; the card text is 9 points or more. Then moved sideways card by card,
// every card is drawn whole at some position.
TEST_F(Janela_Gestor, ExemploDoisTramosCabeEm1280x720) {
    Definicoes_Fabricante(1, {});
    const fs::path projecto = pasta_ / "Exemplo_Dois_Tramos.Orvalis";
    using orvalis_testes::Aspas;
    ASSERT_EQ(orvalis_testes::Correr("nova -o " + Aspas(projecto.string()) +
                                     " --l1 3.4 --l2 4.2 --identificacao \" Piso 1 - escritórios \""
                                     " --tramo 1 --categoria 4 --betonilha 3 --divisoria 12,2.7,0")
                  .Estado,
              0);
    Registo_Laje laje;
    ASSERT_TRUE(Ler_Laje(projecto, laje));
    const auto g = Abrir(laje);
    ASSERT_FALSE(g->Modelo().Catalogo().Ficheiro_Em_Falta);
    ASSERT_GE(g->Modelo().Itens(), 3u);
    Clicar(*g, 1);
    ASSERT_EQ(g->Modelo().Destacado(), 1);
    QApplication::processEvents();

    const QRect ecra(Moldura.Esquerda, Moldura.Topo,
                     Area_1280x720.Largura - Moldura.Esquerda - Moldura.Direita,
                     Area_1280x720.Altura - Moldura.Topo - Moldura.Fundo);
    EXPECT_TRUE(ecra.contains(g->geometry())) << g->width() << "x" << g->height();
    const QRect janela = g->rect();
    const auto na_janela = [&](const QWidget* w) {
        return QRect(w->mapTo(g.get(), QPoint(0, 0)), w->size());
    };
    const char* nomes[] = {"Descritiva", "Informacoes",    "Diagramas",
                           "Escolher",   "Tipo_Laje",      "Metodo_Dois_Tramos",
                           "Escorada",   "Alternar_Vista", "Imagem_Impressoes"};
    for (const char* nome : nomes) {
        const auto* w = g->findChild<QWidget*>(QLatin1String(nome));
        ASSERT_NE(w, nullptr) << nome;
        EXPECT_TRUE(w->isVisible()) << nome;
        EXPECT_TRUE(janela.contains(na_janela(w))) << nome;
    }
    const QRect vista = na_janela(g->Vista()->viewport());
    EXPECT_TRUE(janela.contains(vista));
    EXPECT_FALSE(na_janela(g->Coluna_Filtros()).intersects(vista));
    EXPECT_TRUE(g->Filtros()->isVisible());
    for (int k = 0; k < 3; ++k) {
        const QPushButton* b = g->Vista()->Botao_Item(k);
        EXPECT_TRUE(b->isVisible()) << k;
        EXPECT_TRUE(vista.contains(na_janela(b))) << k;
    }
    // "Escolher" is pressed by a click at its centre.
    QTest::mouseClick(Botao(*g, "Escolher"), Qt::LeftButton);
    EXPECT_TRUE(orvalis_testes::Esperar([&] { return !g->isVisible(); }));
    EXPECT_TRUE(g->Escolhido());

    const Faixas_Gestor& f = g->Vista()->Faixas();
    EXPECT_GE(f.Itens_Visiveis, 2);
    EXPECT_LE(f.Itens_Visiveis * f.Altura_Item, vista.height());
    EXPECT_GE(QFontInfo(Fonte_Cartao()).pointSizeF(), 9.0);
    std::array<bool, Numero_Cartoes_Gestor> visto{};
    for (int passo = 0; passo <= g->Vista()->horizontalScrollBar()->maximum(); ++passo)
        for (int k = 0; k < Numero_Cartoes_Gestor; ++k)
            visto[static_cast<std::size_t>(k)] =
                visto[static_cast<std::size_t>(k)] || Cartao_Visivel(f, k, passo, vista.width());
    for (int k = 0; k < Numero_Cartoes_Gestor; ++k)
        EXPECT_TRUE(visto[static_cast<std::size_t>(k)]) << k;
}
