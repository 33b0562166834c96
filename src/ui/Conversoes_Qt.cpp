#include "ui/Conversoes_Qt.hpp"

#include "core/Codificacao.hpp"

namespace orvalis {

QString Qs(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString Qs_Win1252(std::string_view win1252) {
    return Qs(Win1252_Para_Utf8(win1252));
}

std::string Utf8(const QString& texto) {
    return texto.toStdString();
}

QString Qs_Caminho(const std::filesystem::path& caminho) {
    return Qs(caminho.string());
}

std::filesystem::path Caminho_De(const QString& texto) {
    return std::filesystem::path(texto.toStdString());
}

QString Filtro_Qt(std::string_view filtro) {
    const QString f = Qs(filtro);
    const qsizetype barra = f.indexOf(QLatin1Char('|'));
    if (barra < 0) return f;
    return f.left(barra) + QStringLiteral(" (") + f.mid(barra + 1) + QLatin1Char(')');
}

QColor Cor_Programa(std::uint32_t cor) {
    return QColor(static_cast<int>(cor & 0xFFu), static_cast<int>((cor >> 8) & 0xFFu),
                  static_cast<int>((cor >> 16) & 0xFFu));
}

} // namespace orvalis
