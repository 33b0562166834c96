// The block and tile list windows show the pictures of the data tree ("Tijoleiras_B/",
// "Tijoleiras_c/", packed, by the piece's caption) and fall back to their own sketch without them.
#include "Apoio_Testes.hpp"
#include "core/Ficheiro_Empacotado.hpp"
#include "core/UN_VarGlobal.hpp"
#include "ui/Apoio_Janelas.hpp"
#include "ui/Listas_Prefabricados.hpp"
#include "core/Codificacao.hpp"
#include "documents/Apoio_Documentos.hpp"
#include "documents/Fichas_Prefabricados.hpp"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvalis;
namespace fs = std::filesystem;

namespace {

// A picture filled with one colour, packed under the data root as the program looks for it.
void Peca_Empacotada(const fs::path& raiz, const std::string& relativo, QColor cor) {
    const fs::path destino = raiz / relativo;
    fs::create_directories(destino.parent_path());
    QImage img(360, 248, QImage::Format_RGB32);
    img.fill(cor);
    const fs::path simples = raiz / "simples.bmp";
    ASSERT_TRUE(img.save(QString::fromStdString(simples.string()), "BMP"));
    ASSERT_EQ(Empacotar(simples, destino), Resultado_Pacote::Feito);
    fs::remove(simples);
}

// The colour in the middle of the item picture whose tooltip names the piece.
QColor Cor_Da_Imagem(const TLista_Prefabricados& janela, const QString& nome) {
    for (QLabel* l : janela.findChildren<QLabel*>())
        if (l->toolTip() == nome && !l->pixmap().isNull()) {
            const QImage img = l->pixmap().toImage();
            return img.pixelColor(img.width() / 2, img.height() / 2);
        }
    ADD_FAILURE() << "sem imagem de " << nome.toStdString();
    return {};
}

} // namespace

TEST(Listas_Prefabricados, ImagensDaArvoreDeDados) {
    orvalis_testes::Aplicacao app;
    orvalis_testes::Pasta_Temporaria raiz;
    const Configuracao_Global guardada = Var_Global();
    Var_Global().Caminho_Dados = raiz.Caminho.string() + "/";
    ASSERT_NO_FATAL_FAILURE(
        Peca_Empacotada(raiz.Caminho, "Tijoleiras_B/BL38x25x23.KORMOP", QColor(0, 160, 0)));
    ASSERT_NO_FATAL_FAILURE(Peca_Empacotada(raiz.Caminho, "Tijoleiras_c/C22x12.KORMOP", QColor(0, 0, 200)));

    const auto& blocos = Itens_Prefabricados(Tipo_Prefabricado::Abobadilhas);
    const auto& telhas = Itens_Prefabricados(Tipo_Prefabricado::Tijoleiras);
    EXPECT_EQ(Imagem_Peca(Tipo_Prefabricado::Abobadilhas, blocos.front()).size(), QSize(360, 248));
    EXPECT_EQ(Imagem_Peca(Tipo_Prefabricado::Tijoleiras, telhas.back()).size(), QSize(360, 248));
    EXPECT_TRUE(Imagem_Peca(Tipo_Prefabricado::Abobadilhas, blocos.back()).isNull());
    EXPECT_TRUE(
        Imagem_Peca(Tipo_Prefabricado::Vigotas, Itens_Prefabricados(Tipo_Prefabricado::Vigotas).front())
            .isNull());

    {
        TLista_Prefabricados b(Tipo_Prefabricado::Abobadilhas);
        EXPECT_EQ(Cor_Da_Imagem(b, QStringLiteral("BL38x25x23")), QColor(0, 160, 0));
        // No picture for this one: the sketch, on white.
        EXPECT_NE(Cor_Da_Imagem(b, QStringLiteral("BL22x12x23")), QColor(0, 160, 0));
        TLista_Prefabricados t(Tipo_Prefabricado::Tijoleiras);
        EXPECT_EQ(Cor_Da_Imagem(t, QStringLiteral("C22x12")), QColor(0, 0, 200));
    }
    Var_Global() = guardada;
}

// A click on a caption prints the sheet of the piece the caption names: the list windows and the
// sheets read one table, so that no item names one width and prints another.
TEST(Listas_Prefabricados, CliqueImprimeAFichaDaPecaNomeada) {
    orvalis_testes::Aplicacao app;
    for (const bool abobadilhas : {true, false}) {
        TLista_Prefabricados janela(abobadilhas ? Tipo_Prefabricado::Abobadilhas : Tipo_Prefabricado::Tijoleiras);
        janela.show();
        QSignalSpy escolhas(&janela, &TLista_Prefabricados::Item_Escolhido);
        int legendas = 0;
        for (QLabel* legenda : janela.findChildren<QLabel*>()) {
            if (!legenda->property("orvalis_item").isValid() || legenda->text().isEmpty()) continue;
            ++legendas;
            escolhas.clear();
            QTest::mouseClick(legenda, Qt::LeftButton);
            ASSERT_EQ(escolhas.size(), 1) << legenda->text().toStdString();
            const int item = escolhas.front().front().toInt();
            Reporte().Limpar();
            orvalis_testes::Apresentacao_Teste ap;
            if (abobadilhas)
                Imprimir_Ficha_Abobadilha(item, Empresa_Reporte{}, Reporte(), ap);
            else
                Imprimir_Ficha_Tijoleira(item, Empresa_Reporte{}, Reporte(), ap);
            ASSERT_EQ(ap.Paginas.size(), 1u);
            const std::string titulo =
                (abobadilhas ? "ABOBADILHA  " : "TIJOLEIRA  ") + legenda->text().toStdString();
            EXPECT_EQ(orvalis_testes::Textos(ap.Paginas[0], Utf8_Para_Win1252(titulo)).size(), 1u) << titulo;
        }
        EXPECT_EQ(legendas, 12);
    }
    Reporte().Limpar();
}
