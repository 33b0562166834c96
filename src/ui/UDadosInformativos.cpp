/*
 * Edits the project information held in a copy of the slab record. Six text boxes and three
 * material option groups are filled from Ler_Dados_Informativos, and any user edit or click marks
 * the form changed. Every way out calls Guardar_Se_Alterado, which writes all nine values back in
 * one Dados_Informativos, and only when something changed.
 */
#include "ui/UDadosInformativos.hpp"

#include "ui/Conversoes_Qt.hpp"
#include "ui/Grelha_Valores.hpp"
#include "ui/Grupo_Opcoes.hpp"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orvalis {
namespace {

template <std::size_t N>
QGroupBox* Grupo_Escolhas(std::string_view titulo, const std::array<std::string_view, N>& itens,
                          QButtonGroup*& grupo, QWidget* pai, const QString& nome) {
    // Builds the titled option box from the item list and returns it; the button group comes back
    // through the reference so the caller can read and set its checked id.
    const Grupo_Opcoes g = Criar_Grupo_Opcoes(Qs(titulo), {itens.begin(), itens.end()}, pai);
    g.Caixa->setObjectName(nome);
    grupo = g.Botoes;
    return g.Caixa;
}

} // namespace

TForm_Dados_Setup::TForm_Dados_Setup(const Registo_Laje& registo, QWidget* pai)
    : Janela_Edicao(QStringLiteral("Dados do Projecto"), pai), registo_(registo) {

    for (std::size_t i = 0; i < caixas_.size(); ++i) {
        caixas_[i] = new QLineEdit(this);
        // The object names run from Caixa1 to Caixa6. Boxes 0 to 2 go into the identification grid
        // and boxes 3 to 5 under the observations.
        caixas_[i]->setObjectName(QStringLiteral("Caixa%1").arg(i + 1));
        caixas_[i]->setMaxLength(50);
        caixas_[i]->setMinimumWidth(420);
    }

    auto* identificacao = new QGroupBox(this);
    Grelha_Valores grelha(identificacao);
    const QString rotulos[3] = {QStringLiteral("Identificação do Projecto : "),
                                QStringLiteral("Localização do Painel de Laje :"),
                                QStringLiteral("Designação  :")};
    for (std::size_t i = 0; i < 3; ++i)
        grelha.Acrescentar_Widget(rotulos[i], caixas_[i]);

    auto* observacoes = new QGroupBox(QStringLiteral("Observações"), this);
    auto* obs_layout = new QVBoxLayout(observacoes);
    for (std::size_t i = 3; i < 6; ++i)
        obs_layout->addWidget(caixas_[i]);

    auto* materiais = new QGroupBox(QStringLiteral("Materiais Utilizados"), this);
    auto* mat_layout = new QHBoxLayout(materiais);
    mat_layout->addWidget(
        Grupo_Escolhas(Titulo_Grupo_Betao, Itens_Betao, betao_, materiais, QStringLiteral("Betao")));
    mat_layout->addWidget(
        Grupo_Escolhas(Titulo_Grupo_Aco, Itens_Aco, aco_, materiais, QStringLiteral("Aco")));
    mat_layout->addWidget(
        Grupo_Escolhas(Titulo_Grupo_Malha, Itens_Malha, malha_, materiais, QStringLiteral("Malha")));

    Botao(QStringLiteral("Ok"), QStringLiteral("Ok"), [this] { Sair(); });
    Botao(QStringLiteral("Sair"), QStringLiteral("Sair"), [this] { Sair(); });

    Corpo()->addWidget(identificacao);
    Corpo()->addWidget(observacoes);
    Corpo()->addWidget(materiais);

    // Enter in the first box moves to the second, in the second to the third; the same for the
    // observations.
    for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{4}}) {
        // The last box of each block, 2 and 5, has no successor, so Enter there does nothing.
        QLineEdit* seguinte = caixas_[i + 1];
        connect(caixas_[i], &QLineEdit::returnPressed, seguinte, [seguinte] {
            seguinte->setFocus();
            seguinte->selectAll();
        });
    }

    // Runs before the change signals are connected and clears alterado_ itself, so filling the
    // window never counts as a change.
    Mostrar_Registo();
    for (QLineEdit* c : caixas_)
        connect(c, &QLineEdit::textEdited, this, [this] { alterado_ = true; });
    for (QButtonGroup* g : {betao_, aco_, malha_})
        connect(g, &QButtonGroup::idClicked, this, [this] { alterado_ = true; });
}

void TForm_Dados_Setup::Mostrar_Registo() {
    const Dados_Informativos d = Ler_Dados_Informativos(registo_);
    const std::string* textos[6] = {&d.Identificacao, &d.Localizacao, &d.Designacao,
                                    &d.Observacao1,   &d.Observacao2, &d.Observacao3};
    for (std::size_t i = 0; i < caixas_.size(); ++i)
        caixas_[i]->setText(Qs(*textos[i]));
    // The stored class values are used directly as button ids in each group.
    betao_->button(d.Classe_Betao)->setChecked(true);
    aco_->button(d.Classe_Aco)->setChecked(true);
    malha_->button(d.Classe_Malha)->setChecked(true);
    alterado_ = false;
}

void TForm_Dados_Setup::Guardar_Se_Alterado() {
    if (!alterado_) return;
    Dados_Informativos d;
    d.Identificacao = caixas_[0]->text().toStdString();
    d.Localizacao = caixas_[1]->text().toStdString();
    d.Designacao = caixas_[2]->text().toStdString();
    d.Observacao1 = caixas_[3]->text().toStdString();
    d.Observacao2 = caixas_[4]->text().toStdString();
    d.Observacao3 = caixas_[5]->text().toStdString();
    // checkedId is -1 when no button of the group is checked.
    d.Classe_Betao = betao_->checkedId();
    d.Classe_Aco = aco_->checkedId();
    d.Classe_Malha = malha_->checkedId();
    // All nine fields are written together, including the ones the user did not touch.
    Guardar_Dados_Informativos(registo_, d);
    alterado_ = false;
}

void TForm_Dados_Setup::Sair() {
    // When done runs after Fechar, it calls Guardar_Se_Alterado again, but alterado_ is false by
    // then, so nothing is stored twice.
    Guardar_Se_Alterado();
    Fechar();
}

void TForm_Dados_Setup::Ao_Mostrar() {
    caixas_[0]->setFocus();
}

void TForm_Dados_Setup::done(int resultado) {
    // Every way out (Escape included) keeps what the user changed.
    Guardar_Se_Alterado();
    // The stored record decides the result: once its accepted byte is set, by this store or an
    // earlier one, the window reports Accepted whichever way it was left.
    Janela_Edicao::done(registo_.Aceite != 0 ? QDialog::Accepted : resultado);
}

} // namespace orvalis
