#include "report/render/Medidor_Texto_Qt.hpp"

#include "core/Codificacao.hpp"
#include "report/render/Superficie_QPainter.hpp"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <memory>

namespace orvalis {

namespace {

constexpr double Dpi_Medicao = 96.0;

QString Texto_Qt(std::string_view win1252) {
    const std::string utf8 = Win1252_Para_Utf8(win1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

double Medidor_Texto_Qt::Largura_Pixeis(std::string_view texto, std::string_view fonte, int tamanho,
                                        std::uint8_t estilo) {
    const QFontMetricsF m(Fonte_Qt(fonte, tamanho, estilo, Dpi_Medicao));
    return m.horizontalAdvance(Texto_Qt(texto));
}

double Medidor_Texto_Qt::Altura_Pixeis(std::string_view, std::string_view fonte, int tamanho,
                                       std::uint8_t estilo) {
    const QFontMetricsF m(Fonte_Qt(fonte, tamanho, estilo, Dpi_Medicao));
    return m.height();
}

void Iniciar_Render() {
    if (QGuiApplication::instance() == nullptr) return; // fonts cannot be measured without one
    static const bool instalado = [] {
        Definir_Medidor_Texto(std::make_shared<Medidor_Texto_Qt>());
        return true;
    }();
    (void)instalado;
}

} // namespace orvalis
