#pragma once
// The five charts of the diagrams report, drawn as pictures by the painter of the diagrams window:
// design shear, design moments, characteristic moments, the vibration mode and the long-term
// deflection. Each is a 24-bit bitmap "ch1.bmp" .. "ch5.bmp" written to a folder for
// the report writer, which deletes them once the page is built. The same numbers give the formula
// texts printed beside the charts.
#include "core/Resultado.hpp"
#include "vibration/Diagramas.hpp"

#include <filesystem>
#include <string>

class QImage;

namespace orvalis {

// Texts of the diagrams report (Windows-1252): the subject completing the title and the formula of
// each chart. The shear and moment formulas read "<values> (<combination>": what comes before the
// "(" carries the numbers; the vibration and deflection formulas are four parts each closed by ")".
struct Textos_Diagramas {
    std::string Assunto;
    std::string Corte, Momentos, Momentos_K, Vibracao, Deformada;
    int Numero = 1; // 0 blanks the parts of the formulas that carry values
};
Textos_Diagramas Formulas_Diagramas(const Dados_Diagramas& d);

// The chart of picture n (1..5): 1 shear, 2 design moments, 3 characteristic moments, 4 the
// vibration mode, 5 the long-term deflection - the charts of the diagrams window.
Diagrama Diagrama_Do_Grafico(int n);

// Chart n (1..5) as a picture of the given size in pixels.
QImage Desenhar_Grafico_Diagrama(const Dados_Diagramas& d, int n, int largura, int altura);

// Writes "ch1.bmp" .. "ch5.bmp" into the folder (each complete or not at all); fails, saying where,
// when one could not be written.
Resultado Gravar_Graficos_Diagramas(const Dados_Diagramas& d, const std::filesystem::path& pasta);

} // namespace orvalis
