/*
 * Builds and runs the transverse-walls window of one span over a Modelo_Paredes_Transversais that
 * holds every value. Height, angle and distance are changed through their own input windows,
 * opened by clicking a row's label, value or unit; the line load P and the distance x can also be
 * typed in two Caixa_Valor boxes that check the text before the model takes it. After each change
 * Mostrar_Modelo repaints all fields from the model, then any warning is shown. Printing and
 * accepting require both boxes to confirm, and done turns any unaccepted close into an accept.
 */
#include "loads/windows/UParedes_Transversais.hpp"

#include "core/Dados_Geometricos.hpp"
#include "core/UN_Funcoes.hpp"
#include "documents/Documentos.hpp"
#include "loads/windows/Apoio_Paredes.hpp"
#include "loads/windows/Entradas_Valor.hpp"
#include "loads/windows/UTipo_Parede.hpp"
#include "report/windows/Apresentacao_Janelas.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Desvanecer.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Rotulos_Accao.hpp"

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

// Size shared by the wall picture and the line-load scheme.
const QSize Tamanho_Imagem(300, 200);

// A plain unit label in the window's normal font and colour.
QLabel* Unidade(const QString& texto, QWidget* pai) {
    auto* u = new QLabel(texto, pai);
    Definir_Texto(u, Fonte_Normal(), Cor_Janela::Texto_Normal);
    return u;
}

} // namespace

// tramo_nomeado_ is 0 on a one-span slab; on a two-span slab only tramo 2 names span 2, any other
// value span 1.
TParedes_Transversais::TParedes_Transversais(const Registo_Laje& laje, int tramo, QWidget* pai)
    : Janela_Edicao(QStringLiteral("Paredes Transversais"), pai), modelo_(laje, tramo),
      tramo_nomeado_(Tramos_Da_Laje(laje) == 2 ? (tramo == 2 ? 2 : 1) : 0), registo_(laje) {
    auto* cabecalho = new QLabel(QStringLiteral("Tramo %1").arg(tramo == 2 ? 2 : 1), this);
    cabecalho->setObjectName(QStringLiteral("Tramo"));
    Estilo_Cabecalho(cabecalho);

    // The wall and the scheme of the line load.
    imagem_parede_ = Moldura_Imagem(this, QStringLiteral("Imagem_Parede"), Tamanho_Imagem,
                                    Gatilho_Imagem::Clique, [this] { Escolher_Tipo(); });
    // Unlike the partition-walls window, a single click on the wall picture opens the picker.
    imagem_parede_->setToolTip(QStringLiteral("Escola o tipo de parede..."));
    auto* esquema = Moldura_Imagem(this, QStringLiteral("Esquema"), Tamanho_Imagem);
    nome_ = new QLabel(this);
    nome_->setObjectName(QStringLiteral("Nome"));
    Definir_Texto(nome_, Fonte_Janela("Verdana", 10, true), Cor_Janela::Azul_Escuro);
    auto* formula = new QLabel(QStringLiteral("Qc = Altura x P x Sec (Alfa)"), this);
    formula->setObjectName(QStringLiteral("Formula"));
    formula->setAlignment(Qt::AlignCenter);
    Definir_Texto(formula, Fonte_Janela("Times New Roman", 14, true, true), QColor(0xa0, 0x10, 0x10));

    auto* imagens = new QGridLayout;
    imagens->addWidget(imagem_parede_, 0, 0);
    imagens->addWidget(esquema, 0, 1);
    imagens->addWidget(nome_, 1, 0);
    imagens->addWidget(formula, 1, 1);

    // The values: the labels that open an input window when clicked, then the boxes.
    auto* valores = new QGroupBox(QStringLiteral("Carga linear da parede transversal"), this);
    // The row counter is shared by the helpers below and moves on only when a row's column 2 is
    // filled, either by unidade_clique or by an explicit linha++.
    auto* g = new QGridLayout(valores);
    g->setHorizontalSpacing(10);
    int linha = 0;
    // With an action the row label becomes clickable and runs it; without one it is a plain label.
    // The row is read from linha at the time of the call.
    const auto rotulo = [&](const QString& texto, std::function<void()> accao = {}) {
        QLabel* r = accao ? Rotulo_Clique(texto, valores, std::move(accao)) : new QLabel(texto, valores);
        r->setFont(Fonte_Janela("Verdana", 9, true));
        g->addWidget(r, linha, 0);
        return r;
    };
    // A clickable value in column 1 of the current row, empty until Mostrar_Modelo fills it.
    const auto valor = [&](const QString& nome, std::function<void()> accao, const QString& dica) {
        auto* v = Rotulo_Clique(QString(), valores, std::move(accao));
        v->setObjectName(nome);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setToolTip(dica);
        Estilo_Valor(v);
        g->addWidget(v, linha, 1);
        return v;
    };
    // The clickable unit closes the row, so it must be the last call for that row.
    const auto unidade_clique = [&](const QString& texto, std::function<void()> accao) {
        g->addWidget(Rotulo_Clique(texto, valores, std::move(accao)), linha++, 2);
    };

    rotulo(QStringLiteral("Peso da Parede / m2  (P)"));
    peso_ = new QLabel(valores);
    peso_->setObjectName(QStringLiteral("Peso"));
    peso_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Estilo_Valor(peso_);
    g->addWidget(peso_, linha, 1);
    g->addWidget(Unidade(QStringLiteral("kN/m2"), valores), linha++, 2);

    // The same action is given to the label, the value and the unit, so all three open the height
    // window.
    const auto altura = [this] { Mudar_Altura(); };
    rotulo(QStringLiteral("Altura média da parede"), altura);
    altura_ =
        valor(QStringLiteral("Altura"), altura, QStringLiteral("Clique para alterar a altura da parede"));
    unidade_clique(QStringLiteral("m"), altura);

    // The angle row works like the height row, opening the angle window from any of its three
    // cells.
    const auto angulo = [this] { Mudar_Angulo(); };
    rotulo(QStringLiteral("Alfa="), angulo);
    angulo_ = valor(QStringLiteral("Angulo"), angulo, QStringLiteral("Clique para alterar o ângulo alfa"));
    unidade_clique(QStringLiteral("Graus"), angulo);

    // The distance row opens the distance window, which also receives the distance limit.
    const auto distancia = [this] { Mudar_Distancia(); };
    rotulo(QStringLiteral("X="), distancia);
    distancia_ = valor(QStringLiteral("Distancia"), distancia,
                       QStringLiteral("Clique para alterar a distância ao apoio A"));
    unidade_clique(QStringLiteral(" m"), distancia);

    rotulo(QStringLiteral("Qc =..."));
    // The proposed Qc is shown read-only; the load the slab receives is the P box below.
    qc_ = Caixa_Proposta(valores, QStringLiteral("Caixa_Qc"));
    g->addWidget(qc_, linha, 1);
    g->addWidget(Unidade(QStringLiteral("kN/m"), valores), linha++, 2);

    rotulo(QStringLiteral("P =..."));
    // A warning leaves the model untouched; only text that Tomar_Carga_Escrita accepts reaches
    // Definir_Caixa_P.
    p_ = new Caixa_Valor(valores, QStringLiteral("Caixa_P"), windowTitle(),
                         [this](const std::string& texto) -> std::optional<std::string> {
                             if (auto aviso = Tomar_Carga_Escrita(
                                     this, windowTitle(), Campo_Carga::Transversal, texto, tramo_nomeado_))
                                 return aviso;
                             modelo_.Definir_Caixa_P(texto);
                             return std::nullopt;
                         });
    p_->setToolTip(QStringLiteral("A carga linear que a laje recebe; escreva outro valor se quiser"));
    g->addWidget(p_, linha, 1);
    g->addWidget(Unidade(QStringLiteral("kN/m"), valores), linha++, 2);

    rotulo(QStringLiteral("x =..."));
    // The distance typed here follows the same rule as in its input window.
    x_ = new Caixa_Valor(valores, QStringLiteral("Caixa_X"), windowTitle(),
                         [this](const std::string& texto) -> std::optional<std::string> {
                             // The text must first pass as a number; then the model may still
                             // refuse the distance with its own warning. The window repaints
                             // either way, so the distance label and the x box show what the model
                             // kept.
                             if (auto aviso = Validar_Numero_Escrito(texto)) return aviso;
                             const std::optional<std::string> aviso = modelo_.Mudar_Distancia(texto);
                             Mostrar_Modelo();
                             return aviso;
                         });
    x_->setToolTip(QStringLiteral("Distância da parede ao apoio A"));
    g->addWidget(x_, linha, 1);
    // The limit text is formed once here from Limite_Distancia, formatted by Numero_Texto2 and
    // stripped of blanks, and is not refreshed afterwards.
    auto* limite = Unidade(QStringLiteral("m   (entre 0.00 e %1 m)")
                               .arg(Qs(Sem_Espacos(Numero_Texto2(modelo_.Limite_Distancia())))),
                           valores);
    limite->setObjectName(QStringLiteral("Limite"));
    g->addWidget(limite, linha++, 2);
    g->setColumnStretch(3, 1);

    auto* botoes = new QHBoxLayout;
    QToolButton* imprimir = Criar_Botao_Parede(Botao_Parede::Imprimir, QStringLiteral("Imprimir"),
                                               QStringLiteral("Imprimir dados das paredes transversais..."),
                                               this, QStringLiteral("Imprimir"));
    QToolButton* fechar =
        Criar_Botao_Parede(Botao_Parede::Sair, QStringLiteral("Fechar"), QStringLiteral("Aceitar e fechar"),
                           this, QStringLiteral("Fechar"));
    botoes->addWidget(imprimir);
    botoes->addStretch();
    botoes->addWidget(fechar);
    connect(imprimir, &QToolButton::clicked, this, &TParedes_Transversais::Imprimir);
    connect(fechar, &QToolButton::clicked, this, [this] { Aceitar(); });

    Corpo()->addWidget(cabecalho);
    Corpo()->addLayout(imagens);
    Corpo()->addWidget(valores);
    Corpo()->addLayout(botoes);

    // The line-load scheme is always shown, whatever the wall type.
    Mostrar_Imagem_Cargas(esquema, "PTA.KORMOP");
    Mostrar_Modelo();
}

// Repaints every field from the model; the two boxes are filled through their Mostrar.
void TParedes_Transversais::Mostrar_Modelo() {
    Mostrar_Imagem_Cargas(imagem_parede_, modelo_.Imagem_Parede());
    nome_->setText(Qs_Win1252(modelo_.Nome()));
    peso_->setText(Qs_Win1252(modelo_.Peso()));
    altura_->setText(Qs_Win1252(modelo_.Altura()));
    angulo_->setText(Qs_Win1252(modelo_.Angulo()));
    distancia_->setText(Qs_Win1252(modelo_.Distancia()));
    qc_->setText(Qs_Win1252(modelo_.Caixa_Qc()));
    p_->Mostrar(modelo_.Caixa_P());
    x_->Mostrar(modelo_.Caixa_X());
}

// Repaints first so the message appears over the values the model actually kept.
void TParedes_Transversais::Mostrar_Com_Aviso(const std::optional<std::string>& aviso) {
    Mostrar_Modelo();
    if (aviso) Avisar_Recusa(this, windowTitle(), *aviso);
}

// Pedir_Valor is given the model's setter and its recalculation; the result feeds
// Mostrar_Com_Aviso.
void TParedes_Transversais::Mudar_Altura() {
    TFaltura janela(Qs_Win1252(modelo_.Altura()), this);
    Mostrar_Com_Aviso(Pedir_Valor(janela, {[this](const std::string& t) { return modelo_.Mudar_Altura(t); },
                                           [this] { modelo_.Recalcular(); }}));
}

// Same pattern as the height, with the angle window and the model's angle setter.
void TParedes_Transversais::Mudar_Angulo() {
    TAngulos janela(Qs_Win1252(modelo_.Angulo()), this);
    Mostrar_Com_Aviso(Pedir_Valor(janela, {[this](const std::string& t) { return modelo_.Mudar_Angulo(t); },
                                           [this] { modelo_.Recalcular(); }}));
}

// The distance window gets the current distance and the limit, and the model's setter is the same
// one the x box uses.
void TParedes_Transversais::Mudar_Distancia() {
    TDistancia_A_Eixo janela(Qs_Win1252(modelo_.Distancia()), modelo_.Limite_Distancia(), this);
    Mostrar_Com_Aviso(
        Pedir_Valor(janela, {[this](const std::string& t) { return modelo_.Mudar_Distancia(t); },
                             [this] { modelo_.Recalcular(); }}));
}

// The picker runs modally, and its reported choice goes to the model, which sets the type shown.
void TParedes_Transversais::Escolher_Tipo() {
    TTipo_Parede seletor(modelo_.Registo(), Modo_Parede::Transversal, this);
    seletor.exec();
    modelo_.Receber_Tipo(seletor.Escolha());
    Mostrar_Modelo();
}

// P is confirmed before x, and a refusal of P means x is not checked. The print uses an accepted
// copy of the model, so the window's model and registo_ stay as they are; pedido points at copia
// only during Mostrar_Documento.
void TParedes_Transversais::Imprimir() {
    if (!p_->Confirmar() || !x_->Confirmar()) return;
    Registo_Laje copia = Modelo_Paredes_Transversais(modelo_).Aceitar();
    Pedido_Documento pedido;
    pedido.Registo = &copia;
    Mostrar_Documento(this, "transversais", pedido);
}

// Accepts only once: a later call returns true and keeps the first record. Either box refusing
// returns false and the window stays.
bool TParedes_Transversais::Aceitar() {
    if (aceite_) return true;
    if (!p_->Confirmar() || !x_->Confirmar()) return false;
    registo_ = modelo_.Aceitar();
    aceite_ = true;
    Fechar();
    return true;
}

// An unaccepted close that is not the fade-out is redirected to Aceitar, run from the event loop
// after this call; a refused value keeps the window open. After acceptance the result is always
// Accepted.
void TParedes_Transversais::done(int resultado) {
    if (!aceite_ && !A_Desaparecer(this)) {
        // Escape: the same as closing, which accepts.
        QTimer::singleShot(0, this, [this] { Aceitar(); });
        return;
    }
    Janela_Edicao::done(aceite_ ? QDialog::Accepted : resultado);
}

} // namespace orvalis
