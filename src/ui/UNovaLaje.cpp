#include "ui/UNovaLaje.hpp"

#include "analysis/Codigos_Configuracao.hpp"
#include "analysis/Resumo_Resultados.hpp"
#include "analysis/windows/Paineis_Lista.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/Dados_Informativos.hpp"
#include "core/UN_Funcoes.hpp"
#include "core/UN_VarGlobal.hpp"
#include "ui/Desvanecer.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Imagem_Empacotada.hpp"
#include "ui/Painel_Resultados.hpp"
#include "ui/UDadosGeometricos.hpp"
#include "ui/UDadosInformativos.hpp"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

const QString Texto_Proxima_Versao = QStringLiteral("Disponível numa próxima versão");

QString Qs(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
QString Qs(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QColor Cor_Bgr(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                  static_cast<int>((bgr >> 16) & 0xFFu));
}

// "Description|*.ext" as the file dialogs want it: "Description (*.ext)".
QString Filtro_Qt(std::string_view filtro) {
    const QString f = Qs(filtro);
    const qsizetype barra = f.indexOf(QLatin1Char('|'));
    if (barra < 0) return f;
    return f.left(barra) + QStringLiteral(" (") + f.mid(barra + 1) + QLatin1Char(')');
}

fs::path Caminho_De(const QString& texto) {
    return fs::path(texto.toStdString());
}

// The file dialogs and questions of a real window.
class Dialogos_Janela : public Dialogos_Laje {
public:
    explicit Dialogos_Janela(QWidget* pai) : pai_(pai) {}

    std::optional<fs::path> Escolher_Abrir(const fs::path& pasta) override {
        const QString f = QFileDialog::getOpenFileName(pai_, Qs(Titulo_Abrir_Laje), Qs(pasta.string()),
                                                       Filtro_Qt(Filtro_Abrir_Laje));
        if (f.isEmpty()) return std::nullopt;
        return Caminho_De(f);
    }

    std::optional<fs::path> Escolher_Ficheiro(const fs::path& pasta) override {
        QFileDialog d(pai_, Qs(Titulo_Guardar_Laje), Qs(pasta.string()), Filtro_Qt(Filtro_Guardar_Laje));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(QStringLiteral("Orvalis"));
        // The overwrite question is the program's own.
        d.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
        return Caminho_De(d.selectedFiles().front());
    }

    int Perguntar(const Pedido_Dialogo& pedido) override {
        QFont fonte(QStringLiteral("Verdana"), 9, QFont::Bold);
        const QString botoes = pedido.Botoes == T_Botoes::BSIM_NAO ? QStringLiteral("BSIM_NAO")
                                                                   : QStringLiteral("BSIM_NAO_CANCELAR");
        const QString tipo = pedido.Tipo == T_Tipo::TInformacao ? QStringLiteral("TInformacao")
                                                                : QStringLiteral("TConfirmacao");
        return Dialogo(Qs(pedido.Titulo), Qs(pedido.Mensagem), fonte, botoes, tipo, Cor_Bgr(pedido.Cor_Fundo),
                       pai_);
    }

    void Avisar(const QString& titulo, const QString& mensagem) override {
        Dialogo(titulo, mensagem, QString(), QStringLiteral("TErro"), pai_);
    }

private:
    QWidget* pai_;
};

// A label that acts when clicked (the page labels open their editing window).
class Rotulo_Clique : public QLabel {
public:
    Rotulo_Clique(const QString& texto, QWidget* pai, std::function<void()> accao)
        : QLabel(texto, pai), accao_(std::move(accao)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && isEnabled() && rect().contains(e->position().toPoint()) &&
            accao_)
            accao_();
    }

private:
    std::function<void()> accao_;
};

// A label that acts on a double click (path label, configuration picture).
class Rotulo_Duplo : public QLabel {
public:
    Rotulo_Duplo(QWidget* pai, std::function<void()> accao) : QLabel(pai), accao_(std::move(accao)) {}

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && accao_) accao_();
    }

private:
    std::function<void()> accao_;
};

// An item of the "Dados" menu, drawn by the program: 250 x 56 pixels.
class Item_Menu_Dados : public QWidget {
public:
    Item_Menu_Dados(const QString& legenda, const QString& sigla, QWidget* pai)
        : QWidget(pai), legenda_(legenda), sigla_(sigla) {
        setFixedSize(250, 56);
        setMouseTracking(true);
        setAttribute(Qt::WA_Hover, true);
    }
    std::function<void()> Ao_Clicar;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        const bool activo = isEnabled();
        const bool sobre = activo && underMouse();
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, sobre ? QColor(214, 230, 245) : QColor(250, 250, 250));
        g.setColorAt(1, sobre ? QColor(170, 200, 230) : QColor(226, 226, 226));
        p.fillRect(rect(), g);
        p.setPen(QColor(190, 190, 190));
        p.drawLine(0, height() - 1, width(), height() - 1);
        // The item's badge, then its caption.
        const QRect marca(10, 10, 36, 36);
        p.setPen(Qt::NoPen);
        p.setBrush(activo ? QColor(31, 78, 121) : QColor(160, 160, 160));
        p.drawRoundedRect(marca, 6, 6);
        QFont f(QStringLiteral("Verdana"));
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(marca, Qt::AlignCenter, sigla_);
        f.setPixelSize(13);
        p.setFont(f);
        p.setPen(activo ? QColor(20, 20, 20) : QColor(150, 150, 150));
        p.drawText(QRect(58, 0, width() - 62, height()), Qt::AlignVCenter | Qt::AlignLeft, legenda_);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (isEnabled() && rect().contains(e->position().toPoint()) && Ao_Clicar) Ao_Clicar();
    }
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }

private:
    QString legenda_, sigla_;
};

QLabel* Valor(QWidget* pai) {
    auto* l = new QLabel(pai);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setStyleSheet(QStringLiteral("QLabel { color: #10305a; font-weight: bold; }"));
    return l;
}

const char* const Estilo_Lateral =
    "QToolButton { border: 1px solid #7f98b3; border-radius: 5px; color: white; font: bold 8pt 'Verdana';"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4f7fae, stop:1 #1f4e79); padding: 4px; }"
    "QToolButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6d9bc3, stop:1 "
    "#2f5f8f); }"
    "QToolButton:checked { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffd76a, stop:1 "
    "#e0a020);"
    " color: #202020; border-color: #a07010; }"
    "QToolButton:disabled { background: #b8c2cc; color: #eef2f6; border-color: #a0a8b0; }";

} // namespace

// ---------------------------------------------------------------------------------------------

TForm_NovaLaje::TForm_NovaLaje(const Registo_Laje& registo, const QString& rotulo_caminho, QWidget* pai)
    : QWidget(pai), registo_(registo), ficheiro_(fs::path(Var_Global().Caminho_Trabalho)),
      dialogos_(std::make_unique<Dialogos_Janela>(this)), dim_(std::make_unique<TDimObject>()),
      tipo_(std::make_unique<TPavimento>(registo.Solucao_Textos)) {
    setWindowTitle(QStringLiteral("Gestor de laje"));
    setAttribute(Qt::WA_DeleteOnClose, true);
    Var_Global().Laje_Aberta = true;
    numero_fabricante_ = registo_.Fabricante_Numero;
    fabricante_curto_ = Nome_Fabricante_Curto(registo_.Fabricante_Nome.Ver());
    // The slab-type list opens on the entry of the slab's own code.
    const Posicao_Lista pos = Posicao_Do_Codigo(registo_.Codigo_Configuracao);
    linha_lista_ = pos.Linha;
    coluna_lista_ = pos.Coluna;
    codigo_lista_ = registo_.Codigo_Configuracao;

    auto* barra = new QWidget(this);
    auto* barra_layout = new QHBoxLayout(barra);
    barra_layout->setContentsMargins(4, 2, 4, 2);
    auto* dados = new QToolButton(barra);
    dados->setObjectName(QStringLiteral("Dados"));
    dados->setText(QStringLiteral("Dados"));
    dados->setPopupMode(QToolButton::InstantPopup);
    dados->setToolButtonStyle(Qt::ToolButtonTextOnly);
    dados->setMenu(Criar_Menu_Dados());
    dados->setMinimumWidth(80);
    caminho_ = new Rotulo_Duplo(barra, [this] { Guardar_Como(); });
    caminho_->setObjectName(QStringLiteral("Caminho"));
    caminho_->setText(rotulo_caminho);
    caminho_->setToolTip(
        QStringLiteral("Duplo Click para Alterar nome do Ficheiro de Dados ou Guardar como..."));
    caminho_->setStyleSheet(QStringLiteral("QLabel { color: #303030; font: 8pt 'Verdana'; }"));
    caminho_->setMinimumWidth(100);
    caminho_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    barra_layout->addWidget(dados);
    barra_layout->addSpacing(8);
    barra_layout->addWidget(caminho_, 1);

    paginas_ = new QTabWidget(this);
    paginas_->setObjectName(QStringLiteral("Paginas"));
    paginas_->addTab(Criar_Pagina_Setup(), QStringLiteral("Setup"));
    paginas_->addTab(Criar_Pagina_Forma(), QStringLiteral("Forma da Laje"));
    paginas_->addTab(Criar_Pagina_Geometria(), QStringLiteral("Dados Geométricos"));
    paginas_->addTab(Criar_Pagina_Cargas(), QStringLiteral("Carregamentos"));
    paginas_->addTab(Criar_Pagina_Dimensionamento(), QStringLiteral("Dimensionamento"));
    paginas_->addTab(Criar_Pagina_Resultados(), QStringLiteral("Resultados"));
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
    layout->addWidget(barra);
    layout->addWidget(corpo_, 1);
    layout->addStretch(); // keeps the title and path line together when rolled up

    relogio_ = new QTimer(this);
    relogio_->setInterval(1000);
    connect(relogio_, &QTimer::timeout, this, &TForm_NovaLaje::Verificar_Pedidos);
    relogio_->start();
    rolar_ = new QTimer(this);
    rolar_->setInterval(Intervalo_Enrolar_ms);
    connect(rolar_, &QTimer::timeout, this, &TForm_NovaLaje::Passo_Rolar);

    Carregar_Imagens();
    Actualizar_Paginas();
    resize(980, 580);
}

TForm_NovaLaje::~TForm_NovaLaje() {
    Configuracao_Global& cfg = Var_Global();
    cfg.Laje_Aberta = false;
    if (cfg.Contador_Lajes > 0) --cfg.Contador_Lajes;
}

void TForm_NovaLaje::Definir_Dialogos(std::unique_ptr<Dialogos_Laje> dialogos) {
    if (dialogos) dialogos_ = std::move(dialogos);
}

QString TForm_NovaLaje::Texto_Caminho() const {
    return caminho_->text();
}

// ---------------------------------------------------------------------------------------------
// Building the window

QWidget* TForm_NovaLaje::Criar_Titulo() {
    titulo_ = new QWidget(this);
    titulo_->setObjectName(QStringLiteral("Titulo"));
    titulo_->setAttribute(Qt::WA_StyledBackground, true);
    titulo_->setStyleSheet(QStringLiteral("#Titulo { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                          "stop:0 #163a5c, stop:0.6 #2f6a9f, stop:1 #8fb4d6); }"));
    titulo_->setFixedHeight(40);
    titulo_->installEventFilter(this);
    titulo_->setCursor(Qt::SizeAllCursor);
    auto* l = new QHBoxLayout(titulo_);
    l->setContentsMargins(10, 2, 6, 2);
    titulo_texto_ = new QLabel(titulo_);
    titulo_texto_->setStyleSheet(QStringLiteral("QLabel { color: white; font: bold 12pt 'Verdana'; }"));
    titulo_texto_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    l->addWidget(titulo_texto_, 1);
    const QString estilo = QStringLiteral(
        "QToolButton { color: white; font: bold 9pt 'Verdana'; border: 1px solid #c0d4e8; border-radius: 3px;"
        " background: rgba(255,255,255,40); min-width: 28px; min-height: 22px; }"
        "QToolButton:hover { background: rgba(255,255,255,90); }");
    botao_enrolar_ = new QToolButton(titulo_);
    botao_enrolar_->setObjectName(QStringLiteral("Enrolar"));
    botao_enrolar_->setText(QStringLiteral("^^"));
    botao_enrolar_->setToolTip(QStringLiteral("Minimizar o tamanho da janela.."));
    botao_desenrolar_ = new QToolButton(titulo_);
    botao_desenrolar_->setObjectName(QStringLiteral("Desenrolar"));
    botao_desenrolar_->setText(QStringLiteral("VV"));
    botao_desenrolar_->setToolTip(QStringLiteral("Abrir a janela na totalidade"));
    botao_desenrolar_->setVisible(false);
    auto* fechar = new QToolButton(titulo_);
    fechar->setObjectName(QStringLiteral("Fechar"));
    fechar->setText(QStringLiteral("X"));
    fechar->setToolTip(QStringLiteral("Fechar o projecto da laje e guardar..."));
    for (QToolButton* b : {botao_enrolar_, botao_desenrolar_, fechar}) {
        b->setStyleSheet(estilo);
        b->setCursor(Qt::ArrowCursor);
        l->addWidget(b);
    }
    connect(botao_enrolar_, &QToolButton::clicked, this, &TForm_NovaLaje::Enrolar);
    connect(botao_desenrolar_, &QToolButton::clicked, this, &TForm_NovaLaje::Desenrolar);
    connect(fechar, &QToolButton::clicked, this, &TForm_NovaLaje::Guardar_E_Fechar);
    return titulo_;
}

QWidget* TForm_NovaLaje::Criar_Barra_Lateral() {
    auto* barra = new QFrame(this);
    barra->setObjectName(QStringLiteral("Barra_Lateral"));
    barra->setFixedWidth(118);
    barra->setStyleSheet(QString::fromLatin1(Estilo_Lateral));
    auto* l = new QVBoxLayout(barra);
    l->setContentsMargins(0, 22, 4, 0);
    l->setSpacing(6);
    lateral_ = new QButtonGroup(barra);
    lateral_->setExclusive(true);

    struct Botao {
        const char* Nome;
        QString Texto, Dica;
        std::function<void()> Accao;
        bool Activo;
    };
    const Botao botoes[] = {
        {"Lateral_Setup", QStringLiteral("Dados\nInformativos"),
         QStringLiteral("Opções de Cálculo e Dimensionamento"),
         [this] {
             Mostrar_Pagina(Separador_Setup);
             Abrir_Dados_Informativos();
         },
         true},
        {"Lateral_Geometria", QStringLiteral("Geometria"), QStringLiteral("Geometria da Laje"),
         [this] {
             Mostrar_Pagina(Separador_Geometria);
             Abrir_Dados_Geometricos();
         },
         true},
        {"Lateral_Cargas",
         QStringLiteral("Cargas"),
         QStringLiteral("Introdução de Carregamentos"),
         {},
         false},
        {"Lateral_Calculo", QStringLiteral("Cálculo"), QStringLiteral("Ver Resultados e  Dados "), {}, false},
        {"Lateral_Clone", QStringLiteral("Criar\nClone"),
         QStringLiteral("Criar um ficheiro de Dados Igual ao Actual"), [this] { Criar_Clone_Laje(); }, true},
        {"Lateral_Fechar", QStringLiteral("Guardar e\nFechar"),
         QStringLiteral("Fechar o projecto da laje e guardar..."), [this] { Guardar_E_Fechar(); }, true},
    };
    for (const Botao& b : botoes) {
        auto* t = new QToolButton(barra);
        t->setObjectName(QLatin1String(b.Nome));
        t->setText(b.Texto);
        t->setCheckable(true);
        t->setFixedSize(108, 52);
        t->setToolTip(b.Activo ? b.Dica : b.Dica + QStringLiteral(" — ") + Texto_Proxima_Versao);
        t->setEnabled(b.Activo);
        lateral_->addButton(t);
        l->addWidget(t);
        if (b.Accao) connect(t, &QToolButton::clicked, this, b.Accao);
    }
    l->addStretch();
    return barra;
}

QMenu* TForm_NovaLaje::Criar_Menu_Dados() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("Menu_Dados"));
    struct Item {
        const char* Nome;
        QString Accao_Texto, Legenda, Sigla;
        std::function<void()> Accao;
    };
    const Item itens[] = {
        {"Menu_Lista", QStringLiteral("Lista de Paineis"), QStringLiteral("Lista de Paineis"),
         QStringLiteral("LP"), [this] { Abrir_Lista_Paineis(); }},
        {"Menu_Informativos", QStringLiteral("        Dados Informativos"),
         QStringLiteral("Dados Informativos"), QStringLiteral("DI"), [this] { Abrir_Dados_Informativos(); }},
        {"Menu_Geometricos", QStringLiteral("        Dados Geométricos"), QStringLiteral("Dados Geométricos"),
         QStringLiteral("DG"), [this] { Abrir_Dados_Geometricos(); }},
        {"Menu_Cargas",
         QStringLiteral("        Cargas e Sobrecargas"),
         QStringLiteral("Pesos Permanentes"),
         QStringLiteral("PP"),
         {}},
        {"Menu_Calculo",
         QStringLiteral("        Cálculo"),
         QStringLiteral("Cálculo"),
         QStringLiteral("C"),
         {}},
        {"Menu_Clone", QStringLiteral("Criar Clone"), QStringLiteral("Criar Clone"), QStringLiteral("CC"),
         [this] { Criar_Clone_Laje(); }},
    };
    for (const Item& i : itens) {
        auto* accao = new QWidgetAction(menu);
        accao->setObjectName(QLatin1String(i.Nome));
        accao->setText(i.Accao_Texto);
        auto* w = new Item_Menu_Dados(i.Legenda, i.Sigla, menu);
        w->Ao_Clicar = [accao, menu] {
            menu->hide();
            accao->trigger();
        };
        accao->setDefaultWidget(w);
        if (i.Accao) {
            connect(accao, &QAction::triggered, this, i.Accao);
        } else {
            accao->setEnabled(false);
            w->setToolTip(Texto_Proxima_Versao);
        }
        menu->addAction(accao);
    }
    return menu;
}

namespace {
QWidget* Pagina_Com_Cabecalho(QWidget* pai, const QString& texto, QVBoxLayout*& layout) {
    auto* pagina = new QWidget(pai);
    layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(14, 10, 14, 10);
    auto* cab = new QLabel(texto, pagina);
    cab->setStyleSheet(QStringLiteral("QLabel { color: #1f4e79; font: bold 12pt 'Verdana'; "
                                      "border-bottom: 2px solid #1f4e79; padding-bottom: 3px; }"));
    layout->addWidget(cab);
    return pagina;
}
} // namespace

QWidget* TForm_NovaLaje::Criar_Pagina_Setup() {
    QVBoxLayout* l = nullptr;
    QWidget* pagina = Pagina_Com_Cabecalho(this, QStringLiteral("Identificação do projecto"), l);
    auto* grupo = new QGroupBox(pagina);
    auto* g = new QGridLayout(grupo);
    const QString rotulos[3] = {QStringLiteral("Identificação do Projecto : "),
                                QStringLiteral("Localização do Painel de Laje :"),
                                QStringLiteral("Designação  :")};
    const auto abrir = [this] { Abrir_Dados_Informativos(); };
    for (int i = 0; i < 3; ++i) {
        auto* r = new Rotulo_Clique(rotulos[i], grupo, abrir);
        r->setToolTip(QStringLiteral("Dados Informativos"));
        setup_textos_[i] = new Rotulo_Clique(QString(), grupo, abrir);
        setup_textos_[i]->setObjectName(QStringLiteral("Setup_Texto%1").arg(i + 1));
        setup_textos_[i]->setStyleSheet(QStringLiteral("QLabel { color: #10305a; font-weight: bold; }"));
        g->addWidget(r, i, 0);
        g->addWidget(setup_textos_[i], i, 1);
    }
    g->setColumnStretch(1, 1);
    l->addWidget(grupo);

    auto* materiais = new QHBoxLayout;
    const std::string_view titulos[3] = {" BETÃO (Classe) ", " AÇO (Varões do betão) ",
                                         " Malha   ( Classe ) "};
    const std::vector<std::string_view> itens[3] = {{Itens_Betao.begin(), Itens_Betao.end()},
                                                    {Itens_Aco.begin(), Itens_Aco.end()},
                                                    {Itens_Malha.begin(), Itens_Malha.end()}};
    for (int k = 0; k < 3; ++k) {
        auto* caixa = new QGroupBox(Qs(titulos[k]), pagina);
        caixa->setObjectName(QStringLiteral("Setup_Classe%1").arg(k + 1));
        auto* cl = new QVBoxLayout(caixa);
        setup_classes_[k] = new QButtonGroup(caixa);
        for (std::size_t i = 0; i < itens[k].size(); ++i) {
            auto* b = new QRadioButton(Qs(itens[k][i]), caixa);
            // A summary: the classes are chosen in the project information window.
            b->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            b->setFocusPolicy(Qt::NoFocus);
            setup_classes_[k]->addButton(b, static_cast<int>(i));
            cl->addWidget(b);
        }
        cl->addStretch();
        materiais->addWidget(caixa);
    }
    l->addLayout(materiais);
    l->addStretch();
    return pagina;
}

QWidget* TForm_NovaLaje::Criar_Pagina_Forma() {
    QVBoxLayout* l = nullptr;
    QWidget* pagina = Pagina_Com_Cabecalho(this, QStringLiteral("Forma da laje"), l);
    forma_imagem_ = new Rotulo_Duplo(pagina, [this] { Abrir_Lista_Paineis(); });
    forma_imagem_->setObjectName(QStringLiteral("Forma_Imagem"));
    forma_imagem_->setAlignment(Qt::AlignCenter);
    forma_imagem_->setMinimumSize(300, 240);
    forma_imagem_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    forma_imagem_->setToolTip(QStringLiteral("Duplo clique para escolher na Lista de Paineis"));
    forma_imagem_->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid #a0a0a0; }"));
    forma_nome_ = Valor(pagina);
    forma_nome_->setObjectName(QStringLiteral("Forma_Nome"));
    forma_nome_->setAlignment(Qt::AlignCenter);
    l->addWidget(forma_imagem_, 1);
    l->addWidget(forma_nome_);
    return pagina;
}

QWidget* TForm_NovaLaje::Criar_Pagina_Geometria() {
    QVBoxLayout* l = nullptr;
    QWidget* pagina = Pagina_Com_Cabecalho(this, QStringLiteral("Dados geométricos"), l);
    auto* grupo = new QGroupBox(pagina);
    auto* g = new QGridLayout(grupo);
    const QString rotulos[8] = {QStringLiteral("Vão de cálculo :"),
                                QStringLiteral("Comprimento total :"),
                                QStringLiteral("Vão L1 :"),
                                QStringLiteral("Vão L2 :"),
                                QStringLiteral("Entrega no apoio A :"),
                                QStringLiteral("Entrega no apoio B :"),
                                QStringLiteral("Encastramento no apoio A :"),
                                QStringLiteral("Encastramento no apoio B :")};
    const auto abrir = [this] { Abrir_Dados_Geometricos(); };
    for (int i = 0; i < 8; ++i) {
        auto* r = new Rotulo_Clique(rotulos[i], grupo, abrir);
        r->setToolTip(QStringLiteral("Dados Geométricos"));
        geometria_[i] = Valor(grupo);
        geometria_[i]->setObjectName(QStringLiteral("Geometria%1").arg(i));
        g->addWidget(r, i, 0);
        g->addWidget(geometria_[i], i, 1);
        if (i == 3) geometria_rotulo_l2_ = r;
    }
    g->setColumnStretch(2, 1);
    g->setVerticalSpacing(8);
    l->addWidget(grupo);
    l->addStretch();
    return pagina;
}

QWidget* TForm_NovaLaje::Criar_Pagina_Cargas() {
    QVBoxLayout* l = nullptr;
    QWidget* pagina = Pagina_Com_Cabecalho(this, QStringLiteral("Carregamentos"), l);
    auto* grupo = new QGroupBox(pagina);
    grupo->setToolTip(QStringLiteral("Introdução de Carregamentos — ") + Texto_Proxima_Versao);
    auto* g = new QGridLayout(grupo);
    const QString rotulos[8] = {
        QStringLiteral("Peso próprio (PP) :"),       QStringLiteral("Categoria :"),
        QStringLiteral("Sobrecarga (Q) :"),          QStringLiteral("psi1 :"),
        QStringLiteral("Revestimentos (Pr) :"),      QStringLiteral("Paredes divisórias (Pd) :"),
        QStringLiteral("Parede transversal (Pt) :"), QStringLiteral("Posição da parede (X) :")};
    auto* t1 = new QLabel(QStringLiteral("Tramo 1"), grupo);
    cargas_titulo_tramo2_ = new QLabel(QStringLiteral("Tramo 2"), grupo);
    for (QLabel* t : {t1, cargas_titulo_tramo2_})
        t->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; color: #1f4e79; }"));
    g->addWidget(t1, 0, 1);
    g->addWidget(cargas_titulo_tramo2_, 0, 2);
    for (int i = 0; i < 8; ++i) {
        g->addWidget(new QLabel(rotulos[i], grupo), i + 1, 0);
        for (int t = 0; t < 2; ++t) {
            cargas_[t][i] = Valor(grupo);
            cargas_[t][i]->setObjectName(QStringLiteral("Cargas%1_%2").arg(t + 1).arg(i));
            g->addWidget(cargas_[t][i], i + 1, t + 1);
        }
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    g->setVerticalSpacing(8);
    l->addWidget(grupo);
    l->addStretch();
    return pagina;
}

QWidget* TForm_NovaLaje::Criar_Pagina_Dimensionamento() {
    QVBoxLayout* l = nullptr;
    QWidget* pagina = Pagina_Com_Cabecalho(this, QStringLiteral("Tipo de laje escolhido"), l);
    pagina->setToolTip(QStringLiteral("Cálculo — ") + Texto_Proxima_Versao);
    auto* linha = new QHBoxLayout;
    dim_imagem_ = new QLabel(pagina);
    dim_imagem_->setObjectName(QStringLiteral("Dimensionamento_Imagem"));
    dim_imagem_->setAlignment(Qt::AlignCenter);
    dim_imagem_->setMinimumSize(300, 200);
    dim_imagem_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    dim_imagem_->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid #a0a0a0; }"));
    linha->addWidget(dim_imagem_, 3);
    auto* grupo = new QGroupBox(pagina);
    auto* g = new QGridLayout(grupo);
    const QString rotulos[5] = {QStringLiteral("Tipo de laje :"), QStringLiteral("Altura mínima :"),
                                QStringLiteral("Altura máxima :"), QString(), QStringLiteral("Nervuras :")};
    for (int i = 0; i < 5; ++i) {
        g->addWidget(new QLabel(rotulos[i], grupo), i, 0);
        dim_textos_[i] = Valor(grupo);
        dim_textos_[i]->setObjectName(QStringLiteral("Dimensionamento%1").arg(i));
        g->addWidget(dim_textos_[i], i, 1);
    }
    g->setRowStretch(5, 1);
    linha->addWidget(grupo, 2);
    l->addLayout(linha, 1);
    return pagina;
}

QWidget* TForm_NovaLaje::Criar_Pagina_Resultados() {
    QVBoxLayout* l = nullptr;
    QWidget* pagina = Pagina_Com_Cabecalho(this, QStringLiteral("Resultados do dimensionamento"), l);
    resultados_ = new Painel_Resultados(pagina);
    l->addWidget(resultados_, 1);
    return pagina;
}

// ---------------------------------------------------------------------------------------------
// Pages

void TForm_NovaLaje::Carregar_Imagens() {
    const Configuracao_Global& cfg = Var_Global();
    imagem_forma_ = Ler_Imagem_Empacotada(
        Imagem_Laje_Painel(cfg.Caminho_Lista, registo_.Codigo_Configuracao_Texto.Utf8()));
    imagem_tipo_ = Ler_Imagem_Empacotada(Textos_Dimensionamento(registo_, cfg.Caminho_Impressao).Imagem);
}

namespace {
void Mostrar_Imagem(QLabel* rotulo, const QImage& imagem, const QString& falta) {
    if (imagem.isNull()) {
        rotulo->setPixmap(QPixmap());
        rotulo->setText(falta);
        return;
    }
    const QSize area = rotulo->size().boundedTo(QSize(2000, 2000)) - QSize(8, 8);
    QImage mostrada = imagem;
    if (imagem.width() > area.width() || imagem.height() > area.height())
        mostrada =
            imagem.scaled(area.expandedTo(QSize(16, 16)), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    rotulo->setPixmap(QPixmap::fromImage(mostrada));
}
} // namespace

void TForm_NovaLaje::Actualizar_Paginas() {
    const Configuracao_Global& cfg = Var_Global();
    fabricante_curto_ = Nome_Fabricante_Curto(registo_.Fabricante_Nome.Ver());
    titulo_texto_->setText(QStringLiteral("Gestor de laje   ") + Qs(registo_.Identificacao.Utf8()).trimmed());

    // Set-up
    setup_textos_[0]->setText(Qs(registo_.Identificacao.Utf8()));
    setup_textos_[1]->setText(Qs(registo_.Localizacao.Utf8()));
    setup_textos_[2]->setText(Qs(registo_.Designacao.Utf8()));
    const Dados_Informativos d = Ler_Dados_Informativos(registo_);
    setup_classes_[0]->button(d.Classe_Betao)->setChecked(true);
    setup_classes_[1]->button(d.Classe_Aco)->setChecked(true);
    setup_classes_[2]->button(d.Classe_Malha)->setChecked(true);

    // Slab shape
    Mostrar_Imagem(forma_imagem_, imagem_forma_, QStringLiteral("(sem imagem do painel)"));
    forma_nome_->setText(Qs(registo_.Configuracao_Nome.Utf8()) + QStringLiteral("      SN# ") +
                         Qs(registo_.Codigo_Configuracao_Texto.Utf8()));

    // Geometry
    const Pagina_Geometria g = Textos_Geometria(registo_);
    const std::string* gt[8] = {&g.Vao_Calculo, &g.Comprimento_Total, &g.L1,      &g.L2,
                                &g.Entrega_A,   &g.Entrega_B,         &g.Apoio_A, &g.Apoio_B};
    for (int i = 0; i < 8; ++i)
        geometria_[i]->setText(Qs(*gt[i]));
    geometria_[3]->setVisible(g.Tramos == 2);
    geometria_rotulo_l2_->setVisible(g.Tramos == 2);

    // Loads, span 2 only for a two-span slab.
    for (int t = 0; t < 2; ++t) {
        const Cargas_Pagina c = Textos_Cargas(registo_, t + 1);
        const std::string* ct[8] = {&c.PP, &c.Categoria, &c.Q, &c.Psi1, &c.Pr, &c.Pd, &c.Pt, &c.X};
        for (int i = 0; i < 8; ++i) {
            cargas_[t][i]->setText(Qs(*ct[i]));
            if (t == 1) cargas_[t][i]->setVisible(g.Tramos == 2);
        }
    }
    cargas_titulo_tramo2_->setVisible(g.Tramos == 2);

    // Chosen slab type
    const Pagina_Dimensionamento p = Textos_Dimensionamento(registo_, cfg.Caminho_Impressao);
    Mostrar_Imagem(dim_imagem_, imagem_tipo_, QStringLiteral("(sem imagem do tipo de laje)"));
    const std::string* dt[5] = {&p.Nome, &p.Espessura_Min, &p.Espessura_Max, &p.Aco, &p.Numero};
    for (int i = 0; i < 5; ++i)
        dim_textos_[i]->setText(Qs(*dt[i]));

    if (paginas_->currentIndex() == Separador_Resultados) Calcular_Resultados();
}

void TForm_NovaLaje::Calcular_Resultados() {
    Dimensionar_Laje(*dim_, registo_, *tipo_);
    resultados_->Definir(Resumo_Dimensionamento(*dim_), Qs(tipo_->Texto_Utf8(Campo_Pavimento::NOME)));
}

void TForm_NovaLaje::Mostrar_Pagina(int pagina) {
    paginas_->setCurrentIndex(pagina);
}

void TForm_NovaLaje::Registo_Substituido() {
    *tipo_ = TPavimento(registo_.Solucao_Textos);
    const Posicao_Lista pos = Posicao_Do_Codigo(registo_.Codigo_Configuracao);
    linha_lista_ = pos.Linha;
    coluna_lista_ = pos.Coluna;
    codigo_lista_ = registo_.Codigo_Configuracao;
    Carregar_Imagens();
    Actualizar_Paginas();
}

// ---------------------------------------------------------------------------------------------
// Editing windows

void TForm_NovaLaje::Abrir_Dados_Informativos() {
    TForm_Dados_Setup janela(registo_, this);
    janela.exec();
    if (Receber_Copia(registo_, janela.Registo(), Devolucao_Registo::Se_Aceite, estado_)) {
        Actualizar_Paginas();
        Mostrar_Pagina(Separador_Setup);
    }
}

void TForm_NovaLaje::Abrir_Dados_Geometricos() {
    TForm_DadosG janela(registo_, this);
    janela.exec();
    Receber_Copia(registo_, janela.Registo(), Devolucao_Registo::Sempre, estado_);
    Actualizar_Paginas();
    Mostrar_Pagina(Separador_Geometria);
}

void TForm_NovaLaje::Abrir_Lista_Paineis() {
    TListas_Paineis lista(linha_lista_, coluna_lista_, codigo_lista_, this);
    lista.exec();
    if (!lista.Escolhido()) return;
    Escolher_Painel(registo_, lista.Codigo(), lista.Titulo_Win1252());
    linha_lista_ = lista.Linha();
    coluna_lista_ = lista.Coluna();
    codigo_lista_ = lista.Codigo();
    estado_.Marcar_Alteracao();
    Carregar_Imagens();
    Actualizar_Paginas();
    Mostrar_Pagina(Separador_Forma);
}

// ---------------------------------------------------------------------------------------------
// Files

void TForm_NovaLaje::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (mostrada_) return;
    mostrada_ = true;
    Aparecer(Moldura());
    // The open requests are answered once the window is on the screen.
    QTimer::singleShot(0, this, &TForm_NovaLaje::Ao_Mostrar);
}

void TForm_NovaLaje::Ao_Mostrar() {
    Configuracao_Global& cfg = Var_Global();
    Mostrar_Pagina(Separador_Setup);
    cfg.Clone_Pendente = false;
    if (cfg.Abrir_Clone) {
        cfg.Abrir_Clone = false;
        cfg.Abrir_Ficheiro = false;
        if (Ver_Clone(cfg.Ficheiro_Clone, registo_)) {
            numero_fabricante_ = registo_.Fabricante_Numero;
            // The clone may belong to another manufacturer: the paths follow it.
            const Resultado r = Mudar_Fabricante(cfg, numero_fabricante_);
            if (r.Tem_Mensagem()) dialogos_->Avisar(QStringLiteral("Configuração"), Qs(r.Texto()));
            fabricante_curto_ = Nome_Fabricante_Curto(cfg.P_Fabricante);
            Registo_Substituido();
        }
    } else if (cfg.Abrir_Ficheiro) {
        cfg.Abrir_Ficheiro = false;
        const auto escolhido = dialogos_->Escolher_Abrir(fs::path(cfg.Caminho_Trabalho));
        std::error_code erro;
        if (escolhido && fs::is_regular_file(*escolhido, erro)) {
            const Resultado r = ficheiro_.Abrir(*escolhido, registo_);
            if (r) {
                numero_fabricante_ = registo_.Fabricante_Numero;
                caminho_->setText(QStringLiteral("(Path) ") + Qs(escolhido->string()));
                Registo_Substituido();
            } else {
                dialogos_->Avisar(Qs(Titulo_Abrir_Laje), Qs(r.Texto()));
            }
        }
    }
}

bool TForm_NovaLaje::Guardar() {
    registo_.Fabricante_Nome = fabricante_curto_;
    const Resultado r = ficheiro_.Guardar_Laje(registo_, *dialogos_);
    if (r.Tem_Mensagem()) dialogos_->Avisar(Qs(Titulo_Guardar_Laje), Qs(r.Texto()));
    if (!r) return false;
    estado_.Marcar_Gravacao();
    caminho_->setText(Qs(Rotulo_Caminho(registo_)));
    return true;
}

void TForm_NovaLaje::Guardar_Como() {
    ficheiro_.Pedir_Guardar_Como();
    Guardar();
}

void TForm_NovaLaje::Criar_Clone_Laje() {
    Configuracao_Global& cfg = Var_Global();
    const Resultado r = Criar_Clone(cfg.Ficheiro_Clone, registo_, cfg.Numero_Fabricante);
    if (!r) {
        dialogos_->Avisar(QStringLiteral("Criar Clone"), Qs(r.Texto()));
        return;
    }
    registo_.Fabricante_Nome = Fabricante_Nome_Apos_Clone;
    cfg.Clone_Pendente = true;
}

// ---------------------------------------------------------------------------------------------
// Closing

QWidget* TForm_NovaLaje::Moldura() const {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) return sub;
    return const_cast<TForm_NovaLaje*>(this);
}

bool TForm_NovaLaje::E_Activa() const {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        QMdiArea* area = sub->mdiArea();
        return area != nullptr && area->activeSubWindow() == sub;
    }
    // A window on its own answers the requests itself.
    return true;
}

void TForm_NovaLaje::Verificar_Pedidos() {
    if (fechar_ || !E_Activa()) return;
    Configuracao_Global& cfg = Var_Global();
    if (cfg.Pedido_Guardar) {
        cfg.Pedido_Guardar = false;
        cfg.Pedido_Sair = false;
        Guardar_E_Fechar();
    } else if (cfg.Pedido_Sair) {
        cfg.Pedido_Sair = false;
        Fechar_Agora();
    }
}

void TForm_NovaLaje::Guardar_E_Fechar() {
    // A save that did not happen (cancelled, refused, failed) keeps the window and its data.
    if (Guardar()) Fechar_Agora();
}

void TForm_NovaLaje::Pedir_Fecho() {
    if (fechar_) return;
    if (!estado_.Perguntar_Ao_Fechar()) {
        Fechar_Agora();
        return;
    }
    const int resposta = dialogos_->Perguntar(Pergunta_Guardar_Ao_Fechar());
    if (resposta == Resultado_Sim)
        Guardar_E_Fechar();
    else if (resposta == Resultado_Nao)
        Fechar_Agora();
}

void TForm_NovaLaje::Fechar_Agora() {
    if (fechar_) return;
    fechar_ = true;
    relogio_->stop();
    rolar_->stop();
    Desaparecer_E_Fechar(Moldura());
}

void TForm_NovaLaje::closeEvent(QCloseEvent* evento) {
    if (fechar_) {
        evento->accept();
        return;
    }
    // The question waits until the close request has returned.
    evento->ignore();
    QTimer::singleShot(0, this, &TForm_NovaLaje::Pedir_Fecho);
}

// ---------------------------------------------------------------------------------------------
// Rolling up and down, moving

void TForm_NovaLaje::Enrolar() {
    if (fechar_) return;
    // Rolled up, only the title and the path line are left; the pages come back when the window
    // is rolled down again.
    corpo_->setVisible(false);
    sentido_rolar_ = -1;
    rolar_->start();
}

void TForm_NovaLaje::Desenrolar() {
    if (fechar_) return;
    sentido_rolar_ = +1;
    rolar_->start();
}

void TForm_NovaLaje::Passo_Rolar() {
    QWidget* m = Moldura();
    // The window's own layout must not hold it at the pages' minimum height.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    if (m->layout() != nullptr) m->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(0, 0);
    m->setMinimumSize(0, 0);
    const int altura = m->height();
    const int passo = sentido_rolar_ < 0 ? Passo_Enrolar(altura) : Passo_Desenrolar(altura);
    if (passo > 0) m->resize(m->width(), altura + sentido_rolar_ * passo);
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
                arrasto_ = e->globalPosition().toPoint() - Moldura()->pos();
            }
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
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && !fechar_) Actualizar_Paginas();
}

} // namespace orvalis
