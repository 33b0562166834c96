#pragma once
// The report documents of the program by name, and the sequence that makes each one from what
// its caller gives: the project file is read, the settings follow the project's manufacturer, the
// calculation manager searches the catalogue for the project and gives the N-th shown type, and
// the document's writer fills the report and shows it through the caller's presentation. The
// command line ("orvalis relatorio <nome>") and the windows call the same functions; the caller
// owns the report (the process-wide one, Reporte(), is named only at the outermost call) and has
// the painting machinery started before it calls.
#include "catalogue/Tabela_Vaos.hpp"
#include "core/Resultado.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvalis {

class Apresentacao_Reporte;
class TReporte;
struct Registo_Laje;

// What a document is made from; each document reads only what its entry says it uses.
struct Pedido_Documento {
    std::string Projecto;                  // project file (.Orvalis); empty for none
    const Registo_Laje* Registo = nullptr; // the project itself, as a window holds it (then no file is read)
    int Tipo = 0;                          // 1-based: the N-th shown type, or the N-th catalogue type
    int Flecha = 400;                      // deflection limit L/n of the search: 400, 300 or 250
    // "=" (exactly) instead of "V" (at least) on the resistance, longitudinal-shear and deflection
    // level filters of the search: the project keeps the level lists but not their modes.
    std::array<bool, 3> Modo_Exacto{};
    std::optional<std::string> Catalogo; // a plain catalogue file instead of the manufacturer's
    int Item = 1;                        // 1-based piece of a fixed catalogue (joist, block, tile)
    Opcoes_Tabela_Vaos Vaos;             // loads and choices of a load-span table

    bool Com_Projecto() const { return Registo != nullptr || !Projecto.empty(); }
};

enum class Uso_Projecto { Nenhum, Opcional, Obrigatorio };

// Which type a document prints: none, the N-th type the calculation manager shows for the project
// (under its stored filters and the deflection limit asked), or the N-th type of the catalogue; or
// every type of the catalogue under the loads of a load-span table.
enum class Uso_Tipo { Nenhum, Mostrado, Catalogo, Tabela_Vaos };

struct Documento_Relatorio {
    std::string Nome, Descricao;
    Uso_Projecto Projecto = Uso_Projecto::Nenhum;
    std::string Papel_Projecto; // what the project file is for
    Uso_Tipo Tipo = Uso_Tipo::Nenhum;
    int Itens = 0; // pieces to choose from (Item 1 to Itens); 0 when there is no choice
    std::string Descricao_Item;
    Resultado (*Imprimir)(const Pedido_Documento&, TReporte&, Apresentacao_Reporte&) = nullptr;
};

// Every document, in the order the program lists them.
const std::vector<Documento_Relatorio>& Documentos_Relatorio();

// The document of that name, or nullptr.
const Documento_Relatorio* Procurar_Documento(std::string_view nome);

// Makes the named document into the report and shows it through the presentation (which may
// write it to a file). Fails with a Portuguese message when the project cannot be read, the
// catalogue is missing, the type or piece asked for does not exist, or the document needs a chosen
// type the project does not have.
Resultado Imprimir_Documento(std::string_view nome, const Pedido_Documento& pedido, TReporte& reporte,
                             Apresentacao_Reporte& apresentacao);

} // namespace orvalis
