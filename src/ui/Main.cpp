/*
 * Builds and runs the main window: an MDI area on a gradient that holds slab windows and list
 * windows, a menu bar, a toolbar of five picture buttons followed by mail and logo entries, and a
 * status bar with a description panel and a clock. Most file actions only hand requests to a
 * Coordenador_Janelas, which reports back through its Mudou and Recentes_Mudaram signals. A
 * one-second timer and every sub-window activation call Actualizar, which refreshes the panels,
 * opens any clone the coordinator has pending and sets which actions are enabled. Arrancar has to
 * follow construction, because the toolbar stays hidden until it runs. closeEvent asks about each
 * slab window with changes before anything closes, and only then tells the coordinator to finish.
 */
#include "ui/Main.hpp"

#include "catalogue/windows/Lista_Pavimentos.hpp"
#include "core/Codificacao.hpp"
#include "core/Ficheiro_Registo.hpp"
#include "core/Procurar_Ficheiro.hpp"
#include "core/Projectos_Recentes.hpp"
#include "core/windows/FConfig_Utilizador.hpp"
#include "documents/Documentos.hpp"
#include "report/windows/Apresentacao_Janelas.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Desvanecer.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Imagens_Principal.hpp"
#include "ui/Listas_Prefabricados.hpp"
#include "ui/Menus_Principal.hpp"
#include "ui/Sobre.hpp"
#include "ui/Som_Botoes.hpp"
#include "ui/Textos_Janelas.hpp"
#include "ui/UNovaLaje.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <filesystem>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

// Messages show the box's own OK button (no button set named).
const QString Sem_Botoes;

// The maker's addresses: the program's web page (first banner of the configuration) and the mail
// of its technical department.
const QString Pagina_Omissao = QStringLiteral("http://www.orvalis.example");
// Used both as the target of the mailto link and as plain text in the message shown when no mail
// program answers.
const QString Correio_Tecnico = QStringLiteral("apoio.tecnico@orvalis.example");

} // namespace

// Without a coordinator given, the shared Coordenador_Processo is used, so coordenador_ is never
// null afterwards.
TMainForm::TMainForm(QWidget* pai, Coordenador_Janelas* coordenador)
    : QMainWindow(pai), area_(new QMdiArea(this)),
      coordenador_(coordenador != nullptr ? coordenador : &Coordenador_Processo()) {
    setWindowTitle(Qs(Titulo_Aplicacao));
    setObjectName(QStringLiteral("TMainForm"));
    // The icon of the desktop entry when the program is installed; the drawn one otherwise.
    setWindowIcon(QIcon::fromTheme(QStringLiteral("pt.orvalis.Designer"),
                                   QIcon(Desenhar_Botao(Imagem_Botao::Nova_Laje, 64))));
    // Closing hides the main window without deleting it; whoever created it keeps its lifetime.
    setAttribute(Qt::WA_DeleteOnClose, false);

    // A vertical gradient over the first 1000 px of the area; taller areas keep its end colour
    // below that.
    QLinearGradient fundo(0, 0, 0, 1000);
    fundo.setColorAt(0, QColor(92, 112, 140));
    fundo.setColorAt(1, QColor(52, 66, 88));
    area_->setBackground(fundo);
    area_->setObjectName(QStringLiteral("Area"));
    setCentralWidget(area_);

    // The order matters: the menus add the actions made by Criar_Accoes, and Actualizar at the end
    // needs the status labels and the toolbar's online actions to exist.
    Criar_Accoes();
    Criar_Menus();
    Criar_Botoes();
    Criar_Barra_Estado();

    temporizador_ = new QTimer(this);
    temporizador_->setInterval(1000);
    connect(temporizador_, &QTimer::timeout, this, &TMainForm::Actualizar);
    temporizador_->start();
    // Activating a sub-window refreshes the menus at once instead of waiting up to a second for
    // the timer.
    connect(area_, &QMdiArea::subWindowActivated, this, [this] { Actualizar(); });
    // Queued: a slab window gives its place back while it is being destroyed.
    connect(coordenador_, &Coordenador_Janelas::Mudou, this, &TMainForm::Actualizar_Menus,
            Qt::QueuedConnection);

    resize(1280, 860);
    // The first refresh fills the description and clock before the first tick arrives.
    Actualizar();
}

TMainForm::~TMainForm() {
    // The child windows go with the frame's base part, after this part's members: nothing of theirs
    // may call back into this window then.
    disconnect(area_, nullptr, this, nullptr);
    disconnect(coordenador_, nullptr, this, nullptr);
    // Stopping the timer keeps a tick from reaching Actualizar while the window is being torn
    // down.
    temporizador_->stop();
}

void TMainForm::Criar_Accoes() {
    fechar_ = new QAction(QStringLiteral("&Fechar"), this);
    fechar_->setObjectName(QStringLiteral("Fechar"));
    fechar_->setStatusTip(QStringLiteral("Fechar a laje activa sem guardar (pergunta se houver alterações)"));
    // The action only passes the request on to the coordinator; it never closes a window itself.
    connect(fechar_, &QAction::triggered, this, [this] { coordenador_->Pedir_Fecho(); });

    guardar_ = new QAction(QStringLiteral("&Guardar dados"), this);
    guardar_->setObjectName(QStringLiteral("Guardar_Dados"));
    guardar_->setStatusTip(QStringLiteral("Guardar a laje activa e fechá-la"));
    connect(guardar_, &QAction::triggered, this, [this] { coordenador_->Pedir_Gravacao(); });

    // Unlike guardar_, this action and the next one act directly on the slab in the active
    // sub-window, found by Laje_Activa, and do nothing when there is none.
    guardar_laje_ = new QAction(QStringLiteral("G&uardar"), this);
    guardar_laje_->setObjectName(QStringLiteral("Guardar"));
    guardar_laje_->setShortcut(QKeySequence::Save);
    guardar_laje_->setStatusTip(QStringLiteral("Guardar a laje activa, que fica aberta"));
    connect(guardar_laje_, &QAction::triggered, this, &TMainForm::Guardar_Laje_Activa);

    guardar_como_ = new QAction(QStringLiteral("Guardar &como..."), this);
    guardar_como_->setObjectName(QStringLiteral("Guardar_Como"));
    guardar_como_->setShortcut(QKeySequence::SaveAs);
    guardar_como_->setStatusTip(
        QStringLiteral("Guardar a laje activa noutro ficheiro, que passa a ser o seu"));
    connect(guardar_como_, &QAction::triggered, this, &TMainForm::Guardar_Laje_Activa_Como);

    fechar_todas_ = new QAction(QStringLiteral("Fechar Todas"), this);
    fechar_todas_->setObjectName(QStringLiteral("Fechar_Todas"));
    // Closes every sub-window, the list windows included; slab windows run their own closing
    // rules.
    connect(fechar_todas_, &QAction::triggered, area_, &QMdiArea::closeAllSubWindows);
}

void TMainForm::Criar_Menus() {
    // A menu entry that makes one of the program's documents and shows it in the report viewer.
    auto Item_Documento = [this](QMenu* menu, const QString& texto, const char* objecto,
                                 const char* documento) {
        // The document name is a string literal, so the captured pointer stays valid for as long
        // as the action exists.
        QAction* a =
            menu->addAction(texto, this, [this, documento] { Mostrar_Documento(this, documento, {}); });
        a->setObjectName(Qs(objecto));
        return a;
    };
    // The minimum width and padding space out the menu titles, which also carry leading blanks.
    menuBar()->setStyleSheet(QStringLiteral("QMenuBar::item { min-width: 84px; padding: 4px 8px; }"));

    QMenu* ficheiro = menuBar()->addMenu(QStringLiteral("     &Ficheiro"));
    Dimensionar_Itens(ficheiro, QSize(350, 65), 40);
    ficheiro->setToolTipsVisible(true);
    QAction* nova = ficheiro->addAction(QIcon(Desenhar_Botao(Imagem_Botao::Nova_Laje, 40)),
                                        QStringLiteral("&Nova Laje"), this, &TMainForm::Nova_Laje);
    nova->setObjectName(QStringLiteral("Nova_Laje"));
    nova->setShortcut(QKeySequence::New);
    QAction* abrir = ficheiro->addAction(QIcon(Desenhar_Botao(Imagem_Botao::Abrir_Laje, 40)),
                                         QStringLiteral("&Abrir Laje"), this, &TMainForm::Abrir_Laje);
    abrir->setObjectName(QStringLiteral("Abrir_Laje"));
    abrir->setShortcut(QKeySequence::Open);
    ficheiro->addAction(fechar_);
    ficheiro->addAction(guardar_laje_);
    ficheiro->addAction(guardar_como_);
    ficheiro->addAction(guardar_);
    ficheiro->addSeparator();
    recentes_ = ficheiro->addMenu(QStringLiteral("Projectos recentes"));
    recentes_->setObjectName(QStringLiteral("Projectos_Recentes"));
    recentes_->menuAction()->setObjectName(QStringLiteral("Menu_Projectos_Recentes"));
    Dimensionar_Itens(recentes_, QSize(250, 25), 16);
    recentes_->setToolTipsVisible(true);
    // Another copy of the program may have changed the list since it was last shown.
    connect(ficheiro, &QMenu::aboutToShow, coordenador_, &Coordenador_Janelas::Reler_Recentes);
    // The menu is filled once now and rebuilt after that whenever the coordinator reports that the
    // list changed.
    connect(coordenador_, &Coordenador_Janelas::Recentes_Mudaram, this, &TMainForm::Actualizar_Recentes);
    Actualizar_Recentes();
    ficheiro->addSeparator();
    // Sair goes through close, so it runs closeEvent's questions like the window's own close box.
    QAction* sair = ficheiro->addAction(QStringLiteral("&Sair"), this, &QWidget::close);
    sair->setObjectName(QStringLiteral("Sair"));

    QMenu* editar = menuBar()->addMenu(QStringLiteral("     &Editar"));
    Dimensionar_Itens(editar, QSize(250, 25), 16);
    // Each entry names a clipboard slot that Edicao looks up by name on whichever control has the
    // focus.
    const struct {
        const char* texto;
        const char* nome;
        QKeySequence::StandardKey tecla;
        const char* metodo;
    } edicao[] = {{"Cortar", "Cortar", QKeySequence::Cut, "cut"},
                  {"Copiar", "Copiar", QKeySequence::Copy, "copy"},
                  {"Colar", "Colar", QKeySequence::Paste, "paste"},
                  {"Seleccionar tudo", "Seleccionar_Tudo", QKeySequence::SelectAll, "selectAll"}};
    for (const auto& e : edicao) {
        const char* metodo = e.metodo;
        QAction* a = editar->addAction(Qs(e.texto), this, [this, metodo] { Edicao(metodo); });
        a->setObjectName(Qs(e.nome));
        a->setShortcut(e.tecla);
        // The focused control handles its own keys; the menu acts on it by the mouse.
        a->setShortcutContext(Qt::WidgetShortcut);
    }

    QMenu* tabelas = menuBar()->addMenu(QStringLiteral("      &Tabelas"));
    tabelas->setToolTipsVisible(true);
    Item_Documento(tabelas, QStringLiteral("Tabela de Vigotas"), "Tabela_Vigotas", "vigotas");
    tabelas
        ->addAction(QStringLiteral("Lista de Vigotas"), this,
                    [this] { Abrir_Lista_Prefabricados(Tipo_Prefabricado::Vigotas); })
        ->setObjectName(QStringLiteral("Lista_Vigotas"));
    Item_Documento(tabelas, QStringLiteral("Tabela de Abobadilhas"), "Tabela_Abobadilhas", "abobadilhas");
    tabelas
        ->addAction(QStringLiteral("Lista de Abobadilhas"), this,
                    [this] { Abrir_Lista_Prefabricados(Tipo_Prefabricado::Abobadilhas); })
        ->setObjectName(QStringLiteral("Lista_Abobadilhas"));
    tabelas
        ->addAction(QStringLiteral("Lista de Tijoleiras"), this,
                    [this] { Abrir_Lista_Prefabricados(Tipo_Prefabricado::Tijoleiras); })
        ->setObjectName(QStringLiteral("Lista_Tijoleiras"));
    tabelas->addSeparator();
    Item_Documento(tabelas, QStringLiteral("Pavimentos e Revestimentos "), "Pavimentos_Revestimentos",
                   "betonilhas");
    Item_Documento(tabelas, QStringLiteral("Tabela de Paredes"), "Tabela_Paredes", "paredes");

    QMenu* utilitarios = menuBar()->addMenu(QStringLiteral("      &Utilitários"));
    utilitarios->setToolTipsVisible(true);
    // An entry the program keeps in its menu without an action.
    utilitarios->addAction(QStringLiteral("Quadro de Lajes"))->setObjectName(QStringLiteral("Quadro_Lajes"));
    Item_Documento(utilitarios, QStringLiteral("Tabela de ferros"), "Tabela_Ferros", "tabelas");
    // Left disabled permanently, with a hint saying why.
    QAction* viro = utilitarios->addAction(QStringLiteral("Viro Betão (R)   - Betão Armado"));
    viro->setObjectName(QStringLiteral("Viro_Betao"));
    viro->setEnabled(false);
    viro->setToolTip(QStringLiteral("Nenhum programa de betão armado está configurado neste computador"));
    utilitarios->addSeparator();
    utilitarios->addAction(QStringLiteral("Dados do Utilizador"), this, &TMainForm::Dados_Utilizador)
        ->setObjectName(QStringLiteral("Dados_Utilizador"));

    QMenu* janelas = menuBar()->addMenu(QStringLiteral("      &Janelas"));
    janelas->addAction(QStringLiteral("&Em Cascata"), area_, &QMdiArea::cascadeSubWindows);
    janelas->addAction(QStringLiteral("&Horizontal"), this, [this] { Ladrilhar(true); });
    janelas->addAction(QStringLiteral("&Vertical"), this, [this] { Ladrilhar(false); });
    janelas->addAction(QStringLiteral("&Minimizar"), this, [this] {
        for (QMdiSubWindow* s : area_->subWindowList())
            s->showMinimized();
    });
    janelas->addAction(QStringLiteral("&Organizar Tudo"), this, &TMainForm::Organizar_Icones);
    janelas->addSeparator();
    janelas->addAction(fechar_todas_);

    QMenu* ajuda = menuBar()->addMenu(QStringLiteral("      &Ajuda"));
    ajuda->setToolTipsVisible(true);
    ajuda->addAction(QStringLiteral("Lajes mistas com o perfil Tarsa..."), this,
                     [this] { Abrir_Documento("Laje_Mista_Tarsa.pdf"); });
    ajuda->addAction(QStringLiteral("Ajuda em PDF..."), this, [this] { Abrir_Documento("Manual.pdf"); });
    ajuda->addSeparator();
    QAction* pagina =
        ajuda->addAction(QStringLiteral("Orvalis na Internet..."), this, [this] { Abrir_Pagina(0); });
    QAction* suporte =
        ajuda->addAction(QStringLiteral("Apoio técnico Orvalis..."), this, [this] { Abrir_Pagina(2); });
    // Every action in em_linha_ is enabled or disabled together as the connection comes and goes.
    for (QAction* a : {pagina, suporte}) {
        a->setToolTip(QStringLiteral("Só com ligação à Internet"));
        em_linha_.append(a);
    }
    ajuda->addSeparator();
    ajuda->addAction(QStringLiteral("Acerca do Orvalis Designer..."), this, &TMainForm::Sobre)
        ->setObjectName(QStringLiteral("Acerca"));
}

void TMainForm::Criar_Botoes() {
    botoes_ = new QToolBar(QStringLiteral("Botões"), this);
    botoes_->setObjectName(QStringLiteral("Botoes"));
    botoes_->setMovable(false);
    botoes_->setFloatable(false);
    botoes_->setIconSize(QSize(56, 56));
    botoes_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Estilo_Barra_Botoes(botoes_);

    struct Botao {
        const char* nome;
        const char* texto;
        const char* dica;
        Imagem_Botao imagem;
    };
    som_ = new Som_Botoes(this);
    // The fifth name is in lower case, and the lookup further down must use exactly that spelling.
    const Botao definicoes[5] = {
        {"Botao1", "Nova Laje", "Nova Laje,,  criar um ficheiro para um cálculo novo",
         Imagem_Botao::Nova_Laje},
        {"Botao2", "Abrir Laje", "Abrir Laje, abrir ficheiro de disco ou em rede ( ficheiro existente )...",
         Imagem_Botao::Abrir_Laje},
        {"Botao3", "Pavimentos",
         "Pavimentos,  ver lista de pavimentos com dados mecânicos e de dimensionamento...",
         Imagem_Botao::Pavimentos},
        {"Botao4", "Documentação",
         "Documentação técnica, ver documentos em formato pdf com informações das lajes...",
         Imagem_Botao::Documentacao},
        {"botao5", "Informações", "Informações, ver dados mecânicos das  lajes ...",
         Imagem_Botao::Informacoes},
    };
    for (const Botao& b : definicoes) {
        QIcon icone;
        // The normal picture is used at rest, and the highlighted one when the button is hovered
        // or pressed.
        icone.addPixmap(Desenhar_Botao(b.imagem, 112), QIcon::Normal, QIcon::Off);
        icone.addPixmap(Desenhar_Botao(b.imagem, 112, true), QIcon::Active, QIcon::Off);
        icone.addPixmap(Desenhar_Botao(b.imagem, 112, true), QIcon::Selected, QIcon::Off);
        QAction* a = botoes_->addAction(icone, Qs(b.texto));
        a->setObjectName(Qs(b.nome));
        a->setToolTip(Qs(b.dica));
        a->setStatusTip(Qs(b.dica));
        // The click first, then the button's own action.
        connect(a, &QAction::triggered, som_, &Som_Botoes::Tocar);
    }
    // Buttons are found again by object name; a null result would make connect fail and leave that
    // button silent.
    connect(botoes_->findChild<QAction*>(QStringLiteral("Botao1")), &QAction::triggered, this,
            &TMainForm::Nova_Laje);
    connect(botoes_->findChild<QAction*>(QStringLiteral("Botao2")), &QAction::triggered, this,
            &TMainForm::Abrir_Laje);
    // The documentation button opens Manual.pdf and the information button opens the other help
    // PDF.
    connect(botoes_->findChild<QAction*>(QStringLiteral("Botao4")), &QAction::triggered, this,
            [this] { Abrir_Documento("Manual.pdf"); });
    connect(botoes_->findChild<QAction*>(QStringLiteral("botao5")), &QAction::triggered, this,
            [this] { Abrir_Documento("Laje_Mista_Tarsa.pdf"); });
    connect(botoes_->findChild<QAction*>(QStringLiteral("Botao3")), &QAction::triggered, this,
            &TMainForm::Abrir_Lista_Pavimentos);

    // At the right: the mail picture and the program's logo, both for the maker, on line only.
    auto* mola = new QWidget(botoes_);
    mola->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    botoes_->addWidget(mola);
    QAction* correio =
        botoes_->addAction(QIcon(Desenhar_Botao(Imagem_Botao::Correio, 112)), QStringLiteral("e-Mail"));
    correio->setObjectName(QStringLiteral("Correio"));
    correio->setToolTip(QStringLiteral("Pedir informações via e-Mail   ..."));
    correio->setStatusTip(correio->toolTip());
    connect(correio, &QAction::triggered, this, &TMainForm::Enviar_Correio);
    em_linha_.append(correio);

    QPixmap marca;
    const std::string logo1 = Var_Global().Ficheiro_Logo1;
    // An empty logo name, a file that cannot be found or a file that fails to load all leave marca
    // null, and the drawn 256 x 96 mark is used instead.
    if (!logo1.empty()) {
        const fs::path encontrado = Procurar_Ficheiro(logo1);
        if (!encontrado.empty()) marca.load(Qs_Caminho(encontrado));
    }
    if (marca.isNull()) marca = Desenhar_Marca(256, 96);
    // A flat push button: the bar gives its own icon size only to tool buttons.
    auto* logo = new QPushButton(botoes_);
    logo->setObjectName(QStringLiteral("Logo_Fabricante"));
    logo->setFlat(true);
    logo->setIcon(QIcon(marca));
    logo->setIconSize(QSize(200, 75));
    logo->setCursor(Qt::PointingHandCursor);
    logo->setToolTip(QStringLiteral("Orvalis na Internet..."));
    logo->setStatusTip(logo->toolTip());
    connect(logo, &QPushButton::clicked, this, [this] { Abrir_Pagina(0); });
    // The bar wraps the push button in an action, and disabling that action disables the logo when
    // offline.
    QAction* pagina = botoes_->addWidget(logo);
    em_linha_.append(pagina);

    addToolBar(Qt::TopToolBarArea, botoes_);
    botoes_->setVisible(false); // shown once the splash closes
    // Sets the starting state of the online-only actions before the first tick.
    Actualizar_Em_Linha();
}

void TMainForm::Criar_Barra_Estado() {
    // Panel 0 (the status bar's own messages and hints) takes the width left by panels 1 and 2.
    descricao_ = new QLabel(this);
    descricao_->setObjectName(QStringLiteral("Descricao"));
    descricao_->setFrameShape(QFrame::StyledPanel);
    descricao_->setContentsMargins(6, 0, 6, 0);
    relogio_ = new QLabel(this);
    relogio_->setObjectName(QStringLiteral("Relogio"));
    relogio_->setFrameShape(QFrame::StyledPanel);
    relogio_->setAlignment(Qt::AlignCenter);
    // 110 px leaves room for a clock such as "| 14:05:09 |".
    relogio_->setMinimumWidth(110);
    statusBar()->addPermanentWidget(descricao_);
    statusBar()->addPermanentWidget(relogio_);
}

QString TMainForm::Texto_Descricao() const {
    return QStringLiteral(" Dimensionamento de Lajes Mistas com chapa colaborante ");
}

QString TMainForm::Texto_Relogio() const {
    return QStringLiteral("| ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) +
           QStringLiteral(" |");
}

void TMainForm::Arrancar(bool com_apresentacao) {
    // Starts the coordinator first, so the refresh below already reads its state.
    coordenador_->Arrancar();
    botoes_->setVisible(true);
    Actualizar();
    // The splash shows over a window that already takes input: it goes by itself, or at the
    // user's first click or key wherever it is.
    if (com_apresentacao) {
        apresentacao_ = new TSobre(Modo_Sobre::Apresentacao, this);
        // The splash deletes itself once it closes; closeEvent closes it only if it is still
        // there.
        apresentacao_->setAttribute(Qt::WA_DeleteOnClose);
        apresentacao_->setModal(false);
        apresentacao_->show();
    }
}

QWidget* TMainForm::Apresentacao() const {
    return apresentacao_.data();
}

int TMainForm::Janelas_Filhas() const {
    // Counts every sub-window, list windows included.
    return static_cast<int>(area_->subWindowList().size());
}

void TMainForm::Actualizar() {
    descricao_->setText(Texto_Descricao());
    relogio_->setText(Texto_Relogio());
    // A clone asked for elsewhere is opened on the next tick or activation, so it waits at most
    // about a second.
    if (coordenador_->Clone_Pendente()) Criar_Clone();
    Actualizar_Menus();
    Actualizar_Em_Linha();
}

void TMainForm::Actualizar_Menus() {
    // One Guardar flag drives all three save actions, so they are always enabled together.
    const Estado_Menus e = coordenador_->Menus(Janelas_Filhas());
    fechar_->setEnabled(e.Fechar);
    guardar_->setEnabled(e.Guardar);
    guardar_laje_->setEnabled(e.Guardar);
    guardar_como_->setEnabled(e.Guardar);
    fechar_todas_->setEnabled(e.Fechar_Todas);
}

void TMainForm::Actualizar_Em_Linha() {
    // Checked on every tick, so the online actions follow the connection state within a second.
    const bool em_linha = Computador_Em_Linha();
    for (QAction* a : em_linha_)
        a->setEnabled(em_linha);
}

QMdiSubWindow* TMainForm::Abrir_Janela_Laje(Abertura_Laje abertura, const fs::path& ficheiro) {
    QThread::msleep(30);
    // An empty path sends only the kind of opening; otherwise the file is passed on instead.
    if (ficheiro.empty())
        coordenador_->Pedir_Janela_Laje(abertura);
    else
        coordenador_->Pedir_Janela_Laje(ficheiro);
    // A new record from the settings of this moment (today's date, working folder, manufacturer).
    const Registo_Laje registo = Registo_Laje_Novo(Parametros_Registo_Novo_De(Var_Global(), Data_De_Hoje()));
    const QString rotulo = Qs(Rotulo_Caminho_Novo(registo.Ficheiro.Utf8()));
    // Built without a parent, because addSubWindow puts it inside its frame.
    auto* laje = new TForm_NovaLaje(registo, rotulo, nullptr, coordenador_);
    laje->setAttribute(Qt::WA_DeleteOnClose);
    // Without a factory set, the slab keeps whatever dialogs it has by default.
    if (dialogos_laje_) laje->Definir_Dialogos(dialogos_laje_());
    QMdiSubWindow* janela = area_->addSubWindow(laje);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    // The first slab goes to the area's top-left corner; later ones go wherever the area places
    // them.
    if (Janelas_Filhas() == 1) janela->move(0, 0);
    janela->show();
    // The new window is the one the file menu acts on.
    area_->setActiveSubWindow(janela);
    Actualizar();
    return janela;
}

void TMainForm::Nova_Laje() {
    Abrir_Janela_Laje(Abertura_Laje::Nova);
}

void TMainForm::Abrir_Laje() {
    Abrir_Janela_Laje(Abertura_Laje::Ficheiro);
}

void TMainForm::Criar_Clone() {
    Abrir_Janela_Laje(Abertura_Laje::Clone);
}

void TMainForm::Abrir_Projecto(const fs::path& ficheiro) {
    std::error_code erro;
    const fs::path absoluto = fs::absolute(ficheiro, erro);
    // If making the path absolute fails, the path as given is used; both are normalised lexically,
    // so "/p/q/../r.x" becomes "/p/r.x".
    Abrir_Janela_Laje(Abertura_Laje::Ficheiro, (erro ? ficheiro : absoluto).lexically_normal());
}

void TMainForm::Abrir_Projectos(const std::vector<fs::path>& ficheiros) {
    for (const fs::path& f : ficheiros)
        Abrir_Projecto(f);
}

void TMainForm::Abrir_Recente(const fs::path& ficheiro) {
    std::error_code erro;
    // The error_code form keeps a missing or unreadable file from throwing.
    if (!fs::is_regular_file(ficheiro, erro)) {
        coordenador_->Retirar_Recente(ficheiro);
        Dialogo(QStringLiteral("Projectos recentes"),
                QStringLiteral("O ficheiro %1 já não existe; foi retirado da lista de projectos recentes.")
                    .arg(Qs(Caminho_Entre_Aspas(ficheiro))),
                Sem_Botoes, QStringLiteral("TWarning"), this);
        return;
    }
    Abrir_Projecto(ficheiro);
}

void TMainForm::Actualizar_Recentes() {
    // The menu is rebuilt from nothing, so stale entries never stay behind.
    recentes_->clear();
    const auto& lista = coordenador_->Recentes().Lista();
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const fs::path ficheiro = lista[i];
        QAction* a = recentes_->addAction(Qs(Texto_Item_Recente(i, ficheiro)), this,
                                          [this, ficheiro] { Abrir_Recente(ficheiro); });
        // Actions are named from 1 (Recente_1, Recente_2...) while Texto_Item_Recente gets the
        // index from 0.
        a->setObjectName(QStringLiteral("Recente_%1").arg(i + 1));
        a->setToolTip(Qs_Caminho(ficheiro));
        a->setStatusTip(Qs_Caminho(ficheiro));
    }
    recentes_->addSeparator();
    recentes_->addAction(QStringLiteral("Limpar lista"), coordenador_, &Coordenador_Janelas::Limpar_Recentes)
        ->setObjectName(QStringLiteral("Limpar_Recentes"));
    // With an empty list the whole submenu is disabled, its clear entry included.
    recentes_->menuAction()->setEnabled(!lista.empty());
}

void TMainForm::Lista_Catalogo_Fechada() {
    // Gives the list's place back, so another list may be opened.
    coordenador_->Catalogos().Fechar();
}

QMdiSubWindow* TMainForm::Abrir_Lista_Pavimentos() {
    // At most three open: a fourth request does nothing.
    if (!Catalogos().Abrir()) return nullptr;
    auto* lista = new TLista_Pavimentos;
    connect(lista, &TLista_Pavimentos::Fechada, this, &TMainForm::Lista_Catalogo_Fechada);
    QMdiSubWindow* janela = area_->addSubWindow(lista);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->setWindowIcon(QIcon(Desenhar_Botao(Imagem_Botao::Pavimentos, 32)));
    // Wide enough for the picture and several cards of a strip, within the frame; each further
    // list a little lower and to the right, so the ones below stay reachable.
    const int desvio = 24 * (Catalogos().Abertos() - 1);
    const QSize livre = area_->viewport()->size() - QSize(desvio, desvio);
    // The size fills the room that is left, clamped between 480 x 320 and 1500 x 800. A 1200 x 700
    // viewport with the second list gives 1176 x 676, while a 400 x 300 viewport still gets 480 x
    // 320.
    janela->resize(std::max(480, std::min(livre.width(), 1500)),
                   std::max(320, std::min(livre.height(), 800)));
    janela->move(desvio, desvio);
    janela->show();
    Actualizar();
    return janela;
}

void TMainForm::Abrir_Lista_Prefabricados(Tipo_Prefabricado tipo) {
    auto* lista = new TLista_Prefabricados(tipo);
    // A click on an item prints that piece's sheet.
    const char* documento = tipo == Tipo_Prefabricado::Vigotas       ? "vigota"
                            : tipo == Tipo_Prefabricado::Abobadilhas ? "abobadilha"
                                                                     : "tijoleira";
    connect(lista, &TLista_Prefabricados::Item_Escolhido, this, [this, documento](int numero) {
        Pedido_Documento pedido;
        pedido.Item = numero;
        Mostrar_Documento(this, documento, pedido);
    });
    // No frame: the list draws its own title strip and close picture.
    QMdiSubWindow* janela = area_->addSubWindow(lista, Qt::FramelessWindowHint);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    // Fits the frame around the list's fixed size before it is placed.
    janela->adjustSize();
    // In the middle of the area, where it does not hide the slab windows' corners.
    janela->show(); // before the move: showing lets the area place the window its own way
    // Centres the window in the viewport: with 1000 x 700 free and a 640 x 300 window it goes to
    // (180, 200). std::max keeps the corner on screen when the window is larger than the area.
    const QSize livre = area_->viewport()->size() - janela->size();
    janela->move(std::max(0, livre.width() / 2), std::max(0, livre.height() / 2));
    // Fades the frame in, since the list was already shown before it was moved.
    Aparecer(janela);
    Actualizar();
}

void TMainForm::Abrir_Documento(const char* nome) {
    const fs::path caminho = fs::path(Var_Global().Caminho_Ajuda) / nome;
    // The look-up gives back the path asked for when nothing matches: only a file that is there
    // opens.
    const fs::path encontrado = Procurar_Ficheiro(caminho);
    std::error_code erro;
    if (encontrado.empty() || !fs::is_regular_file(encontrado, erro)) {
        Dialogo(QStringLiteral("Ajuda"), QStringLiteral("Falta o Ficheiro ") + Qs_Caminho(caminho),
                Sem_Botoes, QStringLiteral("TErro"), this);
        return;
    }
    // A file URL needs an absolute path; a false return means the system has no program for that
    // file.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(Qs_Caminho(fs::absolute(encontrado)))))
        Dialogo(QStringLiteral("Ajuda"),
                QStringLiteral("Não há neste computador um programa para abrir ") + Qs_Caminho(encontrado),
                Sem_Botoes, QStringLiteral("TErro"), this);
}

void TMainForm::Abrir_Pagina(int banner) {
    // Offline, nothing happens at all, not even a message.
    if (!Computador_Em_Linha()) return;
    const auto& banners = Var_Global().I_Banner;
    QString endereco;
    if (banner >= 0 && banner < static_cast<int>(banners.size()))
        endereco = Qs_Win1252(banners[static_cast<std::size_t>(banner)].Endereco);
    if (endereco.isEmpty()) endereco = Pagina_Omissao;
    QDesktopServices::openUrl(QUrl(endereco));
}

void TMainForm::Enviar_Correio() {
    if (!Computador_Em_Linha()) return;
    // Passing openUrl in through the function lets Escrever_Ao_Fabricante run with any other
    // opener given to it.
    Escrever_Ao_Fabricante([](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

QString TMainForm::Endereco_Correio() {
    return Correio_Tecnico;
}

void TMainForm::Escrever_Ao_Fabricante(const std::function<bool(const QUrl&)>& abrir) {
    const QUrl url(QStringLiteral("mailto:") + Correio_Tecnico +
                   QStringLiteral("?subject=Pedido de informações - Orvalis Designer"));
    // A true return means a mail program took the link, and no box is shown.
    if (abrir(url)) return;
    // No mail program took the message: the address, to be copied into whatever the user writes
    // with.
    QMessageBox caixa(QMessageBox::Information, QStringLiteral("Pedir informações via e-Mail"),
                      QStringLiteral("Nenhum programa de correio electrónico respondeu neste computador.\n\n"
                                     "Escreva ao departamento técnico para o endereço abaixo (pode "
                                     "seleccioná-lo e copiá-lo):\n\n") +
                          Correio_Tecnico,
                      QMessageBox::Ok, this);
    caixa.setObjectName(QStringLiteral("Correio_Sem_Programa"));
    // Selectable text lets the user copy the address out of the box.
    caixa.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    caixa.exec();
}

TForm_NovaLaje* TMainForm::Laje_Activa() const {
    QMdiSubWindow* actual = area_->currentSubWindow();
    // Null when there is no active sub-window or when the active one holds something other than a
    // slab, such as a list.
    return actual != nullptr ? qobject_cast<TForm_NovaLaje*>(actual->widget()) : nullptr;
}

void TMainForm::Guardar_Laje_Activa() {
    if (TForm_NovaLaje* laje = Laje_Activa()) laje->Guardar();
}

void TMainForm::Guardar_Laje_Activa_Como() {
    if (TForm_NovaLaje* laje = Laje_Activa()) laje->Guardar_Como();
}

void TMainForm::Definir_Dialogos_Laje(std::function<std::unique_ptr<Dialogos_Laje>()> fabrica) {
    // Stored here and called again for each slab window opened afterwards.
    dialogos_laje_ = std::move(fabrica);
}

void TMainForm::Dados_Utilizador() {
    // A modal dialog on the stack: exec blocks until it closes, and the dialog is destroyed on
    // return.
    TFConfig_Utilizador janela(this);
    janela.exec();
}

void TMainForm::Sobre() {
    TSobre sobre(Modo_Sobre::Sobre, this);
    sobre.exec();
}

void TMainForm::Edicao(const char* metodo) {
    // The clipboard slot of the focused control (line edits, text editors...), when it has one.
    QWidget* w = QApplication::focusWidget();
    if (w == nullptr) return;
    // The method name becomes a signature, "copy" becoming "copy()", so only controls that declare
    // a slot or invokable with no arguments of that name are called; others ignore the entry.
    const QByteArray assinatura = QByteArray(metodo) + "()";
    if (w->metaObject()->indexOfMethod(assinatura.constData()) >= 0) QMetaObject::invokeMethod(w, metodo);
}

void TMainForm::Ladrilhar(bool horizontal) {
    QList<QMdiSubWindow*> janelas;
    // Windows of a fixed size (the list windows) stay where they are.
    for (QMdiSubWindow* s : area_->subWindowList())
        if (!s->isMinimized() &&
            (s->widget() == nullptr || s->widget()->minimumSize() != s->widget()->maximumSize()))
            janelas.append(s);
    const QSize tamanho = area_->viewport()->size();
    // The tiling rule returns one rectangle per chosen window, worked out from the viewport size
    // and the direction.
    const auto pedacos =
        Ladrilhar_Janelas(static_cast<int>(janelas.size()), tamanho.width(), tamanho.height(), horizontal);
    for (std::size_t i = 0; i < pedacos.size(); ++i) {
        QMdiSubWindow* s = janelas[static_cast<qsizetype>(i)];
        // showNormal first, so a maximised window takes the new geometry.
        s->showNormal();
        s->setGeometry(pedacos[i].X, pedacos[i].Y, pedacos[i].Largura, pedacos[i].Altura);
    }
}

void TMainForm::Organizar_Icones() {
    // Minimised windows in a row along the bottom of the area.
    int x = 0;
    // Each minimised window is set on the bottom edge; x grows by each window's width, so two 160
    // px wide windows go to x = 0 and x = 160, and the row never wraps.
    const int fundo = area_->viewport()->height();
    for (QMdiSubWindow* s : area_->subWindowList()) {
        if (!s->isMinimized()) continue;
        s->move(x, fundo - s->height());
        x += s->width();
    }
}

void TMainForm::closeEvent(QCloseEvent* evento) {
    // Once terminating has begun, any later close is accepted without asking again.
    if (a_terminar_) {
        evento->accept();
        return;
    }
    // Every slab window with unsaved changes is asked about in turn, shown in front while it is.
    // "Cancelar" (or a save given up) stops the program from ending and closes nothing; the ones
    // already answered stay open too, the saved ones with their project written.
    const QList<QMdiSubWindow*> janelas = area_->subWindowList();
    for (QMdiSubWindow* s : janelas) {
        auto* laje = qobject_cast<TForm_NovaLaje*>(s->widget());
        if (laje == nullptr || !laje->Estado().Perguntar_Ao_Fechar()) continue;
        area_->setActiveSubWindow(s);
        // A false return means the user cancelled or a save was abandoned: the program keeps
        // running and nothing closes.
        if (!laje->Preparar_Fecho()) {
            evento->ignore();
            return;
        }
    }
    // Nothing left to save: every child window goes now, without fading out.
    for (QMdiSubWindow* s : janelas) {
        if (auto* laje = qobject_cast<TForm_NovaLaje*>(s->widget()))
            laje->Fechar_Ja();
        else
            s->close();
    }
    // A window that refused to close is still shown.
    const auto restantes = area_->subWindowList();
    const auto abertas = std::count_if(restantes.begin(), restantes.end(),
                                       [](const QMdiSubWindow* s) { return s->isVisible(); });
    // Pode_Terminar decides from the number of windows still visible.
    if (!Pode_Terminar(static_cast<int>(abertas))) {
        evento->ignore();
        return;
    }
    // The coordinator is told first; then the flag, the stopped timer and the splash closing keep
    // anything from running after it.
    coordenador_->Terminar();
    a_terminar_ = true;
    temporizador_->stop();
    if (apresentacao_) apresentacao_->close();
    evento->accept();
}

} // namespace orvalis
