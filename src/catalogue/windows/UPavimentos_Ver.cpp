/*
 * Builds a frameless modal viewer that redraws the profile, with dimensions, at its picture's size
 * on every resize. Lugar_No_Ecra places it on the dialog's screen, or on the primary one. It fades
 * in with its own ten-step schedule on the first show. Like the information window, it lets a
 * close through only while the fade out started by Fechar is running. Presses on the title band or
 * the picture drag it, and a release over the picture closes it.
 */
#include "catalogue/windows/UPavimentos_Ver.hpp"

#include "catalogue/windows/Perfil_Chapa.hpp"
#include "report/windows/Imagens_Visor.hpp"
#include "ui/Botao_Imagem.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Desvanecer.hpp"
#include "ui/Estilo_Janelas.hpp"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvalis {
namespace {

// The viewer's own fade in: five steps of 24 at 20 ms, then five steps from 144 to 240 at 75 ms.
void Aparecer_Visor(QWidget* janela) {
    // On the offscreen platform no fade runs and the opacity is left untouched, so the window
    // stays fully opaque.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    QPointer<QWidget> j(janela);
    int quando = 0;
    for (int k = 1; k <= 10; ++k) {
        // Levels rise 24, 48 … 120 at 20, 40 … 100 ms, then 144, 168, 192, 216, 240 at 175, 250 …
        // 475 ms. The last level is 240 / 255, about 0.94 opacity.
        const int nivel = k <= 5 ? 24 * k : 144 + 24 * (k - 6);
        quando += k <= 5 ? 20 : 75;
        // The timers use the window as context, and each lambda also checks the QPointer before
        // touching the window.
        QTimer::singleShot(quando, janela, [j, nivel] {
            if (j) j->setWindowOpacity(nivel / 255.0);
        });
    }
    // Opacity is set to 0 after the timers are queued. Every timer fires later, from the event
    // loop.
    janela->setWindowOpacity(0);
}

} // namespace

TPavimentos_Ver::TPavimentos_Ver(const std::string& espessura, QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("TPavimentos_Ver"));
    setWindowTitle(QStringLiteral("Perfil"));
    setWindowFlag(Qt::FramelessWindowHint, true);
    setModal(true);

    auto* topo = new QLabel(QStringLiteral("  Perfil    Tarsa "), this);
    topo->setObjectName(QStringLiteral("Titulo"));
    topo->setMinimumHeight(34);
    Pintar_Faixa(topo, Faixa::Titulo_Modal);
    topo->setToolTip(QStringLiteral("Clicar para mover ..."));
    topo->setCursor(Qt::SizeAllCursor);
    topo->installEventFilter(this);
    auto* faixa = new QHBoxLayout(topo);
    faixa->setContentsMargins(0, 2, 6, 2);
    faixa->addStretch();
    QToolButton* fechar = Botao_Imagem(Desenhar_Imagem_Visor(Imagem_Visor::Sair, 22), QSize(22, 22),
                                       QStringLiteral("Fechar dados do carregamento e guardar..."), topo,
                                       QStringLiteral("Fechar"));
    faixa->addWidget(fechar);
    connect(fechar, &QToolButton::clicked, this, &TPavimentos_Ver::Fechar);

    imagem_ = new QLabel(this);
    imagem_->setObjectName(QStringLiteral("Imagem_Perfil"));
    imagem_->setAlignment(Qt::AlignCenter);
    imagem_->setMinimumSize(300, 150);
    // Ignored sizes let the layout size the label freely. Otherwise each redrawn pixmap's size
    // would become the label's size hint and keep it from shrinking.
    imagem_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    imagem_->setToolTip(QStringLiteral("Largar para fechar"));
    imagem_->installEventFilter(this);

    espessura_ = new QLabel(QStringLiteral("  espessura ") + Qs_Win1252(espessura).trimmed() +
                                QStringLiteral("mm ,    S320GD + Z "),
                            this);
    espessura_->setObjectName(QStringLiteral("Espessura"));
    espessura_->setFont(Fonte_Janela("Verdana", 14, true));
    espessura_->setAlignment(Qt::AlignCenter);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 8);
    l->addWidget(topo);
    l->addWidget(imagem_, 1);
    l->addWidget(espessura_);

    // Falls back to the primary screen, and then to 1024 x 768 when no screen is known.
    const QScreen* ecra = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    setGeometry(Lugar_No_Ecra(ecra != nullptr ? ecra->availableGeometry() : QRect(0, 0, 1024, 768)));
}

QString TPavimentos_Ver::Texto_Espessura() const {
    return espessura_->text();
}

// Example: a 1920 x 1080 screen at (0, 0) gives (357, 80, 1206, 920); a 1024 x 768 screen gives
// (1, 1, 1024, 768).
QRect TPavimentos_Ver::Lugar_No_Ecra(const QRect& ecra) {
    QRect r(ecra.left() + 1, ecra.top() + 1, ecra.width(), ecra.height());
    if (ecra.width() > 1206) {
        r.setLeft(ecra.left() + (ecra.width() - 1206) / 2);
        r.setWidth(1206);
    }
    if (ecra.height() > 920) {
        r.setTop(ecra.top() + (ecra.height() - 920) / 2);
        r.setHeight(920);
    }
    return r;
}

void TPavimentos_Ver::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    // The drawing is capped at 1600 x 1200, so on a larger label it is centred rather than
    // enlarged further.
    imagem_->setPixmap(Desenhar_Perfil_Chapa(imagem_->size().boundedTo(QSize(1600, 1200))));
}

void TPavimentos_Ver::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (mostrada_) return;
    mostrada_ = true;
    Aparecer_Visor(this);
}

void TPavimentos_Ver::Fechar() {
    Desaparecer_E_Fechar(this);
}

void TPavimentos_Ver::closeEvent(QCloseEvent* evento) {
    if (A_Desaparecer(this)) {
        QDialog::closeEvent(evento);
        return;
    }
    evento->ignore();
    QTimer::singleShot(0, this, &TPavimentos_Ver::Fechar);
}

bool TPavimentos_Ver::eventFilter(QObject* objecto, QEvent* evento) {
    // The title band is recognised by its object name, because no pointer to it is kept.
    const bool topo = objecto != imagem_ && objecto->objectName() == QLatin1String("Titulo");
    if (objecto != imagem_ && !topo) return QDialog::eventFilter(objecto, evento);
    switch (evento->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(evento);
        arrasto_ = e->globalPosition().toPoint() - pos();
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(evento);
        // Drags while any button is held, using the offset stored at the press.
        if (e->buttons() != Qt::NoButton) move(e->globalPosition().toPoint() - arrasto_);
        return true;
    }
    case QEvent::MouseButtonRelease:
        // Releasing the button over the picture closes the viewer.
        if (objecto == imagem_) Fechar();
        return true;
    default:
        break;
    }
    return QDialog::eventFilter(objecto, evento);
}

} // namespace orvalis
