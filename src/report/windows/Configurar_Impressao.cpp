/*
 * Builds and runs the print set-up dialog for one report page. Construir lays out the printer,
 * paper, orientation and copies groups and fills the printer list from the injected services.
 * Escolher_Impressora then enables the papers that printer offers, opens it unless it is the PDF
 * file entry, and keeps an offered paper checked. Imprimir checks the copies field and the paper
 * choice, builds the request with Pedido and hands it to Enviar, which writes a PDF or prints on
 * the opened printer. Each warning goes through the Avisar service, when one is given.
 */
#include "report/windows/Configurar_Impressao.hpp"

#include "report/Formatos_Pagina.hpp"
#include "report/render/Impressao.hpp"
#include "report/render/Impressao_PDF.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Cursor_Espera.hpp"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace orvalis {

namespace {

// Where each paper choice sits in its group: the plain formats down the left, each "+" format
// beside the format below it.
struct Lugar {
    int Linha, Coluna;
};
// Lugares[i] places the button whose index in papeis_, and whose id in the button group, is i.
constexpr std::array<Lugar, Numero_Papeis> Lugares{
    {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {4, 1}}};

} // namespace

// The text is trimmed and must be a whole base-10 int. For example, " 3 " gives 3, while "3a", an
// empty field or a value outside int's range give nullopt.
std::optional<int> Inteiro_Do_Campo(const QString& texto) {
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return v;
}

QString Aviso_Inteiro_Invalido(const QString& texto) {
    return QStringLiteral("'%1' não é um número inteiro válido.").arg(texto);
}

Configurar_Impressao::Configurar_Impressao(const QString& titulo, const TReporte& reporte, int pagina,
                                           Servicos_Impressao servicos, QWidget* pai)
    : Janela_Edicao(titulo, pai), reporte_(reporte), pagina_(pagina), servicos_(std::move(servicos)) {
    const TPagina* p = reporte_.Pagina(pagina_);
    // When there is no page n, type 1 is used.
    tipo_ = p != nullptr ? p->Tipo() : 1;
}

Configurar_Impressao::~Configurar_Impressao() = default;

void Configurar_Impressao::Construir(QWidget* paginas, QWidget* junto_copias) {
    legenda_ = new QLabel(QStringLiteral("Tamanho Original é ") +
                              Qs(Nome_Formato_Pagina[static_cast<std::size_t>(Tipo_Pagina_Valido(tipo_))]),
                          this);
    legenda_->setObjectName(QStringLiteral("Tamanho_Original"));
    QFont negrito = legenda_->font();
    negrito.setBold(true);
    legenda_->setFont(negrito);

    // The printer.
    auto* caixa_impressora = new QGroupBox(QStringLiteral(" Impressora "), this);
    auto* linha_impressora = new QHBoxLayout(caixa_impressora);
    impressoras_ = new QComboBox(caixa_impressora);
    impressoras_->setObjectName(QStringLiteral("Impressoras"));
    impressoras_->setMinimumWidth(260);
    propriedades_ = new QPushButton(QStringLiteral("Propri&edades"), caixa_impressora);
    propriedades_->setObjectName(QStringLiteral("Propriedades"));
    // Keeps the button from becoming the dialog's default when it takes focus.
    propriedades_->setAutoDefault(false);
    linha_impressora->addWidget(impressoras_, 1);
    linha_impressora->addWidget(propriedades_);

    // The paper formats and the orientation.
    grupo_papel_ = new QGroupBox(this);
    grupo_papel_->setObjectName(QStringLiteral("Grupo_Papel"));
    auto* grelha = new QGridLayout(grupo_papel_);
    botoes_papel_ = new QButtonGroup(grupo_papel_);
    for (std::size_t i = 0; i < papeis_.size(); ++i) {
        papeis_[i] = new QRadioButton(Qs(Legenda_Papel[i]), grupo_papel_);
        // The button id equals the index, and Alvo casts that id back to Papel.
        botoes_papel_->addButton(papeis_[i], static_cast<int>(i));
        grelha->addWidget(papeis_[i], Lugares[i].Linha, Lugares[i].Coluna);
    }
    auto* caixa_orientacao = new QGroupBox(QStringLiteral(" Orientação "), this);
    auto* coluna_orientacao = new QVBoxLayout(caixa_orientacao);
    vertical_ = new QRadioButton(QStringLiteral("&Vertical"), caixa_orientacao);
    horizontal_ = new QRadioButton(QStringLiteral("&Horizontal"), caixa_orientacao);
    coluna_orientacao->addWidget(vertical_);
    coluna_orientacao->addWidget(horizontal_);
    coluna_orientacao->addStretch();
    auto* linha_papel = new QHBoxLayout;
    linha_papel->addWidget(grupo_papel_, 1);
    linha_papel->addWidget(caixa_orientacao);

    // The copies.
    auto* caixa_copias = new QGroupBox(QStringLiteral(" Cópias "), this);
    auto* grelha_copias = new QGridLayout(caixa_copias);
    copias_ = new QLineEdit(QStringLiteral("1"), caixa_copias);
    copias_->setObjectName(QStringLiteral("Copias"));
    copias_->setMaximumWidth(60);
    auto* rotulo_copias = new QLabel(QStringLiteral("Número de C&ópias"), caixa_copias);
    rotulo_copias->setBuddy(copias_);
    grelha_copias->addWidget(rotulo_copias, 0, 0);
    grelha_copias->addWidget(copias_, 0, 1);
    // The caller's optional widgets go under the copies field and beside the copies box.
    if (junto_copias != nullptr) grelha_copias->addWidget(junto_copias, 1, 0, 1, 2);
    grelha_copias->setRowStretch(2, 1);
    grelha_copias->setColumnStretch(2, 1);
    auto* linha_copias = new QHBoxLayout;
    if (paginas != nullptr) linha_copias->addWidget(paginas, 1);
    linha_copias->addWidget(caixa_copias, paginas != nullptr ? 0 : 1);

    Corpo()->addWidget(legenda_);
    Corpo()->addWidget(caixa_impressora);
    Corpo()->addLayout(linha_papel);
    Corpo()->addLayout(linha_copias);

    Botao(QStringLiteral("&OK"), QStringLiteral("OK"), [this] { Imprimir(); });
    Botao(QStringLiteral("&Cancelar"), QStringLiteral("Cancelar"), [this] { Fechar(); });

    (Orientacao_Inicial_Horizontal(tipo_) ? horizontal_ : vertical_)->setChecked(true);
    // Any paper toggle rechecks the orientation, since A0 + locks it.
    connect(botoes_papel_, &QButtonGroup::idToggled, this, [this](int, bool) { Actualizar_Orientacao(); });
    connect(propriedades_, &QPushButton::clicked, this, [this] {
        // Properties needs both an opened printer and the service.
        if (impressora_ && servicos_.Propriedades) servicos_.Propriedades(this, *impressora_);
    });

    // Without the service the list stays empty.
    if (servicos_.Impressoras) lista_ = servicos_.Impressoras();
    for (const Impressora_Disponivel& i : lista_.Impressoras)
        impressoras_->addItem(i.Nome);
    // Paper choices start from the page's own format once the first printer is known.
    Seleccionar_Papel(std::nullopt);
    // The paper buttons were just cleared, so Escolher_Impressora finds no checked id and picks
    // the paper from the page's type.
    if (!lista_.Impressoras.empty()) {
        // Worked example: Actual 5 with three printers becomes 2, and a negative Actual becomes 0.
        const int actual = std::clamp(lista_.Actual, 0, static_cast<int>(lista_.Impressoras.size()) - 1);
        impressoras_->setCurrentIndex(actual);
        // The combo's signal is connected only below, so the first choice is applied by calling
        // the method directly.
        Escolher_Impressora(actual);
    } else {
        // With no printer, no paper is offered and Properties is disabled.
        Escolher_Impressora(-1);
    }
    // Connecting last keeps the initial fill from calling back.
    connect(impressoras_, &QComboBox::currentIndexChanged, this, &Configurar_Impressao::Escolher_Impressora);
}

void Configurar_Impressao::Escolher_Impressora(int indice) {
    const bool valida = indice >= 0 && indice < static_cast<int>(lista_.Impressoras.size());
    if (valida && impressoras_->currentIndex() != indice) {
        // Through the combo, which calls back here.
        impressoras_->setCurrentIndex(indice);
        return;
    }
    // The previous printer is dropped before the next one is opened.
    impressora_.reset();
    Papeis_Oferecidos oferecidos{};
    if (valida) {
        const Impressora_Disponivel& escolhida = lista_.Impressoras[static_cast<std::size_t>(indice)];
        oferecidos = Papeis_Da_Impressora(escolhida.Papeis);
        // The PDF file entry opens no printer, so Properties stays disabled for it.
        if (!escolhida.Ficheiro_PDF && servicos_.Abrir_Impressora)
            impressora_ = servicos_.Abrir_Impressora(escolhida);
    }
    propriedades_->setEnabled(impressora_ != nullptr);
    grupo_papel_->setTitle(Qs(Titulo_Grupo_Papel(oferecidos)));
    for (std::size_t i = 0; i < papeis_.size(); ++i)
        papeis_[i]->setEnabled(oferecidos[i]);

    const int escolhido = botoes_papel_->checkedId();
    // A paper still offered stays checked; otherwise the choice becomes whatever Papel_Inicial
    // gives for the page type and these papers.
    if (escolhido < 0 || !oferecidos[static_cast<std::size_t>(escolhido)])
        Seleccionar_Papel(Papel_Inicial(tipo_, oferecidos));
    Actualizar_Orientacao();
}

void Configurar_Impressao::Seleccionar_Papel(std::optional<Papel> papel) {
    if (papel) {
        // The exclusive group unchecks the previous button.
        Botao_Papel(*papel)->setChecked(true);
        return;
    }
    // No choice at all: the group must stop being exclusive to let the checked one go.
    botoes_papel_->setExclusive(false);
    for (QRadioButton* b : papeis_)
        b->setChecked(false);
    botoes_papel_->setExclusive(true);
}

void Configurar_Impressao::Actualizar_Orientacao() {
    // "A0 +" exists upright only.
    const bool a0_mais = Botao_Papel(Papel::A0_Mais)->isChecked();
    // Horizontal is unchecked before it is disabled, so no disabled choice remains checked.
    if (a0_mais && horizontal_->isChecked()) vertical_->setChecked(true);
    horizontal_->setEnabled(!a0_mais);
}

std::optional<int> Configurar_Impressao::Alvo() const {
    const int escolhido = botoes_papel_->checkedId();
    if (escolhido < 0) return std::nullopt;
    // The target depends on both the paper and the orientation.
    return Alvo_Impressao(static_cast<Papel>(escolhido), horizontal_->isChecked());
}

void Configurar_Impressao::Avisar(const QString& mensagem) {
    if (servicos_.Avisar) servicos_.Avisar(this, windowTitle(), mensagem);
}

bool Configurar_Impressao::Imprimir() {
    // Checks run in order: the copies field parses, then lies between 1 and Maximo_Copias, then a
    // paper is chosen. Each failure warns and returns false without closing the dialog.
    const std::optional<int> copias = Inteiro_Do_Campo(copias_->text());
    if (!copias) {
        Avisar(Aviso_Inteiro_Invalido(copias_->text()));
        return false;
    }
    if (*copias < 1 || *copias > Maximo_Copias) {
        Avisar(QStringLiteral("O número de cópias vai de 1 a %1.").arg(Maximo_Copias));
        return false;
    }
    const std::optional<int> alvo = Alvo();
    if (!alvo) {
        Avisar(QStringLiteral("Escolha um formato de papel."));
        return false;
    }
    const std::optional<Pedido_Impressao> pedido = Pedido(*copias);
    // Without a request the dialog stays open.
    if (!pedido) return false;
    // An empty sequence sends nothing, yet the dialog still closes; Aviso_Fora is shown after any
    // sending.
    if (!pedido->Sequencia.Paginas.empty() && !Enviar(pedido->Sequencia, *alvo)) return false;
    if (!pedido->Aviso_Fora.isEmpty()) Avisar(pedido->Aviso_Fora);
    Fechar();
    return true;
}

bool Configurar_Impressao::Enviar(const Sequencia_Impressao& sequencia, int alvo) {
    const int indice = impressoras_->currentIndex();
    // The index is rechecked because the combo may be empty.
    if (indice < 0 || indice >= static_cast<int>(lista_.Impressoras.size())) {
        Avisar(QStringLiteral("Não há impressora escolhida."));
        return false;
    }
    const Impressora_Disponivel& escolhida = lista_.Impressoras[static_cast<std::size_t>(indice)];

    if (escolhida.Ficheiro_PDF) {
        // With no chooser service, or a cancelled chooser, nothing is written and the dialog stays
        // open without a warning.
        if (!servicos_.Escolher_PDF) return false;
        const auto destino = servicos_.Escolher_PDF(this);
        if (!destino) return false;
        Resultado r;
        {
            // The busy cursor's block ends before any warning box appears.
            Cursor_Espera espera;
            r = Imprimir_PDF(reporte_, sequencia.Paginas, alvo, *destino);
        }
        if (!r) {
            Avisar(Qs(r.Texto()));
            return false;
        }
        return true;
    }

    if (!impressora_) {
        Avisar(QStringLiteral("A impressora \"%1\" não está disponível.").arg(escolhida.Nome));
        return false;
    }
    int pedidas = 0, impressas = 0;
    {
        // The whole print is one job: every page and copy a sheet of one document.
        Cursor_Espera espera;
        for (const Impressao_Pagina& p : sequencia.Paginas)
            pedidas += p.Copias;
        impressas = Imprimir_Paginas(*impressora_, reporte_, sequencia.Paginas, alvo);
    }
    // A shortfall is only a warning; the method still returns true and the dialog closes.
    if (impressas < pedidas) {
        Avisar(QStringLiteral("A impressora \"%1\" não imprimiu %2 de %3 páginas.")
                   .arg(escolhida.Nome)
                   .arg(pedidas - impressas)
                   .arg(pedidas));
    }
    return true;
}

} // namespace orvalis
