// The type information window and the profile viewer: the values shown from the type's texts, the
// two prints (data sheet and one-page summary) opened in the viewer, and where the viewer goes on
// screens of several sizes.
#include "Apoio_Testes.hpp"
#include "catalogue/Catalogo_Projecto.hpp"
#include "catalogue/windows/UPavimentos_Impressao.hpp"
#include "catalogue/windows/UPavimentos_Ver.hpp"
#include "core/UN_VarGlobal.hpp"
#include "report/UReporte.hpp"
#include "report/render/Medidor_Texto_Qt.hpp"
#include "report/windows/UFRView.hpp"
#include "ui/Apoio_Janelas.hpp"
#include "ui/Dialogo_Janela.hpp"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace orvalis;

namespace {

TPavimento Tipo_Teste() {
    TPavimento t;
    t.Escrever(Campo_Pavimento::NOME, "Tarsa 120/0.8 C25 A4");
    t.Escrever(Campo_Pavimento::ESPCHAPA, "0.8");
    t.Escrever(Campo_Pavimento::ALTURA, "120");
    t.Escrever(Campo_Pavimento::BETAOT, "C25/30");
    t.Escrever(Campo_Pavimento::ACO, "A400");
    t.Escrever(Campo_Pavimento::PESOM2, "2.30");
    t.Escrever(Campo_Pavimento::MRD, "18.40");
    t.Escrever(Campo_Pavimento::EI, "1100");
    t.Escrever(Campo_Pavimento::BMP, "S120.KORMOP");
    return t;
}

// The page type of the report the viewer shows while `accao` runs.
int Pagina_Mostrada(const std::function<void()>& accao) {
    int tipo = 0;
    orvalis_testes::Quando_Aberta<TFRView>([&tipo](TFRView* v) {
        tipo = Reporte().NumeroPaginas() > 0 ? Reporte().Paginas().front().Tipo() : -1;
        v->close();
    });
    accao();
    return tipo;
}

} // namespace

TEST(TPavimentos_Impressao, ValoresEImpressoes) {
    orvalis_testes::Aplicacao app;
    const Configuracao_Global guardada = Var_Global();
    Definicoes_Fabricante(1, {});
    Iniciar_Render();
    TPavimentos_Impressao janela(Tipo_Teste());
    janela.show();
    QApplication::processEvents();
    EXPECT_EQ(janela.findChild<QLabel*>(QStringLiteral("Nome"))->text(),
              QStringLiteral(" Tarsa 120/0.8 C25 A4"));
    EXPECT_EQ(janela.findChild<QLabel*>(QStringLiteral("Classes"))->text(),
              QStringLiteral("[ C25/30 / A400 ]"));
    const struct {
        const char* Nome;
        QString Texto;
    } valores[] = {{"Valor0", QStringLiteral("120mm ")},
                   {"Valor2", QStringLiteral("9.57 kg/m2 ")},
                   {"Valor3", QStringLiteral("2.30kN/m2 ")},
                   {"Valor5", QStringLiteral("18.40kN.m/m ")},
                   {"Valor10", QStringLiteral("1100kN.m2/m ")}};
    for (const auto& v : valores)
        EXPECT_EQ(janela.findChild<QLabel*>(QLatin1String(v.Nome))->text(), v.Texto) << v.Nome;
    // The section picture of the print folder is shown.
    EXPECT_FALSE(janela.findChild<QLabel*>(QStringLiteral("Imagem_Tipo"))->pixmap().isNull());

    // The print picture: the data sheet (page type 1); a double click on the picture: the summary
    // with the type's picture and profile (page type 2). Each report is emptied after its viewer.
    EXPECT_EQ(
        Pagina_Mostrada([&] { janela.findChild<QToolButton*>(QStringLiteral("Imprimir_Ficha"))->click(); }),
        1);
    EXPECT_EQ(Pagina_Mostrada([&] {
                  QTest::mouseDClick(janela.findChild<QLabel*>(QStringLiteral("Imagem_Tipo")),
                                     Qt::LeftButton);
              }),
              2);
    EXPECT_EQ(Reporte().NumeroPaginas(), 0);
    Var_Global() = guardada;
}

TEST(TPavimentos_Ver, EspessuraELugarNoEcra) {
    orvalis_testes::Aplicacao app;
    const TPavimentos_Ver ver("0.8");
    EXPECT_EQ(ver.Texto_Espessura(), QStringLiteral("  espessura 0.8mm ,    S320GD + Z "));
    const struct {
        QRect Ecra, Lugar;
    } casos[] = {
        {QRect(0, 0, 1024, 768), QRect(1, 1, 1024, 768)},
        {QRect(0, 0, 1920, 1080), QRect(357, 80, 1206, 920)},
        {QRect(0, 0, 1300, 800), QRect(47, 1, 1206, 800)},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TPavimentos_Ver::Lugar_No_Ecra(c.Ecra), c.Lugar)
            << c.Ecra.width() << "x" << c.Ecra.height();
}
