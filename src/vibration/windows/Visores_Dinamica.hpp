#pragma once
// The two picture viewers of the dynamics window: the damping coefficients that add up to the
// floor's total damping D (TPavimentos_Ver2, "Coeficiente de Amortecimento", opened by "?") and
// the comfort classes of the OM-RMS90 zones (TPavimentos_Ver3, "Classe de Conforto"). Each is a
// window without a title bar: the top band drags it, the big picture drags it while a button is
// held and closes it when the button is released, and the close picture closes it. They fade in
// when shown and out when closed.
#include <QDialog>
#include <filesystem>

class QLabel;
class QToolButton;

namespace orvalis {

class Visor_Imagem_Dinamica : public QDialog {
    Q_OBJECT
public:
    QLabel* Imagem() const { return imagem_; }
    QToolButton* Botao_Fechar() const { return fechar_; }
    // Whether the picture file was found and read.
    bool Com_Imagem() const { return com_imagem_; }

    // Fades out, then closes.
    void Fechar();

protected:
    // titulo: the band's text; ficheiro: the picture in the generic folder of the data tree.
    Visor_Imagem_Dinamica(const QString& titulo, const std::filesystem::path& ficheiro, QWidget* pai);

    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    void Colocar();

    QLabel* topo_;
    QLabel* imagem_;
    QToolButton* fechar_;
    bool com_imagem_ = false;
    bool mostrada_ = false;
    bool arrastar_ = false;
    bool moveu_ = false;
    QPoint origem_;
};

class TPavimentos_Ver2 : public Visor_Imagem_Dinamica {
    Q_OBJECT
public:
    explicit TPavimentos_Ver2(QWidget* pai = nullptr);
};

class TPavimentos_Ver3 : public Visor_Imagem_Dinamica {
    Q_OBJECT
public:
    explicit TPavimentos_Ver3(QWidget* pai = nullptr);
};

// The pictures' names in the generic folder (packed bitmaps).
inline constexpr const char* Imagem_Amortecimento = "Amortecimento.KORMOP";
inline constexpr const char* Imagem_Classes_Conforto = "Classes_Conforto.KORMOP";

} // namespace orvalis
