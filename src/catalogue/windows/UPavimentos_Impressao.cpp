/*
 * Builds a frameless modal dialog for one floor type, held by value. It has a draggable title band
 * with a close picture, the name and the "[ concrete / steel ]" classes, the section picture read
 * from the print folder, a value grid, and a bottom row with a small profile thumbnail and a print
 * button. Clicks on the pictures and drags on the title band are caught by this dialog's own event
 * filter. The first show fades in. A close request is let through only while the fade out started
 * by Fechar is running; any other request is turned into a call to Fechar.
 */
#include "catalogue/windows/UPavimentos_Impressao.hpp"

#include "catalogue/Gestor_Calculo.hpp"
#include "catalogue/windows/Perfil_Chapa.hpp"
#include "catalogue/windows/UPavimentos_Ver.hpp"
#include "core/UN_Funcoes.hpp"
#include "core/UN_VarGlobal.hpp"
#include "documents/Fichas_Catalogo.hpp"
#include "report/UReporte.hpp"
#include "report/windows/Apresentacao_Janelas.hpp"
#include "report/windows/Imagens_Visor.hpp"
#include "ui/Botao_Imagem.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Desvanecer.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Grelha_Valores.hpp"
#include "ui/Imagem_Empacotada.hpp"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvalis {
namespace {

// The section picture is scaled into this size, keeping its aspect ratio. The label is 8 pixels
// larger each way for its frame style.
const QSize Tamanho_Imagem(400, 200);

// Reads one catalogue field, decodes it from Windows-1252 and trims surrounding spaces. The labels
// and the picture path are built from these trimmed texts.
QString T(const TPavimento& tipo, Campo_Pavimento campo) {
    return Qs_Win1252(tipo.Texto(campo)).trimmed();
}

} // namespace

TPavimentos_Impressao::TPavimentos_Impressao(const TPavimento& tipo, QWidget* pai)
    : QDialog(pai), tipo_(tipo) {
    setObjectName(QStringLiteral("TPavimentos_Impressao"));
    setWindowTitle(QStringLiteral("Informação do Pavimento "));
    // With the frameless hint there is no system title bar. Moving is done by the filter on topo_,
    // and closing by the picture button.
    setWindowFlag(Qt::FramelessWindowHint, true);
    setModal(true);

    topo_ = new QLabel(QStringLiteral("  Informação do Pavimento "), this);
    topo_->setObjectName(QStringLiteral("Titulo"));
    topo_->setMinimumHeight(34);
    Pintar_Faixa(topo_, Faixa::Titulo_Modal);
    topo_->setToolTip(QStringLiteral("Clicar para mover ..."));
    topo_->setCursor(Qt::SizeAllCursor);
    // The title band is filtered so presses on it start a drag instead of reaching the label.
    topo_->installEventFilter(this);
    auto* faixa = new QHBoxLayout(topo_);
    faixa->setContentsMargins(0, 2, 6, 2);
    faixa->addStretch();
    QToolButton* fechar = Botao_Imagem(Desenhar_Imagem_Visor(Imagem_Visor::Sair, 22), QSize(22, 22),
                                       QStringLiteral("Fechar dados do carregamento e guardar..."), topo_,
                                       QStringLiteral("Fechar"));
    faixa->addWidget(fechar);
    connect(fechar, &QToolButton::clicked, this, &TPavimentos_Impressao::Fechar);

    // The classes text is built once and shown twice, in the header and in the bottom row.
    const QString classes = QStringLiteral("[ ") + T(tipo_, Campo_Pavimento::BETAOT) + QStringLiteral(" / ") +
                            T(tipo_, Campo_Pavimento::ACO) + QStringLiteral(" ]");
    auto* nome = new QLabel(QStringLiteral(" ") + T(tipo_, Campo_Pavimento::NOME), this);
    nome->setObjectName(QStringLiteral("Nome"));
    Definir_Texto(nome, Fonte_Janela("Verdana", 14, true), Cor_Janela::Azul_Escuro);
    auto* classes1 = new QLabel(classes, this);
    classes1->setObjectName(QStringLiteral("Classes"));
    Definir_Texto(classes1, Fonte_Janela("Verdana", 11, true), Cor_Janela::Azul_Medio);
    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(nome);
    cabecalho->addStretch();
    cabecalho->addWidget(classes1);

    // The section picture, from the print folder.
    imagem_ = new QLabel(this);
    imagem_->setObjectName(QStringLiteral("Imagem_Tipo"));
    imagem_->setAlignment(Qt::AlignCenter);
    imagem_->setFixedSize(Tamanho_Imagem + QSize(8, 8));
    Estilo_Moldura_Imagem(imagem_);
    imagem_->setToolTip(QStringLiteral("Duplo clique para imprimir a imagem"));
    imagem_->setCursor(Qt::PointingHandCursor);
    imagem_->installEventFilter(this);
    // The picture path joins the print folder with the type's BMP field. If the read gives a null
    // image, the label shows a text instead.
    const QImage seccao = Ler_Imagem_Empacotada(std::filesystem::path(Var_Global().Caminho_Impressao) /
                                                Caminho_De(T(tipo_, Campo_Pavimento::BMP)));
    if (seccao.isNull())
        imagem_->setText(QStringLiteral("(sem imagem do tipo)"));
    else
        imagem_->setPixmap(
            QPixmap::fromImage(seccao.scaled(Tamanho_Imagem, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    auto* legenda = new QLabel(QStringLiteral("Duplo Click\npara imprimir imagem"), this);
    legenda->setAlignment(Qt::AlignCenter);
    legenda->setFont(Fonte_Janela("Verdana", 8));
    auto* coluna_imagem = new QVBoxLayout;
    coluna_imagem->addWidget(imagem_);
    coluna_imagem->addWidget(legenda);
    coluna_imagem->addStretch();

    // The values, each the catalogue's text followed by its unit.
    auto* dados = new QGroupBox(this);
    Grelha_Valores g(dados);
    // Only the sheet weight is computed, from Espessura_Chapa. Every other row shows the
    // catalogue's text as it stands, with its unit appended.
    const double espessura = tipo_.Espessura_Chapa();
    const struct {
        const char* Rotulo;
        QString Valor;
    } linhas[] = {
        {"Altura", T(tipo_, Campo_Pavimento::ALTURA) + QStringLiteral("mm ")},
        {"Espessura da Chapa", T(tipo_, Campo_Pavimento::ESPCHAPA) + QStringLiteral("mm ")},
        {"Peso da Chapa",
         Qs(Formatar_Fixo(espessura * 1.25 * 7.85 / 0.82, 8, 2)).trimmed() + QStringLiteral(" kg/m2 ")},
        {"Peso da laje", T(tipo_, Campo_Pavimento::PESOM2) + QStringLiteral("kN/m2 ")},
        {"Volume de betão", T(tipo_, Campo_Pavimento::QBETAO) + QStringLiteral(" Litros/m2 ")},
        {"MRd +", T(tipo_, Campo_Pavimento::MRD) + QStringLiteral("kN.m/m ")},
        {"MRd-", T(tipo_, Campo_Pavimento::MRDN) + QStringLiteral("kN.m/m ")},
        {"VRd", T(tipo_, Campo_Pavimento::VRD) + QStringLiteral("kN/m ")},
        {"VRd1/LS", T(tipo_, Campo_Pavimento::VL1RD) + QStringLiteral("kN/m ")},
        {"VRd2", T(tipo_, Campo_Pavimento::VL2RD) + QStringLiteral("kN/m ")},
        {"EIMédio", T(tipo_, Campo_Pavimento::EI) + QStringLiteral("kN.m2/m ")},
    };
    int i = 0;
    for (const auto& l : linhas) {
        // Each row's value cell is named Valor0, Valor1 and so on in table order, so reordering
        // the rows renames the cells.
        const auto linha = g.Acrescentar(QString::fromUtf8(l.Rotulo), {QStringLiteral("Valor%1").arg(i++)});
        linha.Valores[0]->setText(l.Valor);
    }
    // Column 1 holds the values and takes the spare width.
    g.Layout()->setColumnStretch(1, 1);

    auto* meio = new QHBoxLayout;
    meio->addLayout(coluna_imagem);
    meio->addWidget(dados, 1);

    // Below: the classes again, the print picture and the profile to enlarge.
    auto* classes2 = new QLabel(classes, this);
    Definir_Texto(classes2, Fonte_Janela("Verdana", 9, true), Cor_Janela::Texto_Normal);
    QToolButton* imprimir = Botao_Imagem(Desenhar_Imagem_Visor(Imagem_Visor::Imprimir, 32), QSize(32, 32),
                                         QStringLiteral("Imprimir a ficha do tipo de laje"), this,
                                         QStringLiteral("Imprimir_Ficha"));
    connect(imprimir, &QToolButton::clicked, this, &TPavimentos_Impressao::Imprimir_Ficha);
    perfil_ = new QLabel(this);
    perfil_->setObjectName(QStringLiteral("Perfil"));
    // The thumbnail is drawn without dimensions at 180 x 60. A click on it opens the large viewer
    // through the event filter.
    perfil_->setPixmap(Desenhar_Perfil_Chapa(QSize(180, 60), false));
    perfil_->setToolTip(QStringLiteral("Click para ampliar "));
    perfil_->setCursor(Qt::PointingHandCursor);
    Estilo_Moldura_Imagem(perfil_);
    perfil_->installEventFilter(this);
    auto* ampliar = new QLabel(QStringLiteral("Click para ampliar "), this);
    ampliar->setFont(Fonte_Janela("Verdana", 8));
    auto* base = new QHBoxLayout;
    base->addWidget(classes2);
    base->addStretch();
    base->addWidget(ampliar);
    base->addWidget(perfil_);
    base->addSpacing(12);
    base->addWidget(imprimir);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 10, 10);
    l->addWidget(topo_);
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(10, 6, 0, 0);
    corpo->addLayout(cabecalho);
    corpo->addLayout(meio, 1);
    corpo->addLayout(base);
    l->addLayout(corpo, 1);
    // Without a title bar, a thin frame marks the window's edge.
    setStyleSheet(QStringLiteral("#TPavimentos_Impressao { border: 1px solid #1f4e79; }"));
}

// Reached by a double click on the section picture. Imprimir_Ficha differs only in printing the
// data sheet instead of the summary.
void TPavimentos_Impressao::Imprimir_Perfil() {
    Apresentacao_Janelas ap(this);
    Imprimir_Resumo_Tipo(tipo_, Empresa_Do_Utilizador(), Reporte(), ap);
}

void TPavimentos_Impressao::Imprimir_Ficha() {
    Apresentacao_Janelas ap(this);
    Imprimir_Ficha_Tipo(tipo_, Empresa_Do_Utilizador(), Reporte(), ap);
}

void TPavimentos_Impressao::Ampliar_Perfil() {
    // The viewer gets the raw ESPCHAPA text and decodes it itself. exec blocks here until the
    // viewer closes.
    TPavimentos_Ver ver(std::string(tipo_.Texto(Campo_Pavimento::ESPCHAPA)), this);
    ver.exec();
}

void TPavimentos_Impressao::Fechar() {
    Desaparecer_E_Fechar(this);
}

// The fade in runs only on the first show. mostrada_ stays set, so hiding and showing again does
// not fade.
void TPavimentos_Impressao::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (mostrada_) return;
    mostrada_ = true;
    Aparecer(this);
}

// A close that arrives while the fade out is running is accepted. Any other is refused and Fechar
// is queued on the event loop, so the dialog closes through the fade instead of at once.
void TPavimentos_Impressao::closeEvent(QCloseEvent* evento) {
    if (A_Desaparecer(this)) {
        QDialog::closeEvent(evento);
        return;
    }
    evento->ignore();
    QTimer::singleShot(0, this, &TPavimentos_Impressao::Fechar);
}

// Filters three children. A double click on the picture prints the summary, a release on the
// profile thumbnail opens the viewer, and the title band drags the dialog. Handled events return
// true so the labels never see them.
bool TPavimentos_Impressao::eventFilter(QObject* objecto, QEvent* evento) {
    if (objecto == imagem_ && evento->type() == QEvent::MouseButtonDblClick) {
        Imprimir_Perfil();
        return true;
    }
    if (objecto == perfil_ && evento->type() == QEvent::MouseButtonRelease) {
        Ampliar_Perfil();
        return true;
    }
    if (objecto == topo_) {
        switch (evento->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(evento);
            // Only a left press starts a drag, but the offset from the dialog's top-left corner is
            // stored for any button. Example: a press at global (500, 300) with the dialog at
            // (400, 250) stores (100, 50), and a move to (520, 310) places the dialog at (420,
            // 260).
            a_arrastar_ = e->button() == Qt::LeftButton;
            arrasto_ = e->globalPosition().toPoint() - pos();
            return true;
        }
        case QEvent::MouseMove:
            if (a_arrastar_) move(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint() - arrasto_);
            return true;
        // Any button's release ends the drag.
        case QEvent::MouseButtonRelease:
            a_arrastar_ = false;
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objecto, evento);
}

} // namespace orvalis
