#include "catalogue/windows/Vista_Tabela_Solucoes.hpp"

#include "ui/Conversoes_Qt.hpp"

#include <QHeaderView>
#include <cmath>

namespace orvalis {
namespace {

enum Coluna {
    Col_Tipo,
    Col_Altura,
    Col_Peso,
    Col_Aco,
    Col_Betao,
    Col_Resistencia,
    Col_Corte,
    Col_Flecha,
    Col_Fissuracao,
    Col_Frequencia,
    Colunas
};

// A cell that sorts by its number, whatever its text.
class Celula_Numero : public QTableWidgetItem {
public:
    Celula_Numero(const QString& texto, double valor) : QTableWidgetItem(texto), valor_(valor) {
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    bool operator<(const QTableWidgetItem& outra) const override {
        if (const auto* n = dynamic_cast<const Celula_Numero*>(&outra)) return valor_ < n->valor_;
        return QTableWidgetItem::operator<(outra);
    }

private:
    double valor_;
};

QString Numero(double v, int decimais) {
    return QString::number(v, 'f', decimais);
}

// "Verifica 0.87" / "Não verifica 1.24" (share of the resistance used); "—" without resistance.
QTableWidgetItem* Veredicto(bool passa, double razao) {
    const QString r = std::isfinite(razao) ? Numero(razao, 2) : QStringLiteral("—");
    auto* c = new Celula_Numero((passa ? QStringLiteral("✔  ") : QStringLiteral("✘  ")) + r,
                                std::isfinite(razao) ? razao : 1e9);
    c->setForeground(passa ? QColor(0, 110, 0) : QColor(190, 0, 0));
    c->setToolTip(passa ? QStringLiteral("Verifica: a laje usa %1 da resistência").arg(r)
                        : QStringLiteral("Não verifica: a acção é %1 da resistência").arg(r));
    return c;
}

} // namespace

Vista_Tabela_Solucoes::Vista_Tabela_Solucoes(QWidget* pai) : QTableWidget(pai) {
    setObjectName(QStringLiteral("Tabela_Solucoes"));
    setColumnCount(Colunas);
    setHorizontalHeaderLabels({QStringLiteral("Tipo de laje"), QStringLiteral("Altura\n(mm)"),
                               QStringLiteral("Peso próprio\n(kN/m2)"), QStringLiteral("Chapa\n(kg/m2)"),
                               QStringLiteral("Betão\n(l/m2)"), QStringLiteral("Resistência\nEd/Rd"),
                               QStringLiteral("Corte long.\nEd/Rd"), QStringLiteral("Flecha\nd/lim"),
                               QStringLiteral("Fissuração\napoios"), QStringLiteral("Frequência\n(Hz)")});
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The type's name takes the room left; the numbers keep their width.
    horizontalHeader()->setSectionResizeMode(Col_Tipo, QHeaderView::Stretch);
    horizontalHeader()->setSortIndicatorShown(true);
    setSortingEnabled(true);
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        if (a_definir_) return;
        const auto linhas = selectionModel()->selectedRows();
        if (!linhas.isEmpty()) emit Tipo_Escolhido(Posicao_Da_Linha(linhas.front().row()));
    });
    connect(this, &QTableWidget::cellDoubleClicked, this,
            [this](int linha, int) { emit Tipo_Duplo_Clique(Posicao_Da_Linha(linha)); });
}

int Vista_Tabela_Solucoes::Posicao_Da_Linha(int linha) const {
    const QTableWidgetItem* c = item(linha, Col_Tipo);
    return c != nullptr ? c->data(Qt::UserRole).toInt() : -1;
}

void Vista_Tabela_Solucoes::Definir(const Tabela_Solucoes& tabela, int posicao_destacada) {
    a_definir_ = true;
    setSortingEnabled(false);
    clearContents();
    setRowCount(static_cast<int>(tabela.Linhas.size()));
    mais_leve_ = -1;
    int linha = 0;
    for (const Linha_Tabela& l : tabela.Linhas) {
        const bool leve = tabela.Mais_Leve == l.Indice;
        auto* nome = new QTableWidgetItem((leve ? QStringLiteral("★ ") : QString()) + Qs(l.Nome));
        nome->setData(Qt::UserRole, static_cast<int>(l.Posicao));
        if (leve) {
            mais_leve_ = static_cast<int>(l.Posicao);
            QFont f = nome->font();
            f.setBold(true);
            nome->setFont(f);
            nome->setToolTip(QStringLiteral("O tipo mais leve que verifica tudo"));
            nome->setBackground(QColor(214, 240, 214));
        }
        setItem(linha, Col_Tipo, nome);
        setItem(linha, Col_Altura, new Celula_Numero(Numero(l.Altura, 0), l.Altura));
        setItem(linha, Col_Peso, new Celula_Numero(Numero(l.Peso_Proprio, 2), l.Peso_Proprio));
        setItem(linha, Col_Aco, new Celula_Numero(Numero(l.Peso_Aco, 2), l.Peso_Aco));
        setItem(linha, Col_Betao, new Celula_Numero(QString::number(l.Volume_Betao), l.Volume_Betao));
        setItem(linha, Col_Resistencia, Veredicto(l.Passa_Resistencia, l.Razoes.Resistencia));
        setItem(linha, Col_Corte, Veredicto(l.Passa_Corte, l.Razoes.Corte));
        setItem(linha, Col_Flecha, Veredicto(l.Passa_Flecha, l.Razoes.Flecha));
        setItem(linha, Col_Fissuracao, Veredicto(l.Passa_Fissuracao, l.Razoes.Fissuracao));
        setItem(linha, Col_Frequencia, new Celula_Numero(Numero(l.Frequencia, 2), l.Frequencia));
        ++linha;
    }
    setSortingEnabled(true);
    sortItems(Col_Peso, Qt::AscendingOrder);
    a_definir_ = false;
    Destacar(posicao_destacada);
}

void Vista_Tabela_Solucoes::Destacar(int posicao) {
    a_definir_ = true;
    for (int linha = 0; linha < rowCount(); ++linha) {
        if (Posicao_Da_Linha(linha) == posicao) {
            selectRow(linha);
            scrollToItem(item(linha, Col_Tipo), QAbstractItemView::PositionAtCenter);
            break;
        }
    }
    a_definir_ = false;
}

std::vector<int> Vista_Tabela_Solucoes::Posicoes_Visiveis() const {
    std::vector<int> p;
    for (int linha = 0; linha < rowCount(); ++linha)
        p.push_back(Posicao_Da_Linha(linha));
    return p;
}

} // namespace orvalis
