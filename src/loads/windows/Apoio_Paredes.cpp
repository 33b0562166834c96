/*
 * Gives the wall windows their shared pieces: loads-folder pictures in fixed frames, refusal
 * messages with the system beep, and the path a typed load takes. Tomar_Carga_Escrita runs the
 * load check and, for an unusual value, a Sim/Não question. Carga_Escrita_Aceite and Caixa_Valor
 * both build on its three outcomes: nothing, an empty warning, or a warning. Caixa_Valor keeps the
 * last taken text in anterior_ and restores it whenever its taker refuses. The foot buttons get
 * drawn icons rather than picture files.
 */
#include "loads/windows/Apoio_Paredes.hpp"

#include "core/Codificacao.hpp"
#include "core/Dialogo.hpp"
#include "core/UN_Funcoes.hpp"
#include "core/UN_VarGlobal.hpp"
#include "report/windows/Imagens_Visor.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Imagem_Empacotada.hpp"
#include "ui/Rotulos_Accao.hpp"

#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <filesystem>

namespace orvalis {
namespace {

// Unlike the path built in Apoio_Cargas, the name goes into the path as it is, with no
// Windows-1252 conversion.
std::filesystem::path Caminho_Imagem(std::string_view nome) {
    return std::filesystem::path(Var_Global().Caminho_Cargas) / std::string(nome);
}

} // namespace

bool Imagem_Cargas_Existe(std::string_view nome) {
    return !nome.empty() && Imagem_Existe(Caminho_Imagem(nome));
}

void Mostrar_Imagem_Cargas(QLabel* rotulo, std::string_view nome) {
    // An empty name is treated like a missing file without reading the disk.
    const QImage imagem = nome.empty() ? QImage() : Ler_Imagem_Empacotada(Caminho_Imagem(nome));
    if (imagem.isNull()) {
        rotulo->setPixmap(QPixmap());
        return;
    }
    // The frame takes two pixels of the label.
    const QSize lugar = rotulo->size() - QSize(2, 2);
    // A picture already of the inner size is used as it is; any other is scaled to fit. For
    // example, a 400x300 picture in a 202x152 label (200x150 inner) becomes 200x150.
    rotulo->setPixmap(QPixmap::fromImage(
        imagem.size() == lugar ? imagem
                               : imagem.scaled(lugar, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

QLabel* Moldura_Imagem(QWidget* pai, const QString& nome, QSize tamanho, Gatilho_Imagem gatilho,
                       std::function<void()> accao) {
    QLabel* r = nullptr;
    // With no trigger a plain label is made and accao is dropped. Otherwise Rotulo_Accao holds
    // both the action and the trigger kind.
    if (gatilho == Gatilho_Imagem::Nenhum) {
        r = new QLabel(pai);
    } else {
        r = new Rotulo_Accao(QString(), pai,
                             gatilho == Gatilho_Imagem::Clique ? Rotulo_Accao::Gatilho::Clique
                                                               : Rotulo_Accao::Gatilho::Duplo_Clique,
                             std::move(accao));
        r->setCursor(Qt::PointingHandCursor);
    }
    r->setObjectName(nome);
    // Two pixels are added for the frame, matching the two Mostrar_Imagem_Cargas takes off, so a
    // picture of exactly tamanho is shown unscaled.
    r->setFixedSize(tamanho + QSize(2, 2));
    r->setAlignment(Qt::AlignCenter);
    Estilo_Moldura_Imagem(r);
    return r;
}

void Mostrar_Mensagem(QWidget* pai, const QString& titulo, const QString& mensagem) {
    // No button set named: the box shows its own OK button.
    Dialogo(titulo, mensagem, QString(), QStringLiteral("TWarning"), pai);
}

void Avisar_Recusa(QWidget* pai, const QString& titulo, const std::string& aviso) {
    QApplication::beep();
    Mostrar_Mensagem(pai, titulo, Qs(aviso));
}

std::optional<std::string> Tomar_Carga_Escrita(QWidget* pai, const QString& titulo, Campo_Carga campo,
                                               const std::string& texto, int tramo) {
    const Verificacao_Carga v = Verificar_Carga_Escrita(campo, texto, tramo);
    // There are three outcomes. A refused load returns its message. An unusual one the user does
    // not confirm returns an empty string, meaning refused with nothing more to show. Anything
    // else returns nullopt, meaning taken.
    if (v.Recusada()) return v.Mensagem;
    if (v.Invulgar() && Dialogo(titulo, Qs(Pergunta_Carga_Invulgar(v)), QStringLiteral("BSIM_NAO"),
                                QStringLiteral("TConfirmacao"), pai) != Resultado_Sim)
        return std::string();
    return std::nullopt;
}

bool Carga_Escrita_Aceite(QWidget* pai, const QString& titulo, Campo_Carga campo, const std::string& texto,
                          int tramo) {
    const std::optional<std::string> aviso = Tomar_Carga_Escrita(pai, titulo, campo, texto, tramo);
    // Only a non-empty warning beeps and is shown. The empty one from a declined question is still
    // a refusal, so the result is false in both cases.
    if (aviso && !aviso->empty()) Avisar_Recusa(pai, titulo, *aviso);
    return !aviso;
}

Caixa_Valor::Caixa_Valor(QWidget* pai, const QString& nome, const QString& titulo_avisos, Tomar tomar)
    : QLineEdit(pai), titulo_avisos_(titulo_avisos), tomar_(std::move(tomar)) {
    setObjectName(nome);
    setAlignment(Qt::AlignRight);
    setMaxLength(30);
    setFixedWidth(96);
    connect(this, &QLineEdit::editingFinished, this, [this] { Confirmar(); });
}

void Caixa_Valor::Mostrar(std::string_view win1252) {
    // With a decimal point, like every number these windows show, however it was typed.
    anterior_ = Qs_Win1252(Virgula_Ponto(win1252));
    setText(anterior_);
}

bool Caixa_Valor::Confirmar() {
    // The warning box takes the focus from the box, which ends its editing once more.
    if (a_confirmar_ || text() == anterior_) return true;
    a_confirmar_ = true;
    // The box holds UTF-8; tomar_ receives Windows-1252.
    const std::optional<std::string> aviso = tomar_(Utf8_Para_Win1252(Utf8(text())));
    if (aviso) {
        // On refusal the last taken text is put back before the warning appears.
        setText(anterior_);
        if (!aviso->empty()) Avisar_Recusa(window(), titulo_avisos_, *aviso);
    } else {
        // A taken text becomes the new fall-back exactly as typed, without going through
        // Virgula_Ponto as Mostrar does.
        anterior_ = text();
    }
    a_confirmar_ = false;
    return !aviso;
}

QLineEdit* Caixa_Proposta(QWidget* pai, const QString& nome) {
    auto* c = new QLineEdit(pai);
    c->setObjectName(nome);
    c->setAlignment(Qt::AlignRight);
    c->setReadOnly(true);
    // Read-only plus NoFocus keeps the proposal box out of keyboard focus, so it is never edited
    // or stepped into.
    c->setFocusPolicy(Qt::NoFocus);
    c->setFixedWidth(96);
    c->setStyleSheet(
        QStringLiteral("QLineEdit { background: #eef2f7; color: %1; }").arg(Cor_Janela::Texto_Valor.name()));
    return c;
}

QToolButton* Criar_Botao_Parede(Botao_Parede qual, const QString& texto, const QString& dica, QWidget* pai,
                                const QString& nome) {
    // Sair is the default picture; only Imprimir and Guardar choose another.
    Imagem_Visor imagem = Imagem_Visor::Sair;
    if (qual == Botao_Parede::Imprimir) imagem = Imagem_Visor::Imprimir;
    if (qual == Botao_Parede::Guardar) imagem = Imagem_Visor::Guardar;
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setIcon(QIcon(Desenhar_Imagem_Visor(imagem, 28)));
    b->setIconSize(QSize(28, 28));
    b->setText(texto);
    b->setToolTip(dica);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(Fonte_Janela("Verdana", 9, true));
    return b;
}

} // namespace orvalis
