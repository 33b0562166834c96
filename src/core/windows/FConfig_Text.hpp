#pragma once
// "Propriedades do Texto": the font of one line of the company block. Four faces, three styles and
// a colour list act at once on the sample panel ("Exemplo"). "Guardar" accepts the choice; leaving
// ("Sair", or closing the window) without it gives back the font the dialog was opened with.
#include "core/Config_Utilizador.hpp"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;

namespace orvalis {

class TFConfig_Text : public QDialog {
    Q_OBJECT
public:
    explicit TFConfig_Text(const Fonte_Utilizador& fonte, QWidget* pai = nullptr);

    // The font to keep: the chosen one after "Guardar", else the one given.
    Fonte_Utilizador Resultado() const { return aceite_ ? escolha_ : original_; }
    bool Aceite() const { return aceite_; }

    // The choices, as the controls set them (also for tests).
    void Escolher_Face(int face_indice);
    void Escolher_Estilo(int estilo_indice);
    void Escolher_Cor(std::int32_t cor);
    void Guardar();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Actualizar_Exemplo();

    Fonte_Utilizador original_;
    Fonte_Utilizador escolha_;
    bool aceite_ = false;
    QButtonGroup* faces_ = nullptr;
    QButtonGroup* estilos_ = nullptr;
    QComboBox* cores_ = nullptr;
    QLabel* exemplo_ = nullptr;
};

// The Qt font of a font block at a given point size.
QFont Fonte_Qt(const Fonte_Utilizador& fonte, double pontos);

} // namespace orvalis
