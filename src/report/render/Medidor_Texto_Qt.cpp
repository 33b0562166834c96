#include "report/render/Medidor_Texto_Qt.hpp"

#include "core/Codificacao.hpp"
#include "report/render/Superficie_QPainter.hpp"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <clocale>
#include <memory>

namespace orvalis {

namespace {

constexpr double Dpi_Medicao = 96.0;

// Font engines give up on glyphs of absurd sizes (a damaged script may ask for millions of
// points); text metrics grow in proportion to the size, so larger sizes are measured at this one
// and scaled.
constexpr int Tamanho_Maximo_Medido = 1000;

struct Medida {
    int Tamanho;
    double Escala;
};
Medida Tamanho_A_Medir(int tamanho) {
    if (tamanho <= Tamanho_Maximo_Medido) return {tamanho, 1.0};
    return {Tamanho_Maximo_Medido, static_cast<double>(tamanho) / Tamanho_Maximo_Medido};
}

QString Texto_Qt(std::string_view win1252) {
    const std::string utf8 = Win1252_Para_Utf8(win1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

double Medidor_Texto_Qt::Largura_Pixeis(std::string_view texto, std::string_view fonte, int tamanho,
                                        std::uint8_t estilo) {
    const Medida t = Tamanho_A_Medir(tamanho);
    const QFontMetricsF m(Fonte_Qt(fonte, t.Tamanho, estilo, Dpi_Medicao));
    return m.horizontalAdvance(Texto_Qt(texto)) * t.Escala;
}

double Medidor_Texto_Qt::Altura_Pixeis(std::string_view, std::string_view fonte, int tamanho,
                                       std::uint8_t estilo) {
    const Medida t = Tamanho_A_Medir(tamanho);
    const QFontMetricsF m(Fonte_Qt(fonte, t.Tamanho, estilo, Dpi_Medicao));
    return m.height() * t.Escala;
}

void Iniciar_Render() {
    if (QGuiApplication::instance() == nullptr) return; // fonts cannot be measured without one
    // Qt takes the user's locale for the C library too; the report writers and the program's files
    // write their numbers through the C library with a decimal point, whatever the desktop's
    // language.
    std::setlocale(LC_NUMERIC, "C");
    static const bool instalado = [] {
        Definir_Medidor_Texto(std::make_shared<Medidor_Texto_Qt>());
        return true;
    }();
    (void)instalado;
}

} // namespace orvalis
