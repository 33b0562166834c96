#pragma once
// The ruler above the document editor's text: a centimetre scale over the text width with three
// handles for the paragraph under the cursor (or every paragraph of the selection): the
// first-line indent (the upper triangle), the left indent (the lower one, which carries the first
// line along, as word processors do) and the right indent. Dragging a handle sets the indent in
// steps of a millimetre.
#include <QWidget>

class QTextEdit;

namespace orvalis {

class TRegua_Texto : public QWidget {
    Q_OBJECT
public:
    explicit TRegua_Texto(QTextEdit* texto, QWidget* pai = nullptr);

    QSize sizeHint() const override;

    // The indents of the current paragraph, in pixels of the document.
    double Esquerda() const;
    double Primeira_Linha() const; // relative to the left indent
    double Direita() const;
    // Sets the indents of the paragraphs of the cursor or selection, as one undo step.
    void Definir_Recuos(double esquerda, double primeira_linha, double direita);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    enum class Pega { Nenhuma, Primeira, Esquerda, Direita };
    QTextEdit* texto_;
    Pega arrastar_ = Pega::Nenhuma;

    double Origem() const;  // x of the text's left edge in the ruler
    double Largura() const; // width of the text column
    Pega Pega_Em(QPoint p) const;
};

} // namespace orvalis
