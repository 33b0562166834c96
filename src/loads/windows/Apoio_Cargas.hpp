#pragma once
// What the loads windows share: their pictures from the loads folder of the data tree, the check
// of a number box, and the information window about the self-weight.
#include <QDialog>
#include <QPixmap>
#include <string_view>

class QLineEdit;

namespace orvalis {

// A picture of the loads folder (packed), scaled to fit `caixa` keeping its proportions; null when
// the file is missing.
// (Whether one exists: Imagem_Cargas_Existe.)
QPixmap Imagem_Carga(std::string_view nome_win1252, QSize caixa = {});

// A box the user types a number into: true when it reads as one; otherwise the window's message
// is shown, the box takes the focus and the caller keeps the window open.
bool Caixa_Numerica_Valida(QLineEdit* caixa, const QString& nome, QWidget* pai);

// "    Mensagem de Informação": the self-weight is computed by the program.
class TMensagem_PP : public QDialog {
    Q_OBJECT
public:
    explicit TMensagem_PP(QWidget* pai = nullptr);
};

} // namespace orvalis
