#pragma once
// A chart of the diagrams window on paper and in files: the print preview of the chart on the
// printer of the report engine's print set-up, and the export of the chart as a PNG picture, an
// SVG drawing or a PDF page of a chosen size, with the small window that asks for them.
#include "core/Resultado.hpp"
#include "vibration/Modelo_Grafico.hpp"

#include <QDialog>
#include <filesystem>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace orvalis {

// The print preview of the chart (landscape, the whole printable area), on the default printer
// of the print set-up or, without an installed printer, the PDF file printer.
void Pre_Visualizar_Grafico(QWidget* pai, const Modelo_Grafico& modelo);

// Called instead of showing the preview while set (tests, batch runs); an empty function
// restores the preview.
using Pre_Visualizacao_Grafico = std::function<void(QWidget* pai, const Modelo_Grafico& modelo)>;
void Definir_Pre_Visualizacao_Grafico(Pre_Visualizacao_Grafico substituto);

enum class Formato_Grafico { PNG, SVG, PDF };

// Writes the chart: PNG and SVG of largura x altura pixels, PDF on a page of largura x altura
// millimetres. The file is written under a temporary name and renamed into place, so a failure
// leaves no file behind; the failure says why in Portuguese.
Resultado Exportar_Grafico(const Modelo_Grafico& modelo, const std::filesystem::path& ficheiro,
                           Formato_Grafico formato, int largura, int altura);

// The export window: format, size and file, then "Exportar".
class TFExportar_Grafico : public QDialog {
    Q_OBJECT
public:
    TFExportar_Grafico(const Modelo_Grafico& modelo, QWidget* pai = nullptr);

    QComboBox* Formato() const { return formato_; }
    QSpinBox* Largura() const { return largura_; }
    QSpinBox* Altura() const { return altura_; }
    QLineEdit* Ficheiro() const { return ficheiro_; }

    // Checks the choices and writes the file; a message says what is wrong and the window
    // stays open. Returns whether the file was written.
    bool Exportar();

private:
    void Mudar_Formato(int indice);
    void Procurar();

    const Modelo_Grafico& modelo_;
    QComboBox* formato_;
    QSpinBox* largura_;
    QSpinBox* altura_;
    QLabel* unidade_;
    QLineEdit* ficheiro_;
};

} // namespace orvalis
