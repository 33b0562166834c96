/*
 * Builds the modal dialog that edits one font block. The face and style radio groups and the
 * colour combo change a working copy, escolha_, and each change repaints the sample label through
 * Actualizar_Exemplo. original_ keeps the font that was given, so Resultado returns it unless
 * Guardar has set aceite_. Fonte_Qt turns a font block into a QFont, and the user configuration
 * dialog also uses it to paint its line edits.
 */
#include "core/windows/FConfig_Text.hpp"

#include "core/Fontes_Utilizador.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Desvanecer.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Grupo_Opcoes.hpp"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orvalis {
namespace {

// A 16x16 swatch filled with the colour; drawRect(0, 0, 15, 15) with a one-pixel pen outlines the
// outermost pixels in grey.
QIcon Amostra_Cor(std::int32_t cor) {
    QPixmap p(16, 16);
    p.fill(Cor_Programa(static_cast<std::uint32_t>(cor)));
    QPainter g(&p);
    g.setPen(Qt::gray);
    g.drawRect(0, 0, 15, 15);
    return QIcon(p);
}

} // namespace

QFont Fonte_Qt(const Fonte_Utilizador& fonte, double pontos) {
    static const char* const familias[4] = {"Arial", "Courier New", "Times New Roman", "Verdana"};
    const int estilo = Estilo_Indice_De(fonte);
    // Face_Indice_De is 1-based, hence the minus one: face 1 is Arial and face 4 is Verdana. Only
    // style indices 2 and 3 set one of the two flags passed after the size.
    return Fonte_Janela(familias[Face_Indice_De(fonte) - 1], pontos, estilo == 3, estilo == 2);
}

TFConfig_Text::TFConfig_Text(const Fonte_Utilizador& fonte, QWidget* pai)
    : QDialog(pai), original_(fonte), escolha_(fonte) {
    setWindowTitle(QStringLiteral("Propriedades do Texto"));
    setObjectName(QStringLiteral("TFConfig_Text"));
    setModal(true);
    // The values the dialog opens with, made whole (a block never written names no face).
    Definir_Face(escolha_, Face_Indice_De(fonte));
    Definir_Estilo(escolha_, Estilo_Indice_De(fonte));

    auto* v = new QVBoxLayout(this);
    auto* linha = new QHBoxLayout;

    // Faces and styles are numbered from 1, as the font blocks store them.
    const Grupo_Opcoes faces = Criar_Grupo_Opcoes(
        QStringLiteral("Fonte"), {Faces_Utilizador.begin(), Faces_Utilizador.end()}, this, 1);
    faces_ = faces.Botoes;
    linha->addWidget(faces.Caixa);
    const Grupo_Opcoes estilos = Criar_Grupo_Opcoes(
        QStringLiteral("Estilo"), {Estilos_Utilizador.begin(), Estilos_Utilizador.end()}, this, 1);
    estilos_ = estilos.Botoes;
    linha->addWidget(estilos.Caixa);

    auto* caixa_cor = new QGroupBox(QStringLiteral("Cor"), this);
    auto* vc = new QVBoxLayout(caixa_cor);
    cores_ = new QComboBox(caixa_cor);
    for (const auto& c : Cores_Utilizador)
        cores_->addItem(Amostra_Cor(c.Cor), Qs(c.Nome), c.Cor);
    // A colour not in Cores_Utilizador gets its own "Personalizada" entry so that the combo can
    // still show it selected. That entry's data is masked to the low 24 bits, the same form the
    // findData lookups use.
    if (Posicao_Cor(escolha_.Cor) < 0)
        cores_->addItem(Amostra_Cor(escolha_.Cor), QStringLiteral("Personalizada"), escolha_.Cor & 0xFFFFFF);
    vc->addWidget(cores_);
    vc->addStretch();
    linha->addWidget(caixa_cor);
    v->addLayout(linha);

    auto* caixa_exemplo = new QGroupBox(QStringLiteral("Exemplo"), this);
    auto* vx = new QVBoxLayout(caixa_exemplo);
    exemplo_ = new QLabel(QStringLiteral("Exemplo"), caixa_exemplo);
    exemplo_->setObjectName(QStringLiteral("Exemplo"));
    exemplo_->setAlignment(Qt::AlignCenter);
    exemplo_->setMinimumHeight(56);
    exemplo_->setAutoFillBackground(true);
    QPalette paleta = exemplo_->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    exemplo_->setPalette(paleta);
    vx->addWidget(exemplo_);
    v->addWidget(caixa_exemplo);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* guardar = new QPushButton(QStringLiteral("Guardar"), this);
    guardar->setObjectName(QStringLiteral("Guardar"));
    auto* sair = new QPushButton(QStringLiteral("Sair"), this);
    sair->setObjectName(QStringLiteral("Sair"));
    botoes->addWidget(guardar);
    botoes->addWidget(sair);
    v->addLayout(botoes);

    // These lookups read escolha_ after Definir_Face and Definir_Estilo have filled it in, so the
    // ids match the 1-based groups.
    faces_->button(escolha_.Face_Indice)->setChecked(true);
    estilos_->button(escolha_.Estilo_Indice)->setChecked(true);
    cores_->setCurrentIndex(cores_->findData(escolha_.Cor & 0xFFFFFF));

    connect(faces_, &QButtonGroup::idClicked, this, &TFConfig_Text::Escolher_Face);
    connect(estilos_, &QButtonGroup::idClicked, this, &TFConfig_Text::Escolher_Estilo);
    // QComboBox::activated fires only on a user choice, not on setCurrentIndex, so the selection
    // made inside Escolher_Cor does not come back here.
    connect(cores_, &QComboBox::activated, this,
            [this](int i) { Escolher_Cor(cores_->itemData(i).toInt()); });
    connect(guardar, &QPushButton::clicked, this, &TFConfig_Text::Guardar);
    // Sair closes without setting aceite_, so Resultado then gives back original_.
    connect(sair, &QPushButton::clicked, this, [this] { Desaparecer_E_Fechar(this); });
    Actualizar_Exemplo();
}

void TFConfig_Text::Escolher_Face(int face_indice) {
    Definir_Face(escolha_, face_indice);
    // The radio is re-checked from the value Definir_Face left, so calls made outside a click,
    // such as from tests, still move the selection. button returns null for an id that is not in
    // the group, hence the check.
    if (auto* b = faces_->button(escolha_.Face_Indice)) b->setChecked(true);
    Actualizar_Exemplo();
}

void TFConfig_Text::Escolher_Estilo(int estilo_indice) {
    Definir_Estilo(escolha_, estilo_indice);
    if (auto* b = estilos_->button(escolha_.Estilo_Indice)) b->setChecked(true);
    Actualizar_Exemplo();
}

void TFConfig_Text::Escolher_Cor(std::int32_t cor) {
    // Only the low 24 bits are kept. When no item holds that colour, the combo stays on its
    // previous entry while the sample shows the new colour.
    escolha_.Cor = cor & 0xFFFFFF;
    const int i = cores_->findData(escolha_.Cor);
    if (i >= 0) cores_->setCurrentIndex(i);
    Actualizar_Exemplo();
}

void TFConfig_Text::Guardar() {
    // aceite_ is set before closing, so Resultado is already settled when the caller's exec
    // returns.
    aceite_ = true;
    Desaparecer_E_Fechar(this);
}

void TFConfig_Text::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    Aparecer(this);
}

void TFConfig_Text::Actualizar_Exemplo() {
    // The sample uses 16 points and paints the colour as text on the white background set in the
    // constructor.
    exemplo_->setFont(Fonte_Qt(escolha_, 16));
    QPalette paleta = exemplo_->palette();
    paleta.setColor(QPalette::WindowText, Cor_Programa(static_cast<std::uint32_t>(escolha_.Cor)));
    exemplo_->setPalette(paleta);
}

} // namespace orvalis
