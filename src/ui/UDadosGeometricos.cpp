/*
 * Builds the slab geometry window over its own copy of the record: a span selector, two schematic
 * pictures of which only the one matching the selection shows, length boxes for L1 and L2, four
 * support boxes and a hidden warning label. Leaving a length box runs Registar, which stores the
 * lengths and may show a warning. Aceitar checks the geometry and then the supports, and closes
 * the window only when both pass. done turns Escape into a call to Aceitar as well.
 */
#include "ui/UDadosGeometricos.hpp"

#include "core/Dados_Geometricos.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Desvanecer.hpp"
#include "ui/Estilo_Janelas.hpp"

#include <QButtonGroup>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orvalis {

Esquema_Vaos::Esquema_Vaos(int tramos, QWidget* pai) : QWidget(pai), tramos_(tramos) {
    setMinimumSize(320, 100);
}

void Esquema_Vaos::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(rect(), QColor(248, 248, 244));
    const int margem = 30;
    // With the 110 px hint height, y is 43 and the dimension line below falls at 77.
    const int y = height() / 2 - 12;
    const int x0 = margem, x1 = width() - margem;
    // The slab strip.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(190, 190, 190));
    // The strip runs 8 px past each end support and is 7 px deep, ending on the support tips at y.
    p.drawRect(QRect(QPoint(x0 - 8, y - 7), QPoint(x1 + 8, y)));
    // Supports: triangles under the strip.
    std::vector<int> apoios{x0, x1};
    // Two spans add a middle support halfway between the ends: at 360 px wide the supports sit at
    // 30, 180 and 330.
    if (tramos_ == 2) apoios.insert(apoios.begin() + 1, (x0 + x1) / 2);
    p.setBrush(QColor(31, 78, 121));
    for (int x : apoios) {
        QPainterPath t;
        t.moveTo(x, y + 1);
        t.lineTo(x - 9, y + 16);
        t.lineTo(x + 9, y + 16);
        t.closeSubpath();
        p.drawPath(t);
    }
    // Dimension lines with the span names, and the names of the end supports the restraints and
    // bearing lengths below refer to.
    p.setFont(Fonte_Janela_Pixeis("Verdana", 12, true));
    p.setPen(QColor(20, 20, 20));
    // A stands left of the first support and B right of the last, each in a 16 px box level with
    // the support triangles.
    p.drawText(QRect(x0 - 28, y + 2, 16, 16), Qt::AlignCenter, QStringLiteral("A"));
    p.drawText(QRect(x1 + 12, y + 2, 16, 16), Qt::AlignCenter, QStringLiteral("B"));
    const int yc = y + 34;
    // One dimension line for each pair of neighbouring supports, with ticks at both ends. The
    // first is labelled L1 and the second L2, so a single span shows only L1.
    for (std::size_t i = 0; i + 1 < apoios.size(); ++i) {
        const int a = apoios[i], b = apoios[i + 1];
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.drawLine(a, yc, b, yc);
        p.drawLine(a, yc - 5, a, yc + 5);
        p.drawLine(b, yc - 5, b, yc + 5);
        p.setPen(QColor(20, 20, 20));
        p.drawText(QRect(a, yc + 3, b - a, 18), Qt::AlignCenter,
                   i == 0 ? QStringLiteral("L1") : QStringLiteral("L2"));
    }
}

TForm_DadosG::TForm_DadosG(const Registo_Laje& registo, QWidget* pai)
    : Janela_Edicao(QStringLiteral("Dimensões da Laje "), pai), registo_(registo) {

    auto* seletor = new QGroupBox(this);
    auto* seletor_layout = new QHBoxLayout(seletor);
    um_tramo_ = new QRadioButton(QStringLiteral("1 ( Um ) Tramo "), seletor);
    um_tramo_->setObjectName(QStringLiteral("Um_Tramo"));
    dois_tramos_ = new QRadioButton(QStringLiteral("2  ( Dois ) Tramos"), seletor);
    dois_tramos_->setObjectName(QStringLiteral("Dois_Tramos"));
    auto* grupo = new QButtonGroup(seletor);
    // The ids equal the span counts that Tramos returns.
    grupo->addButton(um_tramo_, 1);
    grupo->addButton(dois_tramos_, 2);
    seletor_layout->addWidget(um_tramo_);
    seletor_layout->addWidget(dois_tramos_);

    imagem_1_ = new Esquema_Vaos(1, this);
    imagem_1_->setObjectName(QStringLiteral("Imagem_1_Tramo"));
    imagem_2_ = new Esquema_Vaos(2, this);
    imagem_2_->setObjectName(QStringLiteral("Imagem_2_Tramos"));

    auto* medidas = new QGridLayout;
    l1_ = new QLineEdit(this);
    l1_->setObjectName(QStringLiteral("L1"));
    l2_ = new QLineEdit(this);
    l2_->setObjectName(QStringLiteral("L2"));
    for (QLineEdit* c : {l1_, l2_}) {
        c->setMaxLength(20);
        c->setMaximumWidth(120);
    }
    rotulo_l2_ = new QLabel(QStringLiteral("L2 (m ) ="), this);
    medidas->addWidget(new QLabel(QStringLiteral("L1 (m ) ="), this), 0, 0);
    medidas->addWidget(l1_, 0, 1);
    medidas->addWidget(rotulo_l2_, 1, 0);
    medidas->addWidget(l2_, 1, 1);
    medidas->setColumnStretch(2, 1);

    // The supports: how far each end is restrained against rotation, and how long it bears.
    auto* apoios = new QGroupBox(QStringLiteral("Apoios"), this);
    auto* apoios_grelha = new QGridLayout(apoios);
    const auto caixa = [this](const char* nome) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QString::fromLatin1(nome));
        c->setMaxLength(10);
        c->setMaximumWidth(90);
        return c;
    };
    apoio_a_ = caixa("Apoio_A");
    apoio_b_ = caixa("Apoio_B");
    entrega_a_ = caixa("Entrega_A");
    entrega_b_ = caixa("Entrega_B");
    apoio_a_->setToolTip(QStringLiteral("Encastramento do apoio A: 0 % apoiado, 100 % encastrado"));
    apoio_b_->setToolTip(QStringLiteral("Encastramento do apoio B: 0 % apoiado, 100 % encastrado"));
    apoios_grelha->addWidget(new QLabel(QStringLiteral("Encastramento A (%) ="), apoios), 0, 0);
    apoios_grelha->addWidget(apoio_a_, 0, 1);
    apoios_grelha->addWidget(new QLabel(QStringLiteral("Encastramento B (%) ="), apoios), 0, 2);
    apoios_grelha->addWidget(apoio_b_, 0, 3);
    apoios_grelha->addWidget(new QLabel(QStringLiteral("Entrega no apoio A (m) ="), apoios), 1, 0);
    apoios_grelha->addWidget(entrega_a_, 1, 1);
    apoios_grelha->addWidget(new QLabel(QStringLiteral("Entrega no apoio B (m) ="), apoios), 1, 2);
    apoios_grelha->addWidget(entrega_b_, 1, 3);
    apoios_grelha->setColumnStretch(4, 1);

    aviso_ = new QLabel(Qs(Aviso_Relacao_Vaos), this);
    aviso_->setObjectName(QStringLiteral("Aviso"));
    aviso_->setWordWrap(true);
    Estilo_Aviso(aviso_);
    aviso_->setVisible(false);

    // Both buttons run the same acceptance.
    Botao(QStringLiteral("Ok"), QStringLiteral("Ok"), [this] { Aceitar(); });
    Botao(QStringLiteral("Guardar"), QStringLiteral("Guardar"), [this] { Aceitar(); });

    Corpo()->addWidget(seletor);
    Corpo()->addWidget(imagem_1_);
    Corpo()->addWidget(imagem_2_);
    Corpo()->addLayout(medidas);
    Corpo()->addWidget(apoios);
    Corpo()->addWidget(aviso_);
    Corpo()->addStretch();
    setMinimumWidth(440);

    // The lengths are shown as stored, while the support texts are trimmed.
    l1_->setText(Qs(registo_.Medidas[Medida_L1].Texto.Utf8()));
    l2_->setText(Qs(registo_.Medidas[Medida_L2].Texto.Utf8()));
    const auto texto = [](const auto& campo) { return Qs(campo.Utf8()).trimmed(); };
    apoio_a_->setText(texto(registo_.Apoio_A_Texto));
    apoio_b_->setText(texto(registo_.Apoio_B_Texto));
    entrega_a_->setText(texto(registo_.Entrega_A_Texto));
    entrega_b_->setText(texto(registo_.Entrega_B_Texto));
    // Sets the selection and, through Mostrar_Tramos, which picture and whether the L2 row show.
    Definir_Tramos(Tramos_Da_Laje(registo_));

    // Switching the span count hides any earlier warning and swaps the picture and L2 row. Nothing
    // is stored until a length box is left or the window is accepted.
    connect(grupo, &QButtonGroup::idClicked, this, [this](int) {
        aviso_->setVisible(false);
        Mostrar_Tramos();
    });
    // Leaving a box (or Enter in it) stores both lengths and checks their ratio.
    for (QLineEdit* c : {l1_, l2_})
        connect(c, &QLineEdit::editingFinished, this, &TForm_DadosG::Registar);

    // The window opens where the pointer is expected.
    QCursor::setPos(150, 150);
}

int TForm_DadosG::Tramos() const {
    return dois_tramos_->isChecked() ? 2 : 1;
}

void TForm_DadosG::Definir_Tramos(int tramos) {
    (tramos == 2 ? dois_tramos_ : um_tramo_)->setChecked(true);
    aviso_->setVisible(false);
    Mostrar_Tramos();
}

bool TForm_DadosG::Aviso_Visivel() const {
    // isHidden reflects the label's own hidden state, so the answer holds even while the window
    // itself is not shown.
    return !aviso_->isHidden();
}

void TForm_DadosG::Mostrar_Tramos() {
    const bool dois = Tramos() == 2;
    imagem_1_->setVisible(!dois);
    imagem_2_->setVisible(dois);
    // With one span the L2 box is hidden but keeps its text, and that text is still passed to
    // Registar_Vaos and Aceitar_Geometria.
    rotulo_l2_->setVisible(dois);
    l2_->setVisible(dois);
}

void TForm_DadosG::Registar() {
    // After acceptance, the record is no longer written from the boxes.
    if (aceite_) return;
    const std::string aviso =
        Registar_Vaos(registo_, Tramos(), l1_->text().toStdString(), l2_->text().toStdString());
    // An empty result means the lengths were stored without remark.
    if (!aviso.empty()) {
        aviso_->setText(Qs(aviso));
        aviso_->setVisible(true);
    }
}

bool TForm_DadosG::Aceitar() {
    // Once accepted, any further call returns at once, whether it comes from a button, the X or
    // the deferred call in done.
    if (aceite_) return true;
    aviso_->setVisible(false);
    // The geometry is checked first, and the supports only when it passes. The warning shown is
    // therefore the first failure, and r carries its text.
    Resultado_Geometria r =
        Aceitar_Geometria(registo_, Tramos(), l1_->text().toStdString(), l2_->text().toStdString());
    if (r.Aceite)
        r = Aceitar_Apoios(registo_, apoio_a_->text().toStdString(), apoio_b_->text().toStdString(),
                           entrega_a_->text().toStdString(), entrega_b_->text().toStdString());
    if (!r.Aceite) {
        aviso_->setText(Qs(r.Aviso));
        aviso_->setVisible(true);
        return false;
    }
    // Set before Fechar so that done, when the window closes, passes straight through.
    aceite_ = true;
    Fechar();
    return true;
}

void TForm_DadosG::Ao_Mostrar() {
    l1_->setFocus();
}

void TForm_DadosG::done(int resultado) {
    // The close is cancelled here, and the zero timer runs Aceitar after done has returned; on
    // success, Aceitar's own Fechar ends the window. A window that A_Desaparecer reports as fading
    // out closes normally.
    if (!aceite_ && !A_Desaparecer(this)) {
        // Escape: the same as accepting; stays open with the warning when refused.
        QTimer::singleShot(0, this, [this] { Aceitar(); });
        return;
    }
    Janela_Edicao::done(resultado);
}

} // namespace orvalis
