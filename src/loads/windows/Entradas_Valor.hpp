#pragma once
// The small input windows of the wall windows: the wall height (TFaltura), the angle of a
// transverse wall (TAngulos) and its distance from support A (TDistancia_A_Eixo). Each shows the
// current text in one box; Enter or the save picture accepts what was typed, the exit picture or
// closing the window keeps the previous text. The caller checks the value with its own rule.
#include "ui/Janela_Edicao.hpp"

#include <functional>
#include <optional>
#include <string>

class QLineEdit;

namespace orvalis {

class Entrada_Valor : public Janela_Edicao {
    Q_OBJECT
public:
    // legenda: the line above the box ("Valor em metros"); nota: a line under it, or empty.
    Entrada_Valor(const QString& titulo, const QString& legenda, const QString& nota, const QString& texto,
                  QWidget* pai = nullptr);

    bool Aceite() const { return aceite_; }
    // What was typed when accepted; otherwise the previous text.
    QString Texto() const;

    QLineEdit* Caixa() const { return caixa_; }
    void Aceitar();

protected:
    void Ao_Mostrar() override;

private:
    QString anterior_;
    QLineEdit* caixa_;
    bool aceite_ = false;
};

// Height of a wall, 0 to 6 m.
class TFaltura : public Entrada_Valor {
    Q_OBJECT
public:
    explicit TFaltura(const QString& altura, QWidget* pai = nullptr);
};

// Angle alfa between a transverse wall and the slab axis, -60 to 60 degrees.
class TAngulos : public Entrada_Valor {
    Q_OBJECT
public:
    explicit TAngulos(const QString& angulo, QWidget* pai = nullptr);
};

// Distance of a transverse wall from support A, 0 to L.
class TDistancia_A_Eixo : public Entrada_Valor {
    Q_OBJECT
public:
    TDistancia_A_Eixo(const QString& distancia, double limite, QWidget* pai = nullptr);
};

// What a wall window does with the outcome of an input window: `mudar` is its rule for a value typed
// (the warning when refused), `recalcular` works the proposal out again keeping the value.
struct Regra_Valor {
    std::function<std::optional<std::string>(const std::string&)> Mudar;
    std::function<void()> Recalcular;
};

// Runs the input window: the value typed goes to the rule; leaving without a value keeps the
// previous one. A text that is not a number is refused before the rule sees it. Returns the warning
// to show, if any.
std::optional<std::string> Pedir_Valor(Entrada_Valor& janela, const Regra_Valor& regra);

} // namespace orvalis
