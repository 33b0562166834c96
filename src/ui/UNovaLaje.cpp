/*
 * Hosts one slab project, inside an MDI sub-window or on its own. A Controlador_Laje holds the
 * record and runs the editing steps, and each Registo_Mudou refreshes the title and all pages. The
 * side bar, the Dados menu and the page buttons all call the same Abrir_ methods, which ask the
 * controller to edit and switch tab when it reports success. A one-second timer takes close
 * requests from the window coordinator. Closing ends in Fechar_Agora or Fechar_Ja, which set
 * fechar_ so closeEvent lets the frame go, and rolling up resizes the frame step by step on a
 * second timer.
 */
#include "ui/UNovaLaje.hpp"

#include "core/Gestor_Laje.hpp"
#include "core/UN_VarGlobal.hpp"
#include "documents/Documentos.hpp"
#include "documents/Relatorio_Detalhado.hpp"
#include "report/windows/Apresentacao_Janelas.hpp"
#include "report/windows/Imagens_Visor.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Coordenador_Janelas.hpp"
#include "ui/Desvanecer.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Menu_Dados_Laje.hpp"
#include "ui/Paginas_Laje.hpp"
#include "ui/Painel_Resultados.hpp"
#include "ui/Rotulos_Accao.hpp"
#include "ui/Textos_Janelas.hpp"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvalis {

namespace {} // namespace

TForm_NovaLaje::TForm_NovaLaje(const Registo_Laje& registo, const QString& rotulo_caminho, QWidget* pai,
                               Coordenador_Janelas* coordenador)
    : QWidget(pai) {
    setWindowTitle(QStringLiteral("Gestor de laje"));
    setAttribute(Qt::WA_DeleteOnClose, true);
    // Without a coordinator, the controller is given Coordenador_Processo() instead.
    controlador_ =
        new Controlador_Laje(registo, coordenador != nullptr ? *coordenador : Coordenador_Processo(), this);
    connect(controlador_, &Controlador_Laje::Registo_Mudou, this, &TForm_NovaLaje::Actualizar_Paginas);

    paginas_ = new QTabWidget(this);
    paginas_->setObjectName(QStringLiteral("Paginas"));
    // Each page gets the action of its own button; the results page has none and is filled by
    // Calcular_Resultados.
    pagina_setup_ = new Pagina_Setup_Laje([this] { Abrir_Dados_Informativos(); }, this);
    pagina_forma_ = new Pagina_Forma_Laje([this] { Abrir_Lista_Paineis(); }, this);
    pagina_geometria_ = new Pagina_Geometria_Laje([this] { Abrir_Dados_Geometricos(); }, this);
    pagina_cargas_ = new Pagina_Cargas_Laje([this] { Abrir_Cargas(); }, this);
    pagina_dimensionamento_ = new Pagina_Dimensionamento_Laje([this] { Abrir_Calculo(); }, this);
    pagina_resultados_ = new Pagina_Resultados_Laje(this);
    // The first tab keeps the name the program has always given it; its tip says what it holds.
    paginas_->addTab(pagina_setup_, QStringLiteral("Setup"));
    paginas_->setTabToolTip(0, QStringLiteral("Identificação do projecto e materiais"));
    paginas_->addTab(pagina_forma_, QStringLiteral("Forma da Laje"));
    paginas_->addTab(pagina_geometria_, QStringLiteral("Dados Geométricos"));
    paginas_->addTab(pagina_cargas_, QStringLiteral("Carregamentos"));
    paginas_->addTab(pagina_dimensionamento_, QStringLiteral("Dimensionamento"));
    paginas_->addTab(pagina_resultados_, QStringLiteral("Resultados"));
    // Results are computed only when their tab is chosen, and again on each record change while it
    // stays chosen.
    connect(paginas_, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == Separador_Resultados) Calcular_Resultados();
    });

    corpo_ = new QWidget(this);
    auto* corpo = new QHBoxLayout(corpo_);
    corpo->setContentsMargins(4, 0, 4, 4);
    corpo->addWidget(Criar_Barra_Lateral());
    corpo->addWidget(paginas_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(Criar_Titulo());
    layout->addWidget(Criar_Barra_Caminho(rotulo_caminho));
    layout->addWidget(corpo_, 1);
    layout->addStretch(); // keeps the title and path line together when rolled up

    relogio_ = new QTimer(this);
    relogio_->setInterval(1000);
    // Polls for a close request every second; stopped as soon as the window starts closing.
    connect(relogio_, &QTimer::timeout, this, &TForm_NovaLaje::Verificar_Pedidos);
    relogio_->start();
    rolar_ = new QTimer(this);
    rolar_->setInterval(Intervalo_Enrolar_ms);
    connect(rolar_, &QTimer::timeout, this, &TForm_NovaLaje::Passo_Rolar);

    // Needs controlador_, titulo_texto_ and imprimir_, so it runs after the title and path bar are
    // built.
    Actualizar_Paginas();
    resize(980, 580);
}

TForm_NovaLaje::~TForm_NovaLaje() {
    // The controller gives the window's place back to the coordinator now, while the window is
    // still whole.
    delete controlador_;
    controlador_ = nullptr;
}

void TForm_NovaLaje::Definir_Dialogos(std::unique_ptr<Dialogos_Laje> dialogos) {
    controlador_->Definir_Dialogos(std::move(dialogos));
}

QString TForm_NovaLaje::Texto_Caminho() const {
    return caminho_->text();
}

Painel_Resultados* TForm_NovaLaje::Resultados() const {
    return pagina_resultados_->Painel();
}

// ---------------------------------------------------------------------------------------------
// Building the window

QWidget* TForm_NovaLaje::Criar_Titulo() {
    titulo_ = new QWidget(this);
    titulo_->setObjectName(QStringLiteral("Titulo"));
    Pintar_Faixa(titulo_, Faixa::Titulo_Laje);
    titulo_->setFixedHeight(40);
    // The filter on the title strip moves the frame by dragging and rolls it up or down on a
    // double click.
    titulo_->installEventFilter(this);
    titulo_->setCursor(Qt::SizeAllCursor);
    auto* l = new QHBoxLayout(titulo_);
    l->setContentsMargins(10, 2, 6, 2);
    titulo_texto_ = new QLabel(titulo_);
    Definir_Texto(titulo_texto_, Fonte_Titulo(), Qt::white);
    // Clicks on the text fall through to the title strip, so dragging also works over the text.
    titulo_texto_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    l->addWidget(titulo_texto_, 1);
    botao_enrolar_ = new QToolButton(titulo_);
    botao_enrolar_->setObjectName(QStringLiteral("Enrolar"));
    botao_enrolar_->setText(QStringLiteral("^^"));
    botao_enrolar_->setToolTip(QStringLiteral("Minimizar o tamanho da janela.."));
    botao_desenrolar_ = new QToolButton(titulo_);
    botao_desenrolar_->setObjectName(QStringLiteral("Desenrolar"));
    botao_desenrolar_->setText(QStringLiteral("VV"));
    botao_desenrolar_->setToolTip(QStringLiteral("Abrir a janela na totalidade"));
    // Only one of the two roll buttons shows at a time; Passo_Rolar swaps them when a roll
    // finishes.
    botao_desenrolar_->setVisible(false);
    auto* fechar = new QToolButton(titulo_);
    fechar->setObjectName(QStringLiteral("Fechar"));
    fechar->setText(QStringLiteral("X"));
    fechar->setToolTip(QStringLiteral("Fechar o projecto da laje e guardar..."));
    for (QToolButton* b : {botao_enrolar_, botao_desenrolar_, fechar}) {
        Estilo_Botao_Faixa(b);
        // Replaces the move cursor the buttons would otherwise take from the title strip.
        b->setCursor(Qt::ArrowCursor);
        l->addWidget(b);
    }
    connect(botao_enrolar_, &QToolButton::clicked, this, &TForm_NovaLaje::Enrolar);
    connect(botao_desenrolar_, &QToolButton::clicked, this, &TForm_NovaLaje::Desenrolar);
    // Closing asks about unsaved changes, as every way of closing the window does.
    connect(fechar, &QToolButton::clicked, this, &TForm_NovaLaje::Pedir_Fecho);
    return titulo_;
}

QWidget* TForm_NovaLaje::Criar_Barra_Caminho(const QString& rotulo_caminho) {
    auto* barra = new QWidget(this);
    auto* l = new QHBoxLayout(barra);
    l->setContentsMargins(4, 2, 4, 2);
    // Menu entries for Criar_Menu_Dados, each with its object name, two texts, a short code and
    // the method it calls; the side bar calls the same methods.
    const std::vector<Item_Dados> itens = {
        {"Menu_Lista", QStringLiteral("Lista de Paineis"), QStringLiteral("Lista de Paineis"),
         QStringLiteral("LP"), [this] { Abrir_Lista_Paineis(); }},
        {"Menu_Informativos", QStringLiteral("        Dados Informativos"),
         QStringLiteral("Dados Informativos"), QStringLiteral("DI"), [this] { Abrir_Dados_Informativos(); }},
        {"Menu_Geometricos", QStringLiteral("        Dados Geométricos"), QStringLiteral("Dados Geométricos"),
         QStringLiteral("DG"), [this] { Abrir_Dados_Geometricos(); }},
        {"Menu_Cargas", QStringLiteral("        Cargas e Sobrecargas"), QStringLiteral("Pesos Permanentes"),
         QStringLiteral("PP"), [this] { Abrir_Cargas(); }},
        {"Menu_Calculo", QStringLiteral("        Cálculo"), QStringLiteral("Cálculo"), QStringLiteral("C"),
         [this] { Abrir_Calculo(); }},
        {"Menu_Clone", QStringLiteral("Criar Clone"), QStringLiteral("Criar Clone"), QStringLiteral("CC"),
         [this] { Criar_Clone_Laje(); }},
    };
    auto* dados = new QToolButton(barra);
    dados->setObjectName(QStringLiteral("Dados"));
    dados->setText(QStringLiteral("Dados"));
    dados->setPopupMode(QToolButton::InstantPopup);
    dados->setToolButtonStyle(Qt::ToolButtonTextOnly);
    dados->setMenu(Criar_Menu_Dados(itens, Texto_Proxima_Versao, this));
    dados->setMinimumWidth(80);
    // Double-clicking the path runs Guardar_Como.
    caminho_ = Rotulo_Duplo(barra, [this] { Guardar_Como(); });
    caminho_->setObjectName(QStringLiteral("Caminho"));
    caminho_->setText(rotulo_caminho);
    caminho_->setToolTip(
        QStringLiteral("Duplo Click para Alterar nome do Ficheiro de Dados ou Guardar como..."));
    Definir_Texto(caminho_, Fonte_Janela("Verdana", 8), Cor_Janela::Texto_Normal);
    caminho_->setMinimumWidth(100);
    // The Ignored width lets a long path be cut off instead of widening the window.
    caminho_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    connect(controlador_, &Controlador_Laje::Caminho_Mudou, caminho_, &QLabel::setText);
    // The detailed design report of the chosen slab type, from the record as it stands in the window.
    imprimir_ = new QToolButton(barra);
    imprimir_->setObjectName(QStringLiteral("Imprimir_Dimensionamento"));
    imprimir_->setText(QStringLiteral("Imprimir"));
    imprimir_->setIcon(QIcon(Desenhar_Imagem_Visor(Imagem_Visor::Imprimir, 20)));
    imprimir_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    imprimir_->setToolTip(QStringLiteral("Imprimir o dimensionamento detalhado do tipo de laje escolhido"));
    connect(imprimir_, &QToolButton::clicked, this, &TForm_NovaLaje::Imprimir_Dimensionamento);
    l->addWidget(dados);
    l->addWidget(imprimir_);
    l->addSpacing(8);
    l->addWidget(caminho_, 1);
    return barra;
}

QWidget* TForm_NovaLaje::Criar_Barra_Lateral() {
    auto* barra = new QFrame(this);
    barra->setObjectName(QStringLiteral("Barra_Lateral"));
    barra->setFixedWidth(118);
    Estilo_Barra_Lateral(barra);
    auto* l = new QVBoxLayout(barra);
    l->setContentsMargins(0, 22, 4, 0);
    l->setSpacing(6);
    lateral_ = new QButtonGroup(barra);
    // Exclusive and checkable, so the last button pressed stays marked.
    lateral_->setExclusive(true);

    struct Botao {
        const char* Nome;
        QString Texto, Dica;
        std::function<void()> Accao;
    };
    const Botao botoes[] = {
        {"Lateral_Setup", QStringLiteral("Dados\nInformativos"),
         QStringLiteral("Opções de Cálculo e Dimensionamento"),
         [this] {
             // Each side button shows its tab first and then opens the editor, which may switch
             // tab again on success.
             Mostrar_Pagina(Separador_Setup);
             Abrir_Dados_Informativos();
         }},
        {"Lateral_Geometria", QStringLiteral("Geometria"), QStringLiteral("Geometria da Laje"),
         [this] {
             Mostrar_Pagina(Separador_Geometria);
             Abrir_Dados_Geometricos();
         }},
        {"Lateral_Cargas", QStringLiteral("Cargas"), QStringLiteral("Introdução de Carregamentos"),
         [this] {
             Mostrar_Pagina(Separador_Cargas);
             Abrir_Cargas();
         }},
        {"Lateral_Calculo", QStringLiteral("Cálculo"), QStringLiteral("Ver Resultados e  Dados "),
         [this] {
             Mostrar_Pagina(Separador_Dimensionamento);
             Abrir_Calculo();
         }},
        {"Lateral_Clone", QStringLiteral("Criar\nClone"),
         QStringLiteral("Criar um ficheiro de Dados Igual ao Actual"), [this] { Criar_Clone_Laje(); }},
        {"Lateral_Fechar", QStringLiteral("Guardar e\nFechar"),
         QStringLiteral("Fechar o projecto da laje e guardar..."), [this] { Guardar_E_Fechar(); }},
    };
    for (const Botao& b : botoes) {
        auto* t = new QToolButton(barra);
        t->setObjectName(QLatin1String(b.Nome));
        t->setText(b.Texto);
        t->setCheckable(true);
        t->setFixedSize(108, 52);
        // Reachable with Tab; the space bar presses it.
        t->setFocusPolicy(Qt::StrongFocus);
        // All six entries have actions; an entry with an empty action would be disabled, with the
        // next-version text added to its tip.
        t->setToolTip(b.Accao ? b.Dica : b.Dica + QStringLiteral(" — ") + Texto_Proxima_Versao);
        t->setEnabled(static_cast<bool>(b.Accao));
        lateral_->addButton(t);
        l->addWidget(t);
        if (b.Accao) connect(t, &QToolButton::clicked, this, b.Accao);
    }
    l->addStretch();
    return barra;
}

// ---------------------------------------------------------------------------------------------
// Pages

void TForm_NovaLaje::Actualizar_Paginas() {
    const Registo_Laje& r = controlador_->Registo();
    // The title follows the record's identification, trimmed.
    titulo_texto_->setText(QStringLiteral("Gestor de laje   ") + Qs(r.Identificacao.Utf8()).trimmed());
    pagina_setup_->Actualizar(r);
    pagina_forma_->Actualizar(r, controlador_->Imagem_Forma());
    pagina_geometria_->Actualizar(r);
    pagina_cargas_->Actualizar(r);
    pagina_dimensionamento_->Actualizar(r, Var_Global().Caminho_Impressao, controlador_->Imagem_Tipo());
    // Printing is allowed only once a slab type has been chosen.
    imprimir_->setEnabled(Tem_Tipo_Escolhido(r));
    if (paginas_->currentIndex() == Separador_Resultados) Calcular_Resultados();
}

void TForm_NovaLaje::Imprimir_Dimensionamento() {
    Pedido_Documento pedido;
    pedido.Registo = &controlador_->Registo();
    // The request holds a pointer to the controller's record, not a copy.
    Mostrar_Documento(this, "detalhado", pedido);
}

void TForm_NovaLaje::Calcular_Resultados() {
    Resultados()->Definir(controlador_->Resumo(), controlador_->Nome_Tipo());
}

void TForm_NovaLaje::Mostrar_Pagina(int pagina) {
    paginas_->setCurrentIndex(pagina);
}

// ---------------------------------------------------------------------------------------------
// Editing windows, files

void TForm_NovaLaje::Abrir_Dados_Informativos() {
    // The tab changes only when the controller reports that the edit went through; the geometry
    // editor below always switches.
    if (controlador_->Editar_Dados_Informativos()) Mostrar_Pagina(Separador_Setup);
}

void TForm_NovaLaje::Abrir_Cargas() {
    if (controlador_->Editar_Cargas()) Mostrar_Pagina(Separador_Cargas);
}

void TForm_NovaLaje::Abrir_Dados_Geometricos() {
    controlador_->Editar_Dados_Geometricos();
    Mostrar_Pagina(Separador_Geometria);
}

void TForm_NovaLaje::Abrir_Lista_Paineis() {
    if (controlador_->Escolher_Painel()) Mostrar_Pagina(Separador_Forma);
}

void TForm_NovaLaje::Abrir_Calculo() {
    if (controlador_->Calcular()) Mostrar_Pagina(Separador_Dimensionamento);
}

void TForm_NovaLaje::Criar_Clone_Laje() {
    controlador_->Criar_Clone();
}

bool TForm_NovaLaje::Guardar() {
    return controlador_->Guardar();
}

bool TForm_NovaLaje::Guardar_Como() {
    controlador_->Pedir_Guardar_Como();
    // A save follows whatever the name request did, and its result is what the caller gets.
    return Guardar();
}

void TForm_NovaLaje::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Only the first show fades in and answers the open request; later shows do neither.
    if (mostrada_) return;
    mostrada_ = true;
    Aparecer(Moldura());
    // The open request is answered once the window is on the screen.
    QTimer::singleShot(0, this, &TForm_NovaLaje::Ao_Mostrar);
}

void TForm_NovaLaje::Ao_Mostrar() {
    Mostrar_Pagina(Separador_Setup);
    // When the open request is not met, the window closes at once.
    if (!controlador_->Atender_Pedido_Abertura()) Fechar_Agora();
}

// ---------------------------------------------------------------------------------------------
// Closing

QWidget* TForm_NovaLaje::Moldura() const {
    // Inside an MDI area the sub-window is the frame that is faded, moved, resized and closed; on
    // its own, the widget is its own frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) return sub;
    // const_cast only because this const method hands back a mutable pointer to this.
    return const_cast<TForm_NovaLaje*>(this);
}

bool TForm_NovaLaje::E_Activa() const {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        QMdiArea* area = sub->mdiArea();
        // The current one: the main window's menu is in use, so the main window is the active one.
        return area != nullptr && area->currentSubWindow() == sub;
    }
    // A window on its own answers the requests itself.
    return true;
}

void TForm_NovaLaje::Verificar_Pedidos() {
    // Only the active editor takes a request, and a closing window takes none.
    if (fechar_ || !E_Activa()) return;
    switch (controlador_->Coordenador().Tomar_Pedido_Fecho()) {
    case Coordenador_Janelas::Pedido_Fecho::Guardar_E_Fechar:
        Guardar_E_Fechar();
        break;
    case Coordenador_Janelas::Pedido_Fecho::Fechar:
        Pedir_Fecho();
        break;
    case Coordenador_Janelas::Pedido_Fecho::Nenhum:
        break;
    }
}

void TForm_NovaLaje::Guardar_E_Fechar() {
    // A save that did not happen (cancelled, refused, failed) keeps the window and its data.
    if (Guardar()) Fechar_Agora();
}

bool TForm_NovaLaje::Preparar_Fecho() {
    if (fechar_) return true;
    // A second request while the question is open (the close box again, a timer tick) waits for
    // its answer.
    if (a_perguntar_) return false;
    a_perguntar_ = true;
    // a_perguntar_ is cleared whatever the answer, so a refused close can be asked again later.
    const bool pode = controlador_->Preparar_Fecho();
    a_perguntar_ = false;
    return pode;
}

void TForm_NovaLaje::Pedir_Fecho() {
    // A request that arrives while closing, or while the question is open, is dropped, not queued.
    if (fechar_ || a_perguntar_) return;
    if (Preparar_Fecho()) Fechar_Agora();
}

void TForm_NovaLaje::Fechar_Ja() {
    // Unlike Fechar_Agora, this closes the frame at once, without the fade and without checking
    // fechar_ first.
    fechar_ = true;
    controlador_->Coordenador().Esquecer_Editor(this);
    relogio_->stop();
    rolar_->stop();
    // With fechar_ set, closeEvent accepts the close this triggers.
    Moldura()->close();
}

void TForm_NovaLaje::Fechar_Agora() {
    if (fechar_) return;
    // Set first, so that closeEvent accepts the close when the fade ends in closing the frame.
    fechar_ = true;
    // While it fades out, its project file may already be opened in another window.
    controlador_->Coordenador().Esquecer_Editor(this);
    relogio_->stop();
    rolar_->stop();
    Desaparecer_E_Fechar(Moldura());
}

void TForm_NovaLaje::closeEvent(QCloseEvent* evento) {
    // Closes started by Fechar_Agora or Fechar_Ja pass through here.
    if (fechar_) {
        evento->accept();
        return;
    }
    // The question waits until the close request has returned.
    evento->ignore();
    // The deferred Pedir_Fecho asks about unsaved changes and, when it may, closes through
    // Fechar_Agora.
    QTimer::singleShot(0, this, &TForm_NovaLaje::Pedir_Fecho);
}

// ---------------------------------------------------------------------------------------------
// Rolling up and down, moving

void TForm_NovaLaje::Enrolar() {
    if (fechar_) return;
    // Rolled up, only the title and the path line are left; the pages come back when the window
    // is rolled down again.
    corpo_->setVisible(false);
    // -1 shrinks the frame at each step and +1 grows it.
    sentido_rolar_ = -1;
    rolar_->start();
}

void TForm_NovaLaje::Desenrolar() {
    if (fechar_) return;
    // The pages stay hidden while the frame grows; Passo_Rolar shows them when the roll ends.
    sentido_rolar_ = +1;
    rolar_->start();
}

void TForm_NovaLaje::Passo_Rolar() {
    QWidget* m = Moldura();
    // The window's own layout must not hold it at the pages' minimum height.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    if (m->layout() != nullptr) m->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // The minimum sizes are cleared on both the widget and the frame, so the frame can shrink
    // below the pages' size.
    setMinimumSize(0, 0);
    m->setMinimumSize(0, 0);
    const int altura = m->height();
    // Passo_Enrolar and Passo_Desenrolar give the step for the current height.
    const int passo = sentido_rolar_ < 0 ? Passo_Enrolar(altura) : Passo_Desenrolar(altura);
    if (passo > 0) m->resize(m->width(), altura + sentido_rolar_ * passo);
    // The roll ends when no step is left or the resize changed nothing, for example against a size
    // limit. The final state comes from the direction, not from the height reached.
    if (passo == 0 || m->height() == altura) {
        rolar_->stop();
        enrolada_ = sentido_rolar_ < 0;
        corpo_->setVisible(!enrolada_);
        botao_desenrolar_->setVisible(enrolada_);
        botao_enrolar_->setVisible(!enrolada_);
    }
}

bool TForm_NovaLaje::eventFilter(QObject* objecto, QEvent* evento) {
    if (objecto == titulo_) {
        switch (evento->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(evento);
            if (e->button() == Qt::LeftButton) {
                a_arrastar_ = true;
                // The offset between pointer and frame is kept while dragging. A pointer at (500,
                // 300) over a frame at (400, 250) gives (100, 50), and moving the pointer to (520,
                // 310) puts the frame at (420, 260).
                arrasto_ = e->globalPosition().toPoint() - Moldura()->pos();
            }
            // Every press on the title is consumed, but only the left button starts a drag.
            return true;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(evento);
            if (a_arrastar_) Moldura()->move(e->globalPosition().toPoint() - arrasto_);
            return true;
        }
        case QEvent::MouseButtonRelease:
            a_arrastar_ = false;
            return true;
        case QEvent::MouseButtonDblClick:
            // A double click also ends any drag its first press began, then toggles between rolled
            // up and rolled down.
            a_arrastar_ = false;
            if (enrolada_)
                Desenrolar();
            else
                Enrolar();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(objecto, evento);
}

void TForm_NovaLaje::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    // Each activation refreshes the pages from the controller's record, except while the window is
    // closing.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && !fechar_) Actualizar_Paginas();
}

} // namespace orvalis
