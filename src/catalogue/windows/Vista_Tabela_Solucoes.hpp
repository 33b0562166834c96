#pragma once
// The compact view of a search's results: one row per shown type with its height, self-weight,
// sheet steel and concrete, the three verdicts with the share of each resistance the slab uses,
// and its frequency. Sorted by self-weight at first, any column sorts on a click of its heading;
// the lightest type that verifies everything is marked. Selecting a row highlights that type in
// the calculation manager, and the manager's highlighted type is selected here.
#include "catalogue/Tabela_Solucoes.hpp"

#include <QTableWidget>

namespace orvalis {

class Vista_Tabela_Solucoes : public QTableWidget {
    Q_OBJECT
public:
    explicit Vista_Tabela_Solucoes(QWidget* pai = nullptr);

    // Fills the table (sorted by self-weight) and selects the type at the manager's position.
    void Definir(const Tabela_Solucoes& tabela, int posicao_destacada);
    // Selects the row of the type at the manager's position, without telling back.
    void Destacar(int posicao);
    // The manager positions of the rows, top to bottom, as the table is sorted now.
    std::vector<int> Posicoes_Visiveis() const;
    // The manager position of the marked row (the lightest type that verifies everything), or -1.
    int Posicao_Mais_Leve() const { return mais_leve_; }

signals:
    void Tipo_Escolhido(int posicao); // a row was selected by the user
    void Tipo_Duplo_Clique(int posicao);

private:
    int Posicao_Da_Linha(int linha) const;
    int mais_leve_ = -1;
    bool a_definir_ = false;
};

} // namespace orvalis
