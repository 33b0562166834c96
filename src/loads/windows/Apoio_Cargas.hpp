#pragma once
// What the loads windows share: their pictures from the loads folder of the data tree, the way
// they show a number, and the information window about the self-weight.
#include <QDialog>
#include <QPixmap>
#include <string_view>

class QLineEdit;

namespace orvalis {

// A picture of the loads folder (packed), scaled to fit `caixa` keeping its proportions; null when
// the file is missing.
// (Whether one exists: Imagem_Cargas_Existe.)
QPixmap Imagem_Carga(std::string_view nome_win1252, QSize caixa = {});

// A number held as text (Windows-1252), as the load windows show it: without the blanks around it
// and with a decimal point, whichever way it was typed or taken from a table (the screed weights
// are written with a comma). The windows read both.
QString Texto_Numero_Janela(std::string_view win1252);

// "    Mensagem de Informação": the self-weight is computed by the program.
class TMensagem_PP : public QDialog {
    Q_OBJECT
public:
    explicit TMensagem_PP(QWidget* pai = nullptr);
};

} // namespace orvalis
