#pragma once
// Report scripts (".RepK"): the text form of a report. Windows-1252 text, CR LF lines, section
// keywords in square brackets and item lines "[KEY]VALUE;" whose last character is a terminator
// that is always dropped. Reading fills the report with pages; writing keeps each page's paper,
// header and footer types, the report's font and picture lists and every drawing command (see
// Gravar_Script for the few commands this program adds to the format). Reading keeps the limits of
// Limites_Reporte.hpp (2 000 pages, 200 000 commands a page): a script beyond them is refused at
// the line that crosses them.
#include "core/Resultado.hpp"
#include "report/UReporte.hpp"

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace orvalis {

// What the reader keeps from one script to the next during a run: the font and picture lists and
// the current page, header and footer types (page type 1, header and footer 0 at start).
struct Estado_Script {
    std::vector<std::string> Fontes;  // Windows-1252 names, numbered by order from 1
    std::vector<std::string> Imagens; // picture paths, numbered by order from 1
    int Tipo_Pagina = 1;
    int Tipo_Cabecalho = 0;
    int Tipo_Rodape = 0;
};
Estado_Script& Estado_Script_Global();

// Reads a script into the report (the pages of the file replace the report's at "[REPORT]"; pages
// appended before an error stay). Read from a file, relative picture paths name the files beside
// the script when they are there. A conversion or list-index error ends the reading: a failure
// with the line of the error, which the message names too. A file that cannot be opened changes
// nothing and says so.
Resultado Ler_Script(const std::filesystem::path& ficheiro, TReporte& reporte,
                     Estado_Script& estado = Estado_Script_Global());
Resultado Ler_Script(std::istream& entrada, TReporte& reporte,
                     Estado_Script& estado = Estado_Script_Global());

// Writes the report as a script with every page's drawing commands, through a temporary file
// renamed into place (an existing file is either replaced whole or left as it was). Pictures that
// would not outlive the program (in-memory pictures, pictures of the process's temporary folder)
// are written beside the script as files named after it ("relatorio_1.bmp", ...) and the script
// names them relatively; reading the script from its folder finds them. Every value of the model
// is a whole number, so a page comes back command for command. When a page holds something the
// script cannot keep (or a picture file cannot be written), the script is still written and the
// result is a failure whose message names those pages.
Resultado Gravar_Script(const std::filesystem::path& ficheiro, const TReporte& reporte,
                        const Estado_Script& estado = Estado_Script_Global());
// The same into a stream, with no folder for pictures: returns the pages not kept whole (those
// with in-memory pictures or pictures of the temporary folder among them).
std::vector<int> Gravar_Script(std::ostream& saida, const TReporte& reporte, const Estado_Script& estado);

// The body block a script page was drawn in: the rectangle (MLEFT, MTOP)-(MRIGHT, MBOTTOM) of its
// block. Nothing when the page did not give all four margins (its commands then stand in paper
// coordinates, in a block at the paper's corner 0, 0, 0, 0) or has no block at all.
std::optional<Retangulo_mm> Corpo_Script(const TPagina& pagina);

} // namespace orvalis
