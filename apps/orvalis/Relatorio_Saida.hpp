#pragma once
// What every "orvalis relatorio ..." subcommand shares: the output options (-o, --pagina, --dpi,
// --pb), the start of the painting machinery and writing a report to the output file by its
// extension. The documents themselves and what each needs are in documents/Documentos.hpp.
#include "Comandos.hpp"

#if ORVALIS_COM_RENDER
#include "documents/Apresentacao_Reporte.hpp"
#endif
#include "core/Resultado.hpp"
#include "report/UReporte.hpp"

#include <string>
#include <vector>

namespace orvalis::cli {

struct Opcoes_Saida {
    std::string Saida;         // .pdf (every page), .png, .bmp, .jpeg or .jpg (one page), .json (the listing)
    int Pagina = 1;            // page of an image output, 1-based
    int Dpi = 150;             // 75, 150, 300 or 600 (600 exports at 300)
    bool Preto_Branco = false; // black and white drawing
};

// -o (required unless saida_obrigatoria is false), --pagina, --dpi, --pb.
void Acrescentar_Opcoes_Saida(CLI::App& sub, Opcoes_Saida& o, bool saida_obrigatoria = true);

// Starts a QGuiApplication (on the offscreen platform unless QT_QPA_PLATFORM says otherwise) and
// installs the text measurer, once per process. Report writers call it before recording, so that
// text widths are measured with the real fonts.
void Preparar_Render();

// Writes the report to o.Saida by its extension; fails with a Portuguese message (no page, page
// out of range, unknown extension, file not written).
Resultado Gravar_Reporte(const TReporte& reporte, const Opcoes_Saida& o);

#if ORVALIS_COM_RENDER
// "Showing" a report on the command line writes it to the output file; what went wrong is kept
// for the command to report once the writer is done (the writer empties the report either way).
class Apresentacao_Ficheiro : public Apresentacao_Reporte {
public:
    explicit Apresentacao_Ficheiro(const Opcoes_Saida& o) : o_(o) {}
    void Mostrar_Reporte(TReporte& reporte) override;
    void Avisar(const std::string& aviso) override;
    // Throws Erro_Utilizador with the message of a failed writing.
    void Confirmar() const;

private:
    const Opcoes_Saida& o_;
    Resultado gravado_;
};
#endif

} // namespace orvalis::cli
