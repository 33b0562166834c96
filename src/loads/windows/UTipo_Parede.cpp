/*
 * The wall-type picker and its small viewer. Clicking a thumbnail goes to the model first; when
 * the model takes it, the window refreshes from the model and a timer plays three pictures before
 * the type's own large picture. A typed weight reaches the model only after Tomar_Carga_Escrita
 * lets it through. Every way out ends in Fechar with fechar_ set, so done lets the close through;
 * without fechar_, done sends it back to the exit question. The viewer closes itself after Tiques
 * ticks of 600 ms, or at the first click.
 */
#include "loads/windows/UTipo_Parede.hpp"

#include "core/Dialogo.hpp"
#include "core/UN_VarGlobal.hpp"
#include "documents/Documentos.hpp"
#include "loads/Tabelas_Cargas.hpp"
#include "loads/windows/Apoio_Paredes.hpp"
#include "report/windows/Apresentacao_Janelas.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Desvanecer.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Grelha_Valores.hpp"
#include "ui/Imagem_Empacotada.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>

namespace orvalis {
namespace {

const QString Titulo_Seletor = QStringLiteral("Tipos de Paredes");
const QSize Tamanho_Grande(300, 200);
const QSize Tamanho_Miniatura(120, 80);
// Page 0 holds types 1 to 12 and page 1 holds 13 up to Tipos_Parede; Mostrar_Pagina and the
// starting page in the constructor both rely on this split.
constexpr int Tipos_Primeira_Pagina = 12;
// With 4 columns, the 12 types of page 0 fill rows 0 to 2, which is why row 3 is the one given the
// stretch.
constexpr int Colunas_Miniaturas = 4;
// Time each picture of the enlargement sequence stays on screen.
constexpr int Intervalo_Aumento_Ms = 90;

// The enlargement sequence played before the large picture: one for the brick walls (types 1 to
// 10), one for the block walls.
std::array<const char*, 3> Sequencia_Aumento(int tipo) {
    if (tipo <= 10) return {"aum_p1.kormop", "aum_p2.kormop", "aum_p3.kormop"};
    return {"aum_p11.kormop", "aum_p12.kormop", "aum_p23.kormop"};
}

// The thumbnail of a type: its small picture, or its large one reduced.
QPixmap Miniatura(int k) {
    // The small picture is tried before the large one, and the first that reads wins. It is scaled
    // into 120×80 keeping its proportions, so a 300×200 picture becomes 120×80.
    for (const std::string& nome : {Imagem_Parede_Pequena(k), Imagem_Parede_Grande(k)}) {
        const QImage i = Ler_Imagem_Empacotada(std::filesystem::path(Var_Global().Caminho_Cargas) / nome);
        if (!i.isNull())
            return QPixmap::fromImage(
                i.scaled(Tamanho_Miniatura, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    // When neither picture can be read, a white blank of thumbnail size keeps every button the
    // same size.
    QPixmap vazia(Tamanho_Miniatura);
    vazia.fill(Qt::white);
    return vazia;
}

// The arrows between the pages: a blue triangle, grey when the arrow cannot be used.
QIcon Seta(bool direita) {
    QIcon icone;
    // One pixmap is drawn for each icon mode. When Mostrar_Pagina disables an arrow, QIcon uses
    // the grey Disabled pixmap in place of the blue one.
    for (const auto& [modo, cor] : {std::pair{QIcon::Normal, Cor_Janela::Azul_Escuro},
                                    std::pair{QIcon::Disabled, QColor(190, 196, 204)}}) {
        QPixmap p(24, 24);
        p.fill(Qt::transparent);
        QPainter pintor(&p);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(cor);
        const QPolygonF triangulo =
            direita ? QPolygonF{{6, 3}, {21, 12}, {6, 21}} : QPolygonF{{18, 3}, {3, 12}, {18, 21}};
        pintor.drawPolygon(triangulo);
        pintor.end();
        icone.addPixmap(p, modo);
    }
    return icone;
}

// k is the 1-based type number and the table is 0-based, so type 1 reads entry 0; k must lie
// between 1 and the table's size.
QString Peso_Tabela(int k) {
    return Qs(Tabela_Paredes[static_cast<std::size_t>(k - 1)].Peso_Texto).trimmed();
}

} // namespace

TTipo_Parede::TTipo_Parede(const Registo_Laje& laje, Modo_Parede modo, QWidget* pai)
    : Janela_Edicao(Titulo_Seletor, pai), modelo_(laje, modo) {
    auto* subtitulo = new QLabel(modo == Modo_Parede::Divisoria ? QStringLiteral("Paredes divisórias")
                                                                : QStringLiteral("Paredes transversais"),
                                 this);
    Estilo_Cabecalho(subtitulo);

    // Left: the large picture of the type, its name and its weights.
    imagem_grande_ = Moldura_Imagem(this, QStringLiteral("Imagem_Grande"), Tamanho_Grande,
                                    Gatilho_Imagem::Clique, [this] { Ver_Tipo(); });
    imagem_grande_->setToolTip(QStringLiteral("Clique para ver o tipo de parede"));
    nome_ = new QLabel(this);
    nome_->setObjectName(QStringLiteral("Nome"));
    nome_->setWordWrap(true);
    nome_->setMinimumHeight(36);
    Definir_Texto(nome_, Fonte_Janela("Verdana", 10, true), Cor_Janela::Azul_Escuro);

    proposto_ = Caixa_Proposta(this, QStringLiteral("Carga_Proposta"));
    // The check runs inside Caixa_Valor, and the field it uses depends on the mode. A warning
    // returned here keeps the weight refused and leaves the model unchanged.
    considerar_ =
        new Caixa_Valor(this, QStringLiteral("Carga_Considerar"), Titulo_Seletor,
                        [this, modo](const std::string& texto) -> std::optional<std::string> {
                            const Campo_Carga campo = modo == Modo_Parede::Divisoria
                                                          ? Campo_Carga::Peso_Divisoria
                                                          : Campo_Carga::Peso_Transversal;
                            if (auto aviso = Tomar_Carga_Escrita(this, Titulo_Seletor, campo, texto))
                                return aviso;
                            // Only text that Tomar_Carga_Escrita accepted reaches the model.
                            modelo_.Definir_Peso_Considerar(texto);
                            return std::nullopt;
                        });
    auto* pesos = new QWidget(this);
    Grelha_Valores grelha(pesos);
    // The lambda holds grelha by reference, so it can be used only while the constructor runs.
    const auto linha_peso = [&](const QString& rotulo, QLineEdit* caixa) {
        auto* celula = new QWidget(pesos);
        auto* l = new QHBoxLayout(celula);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(caixa);
        l->addWidget(new QLabel(QStringLiteral("kN/m2"), celula));
        l->addStretch();
        grelha.Acrescentar_Widget(rotulo, celula);
    };
    linha_peso(QStringLiteral("Carga Proposta ..."), proposto_);
    linha_peso(QStringLiteral("Carga a Considerar..."), considerar_);

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(imagem_grande_);
    esquerda->addWidget(nome_);
    esquerda->addWidget(pesos);
    esquerda->addStretch();

    // Right: the thumbnails on two pages, with the arrows between the pages.
    paginas_ = new QStackedWidget(this);
    paginas_->setObjectName(QStringLiteral("Paginas"));
    for (int p = 0; p < 2; ++p) {
        auto* pagina = new QWidget(paginas_);
        auto* g = new QGridLayout(pagina);
        g->setSpacing(4);
        const int primeiro = p == 0 ? 1 : Tipos_Primeira_Pagina + 1;
        const int ultimo = p == 0 ? Tipos_Primeira_Pagina : Tipos_Parede;
        for (int k = primeiro; k <= ultimo; ++k) {
            auto* b = new QToolButton(pagina);
            b->setObjectName(QStringLiteral("Tipo_%1").arg(k));
            b->setIcon(QIcon(Miniatura(k)));
            b->setIconSize(Tamanho_Miniatura);
            b->setText(QStringLiteral("%1  -  %2 kN/m2").arg(k).arg(Peso_Tabela(k)));
            b->setToolTip(Qs(Tabela_Paredes[static_cast<std::size_t>(k - 1)].Nome));
            b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            b->setCheckable(true);
            b->setAutoRaise(true);
            b->setCursor(Qt::PointingHandCursor);
            b->setFont(Fonte_Janela("Verdana", 8));
            b->setStyleSheet(QStringLiteral("QToolButton:checked { background: #cfe0f7; border: 1px solid %1;"
                                            " border-radius: 3px; }")
                                 .arg(Cor_Janela::Azul_Escuro.name()));
            // i is the position within the page, so page 1 starts again at row 0. Type 14 gives i
            // = 1, which is row 0, column 1; type 12 gives i = 11, which is row 2, column 3.
            const int i = k - primeiro;
            g->addWidget(b, i / Colunas_Miniaturas, i % Colunas_Miniaturas);
            // The array is indexed by type minus one across both pages, so Mostrar_Modelo can
            // check a thumbnail by its type number alone.
            miniaturas_[static_cast<std::size_t>(k - 1)] = b;
            connect(b, &QToolButton::clicked, this, [this, k] { Clicar_Tipo(k); });
        }
        g->setRowStretch(3, 1);
        paginas_->addWidget(pagina);
    }
    anterior_ = new QToolButton(this);
    anterior_->setObjectName(QStringLiteral("Pagina_Anterior"));
    anterior_->setIcon(Seta(false));
    anterior_->setToolTip(QStringLiteral("Tipos 1 a 12"));
    seguinte_ = new QToolButton(this);
    seguinte_->setObjectName(QStringLiteral("Pagina_Seguinte"));
    seguinte_->setIcon(Seta(true));
    seguinte_->setToolTip(QStringLiteral("Tipos 13 a 21"));
    for (QToolButton* b : {anterior_, seguinte_}) {
        b->setAutoRaise(true);
        b->setIconSize(QSize(24, 24));
        b->setCursor(Qt::PointingHandCursor);
    }
    pagina_ = new QLabel(this);
    pagina_->setObjectName(QStringLiteral("Pagina"));
    pagina_->setAlignment(Qt::AlignCenter);
    Definir_Texto(pagina_, Fonte_Janela("Verdana", 9, true), Cor_Janela::Azul_Escuro);
    connect(anterior_, &QToolButton::clicked, this, [this] { Mostrar_Pagina(0); });
    connect(seguinte_, &QToolButton::clicked, this, [this] { Mostrar_Pagina(1); });
    auto* setas = new QHBoxLayout;
    setas->addWidget(anterior_);
    setas->addWidget(pagina_, 1);
    setas->addWidget(seguinte_);
    auto* direita = new QVBoxLayout;
    direita->addWidget(paginas_);
    direita->addLayout(setas);

    auto* conteudo = new QHBoxLayout;
    conteudo->addLayout(esquerda);
    conteudo->addSpacing(12);
    conteudo->addLayout(direita, 1);

    auto* botoes = new QHBoxLayout;
    QToolButton* imprimir = Criar_Botao_Parede(Botao_Parede::Imprimir, QStringLiteral("Imprimir"),
                                               QStringLiteral("Imprimir a folha dos tipos de paredes..."),
                                               this, QStringLiteral("Imprimir"));
    QToolButton* guardar = Criar_Botao_Parede(
        Botao_Parede::Guardar, QStringLiteral("Guardar"),
        QStringLiteral("Guardar o tipo de parede e o peso a considerar"), this, QStringLiteral("Guardar"));
    QToolButton* sair =
        Criar_Botao_Parede(Botao_Parede::Sair, QStringLiteral("Sair"),
                           QStringLiteral("Sair do selector de paredes"), this, QStringLiteral("Sair"));
    botoes->addWidget(imprimir);
    botoes->addStretch();
    botoes->addWidget(guardar);
    botoes->addWidget(sair);
    connect(imprimir, &QToolButton::clicked, this, &TTipo_Parede::Imprimir);
    connect(guardar, &QToolButton::clicked, this, &TTipo_Parede::Guardar);
    connect(sair, &QToolButton::clicked, this, &TTipo_Parede::Sair);

    Corpo()->addWidget(subtitulo);
    Corpo()->addLayout(conteudo);
    Corpo()->addLayout(botoes);

    // The timer calls Passo_Aumento every 90 ms until the sequence ends, and Passo_Aumento stops
    // it there.
    aumento_ = new QTimer(this);
    aumento_->setInterval(Intervalo_Aumento_Ms);
    connect(aumento_, &QTimer::timeout, this, &TTipo_Parede::Passo_Aumento);

    const int tipo = modelo_.Tipo();
    // The window opens on the page that holds the record's type; type 15, for example, shows page
    // 1.
    Mostrar_Pagina(tipo > Tipos_Primeira_Pagina ? 1 : 0);
    // When the window opens, the large picture appears at once, with no enlargement sequence.
    Mostrar_Imagem_Cargas(imagem_grande_, modelo_.Imagem_Grande());
    Mostrar_Modelo();
}

void TTipo_Parede::Mostrar_Modelo() {
    nome_->setText(Qs_Win1252(modelo_.Nome()));
    proposto_->setText(Qs_Win1252(modelo_.Peso_Proposto()));
    considerar_->Mostrar(modelo_.Peso_Considerar());
    // A checkable button checks itself when clicked, so this loop puts the check back on the
    // model's type and clears every other thumbnail.
    for (int k = 1; k <= Tipos_Parede; ++k)
        miniaturas_[static_cast<std::size_t>(k - 1)]->setChecked(k == modelo_.Tipo());
}

void TTipo_Parede::Mostrar_Pagina(int pagina) {
    paginas_->setCurrentIndex(pagina == 1 ? 1 : 0);
    anterior_->setEnabled(paginas_->currentIndex() == 1);
    seguinte_->setEnabled(paginas_->currentIndex() == 0);
    pagina_->setText(paginas_->currentIndex() == 0 ? QStringLiteral("Página 1 de 2  (tipos 1 a 12)")
                                                   : QStringLiteral("Página 2 de 2  (tipos 13 a 21)"));
}

void TTipo_Parede::Clicar_Tipo(int k) {
    // Whether the large picture exists is checked for the clicked type before the model moves to
    // it.
    const bool existe = Imagem_Cargas_Existe(Imagem_Parede_Grande(k));
    if (!modelo_.Clicar_Tipo(k)) {
        Mostrar_Modelo(); // the type already shown keeps its thumbnail checked
        return;
    }
    Mostrar_Modelo();
    // Stopping first makes a click during a running sequence restart it from its first picture.
    aumento_->stop();
    if (existe) {
        // The first picture is shown at once and the timer shows the other two. At the fourth tick
        // the type's own picture replaces them, about 270 ms after the click.
        passo_aumento_ = 0;
        Passo_Aumento();
        aumento_->start();
    } else {
        // The picture of the previous type is cleared so it does not stay under the new type's
        // name.
        imagem_grande_->setPixmap(QPixmap());
        Mostrar_Mensagem(this, Titulo_Seletor,
                         QStringLiteral(" Falta imagem da parede ") + Qs_Win1252(modelo_.Nome()));
    }
}

void TTipo_Parede::Passo_Aumento() {
    // The sequence is chosen from the model's type at each step, so a type above 10 always plays
    // the block-wall pictures.
    const auto sequencia = Sequencia_Aumento(modelo_.Tipo());
    if (passo_aumento_ < static_cast<int>(sequencia.size())) {
        Mostrar_Imagem_Cargas(imagem_grande_, sequencia[static_cast<std::size_t>(passo_aumento_)]);
        ++passo_aumento_;
        return;
    }
    aumento_->stop();
    Mostrar_Imagem_Cargas(imagem_grande_, modelo_.Imagem_Grande());
}

bool TTipo_Parede::A_Aumentar() const {
    return aumento_->isActive();
}

void TTipo_Parede::Ver_Tipo() {
    // The viewer is modal and shows the model's current type, not the thumbnail under the pointer.
    TVerTipo_Parede ver(modelo_.Tipo(), this);
    ver.exec();
}

void TTipo_Parede::Guardar() {
    // When Confirmar returns false, the typed weight was refused and the window stays open with
    // its warning.
    if (!considerar_->Confirmar()) return;
    modelo_.Guardar();
    // fechar_ must be set before Fechar, or done would send the close back to the exit question.
    fechar_ = true;
    Fechar();
}

void TTipo_Parede::Sair() {
    // The exit picture and the close box differ only in the question's title and background
    // colour.
    Sair_Perguntando(QStringLiteral("! ATENÇÃO !"), QColor(141, 141, 141));
}

void TTipo_Parede::Ao_Pedir_Saida() {
    Sair_Perguntando(QStringLiteral("!!! ATENÇÃO !!!"), QColor(1, 141, 78));
}

void TTipo_Parede::Sair_Perguntando(const QString& titulo, const QColor& fundo) {
    // Once a close is under way, any further exit request does nothing.
    if (fechar_) return;
    // A weight typed and not yet taken counts as a change; one that cannot be taken keeps the
    // window open with its warning.
    if (!considerar_->Confirmar()) return;
    // Without the model's request, the window closes at once and nothing is saved.
    if (modelo_.Perguntar_Ao_Sair()) {
        const int r =
            Dialogo(titulo, QStringLiteral("Guardar os dados ? "), Fonte_Janela("Arial", 10, true),
                    QStringLiteral("BSIM_NAO"), QStringLiteral("Tconfirmacao"), fundo, this, Qt::white);
        // Yes saves and closes, and No closes without saving; any other answer means the question
        // closed without one, and the window stays open.
        if (r == Resultado_Sim) {
            modelo_.Guardar();
        } else if (r != Resultado_Nao) {
            return; // the question closed without an answer: stay
        }
    }
    fechar_ = true;
    Fechar();
}

void TTipo_Parede::Imprimir() {
    // The request points at this local copy, so the document gets the model's record as it stands
    // now, and the copy lives until Mostrar_Documento returns.
    Registo_Laje copia = modelo_.Registo();
    Pedido_Documento pedido;
    pedido.Registo = &copia;
    Mostrar_Documento(this, "paredes", pedido);
}

void TTipo_Parede::Ao_Mostrar() {
    if (!Imagem_Cargas_Existe(modelo_.Imagem_Grande()))
        QTimer::singleShot(0, this, [this] {
            Mostrar_Mensagem(this, Titulo_Seletor, QStringLiteral("Falta ficheiro das cargas!!! "));
        });
}

void TTipo_Parede::done(int resultado) {
    // Escape and other closes that did not pass through Sair_Perguntando come here with fechar_
    // still false. They are turned into the close-box request on the next turn of the event loop.
    if (!fechar_ && !A_Desaparecer(this)) {
        // Escape: the same as the close box.
        QTimer::singleShot(0, this, [this] { Ao_Pedir_Saida(); });
        return;
    }
    aumento_->stop();
    // Once the model has accepted, the result is always Accepted, whatever result the closing path
    // passed in.
    Janela_Edicao::done(modelo_.Aceite() ? QDialog::Accepted : resultado);
}

// ---- Viewer ----------------------------------------------------------------------------------

TVerTipo_Parede::TVerTipo_Parede(int tipo, QWidget* pai)
    : Janela_Edicao(QStringLiteral("Tipo de Parede %1").arg(tipo), pai) {
    auto* imagem = Moldura_Imagem(this, QStringLiteral("Imagem"), QSize(150, 100));
    // A type outside 1..Tipos_Parede shows an empty picture name and no caption instead of reading
    // past the table.
    Mostrar_Imagem_Cargas(imagem,
                          tipo >= 1 && tipo <= Tipos_Parede ? Imagem_Parede_Pequena(tipo) : std::string());
    auto* nome = new QLabel(this);
    nome->setObjectName(QStringLiteral("Nome"));
    nome->setAlignment(Qt::AlignCenter);
    nome->setWordWrap(true);
    if (tipo >= 1 && tipo <= Tipos_Parede)
        nome->setText(Qs(Tabela_Paredes[static_cast<std::size_t>(tipo - 1)].Nome));
    Definir_Texto(nome, Fonte_Janela("Verdana", 9, true), Cor_Janela::Azul_Escuro);
    Corpo()->addWidget(imagem, 0, Qt::AlignHCenter);
    Corpo()->addWidget(nome);
    setMinimumWidth(320);

    // Five ticks of 600 ms close the viewer about 3 seconds after it opens.
    relogio_ = new QTimer(this);
    relogio_->setInterval(600);
    connect(relogio_, &QTimer::timeout, this, [this] {
        if (++tiques_ >= Tiques) {
            relogio_->stop();
            Fechar();
        }
    });
    relogio_->start();
}

void TVerTipo_Parede::mousePressEvent(QMouseEvent* evento) {
    // A click closes it before its time.
    relogio_->stop();
    Fechar();
    Janela_Edicao::mousePressEvent(evento);
}

} // namespace orvalis
