#pragma once
// The geometry window ("Dimensões da Laje "): one or two spans and their lengths L1 and L2, the
// restraint of each end and the bearing lengths. It edits a copy of the record, which the slab
// editor always takes back. Accepting stores the lengths, the lengths that follow them and the
// supports; two spans too unequal (L1/L2 outside 0.4 .. 2.5) or a support value out of range keep
// it open with a warning.
#include "core/Projecto_Record.hpp"
#include "ui/Janela_Edicao.hpp"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace orvalis {

// The schematic picture of the slab's spans: a continuous strip on its supports, with the span
// names under it.
class Esquema_Vaos : public QWidget {
    Q_OBJECT
public:
    Esquema_Vaos(int tramos, QWidget* pai = nullptr);
    QSize sizeHint() const override { return {360, 110}; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    int tramos_;
};

class TForm_DadosG : public Janela_Edicao {
    Q_OBJECT
public:
    explicit TForm_DadosG(const Registo_Laje& registo, QWidget* pai = nullptr);

    const Registo_Laje& Registo() const { return registo_; }
    int Tramos() const;
    void Definir_Tramos(int tramos);
    // The ratio warning, when shown.
    bool Aviso_Visivel() const;

    // "Ok", the save picture: accept when the lengths allow it (then fade out and close); otherwise
    // show the warning and stay open. Returns whether it was accepted.
    bool Aceitar();

protected:
    // "X" accepts too: with lengths that cannot be accepted the window stays open.
    void Ao_Pedir_Saida() override { Aceitar(); }
    void Ao_Mostrar() override;
    void done(int resultado) override;

private:
    void Mostrar_Tramos();
    void Registar();

    Registo_Laje registo_;
    QRadioButton* um_tramo_ = nullptr;
    QRadioButton* dois_tramos_ = nullptr;
    Esquema_Vaos* imagem_1_ = nullptr;
    Esquema_Vaos* imagem_2_ = nullptr;
    QLineEdit* l1_ = nullptr;
    QLineEdit* l2_ = nullptr;
    QLineEdit* apoio_a_ = nullptr;
    QLineEdit* apoio_b_ = nullptr;
    QLineEdit* entrega_a_ = nullptr;
    QLineEdit* entrega_b_ = nullptr;
    QLabel* rotulo_l2_ = nullptr;
    QLabel* aviso_ = nullptr;
    bool aceite_ = false;
};

} // namespace orvalis
