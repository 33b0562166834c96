/*
 * Builds the calculation manager window over Modelo_Gestor_Calculo and relays user actions to it.
 * The constructor reads the catalogue, keeping any error text instead of stopping, builds the
 * model, then the widgets. The widgets are a draggable title band with a close button, a stack
 * holding the card view and a table view, a scrolled filter column, and a bottom row of options, a
 * view switch and buttons. Every change goes to the model first; Depois_Da_Pesquisa then refreshes
 * the cards, marks the table stale and updates which buttons are enabled. Leaving goes through
 * Escolher, which commits, or Sair, which may ask first. The highlighted type feeds printing,
 * diagrams and the data window.
 */
#include "catalogue/windows/Gestor_Pav.hpp"

#include "catalogue/Catalogo_Projecto.hpp"
#include "catalogue/Geometria_Gestor.hpp"
#include "catalogue/Tabela_Solucoes.hpp"
#include "catalogue/windows/Painel_Filtros.hpp"
#include "catalogue/windows/UPavimentos_Impressao.hpp"
#include "catalogue/windows/Vista_Cartoes.hpp"
#include "catalogue/windows/Vista_Tabela_Solucoes.hpp"
#include "core/Dialogo.hpp"
#include "core/Memoria_Projecto.hpp"
#include "core/Pastas.hpp"
#include "core/Procurar_Ficheiro.hpp"
#include "core/UN_VarGlobal.hpp"
#include "documents/Documentos.hpp"
#include "report/windows/Apresentacao_Janelas.hpp"
#include "report/windows/Imagens_Visor.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Desvanecer.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Editor_Documento.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Imagem_Empacotada.hpp"
#include "vibration/windows/Janelas_Diagramas.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

// The empty buttons argument passed to Dialogo for the information and error messages.
const QString Sem_Botoes;
const QString Titulo_Gestor = QStringLiteral("Gestor de Cálculo");

// Returns Dialogo's answer unchanged, for Responder_Ao_Fechar to read. Definir_Pergunta can put
// another function in its place.
int Pergunta_Do_Programa(QWidget* pai, const QString& titulo, const QString& texto) {
    return Dialogo(titulo, texto, QStringLiteral("BSIM_NAO_CANCELAR"), QStringLiteral("TConfirmacao"), pai);
}

} // namespace

TGestor_Calculo::TGestor_Calculo(const Registo_Laje& laje, QWidget* pai)
    : Janela_Edicao(QStringLiteral("   Gestor de Cálculo - ") + Qs(laje.Identificacao.Utf8()).trimmed(),
                    pai) {
    setObjectName(QStringLiteral("TGestor_Calculo"));
    // The default question, with this window as its parent.
    pergunta_ = [this](const QString& titulo, const QString& texto) {
        return Pergunta_Do_Programa(this, titulo, texto);
    };

    // The catalogue is read once per opening; the model restores the stored filters and the
    // highlighted item and runs the search once.
    const fs::path catalogo = Procurar_Ficheiro(fs::path(Var_Global().Ficheiro_Catalogo));
    Catalogo_Pavimentos cat;
    // On failure the error text is kept for Ao_Mostrar, and the model is still built from cat, so
    // the window opens with an empty list rather than not at all.
    if (const Resultado lido =
            Modelo_Gestor_Calculo::Ler_Catalogo_Verificado(catalogo, Pasta_Temporaria(), cat);
        !lido)
        falta_catalogo_ = Qs(lido.Texto());
    modelo_ = std::make_unique<Modelo_Gestor_Calculo>(laje, std::move(cat));

    // Must follow the model's creation: Construir reads its catalogue, filters and options.
    Construir();
    // Showing the stored filters does not search again.
    filtros_->Mostrar(modelo_->Filtros());
    Mostrar_Estado();
    // Placed last, because Dispor measures the view, band, bottom row and filter column built
    // above.
    Dispor_No_Ecra(pai);
}

TGestor_Calculo::~TGestor_Calculo() = default;

void TGestor_Calculo::Construir() {
    Faixa()->setText(QStringLiteral("  Dimensionamento,  Diagramas ,  Dinâmica "));
    Faixa()->setToolTip(QStringLiteral("Clicar para Mover..."));
    Faixa()->setCursor(Qt::SizeAllCursor);
    // Presses, moves and releases on the band are taken by eventFilter to drag the window.
    Faixa()->installEventFilter(this);
    auto* faixa = new QHBoxLayout(Faixa());
    faixa->setContentsMargins(0, 2, 6, 2);
    faixa->addStretch();
    auto* fechar = new QToolButton(Faixa());
    fechar->setObjectName(QStringLiteral("Fechar"));
    fechar->setIcon(QIcon(Desenhar_Imagem_Visor(Imagem_Visor::Sair, 22)));
    fechar->setIconSize(QSize(22, 22));
    fechar->setAutoRaise(true);
    fechar->setCursor(Qt::ArrowCursor);
    fechar->setToolTip(QStringLiteral("Fechar e guardar ..."));
    connect(fechar, &QToolButton::clicked, this, &TGestor_Calculo::Sair);
    faixa->addWidget(fechar);

    // The list area holds its views in a stack; the cards are the first.
    vistas_ = new QStackedWidget(this);
    vistas_->setObjectName(QStringLiteral("Vistas"));
    const fs::path comum = Var_Global().Caminho_Common;
    // Picture names are read as Windows-1252, trimmed, and looked up under the common folder.
    vista_ = new Vista_Cartoes(
        *modelo_,
        [comum](const std::string& nome) {
            return Ler_Imagem_Empacotada(comum / Caminho_De(Qs_Win1252(nome).trimmed()));
        },
        vistas_);
    vistas_->addWidget(vista_);
    // The second view: the same results as a compact table, lightest type first.
    tabela_ = new Vista_Tabela_Solucoes(vistas_);
    vistas_->addWidget(tabela_);
    connect(tabela_, &Vista_Tabela_Solucoes::Tipo_Escolhido, this, &TGestor_Calculo::Clicar_Item);
    connect(tabela_, &Vista_Tabela_Solucoes::Tipo_Duplo_Clique, this, &TGestor_Calculo::Duplo_Clique_Item);
    connect(vista_, &Vista_Cartoes::Clicado, this, &TGestor_Calculo::Clicar_Item);
    connect(vista_, &Vista_Cartoes::Duplo_Clique, this, &TGestor_Calculo::Duplo_Clique_Item);
    // The view's item buttons 0, 1 and 2 print, open the dynamics, and show the slab data.
    connect(vista_->Botao_Item(0), &QPushButton::clicked, this, &TGestor_Calculo::Imprimir);
    connect(vista_->Botao_Item(1), &QPushButton::clicked, this, &TGestor_Calculo::Abrir_Dinamica);
    connect(vista_->Botao_Item(2), &QPushButton::clicked, this, &TGestor_Calculo::Ver_Dados_Laje);

    // The filters in a column on the left, beside the cards (scrolled when the screen is too low
    // for the whole panel).
    filtros_ = new Painel_Filtros(modelo_->Catalogo(), this);
    coluna_filtros_ = new QScrollArea(this);
    coluna_filtros_->setObjectName(QStringLiteral("Coluna_Filtros"));
    coluna_filtros_->setFrameShape(QFrame::NoFrame);
    coluna_filtros_->setWidgetResizable(true);
    coluna_filtros_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    coluna_filtros_->setWidget(filtros_);
    // The panel's preferred width plus a scroll bar's width, so a vertical bar appearing on a low
    // screen does not cover the filters.
    coluna_filtros_->setFixedWidth(filtros_->sizeHint().width() +
                                   style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    auto* corpo = new QHBoxLayout;
    corpo->setSpacing(layout()->spacing());
    corpo->addWidget(coluna_filtros_);
    corpo->addWidget(vistas_, 1);
    Corpo()->addLayout(corpo, 1);
    // Only this handler shows the panel again from the model. The other three copy the filters,
    // change one field and pass the whole copy back with Mudar_Filtros.
    connect(filtros_, &Painel_Filtros::Geral_Mudou, this, [this](int i) {
        modelo_->Escolher_Geral(i);
        filtros_->Mostrar(modelo_->Filtros());
        Depois_Da_Pesquisa();
    });
    connect(filtros_, &Painel_Filtros::Nivel_Mudou, this, [this](int familia, int i) {
        Estado_Filtros f = modelo_->Filtros();
        // familia indexes the array directly, so the panel must send only indices in range. The
        // same holds for the two handlers below.
        f.Niveis[static_cast<std::size_t>(familia)] = i;
        modelo_->Mudar_Filtros(f);
        Depois_Da_Pesquisa();
    });
    connect(filtros_, &Painel_Filtros::Modo_Mudou, this, [this](int familia, bool exacto) {
        Estado_Filtros f = modelo_->Filtros();
        f.Modo_Exacto[static_cast<std::size_t>(familia)] = exacto;
        modelo_->Mudar_Filtros(f);
        Depois_Da_Pesquisa();
    });
    connect(filtros_, &Painel_Filtros::Texto_Mudou, this, [this](int lista, int i) {
        Estado_Filtros f = modelo_->Filtros();
        f.Textos[static_cast<std::size_t>(lista)] = i;
        modelo_->Mudar_Filtros(f);
        Depois_Da_Pesquisa();
    });

    // The bottom row: the deflection limit, the view switch and the print picture, then the
    // window's buttons on the right.
    QHBoxLayout* linha = Linha_Botoes();
    // Counts insertion positions, so these widgets go at the front of the row, in this order,
    // ahead of what the row already holds.
    int lugar = 0;
    auto* rotulo = new QLabel(QStringLiteral("Tipo de Laje"), this);
    rotulo->setFont(Fonte_Janela("Verdana", 9, true));
    tipo_laje_ = new QComboBox(this);
    tipo_laje_->setObjectName(QStringLiteral("Tipo_Laje"));
    for (std::string_view s : Itens_Tipo_Laje)
        tipo_laje_->addItem(Qs(s));
    tipo_laje_->setMinimumWidth(160);
    // The stored limit is shown before the list answers to changes: no second search on opening.
    tipo_laje_->setCurrentIndex(modelo_->Indice_Tipo_Laje());
    connect(tipo_laje_, &QComboBox::currentIndexChanged, this, &TGestor_Calculo::Mudar_Tipo_Laje);
    linha->insertWidget(lugar++, rotulo);
    linha->insertWidget(lugar++, tipo_laje_);
    linha->insertSpacing(lugar++, 12);
    // How two spans are designed: a choice only when the slab has two.
    auto* rotulo_metodo = new QLabel(QStringLiteral("Dois tramos"), this);
    rotulo_metodo->setFont(Fonte_Janela("Verdana", 9, true));
    metodo_ = new QComboBox(this);
    metodo_->setObjectName(QStringLiteral("Metodo_Dois_Tramos"));
    for (std::string_view s : Itens_Metodo_Dois_Tramos)
        metodo_->addItem(Qs(s));
    // The combo's index is the method's enum value, so the item order must match the enum.
    metodo_->setCurrentIndex(static_cast<int>(modelo_->Opcoes().Metodo));
    // Set once here: the choice is enabled only when the model says the slab allows it.
    metodo_->setEnabled(modelo_->Metodo_Activo());
    rotulo_metodo->setEnabled(modelo_->Metodo_Activo());
    metodo_->setToolTip(QStringLiteral("Laje contínua sobre o apoio central, ou dois vãos simplesmente "
                                       "apoiados com armadura anti-fissuração sobre o apoio"));
    connect(metodo_, &QComboBox::currentIndexChanged, this, [this](int i) {
        modelo_->Mudar_Metodo(i);
        Depois_Da_Pesquisa();
    });
    linha->insertWidget(lugar++, rotulo_metodo);
    linha->insertWidget(lugar++, metodo_);
    linha->insertSpacing(lugar++, 12);
    escorada_ = new QCheckBox(QStringLiteral("Escorada"), this);
    escorada_->setObjectName(QStringLiteral("Escorada"));
    escorada_->setFont(Fonte_Janela("Verdana", 9, true));
    escorada_->setToolTip(QStringLiteral("A chapa é escorada durante a betonagem"));
    // Checked before the connection, so opening the window starts no search.
    escorada_->setChecked(modelo_->Opcoes().Escorada);
    connect(escorada_, &QCheckBox::toggled, this, [this](bool sim) {
        modelo_->Mudar_Escorada(sim);
        Depois_Da_Pesquisa();
    });
    linha->insertWidget(lugar++, escorada_);
    linha->insertSpacing(lugar++, 16);
    alternar_vista_ = new QPushButton(QStringLiteral("Ver Tabela"), this);
    alternar_vista_->setObjectName(QStringLiteral("Alternar_Vista"));
    alternar_vista_->setToolTip(
        QStringLiteral("Alternar entre os cartões e uma tabela dos tipos, ordenada pelo peso próprio"));
    connect(alternar_vista_, &QPushButton::clicked, this, [this] { Mostrar_Tabela(!Tabela_Visivel()); });
    linha->insertWidget(lugar++, alternar_vista_);
    linha->insertSpacing(lugar++, 8);
    imagem_impressoes_ = new QToolButton(this);
    imagem_impressoes_->setObjectName(QStringLiteral("Imagem_Impressoes"));
    imagem_impressoes_->setIcon(QIcon(Desenhar_Imagem_Visor(Imagem_Visor::Imprimir, 28)));
    imagem_impressoes_->setIconSize(QSize(28, 28));
    imagem_impressoes_->setAutoRaise(true);
    imagem_impressoes_->setToolTip(QStringLiteral("Imprimir o dimensionamento do tipo destacado"));
    connect(imagem_impressoes_, &QToolButton::clicked, this, &TGestor_Calculo::Imprimir);
    linha->insertWidget(lugar++, imagem_impressoes_);

    Botao(QStringLiteral("Descritiva"), QStringLiteral("Descritiva"), [this] { Abrir_Descritiva(); });
    informacoes_ =
        Botao(QStringLiteral("Informações"), QStringLiteral("Informacoes"), [this] { Abrir_Informacoes(); });
    diagramas_ =
        Botao(QStringLiteral("Diagramas"), QStringLiteral("Diagramas"), [this] { Abrir_Diagramas(); });
    impressoes_ = Botao(QStringLiteral("Impressões"), QStringLiteral("Impressoes"), [this] { Imprimir(); });
    // Hidden but still enabled and disabled by Mostrar_Estado. Printing stays reachable through
    // the print picture and the card button.
    impressoes_->hide();
    escolher_ = Botao(QStringLiteral("Escolher"), QStringLiteral("Escolher"), [this] { Escolher(); });
    diagramas_->setToolTip(QStringLiteral("Diagramas de esforços e deformadas do tipo destacado"));
}

Disposicao_Gestor TGestor_Calculo::Dispor(const Caixa_Gestor& area, const Margens_Gestor& moldura) {
    // What the parts measure, for the core to lay the window out.
    Partes_Gestor p = vista_->Partes();
    const QMargins margens = layout()->contentsMargins();
    // The core takes one margin, so the largest of the four is used.
    p.Margem = std::max({margens.left(), margens.top(), margens.right(), margens.bottom()});
    p.Espaco = layout()->spacing();
    p.Altura_Faixa = std::max(Faixa()->minimumHeight(), Faixa()->sizeHint().height());
    p.Altura_Linha_Botoes = Linha_Botoes()->sizeHint().height();
    p.Largura_Filtros = coluna_filtros_->width();
    p.Barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The core computes the whole layout; the window takes its rectangle from it, and the rest is
    // returned to the caller.
    const Disposicao_Gestor d = Dispor_Gestor(area, moldura, p);
    setGeometry(d.Janela.X, d.Janela.Y, d.Janela.Largura, d.Janela.Altura);
    return d;
}

void TGestor_Calculo::Dispor_No_Ecra(QWidget* pai) {
    const QWidget* principal = pai != nullptr ? pai->window() : nullptr;
    // Uses the main window's screen, else the primary screen; with neither, the window stays where
    // it is.
    const QScreen* ecra = principal != nullptr ? principal->screen() : QGuiApplication::primaryScreen();
    if (ecra == nullptr) return;
    const QRect livre = ecra->availableGeometry();
    // The manager gets the frame the main window has, and at least a usual window manager's
    // frame: a maximised main window shows no side borders, a dialog does.
    Margens_Gestor moldura{6, 30, 6, 6};
    if (principal != nullptr && principal->isVisible()) {
        const QRect dentro = principal->geometry(), fora = principal->frameGeometry();
        // The gap between geometry and frameGeometry on each side is that side's frame thickness.
        moldura = {std::max(moldura.Esquerda, dentro.left() - fora.left()),
                   std::max(moldura.Topo, dentro.top() - fora.top()),
                   std::max(moldura.Direita, fora.right() - dentro.right()),
                   std::max(moldura.Fundo, fora.bottom() - dentro.bottom())};
    }
    Dispor({livre.x(), livre.y(), livre.width(), livre.height()}, moldura);
}

void TGestor_Calculo::Definir_Pergunta(std::function<int(const QString&, const QString&)> pergunta) {
    // An empty function is ignored, so the window always has a question to ask.
    if (pergunta) pergunta_ = std::move(pergunta);
}

void TGestor_Calculo::Mostrar_Estado() {
    // Choosing and printing follow Escolher_Activo; diagrams and information follow
    // Diagramas_Activo.
    escolher_->setEnabled(modelo_->Escolher_Activo());
    impressoes_->setEnabled(modelo_->Escolher_Activo());
    diagramas_->setEnabled(modelo_->Diagramas_Activo());
    informacoes_->setEnabled(modelo_->Diagramas_Activo());
}

void TGestor_Calculo::Depois_Da_Pesquisa() {
    vista_->Actualizar();
    // The table is rebuilt now only if it is the view in front; otherwise it waits for the next
    // switch to it.
    tabela_em_dia_ = false;
    if (Tabela_Visivel()) Mostrar_Tabela(true);
    Mostrar_Estado();
}

bool TGestor_Calculo::Tabela_Visivel() const {
    return vistas_->currentWidget() == tabela_;
}

void TGestor_Calculo::Mostrar_Tabela(bool tabela) {
    if (tabela) {
        // Computed when it is looked at: the frequencies of every shown type are not free.
        if (!tabela_em_dia_) {
            tabela_->Definir(Tabela_Das_Solucoes(modelo_->Catalogo(), modelo_->Pesquisa(), modelo_->Registo(),
                                                 modelo_->Divisor_Flecha(), Ordem_Tabela::Catalogo),
                             modelo_->Destacado());
            tabela_em_dia_ = true;
        } else {
            // Already up to date: only the highlight moves.
            tabela_->Destacar(modelo_->Destacado());
        }
        vistas_->setCurrentWidget(tabela_);
        alternar_vista_->setText(QStringLiteral("Ver Cartões"));
    } else {
        vistas_->setCurrentWidget(vista_);
        // Going back to the cards scrolls the highlighted item to the top.
        vista_->Mostrar_No_Topo(modelo_->Destacado());
        alternar_vista_->setText(QStringLiteral("Ver Tabela"));
    }
}

void TGestor_Calculo::Ao_Mostrar() {
    // The list has its size now: the stored item goes to the top.
    vista_->Mostrar_No_Topo(modelo_->Destacado());
    if (falta_catalogo_.isEmpty()) return;
    // Told once the window is on the screen; the window carries on with an empty list.
    QTimer::singleShot(0, this, [this] {
        Dialogo(Titulo_Gestor, falta_catalogo_, Sem_Botoes, QStringLiteral("TErro"), this);
    });
}

// --- The list

void TGestor_Calculo::Clicar_Item(int posicao) {
    // A negative position, meaning no item, is ignored.
    if (posicao < 0) return;
    modelo_->Clicar(static_cast<std::size_t>(posicao));
    vista_->Actualizar();
    // A click only moves the highlight; it starts no search, so the table keeps its rows.
    if (Tabela_Visivel()) tabela_->Destacar(modelo_->Destacado());
    Mostrar_Estado();
}

void TGestor_Calculo::Duplo_Clique_Item(int posicao) {
    // Highlights first, so the diagrams open for the type double-clicked.
    Clicar_Item(posicao);
    Abrir_Diagramas();
}

void TGestor_Calculo::Mudar_Tipo_Laje(int indice) {
    modelo_->Mudar_Tipo_Laje(indice);
    Depois_Da_Pesquisa();
}

// --- Leaving

void TGestor_Calculo::Escolher() {
    // Repeats the button's enabled state, so callers that bypass the button cannot choose either.
    if (!modelo_->Escolher_Activo()) return;
    // The model commits the choice before the window closes.
    modelo_->Escolher();
    Fechar();
}

void TGestor_Calculo::Sair() {
    // Asks only when the model wants to ask. Only the answer mapped to Ficar keeps the window
    // open; any other answer, or no question, closes it.
    if (modelo_->Perguntar_Ao_Fechar() &&
        modelo_->Responder_Ao_Fechar(
            pergunta_(Qs(Titulo_Pergunta_Sair_Gestor), Qs(modelo_->Pergunta_Ao_Fechar()))) ==
            Modelo_Gestor_Calculo::Saida::Ficar)
        return;
    Fechar();
}

void TGestor_Calculo::reject() {
    // Escape leaves as the close box does; the fade's own close ends here.
    if (A_Desaparecer(this))
        Janela_Edicao::reject();
    else
        Sair();
}

// --- What the highlighted type opens

Pedido_Documento TGestor_Calculo::Pedido_Impressao(Registo_Laje& registo) const {
    // The record as choosing would leave it carries the window's filters: the summary's own
    // search then shows the same list, and its type N is the highlighted one.
    registo = modelo_->Registo_Escolhido();
    Pedido_Documento pedido;
    // The request points into the caller's record, which must outlive the request.
    pedido.Registo = &registo;
    // The document counts types from 1: highlighted 0 becomes type 1.
    pedido.Tipo = modelo_->Destacado() + 1;
    pedido.Flecha = modelo_->Divisor_Flecha();
    pedido.Modo_Exacto = modelo_->Filtros().Modo_Exacto;
    return pedido;
}

void TGestor_Calculo::Imprimir() {
    if (modelo_->Sem_Solucao()) {
        Dialogo(Titulo_Gestor, QStringLiteral("A pesquisa não mostra nenhum tipo de laje para imprimir."),
                Sem_Botoes, QStringLiteral("TInformacao"), this);
        return;
    }
    // The record lives on the heap and is owned here until Imprimir returns.
    auto registo = std::make_unique<Registo_Laje>();
    Mostrar_Documento(this, "dimensionamento", Pedido_Impressao(*registo));
}

void TGestor_Calculo::Abrir_Diagramas() {
    Abrir_Diagramas_Tipo(false);
}

void TGestor_Calculo::Abrir_Dinamica() {
    Abrir_Diagramas_Tipo(true);
}

void TGestor_Calculo::Abrir_Diagramas_Tipo(bool dinamica) {
    // No highlighted type: nothing opens.
    if (modelo_->Destacado() < 0) return;
    const TPavimento* tipo = modelo_->Tipo_Mostrado(static_cast<std::size_t>(modelo_->Destacado()));
    if (tipo == nullptr) return; // nothing shown: no type to draw
    orvalis::Abrir_Diagramas(this, modelo_->Registo(), *tipo, dinamica);
}

void TGestor_Calculo::Abrir_Documento(const QString& caminho, const QString& titulo) {
    const fs::path encontrado = Procurar_Ficheiro(Caminho_De(caminho));
    std::error_code erro;
    // The error_code overload reports a failed check as a missing file instead of throwing.
    if (!fs::is_regular_file(encontrado, erro)) {
        Dialogo(titulo, QStringLiteral("Falta o Ficheiro ") + caminho, Sem_Botoes, QStringLiteral("TErro"),
                this);
        return;
    }
    Editar_Documento(encontrado, titulo);
}

void TGestor_Calculo::Editar_Documento(const fs::path& caminho, const QString& titulo) {
    // Modal: the manager waits until the editor closes.
    TEditor_Documento editor(titulo, Qs_Caminho(caminho), this);
    editor.exec();
}

void TGestor_Calculo::Abrir_Informacoes() {
    // The folder is joined as text with no separator added, so Caminho_Genericos must end with
    // one.
    Abrir_Documento(Qs(Var_Global().Caminho_Genericos) + QStringLiteral("doc/Infolajes.RTF"),
                    QStringLiteral("Informação Descritiva de Cálculo"));
}

fs::path TGestor_Calculo::Memoria() const {
    // The memo's path comes from the project file, the slab's identification and the working
    // folder.
    return Caminho_Memoria_Projecto(ficheiro_projecto_, modelo_->Registo().Identificacao.Utf8(),
                                    fs::path(Var_Global().Caminho_Trabalho));
}

void TGestor_Calculo::Abrir_Descritiva() {
    // The template of the data tree serves every project and is never written: the project's own
    // memo is made from it the first time, beside the project, and that is what the editor opens.
    const QString titulo = QStringLiteral("Memoria Descritiva de Cálculo");
    const fs::path modelo = Procurar_Ficheiro(fs::path(Var_Global().Caminho_Genericos) / "Memoria.RTF");
    const fs::path memoria = Memoria();
    // If the memo cannot be prepared, its error text is shown and the editor is not opened.
    if (const Resultado r = Preparar_Memoria(modelo, memoria); !r) {
        Dialogo(titulo, Qs(r.Texto()), Sem_Botoes, QStringLiteral("TErro"), this);
        return;
    }
    Editar_Documento(memoria, titulo);
}

void TGestor_Calculo::Ver_Dados_Laje() {
    const TPavimento* tipo = modelo_->Tipo_Mostrado(static_cast<std::size_t>(modelo_->Destacado()));
    // No type shown: no window opens.
    if (tipo == nullptr) return;
    TPavimentos_Impressao janela(*tipo, this);
    janela.exec();
}

// --- Moving the window by its band

bool TGestor_Calculo::eventFilter(QObject* objecto, QEvent* evento) {
    // Only the band's events are handled here; everything else goes to the base class.
    if (objecto == Faixa()) {
        switch (evento->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(evento);
            if (e->button() == Qt::LeftButton) {
                a_arrastar_ = true;
                // Keeps the cursor's offset from the window's top left, so the window follows the
                // cursor without jumping.
                arrasto_ = e->globalPosition().toPoint() - pos();
            }
            // Every press on the band is consumed, whatever the button; only the left one starts a
            // drag.
            return true;
        }
        case QEvent::MouseMove:
            if (a_arrastar_) move(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint() - arrasto_);
            return true;
        case QEvent::MouseButtonRelease:
            // Any release ends the drag, whichever button it is.
            a_arrastar_ = false;
            return true;
        default:
            break;
        }
    }
    return Janela_Edicao::eventFilter(objecto, evento);
}

} // namespace orvalis
