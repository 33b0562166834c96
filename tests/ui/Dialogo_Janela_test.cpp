/*
 * Tests Dialogo. With an automatic answer set it returns that answer and shows no box. With 0 it
 * shows a modal QMessageBox; a zero-delay timer queued before the call runs inside the box's own
 * event loop, records its buttons and presses one.
 */
#include "Apoio_Principal.hpp"
#include "ui/Dialogo_Janela.hpp"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace orvalis;

namespace {

TEST(Dialogo, RespostaAutomaticaSemMostrarACaixa) {
    casca_testes::Aplicacao app;
    // The same codes the next test gets from "&Sim", "&Não" and "&Cancelar".
    for (int resposta : {6, 7, 2}) {
        Definir_Resposta_Automatica(resposta);
        EXPECT_EQ(Dialogo(QStringLiteral("ATENÇÃO !!!"), QStringLiteral("Quer gravar por cima ?"),
                          QStringLiteral("BSIM_NAO"), QStringLiteral("TInformacao")),
                  resposta);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // Back to 0 so later code shows real boxes.
    Definir_Resposta_Automatica(0);
}

// The box shows the buttons its set names (any case), and the one pressed gives 6, 7 or 2.
TEST(Dialogo, ConjuntosDeBotoesEResultados) {
    casca_testes::Aplicacao app;
    Definir_Resposta_Automatica(0);
    struct Caso {
        const char* conjunto;
        QStringList botoes; // as shown, in order
        QString premir;     // empty: Escape
        int resultado;
    };
    const Caso casos[] = {
        {"BSIM_NAO", {"&Sim", "&Não"}, "&Não", 7},
        {"bsim_nao", {"&Sim", "&Não"}, "&Sim", 6},
        {"BSIM_NAO_CANCELAR", {"&Sim", "&Não", "&Cancelar"}, "&Cancelar", 2},
        {"BNAO_CANCELAR", {"&Não", "&Cancelar"}, "", 2},
        {"BSIM_CANCELAR", {"&Sim", "&Cancelar"}, "&Sim", 6},
        {"BNAO", {"&Não"}, "&Não", 7},
    };
    for (const Caso& c : casos) {
        QStringList vistos;
        // Queued before Dialogo, it fires once the box's modal loop runs, so activeModalWidget is
        // that box; vistos and c outlive the call.
        QTimer::singleShot(0, [&] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(caixa, nullptr);
            EXPECT_EQ(caixa->windowTitle(), QStringLiteral("Título"));
            QAbstractButton* alvo = nullptr;
            for (QAbstractButton* b : caixa->buttons()) {
                vistos << b->text();
                if (b->text() == c.premir) alvo = b;
            }
            // reject acts as Escape, which gives 2 for BNAO_CANCELAR.
            if (c.premir.isEmpty())
                caixa->reject();
            else if (alvo != nullptr)
                alvo->click();
        });
        const int r = Dialogo(QStringLiteral("Título"), QStringLiteral("Mensagem"),
                              QString::fromLatin1(c.conjunto), QStringLiteral("TConfirmacao"));
        // Both lists are sorted, so only which buttons appear is compared, not their order.
        vistos.sort();
        QStringList esperados = c.botoes;
        esperados.sort();
        EXPECT_EQ(vistos, esperados) << c.conjunto;
        EXPECT_EQ(r, c.resultado) << c.conjunto;
    }
}

} // namespace
