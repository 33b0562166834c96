/*
 * Runs the loads window of one span. Its rows show the permanent loads (self-weight, screeds,
 * partition walls, transverse wall and its position), a picture of the load last pointed at, and
 * the imposed-load list with its category, Q and psi1, including a row for the user's own
 * category. The screed and wall rows open calculators passed in as calculadoras_; each returns a
 * record that Receber gives to the model before the window repaints from it. Widgets carry a tag
 * property that eventFilter reads on mouse entry to switch the picture and the tooltip, and a
 * click on the picture opens the calculator of the last permanent-load tag shown. Any close
 * accepts.
 */
#include "loads/windows/UPesos_Sobrecargas.hpp"

#include "core/Codificacao.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/Gestor_Laje.hpp"
#include "documents/Documentos.hpp"
#include "loads/Tabelas_Cargas.hpp"
#include "loads/windows/Apoio_Cargas.hpp"
#include "loads/windows/Apoio_Paredes.hpp"
#include "report/windows/Apresentacao_Janelas.hpp"
#include "report/windows/Imagens_Visor.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Rotulos_Accao.hpp"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>

namespace orvalis {
namespace {

// Loads by the tag of their labels: 1 self-weight, 2 screeds, 3 partition walls, 4 transverse
// wall, 5 imposed load, 6 its combination factor.
constexpr const char* Imagens_Etiqueta[5] = {"", "pp.KORMOP", "pr.KORMOP", "pd.KORMOP", "pt.KORMOP"};
// Captions by tag, 0 to 6; index 0 is an empty caption that is never shown because tag 0 is
// skipped.
const QString Legendas_Etiqueta[7] = {
    QString(),
    QStringLiteral("Peso Próprio"),
    QStringLiteral("Peso Revestimento"),
    QStringLiteral("Peso Divisórias"),
    QStringLiteral("Peso Transversais"),
    QStringLiteral("Sobrecarga Regulamentar"),
    QStringLiteral("Coef. Regulamentar"),
};
// Name of the dynamic property holding a widget's tag, written by etiquetar in Construir and read
// in eventFilter.
const char* const Propriedade_Etiqueta = "orvalis_etiqueta";
// Size of the load pictures; their frames are 6 pixels larger each way to leave room for the
// border.
const QSize Tamanho_Imagem(240, 160);

// Any span other than 2 gets the span-1 title.
QString Titulo_Tramo(int tramo) {
    return tramo == 2 ? QStringLiteral("Carregamentos Tramo 2") : QStringLiteral("Carregamentos Tramo 1");
}

} // namespace

// Without a span, the window is that of span 1.
TPesos_Sobrecargas::TPesos_Sobrecargas(const Registo_Laje& laje, QWidget* pai,
                                       Calculadoras_Cargas calculadoras)
    : TPesos_Sobrecargas(laje, 1, pai, std::move(calculadoras)) {}

// tramo_nomeado_ is 0 on a one-span slab; on a two-span slab only tramo 2 names span 2.
TPesos_Sobrecargas::TPesos_Sobrecargas(const Registo_Laje& laje, int tramo, QWidget* pai,
                                       Calculadoras_Cargas calculadoras)
    : Janela_Edicao(Titulo_Tramo(tramo), pai), modelo_(laje, tramo),
      tramo_nomeado_(Tramos_Da_Laje(laje) == 2 ? (tramo == 2 ? 2 : 1) : 0), registo_(laje),
      calculadoras_(std::move(calculadoras)) {
    // The two spans get different object names, so each span's window can be found apart from the
    // other.
    setObjectName(tramo == 2 ? QStringLiteral("TPesos_Sobrecargas2") : QStringLiteral("TPesos_Sobrecargas"));
    Construir();
    Mostrar_Valores();
    // The picture opens on the self-weight (tag 1) until the mouse enters another tagged widget.
    Mostrar_Imagem_Carga(1);
    // The imposed-load picture never changes after this.
    imagem_sobrecarga_->setPixmap(Imagem_Carga("sc.KORMOP", Tamanho_Imagem));
}

void TPesos_Sobrecargas::Construir() {
    // Tags the widget and routes its events through eventFilter; an untagged widget reads as tag 0
    // there and is ignored on entry.
    auto etiquetar = [this](QWidget* w, int etiqueta) {
        w->setProperty(Propriedade_Etiqueta, etiqueta);
        w->installEventFilter(this);
    };

    auto* topo = new QHBoxLayout;
    Corpo()->addLayout(topo);

    auto* cargas = new QGroupBox(QStringLiteral("Cargas Permanentes"), this);
    auto* g = new QGridLayout(cargas);
    g->setHorizontalSpacing(10);
    // One entry per permanent-load row. The X row shares tag 4 and its action with Pt, so it shows
    // the transverse-wall picture and opens the same calculator, and it has no help button, which
    // leaves its column 0 empty.
    const struct {
        int Etiqueta;
        const char* Nome;
        const char* Simbolo;
        const char* Descricao;
        void (TPesos_Sobrecargas::*Accao)();
        bool Ajuda;
    } linhas[5] = {
        {1, "PP", "PP", "Peso próprio da laje", &TPesos_Sobrecargas::Abrir_Peso_Proprio, true},
        {2, "Pr", "Pr", "Betonilhas e revestimentos", &TPesos_Sobrecargas::Abrir_Betonilhas, true},
        {3, "Pd", "Pd", "Paredes divisórias", &TPesos_Sobrecargas::Abrir_Divisorias, true},
        {4, "Pt", "Pt", "Parede transversal", &TPesos_Sobrecargas::Abrir_Transversais, true},
        {4, "X", "X", "Posição da parede (desde o apoio A)", &TPesos_Sobrecargas::Abrir_Transversais, false},
    };
    // The row index r is also the index into valores_, which Mostrar_Valores fills in the same
    // order: PP, Pr, Pd, Pt, X.
    for (int r = 0; r < 5; ++r) {
        const auto& l = linhas[r];
        // The member pointer is captured by value, so each row's help button and symbol call that
        // row's opener.
        const auto accao = [this, f = l.Accao] { (this->*f)(); };
        if (l.Ajuda) {
            auto* ajuda = new QToolButton(cargas);
            ajuda->setObjectName(QStringLiteral("Ajuda_") + Qs(l.Nome));
            ajuda->setText(QStringLiteral("?"));
            ajuda->setFixedSize(24, 24);
            connect(ajuda, &QToolButton::clicked, this, accao);
            g->addWidget(ajuda, r, 0);
        }
        auto* simbolo = Rotulo_Clique(Qs(l.Simbolo), cargas, accao);
        simbolo->setObjectName(QStringLiteral("Rotulo_") + Qs(l.Nome));
        Definir_Texto(simbolo, Fonte_Janela("Verdana", 10, true), Cor_Janela::Texto_Normal);
        simbolo->setCursor(Qt::PointingHandCursor);
        etiquetar(simbolo, l.Etiqueta);
        g->addWidget(simbolo, r, 1);
        auto* descricao = new QLabel(Qs(l.Descricao), cargas);
        etiquetar(descricao, l.Etiqueta);
        g->addWidget(descricao, r, 2);
        auto* valor = new QLabel(cargas);
        valor->setObjectName(QStringLiteral("Valor_") + Qs(l.Nome));
        Estilo_Valor(valor);
        valor->setMinimumWidth(170);
        g->addWidget(valor, r, 3);
        valores_[static_cast<std::size_t>(r)] = valor;
    }
    g->setColumnStretch(2, 1);
    topo->addWidget(cargas, 1);

    auto* figura = new QVBoxLayout;
    imagem_carga_ = new QLabel(this);
    imagem_carga_->setObjectName(QStringLiteral("Imagem_Carga"));
    imagem_carga_->setFixedSize(Tamanho_Imagem + QSize(6, 6));
    imagem_carga_->setAlignment(Qt::AlignCenter);
    imagem_carga_->setCursor(Qt::PointingHandCursor);
    imagem_carga_->setToolTip(QStringLiteral("Clicar para alterar a carga mostrada"));
    // The picture is filtered without a tag: its button release is taken in eventFilter, and an
    // entry into it changes nothing.
    imagem_carga_->installEventFilter(this);
    Estilo_Moldura_Imagem(imagem_carga_);
    legenda_carga_ = new QLabel(this);
    legenda_carga_->setObjectName(QStringLiteral("Legenda_Carga"));
    legenda_carga_->setAlignment(Qt::AlignCenter);
    Estilo_Etiqueta(legenda_carga_);
    figura->addWidget(imagem_carga_);
    figura->addWidget(legenda_carga_);
    figura->addStretch();
    topo->addLayout(figura);

    auto* sobrecarga = new QGroupBox(QStringLiteral("Sobrecarga Regulamentar"), this);
    sobrecarga->setObjectName(QStringLiteral("Sobrecarga"));
    auto* hs = new QHBoxLayout(sobrecarga);
    auto* s = new QGridLayout;
    hs->addLayout(s, 1);
    lista_ = new QComboBox(sobrecarga);
    lista_->setObjectName(QStringLiteral("Lista_Sobrecargas"));
    // The items are columns padded with blanks: a fixed-pitch face keeps them aligned.
    lista_->setFont(Fonte_Janela("Courier New", 9));
    lista_->setMinimumWidth(460);
    lista_->setMaxVisibleItems(21);
    etiquetar(lista_, 5);
    // activated fires only on a user's choice, so the programmatic index changes made elsewhere do
    // not reach Escolher_Linha.
    connect(lista_, qOverload<int>(&QComboBox::activated), this, [this](int i) { Escolher_Linha(i); });
    s->addWidget(lista_, 0, 0, 1, 6);
    s->addWidget(new QLabel(QStringLiteral("Categoria :"), sobrecarga), 1, 0);
    categoria_ = new QLabel(sobrecarga);
    categoria_->setObjectName(QStringLiteral("Categoria"));
    Estilo_Valor(categoria_);
    s->addWidget(categoria_, 1, 1, 1, 5);
    // Clicking Q or psi1 opens the list on the model's row.
    auto* rotulo_q = Rotulo_Clique(QStringLiteral("Q ="), sobrecarga, [this] { Abrir_Lista(); });
    rotulo_q->setObjectName(QStringLiteral("Rotulo_Q"));
    etiquetar(rotulo_q, 5);
    q_ = new QLabel(sobrecarga);
    q_->setObjectName(QStringLiteral("Valor_Q"));
    Estilo_Valor(q_);
    etiquetar(q_, 5);
    auto* rotulo_psi1 = Rotulo_Clique(QStringLiteral("psi1 ="), sobrecarga, [this] { Abrir_Lista(); });
    rotulo_psi1->setObjectName(QStringLiteral("Rotulo_Psi1"));
    etiquetar(rotulo_psi1, 6);
    psi1_ = new QLabel(sobrecarga);
    psi1_->setObjectName(QStringLiteral("Valor_Psi1"));
    Estilo_Valor(psi1_);
    etiquetar(psi1_, 6);
    for (QLabel* l : {rotulo_q, rotulo_psi1})
        l->setCursor(Qt::PointingHandCursor);
    s->addWidget(rotulo_q, 2, 0);
    s->addWidget(q_, 2, 1);
    s->addWidget(rotulo_psi1, 2, 2);
    s->addWidget(psi1_, 2, 3);

    // Row 20 of the list: the user's own category.
    auto* outro = new QLabel(QStringLiteral("Outro tipo :"), sobrecarga);
    outro->setToolTip(QStringLiteral("Preencha e escolha a última linha da lista"));
    nome_utilizador_ = new QLineEdit(sobrecarga);
    nome_utilizador_->setObjectName(QStringLiteral("Nome_Utilizador"));
    nome_utilizador_->setPlaceholderText(QStringLiteral("Nome da categoria"));
    nome_utilizador_->setMaxLength(70);
    carga_utilizador_ = new QLineEdit(sobrecarga);
    carga_utilizador_->setObjectName(QStringLiteral("Carga_Utilizador"));
    carga_utilizador_->setPlaceholderText(QStringLiteral("Q (kN/m2)"));
    carga_utilizador_->setMaxLength(20);
    factor_utilizador_ = new QLineEdit(sobrecarga);
    factor_utilizador_->setObjectName(QStringLiteral("Factor_Utilizador"));
    factor_utilizador_->setPlaceholderText(QStringLiteral("psi1"));
    factor_utilizador_->setMaxLength(20);
    s->addWidget(outro, 3, 0);
    s->addWidget(nome_utilizador_, 3, 1, 1, 3);
    s->addWidget(carga_utilizador_, 3, 4);
    s->addWidget(factor_utilizador_, 3, 5);
    // A box changed while the user's row is chosen: the row takes the new values.
    for (QLineEdit* e : {nome_utilizador_, carga_utilizador_, factor_utilizador_})
        connect(e, &QLineEdit::editingFinished, this, [this] {
            // The row is refreshed only while both the model and the combo stand on the user's
            // row; editing the boxes while another row is chosen leaves the model alone.
            if (modelo_.Linha() == Linha_Sobrecarga_Utilizador &&
                lista_->currentIndex() == Linha_Sobrecarga_Utilizador)
                Escolher_Linha(Linha_Sobrecarga_Utilizador);
        });
    s->setColumnStretch(1, 1);
    imagem_sobrecarga_ = new QLabel(sobrecarga);
    imagem_sobrecarga_->setObjectName(QStringLiteral("Imagem_Sobrecarga"));
    imagem_sobrecarga_->setFixedSize(Tamanho_Imagem + QSize(6, 6));
    imagem_sobrecarga_->setAlignment(Qt::AlignCenter);
    Estilo_Moldura_Imagem(imagem_sobrecarga_);
    etiquetar(imagem_sobrecarga_, 5);
    hs->addWidget(imagem_sobrecarga_);
    Corpo()->addWidget(sobrecarga);

    tramo2_ = Botao(QStringLiteral(">>  TRAMO 2  >>"), QStringLiteral("Tramo2"), [this] { Abrir_Tramo2(); });
    // The span-2 button shows only when the model says so, and Abrir_Tramo2 checks the same
    // condition again.
    tramo2_->setVisible(modelo_.Mostrar_Tramo2());
    QPushButton* imprimir = Botao(QStringLiteral("Imprimir"), QStringLiteral("Imprimir"), [this] {
        // The report shows the category as it stands in the window, accepted or not.
        Modelo_Pesos_Sobrecargas copia = modelo_;
        Pedido_Documento pedido;
        // Aceitar is applied to the copy, so printing leaves the window's own model and registo_
        // unaccepted; the pointer is used only during Mostrar_Documento, while copia still lives.
        pedido.Registo = &copia.Aceitar();
        Mostrar_Documento(this, "cargas", pedido);
    });
    imprimir->setIcon(QIcon(Desenhar_Imagem_Visor(Imagem_Visor::Imprimir, 20)));
    imprimir->setToolTip(QStringLiteral("Imprimir dados dos carregamentos..."));
    // Closing from this button accepts as well.
    Botao(QStringLiteral("Fechar"), QStringLiteral("Fechar"), [this] { Aceitar(); });
}

// Repaints every value from the model; PP comes from Textos_Cargas of the record, the others from
// texts the model gives. The list is rebuilt with signals blocked, so clearing and refilling it
// does not trigger any slot, and it ends on the model's row.
void TPesos_Sobrecargas::Mostrar_Valores() {
    const Registo_Laje& r = modelo_.Registo();
    valores_[0]->setText(Qs(Textos_Cargas(r, modelo_.Tramo()).PP));
    valores_[1]->setText(Qs_Win1252(modelo_.Rotulo_Pr()));
    valores_[2]->setText(Qs_Win1252(modelo_.Rotulo_Pd()));
    valores_[3]->setText(Qs_Win1252(modelo_.Rotulo_Pt()));
    valores_[4]->setText(Qs_Win1252(modelo_.Rotulo_X()));
    categoria_->setText(Qs_Win1252(modelo_.Texto_Categoria()));
    q_->setText(Qs_Win1252(modelo_.Rotulo_Q()));
    psi1_->setText(Qs_Win1252(modelo_.Rotulo_Psi1()));
    const QSignalBlocker bloqueio(lista_);
    lista_->clear();
    for (const std::string& item : modelo_.Itens_Lista())
        lista_->addItem(Qs(item));
    lista_->setCurrentIndex(modelo_.Linha());
}

// Only the permanent-load tags 1 to 4 have a picture; tags 5 and 6 leave the shown picture as it
// was.
void TPesos_Sobrecargas::Mostrar_Imagem_Carga(int etiqueta) {
    if (etiqueta < 1 || etiqueta > 4) return;
    imagem_carga_->setPixmap(Imagem_Carga(Imagens_Etiqueta[etiqueta], Tamanho_Imagem));
    legenda_carga_->setText(Legendas_Etiqueta[etiqueta]);
}

// Rows above the user's row go straight to the model. The user's row needs a name, then a load and
// a psi1 that Carga_Escrita_Aceite takes; without a name the warning is shown and the checks are
// skipped by the short-circuit. Any refusal puts the combo back on the model's row, with signals
// blocked, and returns false. The checks use Windows-1252 text, while the model receives UTF-8
// with only the name trimmed.
bool TPesos_Sobrecargas::Escolher_Linha(int linha) {
    if (linha < Linha_Sobrecarga_Utilizador) {
        modelo_.Seleccionar_Linha(linha);
    } else {
        const bool com_nome = !nome_utilizador_->text().trimmed().isEmpty();
        if (!com_nome) {
            Dialogo(QStringLiteral("Sobrecarga"),
                    QStringLiteral(
                        "Escreva o nome, a carga e o coeficiente psi1 da categoria antes de a escolher."),
                    QString(), QStringLiteral("TWarning"), this);
            nome_utilizador_->setFocus();
        }
        // The load and its factor through the program's check of loads; a high load confirmed once
        // is not asked about again while it stays as typed.
        const std::string carga = Utf8_Para_Win1252(Utf8(carga_utilizador_->text()));
        const std::string factor = Utf8_Para_Win1252(Utf8(factor_utilizador_->text()));
        const auto aceite = [this](QLineEdit* caixa, Campo_Carga campo, const std::string& texto) {
            // A load equal to the last confirmed one skips the check: with 12 confirmed, finishing
            // an edit of another box does not ask about 12 again, but typing 13 does. psi1 is
            // checked every time.
            if (campo == Campo_Carga::Sobrecarga && texto == carga_confirmada_) return true;
            if (!Carga_Escrita_Aceite(this, windowTitle(), campo, texto, tramo_nomeado_)) {
                caixa->setFocus();
                caixa->selectAll();
                return false;
            }
            return true;
        };
        if (!com_nome || !aceite(carga_utilizador_, Campo_Carga::Sobrecarga, carga) ||
            !aceite(factor_utilizador_, Campo_Carga::Psi1, factor)) {
            const QSignalBlocker bloqueio(lista_);
            lista_->setCurrentIndex(modelo_.Linha());
            return false;
        }
        // Kept only after both values passed, so a refused load never counts as confirmed.
        carga_confirmada_ = carga;
        modelo_.Seleccionar_Utilizador(Utf8(nome_utilizador_->text().trimmed()),
                                       Utf8(carga_utilizador_->text()), Utf8(factor_utilizador_->text()));
    }
    Mostrar_Valores();
    return true;
}

// The index is set with signals blocked before the popup opens, so the popup starts on the model's
// row without a choice being made.
void TPesos_Sobrecargas::Abrir_Lista() {
    lista_->setFocus();
    {
        const QSignalBlocker bloqueio(lista_);
        lista_->setCurrentIndex(modelo_.Linha());
    }
    lista_->showPopup();
}

// Takes the record a calculator or span 2 returned and repaints every value from it.
void TPesos_Sobrecargas::Receber(const Registo_Laje& copia) {
    modelo_.Receber(copia);
    Mostrar_Valores();
}

// Self-weight opens only a message; nothing in the model changes.
void TPesos_Sobrecargas::Abrir_Peso_Proprio() {
    TMensagem_PP mensagem(this);
    mensagem.exec();
}

// Each calculator is optional: when it is empty the click does nothing. When set, it gets the
// current record and span, and its result replaces the model's record.
void TPesos_Sobrecargas::Abrir_Betonilhas() {
    if (calculadoras_.Betonilhas) Receber(calculadoras_.Betonilhas(modelo_.Registo(), modelo_.Tramo(), this));
}

void TPesos_Sobrecargas::Abrir_Divisorias() {
    if (calculadoras_.Divisorias) Receber(calculadoras_.Divisorias(modelo_.Registo(), modelo_.Tramo(), this));
}

// Same as the screeds, with the transverse-wall calculator.
void TPesos_Sobrecargas::Abrir_Transversais() {
    if (calculadoras_.Transversais)
        Receber(calculadoras_.Transversais(modelo_.Registo(), modelo_.Tramo(), this));
}

// Span 2 opens on an accepted copy, so this window's model stays unaccepted. While the span-2
// window runs, this one is dimmed to 160/255 (about 0.63) and afterwards set to 243/255 (about
// 0.95). The record span 2 leaves comes back through Receber.
void TPesos_Sobrecargas::Abrir_Tramo2() {
    if (!modelo_.Mostrar_Tramo2()) return;
    // The span-1 record goes over with its category as it stands, so that span 2 keeps it.
    Modelo_Pesos_Sobrecargas copia = modelo_;
    TPesos_Sobrecargas2 tramo2(copia.Aceitar(), this, calculadoras_);
    // The span-2 window is placed 10 pixels right and down of this one, so both stay visible.
    tramo2.move(frameGeometry().topLeft() + QPoint(10, 10));
    setWindowOpacity(160 / 255.0);
    tramo2.exec();
    setWindowOpacity(243 / 255.0);
    Receber(tramo2.Registo());
}

// Only the first acceptance fills registo_; later calls close without taking the model again.
void TPesos_Sobrecargas::Aceitar() {
    if (!aceite_) registo_ = modelo_.Aceitar();
    aceite_ = true;
    Fechar();
}

// Accepts on any close (Escape, the window's own close or Fechar) before passing the result on
// unchanged.
void TPesos_Sobrecargas::done(int resultado) {
    // However the window goes, it accepts.
    if (!aceite_) registo_ = modelo_.Aceitar();
    aceite_ = true;
    Janela_Edicao::done(resultado);
}

bool TPesos_Sobrecargas::eventFilter(QObject* objecto, QEvent* evento) {
    // A release on the picture opens the calculator of the last permanent-load tag shown, and the
    // default branch covers tag 4 and any other value. Returning true stops the release from going
    // any further.
    if (objecto == imagem_carga_ && evento->type() == QEvent::MouseButtonRelease) {
        switch (ultima_etiqueta_) {
        case 1:
            Abrir_Peso_Proprio();
            break;
        case 2:
            Abrir_Betonilhas();
            break;
        case 3:
            Abrir_Divisorias();
            break;
        default:
            Abrir_Transversais();
            break;
        }
        return true;
    }
    // Entering a widget with tag 1 to 6 acts only when the tag differs from the last one entered,
    // so moving between widgets of the same tag neither reloads the picture nor shows the tooltip
    // again. Tags 5 and 6 only show their caption as a tooltip.
    if (evento->type() == QEvent::Enter) {
        const QVariant v = objecto->property(Propriedade_Etiqueta);
        const int etiqueta = v.isValid() ? v.toInt() : 0;
        if (etiqueta >= 1 && etiqueta <= 6 && etiqueta != etiqueta_sobre_) {
            etiqueta_sobre_ = etiqueta;
            if (etiqueta <= 4) {
                ultima_etiqueta_ = etiqueta;
                Mostrar_Imagem_Carga(etiqueta);
            }
            QToolTip::showText(QCursor::pos() + QPoint(12, 12), Legendas_Etiqueta[etiqueta]);
        }
    }
    // Every other event, and each Enter after handling, is passed on to the base filter.
    return Janela_Edicao::eventFilter(objecto, evento);
}

} // namespace orvalis
