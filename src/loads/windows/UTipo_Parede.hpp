#pragma once
// The wall-type picker ("Tipos de Paredes"), shared by the partition walls (mode 0) and the
// transverse walls (mode 1): the 21 wall types as thumbnails on two pages, the large picture of the
// type chosen (reached through a short enlargement sequence), its proposed weight and the weight to
// consider. The save picture keeps the choice; leaving after a change asks whether to keep it. The
// small viewer TVerTipo_Parede shows a type's picture for a moment and closes itself.
#include "loads/UParedes_Divisorias.hpp"
#include "ui/Janela_Edicao.hpp"

#include <array>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace orvalis {

class Caixa_Valor;

class TTipo_Parede : public Janela_Edicao {
    Q_OBJECT
public:
    TTipo_Parede(const Registo_Laje& laje, Modo_Parede modo, QWidget* pai = nullptr);

    // After the window closed: whether the user saved, and the choice (type, both weights, record).
    bool Aceite() const { return modelo_.Aceite(); }
    const Modelo_Tipo_Parede& Escolha() const { return modelo_; }

    // The thumbnail of type k clicked.
    void Clicar_Tipo(int k);
    // The page of thumbnails shown: 0 or 1.
    void Mostrar_Pagina(int pagina);
    // The save picture: keeps the choice and closes; stays open when the weight typed is refused.
    void Guardar();
    // The exit picture.
    void Sair();
    void Imprimir();
    // The large picture clicked: the viewer of the type shown.
    void Ver_Tipo();
    // True while the enlargement sequence runs.
    bool A_Aumentar() const;

protected:
    void Ao_Pedir_Saida() override;
    void Ao_Mostrar() override;
    void done(int resultado) override;

private:
    // Leaving after a change asks first; `titulo` and `fundo` tell the exit picture from the close box.
    void Sair_Perguntando(const QString& titulo, const QColor& fundo);
    void Mostrar_Modelo();
    void Passo_Aumento();

    Modelo_Tipo_Parede modelo_;
    QLabel* imagem_grande_ = nullptr;
    QLabel* nome_ = nullptr;
    QLineEdit* proposto_ = nullptr;
    Caixa_Valor* considerar_ = nullptr;
    QStackedWidget* paginas_ = nullptr;
    QLabel* pagina_ = nullptr;
    QToolButton* anterior_ = nullptr;
    QToolButton* seguinte_ = nullptr;
    std::array<QToolButton*, 21> miniaturas_{};
    QTimer* aumento_ = nullptr;
    int passo_aumento_ = 0;
    bool fechar_ = false;
};

class TVerTipo_Parede : public Janela_Edicao {
    Q_OBJECT
public:
    TVerTipo_Parede(int tipo, QWidget* pai = nullptr);

    // Ticks of its timer before it closes itself.
    static constexpr int Tiques = 5;

protected:
    void mousePressEvent(QMouseEvent* evento) override;

private:
    QTimer* relogio_;
    int tiques_ = 0;
};

} // namespace orvalis
