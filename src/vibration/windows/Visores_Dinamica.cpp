#include "vibration/windows/Visores_Dinamica.hpp"

#include "core/UN_VarGlobal.hpp"
#include "ui/Botao_Imagem.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Desvanecer.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Imagem_Empacotada.hpp"
#include "ui/Imagens_Principal.hpp"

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

// Fade in: five quick steps of 24, then five slower ones from 144 to 240 (of 255).
void Aparecer_Visor(QWidget* janela) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    QPointer<QWidget> j(janela);
    int espera = 0;
    for (int i = 1; i <= 10; ++i) {
        const int nivel = i <= 5 ? 24 * i : 144 + 24 * (i - 6);
        QTimer::singleShot(espera, janela, [j, nivel] {
            if (j && !A_Desaparecer(j)) j->setWindowOpacity(nivel / 255.0);
        });
        espera += i < 5 ? 20 : 75;
    }
    janela->setWindowOpacity(0);
}

} // namespace

Visor_Imagem_Dinamica::Visor_Imagem_Dinamica(const QString& titulo, const std::filesystem::path& ficheiro,
                                             QWidget* pai)
    : QDialog(pai, Qt::FramelessWindowHint | Qt::Dialog) {
    setModal(true);
    setWindowTitle(titulo);

    topo_ = new QLabel(QStringLiteral("  ") + titulo, this);
    topo_->setObjectName(QStringLiteral("Topo"));
    topo_->setMinimumHeight(38);
    topo_->setToolTip(QStringLiteral("Clicar para mover ..."));
    topo_->setCursor(Qt::SizeAllCursor);
    Pintar_Faixa(topo_, Faixa::Titulo_Modal);
    topo_->installEventFilter(this);

    fechar_ = Botao_Imagem(Desenhar_Botao(Imagem_Botao::Fechar, 28), QSize(26, 26),
                           QStringLiteral("Fechar dados do carregamento e guardar..."), this,
                           QStringLiteral("Fechar"));
    connect(fechar_, &QToolButton::clicked, this, &Visor_Imagem_Dinamica::Fechar);
    auto* faixa = new QHBoxLayout;
    faixa->setContentsMargins(0, 0, 0, 0);
    faixa->addWidget(topo_, 1);
    faixa->addWidget(fechar_);

    imagem_ = new QLabel(this);
    imagem_->setObjectName(QStringLiteral("Imagem"));
    imagem_->setAlignment(Qt::AlignCenter);
    imagem_->setStyleSheet(QStringLiteral("background: white;"));
    imagem_->installEventFilter(this);
    const QImage img = Ler_Imagem_Empacotada(ficheiro);
    com_imagem_ = !img.isNull();
    if (com_imagem_) {
        imagem_->setPixmap(QPixmap::fromImage(img));
        imagem_->setScaledContents(false);
        imagem_->setMinimumSize(200, 150);
    } else {
        imagem_->setText(QStringLiteral("Falta o Ficheiro ") + Qs_Caminho(ficheiro));
        Definir_Texto(imagem_, Fonte_Normal(), Cor_Janela::Aviso);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addLayout(faixa);
    layout->addWidget(imagem_, 1);
}

void Visor_Imagem_Dinamica::Fechar() {
    Desaparecer_E_Fechar(this);
}

void Visor_Imagem_Dinamica::Colocar() {
    const QScreen* ecra = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (ecra == nullptr) return;
    const QRect e = ecra->geometry();
    QRect r(1, 1, e.width(), e.height());
    if (e.width() > 1206) r.setLeft((e.width() - 1206) / 2), r.setWidth(1206);
    if (e.height() > 920) r.setTop((e.height() - 920) / 2), r.setHeight(920);
    setGeometry(r.translated(e.topLeft()));
}

void Visor_Imagem_Dinamica::showEvent(QShowEvent* evento) {
    if (!mostrada_) {
        mostrada_ = true;
        Colocar();
        if (com_imagem_) {
            // The picture as large as the window allows, in its own proportions.
            const QPixmap original = imagem_->pixmap();
            const QSize lugar = size() - QSize(8, topo_->minimumHeight() + 8);
            if (!original.isNull() &&
                (original.width() > lugar.width() || original.height() > lugar.height()))
                imagem_->setPixmap(original.scaled(lugar, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        Aparecer_Visor(this);
    }
    QDialog::showEvent(evento);
}

void Visor_Imagem_Dinamica::closeEvent(QCloseEvent* evento) {
    if (A_Desaparecer(this)) {
        QDialog::closeEvent(evento);
        return;
    }
    evento->ignore();
    Fechar();
}

bool Visor_Imagem_Dinamica::eventFilter(QObject* objecto, QEvent* evento) {
    if (objecto != topo_ && objecto != imagem_) return QDialog::eventFilter(objecto, evento);
    switch (evento->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(evento);
        if (m->button() != Qt::LeftButton) break;
        arrastar_ = true;
        moveu_ = false;
        origem_ = m->globalPosition().toPoint() - frameGeometry().topLeft();
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(evento);
        if (!arrastar_ || !(m->buttons() & Qt::LeftButton)) break;
        moveu_ = true;
        move(m->globalPosition().toPoint() - origem_);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const bool clique = arrastar_ && !moveu_;
        arrastar_ = false;
        // A click on the picture (a press and release without a drag) closes the viewer.
        if (clique && objecto == imagem_) Fechar();
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(objecto, evento);
}

namespace {
std::filesystem::path Na_Pasta_Genericos(const char* nome) {
    return std::filesystem::path(Var_Global().Caminho_Genericos) / nome;
}
} // namespace

TPavimentos_Ver2::TPavimentos_Ver2(QWidget* pai)
    : Visor_Imagem_Dinamica(QStringLiteral("Coeficiente de Amortecimento"),
                            Na_Pasta_Genericos(Imagem_Amortecimento), pai) {}

TPavimentos_Ver3::TPavimentos_Ver3(QWidget* pai)
    : Visor_Imagem_Dinamica(QStringLiteral("Classe de Conforto"), Na_Pasta_Genericos(Imagem_Classes_Conforto),
                            pai) {}

} // namespace orvalis
