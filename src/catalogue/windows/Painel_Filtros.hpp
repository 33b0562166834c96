#pragma once
// The filter panel of the calculation manager, in a column beside the list: the general
// verification list, the three verification-level lists each with its "V" / "=" mode button, and
// the five text filters (heights, filling concrete, sheet thickness, reinforcement steel), each
// under its label. It shows a filter state and reports what the user changed; the window hands
// that to the model, which reruns the search.
#include "catalogue/Catalogo_Pavimentos.hpp"
#include "catalogue/Filtros_Catalogo.hpp"

#include <QFrame>
#include <array>

class QComboBox;
class QToolButton;

namespace orvalis {

class Painel_Filtros : public QFrame {
    Q_OBJECT
public:
    // The text filter lists come from the catalogue.
    Painel_Filtros(const Catalogo_Pavimentos& catalogo, QWidget* pai);

    // Shows a state without reporting it back.
    void Mostrar(const Estado_Filtros& estado);

    QComboBox* Lista_Geral() const { return geral_; }
    QComboBox* Lista_Nivel(int familia) const { return niveis_[static_cast<std::size_t>(familia)]; }
    QToolButton* Botao_Modo(int familia) const { return modos_[static_cast<std::size_t>(familia)]; }
    QComboBox* Lista_Texto(Lista_Filtro lista) const { return textos_[static_cast<std::size_t>(lista)]; }

signals:
    void Geral_Mudou(int indice);
    void Nivel_Mudou(int familia, int indice);
    void Modo_Mudou(int familia, bool exacto);
    void Texto_Mudou(int lista, int indice);

private:
    QComboBox* geral_ = nullptr;
    std::array<QComboBox*, 3> niveis_{};
    std::array<QToolButton*, 3> modos_{};
    std::array<QComboBox*, 5> textos_{};
};

} // namespace orvalis
