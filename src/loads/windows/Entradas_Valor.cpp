/*
 * Builds the one-box input windows and the routine that runs them. Entrada_Valor lays out a
 * caption, the box, an optional note and the Aceitar and Sair buttons. Enter or Aceitar sets
 * aceite_ before closing, while Sair closes without it. Texto then returns either the typed text
 * or the text the window opened with. Pedir_Valor runs the window modally and passes the outcome
 * to a Regra_Valor, calling Recalcular on each path that does not reach Mudar.
 */
#include "loads/windows/Entradas_Valor.hpp"

#include "core/Codificacao.hpp"
#include "core/UN_Funcoes.hpp"
#include "loads/UParedes_Divisorias.hpp"
#include "loads/windows/Apoio_Paredes.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Estilo_Janelas.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace orvalis {

Entrada_Valor::Entrada_Valor(const QString& titulo, const QString& legenda, const QString& nota,
                             const QString& texto, QWidget* pai)
    : Janela_Edicao(titulo, pai), anterior_(texto) {
    auto* rotulo = new QLabel(legenda, this);
    rotulo->setFont(Fonte_Janela("Verdana", 10, true));
    caixa_ = new QLineEdit(texto.trimmed(), this);
    caixa_->setObjectName(QStringLiteral("Valor"));
    caixa_->setAlignment(Qt::AlignRight);
    caixa_->setMaxLength(15);
    caixa_->setFont(Fonte_Janela("Verdana", 11, true));
    caixa_->setFixedWidth(150);

    auto* linha = new QHBoxLayout;
    linha->addWidget(rotulo);
    linha->addStretch();
    linha->addWidget(caixa_);
    Corpo()->addLayout(linha);
    // An empty nota adds no label, so the window has no blank line under the box.
    if (!nota.isEmpty()) {
        auto* n = new QLabel(nota, this);
        n->setObjectName(QStringLiteral("Nota"));
        Definir_Texto(n, Fonte_Normal(), Cor_Janela::Texto_Discreto);
        Corpo()->addWidget(n);
    }

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    QToolButton* guardar =
        Criar_Botao_Parede(Botao_Parede::Guardar, QStringLiteral("Aceitar"),
                           QStringLiteral("Aceitar o valor (Enter)"), this, QStringLiteral("Guardar"));
    QToolButton* sair =
        Criar_Botao_Parede(Botao_Parede::Sair, QStringLiteral("Sair"),
                           QStringLiteral("Sair sem alterar o valor"), this, QStringLiteral("Sair"));
    botoes->addWidget(guardar);
    botoes->addWidget(sair);
    Corpo()->addLayout(botoes);
    setMinimumWidth(420);

    connect(caixa_, &QLineEdit::returnPressed, this, &Entrada_Valor::Aceitar);
    connect(guardar, &QToolButton::clicked, this, &Entrada_Valor::Aceitar);
    connect(sair, &QToolButton::clicked, this, [this] { Fechar(); });
}

QString Entrada_Valor::Texto() const {
    // aceite_ picks the text. After Sair or a plain close it is anterior_, even if the box was
    // edited.
    return aceite_ ? caixa_->text() : anterior_;
}

void Entrada_Valor::Aceitar() {
    aceite_ = true;
    Fechar();
}

// Each time the window is shown the box takes the focus with all its text selected, so typing
// replaces the value.
void Entrada_Valor::Ao_Mostrar() {
    caixa_->setFocus();
    caixa_->selectAll();
}

std::optional<std::string> Pedir_Valor(Entrada_Valor& janela, const Regra_Valor& regra) {
    janela.exec();
    // Leaving without accepting keeps the old value but still lets the rule recalculate; nullopt
    // means nothing to warn about.
    if (!janela.Aceite()) {
        regra.Recalcular();
        return std::nullopt;
    }
    const std::string texto = Utf8_Para_Win1252(Utf8(janela.Texto()));
    // A text that is not a number returns its warning without reaching Mudar, and the rule only
    // recalculates.
    if (auto aviso = Validar_Numero_Escrito(texto)) {
        regra.Recalcular();
        return aviso;
    }
    return regra.Mudar(texto);
}

TFaltura::TFaltura(const QString& altura, QWidget* pai)
    : Entrada_Valor(QStringLiteral("Altura da Parede"), QStringLiteral("Valor em metros"),
                    QStringLiteral("Entre 0 e 6 metros."), altura, pai) {}

TAngulos::TAngulos(const QString& angulo, QWidget* pai)
    : Entrada_Valor(QStringLiteral("Angulo alfa entre -60 Graus e 60 Graus"),
                    QStringLiteral("Valor em graus"), QString(), angulo, pai) {}

// The note shows limite through Numero_Texto2 with its blanks removed.
TDistancia_A_Eixo::TDistancia_A_Eixo(const QString& distancia, double limite, QWidget* pai)
    : Entrada_Valor(QStringLiteral("Distância do Apoio ao Eixo"), QStringLiteral("Valor em metros"),
                    QStringLiteral("Entre 0.00 e %1 metros, a contar do apoio A.")
                        .arg(Qs(Sem_Espacos(Numero_Texto2(limite)))),
                    distancia, pai) {}

} // namespace orvalis
