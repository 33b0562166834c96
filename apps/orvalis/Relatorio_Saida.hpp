#pragma once
// What every "orvalis relatorio ..." subcommand shares: the output options (-o, --pagina, --dpi,
// --pb), the start of the painting machinery, writing the process-wide report to the output file
// by its extension, and the registry of report documents that become subcommands of "relatorio".
#include "Comandos.hpp"

#if ORVALIS_COM_RENDER
#include "documents/Apresentacao_Reporte.hpp"
#endif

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

// Writes Reporte() to o.Saida by its extension; throws Erro_Utilizador with a Portuguese message
// (no page, page out of range, unknown extension, file not written).
void Gravar_Reporte(const Opcoes_Saida& o);

#if ORVALIS_COM_RENDER
// "Showing" a report on the command line writes it to the output file.
class Apresentacao_Ficheiro : public Apresentacao_Reporte {
public:
    explicit Apresentacao_Ficheiro(const Opcoes_Saida& o) : o_(o) {}
    void Mostrar_Reporte() override { Gravar_Reporte(o_); }

private:
    const Opcoes_Saida& o_;
};
#endif

// A document subcommand of "orvalis relatorio": registered from its own Comando_Relatorio_*.cpp
// file, in a static initialiser.
bool Registar_Documento(std::string nome, std::string descricao, Preparar_Comando preparar);

struct Documento_Registado {
    std::string Nome, Descricao;
    Preparar_Comando Preparar;
};
const std::vector<Documento_Registado>& Documentos_Registados();

} // namespace orvalis::cli
