#pragma once
// The listing of a recorded report: its pages and each page's drawing commands in drawing order,
// as text ("relatorio script --listar") or as JSON ("--listar --json", and a report written to a
// .json file).
#include "report/UReporte.hpp"

#include <iosfwd>
#include <nlohmann/json.hpp>

namespace orvalis::cli {

// {"paginas": [{"tipo", "cabecalho", "rodape", "corpo", "comandos": [...]}]}, pictures named by
// their paths. With estavel (the .json output, which the stored references compare), a picture in
// one of the program's own folders is named from that folder ("<raiz>/RES/...", "<utilizador>/...",
// "<temporaria>/..."), so the listing reads the same wherever the program runs; a picture of the
// private temporary folder, which is gone when the program ends, also carries the digest of its
// contents ("conteudo": "sha256:...").
nlohmann::ordered_json Json_Reporte(const TReporte& reporte, bool estavel = false);

// One line per page and per command.
void Escrever_Lista(const TReporte& reporte, std::ostream& saida);

} // namespace orvalis::cli
