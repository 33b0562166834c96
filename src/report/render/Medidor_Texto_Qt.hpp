#pragma once
// Text measurement for the recording canvas with the fonts the pages are drawn with: width and
// height in pixels at 96 pixels per inch.
#include "report/UCanvas.hpp"

namespace orvalis {

class Medidor_Texto_Qt : public Medidor_Texto {
public:
    double Largura_Pixeis(std::string_view texto_win1252, std::string_view fonte, int tamanho,
                          std::uint8_t estilo) override;
    double Altura_Pixeis(std::string_view texto_win1252, std::string_view fonte, int tamanho,
                         std::uint8_t estilo) override;
};

// Installs the Qt text measurer for the canvas (needs a QGuiApplication); called once at the start
// of the command line and of the desktop program. Safe to call again.
void Iniciar_Render();

} // namespace orvalis
