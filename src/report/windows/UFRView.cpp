/*
 * The modal report viewer: a toolbar on top, then a splitter holding the thumbnail column and the
 * page grid of rulers, page area and scroll bars, then a status bar. The view's state lives in
 * modelo_, and the widgets only pass their events to it. A 40 ms timer calls Tique, which asks
 * modelo_ whether anything changed; if so, Calcular places the scroll bars, the page panel and the
 * rulers, and the area redraws. A non-spontaneous show runs Mostrar_Relatorio, which syncs the
 * toggles and the column, then starts that timer.
 */
#include "report/windows/UFRView.hpp"

#include "core/UN_VarGlobal.hpp"
#include "report/Geometria_Visor.hpp"
#include "report/Script_Reporte.hpp"
#include "report/Textos_Visor_Reporte.hpp"
#include "report/windows/Area_Pagina_Visor.hpp"
#include "report/windows/Imagens_Visor.hpp"
#include "report/windows/Janelas_Impressao.hpp"
#include "report/windows/Miniaturas_Visor.hpp"
#include "report/windows/Regua_Visor.hpp"
#include "report/windows/Sobre_Reporte.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Mostrar_Resultado.hpp"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace fs = std::filesystem;

namespace orvalis {
namespace {

// The redraw timer's period: short enough that a change shows at once, long enough that a burst
// of scroll or resize events is drawn once.
constexpr int Periodo_Redesenho_ms = 40;

// A linear search of Dicas_Visor for the button's name. The first match wins, and the empty string
// it returns otherwise lets callers fall back to the action's caption.
QString Dica(std::string_view botao) {
    for (const Dica_Botao_Visor& d : Dicas_Visor)
        if (d.Botao == botao) return Qs(d.Dica);
    return {};
}

// Returns an empty path when the dialog is cancelled, which the toolbar handlers treat as nothing
// to do. Saving appends RepK when the name has no suffix.
fs::path Pedir_Ficheiro(QWidget* pai, bool guardar) {
    QFileDialog dialogo(pai, guardar ? QStringLiteral("Guardar Reporte") : QStringLiteral("Abrir Reporte"),
                        Qs(Var_Global().Caminho_Trabalho),
                        Filtro_Qt(guardar ? Filtro_Guardar_Reporte : Filtro_Abrir_Reporte));
    dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (guardar) dialogo.setDefaultSuffix(QStringLiteral("RepK"));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return Caminho_De(dialogo.selectedFiles().front());
}

} // namespace

// reporte_ is a reference, so the report must outlive this dialog. modelo_ is built on that same
// report. The two Pedir_ members default to the file dialogs and can be replaced.
TFRView::TFRView(TReporte& reporte, QWidget* pai) : QDialog(pai), reporte_(reporte), modelo_(reporte) {
    setObjectName(QStringLiteral("TFRView"));
    setWindowTitle(QStringLiteral("Reporte"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setModal(true);
    Pedir_Abrir = [](QWidget* p) { return Pedir_Ficheiro(p, false); };
    Pedir_Guardar = [](QWidget* p) { return Pedir_Ficheiro(p, true); };

    // The column layout must exist first: Criar_Barra and Criar_Corpo cast layout() to it and
    // append the toolbar, the splitter and the status bar in that top-to-bottom order.
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    Criar_Barra();
    Criar_Corpo();

    // The timer is created but not started; Mostrar_Relatorio starts it once the report is shown.
    relogio_ = new QTimer(this);
    relogio_->setInterval(Periodo_Redesenho_ms);
    connect(relogio_, &QTimer::timeout, this, &TFRView::Tique);

    if (const QScreen* ecra = QApplication::primaryScreen()) {
        const QRect livre = ecra->availableGeometry();
        // The window fits the available area with 40 px to spare and is capped at 1180 x 900. For
        // example, an area of 1366 x 728 gives 1180 x 688.
        resize(std::min(1180, livre.width() - 40), std::min(900, livre.height() - 40));
    } else {
        resize(1100, 820);
    }
}

TFRView::~TFRView() = default;

void TFRView::Criar_Barra() {
    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("Barra_Visor"));
    barra->setIconSize(QSize(32, 32));
    barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barra->setStyleSheet(QStringLiteral(
        "QToolBar#Barra_Visor { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f7f9fc, "
        "stop:1 #dfe6f0); border-bottom: 1px solid #a8b4c8; spacing: 2px; padding: 2px; }"
        "QToolButton { min-width: 62px; padding: 2px; }"
        "QToolButton:checked { background: #c9daf2; border: 1px solid #7fa3d6; border-radius: 3px; }"));
    static_cast<QVBoxLayout*>(layout())->addWidget(barra);

    auto imagem = [this](Imagem_Visor qual) { return QIcon(Desenhar_Imagem_Visor(qual, 32)); };
    // Adds one toolbar action: its object name comes from Accoes_Visor, and its tooltip is the
    // hint or, if none, the caption without its '&' ("&Sair" becomes "Sair"). The action's button
    // is named after the toolbar button so it can be found by name.
    auto accao = [&](Accao_Visor a, std::string_view botao, Imagem_Visor qual) {
        QAction* x = barra->addAction(imagem(qual), Qs(Legenda_Accao(a)));
        for (const Texto_Accao_Visor& t : Accoes_Visor)
            if (t.Accao == a) x->setObjectName(Qs(t.Nome));
        const QString dica = Dica(botao);
        x->setToolTip(dica.isEmpty() ? x->text().remove(QLatin1Char('&')) : dica);
        barra->widgetForAction(x)->setObjectName(Qs(botao));
        return x;
    };

    // The grip at the left end moves the window, like the one at the right end.
    auto pega = [this, barra](const QString& nome) {
        auto* l = new QLabel(barra);
        l->setObjectName(nome);
        l->setPixmap(Desenhar_Imagem_Visor(Imagem_Visor::Mover, 32));
        l->setToolTip(Qs(Dica_Mover_Janela));
        l->setCursor(Qt::SizeAllCursor);
        // The filter sends presses on this label to eventFilter, which begins a system window move
        // for any object whose name starts with "Mover".
        l->installEventFilter(this);
        barra->addWidget(l);
    };
    pega(QStringLiteral("Mover1"));

    connect(accao(Accao_Visor::Abrir, "tbAbrir", Imagem_Visor::Abrir), &QAction::triggered, this, [this] {
        // When Pedir_Abrir is unset or the dialog is cancelled, the path is empty and nothing is
        // opened.
        const fs::path f = Pedir_Abrir ? Pedir_Abrir(this) : fs::path{};
        if (!f.empty()) Abrir_Ficheiro(f);
    });
    connect(accao(Accao_Visor::Guardar, "tbGuardar", Imagem_Visor::Guardar), &QAction::triggered, this,
            [this] {
                const fs::path f = Pedir_Guardar ? Pedir_Guardar(this) : fs::path{};
                if (!f.empty()) Guardar_Ficheiro(f);
            });
    connect(accao(Accao_Visor::Imprimir, "tbImprimir", Imagem_Visor::Imprimir), &QAction::triggered, this,
            [this] {
                // Runs only when a page is shown (page 1 or later), and passes that page to the
                // print window.
                if (modelo_.Pagina() >= 1) Abrir_Impressao(this, reporte_, modelo_.Pagina());
            });
    barra->addSeparator();
    connect(accao(Accao_Visor::Real, "tbReal", Imagem_Visor::Real), &QAction::triggered, this, [this] {
        // The zoom text is refreshed here; the scroll bars and the page follow through Tique.
        modelo_.Real();
        Actualizar_Zoom();
    });
    QAction* aumentar = accao(Accao_Visor::Aumentar, "tbAumentar", Imagem_Visor::Aumentar);
    connect(aumentar, &QAction::triggered, this, [this] {
        modelo_.Aumentar();
        Actualizar_Zoom();
    });
    QAction* diminuir = accao(Accao_Visor::Diminuir, "tbDiminuir", Imagem_Visor::Diminuir);
    connect(diminuir, &QAction::triggered, this, [this] {
        modelo_.Diminuir();
        Actualizar_Zoom();
    });

    auto* exportar = new QToolButton(barra);
    exportar->setObjectName(QStringLiteral("tbExportar"));
    exportar->setIcon(imagem(Imagem_Visor::Exportar));
    exportar->setText(QStringLiteral("Exportar"));
    exportar->setToolTip(Dica("tbExportar"));
    exportar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // InstantPopup makes any click open the menu, so the button acts only through its single
    // export item.
    exportar->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(exportar);
    QAction* item = menu->addAction(Qs(Item_Exportar));
    item->setObjectName(QStringLiteral("Exportar_Imagem"));
    connect(item, &QAction::triggered, this, [this] {
        if (modelo_.Pagina() >= 1) Abrir_Exportacao(this, reporte_, modelo_.Pagina());
    });
    exportar->setMenu(menu);
    barra->addWidget(exportar);
    barra->addSeparator();

    alta_def_ = accao(Accao_Visor::Alta_Def, "tb_AltaDef", Imagem_Visor::Alta_Def);
    miniaturas_ = accao(Accao_Visor::Miniaturas, "tb_Miniaturas", Imagem_Visor::Miniaturas);
    preto_branco_ = accao(Accao_Visor::P_Branco, "tb_PBranco", Imagem_Visor::Preto_E_Branco);
    // The three toggles use toggled, which also fires on setChecked. That is why Mostrar_Relatorio
    // blocks their signals while syncing them with modelo_.
    for (QAction* a : {alta_def_, miniaturas_, preto_branco_})
        a->setCheckable(true);
    // qobject_cast yields null if the action's widget is not a QToolButton.
    botao_miniaturas_ = qobject_cast<QToolButton*>(barra->widgetForAction(miniaturas_));
    connect(alta_def_, &QAction::toggled, this,
            [this](bool ligado) { modelo_.Definir_Alta_Definicao(ligado); });
    connect(miniaturas_, &QAction::toggled, this, [this](bool ligado) {
        modelo_.Definir_Miniaturas(ligado);
        // When hidden, the list is not rebuilt here, because Mostrar_Relatorio rebuilds it when
        // the window is shown.
        if (isVisible()) lista_->Reconstruir();
    });
    connect(preto_branco_, &QAction::toggled, this, [this](bool ligado) {
        modelo_.Definir_Preto_Branco(ligado);
        if (!isVisible()) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Runs Tique at once, under the wait cursor, so the black-and-white change is drawn now
        // rather than on a later tick.
        Tique();
        QApplication::restoreOverrideCursor();
    });
    barra->addSeparator();
    QAction* sair = barra->addAction(imagem(Imagem_Visor::Sair), QStringLiteral("&Sair"));
    sair->setObjectName(QStringLiteral("AcSair"));
    barra->widgetForAction(sair)->setObjectName(QStringLiteral("tbSair"));
    connect(sair, &QAction::triggered, this, &QDialog::accept);

    // An expanding spacer pushes the mark and the second grip to the right end of the bar.
    auto* mola = new QWidget(barra);
    mola->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    barra->addWidget(mola);
    auto* marca = new QToolButton(barra);
    marca->setObjectName(QStringLiteral("Marca"));
    marca->setIcon(imagem(Imagem_Visor::Marca));
    marca->setAutoRaise(true);
    marca->setToolTip(QStringLiteral("Acerca dos reportes"));
    connect(marca, &QToolButton::clicked, this, [this] {
        // The about box is modal and lives on the stack, so it is destroyed as soon as exec
        // returns.
        TForm_RepAbout sobre(this);
        sobre.exec();
    });
    barra->addWidget(marca);
    pega(QStringLiteral("Mover2"));
}

void TFRView::Criar_Corpo() {
    divisor_ = new QSplitter(Qt::Horizontal, this);
    divisor_->setObjectName(QStringLiteral("Divisor"));
    // The panes cannot be collapsed, and the side panel keeps at least 20 px.
    divisor_->setChildrenCollapsible(false);
    divisor_->setHandleWidth(6);

    lateral_ = new QWidget(divisor_);
    lateral_->setObjectName(QStringLiteral("Painel_Lateral"));
    lateral_->setMinimumWidth(20);
    auto* l = new QVBoxLayout(lateral_);
    l->setContentsMargins(0, 0, 0, 0);
    lista_ = new Miniaturas_Visor(reporte_, modelo_, lateral_);
    lista_->setObjectName(QStringLiteral("ListBox"));
    // The filter lets the keypad zoom keys work while the thumbnail list has the focus.
    lista_->installEventFilter(this);
    l->addWidget(lista_);
    connect(lista_, &Miniaturas_Visor::Pagina_Pedida, this, [this](int pagina) {
        // Choosing a thumbnail shows that page and refreshes the zoom text.
        modelo_.Mostrar_Pagina(pagina);
        Actualizar_Zoom();
    });

    auto* central = new QWidget(divisor_);
    auto* grelha = new QGridLayout(central);
    grelha->setContentsMargins(0, 0, 0, 0);
    grelha->setSpacing(0);
    auto* canto = new QWidget(central);
    // The corner matches the ruler thickness, so both rulers line up with the page area's edges.
    canto->setFixedSize(Regua_Visor::Espessura, Regua_Visor::Espessura);
    canto->setStyleSheet(QStringLiteral("background: #e8e6de;"));
    regua_h_ = new Regua_Visor(Qt::Horizontal, central);
    regua_h_->setObjectName(QStringLiteral("H_Regua"));
    regua_v_ = new Regua_Visor(Qt::Vertical, central);
    regua_v_->setObjectName(QStringLiteral("V_Regua"));
    area_ = new Area_Pagina_Visor(reporte_, modelo_, central);
    area_->setObjectName(QStringLiteral("PBox"));
    area_->setMinimumSize(60, 60);
    barra_h_ = new QScrollBar(Qt::Horizontal, central);
    barra_h_->setObjectName(QStringLiteral("H_SBar"));
    barra_v_ = new QScrollBar(Qt::Vertical, central);
    barra_v_->setObjectName(QStringLiteral("V_SBar"));
    grelha->addWidget(canto, 0, 0);
    grelha->addWidget(regua_h_, 0, 1);
    grelha->addWidget(regua_v_, 1, 0);
    grelha->addWidget(area_, 1, 1);
    grelha->addWidget(barra_v_, 1, 2);
    grelha->addWidget(barra_h_, 2, 1);
    divisor_->addWidget(lateral_);
    divisor_->addWidget(central);
    // Extra width goes to the central pane, so the side column keeps its width when the window
    // grows.
    divisor_->setStretchFactor(1, 1);
    static_cast<QVBoxLayout*>(layout())->addWidget(divisor_, 1);

    // User moves of the scroll bars reach modelo_. Calcular sets the bars under a QSignalBlocker,
    // so its own updates do not echo back here.
    connect(barra_h_, &QScrollBar::valueChanged, this, [this](int v) { modelo_.Mover_Barra(true, v); });
    connect(barra_v_, &QScrollBar::valueChanged, this, [this](int v) { modelo_.Mover_Barra(false, v); });
    connect(divisor_, &QSplitter::splitterMoved, this, [this] { Coluna_Movida(lateral_->width()); });
    connect(area_, &Area_Pagina_Visor::Redimensionada, this, [this] { modelo_.Pedir_Redesenho(); });
    // Dragging a rectangle stops the redraw timer; Rectangulo_Largado restarts it.
    connect(area_, &Area_Pagina_Visor::Arrasto_Iniciado, this, [this] { relogio_->stop(); });
    connect(area_, &Area_Pagina_Visor::Rectangulo_Largado, this, &TFRView::Rectangulo_Largado);
    connect(area_, &Area_Pagina_Visor::Roda, this, &TFRView::Rodar);
    connect(area_, &Area_Pagina_Visor::Cursor_Movido, this,
            [this](int x, int y) { painel_cursor_->setText(Qs(modelo_.Texto_Posicao(x, y))); });

    auto* estado = new QStatusBar(this);
    estado->setObjectName(QStringLiteral("Barra_Estado"));
    estado->setSizeGripEnabled(true);
    painel_cursor_ = new QLabel(estado);
    painel_cursor_->setObjectName(QStringLiteral("Painel_Cursor"));
    // The cursor panel has a fixed width, and the zoom label takes the rest of the bar (stretch
    // 1).
    painel_cursor_->setFixedWidth(Largura_Painel_Cursor);
    painel_zoom_ = new QLabel(estado);
    painel_zoom_->setObjectName(QStringLiteral("Painel_Zoom"));
    painel_zoom_->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
    estado->addWidget(painel_cursor_);
    estado->addWidget(painel_zoom_, 1);
    static_cast<QVBoxLayout*>(layout())->addWidget(estado);
}

void TFRView::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Shows raised by the window system, such as restoring a minimised window, do not reset the
    // view.
    if (evento->spontaneous()) return;
    Mostrar_Relatorio();
}

void TFRView::Mostrar_Relatorio() {
    modelo_.Mostrar();
    const bool coluna = modelo_.Coluna_Visivel();
    lateral_->setVisible(coluna);
    miniaturas_->setVisible(coluna);
    if (coluna)
        divisor_->setSizes(
            {modelo_.Largura_Coluna_Actual(), std::max(100, width() - modelo_.Largura_Coluna_Actual())});
    for (QAction* a : {alta_def_, miniaturas_, preto_branco_})
        a->blockSignals(true);
    alta_def_->setChecked(modelo_.Alta_Definicao_Ligada());
    miniaturas_->setChecked(modelo_.Miniaturas_Ligadas());
    preto_branco_->setChecked(modelo_.Preto_Branco_Ligado());
    for (QAction* a : {alta_def_, miniaturas_, preto_branco_})
        a->blockSignals(false);
    lista_->Reconstruir();
    if (lista_->count() > 0) lista_->setCurrentRow(0);
    Actualizar_Zoom();
    relogio_->start();
}

void TFRView::closeEvent(QCloseEvent* evento) {
    // Redraws stop and the thumbnails are dropped before the dialog closes.
    relogio_->stop();
    lista_->Esvaziar();
    QDialog::closeEvent(evento);
}

void TFRView::Actualizar_Zoom() {
    painel_zoom_->setText(Qs(modelo_.Texto_Zoom_Actual()));
}

void TFRView::Calcular() {
    const Disposicao_Visor d = modelo_.Calcular(area_->width(), area_->height());
    // The bars use a fixed scale of 100. A page step of 40 gives a range of 0..60, so the thumb
    // covers 40% of the track. The blocker keeps setValue from calling Mover_Barra.
    auto ajustar = [](QScrollBar* barra, const Barra_Deslocamento& b, int posicao) {
        barra->setVisible(b.Visivel);
        if (!b.Visivel) return;
        const QSignalBlocker bloqueio(barra);
        barra->setPageStep(b.Pagina);
        barra->setRange(0, std::max(0, 100 - b.Pagina));
        barra->setValue(posicao);
    };
    ajustar(barra_h_, d.Barra_Horizontal, modelo_.Posicao_Barra_H());
    ajustar(barra_v_, d.Barra_Vertical, modelo_.Posicao_Barra_V());
    area_->Colocar_Painel(QRect(d.Painel_Esquerda, d.Painel_Topo, d.Painel_Largura, d.Painel_Altura));
    regua_h_->Definir(modelo_.Desvio_X(), modelo_.Zoom());
    regua_v_->Definir(modelo_.Desvio_Y(), modelo_.Zoom());
}

void TFRView::Tique() {
    // A false result from modelo_ means nothing changed, so ticks with nothing new cost no layout
    // or redraw.
    if (!modelo_.Tique()) return;
    Calcular();
    area_->Redesenhar();
}

void TFRView::Rectangulo_Largado(int x0, int y0, int x1, int y1) {
    // The timer stopped at the start of the drag restarts even when the rectangle has no effect.
    relogio_->start();
    const Efeito_Rectangulo efeito =
        modelo_.Largar_Rectangulo(x0, y0, x1, y1, area_->width(), area_->height());
    if (efeito == Efeito_Rectangulo::Nada) return;
    Actualizar_Zoom();
    Tique();
}

void TFRView::Rodar(int oitavos_x, int oitavos_y, bool ctrl) {
    if (modelo_.Pagina() < 1) return;
    if (ctrl) {
        // Wheel deltas are eighths of a degree, and 120 is one notch. The remainder is kept
        // between events, so small deltas add up. For example, 0 + 200 with one step leaves 80.
        resto_zoom_ += oitavos_y;
        const int passos = Passos_Zoom_Roda(resto_zoom_);
        resto_zoom_ -= passos * 120;
        // Positive steps zoom in and negative steps zoom out; at most one of the two loops runs.
        for (int k = 0; k < passos; ++k)
            modelo_.Aumentar();
        for (int k = 0; k > passos; --k)
            modelo_.Diminuir();
        if (passos != 0) Actualizar_Zoom();
        return;
    }
    // Each bar moves the page when it is shown (the page does not fit that way).
    if (oitavos_y != 0 && barra_v_->isVisible())
        barra_v_->setValue(
            Posicao_Apos_Roda(barra_v_->value(), oitavos_y, barra_v_->minimum(), barra_v_->maximum()));
    if (oitavos_x != 0 && barra_h_->isVisible())
        barra_h_->setValue(
            Posicao_Apos_Roda(barra_h_->value(), oitavos_x, barra_h_->minimum(), barra_h_->maximum()));
}

void TFRView::Coluna_Movida(int largura) {
    // The model may adjust the requested width. If the panel's width differs from the model's, the
    // splitter is set back to the model's width.
    const bool reconstruir = modelo_.Arrastar_Coluna(largura, width());
    if (lateral_->width() != modelo_.Largura_Coluna_Actual())
        divisor_->setSizes(
            {modelo_.Largura_Coluna_Actual(), std::max(100, width() - modelo_.Largura_Coluna_Actual())});
    if (reconstruir) lista_->Reconstruir();
    modelo_.Pedir_Redesenho();
}

bool TFRView::Tecla_Zoom(QKeyEvent* evento) {
    // Only the keypad's + and - zoom; the main keyboard's keys go on to normal handling.
    if (!(evento->modifiers() & Qt::KeypadModifier)) return false;
    if (evento->key() == Qt::Key_Plus) {
        modelo_.Aumentar();
    } else if (evento->key() == Qt::Key_Minus) {
        modelo_.Diminuir();
    } else {
        return false;
    }
    Actualizar_Zoom();
    return true;
}

void TFRView::keyPressEvent(QKeyEvent* evento) {
    if (Tecla_Zoom(evento)) return;
    if (evento->key() == Qt::Key_PageUp || evento->key() == Qt::Key_PageDown) {
        // PageUp and PageDown are consumed even when the bar is hidden, so QDialog never receives
        // them.
        if (barra_v_->isVisible())
            barra_v_->setValue(Posicao_Apos_Tecla(barra_v_->value(), evento->key() == Qt::Key_PageDown,
                                                  barra_v_->minimum(), barra_v_->maximum()));
        return;
    }
    QDialog::keyPressEvent(evento);
}

bool TFRView::eventFilter(QObject* objecto, QEvent* evento) {
    if (objecto == lista_ && evento->type() == QEvent::KeyPress) {
        if (Tecla_Zoom(static_cast<QKeyEvent*>(evento))) return true;
    }
    // A press on either grip moves the window through the window system and is not passed on.
    if (evento->type() == QEvent::MouseButtonPress &&
        objecto->objectName().startsWith(QStringLiteral("Mover"))) {
        if (QWindow* janela = windowHandle()) janela->startSystemMove();
        return true;
    }
    // Returning false lets the area and the list receive their events as usual.
    if (objecto == area_ || objecto == lista_) return false;
    return QDialog::eventFilter(objecto, evento);
}

void TFRView::Abrir_Ficheiro(const fs::path& ficheiro) {
    std::error_code e;
    // A path that is not an existing regular file is ignored. The error_code overload keeps the
    // check from throwing.
    if (!fs::is_regular_file(ficheiro, e)) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Resultado r = Ler_Script(ficheiro, reporte_);
    // The view is refreshed whatever Ler_Script returned, and any failure is shown only after the
    // wait cursor is restored.
    modelo_.Apos_Abrir();
    lista_->Reconstruir();
    if (lista_->count() > 0) lista_->setCurrentRow(0);
    Actualizar_Zoom();
    Tique();
    QApplication::restoreOverrideCursor();
    Mostrar_Falha(r, QStringLiteral("Abrir Reporte"), this);
}

void TFRView::Guardar_Ficheiro(const fs::path& ficheiro) {
    // Only a failure produces a message; a successful save is silent.
    Mostrar_Falha(Gravar_Script(ficheiro, reporte_), QStringLiteral("Guardar Reporte"), this);
}

} // namespace orvalis
