/*
 * A frameless modal dialog with two modes. In Sobre it is an about box with an OK button. In
 * Apresentacao it is a splash that closes after 2500 ms, or at the first press anywhere else in
 * the program or outside the title strip. The white title strip drags the window through the mouse
 * handlers, which share a_arrastar_ and arrasto_. Aparecer runs when the dialog is shown, and
 * every way of closing goes through Desaparecer_E_Fechar.
 */
#include "core/Versao.hpp"
#include "ui/Sobre.hpp"

#include "core/Procurar_Ficheiro.hpp"
#include "core/UN_VarGlobal.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Desvanecer.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Imagens_Principal.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orvalis {
namespace {

// The program's logo from the data tree ("Logo1.bmp", the colour logo), or the drawn mark.
QPixmap Logo_Programa() {
    // The drawn 256×96 mark is used when the configured path is empty, the file is not found or it
    // fails to load.
    const std::string caminho = Var_Global().Ficheiro_Logo1;
    if (!caminho.empty()) {
        const auto encontrado = Procurar_Ficheiro(caminho);
        QPixmap p;
        if (!encontrado.empty() && p.load(Qs_Caminho(encontrado))) return p;
    }
    return Desenhar_Marca(256, 96);
}

} // namespace

TSobre::TSobre(Modo_Sobre modo, QWidget* pai) : QDialog(pai), modo_(modo) {
    // With no frame there is no title bar, so the title strip takes over dragging.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("Sobre"));
    setWindowTitle(QStringLiteral("Orvalis Designer"));
    setModal(true);
    setFixedSize(560, 340);

    auto* v = new QVBoxLayout(this);
    // The 1-pixel sides leave room for the border that paintEvent draws.
    v->setContentsMargins(1, 1, 1, 14);
    v->setSpacing(6);

    titulo_ = new QWidget(this);
    titulo_->setObjectName(QStringLiteral("Titulo"));
    titulo_->setAutoFillBackground(true);
    // A white palette plus autoFill paints the title strip's background.
    QPalette branco = titulo_->palette();
    branco.setColor(QPalette::Window, Qt::white);
    titulo_->setPalette(branco);
    auto* t = new QHBoxLayout(titulo_);
    t->setContentsMargins(20, 14, 20, 10);
    auto* logo = new QLabel(titulo_);
    logo->setPixmap(Logo_Programa());
    t->addWidget(logo);
    auto* nomes = new QVBoxLayout;
    auto* nome = new QLabel(QStringLiteral("Orvalis Designer"), titulo_);
    Definir_Texto(nome, Fonte_Sans(20, true), Cor_Janela::Azul_Marinho);
    auto* sub = new QLabel(QStringLiteral("Lajes mistas aço-betão"), titulo_);
    Definir_Texto(sub, Fonte_Sans(13), Cor_Janela::Azul_Medio);
    nomes->addStretch();
    nomes->addWidget(nome);
    nomes->addWidget(sub);
    nomes->addStretch();
    t->addLayout(nomes, 1);
    // Presses on the logo and names pass through to the dialog, where a press in the title strip
    // starts the drag.
    for (QWidget* w : {static_cast<QWidget*>(logo), static_cast<QWidget*>(nome), static_cast<QWidget*>(sub)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    v->addWidget(titulo_);

    auto* faixa = new QWidget(this);
    faixa->setObjectName(QStringLiteral("Faixa"));
    faixa->setFixedHeight(4);
    Pintar_Faixa(faixa, Faixa::Titulo_Lista);
    v->addWidget(faixa);

    auto* texto = new QLabel(this);
    texto->setWordWrap(true);
    texto->setAlignment(Qt::AlignCenter);
    Definir_Texto(texto, Fonte_Sans(10), Cor_Janela::Texto_Normal);
    texto->setText(QStringLiteral(
        "Dimensionamento de lajes mistas aço-betão com chapa colaborante Tarsa (aço S320GD+Z): "
        "estados limites últimos e de utilização, corte longitudinal, flechas e vibrações; "
        "escolha do pavimento no catálogo do fabricante e impressão do projecto."));
    texto->setContentsMargins(28, 0, 28, 0);
    v->addWidget(texto, 1);

    auto* rodape = new QHBoxLayout;
    rodape->setContentsMargins(20, 0, 20, 0);
    auto* versao = new QLabel(QStringLiteral("Versão %1  ·  © Orvalis")
                                  .arg(QString::fromLatin1(Versao_Programa.data(),
                                                           static_cast<qsizetype>(Versao_Programa.size()))),
                              this);
    Definir_Texto(versao, Fonte_Sans(8), Cor_Janela::Texto_Discreto);
    rodape->addWidget(versao);
    rodape->addStretch();
    // The OK button is created only in Sobre mode and the starting notice only in Apresentacao
    // mode.
    if (modo == Modo_Sobre::Sobre) {
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("OK"));
        ok->setDefault(true);
        ok->setMinimumWidth(90);
        connect(ok, &QPushButton::clicked, this, [this] { Desaparecer_E_Fechar(this); });
        rodape->addWidget(ok);
    } else if (modo == Modo_Sobre::Apresentacao) {
        auto* aviso = new QLabel(QStringLiteral("A iniciar..."), this);
        Definir_Texto(aviso, Fonte_Sans(8, false, true), Cor_Janela::Texto_Discreto);
        rodape->addWidget(aviso);
    }
    v->addLayout(rodape);
}

// Zero means no timer: the about box stays open until OK.
int TSobre::Duracao() const {
    switch (modo_) {
    case Modo_Sobre::Apresentacao:
        return 2500;
    case Modo_Sobre::Sobre:
        return 0;
    }
    return 0;
}

void TSobre::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    Aparecer(this);
    // The timer is tied to this dialog, so it does not fire after the dialog is gone.
    if (Duracao() > 0) QTimer::singleShot(Duracao(), this, [this] { Desaparecer_E_Fechar(this); });
    // The splash goes at the user's first click or key anywhere in the program.
    if (modo_ == Modo_Sobre::Apresentacao) qApp->installEventFilter(this);
}

bool TSobre::eventFilter(QObject* objecto, QEvent* evento) {
    const QEvent::Type t = evento->type();
    if ((t == QEvent::MouseButtonPress || t == QEvent::KeyPress) && objecto->isWidgetType()) {
        // Presses on the splash itself are its own (dragging it by its title picture).
        auto* w = static_cast<QWidget*>(objecto);
        // A press inside the dialog's own window leaves it to mousePressEvent.
        if (w->window() != this) {
            // The filter is removed first so later presses do not close the dialog again.
            qApp->removeEventFilter(this);
            Desaparecer_E_Fechar(this);
        }
    }
    // The click or key still goes where it was meant.
    return QDialog::eventFilter(objecto, evento);
}

void TSobre::mousePressEvent(QMouseEvent* evento) {
    // Only a left press in the title strip drags. The offset from the frame's corner is kept so
    // the window follows without jumping.
    if (evento->button() == Qt::LeftButton && titulo_->geometry().contains(evento->position().toPoint())) {
        a_arrastar_ = true;
        arrasto_ = evento->globalPosition().toPoint() - frameGeometry().topLeft();
        return;
    }
    // A click elsewhere on the splash dismisses it.
    if (modo_ == Modo_Sobre::Apresentacao) Desaparecer_E_Fechar(this);
    QDialog::mousePressEvent(evento);
}

void TSobre::mouseMoveEvent(QMouseEvent* evento) {
    // The window moves only while a drag is under way.
    if (a_arrastar_) move(evento->globalPosition().toPoint() - arrasto_);
    QDialog::mouseMoveEvent(evento);
}

void TSobre::mouseReleaseEvent(QMouseEvent* evento) {
    // Any release ends the drag.
    a_arrastar_ = false;
    QDialog::mouseReleaseEvent(evento);
}

void TSobre::paintEvent(QPaintEvent* evento) {
    QDialog::paintEvent(evento);
    QPainter g(this);
    g.setPen(QPen(QColor(24, 58, 110), 1));
    // Shrunk by one pixel so the 1-pixel rectangle lies inside the widget.
    g.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace orvalis
