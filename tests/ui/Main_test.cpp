/*
 * Exercises the main window TMainForm: start-up and the splash, the mail fallback, which menu
 * actions are enabled, the clone, the catalogue and prefabricated lists, the edit actions, menu
 * fonts, missing help, and refusing to quit while a child window stays open. Most tests follow one
 * pattern: build casca_testes::Aplicacao and a Coordenacao, construct the window with its
 * coordinator, show it, then call Arrancar(false). The window reads the flags in c.Sinais on
 * Actualizar and on close, so tests set those flags by hand to stand for slab windows. Message
 * boxes are answered through Definir_Resposta_Automatica, which each test sets back to 0 before it
 * ends. Modal report viewers are caught by polling QTimers, because trigger() only returns once
 * the viewer has closed.
 */
#include "Apoio_Principal.hpp"
#include "catalogue/windows/Lista_Pavimentos.hpp"
#include "report/UReporte.hpp"
#include "report/render/Medidor_Texto_Qt.hpp"
#include "report/windows/UFRView.hpp"
#include "ui/Apoio_Janelas.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Listas_Prefabricados.hpp"
#include "ui/Main.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

using namespace orvalis;

namespace {

// Looks the action up by object name, not by its visible text. A missing action is recorded as a
// non-fatal failure that names it, and null is returned to the caller.
QAction* Accao(const TMainForm& janela, const char* nome) {
    auto* a = janela.findChild<QAction*>(QString::fromLatin1(nome));
    EXPECT_NE(a, nullptr) << nome;
    return a;
}

// A child window whose user refuses to let it close (as a slab window after "Cancelar").
class Janela_Teimosa : public QWidget {
protected:
    // Ignoring the event makes the MDI frame's close fail, so the main window still counts a child
    // that it could not close.
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

TEST(TMainForm, AbreEFecha) {
    casca_testes::Aplicacao app;
    casca_testes::Coordenacao c;
    TMainForm janela(nullptr, &c.Coordenador);
    janela.show();
    janela.Arrancar(false);
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Orvalis Designer LajesMistas"));
    ASSERT_NE(janela.Area(), nullptr);
    EXPECT_TRUE(janela.Texto_Descricao().startsWith(QStringLiteral(" Dimensionamento de Lajes Mistas")));
    // The clock text is a time between bars with a space on each side, for example "| 09:05:30 |",
    // and nothing else.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\| \\d\\d:\\d\\d:\\d\\d \\|$"))
                    .match(janela.Texto_Relogio())
                    .hasMatch())
        << janela.Texto_Relogio().toStdString();
    // With no child windows and no slab flag set, nothing can stop the close, so it must return
    // true.
    EXPECT_TRUE(janela.close());
}

// The splash never holds the user: the buttons are there as soon as it shows, no window is modal,
// and the first key in the main window sends it away (the key still goes where it was meant).
// Closing the program is at once, without a farewell window.
TEST(TMainForm, ApresentacaoNaoPrendeOUtilizador) {
    casca_testes::Aplicacao app;
    casca_testes::Coordenacao c;
    // Arrancar(true) must reset this counter, so it starts at a non-zero value that the check
    // after start-up can tell apart.
    c.Sinais.Contador_Lajes = 5; // left over: start-up clears it
    TMainForm janela(nullptr, &c.Coordenador);
    janela.show();
    auto* botoes = janela.findChild<QToolBar*>(QStringLiteral("Botoes"));
    ASSERT_NE(botoes, nullptr);
    // The button bar stays hidden until start-up runs and only shows after Arrancar.
    EXPECT_FALSE(botoes->isVisible());
    janela.Arrancar(true);
    EXPECT_TRUE(botoes->isVisible());
    EXPECT_EQ(c.Sinais.Contador_Lajes, 0);
    QPointer<QWidget> apresentacao = janela.Apresentacao();
    ASSERT_FALSE(apresentacao.isNull());
    EXPECT_TRUE(apresentacao->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The key goes to the MDI area, not to the splash. Esperar then polls until the splash is
    // either deleted or hidden, and the QPointer turns null if it was deleted.
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(janela.Area(), &tecla);
    EXPECT_TRUE(casca_testes::Esperar([&] { return apresentacao.isNull() || !apresentacao->isVisible(); }));

    // Starting again brings the splash back. The close must still succeed at once while it shows,
    // and leave no modal window behind.
    janela.Arrancar(true);
    EXPECT_TRUE(janela.close());
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(janela.Apresentacao() == nullptr || !janela.Apresentacao()->isVisible());
}

// The e-Mail picture on a machine where no mail program answers the mailto address: a message
// says so and gives the address, selectable for copying. When a program answers, nothing is said.
TEST(TMainForm, CorreioSemProgramaDaOEndereco) {
    casca_testes::Aplicacao app;
    casca_testes::Coordenacao c;
    TMainForm janela(nullptr, &c.Coordenador);
    QString pedido, mensagem;
    Qt::TextInteractionFlags interaccao;
    // The handler reads the box's text and interaction flags, then accepts the box so that
    // Escrever_Ao_Fabricante can return.
    orvalis_testes::Quando_Aberta<QMessageBox>([&](QMessageBox* caixa) {
        mensagem = caixa->text();
        interaccao = caixa->textInteractionFlags();
        caixa->accept();
    });
    // The opener given here stands in for the system URL handler. Returning false is the case
    // where no mail program takes the mailto address, and that case should produce the message
    // box.
    janela.Escrever_Ao_Fabricante([&](const QUrl& url) {
        pedido = url.toString();
        return false;
    });
    EXPECT_TRUE(pedido.startsWith(QStringLiteral("mailto:") + TMainForm::Endereco_Correio()))
        << pedido.toStdString();
    EXPECT_TRUE(mensagem.contains(QStringLiteral("Nenhum programa de correio"))) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(TMainForm::Endereco_Correio())) << mensagem.toStdString();
    EXPECT_TRUE(interaccao.testFlag(Qt::TextSelectableByMouse));

    bool caixa_aberta = false;
    // The opener now returns true, so no box should appear. This timer checks for a modal box at
    // 200 ms, and the 300 ms wait below keeps the event loop running past it.
    QTimer::singleShot(200, [&caixa_aberta] {
        if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            caixa_aberta = true;
            caixa->accept();
        }
    });
    janela.Escrever_Ao_Fabricante([](const QUrl&) { return true; });
    casca_testes::Esperar([] { return false; }, 300);
    EXPECT_FALSE(caixa_aberta);
}

TEST(TMainForm, MenusDeLajeSoComLajesAbertas) {
    casca_testes::Aplicacao app;
    casca_testes::Coordenacao c;
    TMainForm janela(nullptr, &c.Coordenador);
    janela.show();
    janela.Arrancar(false);
    QAction* fechar = Accao(janela, "Fechar");
    QAction* guardar = Accao(janela, "Guardar_Dados");
    QAction* todas = Accao(janela, "Fechar_Todas");
    // With no child windows, all three actions start disabled.
    EXPECT_FALSE(fechar->isEnabled());
    EXPECT_FALSE(guardar->isEnabled());
    EXPECT_FALSE(todas->isEnabled());

    // Botao1 starts a new slab: the counter goes to 1, Abrir_Ficheiro stays false because nothing
    // is read from a file, and the child window is placed at the top-left corner.
    Accao(janela, "Botao1")->trigger();
    EXPECT_EQ(c.Sinais.Contador_Lajes, 1);
    EXPECT_FALSE(c.Sinais.Abrir_Ficheiro);
    ASSERT_EQ(janela.Janelas_Filhas(), 1);
    EXPECT_EQ(janela.Area()->subWindowList().front()->pos(), QPoint(0, 0));
    EXPECT_TRUE(fechar->isEnabled());
    EXPECT_TRUE(guardar->isEnabled());
    EXPECT_TRUE(todas->isEnabled());

    // The requests go to the slab windows through the settings.
    fechar->trigger();
    EXPECT_TRUE(c.Sinais.Pedido_Sair);
    guardar->trigger();
    EXPECT_TRUE(c.Sinais.Pedido_Guardar);
    // Clearing the shared flags means the next Actualizar sees no open slab, so Fechar goes off.
    // Fechar_Todas follows the child windows that actually exist.
    c.Limpar();
    janela.Actualizar();
    EXPECT_FALSE(fechar->isEnabled());
    EXPECT_TRUE(todas->isEnabled()); // the window itself is still there

    todas->trigger();
    // The children close through the event loop, so the count is polled instead of read at once.
    EXPECT_TRUE(casca_testes::Esperar([&] { return janela.Janelas_Filhas() == 0; }));
    janela.Actualizar();
    EXPECT_FALSE(todas->isEnabled());
}

TEST(TMainForm, CloneAbreUmaSoJanela) {
    casca_testes::Aplicacao app;
    casca_testes::Coordenacao c;
    TMainForm janela(nullptr, &c.Coordenador);
    janela.show();
    janela.Arrancar(false);
    // A pending clone must open exactly one window, marked as a clone read from a file. The
    // repeated Actualizar calls below must not open a second.
    c.Sinais.Clone_Pendente = true;
    janela.Actualizar();
    EXPECT_EQ(janela.Janelas_Filhas(), 1);
    EXPECT_TRUE(c.Sinais.Abrir_Clone);
    EXPECT_TRUE(c.Sinais.Abrir_Ficheiro);
    EXPECT_EQ(c.Sinais.Contador_Lajes, 1);
    janela.Actualizar();
    janela.Actualizar();
    EXPECT_EQ(janela.Janelas_Filhas(), 1);
    janela.Area()->closeAllSubWindows();
    c.Limpar();
}

TEST(TMainForm, BotaoDePavimentosAbreAteTresListas) {
    casca_testes::Aplicacao app;
    casca_testes::Coordenacao c;
    // No catalogue here: each list says so in a message box, answered at once.
    Definir_Resposta_Automatica(1);
    TMainForm janela(nullptr, &c.Coordenador);
    janela.show();
    janela.Arrancar(false);
    QAction* pavimentos = Accao(janela, "Botao3");
    ASSERT_TRUE(pavimentos->isEnabled());
    // The button must be live and its tooltip free of the "next version" note.
    EXPECT_FALSE(pavimentos->toolTip().contains(QStringLiteral("Disponível numa próxima versão")));

    const auto Listas = [&janela] {
        int n = 0;
        for (QMdiSubWindow* s : janela.Area()->subWindowList())
            n += qobject_cast<TLista_Pavimentos*>(s->widget()) != nullptr;
        return n;
    };
    for (int i = 0; i < 3; ++i)
        pavimentos->trigger();
    EXPECT_EQ(Listas(), 3);
    EXPECT_EQ(janela.Catalogos().Abertos(), 3);
    // The fourth request does nothing.
    pavimentos->trigger();
    EXPECT_EQ(Listas(), 3);
    EXPECT_EQ(janela.Abrir_Lista_Pavimentos(), nullptr);

    // One closed by its "Sair": its place is free and the button works again.
    QMdiSubWindow* primeira = janela.Area()->subWindowList().front();
    QPointer<QMdiSubWindow> guarda(primeira);
    primeira->widget()->findChild<QPushButton*>(QStringLiteral("Sair"))->click();
    // The list's own button closes it through the event loop, so the QPointer is polled until the
    // frame is gone.
    ASSERT_TRUE(casca_testes::Esperar([&guarda] { return guarda.isNull(); }));
    EXPECT_EQ(janela.Catalogos().Abertos(), 2);
    // The freed place is taken again, so Abertos is back at 3. Closing the last list from its
    // frame then brings Abertos down to 2.
    pavimentos->trigger();
    EXPECT_EQ(Listas(), 3);
    // Closed from the frame as well.
    janela.Area()->subWindowList().back()->close();
    EXPECT_EQ(janela.Catalogos().Abertos(), 2);
    janela.Area()->closeAllSubWindows();
    EXPECT_EQ(janela.Catalogos().Abertos(), 0);
    Definir_Resposta_Automatica(0);
}

TEST(TMainForm, NaoTerminaComUmaLajeQueNaoFecha) {
    casca_testes::Aplicacao app;
    casca_testes::Coordenacao c;
    TMainForm janela(nullptr, &c.Coordenador);
    janela.show();
    janela.Arrancar(false);
    // One child that ignores its close event, plus the flag that a slab window is open.
    janela.Area()->addSubWindow(new Janela_Teimosa)->show();
    c.Sinais.Laje_Aberta = true;
    EXPECT_FALSE(janela.close());
    EXPECT_EQ(janela.Janelas_Filhas(), 1);

    // Another slab window closing clears the one flag of all slab windows; the one still open
    // keeps the program open all the same.
    c.Sinais.Laje_Aberta = false;
    // With the flag cleared, the close is still refused, because the refusing child window
    // remains.
    EXPECT_FALSE(janela.close());
    EXPECT_EQ(janela.Janelas_Filhas(), 1);

    // A flag left behind without any child window does not keep the program open.
    c.Sinais.Laje_Aberta = true;
    // Deleting the frames directly skips their close events. The stale flag alone must then let
    // the close succeed, and the close clears the flag.
    for (QMdiSubWindow* s : janela.Area()->subWindowList())
        delete s;
    EXPECT_TRUE(janela.close());
    EXPECT_FALSE(c.Sinais.Laje_Aberta);
}

TEST(TMainForm, Tabelas_E_Utilitarios_Mostram_Os_Seus_Documentos_No_Visor) {
    casca_testes::Aplicacao app;
    casca_testes::Coordenacao c;
    TMainForm janela(nullptr, &c.Coordenador);
    janela.show();
    janela.Arrancar(false);
    Iniciar_Render();
    // The value 6 answers any message box raised during printing.
    Definir_Resposta_Automatica(6);
    // Each table action is paired with the page count (one) and the page type its viewer must
    // show, read from the report's first page.
    const struct {
        const char* accao;
        int tipo_pagina;
    } casos[] = {{"Tabela_Vigotas", 2},
                 {"Tabela_Abobadilhas", 4},
                 {"Pavimentos_Revestimentos", 4},
                 {"Tabela_Paredes", 4},
                 {"Tabela_Ferros", 3}};
    for (const auto& caso : casos) {
        int tipo = 0, paginas = 0;
        QTimer visor;
        visor.setInterval(5);
        // trigger() blocks while the viewer runs modally, so this 5 ms timer reads the viewer's
        // data and closes it from inside that loop.
        QObject::connect(&visor, &QTimer::timeout, [&] {
            if (auto* v = qobject_cast<TFRView*>(QApplication::activeModalWidget())) {
                paginas = v->Modelo().Numero_Paginas();
                tipo = Reporte().Paginas().front().Tipo();
                v->close();
            }
        });
        visor.start();
        QAction* a = Accao(janela, caso.accao);
        ASSERT_NE(a, nullptr) << caso.accao;
        EXPECT_TRUE(a->isEnabled()) << caso.accao;
        a->trigger();
        EXPECT_EQ(paginas, 1) << caso.accao;
        EXPECT_EQ(tipo, caso.tipo_pagina) << caso.accao;
        // After the viewer closes, the report holds no pages, so one table's pages never carry
        // over into the next.
        EXPECT_EQ(Reporte().NumeroPaginas(), 0) << caso.accao;
    }
    Definir_Resposta_Automatica(0);
    // "Quadro de Lajes" is there and does nothing.
    QAction* quadro = Accao(janela, "Quadro_Lajes");
    ASSERT_NE(quadro, nullptr);
    EXPECT_TRUE(quadro->isEnabled());
    // The tooltip is either empty or the same as the action's text, with no extra note.
    EXPECT_TRUE(quadro->toolTip().isEmpty() || quadro->toolTip() == quadro->text());
}

TEST(TMainForm, ListasDePrefabricados) {
    casca_testes::Aplicacao app;
    casca_testes::Coordenacao c;
    TMainForm janela(nullptr, &c.Coordenador);
    janela.show();
    janela.Arrancar(false);
    Iniciar_Render();
    // Every click prints the item's sheet into the report viewer: each viewer is counted and closed
    // (a failure would show a message box, answered at once, and leave the count short).
    Definir_Resposta_Automatica(6);
    int folhas = 0;
    QTimer visores;
    visores.setInterval(5);
    // Counts each viewer that opens and closes it. A printing failure would leave the count short
    // instead of blocking the test.
    QObject::connect(&visores, &QTimer::timeout, [&] {
        if (auto* v = qobject_cast<TFRView*>(QApplication::activeModalWidget())) {
            ++folhas;
            EXPECT_EQ(v->Modelo().Numero_Paginas(), 1);
            v->close();
        }
    });
    visores.start();
    const struct {
        const char* accao;
        Tipo_Prefabricado tipo;
        int itens;
    } casos[] = {{"Lista_Vigotas", Tipo_Prefabricado::Vigotas, 3},
                 {"Lista_Abobadilhas", Tipo_Prefabricado::Abobadilhas, 12},
                 {"Lista_Tijoleiras", Tipo_Prefabricado::Tijoleiras, 12}};
    for (const auto& caso : casos) {
        Accao(janela, caso.accao)->trigger();
        QMdiSubWindow* sub = janela.Area()->subWindowList().back();
        auto* lista = qobject_cast<TLista_Prefabricados*>(sub->widget());
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->Tipo(), caso.tipo);
        // Prefabricated lists open in frameless MDI frames.
        EXPECT_TRUE(sub->windowFlags() & Qt::FramelessWindowHint);
        // Every item's picture and caption answer a click with the item's number.
        QList<int> escolhidos;
        QObject::connect(lista, &TLista_Prefabricados::Item_Escolhido, [&](int n) { escolhidos << n; });
        folhas = 0;
        int controlos = 0;
        for (QLabel* l : lista->findChildren<QLabel*>()) {
            if (!l->property("orvalis_item").isValid()) continue;
            ++controlos;
            // Each item has two labels, its picture and its caption, and both answer a release at
            // local point (2, 2). That gives 2 × items clicks, each numbered from 1 to the item
            // count; for example, 12 blocks give 24 choices, the last being 12.
            QMouseEvent soltar(QEvent::MouseButtonRelease, QPointF(2, 2), l->mapToGlobal(QPointF(2, 2)),
                               Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(l, &soltar);
        }
        EXPECT_EQ(controlos, 2 * caso.itens);
        ASSERT_EQ(escolhidos.size(), 2 * caso.itens);
        EXPECT_EQ(escolhidos.front(), 1);
        EXPECT_EQ(escolhidos.back(), caso.itens);
        EXPECT_EQ(folhas, 2 * caso.itens);
        EXPECT_EQ(Reporte().NumeroPaginas(), 0); // emptied after each viewer
    }
    visores.stop();
    Definir_Resposta_Automatica(0);
    // The close picture closes and frees its window.
    QPointer<QMdiSubWindow> ultima = janela.Area()->subWindowList().back();
    auto* fechar = ultima->widget()->findChild<QToolButton*>(QStringLiteral("Fechar"));
    ASSERT_NE(fechar, nullptr);
    fechar->click();
    EXPECT_TRUE(casca_testes::Esperar([&] { return ultima.isNull(); }));
    EXPECT_EQ(janela.Janelas_Filhas(), 2);
    janela.Actualizar();
    EXPECT_TRUE(Accao(janela, "Fechar_Todas")->isEnabled());
    EXPECT_FALSE(Accao(janela, "Fechar")->isEnabled()); // no slab window among them
}

TEST(TMainForm, EditarActuaNoControloComFoco) {
    casca_testes::Aplicacao app;
    casca_testes::Coordenacao c;
    TMainForm janela(nullptr, &c.Coordenador);
    janela.show();
    janela.Arrancar(false);
    auto* caixa = new QLineEdit(QStringLiteral("Laje do Piso 1"));
    janela.Area()->addSubWindow(caixa)->show();
    // The edit actions work on the focused widget, so the window is made active and the test waits
    // until the field really has focus.
    QApplication::setActiveWindow(&janela);
    caixa->setFocus();
    ASSERT_TRUE(casca_testes::Esperar([&] { return QApplication::focusWidget() == caixa; }));
    Accao(janela, "Seleccionar_Tudo")->trigger();
    EXPECT_EQ(caixa->selectedText(), QStringLiteral("Laje do Piso 1"));
    Accao(janela, "Cortar")->trigger();
    EXPECT_TRUE(caixa->text().isEmpty());
    // Paste puts back what Cut placed on the clipboard.
    Accao(janela, "Colar")->trigger();
    EXPECT_EQ(caixa->text(), QStringLiteral("Laje do Piso 1"));
    // A control without clipboard actions is left alone.
    auto* rotulo = new QPushButton(QStringLiteral("OK"));
    janela.Area()->addSubWindow(rotulo)->show();
    rotulo->setFocus();
    Accao(janela, "Colar")->trigger();
    EXPECT_EQ(rotulo->text(), QStringLiteral("OK"));
}

// Every menu reads in the same letter; the file menu keeps its tall items for its large pictures.
TEST(TMainForm, MenusComAMesmaLetra) {
    casca_testes::Aplicacao app;
    casca_testes::Coordenacao c;
    TMainForm janela(nullptr, &c.Coordenador);
    const QList<QAction*> topo = janela.menuBar()->actions();
    // Six top-level menus. Each one's font must equal the application font for menus, and every
    // menu-bar entry must share the first entry's font.
    ASSERT_EQ(topo.size(), 6);
    for (QAction* a : topo) {
        QMenu* menu = a->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->font(), QApplication::font(menu))
            << menu->title().toStdString() << ": " << menu->font().toString().toStdString();
        EXPECT_EQ(a->font(), topo.front()->font()) << menu->title().toStdString();
    }
    QMenu* ficheiro = topo.front()->menu();
    // Polishing applies the style before the geometry is measured. Nova_Laje's item must be at
    // least 65 pixels tall.
    ficheiro->ensurePolished();
    EXPECT_GE(ficheiro->actionGeometry(Accao(janela, "Nova_Laje")).height(), 65);
}

TEST(Listas_Prefabricados, LegendasDasPontas) {
    // First and last captions of each gallery, and the height groups of the block and tile lists.
    const auto& v = Itens_Prefabricados(Tipo_Prefabricado::Vigotas);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].Dica, QStringLiteral("Vigota P2"));
    EXPECT_EQ(v[2].Legenda, QStringLiteral("1x 4mm + 1x 5mm + 3x 5mm"));
    const auto& b = Itens_Prefabricados(Tipo_Prefabricado::Abobadilhas);
    EXPECT_EQ(b.front().Legenda, QStringLiteral("BL38x25x23"));
    EXPECT_EQ(b.back().Legenda, QStringLiteral("BL22x12x23"));
    const auto& t = Itens_Prefabricados(Tipo_Prefabricado::Tijoleiras);
    EXPECT_EQ(t.front().Legenda, QStringLiteral("C40x24"));
    EXPECT_EQ(t.back().Legenda, QStringLiteral("C22x12"));
    // Each block and tile list has four height groups, and each item's group equals its height in
    // centimetres times 10; for example, a piece 12 cm high must carry group 120.
    for (const auto* lista : {&b, &t}) {
        QList<int> alturas;
        for (const auto& i : *lista)
            if (!alturas.contains(i.Altura_Grupo)) alturas << i.Altura_Grupo;
        EXPECT_EQ(alturas.size(), 4);
        for (const auto& i : *lista)
            EXPECT_EQ(i.Altura_cm * 10, i.Altura_Grupo) << i.Legenda.toStdString();
    }
}

} // namespace

TEST(TMainForm, AjudaEmFaltaDizQueFalta) {
    casca_testes::Aplicacao app;
    casca_testes::Coordenacao c;
    const orvalis::Configuracao_Global guardada = orvalis::Var_Global();
    // A help folder that does not exist, so the PDF cannot be found. The global configuration is
    // restored at the end.
    orvalis::Var_Global().Caminho_Ajuda = "/nao/existe/ajuda/";
    TMainForm janela(nullptr, &c.Coordenador);
    QString mensagem;
    orvalis_testes::Quando_Aberta<QMessageBox>([&](QMessageBox* caixa) {
        mensagem = caixa->text();
        caixa->accept();
    });
    QAction* ajuda = nullptr;
    // The action is found by its visible text, not by object name.
    for (QAction* a : janela.findChildren<QAction*>())
        if (a->text() == QStringLiteral("Ajuda em PDF...")) ajuda = a;
    ASSERT_NE(ajuda, nullptr);
    ajuda->trigger();
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Falta o Ficheiro "))) << mensagem.toStdString();
    orvalis::Var_Global() = guardada;
}
