#pragma once
// The loads documents of a slab: the loads summary ("Cargas Permanentes e Sobrecargas"), the
// screeds and finishes sheet, the wall types sheet, and the partition walls and transverse walls
// documents. Each reads the print copy of the slab project record; the summary joins the four
// others after it in one five-page report shown once.
#include "core/Projecto_Record.hpp"

#include <string>
#include <string_view>

namespace orvalis {

class Apresentacao_Reporte;
class TReporte;

// The distribution coefficient Cr printed as a percentage, "%4.0f" of 100 x Cr ("  35" for 0.35).
std::string Texto_Cr(double cr);

// Right end (x, mm) of the line under the imposed-load category: 2 x its number of characters + 9,
// from x = 19 (a 30-character category ends at 69).
int Fim_Sublinhado_Categoria(std::string_view categoria_win1252);

// The loads summary followed by the screeds sheet, the wall types sheet, the partition walls and
// the transverse walls (pages 1 to 5 of one report, the two sheets with the identification),
// shown once at the end and then emptied.
void Imprimir_Resumo_Cargas(const Registo_Laje& laje, TReporte& reporte, Apresentacao_Reporte& apresentacao);

// The sheets of the fixed tables (page type 4, A3 turned); with `identificacao` they carry the
// lines "Obra", "Localização", "Identificação" and "Obs" of the record.
void Imprimir_Betonilhas(const Registo_Laje& laje, bool identificacao, TReporte& reporte,
                         Apresentacao_Reporte& apresentacao, bool mostrar = true);
void Imprimir_Tipos_Paredes(const Registo_Laje& laje, bool identificacao, TReporte& reporte,
                            Apresentacao_Reporte& apresentacao, bool mostrar = true);

// The wall documents of the record (page type 1, standard frame).
void Imprimir_Paredes_Divisorias(const Registo_Laje& laje, TReporte& reporte,
                                 Apresentacao_Reporte& apresentacao, bool mostrar = true);
void Imprimir_Paredes_Transversais(const Registo_Laje& laje, TReporte& reporte,
                                   Apresentacao_Reporte& apresentacao, bool mostrar = true);

} // namespace orvalis
