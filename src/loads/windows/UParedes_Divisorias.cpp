/*
 * Builds and runs the partition-walls window of one span on top of a Modelo_Paredes_Divisorias
 * that holds every value, while the widgets only show what the model gives and pass user actions
 * back to it. Each change (a new Cr, a height from the height window, a wall type from the picker)
 * goes to the model first, and then Mostrar_Modelo repaints the fields from it. The typed load to
 * consider is checked by its Caixa_Valor before the model takes it, and both printing and
 * accepting require that box to confirm first. Accepting copies the model's record into registo_,
 * sets aceite_ and closes, and done turns any other way out into an accept.
 */
#include "loads/windows/UParedes_Divisorias.hpp"

#include "core/Dados_Geometricos.hpp"
#include "documents/Documentos.hpp"
#include "loads/Tabelas_Cargas.hpp"
#include "loads/windows/Apoio_Paredes.hpp"
#include "loads/windows/Entradas_Valor.hpp"
#include "loads/windows/UTipo_Parede.hpp"
#include "report/windows/Apresentacao_Janelas.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Desvanecer.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Rotulos_Accao.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvalis {
namespace {

// One size for both framed pictures, the wall and the load scheme, so the two sit as equal cells
// of the picture grid.
const QSize Tamanho_Imagem(300, 200);

// A plain unit label in the window's normal font and colour, used at the end of each value row.
QLabel* Unidade(const QString& texto, QWidget* pai) {
    auto* u = new QLabel(texto, pai);
    Definir_Texto(u, Fonte_Normal(), Cor_Janela::Texto_Normal);
    return u;
}

} // namespace

// tramo_nomeado_ is 0 for a one-span slab; on a two-span slab only tramo 2 names span 2 and any
// other value names span 1, so tramo 3 gives 1. The header always reads span 1 or 2, even for a
// one-span slab.
TParedes_Divisorias::TParedes_Divisorias(const Registo_Laje& laje, int tramo, QWidget* pai)
    : Janela_Edicao(QStringLiteral("Paredes Divisórias  : Carregamento"), pai), modelo_(laje, tramo),
      tramo_nomeado_(Tramos_Da_Laje(laje) == 2 ? (tramo == 2 ? 2 : 1) : 0), registo_(laje) {
    auto* cabecalho = new QLabel(QStringLiteral("Tramo %1").arg(tramo == 2 ? 2 : 1), this);
    cabecalho->setObjectName(QStringLiteral("Tramo"));
    Estilo_Cabecalho(cabecalho);

    // The wall and the scheme of the equivalent load.
    imagem_parede_ = Moldura_Imagem(this, QStringLiteral("Imagem_Parede"), Tamanho_Imagem,
                                    Gatilho_Imagem::Duplo_Clique, [this] { Escolher_Tipo(); });
    imagem_parede_->setToolTip(QStringLiteral("Duplo Clik para alterar tipo de parede.."));
    auto* esquema = Moldura_Imagem(this, QStringLiteral("Esquema"), Tamanho_Imagem);
    nome_ = new QLabel(this);
    nome_->setObjectName(QStringLiteral("Nome"));
    Definir_Texto(nome_, Fonte_Janela("Verdana", 10, true), Cor_Janela::Azul_Escuro);
    auto* formula = new QLabel(QStringLiteral("Q = Altura x P x Cr%"), this);
    formula->setObjectName(QStringLiteral("Formula"));
    formula->setAlignment(Qt::AlignCenter);
    Definir_Texto(formula, Fonte_Janela("Times New Roman", 14, true, true), QColor(0xa0, 0x10, 0x10));

    auto* imagens = new QGridLayout;
    imagens->addWidget(imagem_parede_, 0, 0);
    imagens->addWidget(esquema, 0, 1);
    imagens->addWidget(nome_, 1, 0);
    imagens->addWidget(formula, 1, 1);

    // The values.
    auto* valores = new QGroupBox(QStringLiteral("Carga equivalente das paredes divisórias"), this);
    // The rows share one counter: rotulo places its label on the current row, and the row moves on
    // only when the last widget of that row is added with linha++.
    auto* g = new QGridLayout(valores);
    g->setHorizontalSpacing(10);
    int linha = 0;
    const auto rotulo = [&](const QString& texto) {
        auto* r = new QLabel(texto, valores);
        r->setFont(Fonte_Janela("Verdana", 9, true));
        g->addWidget(r, linha, 0);
    };

    rotulo(QStringLiteral("Peso da Parede / m2  (P)"));
    peso_ = new QLabel(valores);
    peso_->setObjectName(QStringLiteral("Peso"));
    peso_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Estilo_Valor(peso_);
    g->addWidget(peso_, linha, 1);
    g->addWidget(Unidade(QStringLiteral("kN/m2"), valores), linha++, 2);

    rotulo(QStringLiteral("Altura da Parede"));
    // Both the value and its unit "m" open the height window, so either one can be clicked.
    altura_ = Rotulo_Clique(QString(), valores, [this] { Mudar_Altura(); });
    altura_->setObjectName(QStringLiteral("Altura"));
    altura_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    altura_->setToolTip(QStringLiteral("Clique para alterar a altura da parede"));
    Estilo_Valor(altura_);
    g->addWidget(altura_, linha, 1);
    auto* metros = Rotulo_Clique(QStringLiteral("m"), valores, [this] { Mudar_Altura(); });
    metros->setObjectName(QStringLiteral("Altura_Unidade"));
    g->addWidget(metros, linha++, 2);

    rotulo(QStringLiteral("Coeficiente Cr"));
    cr_ = new QComboBox(valores);
    cr_->setObjectName(QStringLiteral("Cr"));
    // The combo rows follow Itens_Cr in order, so a combo index is the same index the model uses
    // for Cr.
    for (std::string_view item : Itens_Cr)
        cr_->addItem(Qs(item));
    cr_->setFixedWidth(96);
    g->addWidget(cr_, linha++, 1);

    rotulo(QStringLiteral("Carga Proposta  Q"));
    proposta_ = Caixa_Proposta(valores, QStringLiteral("Carga_Proposta"));
    g->addWidget(proposta_, linha, 1);
    g->addWidget(Unidade(QStringLiteral("kN/m2"), valores), linha++, 2);

    rotulo(QStringLiteral("Carga a considerar .."));
    considerar_ =
        new Caixa_Valor(valores, QStringLiteral("Carga_Considerar"), windowTitle(),
                        [this](const std::string& texto) -> std::optional<std::string> {
                            // A warning returned here is shown by the box and leaves the model
                            // untouched; only text that Tomar_Carga_Escrita lets through reaches
                            // Definir_Carga_Considerar.
                            if (auto aviso = Tomar_Carga_Escrita(this, windowTitle(), Campo_Carga::Divisorias,
                                                                 texto, tramo_nomeado_))
                                return aviso;
                            modelo_.Definir_Carga_Considerar(texto);
                            return std::nullopt;
                        });
    considerar_->setToolTip(QStringLiteral("A carga que a laje recebe; escreva outro valor se quiser"));
    g->addWidget(considerar_, linha, 1);
    g->addWidget(Unidade(QStringLiteral("kN/m2"), valores), linha++, 2);
    g->setColumnStretch(3, 1);

    auto* botoes = new QHBoxLayout;
    QToolButton* imprimir = Criar_Botao_Parede(Botao_Parede::Imprimir, QStringLiteral("Imprimir"),
                                               QStringLiteral("Imprimir dados das paredes divisórias..."),
                                               this, QStringLiteral("Imprimir"));
    QToolButton* fechar =
        Criar_Botao_Parede(Botao_Parede::Sair, QStringLiteral("Fechar"), QStringLiteral("Aceitar e fechar"),
                           this, QStringLiteral("Fechar"));
    botoes->addWidget(imprimir);
    botoes->addStretch();
    botoes->addWidget(fechar);
    connect(imprimir, &QToolButton::clicked, this, &TParedes_Divisorias::Imprimir);
    connect(fechar, &QToolButton::clicked, this, [this] { Aceitar(); });

    Corpo()->addWidget(cabecalho);
    Corpo()->addLayout(imagens);
    Corpo()->addWidget(valores);
    Corpo()->addLayout(botoes);

    // The scheme shows with the wall picture of a type that has one.
    if (!modelo_.Imagem_Parede().empty()) Mostrar_Imagem_Cargas(esquema, "PDA.KORMOP");
    // The fields are filled before the Cr signal is connected, and activated fires only on a
    // user's choice, so setting the index in Mostrar_Modelo never calls back into Mudar_Cr.
    Mostrar_Modelo();
    // The chosen index goes to the model, and the repaint shows the proposal the model holds after
    // it.
    connect(cr_, &QComboBox::activated, this, [this](int i) {
        modelo_.Mudar_Cr(i);
        Mostrar_Modelo();
    });
}

// Repaints each field from the model; everything the window shows is read back from modelo_, never
// kept in the widgets alone.
void TParedes_Divisorias::Mostrar_Modelo() {
    Mostrar_Imagem_Cargas(imagem_parede_, modelo_.Imagem_Parede());
    nome_->setText(Qs_Win1252(modelo_.Nome()));
    peso_->setText(Qs_Win1252(modelo_.Peso()));
    altura_->setText(Qs_Win1252(modelo_.Altura()));
    // A damaged record may hold an index outside the list: nothing is selected then.
    cr_->setCurrentIndex(modelo_.Indice_Cr() >= 0 && modelo_.Indice_Cr() < cr_->count() ? modelo_.Indice_Cr()
                                                                                        : -1);
    proposta_->setText(Qs_Win1252(modelo_.Carga_Proposta()));
    // The load to consider goes through the box's own Mostrar rather than setText, unlike the
    // read-only proposal above it.
    considerar_->Mostrar(modelo_.Carga_Considerar());
}

// Pedir_Valor is given the setter and the recalculation; the window repaints whether or not the
// height was taken, and the warning comes after, so the value kept is on screen when the message
// shows.
void TParedes_Divisorias::Mudar_Altura() {
    TFaltura janela(Qs_Win1252(modelo_.Altura()), this);
    const std::optional<std::string> aviso =
        Pedir_Valor(janela, {[this](const std::string& t) { return modelo_.Mudar_Altura(t); },
                             [this] { modelo_.Recalcular(); }});
    Mostrar_Modelo();
    if (aviso) Avisar_Recusa(this, windowTitle(), *aviso);
}

// The picker runs modally, and whatever it reports as its choice is handed to the model, which
// then decides the wall type shown.
void TParedes_Divisorias::Escolher_Tipo() {
    TTipo_Parede seletor(modelo_.Registo(), Modo_Parede::Divisoria, this);
    seletor.exec();
    modelo_.Receber_Tipo(seletor.Escolha());
    Mostrar_Modelo();
}

// Prints a temporary copy of the model, accepted, so printing neither accepts the window's own
// model nor fills registo_; a refused load to consider stops the print. The pointer in pedido
// lives only as long as copia, through the Mostrar_Documento call.
void TParedes_Divisorias::Imprimir() {
    if (!considerar_->Confirmar()) return;
    Registo_Laje copia = Modelo_Paredes_Divisorias(modelo_).Aceitar();
    Pedido_Documento pedido;
    pedido.Registo = &copia;
    Mostrar_Documento(this, "divisorias", pedido);
}

// Once accepted, later calls return true at once and keep the first record; a refused load to
// consider returns false with the window still open.
bool TParedes_Divisorias::Aceitar() {
    if (aceite_) return true;
    if (!considerar_->Confirmar()) return false;
    registo_ = modelo_.Aceitar();
    aceite_ = true;
    Fechar();
    return true;
}

// A close that was not accepted, and that does not come from the fading out, is turned aside:
// Aceitar runs from the event loop after this call returns, and a refused load leaves the window
// open. Once accepted, the result passed on is always Accepted.
void TParedes_Divisorias::done(int resultado) {
    if (!aceite_ && !A_Desaparecer(this)) {
        // Escape: the same as closing, which accepts.
        QTimer::singleShot(0, this, [this] { Aceitar(); });
        return;
    }
    Janela_Edicao::done(aceite_ ? QDialog::Accepted : resultado);
}

} // namespace orvalis
