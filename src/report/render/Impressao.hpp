#pragma once
// Printing one report page on a printer: the paper and orientation for the first four targets, the
// printer's metrics in millimetres, the scale from the page's format to the paper's and the
// offsets, then n copies, each its own document.
#include "report/Calculos_Impressao.hpp"
#include "report/UReporte.hpp"

#include <QPagedPaintDevice>
#include <functional>
#include <vector>

class QPainter;

namespace orvalis {

inline constexpr const char* Titulo_Trabalho_Impressao = "Reporte Kormo";

// Sets the paper and orientation of the device for printing a page of type tipo_pagina on target
// alvo: targets 1 to 4 choose them, other targets keep the device's own. Takes effect on the next
// page begun on the device.
void Definir_Papel(QPagedPaintDevice& impressora, int tipo_pagina, int alvo);

// How a page of type tipo_pagina maps onto the device's current paper as target alvo (1..17): the
// device's resolution, the scale, and its unprintable left and top margins as offsets.
Parametros_Desenho Mapa_Impressao(const QPagedPaintDevice& impressora, int tipo_pagina, int alvo);

// Draws page n of the report with that mapping on a painter already open on a device of the
// given resolution (pen widths and fonts as on a printer). False when n is not a page.
bool Desenhar_Pagina_Impressa(QPainter& pintor, int dpi, const TReporte& reporte, int n,
                              const Parametros_Desenho& mapa);

// Prints page n of the report on a paged device (a printer, or a PDF writer standing for one) as
// print target alvo (1..17) in the given number of copies, each copy begun and ended as its own
// document. falhou, when given, is asked after each copy whether the device reported an error; a
// failed copy is abandoned and the next one still attempted. Returns the copies printed; nothing
// is printed for a page outside the report or a target outside 1..17.
int Imprimir_Pagina(QPagedPaintDevice& impressora, const TReporte& reporte, int n, int alvo, int copias,
                    const std::function<bool()>& falhou = {});

// Prints a whole print (the pages in order, each as many times as its copies) as ONE document on
// the device: one print job, each sheet a new page of it, each with the paper its page asks for.
// falhou, when given, is asked once at the end whether the device reported an error. Returns the
// sheets printed: all of them, or 0 when the job could not be begun or failed; nothing is printed
// when a page is outside the report or the target outside 1..17.
int Imprimir_Paginas(QPagedPaintDevice& impressora, const TReporte& reporte,
                     const std::vector<Impressao_Pagina>& paginas, int alvo,
                     const std::function<bool()>& falhou = {});

} // namespace orvalis

#if defined(QT_PRINTSUPPORT_LIB)
#include <QPrinter>

namespace orvalis {

// On a QPrinter: the job is titled "Reporte Kormo" and a copy whose job ends in error counts as
// failed.
inline int Imprimir_Pagina(QPrinter& impressora, const TReporte& reporte, int n, int alvo, int copias) {
    impressora.setDocName(QString::fromLatin1(Titulo_Trabalho_Impressao));
    return Imprimir_Pagina(static_cast<QPagedPaintDevice&>(impressora), reporte, n, alvo, copias,
                           [&impressora] {
                               return impressora.printerState() == QPrinter::Error ||
                                      impressora.printerState() == QPrinter::Aborted;
                           });
}

inline int Imprimir_Paginas(QPrinter& impressora, const TReporte& reporte,
                            const std::vector<Impressao_Pagina>& paginas, int alvo) {
    impressora.setDocName(QString::fromLatin1(Titulo_Trabalho_Impressao));
    return Imprimir_Paginas(static_cast<QPagedPaintDevice&>(impressora), reporte, paginas, alvo,
                            [&impressora] {
                                return impressora.printerState() == QPrinter::Error ||
                                       impressora.printerState() == QPrinter::Aborted;
                            });
}

} // namespace orvalis
#endif
