#pragma once
// The catalogue list ("   Dados dos Pavimentos  , " and the maker's name): a child window of the
// main window that browses the manufacturer's catalogue, one 135-pixel strip per type with its
// pictures, geometry, quantities and mechanical data, narrowed by the five text filters. "Ver",
// "Ver Detalhes ..." (on the selected strip), "Ver detalhes.." and a double click open the type's
// information window; "Sair" closes. What is listed and what a strip says is the model's
// (Modelo_Lista_Pavimentos); the window draws it.
#include "catalogue/Lista_Pavimentos.hpp"

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>
#include <QWidget>
#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace orvalis {

// The strips, scrolled up and down by the view's own bar; sideways by the window's bar 0..100.
class Vista_Lista_Pavimentos : public QAbstractScrollArea {
    Q_OBJECT
public:
    Vista_Lista_Pavimentos(Modelo_Lista_Pavimentos& modelo, QWidget* pai);

    // The list changed (filters, selection): the bar and the button follow.
    void Actualizar();
    // The sideways bar moved; repaints only when the model says so.
    void Rolar_Lateral(int posicao);
    // The item under a point of the viewport, or -1.
    int Item_Em(QPoint ponto) const;
    // The "Ver Detalhes ..." button on the selected strip.
    QPushButton* Botao_Detalhes() const { return detalhes_; }
    // Strips painted since the view was made (one per strip in view per repaint).
    int Itens_Pintados() const { return pintados_; }

signals:
    void Clicado(int posicao);
    void Duplo_Clique(int posicao);
    void Redimensionada(int largura);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    void Posicionar_Botao();
    const QImage& Imagem(std::string_view nome_win1252);

    Modelo_Lista_Pavimentos& modelo_;
    QHash<QString, QImage> imagens_;
    QPushButton* detalhes_ = nullptr;
    int pintados_ = 0;
};

class TLista_Pavimentos : public QWidget {
    Q_OBJECT
public:
    // Reads the current manufacturer's catalogue (the settings' catalogue file).
    explicit TLista_Pavimentos(QWidget* pai = nullptr);
    ~TLista_Pavimentos() override;

    const Modelo_Lista_Pavimentos& Modelo() const { return *modelo_; }
    Vista_Lista_Pavimentos* Vista() const { return vista_; }
    QComboBox* Filtro(Lista_Filtro lista) const { return filtros_[static_cast<std::size_t>(lista)]; }
    QScrollBar* Barra_Lateral() const { return barra_; }
    // The text shown above the list: " Falta o Ficheiro De Dados dos Paineis!!! " when the
    // catalogue file is missing, empty otherwise.
    QString Aviso() const;
    // The plain copy of the catalogue could not be made: the window closes as soon as it can.
    bool Sem_Copia() const { return estado_ == Abertura_Lista::Sem_Copia; }

    void Clicar_Item(int posicao);
    void Duplo_Clique_Item(int posicao);
    // "Ver", "Ver Detalhes ..." and "Ver detalhes..": the selected type's information window;
    // nothing when no type is selected.
    void Ver();
    void Sair();
    // "Tabela de Vãos": the load-span table of the whole catalogue, for one span or two equal
    // spans, with a new project's finishes and the usual imposed loads.
    void Imprimir_Vaos(int tramos);

signals:
    // The window is going away (its place among the open catalogue lists is free).
    void Fechada();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    // The window to close: the frame of the child window when there is one.
    QWidget* Moldura();

    std::unique_ptr<Modelo_Lista_Pavimentos> modelo_;
    Abertura_Lista estado_ = Abertura_Lista::Em_Falta;
    Vista_Lista_Pavimentos* vista_ = nullptr;
    std::array<QComboBox*, 5> filtros_{};
    QScrollBar* barra_ = nullptr;
    QLabel* aviso_ = nullptr;
    bool fechada_ = false;
    bool mostrada_ = false;
};

} // namespace orvalis
