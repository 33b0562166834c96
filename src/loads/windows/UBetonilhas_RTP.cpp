/*
 * Runs the screed window over a copy of the slab record held in modelo_. It shows the current
 * build-up picture beside a grid of example pictures. Clicking an example asks modelo_ to switch
 * and plays a short timed enlargement. The load to consider is typed in a box that feeds modelo_
 * on each edit. The Fechar button and Escape both go through Aceitar, which checks the typed load
 * and only then stores modelo_'s accepted record in registo_; a refused load keeps the window
 * open.
 */
#include "loads/windows/UBetonilhas_RTP.hpp"

#include "core/Codificacao.hpp"
#include "core/Dados_Geometricos.hpp"
#include "documents/Documentos.hpp"
#include "loads/Tabelas_Cargas.hpp"
#include "loads/windows/Apoio_Cargas.hpp"
#include "loads/windows/Apoio_Paredes.hpp"
#include "report/windows/Apresentacao_Janelas.hpp"
#include "report/windows/Imagens_Visor.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Estilo_Janelas.hpp"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orvalis {
namespace {

// The main picture's size; its label is 6 pixels larger each way for the frame.
const QSize Tamanho_Imagem(300, 200);
const QSize Tamanho_Exemplo(132, 88);
// Dynamic property holding the example number on each example picture and its caption; the event
// filter reads it to tell which example was clicked.
const char* const Propriedade_Exemplo = "orvalis_exemplo";
// Pause between the pictures of the enlargement.
constexpr int Passo_Ampliacao_ms = 75;

void Falta(QWidget* pai, const QString& texto) {
    Dialogo(QStringLiteral("Betonilhas"), texto, QString(), QStringLiteral("TWarning"), pai);
}

} // namespace

TFBetonilhas_RTP::TFBetonilhas_RTP(const Registo_Laje& laje, int tramo, QWidget* pai)
    : Janela_Edicao(QStringLiteral("Betonilhas Exemplos de Pesos"), pai), modelo_(laje, tramo),
      tramo_nomeado_(Tramos_Da_Laje(laje) == 2 ? (tramo == 2 ? 2 : 1) : 0), registo_(laje) {
    setObjectName(QStringLiteral("TFBetonilhas_RTP"));
    auto* linha = new QHBoxLayout;
    Corpo()->addLayout(linha);

    auto* esquerda = new QVBoxLayout;
    imagem_ = new QLabel(this);
    imagem_->setObjectName(QStringLiteral("Imagem"));
    imagem_->setFixedSize(Tamanho_Imagem + QSize(6, 6));
    imagem_->setAlignment(Qt::AlignCenter);
    Estilo_Moldura_Imagem(imagem_);
    esquerda->addWidget(imagem_);
    nome_ = new QLabel(this);
    nome_->setObjectName(QStringLiteral("Nome"));
    Definir_Texto(nome_, Fonte_Janela("Verdana", 10, true), Cor_Janela::Texto_Normal);
    esquerda->addWidget(nome_);
    auto* caixas = new QGridLayout;
    proposta_ = new QLineEdit(this);
    proposta_->setObjectName(QStringLiteral("Carga_Proposta"));
    proposta_->setReadOnly(true);
    considerar_ = new QLineEdit(this);
    considerar_->setObjectName(QStringLiteral("Carga_Considerar"));
    considerar_->setMaxLength(30);
    connect(considerar_, &QLineEdit::textEdited, this,
            [this](const QString& t) { modelo_.Definir_Carga_Considerar(Utf8_Para_Win1252(Utf8(t))); });
    caixas->addWidget(new QLabel(QStringLiteral("Carga Proposta"), this), 0, 0);
    caixas->addWidget(proposta_, 0, 1);
    caixas->addWidget(new QLabel(QStringLiteral("kN/m2"), this), 0, 2);
    caixas->addWidget(new QLabel(QStringLiteral("Carga a considerar"), this), 1, 0);
    caixas->addWidget(considerar_, 1, 1);
    caixas->addWidget(new QLabel(QStringLiteral("kN/m2"), this), 1, 2);
    esquerda->addLayout(caixas);
    esquerda->addStretch();
    linha->addLayout(esquerda);

    auto* exemplos = new QGroupBox(QStringLiteral("Exemplos"), this);
    auto* g = new QGridLayout(exemplos);
    // Examples are numbered from 1, index the table from 0, and sit four to a row: example 6 goes
    // to row 1, column 1.
    for (int k = 1; k <= Tipos_Betonilha; ++k) {
        const auto& b = Tabela_Betonilhas[static_cast<std::size_t>(k - 1)];
        auto* e = new QLabel(exemplos);
        e->setObjectName(QStringLiteral("Exemplo%1").arg(k));
        e->setFixedSize(Tamanho_Exemplo + QSize(6, 6));
        e->setAlignment(Qt::AlignCenter);
        // Each example picture is named after its number; for example, example 3 reads 3_2.KORMOP.
        e->setPixmap(Imagem_Carga(std::to_string(k) + "_2.KORMOP", Tamanho_Exemplo));
        const QString peso = Texto_Numero_Janela(Utf8_Para_Win1252(b.Peso_Texto));
        e->setToolTip(QStringLiteral("%1 — %2 kN/m2").arg(Qs(b.Nome), peso));
        e->setCursor(Qt::PointingHandCursor);
        Estilo_Moldura_Imagem(e);
        auto* legenda = new QLabel(QStringLiteral("%1.  %2 kN/m2").arg(k).arg(peso), exemplos);
        legenda->setAlignment(Qt::AlignCenter);
        legenda->setToolTip(e->toolTip());
        legenda->setCursor(Qt::PointingHandCursor);
        // The picture and its caption both carry the number and are filtered, so a click on either
        // chooses the example.
        for (QLabel* l : {e, legenda}) {
            l->setProperty(Propriedade_Exemplo, k);
            l->installEventFilter(this);
        }
        auto* celula = new QVBoxLayout;
        celula->setSpacing(1);
        celula->addWidget(e);
        celula->addWidget(legenda);
        g->addLayout(celula, (k - 1) / 4, (k - 1) % 4);
    }
    linha->addWidget(exemplos);

    ampliacao_ = new QTimer(this);
    ampliacao_->setInterval(Passo_Ampliacao_ms);
    connect(ampliacao_, &QTimer::timeout, this, &TFBetonilhas_RTP::Passo_Ampliacao);

    QPushButton* imprimir = Botao(QStringLiteral("Imprimir"), QStringLiteral("Imprimir"), [this] {
        // The sheet is printed from an accepted copy, so printing neither accepts the window nor
        // changes modelo_. The copy lives until Mostrar_Documento returns, while pedido points
        // into it.
        Modelo_Betonilhas copia = modelo_;
        Pedido_Documento pedido;
        pedido.Registo = &copia.Aceitar();
        Mostrar_Documento(this, "betonilhas", pedido);
    });
    imprimir->setIcon(QIcon(Desenhar_Imagem_Visor(Imagem_Visor::Imprimir, 20)));
    imprimir->setToolTip(QStringLiteral("Imprimir a folha das betonilhas e revestimentos..."));
    Botao(QStringLiteral("Fechar"), QStringLiteral("Fechar"), [this] { Aceitar(); });

    // The record's current build-up.
    const std::string atual = modelo_.Imagem();
    const QPixmap p = Imagem_Carga(atual, Tamanho_Imagem);
    // A missing picture is reported from the event loop, so the warning appears once the window is
    // running rather than from inside the constructor.
    if (p.isNull())
        QTimer::singleShot(0, this, [this] { Falta(this, QStringLiteral("Falta ficheiro das cargas!!! ")); });
    imagem_->setPixmap(p);
    Mostrar_Textos();
    considerar_->setText(Texto_Numero_Janela(modelo_.Carga_Considerar()));
    // inicial_ records the opening text in Windows-1252, so Aceitar can tell whether the user
    // changed it.
    inicial_ = Utf8_Para_Win1252(Utf8(considerar_->text()));
}

void TFBetonilhas_RTP::Mostrar_Textos() {
    nome_->setText(Qs_Win1252(modelo_.Nome()));
    proposta_->setText(Texto_Numero_Janela(modelo_.Carga_Proposta()));
}

void TFBetonilhas_RTP::Clicar_Exemplo(int k) {
    // Numbers outside the table are ignored.
    if (k < 1 || k > Tipos_Betonilha) return;
    // The picture and name change only when modelo_ reports a different example. The load box is
    // refreshed from modelo_ in either case.
    const bool outra = modelo_.Clicar_Exemplo(k);
    if (outra) {
        const std::string imagem = Imagem_Betonilha(k);
        if (Imagem_Cargas_Existe(imagem)) {
            // The enlargement plays on the timer: the window keeps answering meanwhile.
            passos_ = {QStringLiteral("aum_1.kormop"), QStringLiteral("aum_2.kormop"),
                       QStringLiteral("aum_3.kormop"), Qs(imagem)};
            Passo_Ampliacao();
            ampliacao_->start();
        } else {
            Falta(this, QStringLiteral(" Falta imagem da betonilha ") + Qs_Win1252(modelo_.Nome()));
        }
        Mostrar_Textos();
    }
    considerar_->setText(Texto_Numero_Janela(modelo_.Carga_Considerar()));
}

void TFBetonilhas_RTP::Passo_Ampliacao() {
    // The timer stops when the last frame is taken, so with four frames the final picture appears
    // about 225 ms after the click.
    if (passos_.isEmpty()) {
        ampliacao_->stop();
        return;
    }
    imagem_->setPixmap(Imagem_Carga(Utf8(passos_.takeFirst()), Tamanho_Imagem));
    if (passos_.isEmpty()) ampliacao_->stop();
}

bool TFBetonilhas_RTP::A_Ampliar() const {
    return ampliacao_->isActive();
}

bool TFBetonilhas_RTP::Aceitar() {
    if (!aceite_) {
        const std::string texto = Utf8_Para_Win1252(Utf8(considerar_->text()));
        // The load the window opened with was asked about when it was entered: only a load that is
        // not one at all keeps the window open then.
        const Verificacao_Carga v = Verificar_Carga_Escrita(Campo_Carga::Betonilha, texto, tramo_nomeado_);
        // An unchanged text only has to not be refused. A changed one goes through
        // Carga_Escrita_Aceite, which can also ask the Sim/Não question and shows its own warning.
        const bool aceite =
            texto == inicial_
                ? !v.Recusada()
                : Carga_Escrita_Aceite(this, windowTitle(), Campo_Carga::Betonilha, texto, tramo_nomeado_);
        if (!aceite) {
            // Only the unchanged case warns here, since Carga_Escrita_Aceite has already shown its
            // message for a changed text.
            if (texto == inicial_) Avisar_Recusa(this, windowTitle(), v.Mensagem);
            considerar_->setFocus();
            considerar_->selectAll();
            return false;
        }
        // A load shown and left as it was keeps its own text (the table writes "3,30"; the box shows
        // "3.30"), so that the window stores what the command line stores.
        if (considerar_->text() != Texto_Numero_Janela(modelo_.Carga_Considerar()))
            modelo_.Definir_Carga_Considerar(texto);
        // registo_ changes only here. Once aceite_ is set, a later call goes straight to Fechar.
        registo_ = modelo_.Aceitar();
        aceite_ = true;
    }
    Fechar();
    return true;
}

void TFBetonilhas_RTP::done(int resultado) {
    // Escape goes the way of the close box: accept, or stay with the message.
    if (!aceite_) {
        // The check is posted to the event loop rather than run inside done, and this call returns
        // without closing. The window closes only when Aceitar accepts the load.
        QTimer::singleShot(0, this, [this] { Aceitar(); });
        return;
    }
    Janela_Edicao::done(resultado);
}

bool TFBetonilhas_RTP::eventFilter(QObject* objecto, QEvent* evento) {
    // Only a mouse release on a labelled example acts, and it is consumed there. Every other event
    // goes to the base filter.
    if (evento->type() == QEvent::MouseButtonRelease) {
        const QVariant k = objecto->property(Propriedade_Exemplo);
        if (k.isValid()) {
            Clicar_Exemplo(k.toInt());
            return true;
        }
    }
    return Janela_Edicao::eventFilter(objecto, evento);
}

} // namespace orvalis
