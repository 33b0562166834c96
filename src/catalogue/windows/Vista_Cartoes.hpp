#pragma once
// The card view of the calculation manager: one strip per shown type, scrolled one strip at a
// time up and down and one card at a time sideways; only whole strips and whole cards are drawn.
// The strips' size follows the card text (Geometria_Gestor). Every paint recomputes the cards of
// the strips in view only. The highlighted strip carries three buttons under its cards, shown
// only when wholly in view. From the keyboard, the arrows up and down, Page Up/Down, Home and End
// move the highlight as a click does; left and right move sideways.
#include "catalogue/Geometria_Gestor.hpp"
#include "catalogue/Textos_Cartoes.hpp"

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>
#include <array>
#include <functional>

class QPushButton;

namespace orvalis {

class Modelo_Gestor_Calculo;

class Vista_Cartoes : public QAbstractScrollArea {
    Q_OBJECT
public:
    // imagem: the picture of a name of the type record (section or joist), null when missing.
    Vista_Cartoes(const Modelo_Gestor_Calculo& modelo, std::function<QImage(const std::string&)> imagem,
                  QWidget* pai);

    // The list changed (a search ran): the bars and the buttons follow.
    void Actualizar();
    // Scrolls so that the item is the top one (as far as the list allows).
    void Mostrar_No_Topo(int posicao);
    int Item_No_Topo() const;
    // The item under a point of the viewport, or -1.
    int Item_Em(QPoint ponto) const;
    // The sideways position: the first card in view.
    int Passo() const;
    // What the view measures of its text and buttons, and the strips it draws at its size.
    const Partes_Gestor& Partes() const { return partes_; }
    const Faixas_Gestor& Faixas() const { return faixas_; }

    // The three buttons of the highlighted strip: "Ver Dimensionamento ...", "Ver Dinâmica ...",
    // "Ver  Dados da Laje ...".
    QPushButton* Botao_Item(int k) const { return botoes_[static_cast<std::size_t>(k)]; }

signals:
    void Clicado(int posicao);
    void Duplo_Clique(int posicao);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Actualizar_Barras();
    void Posicionar_Botoes();
    // The section picture of a type when it exists: without it the strip is drawn empty.
    QImage Imagem(const std::string& nome);

    const Modelo_Gestor_Calculo& modelo_;
    std::function<QImage(const std::string&)> ler_imagem_;
    QHash<QString, QImage> imagens_;
    std::array<QPushButton*, 3> botoes_{};
    Partes_Gestor partes_;
    Faixas_Gestor faixas_;
};

} // namespace orvalis
