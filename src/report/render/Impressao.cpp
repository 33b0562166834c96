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
    return QPageSize(QPageSize::A4);
}

} // namespace

void Definir_Papel(QPagedPaintDevice& impressora, int tipo_pagina, int alvo) {
    const Preparacao_Papel papel = Preparar_Papel(tipo_pagina, alvo);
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
    for (int k = 0; k < std::min(copias, Maximo_Copias); ++k) {
        QPainter pintor;
        if (!pintor.begin(&impressora)) continue;
        Desenhar_Pagina_Impressa(pintor, dpi_x, reporte, n, p);
        if (!pintor.end()) continue;
        if (falhou && falhou()) continue;
        ++impressas;
    }
    return impressas;
}

} // namespace orvalis
