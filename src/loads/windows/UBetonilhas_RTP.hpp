#pragma once
// "Betonilhas Exemplos de Pesos": twelve example screed build-ups with their weights. Clicking one
// plays a short enlargement of its picture and proposes its weight; the user accepts the proposal
// or types another load to consider, which becomes Pr of the span. Closing accepts; a load to
// consider that is not a number keeps the window open with a message.
#include "core/Projecto_Record.hpp"
#include "loads/UBetonilhas_RTP.hpp"
#include "ui/Janela_Edicao.hpp"

#include <QStringList>
#include <string>

class QLabel;
class QLineEdit;
class QTimer;

namespace orvalis {

class TFBetonilhas_RTP : public Janela_Edicao {
    Q_OBJECT
public:
    TFBetonilhas_RTP(const Registo_Laje& laje, int tramo, QWidget* pai = nullptr);

    // After the window closed: the record it leaves (Aceite set).
    const Registo_Laje& Registo() const { return registo_; }

    // Example k (1..12) clicked.
    void Clicar_Exemplo(int k);
    // Accepts and closes; false (and the window stays) when the load to consider is not a number.
    bool Aceitar();
    // Whether the enlargement sequence is still playing.
    bool A_Ampliar() const;

protected:
    void Ao_Pedir_Saida() override { Aceitar(); }
    void done(int resultado) override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    void Mostrar_Textos();
    void Passo_Ampliacao();

    Modelo_Betonilhas modelo_;
    int tramo_nomeado_;   // the span the messages name: 0 for a one-span slab
    std::string inicial_; // "Carga a considerar" as the window opened (Windows-1252)
    Registo_Laje registo_;
    bool aceite_ = false;
    QLabel* imagem_ = nullptr;
    QLabel* nome_ = nullptr;
    QLineEdit* proposta_ = nullptr;
    QLineEdit* considerar_ = nullptr;
    QTimer* ampliacao_ = nullptr;
    QStringList passos_; // pictures still to show, the example's own last
};

} // namespace orvalis
