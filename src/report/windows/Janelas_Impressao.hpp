#pragma once
#include <QWidget>
namespace orvalis {
class TReporte;
void Abrir_Impressao(QWidget* pai, const TReporte& reporte, int pagina_actual);
void Abrir_Exportacao(QWidget* pai, const TReporte& reporte, int pagina);
} // namespace orvalis
