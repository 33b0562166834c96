/*
 * Runs the diagrams window, one chart view per tab. All charts are computed on the first show. The
 * comfort tab draws the OM-RMS90 zones from tables that are read once per generic folder and kept.
 * The mode tab swings the mode shape through the animator, but only while that tab is on show in a
 * visible window. Every way out goes through one fade that closes the window. Printing, export and
 * the report of all diagrams are started from buttons on each page and in the title band.
 */
#include "vibration/windows/UFDesenhaDiagramas.hpp"

#include "core/Codificacao.hpp"
#include "core/Pastas.hpp"
#include "core/UN_Funcoes.hpp"
#include "core/UN_VarGlobal.hpp"
#include "documents/Graficos_Diagramas.hpp"
#include "documents/Relatorio_Diagramas.hpp"
#include "report/UReporte.hpp"
#include "report/windows/Apresentacao_Janelas.hpp"
#include "ui/Botao_Imagem.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Desvanecer.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Imagens_Principal.hpp"
#include "ui/Mostrar_Resultado.hpp"
#include "vibration/Tabelas_Programa.hpp"
#include "vibration/windows/Animador_Modo.hpp"
#include "vibration/windows/Imprimir_Grafico.hpp"
#include "vibration/windows/Visores_Dinamica.hpp"
#include "vibration/windows/Vista_Grafico.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>

namespace orvalis {
namespace {

// One tab: its caption, its page's object name, the diagram Calcular draws into it, and whether
// the page gets an Exportar button.
struct Definicao_Aba {
    const char* Legenda;
    const char* Nome; // object name of the page
    Diagrama Grafico;
    bool Exporta;
};

// Indexed by the Aba value, so the rows must stay in the order of the tab enumeration; Construir
// adds the tabs in this order.
constexpr std::array<Definicao_Aba, TFormDesenhaDiagramas::Abas_Total> Abas_Janela = {{
    {"  Esforços Tranversos  -  Ved     ", "Pagina_Corte", Diagrama::Corte, true},
    {"  Momentos Flectores  - Med   ", "Pagina_Momentos", Diagrama::Momentos, true},
    {"Modo de Vibração - Dinâmica ", "Pagina_Modo", Diagrama::Modo, false},
    {"Corte Horizontal (comprimentos  LS )   Transverso   ", "Pagina_Corte_Horizontal",
     Diagrama::Corte_Horizontal, false},
    {"  Deformada Longo Prazo  ", "Pagina_Deformada", Diagrama::Deformada, false},
    // The comfort chart is not a diagram of the beam; its chart comes from the OM-RMS90 tables.
    {"Graficos RMS90 - Dinâmica ", "Pagina_Conforto", Diagrama::Corte, true},
}};

// The tables of the generic folder, read once per folder while the program runs.
const Tabelas_OMRMS90* Tabelas_Da_Pasta(const std::string& pasta, Resultado& leitura) {
    // Only successful readings are kept. A failed folder is read again on every call, and each
    // call reports the failure through leitura. Pointers into a std::map stay valid as other
    // folders are added.
    static std::map<std::string, Tabelas_OMRMS90> lidas;
    // A stored reading returns without touching leitura, so the caller's Resultado keeps whatever
    // it held.
    if (const auto i = lidas.find(pasta); i != lidas.end()) return &i->second;
    Tabelas_OMRMS90 t = Ler_Tabelas_Do_Programa(pasta);
    leitura = t.Leitura;
    if (!t.Leitura) return nullptr;
    return &lidas.emplace(pasta, std::move(t)).first->second;
}

// Not auto-default, so pressing Enter in the window does not click the focused page button.
QPushButton* Botao(const QString& texto, const QString& nome, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    b->setMinimumWidth(110);
    return b;
}

} // namespace

TFormDesenhaDiagramas::TFormDesenhaDiagramas(const Registo_Laje& laje, const TPavimento& tipo, QWidget* pai)
    : TFormDesenhaDiagramas(laje, tipo, pai, false) {}

// The slab record is copied into a window-owned object. The animator is created and connected
// before Construir, because the mode page's button is wired to Alternar_Animacao, which needs the
// animator.
TFormDesenhaDiagramas::TFormDesenhaDiagramas(const Registo_Laje& laje, const TPavimento& tipo, QWidget* pai,
                                             bool dinamica)
    : QDialog(pai), dinamica_(dinamica), laje_(std::make_unique<Registo_Laje>(laje)), tipo_(tipo),
      dados_(std::make_unique<Dados_Diagramas>()) {
    setWindowTitle(Qs(dinamica ? Titulo_Dinamica_Janela : Titulo_Diagramas_Janela));
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    animador_ = new Animador_Modo(this);
    connect(animador_, &Animador_Modo::Quadro, this, &TFormDesenhaDiagramas::Desenhar_Modo);
    Construir();
}

TFormDesenhaDiagramas::~TFormDesenhaDiagramas() = default;

TFormDesenhaDiagramasQuilta::TFormDesenhaDiagramasQuilta(const Registo_Laje& laje, const TPavimento& tipo,
                                                         QWidget* pai)
    : TFormDesenhaDiagramas(laje, tipo, pai, true) {}

void TFormDesenhaDiagramas::Construir() {
    // Title band: the caption, the hidden "Impressões" picture and "Sair".
    auto* faixa = new QWidget(this);
    faixa->setObjectName(QStringLiteral("Faixa"));
    // The title band's "Impressões" button is created and wired but hidden. The report of all
    // diagrams is reached only if something shows it.
    Pintar_Faixa(faixa, Faixa::Titulo_Modal);
    auto* titulo = new QLabel(windowTitle(), faixa);
    titulo->setObjectName(QStringLiteral("Titulo"));
    Definir_Texto(titulo, Fonte_Titulo(), Qt::white);
    botao_impressoes_ = Botao_Imagem(Desenhar_Botao(Imagem_Botao::Documentacao, 28), QSize(26, 26),
                                     QStringLiteral("Impressões"), faixa, QStringLiteral("Impressoes"));
    botao_impressoes_->hide();
    connect(botao_impressoes_, &QToolButton::clicked, this, &TFormDesenhaDiagramas::Impressoes);
    auto* sair = Botao_Imagem(Desenhar_Botao(Imagem_Botao::Fechar, 28), QSize(26, 26), QStringLiteral("Sair"),
                              faixa, QStringLiteral("Sair"));
    connect(sair, &QToolButton::clicked, this, &TFormDesenhaDiagramas::Fechar);
    auto* linha = new QHBoxLayout(faixa);
    linha->setContentsMargins(10, 4, 6, 4);
    linha->addWidget(titulo, 1);
    linha->addWidget(botao_impressoes_);
    linha->addWidget(sair);

    abas_ = new QTabWidget(this);
    abas_->setObjectName(QStringLiteral("Abas"));
    abas_->setFont(Fonte_Janela("Verdana", 9, true));
    for (int i = 0; i < Abas_Total; ++i) {
        paginas_[static_cast<std::size_t>(i)] = Construir_Pagina(static_cast<Aba>(i));
        abas_->addTab(paginas_[static_cast<std::size_t>(i)],
                      Qs(Abas_Janela[static_cast<std::size_t>(i)].Legenda));
        // Every page is built and added so the tab indices match Aba. The dynamics variant then
        // hides all tabs but the mode and comfort ones.
        abas_->setTabVisible(i, Mostra(static_cast<Aba>(i)));
    }
    // The start tab is set before currentChanged is connected, so Aba_Mudou is not run during
    // construction; showEvent runs it instead.
    abas_->setCurrentIndex(dinamica_ ? Aba_Conforto : Aba_Corte);
    connect(abas_, &QTabWidget::currentChanged, this, &TFormDesenhaDiagramas::Aba_Mudou);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(faixa);
    layout->addWidget(abas_, 1);
    resize(1200, 800);
}

QWidget* TFormDesenhaDiagramas::Construir_Pagina(Aba aba) {
    const Definicao_Aba& d = Abas_Janela[static_cast<std::size_t>(aba)];
    auto* pagina = new QWidget(this);
    pagina->setObjectName(QString::fromLatin1(d.Nome));
    pagina->setFont(Fonte_Normal());
    auto* barra = new QHBoxLayout;
    // The Aba number tags each page's object names. For the mode tab (2) they are "Imprimir_2" and
    // "Grafico_2".
    const QString n = QString::number(aba);
    auto* imprimir = Botao(QStringLiteral("Imprimir"), QStringLiteral("Imprimir_") + n, pagina);
    connect(imprimir, &QPushButton::clicked, this, [this, aba] { Imprimir(aba); });
    barra->addWidget(imprimir);
    if (d.Exporta) {
        auto* exportar = Botao(QStringLiteral("Exportar"), QStringLiteral("Exportar_") + n, pagina);
        connect(exportar, &QPushButton::clicked, this, [this, aba] { Exportar(aba); });
        barra->addWidget(exportar);
    }
    if (aba == Aba_Modo) {
        // This caption fits the usual case: showing the window on the mode tab starts the swing.
        // Aba_Mudou sets the caption to match the real state anyway.
        botao_animacao_ = Botao(QStringLiteral("Parar a animação"), QStringLiteral("Animacao"), pagina);
        botao_animacao_->setMinimumWidth(150);
        connect(botao_animacao_, &QPushButton::clicked, this, &TFormDesenhaDiagramas::Alternar_Animacao);
        barra->addWidget(botao_animacao_);
    }
    if (aba == Aba_Conforto) {
        barra->addSpacing(20);
        barra->addWidget(new QLabel(Qs(Legenda_Amortecimento), pagina));
        amortecimento_ = new QComboBox(pagina);
        amortecimento_->setObjectName(QStringLiteral("Amortecimento"));
        for (std::string_view item : Itens_Amortecimento)
            amortecimento_->addItem(Qs(item));
        amortecimento_->setToolTip(Qs(Dica_Amortecimento));
        // Index 2 is a damping D of 3 % (Amortecimento adds 1).
        amortecimento_->setCurrentIndex(2);
        connect(amortecimento_, &QComboBox::currentIndexChanged, this, [this] {
            // Before the first calculation there is no modal data to draw, so changing the damping
            // is ignored.
            if (calculado_) Desenhar_Conforto();
        });
        barra->addWidget(amortecimento_);
        if (dinamica_) {
            auto* ajuda = Botao(QStringLiteral("?"), QStringLiteral("Ajuda_Amortecimento"), pagina);
            ajuda->setMinimumWidth(36);
            ajuda->setToolTip(QStringLiteral("Coeficiente de Amortecimento"));
            connect(ajuda, &QPushButton::clicked, this, [this] { Ver_Imagem(false); });
            barra->addWidget(ajuda);
            auto* classe =
                Botao(QStringLiteral("Classe de  Conforto"), QStringLiteral("Classe_Conforto"), pagina);
            connect(classe, &QPushButton::clicked, this, [this] { Ver_Imagem(true); });
            barra->addWidget(classe);
        }
        barra->addSpacing(20);
        barra->addWidget(new QLabel(QStringLiteral("Zona OM-RMS90:"), pagina));
        rotulo_zona_ = new QLabel(pagina);
        rotulo_zona_->setObjectName(QStringLiteral("Zona"));
        Estilo_Valor(rotulo_zona_);
        barra->addWidget(rotulo_zona_);
    }
    barra->addStretch();

    auto* vista = new Vista_Grafico(pagina);
    vista->setObjectName(QStringLiteral("Grafico_") + n);
    vistas_[static_cast<std::size_t>(aba)] = vista;
    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(barra);
    layout->addWidget(vista, 1);
    return pagina;
}

bool TFormDesenhaDiagramas::Mostra(Aba aba) const {
    // The plain window shows every tab. The dynamics variant shows only the mode and comfort tabs.
    return !dinamica_ || aba == Aba_Modo || aba == Aba_Conforto;
}

void TFormDesenhaDiagramas::Mostrar_Aba(Aba aba) {
    // A hidden tab is never made current; asking for one does nothing.
    if (Mostra(aba)) abas_->setCurrentIndex(aba);
}

const Modelo_Grafico& TFormDesenhaDiagramas::Grafico(Aba aba) const {
    return Vista(aba)->Modelo();
}

void TFormDesenhaDiagramas::Calcular() {
    *dados_ = Calcular_Diagramas(*laje_, tipo_);
    for (int i = 0; i < Abas_Total; ++i)
        if (i != Aba_Conforto)
            vistas_[static_cast<std::size_t>(i)]->Definir(
                Grafico_Diagrama(*dados_, Abas_Janela[static_cast<std::size_t>(i)].Grafico));
    // The comfort chart reads where the pointer is: frequency, modal mass and the zone there.
    vistas_[Aba_Conforto]->Definir_Leitor([this](double f, double M) {
        Marca_Leitura m{f, M, {}};
        m.Linhas.push_back("f = " + Sem_Espacos(Numero_Texto2(f)) + " Hz");
        m.Linhas.push_back("M = " + Sem_Espacos(Numero_Texto0(M)) + " kg");
        // tabelas_lidas_ is read each time the pointer moves. Without the tables only f and M are
        // shown, and no folder read is tried.
        if (tabelas_lidas_) {
            Resultado r;
            if (const Tabelas_OMRMS90* t = Tabelas_Da_Pasta(Var_Global().Caminho_Genericos, r))
                m.Linhas.emplace_back(Zona_OMRMS90(Tabela_Grafico(*t, Amortecimento()), f, M));
        }
        return m;
    });
    // Set before Desenhar_Conforto, so damping changes redraw from then on.
    calculado_ = true;
    Desenhar_Conforto();
}

int TFormDesenhaDiagramas::Amortecimento() const {
    // Combo index 0 to 6 is D = 1 to 7 %.
    return amortecimento_->currentIndex() + 1;
}

void TFormDesenhaDiagramas::Escolher_Amortecimento(int D) {
    // D is clamped into 1 to 7, so 9 selects 7 % and 0 selects 1 %.
    amortecimento_->setCurrentIndex(std::clamp(D, 1, 7) - 1);
}

void TFormDesenhaDiagramas::Desenhar_Conforto() {
    Resultado leitura;
    const Tabelas_OMRMS90* tabelas = Tabelas_Da_Pasta(Var_Global().Caminho_Genericos, leitura);
    // When the tables failed, the chart is built from all-zero tables so the frequency/mass point
    // can still be placed. Its zone series are then cleared below.
    static const Tabelas_OMRMS90 vazias;
    tabelas_lidas_ = tabelas != nullptr;
    conforto_ =
        Construir_Grafico_OMRMS90(tabelas ? *tabelas : vazias, Amortecimento(), dados_->Modal.Frequencia,
                                  dados_->Modal.Massa_Modal, Win1252_Para_Utf8(dados_->Nome_Tipo));
    Modelo_Grafico g = Grafico_Conforto(conforto_);
    if (!tabelas_lidas_) {
        // Without the tables the zones are unknown: the point and its arrows alone.
        for (Serie_Grafico& s : g.Series)
            s.Pontos.clear();
        g.Nota.clear();
    }
    vistas_[Aba_Conforto]->Definir(std::move(g));
    rotulo_zona_->setText(tabelas_lidas_ ? Qs(conforto_.Zona) : QStringLiteral("(sem tabelas)"));
    // Said once per window; the chart carries on without its zones.
    if (!tabelas_lidas_ && !tabelas_avisadas_) {
        tabelas_avisadas_ = true;
        // Only the first failure in a window's life is shown. Later redraws, such as after a
        // damping change, stay silent.
        Mostrar_Falha(leitura, QStringLiteral("Gráfico OM-RMS90"), this);
    }
}

void TFormDesenhaDiagramas::Desenhar_Modo(double amplitude) {
    Vista_Grafico* v = vistas_[Aba_Modo];
    Serie_Grafico* s = v->Modelo_Editavel().Serie(Serie_Modo);
    if (s == nullptr) return;
    // The mode shape is scaled by the frame's amplitude. Points beyond the shorter of the series
    // and the shape keep their old heights. With amplitude -0.5 and Modo[i] = 0.8, the point's y
    // is -0.4.
    for (std::size_t i = 0; i < s->Pontos.size() && i < dados_->Modal.Modo.size(); ++i)
        s->Pontos[i].y = amplitude * dados_->Modal.Modo[i];
    // The view is repainted directly because its model was edited in place; no new model was set.
    v->update();
}

void TFormDesenhaDiagramas::Alternar_Animacao() {
    if (animador_->Activo()) {
        animador_->Parar();
        botao_animacao_->setText(Qs(Iniciar_Animacao));
    } else {
        animador_->Iniciar();
        botao_animacao_->setText(Qs(Parar_Animacao));
    }
}

void TFormDesenhaDiagramas::Aba_Mudou() {
    // The swing runs only while its tab is on show.
    const bool visivel = isVisible() && !A_Desaparecer(this) && abas_->currentIndex() == Aba_Modo;
    if (visivel && !animador_->Activo()) {
        animador_->Iniciar();
        botao_animacao_->setText(Qs(Parar_Animacao));
    } else if (!visivel && animador_->Activo()) {
        animador_->Parar();
        botao_animacao_->setText(Qs(Iniciar_Animacao));
    }
}

void TFormDesenhaDiagramas::Imprimir(Aba aba) {
    // The swing is stopped before the preview opens and is not restarted after it.
    if (aba == Aba_Modo && animador_->Activo()) {
        animador_->Parar();
        botao_animacao_->setText(Qs(Iniciar_Animacao));
    }
    Pre_Visualizar_Grafico(this, Grafico(aba));
}

void TFormDesenhaDiagramas::Exportar(Aba aba) {
    // A tab without an Exportar button does nothing, even when asked directly.
    if (!Abas_Janela[static_cast<std::size_t>(aba)].Exporta) return;
    TFExportar_Grafico d(Grafico(aba), this);
    d.exec();
}

void TFormDesenhaDiagramas::Impressoes() {
    // Nothing is calculated yet, so there is no data to print.
    if (!calculado_) return;
    const auto pasta = Pasta_Temporaria();
    // The presentation is opened before the chart files are written.
    Apresentacao_Janelas apresentacao(this);
    const Resultado gravados = Gravar_Graficos_Diagramas(*dados_, pasta);
    if (!gravados) {
        // On a failed write, any chart files already written are removed before the failure is
        // shown.
        Apagar_Graficos(pasta);
        Mostrar_Falha(gravados, QStringLiteral("Reporte"), this);
        return;
    }
    Imprimir_Diagramas(Formulas_Diagramas(*dados_), pasta, Reporte(), apresentacao);
    apresentacao.Fechar_Espera();
}

void TFormDesenhaDiagramas::Ver_Imagem(bool conforto) {
    if (conforto) {
        // The comfort-class picture and the damping help picture each open as their own modal
        // window.
        TPavimentos_Ver3 v(this);
        v.exec();
    } else {
        TPavimentos_Ver2 v(this);
        v.exec();
    }
}

void TFormDesenhaDiagramas::Fechar() {
    // The swing stops before the fade, so no frame is drawn while the window fades.
    animador_->Parar();
    Desaparecer_E_Fechar(this);
}

void TFormDesenhaDiagramas::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // The charts are computed on the first show only. Showing the window again keeps the first
    // results.
    if (!calculado_) Calcular();
    // Starts the swing if the mode tab is current, and stops it otherwise.
    Aba_Mudou();
}

void TFormDesenhaDiagramas::hideEvent(QHideEvent* evento) {
    QDialog::hideEvent(evento);
    if (animador_->Activo()) {
        animador_->Parar();
        botao_animacao_->setText(Qs(Iniciar_Animacao));
    }
}

void TFormDesenhaDiagramas::closeEvent(QCloseEvent* evento) {
    // A close that comes during the fade is the fade's own and is allowed through.
    if (A_Desaparecer(this)) {
        QDialog::closeEvent(evento);
        return;
    }
    // Any other close is refused and replaced by Fechar on the next turn of the event loop, so it
    // too goes through the fade.
    evento->ignore();
    QTimer::singleShot(0, this, &TFormDesenhaDiagramas::Fechar);
}

// While fading, the dialog is rejected for real; otherwise Escape starts the same fade as "Sair".
void TFormDesenhaDiagramas::reject() {
    // Escape closes through the fade like the other ways out.
    if (A_Desaparecer(this))
        QDialog::reject();
    else
        Fechar();
}

} // namespace orvalis
