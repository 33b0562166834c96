// The catalogue list window on the offscreen platform, over a small packed catalogue with a type
// 90 high: every type listed with the filters on "Todas", the no-solution strip, "Ver" with and
// without a selection, the double click, the button of the selected strip, and the missing file.
#include "Apoio_Testes.hpp"
#include "catalogue/Catalogo_Projecto.hpp"
#include "catalogue/windows/Desenho_Lista.hpp"
#include "catalogue/windows/Lista_Pavimentos.hpp"
#include "catalogue/windows/UPavimentos_Impressao.hpp"
#include "core/Tabela_Fabricantes.hpp"
#include "core/UN_VarGlobal.hpp"
#include "report/UReporte.hpp"
#include "report/render/Medidor_Texto_Qt.hpp"
#include "report/windows/UFRView.hpp"
#include "ui/Apoio_Janelas.hpp"
#include "ui/Dialogo_Janela.hpp"

#include <QAction>
#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvalis;
namespace fs = std::filesystem;

namespace {

std::string Tipo(const char* nome, const char* altura, const char* aco) {
    return std::string("[PAVIMENTO]\n//NOME<") + nome + ">\n//ALTURA<" + altura +
           ">\n//ESPCHAPA<0.8>\n//BETAOT<C25/30>\n//ACO<" + aco +
           ">\n//PESOM2<2.6>\n//MRD<25>\n//VRD<40>\n//EI<900>\n//BMP<S.png>\n//BMPV<V.png>\n";
}

// Answers the information windows that open: records the type shown and closes them.
class Vigia_Informacao : public QObject {
public:
    Vigia_Informacao() {
        temporizador_.setInterval(10);
        QObject::connect(&temporizador_, &QTimer::timeout, [this] {
            if (auto* j = qobject_cast<TPavimentos_Impressao*>(QApplication::activeModalWidget())) {
                Nomes.push_back(std::string(j->Tipo().Texto(Campo_Pavimento::NOME)));
                j->reject();
            }
        });
        temporizador_.start();
    }
    std::vector<std::string> Nomes;

private:
    QTimer temporizador_;
};

class Janela_Lista : public ::testing::Test {
protected:
    void SetUp() override {
        guardada_ = Var_Global();
        const std::string texto =
            "[CONFIG]\n//FILTROPU<100,250>\n//FILTRO1<120,150>\n//FILTRO2<120,150>\n"
            "//FILTRO3<x>\n//FILTRO4<x>\n//FILTRO5<x>\n[PAVIMENTO]\n//NOME<cabecalho>\n" +
            Tipo("Baixa 90", "90", "A400") + Tipo("Tipo 120", "120", "A500") +
            Tipo("Tipo 150", "150", "A400") + Tipo("Sem imagem", "150", "A500") + "//BMP<nao_existe.png>\n";
        ASSERT_NO_FATAL_FAILURE(orvalis_testes::Empacotar_Texto(pasta_ / "CAT.KORMOT", texto));
        fs::create_directories(pasta_ / "Common");
        QImage imagem(220, 110, QImage::Format_RGB32);
        imagem.fill(Qt::darkCyan);
        ASSERT_TRUE(imagem.save(QString::fromStdString((pasta_ / "Common" / "S.png").string())));
        ASSERT_TRUE(
            imagem.scaled(400, 100).save(QString::fromStdString((pasta_ / "Common" / "V.png").string())));
        Var_Global().Ficheiro_Catalogo = (pasta_ / "CAT.KORMOT").string();
        Var_Global().Caminho_Common = (pasta_ / "Common").string() + "/";
        Definir_Resposta_Automatica(1);
    }
    void TearDown() override {
        Var_Global() = guardada_;
        Definir_Resposta_Automatica(0);
    }

    std::unique_ptr<TLista_Pavimentos> Abrir() {
        auto j = std::make_unique<TLista_Pavimentos>();
        j->resize(1200, 600);
        j->show();
        orvalis_testes::Esperar([&j] { return j->Vista()->Itens_Pintados() > 0; }, 1000);
        return j;
    }

    static std::vector<std::string> Nomes(const TLista_Pavimentos& j) {
        std::vector<std::string> r;
        for (std::size_t i = 0; i < j.Modelo().Itens(); ++i)
            if (const TPavimento* t = j.Modelo().Tipo_Mostrado(i))
                r.emplace_back(t->Texto(Campo_Pavimento::NOME));
        return r;
    }

    // The point of a strip in the view's viewport.
    static QPoint Centro_Item(const TLista_Pavimentos& j, int i) {
        return QPoint(100, i * Altura_Item_Lista + Altura_Item_Lista / 2 -
                               j.Vista()->verticalScrollBar()->value());
    }

    orvalis_testes::Aplicacao app_;
    orvalis_testes::Pasta_Temporaria pasta_;
    Configuracao_Global guardada_;
};

} // namespace

TEST_F(Janela_Lista, TodasMostraTudoIncluindoAltura90) {
    auto j = Abrir();
    EXPECT_EQ(j->windowTitle(),
              QStringLiteral("   Dados dos Pavimentos  , ") + QString::fromStdString(Fabricante(1).Nome));
    EXPECT_TRUE(j->Aviso().isEmpty());
    const std::vector<std::string> todos{"Baixa 90", "Tipo 120", "Tipo 150", "Sem imagem"};
    EXPECT_EQ(Nomes(*j), todos);

    // A filter narrows the list to the height range 100..250; back on "Todas" the 90 returns.
    QComboBox* aco = j->Filtro(Filtro_Aco);
    aco->setCurrentIndex(aco->findText(QStringLiteral("A400")));
    EXPECT_EQ(Nomes(*j), std::vector<std::string>{"Tipo 150"});
    aco->setCurrentIndex(0);
    EXPECT_EQ(Nomes(*j), todos);
    EXPECT_EQ(j->Modelo().Numero_Indexacoes(), 3);
}

TEST_F(Janela_Lista, SemSolucaoEscreveNenhumaSolucao) {
    auto j = Abrir();
    QComboBox* minimo = j->Filtro(Filtro_Altura_Min);
    QComboBox* maximo = j->Filtro(Filtro_Altura_Max);
    minimo->setCurrentIndex(minimo->findText(QStringLiteral("150")));
    maximo->setCurrentIndex(maximo->findText(QStringLiteral("120")));
    ASSERT_TRUE(j->Modelo().Sem_Solucao());
    EXPECT_EQ(j->Modelo().Itens(), 1u);
    EXPECT_EQ(Texto_Sem_Solucao_Lista(), QStringLiteral("  Nenhuma solução"));

    // The strip carries the text (dark pixels where it is written); an empty strip, of a type
    // without its picture, has none there.
    const auto Escuros = [](const Item_Lista& item) {
        QImage img(600, Altura_Item_Lista, QImage::Format_RGB32);
        QPainter g(&img);
        Desenhar_Item_Lista(g, item);
        g.end();
        int n = 0;
        for (int y = 30; y < 70; ++y)
            for (int x = 10; x < 300; ++x)
                n += qGray(img.pixel(x, y)) < 80;
        return n;
    };
    Item_Lista item;
    item.Rectangulo = QRect(0, 0, 600, Altura_Item_Lista);
    item.Sem_Solucao = true;
    EXPECT_GT(Escuros(item), 200);
    item.Sem_Solucao = false;
    EXPECT_EQ(Escuros(item), 0);

    // "Ver" on the no-solution item opens nothing.
    Vigia_Informacao vigia;
    QTest::mouseClick(j->Vista()->viewport(), Qt::LeftButton, {}, Centro_Item(*j, 0));
    j->findChild<QPushButton*>(QStringLiteral("Ver"))->click();
    orvalis_testes::Esperar([] { return false; }, 100);
    EXPECT_TRUE(vigia.Nomes.empty());
    EXPECT_FALSE(j->Vista()->Botao_Detalhes()->isVisible());
}

TEST_F(Janela_Lista, VerSemSeleccaoNadaEDuploCliqueAbreInformacao) {
    auto j = Abrir();
    Vigia_Informacao vigia;
    j->findChild<QPushButton*>(QStringLiteral("Ver"))->click();
    j->findChild<QPushButton*>(QStringLiteral("Ver_Detalhes2"))->click();
    orvalis_testes::Esperar([] { return false; }, 100);
    EXPECT_TRUE(vigia.Nomes.empty());

    // A double click on the third strip selects it and opens its information.
    QTest::mouseDClick(j->Vista()->viewport(), Qt::LeftButton, {}, Centro_Item(*j, 2));
    ASSERT_TRUE(orvalis_testes::Esperar([&vigia] { return vigia.Nomes.size() == 1; }));
    EXPECT_EQ(vigia.Nomes[0], "Tipo 150");
    EXPECT_EQ(j->Modelo().Seleccionado(), 2);
    // Then "Ver" opens the selected one.
    j->findChild<QPushButton*>(QStringLiteral("Ver"))->click();
    ASSERT_TRUE(orvalis_testes::Esperar([&vigia] { return vigia.Nomes.size() == 2; }));
    EXPECT_EQ(vigia.Nomes[1], "Tipo 150");
}

TEST_F(Janela_Lista, BotaoDetalhesNoItemSeleccionado) {
    auto j = Abrir();
    QPushButton* detalhes = j->Vista()->Botao_Detalhes();
    EXPECT_FALSE(detalhes->isVisible()); // nothing selected
    QTest::mouseClick(j->Vista()->viewport(), Qt::LeftButton, {}, Centro_Item(*j, 1));
    ASSERT_EQ(j->Modelo().Seleccionado(), 1);
    EXPECT_TRUE(detalhes->isVisible());
    EXPECT_EQ(detalhes->pos(), QPoint(Botao_Detalhes_X, Altura_Item_Lista + Botao_Detalhes_Y));

    // Scrolled sideways: the button follows the offset (moves of 5 or less repaint nothing).
    j->Barra_Lateral()->setValue(5);
    EXPECT_EQ(detalhes->x(), Botao_Detalhes_X);
    j->Barra_Lateral()->setValue(20);
    EXPECT_EQ(j->Modelo().Deslocamento(), 320);
    EXPECT_EQ(detalhes->x(), Botao_Detalhes_X - 320);
    // Partly out of view: hidden.
    j->Barra_Lateral()->setValue(50);
    EXPECT_FALSE(detalhes->isVisible());

    Vigia_Informacao vigia;
    j->Barra_Lateral()->setValue(0);
    ASSERT_TRUE(detalhes->isVisible());
    detalhes->click();
    ASSERT_TRUE(orvalis_testes::Esperar([&vigia] { return vigia.Nomes.size() == 1; }));
    EXPECT_EQ(vigia.Nomes[0], "Tipo 120");
}

TEST_F(Janela_Lista, FicheiroEmFalta) {
    Var_Global().Ficheiro_Catalogo = (pasta_ / "NAO_HA.KORMOT").string();
    auto j = Abrir();
    EXPECT_EQ(j->Aviso(), QStringLiteral(" Falta o Ficheiro De Dados dos Paineis!!! "));
    EXPECT_EQ(j->Modelo().Itens(), 0u);
    EXPECT_FALSE(j->Sem_Copia());
}

// "Tabela de Vãos" prints the load-span table of the maker's catalogue, for one span and for two
// equal spans: each entry opens the viewer on a report of the table.
TEST(TLista_Pavimentos, TabelaDeVaosDeUmEDoisTramos) {
    orvalis_testes::Aplicacao app;
    const Configuracao_Global guardada = Var_Global();
    Definicoes_Fabricante(1, {});
    Iniciar_Render();
    TLista_Pavimentos janela;
    janela.show();
    for (const char* entrada : {"Vaos_Um_Tramo", "Vaos_Dois_Tramos"}) {
        int paginas = 0;
        orvalis_testes::Quando_Aberta<TFRView>([&paginas](TFRView* v) {
            paginas = static_cast<int>(Reporte().NumeroPaginas());
            v->close();
        });
        QAction* accao = janela.findChild<QAction*>(QString::fromLatin1(entrada));
        ASSERT_NE(accao, nullptr) << entrada;
        accao->trigger();
        EXPECT_GT(paginas, 0) << entrada;
    }
    Var_Global() = guardada;
}
