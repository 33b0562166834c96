/*
 * A frameless about dialog: the mark image sits beside a bold title and two grey lines of text. A
 * timer started in the constructor calls Tique once a second. Tique counts the calls and accepts
 * the dialog once the count reaches Tique_Fecho_Sobre, and any mouse press accepts it at once.
 * Tiques exposes the count.
 */
#include "report/windows/Sobre_Reporte.hpp"

#include "report/Textos_Visor_Reporte.hpp"
#include "report/windows/Imagens_Visor.hpp"
#include "ui/Estilo_Janelas.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace orvalis {

// Without a window frame, the only visible edge is the border drawn by the style sheet below.
TForm_RepAbout::TForm_RepAbout(QWidget* pai) : QDialog(pai, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("TForm_RepAbout"));
    setWindowTitle(QStringLiteral("Acerca dos Reportes"));
    // The #TForm_RepAbout selector, made possible by the object name set above, limits the white
    // background and the border to the dialog itself, so the child labels do not get them.
    setStyleSheet(QStringLiteral("QDialog#TForm_RepAbout { background: white; border: 2px solid #0060bf; }"));
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(18, 14, 22, 14);
    linha->setSpacing(16);
    auto* marca = new QLabel(this);
    marca->setPixmap(Desenhar_Imagem_Visor(Imagem_Visor::Marca, 56));
    linha->addWidget(marca, 0, Qt::AlignTop);
    auto* textos = new QVBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Reporte Kormo"), this);
    Definir_Texto(titulo, Fonte_Janela("Verdana", 13, true), QColor(0, 96, 191));
    auto* linha1 = new QLabel(QStringLiteral("Visualização, impressão e exportação de reportes"), this);
    auto* linha2 = new QLabel(QStringLiteral("Orvalis Designer"), this);
    for (QLabel* l : {linha1, linha2})
        Definir_Texto(l, Fonte_Janela("Verdana", 9), QColor(50, 50, 50));
    textos->addWidget(titulo);
    textos->addWidget(linha1);
    textos->addWidget(linha2);
    linha->addLayout(textos);

    // The timer is a child of the dialog and is deleted with it. Its ticks arrive only while an
    // event loop runs, such as exec's.
    auto* relogio = new QTimer(this);
    relogio->setInterval(1000);
    connect(relogio, &QTimer::timeout, this, &TForm_RepAbout::Tique);
    relogio->start();
}

void TForm_RepAbout::Tique() {
    // The count is raised before the test, so the call that brings it to the limit is the one that
    // closes the dialog.
    if (++tiques_ >= Tique_Fecho_Sobre) accept();
}

void TForm_RepAbout::mousePressEvent(QMouseEvent*) {
    accept();
}

} // namespace orvalis
