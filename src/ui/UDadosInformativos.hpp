#pragma once
// The project information window ("Dados do Projecto"): identification, location, designation,
// three observations and the material classes of a slab project. It edits a copy of the record;
// leaving it after a change, by any way out, stores the values and sets the accepted byte.
#include "core/Dados_Informativos.hpp"
#include "core/Projecto_Record.hpp"
#include "ui/Janela_Edicao.hpp"

#include <array>

class QButtonGroup;
class QLineEdit;

namespace orvalis {

class TForm_Dados_Setup : public Janela_Edicao {
    Q_OBJECT
public:
    explicit TForm_Dados_Setup(const Registo_Laje& registo, QWidget* pai = nullptr);

    // The copy with the user's changes (accepted byte set when something was stored).
    const Registo_Laje& Registo() const { return registo_; }
    bool Alterado() const { return alterado_; }

    // "Ok", "Sair": store what changed, then fade out and close.
    void Sair();

protected:
    void Ao_Pedir_Saida() override { Sair(); }
    void Ao_Mostrar() override;
    void done(int resultado) override;

private:
    void Mostrar_Registo();
    void Guardar_Se_Alterado();

    Registo_Laje registo_;
    std::array<QLineEdit*, 6> caixas_{};
    QButtonGroup* betao_ = nullptr;
    QButtonGroup* aco_ = nullptr;
    QButtonGroup* malha_ = nullptr;
    bool alterado_ = false;
};

} // namespace orvalis
