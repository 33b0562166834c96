#pragma once
// The partition-walls window ("Paredes Divisórias  : Carregamento") of one span: the wall type with
// its pictures, the height, the coefficient Cr, the proposed load Q = Altura x P x Cr% and the load
// to consider. Closing it in any way accepts what it shows; a load typed that cannot be taken keeps
// it open with its warning.
#include "loads/UParedes_Divisorias.hpp"
#include "ui/Janela_Edicao.hpp"

class QComboBox;
class QLabel;
class QLineEdit;

namespace orvalis {

class Caixa_Valor;

class TParedes_Divisorias : public Janela_Edicao {
    Q_OBJECT
public:
    TParedes_Divisorias(const Registo_Laje& laje, int tramo, QWidget* pai = nullptr);
    // After the window closed: the record it leaves (Aceite set; closing always accepts).
    const Registo_Laje& Registo() const { return registo_; }

    // The height label clicked: the height window.
    void Mudar_Altura();
    // The wall picture double clicked: the wall-type picker.
    void Escolher_Tipo();
    void Imprimir();
    // The close picture: accepts and closes; false when the load typed is refused.
    bool Aceitar();

protected:
    void Ao_Pedir_Saida() override { Aceitar(); }
    void done(int resultado) override;

private:
    void Mostrar_Modelo();

    Modelo_Paredes_Divisorias modelo_;
    int tramo_nomeado_; // the span the messages name: 0 for a one-span slab
    Registo_Laje registo_;
    QLabel* imagem_parede_ = nullptr;
    QLabel* nome_ = nullptr;
    QLabel* peso_ = nullptr;
    QLabel* altura_ = nullptr;
    QComboBox* cr_ = nullptr;
    QLineEdit* proposta_ = nullptr;
    Caixa_Valor* considerar_ = nullptr;
    bool aceite_ = false;
};

} // namespace orvalis
