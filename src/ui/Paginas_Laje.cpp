/*
 * Builds the pages of the slab editor and refreshes them from a slab record. Pagina_Laje gives
 * each page a vertical layout that opens with a styled heading, and every subclass adds its
 * content below it through Corpo(). Each constructor lays out labels in a Grelha_Valores grid,
 * binds the given callback to the labels that act, and keeps the value labels in fixed-order
 * arrays. Actualizar then fills those labels, in the same order, with the texts that the core
 * functions derive from the record. Actualizar reads labels that only the constructor creates, so
 * it can run only on a constructed page.
 */
#include "ui/Paginas_Laje.hpp"

#include "core/Dados_Informativos.hpp"
#include "core/Gestor_Laje.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Grelha_Valores.hpp"
#include "ui/Grupo_Opcoes.hpp"
#include "ui/Painel_Resultados.hpp"
#include "ui/Rotulos_Accao.hpp"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orvalis {

namespace {

// A picture scaled down to its label when larger; a text in its place when there is none.
void Mostrar_Imagem(QLabel* rotulo, const QImage& imagem, const QString& falta) {
    // A null image clears the picture left by an earlier refresh, and the fallback text is shown
    // in its place.
    if (imagem.isNull()) {
        rotulo->setPixmap(QPixmap());
        rotulo->setText(falta);
        return;
    }
    // The space the picture may fill is the label's size, capped at 2000 by 2000, less 8 pixels
    // each way. For example, a 400×300 label gives 392×292, and a 1000×500 image is scaled to
    // 392×196 to keep its proportions.
    const QSize area = rotulo->size().boundedTo(QSize(2000, 2000)) - QSize(8, 8);
    QImage mostrada = imagem;
    if (imagem.width() > area.width() || imagem.height() > area.height())
        mostrada =
            imagem.scaled(area.expandedTo(QSize(16, 16)), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    rotulo->setPixmap(QPixmap::fromImage(mostrada));
}

// A picture label of a page: centred, framed on white, as large as the page lets it be.
void Preparar_Imagem(QLabel* l, const QString& nome, QSize minimo) {
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumSize(minimo);
    // With the Ignored policy the pixmap's size does not push the layout. The page decides the
    // label's size, with `minimo` as the floor, and the picture is scaled to fit it.
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Estilo_Moldura_Imagem(l);
}

} // namespace

// The layout belongs to this widget. The heading is added first, so the content that subclasses
// add through Corpo() always comes after it.
Pagina_Laje::Pagina_Laje(const QString& cabecalho, QWidget* pai) : QWidget(pai) {
    corpo_ = new QVBoxLayout(this);
    corpo_->setContentsMargins(14, 10, 14, 10);
    auto* cab = new QLabel(cabecalho, this);
    Estilo_Cabecalho(cab);
    corpo_->addWidget(cab);
}

// --- Set-up

Pagina_Setup_Laje::Pagina_Setup_Laje(std::function<void()> abrir, QWidget* pai)
    : Pagina_Laje(QStringLiteral("Identificação do projecto"), pai) {
    auto* grupo = new QGroupBox(this);
    Grelha_Valores g(grupo);
    const QString rotulos[3] = {QStringLiteral("Identificação do Projecto : "),
                                QStringLiteral("Localização do Painel de Laje :"),
                                QStringLiteral("Designação  :")};
    // Each row puts its label in column 0 and its value in column 1, and both open the information
    // window when clicked. textos_ keeps the rows in order: identification, location, designation.
    for (int i = 0; i < 3; ++i) {
        auto* r = Rotulo_Clique(rotulos[i], grupo, abrir);
        r->setToolTip(QStringLiteral("Dados Informativos"));
        auto* t = Rotulo_Clique(QString(), grupo, abrir);
        t->setObjectName(QStringLiteral("Setup_Texto%1").arg(i + 1));
        Estilo_Valor(t);
        g.Layout()->addWidget(r, i, 0);
        g.Layout()->addWidget(t, i, 1);
        // Actualizar relies on this order to fill the rows by index.
        textos_[static_cast<std::size_t>(i)] = t;
    }
    g.Layout()->setColumnStretch(1, 1);
    Corpo()->addWidget(grupo);

    auto* materiais = new QHBoxLayout;
    const std::string_view titulos[3] = {" BETÃO (Classe) ", " AÇO (Varões do betão) ",
                                         " Malha   ( Classe ) "};
    const std::vector<std::string_view> itens[3] = {{Itens_Betao.begin(), Itens_Betao.end()},
                                                    {Itens_Aco.begin(), Itens_Aco.end()},
                                                    {Itens_Malha.begin(), Itens_Malha.end()}};
    // One option group per material. classes_[k] keeps that group's buttons so that Actualizar can
    // check a class by its index.
    for (std::size_t k = 0; k < 3; ++k) {
        // A summary: the classes are chosen in the project information window.
        const Grupo_Opcoes classe = Criar_Grupo_Opcoes(Qs(titulos[k]), itens[k], this, 0, true);
        classe.Caixa->setObjectName(QStringLiteral("Setup_Classe%1").arg(k + 1));
        classes_[k] = classe.Botoes;
        materiais->addWidget(classe.Caixa);
    }
    Corpo()->addLayout(materiais);
    Corpo()->addStretch();
}

// The class indices read from the record are used as the button ids of each group.
void Pagina_Setup_Laje::Actualizar(const Registo_Laje& laje) {
    textos_[0]->setText(Qs(laje.Identificacao.Utf8()));
    textos_[1]->setText(Qs(laje.Localizacao.Utf8()));
    textos_[2]->setText(Qs(laje.Designacao.Utf8()));
    const Dados_Informativos d = Ler_Dados_Informativos(laje);
    classes_[0]->button(d.Classe_Betao)->setChecked(true);
    classes_[1]->button(d.Classe_Aco)->setChecked(true);
    classes_[2]->button(d.Classe_Malha)->setChecked(true);
}

// --- Slab shape

Pagina_Forma_Laje::Pagina_Forma_Laje(std::function<void()> abrir_lista, QWidget* pai)
    : Pagina_Laje(QStringLiteral("Forma da laje"), pai) {
    // A double click on the picture opens the panel list.
    imagem_ = Rotulo_Duplo(this, std::move(abrir_lista));
    Preparar_Imagem(imagem_, QStringLiteral("Forma_Imagem"), QSize(300, 240));
    imagem_->setToolTip(QStringLiteral("Duplo clique para escolher na Lista de Paineis"));
    nome_ = Rotulo_Valor(this, QStringLiteral("Forma_Nome"));
    nome_->setAlignment(Qt::AlignCenter);
    // With stretch 1 the picture takes the page's spare height, while the name keeps its natural
    // height below it.
    Corpo()->addWidget(imagem_, 1);
    Corpo()->addWidget(nome_);
}

void Pagina_Forma_Laje::Actualizar(const Registo_Laje& laje, const QImage& imagem) {
    Mostrar_Imagem(imagem_, imagem, QStringLiteral("(sem imagem do painel)"));
    // The configuration name comes first, then its code after a wide gap.
    nome_->setText(Qs(laje.Configuracao_Nome.Utf8()) + QStringLiteral("      SN# ") +
                   Qs(laje.Codigo_Configuracao_Texto.Utf8()));
}

// --- Geometry

Pagina_Geometria_Laje::Pagina_Geometria_Laje(std::function<void()> abrir, QWidget* pai)
    : Pagina_Laje(QStringLiteral("Dados geométricos"), pai) {
    auto* grupo = new QGroupBox(this);
    Grelha_Valores g(grupo);
    const QString rotulos[8] = {QStringLiteral("Vão de cálculo :"),
                                QStringLiteral("Comprimento total :"),
                                QStringLiteral("Vão L1 :"),
                                QStringLiteral("Vão L2 :"),
                                QStringLiteral("Entrega no apoio A :"),
                                QStringLiteral("Entrega no apoio B :"),
                                QStringLiteral("Encastramento no apoio A :"),
                                QStringLiteral("Encastramento no apoio B :")};
    // The rows are named Geometria0 to Geometria7. Row 3 is span L2, and its label is kept so it
    // can be hidden for a one-span slab.
    for (int i = 0; i < 8; ++i) {
        const auto linha = g.Acrescentar(rotulos[i], {QStringLiteral("Geometria%1").arg(i)}, abrir,
                                         QStringLiteral("Dados Geométricos"));
        valores_[static_cast<std::size_t>(i)] = linha.Valores[0];
        if (i == 3) rotulo_l2_ = linha.Rotulo;
    }
    // The third column of the grid takes the spare width.
    g.Layout()->setColumnStretch(2, 1);
    Corpo()->addWidget(grupo);
    Corpo()->addStretch();
}

void Pagina_Geometria_Laje::Actualizar(const Registo_Laje& laje) {
    const Pagina_Geometria g = Textos_Geometria(laje);
    // The pointers follow the row order of the constructor, so textos[i] fills row i.
    const std::string* textos[8] = {&g.Vao_Calculo, &g.Comprimento_Total, &g.L1,      &g.L2,
                                    &g.Entrega_A,   &g.Entrega_B,         &g.Apoio_A, &g.Apoio_B};
    for (std::size_t i = 0; i < 8; ++i)
        valores_[i]->setText(Qs(*textos[i]));
    // The L2 value and its label are shown only for two spans. With Tramos = 1, both are hidden.
    valores_[3]->setVisible(g.Tramos == 2);
    rotulo_l2_->setVisible(g.Tramos == 2);
}

// --- Loads

Pagina_Cargas_Laje::Pagina_Cargas_Laje(std::function<void()> abrir, QWidget* pai)
    : Pagina_Laje(QStringLiteral("Carregamentos"), pai) {
    auto* grupo = new QGroupBox(this);
    // Two value columns, one per span, with a title row above them. The Tramo 2 title is kept so
    // it can be hidden.
    Grelha_Valores g(grupo, 2);
    const auto titulos = g.Titulos({QStringLiteral("Tramo 1"), QStringLiteral("Tramo 2")});
    titulo_tramo2_ = titulos[1];
    const QString rotulos[8] = {
        QStringLiteral("Peso próprio (PP) :"),       QStringLiteral("Categoria :"),
        QStringLiteral("Sobrecarga (Q) :"),          QStringLiteral("psi1 :"),
        QStringLiteral("Revestimentos (Pr) :"),      QStringLiteral("Paredes divisórias (Pd) :"),
        QStringLiteral("Parede transversal (Pt) :"), QStringLiteral("Posição da parede (X) :")};
    for (int i = 0; i < 8; ++i) {
        // Each row names its values Cargas1_i and Cargas2_i. valores_[0] holds span 1 and
        // valores_[1] holds span 2.
        const auto linha = g.Acrescentar(
            rotulos[i], {QStringLiteral("Cargas1_%1").arg(i), QStringLiteral("Cargas2_%1").arg(i)}, abrir,
            QStringLiteral("Introdução de Carregamentos"));
        for (std::size_t t = 0; t < 2; ++t) {
            QLabel* v = linha.Valores[t];
            // The category of use is a long text: it wraps within its column instead of running
            // into the other span's.
            v->setWordWrap(true);
            // Ignored horizontally, so a long text cannot widen its column. The two span columns
            // share the spare width equally, as set after the loop.
            v->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            v->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            valores_[t][static_cast<std::size_t>(i)] = v;
        }
        // Top-aligned, so each label lines up with the first line of a wrapped value.
        linha.Rotulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    g.Layout()->setColumnStretch(1, 1);
    g.Layout()->setColumnStretch(2, 1);
    Corpo()->addWidget(grupo);
    Corpo()->addStretch();
}

void Pagina_Cargas_Laje::Actualizar(const Registo_Laje& laje) {
    // The span count comes from the geometry texts of the same record.
    const int tramos = Textos_Geometria(laje).Tramos;
    // Span 2 only for a two-span slab.
    for (int t = 0; t < 2; ++t) {
        // The span number passed on is 1-based.
        const Cargas_Pagina c = Textos_Cargas(laje, t + 1);
        const std::string* textos[8] = {&c.PP, &c.Categoria, &c.Q, &c.Psi1, &c.Pr, &c.Pd, &c.Pt, &c.X};
        for (std::size_t i = 0; i < 8; ++i) {
            QLabel* v = valores_[static_cast<std::size_t>(t)][i];
            v->setText(Qs(*textos[i]));
            // Only the category row (index 1) gets its full text as a tooltip. The other rows have
            // theirs cleared.
            v->setToolTip(i == 1 ? v->text() : QString());
            // The span 2 column is still filled but hidden for a one-span slab.
            if (t == 1) v->setVisible(tramos == 2);
        }
    }
    titulo_tramo2_->setVisible(tramos == 2);
}

// --- Chosen slab type

Pagina_Dimensionamento_Laje::Pagina_Dimensionamento_Laje(std::function<void()> abrir, QWidget* pai)
    : Pagina_Laje(QStringLiteral("Tipo de laje escolhido"), pai) {
    auto* linha = new QHBoxLayout;
    imagem_ = new QLabel(this);
    Preparar_Imagem(imagem_, QStringLiteral("Dimensionamento_Imagem"), QSize(300, 200));
    // The picture takes three parts of the width and the grid takes two.
    linha->addWidget(imagem_, 3);
    auto* grupo = new QGroupBox(this);
    Grelha_Valores g(grupo);
    const QString rotulos[5] = {QStringLiteral("Tipo de laje :"), QStringLiteral("Altura mínima :"),
                                QStringLiteral("Altura máxima :"), QString(), QStringLiteral("Nervuras :")};
    for (int i = 0; i < 5; ++i)
        textos_[static_cast<std::size_t>(i)] =
            g.Acrescentar(rotulos[i], {QStringLiteral("Dimensionamento%1").arg(i)}, abrir,
                          QStringLiteral("Ver Resultados e  Dados "))
                .Valores[0];
    // Stretching the row below the five rows keeps them at the top of the group.
    g.Layout()->setRowStretch(5, 1);
    linha->addWidget(grupo, 2);
    Corpo()->addLayout(linha, 1);
}

void Pagina_Dimensionamento_Laje::Actualizar(const Registo_Laje& laje, const std::filesystem::path& impressao,
                                             const QImage& imagem) {
    // The print path is passed through to the function that makes the texts.
    const Pagina_Dimensionamento p = Textos_Dimensionamento(laje, impressao);
    Mostrar_Imagem(imagem_, imagem, QStringLiteral("(sem imagem do tipo de laje)"));
    // Same order as the five rows of the constructor.
    const std::string* textos[5] = {&p.Nome, &p.Espessura_Min, &p.Espessura_Max, &p.Aco, &p.Numero};
    for (std::size_t i = 0; i < 5; ++i)
        textos_[i]->setText(Qs(*textos[i]));
}

// --- Results

Pagina_Resultados_Laje::Pagina_Resultados_Laje(QWidget* pai)
    : Pagina_Laje(QStringLiteral("Resultados do dimensionamento"), pai) {
    // The panel takes all spare height. It is filled through Painel() by whoever owns the page.
    painel_ = new Painel_Resultados(this);
    Corpo()->addWidget(painel_, 1);
}

} // namespace orvalis
