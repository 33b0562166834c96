/*
 * Converts the engine's UTF-8 and Windows-1252 texts, paths, dialog filters and packed colours
 * into Qt's types and back. Windows-1252 text goes through UTF-8 first.
 */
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
    // For "Lajes|*.lj;*.ljx" the parts are "Lajes" and "*.lj;*.ljx", and the result is "Lajes
    // (*.lj *.ljx)".
    const QStringList partes = Qs(filtro).split(QLatin1Char('|'));
    // With no '|' in the text, the whole text comes back unchanged as a single filter.
    if (partes.size() < 2) return partes.front();
    QStringList filtros;
    // Parts are read in pairs. An odd last part has no pattern and is dropped.
    for (qsizetype k = 0; k + 1 < partes.size(); k += 2) {
        const QString& descricao = partes[k];
        const QString padrao = QString(partes[k + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that already shows its pattern keeps it once.
        const bool mostra = descricao.endsWith(QLatin1Char('(') + padrao + QLatin1Char(')'));
        filtros << (mostra ? descricao : descricao + QStringLiteral(" (") + padrao + QLatin1Char(')'));
    }
    return filtros.join(QStringLiteral(";;"));
}

QColor Cor_Programa(std::uint32_t cor) {
    // For 0x00FF8000, red is 0x00, green 0x80 and blue 0xFF. The top byte is ignored.
    return QColor(static_cast<int>(cor & 0xFFu), static_cast<int>((cor >> 8) & 0xFFu),
                  static_cast<int>((cor >> 16) & 0xFFu));
}

} // namespace orvalis
