#pragma once
// The transverse-walls window ("Paredes Transversais") of one span: a wall across the span taken as
// a line load at a distance x from support A. It shows the wall type with its pictures, the mean
// height, the angle alfa, the distance (bounded by the length of the span), the proposed line load
// Qc = Altura x P x Sec (Alfa) and the load to consider. Closing it in any way accepts what it shows;
// a value typed that cannot be taken keeps it open with its warning.
#include "loads/UParedes_Transversais.hpp"
#include "ui/Janela_Edicao.hpp"

class QLabel;
class QLineEdit;

namespace orvalis {

class Caixa_Valor;

class TParedes_Transversais : public Janela_Edicao {
    Q_OBJECT
public:
    TParedes_Transversais(const Registo_Laje& laje, int tramo, QWidget* pai = nullptr);
    // After the window closed: the record it leaves (Aceite set; closing always accepts).
    const Registo_Laje& Registo() const { return registo_; }

    // The height, angle and distance labels clicked: their input windows.
    void Mudar_Altura();
    void Mudar_Angulo();
    void Mudar_Distancia();
    // The wall picture clicked: the wall-type picker.
    void Escolher_Tipo();
    void Imprimir();
    // The close picture: accepts and closes; false when a value typed is refused.
    bool Aceitar();

protected:
    void Ao_Pedir_Saida() override { Aceitar(); }
    void done(int resultado) override;

private:
    void Mostrar_Modelo();
    // Shows the model, then the warning of a value that was refused.
    void Mostrar_Com_Aviso(const std::optional<std::string>& aviso);

    Modelo_Paredes_Transversais modelo_;
    int tramo_nomeado_; // the span the messages name: 0 for a one-span slab
    Registo_Laje registo_;
    QLabel* imagem_parede_ = nullptr;
    QLabel* nome_ = nullptr;
    QLabel* peso_ = nullptr;
    QLabel* altura_ = nullptr;
    QLabel* angulo_ = nullptr;
    QLabel* distancia_ = nullptr;
    QLineEdit* qc_ = nullptr;
    Caixa_Valor* p_ = nullptr;
    Caixa_Valor* x_ = nullptr;
    bool aceite_ = false;
};

} // namespace orvalis
