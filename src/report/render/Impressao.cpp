/*
 * Prints report pages on a paged device. The paper is chosen from the page type and the target,
 * the device's resolution and unprintable margins then give the drawing map, and each page is
 * drawn through a printer-mode QPainter surface. Imprimir_Pagina opens and closes the painter once
 * per copy, while Imprimir_Paginas keeps one painter open and starts each further sheet with
 * newPage. In both, Definir_Papel must come before the sheet begins and Mapa_Impressao after the
 * paper is set, since the map reads the current layout.
 */
#include "report/render/Impressao.hpp"

#include "report/Calculos_Impressao.hpp"
#include "report/render/Superficie_QPainter.hpp"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <algorithm>

namespace orvalis {

namespace {

QPageSize Tamanho_Papel(Papel_Impressora papel) {
    switch (papel) {
    case Papel_Impressora::A4_Rodado:
        return QPageSize(QSizeF(297, 210), QPageSize::Millimeter, QStringLiteral("A4 Rodado"),
                         QPageSize::ExactMatch);
    case Papel_Impressora::A3:
        return QPageSize(QPageSize::A3);
    case Papel_Impressora::A3_Rodado:
        return QPageSize(QSizeF(420, 297), QPageSize::Millimeter, QStringLiteral("A3 Rodado"),
                         QPageSize::ExactMatch);
    case Papel_Impressora::A4:
    case Papel_Impressora::Actual:
        break;
    }
    // A4 and Actual both end here; Definir_Papel never passes Actual, so that case only keeps the
    // switch complete.
    return QPageSize(QPageSize::A4);
}

} // namespace

void Definir_Papel(QPagedPaintDevice& impressora, int tipo_pagina, int alvo) {
    const Preparacao_Papel papel = Preparar_Papel(tipo_pagina, alvo);
    // When the preparation does not ask for an orientation, the device keeps both its orientation
    // and its paper size.
    if (papel.Definir_Orientacao) {
        impressora.setPageOrientation(papel.Horizontal ? QPageLayout::Landscape : QPageLayout::Portrait);
        if (papel.Papel != Papel_Impressora::Actual) impressora.setPageSize(Tamanho_Papel(papel.Papel));
    }
}

Parametros_Desenho Mapa_Impressao(const QPagedPaintDevice& impressora, int tipo_pagina, int alvo) {
    // The printer's metrics in millimetres: its resolution and the unprintable left and top margins
    // (the page layout's rectangles, both in pixels of the horizontal resolution).
    const int dpi_x = impressora.logicalDpiX();
    const QPageLayout folha = impressora.pageLayout();
    const QRect completa = folha.fullRectPixels(dpi_x);
    const QRect util = folha.paintRectPixels(dpi_x);
    // Both rectangles are in pixels at the horizontal resolution, so the top margin is converted
    // with dpi_x as well.
    const int margem_esquerda = Unidades_Para_mm(util.left() - completa.left(), dpi_x);
    const int margem_topo = Unidades_Para_mm(util.top() - completa.top(), dpi_x);
    const Parametros_Impressao mapa =
        Calcular_Parametros_Impressao(tipo_pagina, alvo, dpi_x, margem_esquerda, margem_topo);
    return Parametros_Desenho{mapa.Desvio_X, mapa.Desvio_Y, mapa.Pixeis_Por_mm, mapa.Zoom};
}

bool Desenhar_Pagina_Impressa(QPainter& pintor, int dpi, const TReporte& reporte, int n,
                              const Parametros_Desenho& mapa) {
    const TPagina* pagina = reporte.Pagina(n);
    if (pagina == nullptr) return false;
    Superficie_QPainter superficie(pintor, dpi, true);
    pagina->Desenhar(superficie, mapa);
    return true;
}

int Imprimir_Pagina(QPagedPaintDevice& impressora, const TReporte& reporte, int n, int alvo, int copias,
                    const std::function<bool()>& falhou) {
    const TPagina* pagina = reporte.Pagina(n);
    if (pagina == nullptr || alvo < 1 || alvo > 17) return 0;

    Definir_Papel(impressora, pagina->Tipo(), alvo);
    const Parametros_Desenho p = Mapa_Impressao(impressora, pagina->Tipo(), alvo);
    const int dpi_x = impressora.logicalDpiX();

    int impressas = 0;
    // Copies above Maximo_Copias are dropped; zero or negative copies print nothing and return 0.
    for (int k = 0; k < std::min(copias, Maximo_Copias); ++k) {
        QPainter pintor;
        // A copy whose painter cannot begin or end, or which falhou flags, is not counted, and the
        // loop goes on to the next copy.
        if (!pintor.begin(&impressora)) continue;
        Desenhar_Pagina_Impressa(pintor, dpi_x, reporte, n, p);
        if (!pintor.end()) continue;
        if (falhou && falhou()) continue;
        ++impressas;
    }
    return impressas;
}

int Imprimir_Paginas(QPagedPaintDevice& impressora, const TReporte& reporte,
                     const std::vector<Impressao_Pagina>& paginas, int alvo,
                     const std::function<bool()>& falhou) {
    if (alvo < 1 || alvo > 17) return 0;
    int folhas = 0;
    for (const Impressao_Pagina& p : paginas) {
        // Every page is checked before anything is begun, so a bad page number prints no sheet at
        // all.
        if (reporte.Pagina(p.Pagina) == nullptr) return 0;
        folhas += std::clamp(p.Copias, 0, Maximo_Copias);
    }
    if (folhas == 0) return 0;

    QPainter pintor;
    bool primeira = true;
    for (const Impressao_Pagina& p : paginas) {
        const int tipo = reporte.Pagina(p.Pagina)->Tipo();
        for (int k = 0; k < std::clamp(p.Copias, 0, Maximo_Copias); ++k) {
            // The paper is set before the sheet is begun: it takes effect on that sheet.
            Definir_Papel(impressora, tipo, alvo);
            if (primeira) {
                if (!pintor.begin(&impressora)) return 0;
                primeira = false;
            } else if (!impressora.newPage()) {
                pintor.end();
                return 0;
            }
            // The map is taken after begin or newPage, from the layout the paper was just set to.
            const Parametros_Desenho mapa = Mapa_Impressao(impressora, tipo, alvo);
            Desenhar_Pagina_Impressa(pintor, impressora.logicalDpiX(), reporte, p.Pagina, mapa);
        }
    }
    if (!pintor.end()) return 0;
    // The result is all or nothing: sheets already sent are not counted when the job ends in
    // error.
    if (falhou && falhou()) return 0;
    return folhas;
}

} // namespace orvalis
