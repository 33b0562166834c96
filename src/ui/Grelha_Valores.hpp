#pragma once
// The "label : value" grid that forms, summaries, cards and information windows repeat: one row per
// field, a label in the first column and one value per further column (one per span on the loads
// page), with optional column headings. A row's label may act when clicked (the slab editor's page
// labels open the window that edits the field).
#include <QString>
#include <functional>
#include <vector>

class QGridLayout;
class QLabel;
class QWidget;

namespace orvalis {

class Grelha_Valores {
public:
    // The grid lays out `caixa`; `colunas` value columns.
    explicit Grelha_Valores(QWidget* caixa, int colunas = 1);

    // Headings above the value columns (first row of the grid).
    std::vector<QLabel*> Titulos(const std::vector<QString>& titulos);

    // A row of value labels (styled as values), one per column, named by `nomes` (one name per
    // column). Returns the label and the value labels.
    struct Linha {
        QLabel* Rotulo = nullptr;
        std::vector<QLabel*> Valores;
    };
    Linha Acrescentar(const QString& rotulo, const std::vector<QString>& nomes,
                      std::function<void()> ao_clicar = {}, const QString& dica = {});
    // A row whose value is any widget (an edit box, a picture).
    QLabel* Acrescentar_Widget(const QString& rotulo, QWidget* valor, int coluna = 1);

    QGridLayout* Layout() const { return grelha_; }
    int Linhas() const { return linha_; }

private:
    QWidget* caixa_;
    QGridLayout* grelha_;
    int colunas_;
    int linha_ = 0;
};

// A value label of a summary (bold, the value colour, not selectable).
QLabel* Rotulo_Valor(QWidget* pai, const QString& nome = {});

} // namespace orvalis
