#pragma once
// The slab-type list ("Lista de Paineis"): the panels of the panel list file drawn as six rows of
// twelve entries (rows 140 pixels high, entries 180 pixels apart, scrolled sideways), each entry
// a box with the panel's title, its list picture and "SN# " + its code. The entry chosen before is
// outlined. A double click on an entry whose picture exists chooses it and closes the window.
// From the keyboard: the arrows, Page Up/Down and Home/End move the mark among the drawn entries,
// Enter chooses the marked one, Escape leaves without choosing.
#include "analysis/Codigos_Configuracao.hpp"

#include <QAbstractScrollArea>
#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>
#include <string>

class QScrollBar;

namespace orvalis {

inline constexpr int Altura_Linha_Painel = 140;

class Vista_Paineis;

class TListas_Paineis : public QDialog {
    Q_OBJECT
public:
    // linha (1..6) and coluna (1..12): the entry chosen before (0 for none); codigo: the slab's
    // configuration code, used when the position is not given.
    TListas_Paineis(int linha, int coluna, std::int32_t codigo, QWidget* pai = nullptr);

    const Tabela_Paineis& Tabela() const { return tabela_; }

    // What a double click on an entry does (1-based row and column): chooses it and closes the
    // window when its list picture exists; otherwise nothing. Returns whether it was chosen.
    bool Escolher(int linha, int coluna);
    // Marks an entry (single click); the choose button takes the marked entry.
    void Marcar(int linha, int coluna);
    int Linha_Marcada() const { return linha_marcada_; }
    int Coluna_Marcada() const { return coluna_marcada_; }

    // The choice, valid when Escolhido().
    bool Escolhido() const { return escolhido_; }
    std::int32_t Codigo() const { return codigo_; }
    std::string Codigo_Texto() const { return codigo_texto_; }
    std::string Titulo_Win1252() const { return titulo_; } // panel title, Windows-1252
    int Linha() const { return linha_; }
    int Coluna() const { return coluna_; }

    // Whether the entry has a list picture (it is drawn and can be chosen).
    bool Tem_Imagem(int linha, int coluna) const;
    // The code text of an entry: the one the list file gives, else the code of its place.
    std::string Codigo_Da_Entrada(int linha, int coluna) const;

    Vista_Paineis* Vista() const { return vista_; }

    // Escape and the window's own cancel fade out like the cancel button.
    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    Tabela_Paineis tabela_;
    std::array<std::array<QImage, Colunas_Codigo>, Linhas_Paineis> imagens_;
    Vista_Paineis* vista_ = nullptr;
    bool escolhido_ = false;
    std::int32_t codigo_ = 0;
    std::string codigo_texto_;
    std::string titulo_;
    int linha_ = 0, coluna_ = 0;
    int linha_marcada_ = 0, coluna_marcada_ = 0;

    friend class Vista_Paineis;
};

// The drawn list inside the window.
class Vista_Paineis : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit Vista_Paineis(TListas_Paineis* lista);

    // The 1-based entry under a point of the viewport; row 0 when none.
    struct Entrada_No_Ponto {
        int Linha = 0, Coluna = 0;
    };
    Entrada_No_Ponto Entrada_Em(QPoint ponto) const;
    // Scrolls so that the entry is in view.
    void Mostrar_Entrada(int linha, int coluna);
    void Actualizar_Barras();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    TListas_Paineis* lista_;
};

} // namespace orvalis
