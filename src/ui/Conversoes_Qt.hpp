#pragma once
// The conversions between the engine's values and Qt's, in one place for every window: texts (the
// engine hands UTF-8 to the windows), paths, the file-dialog filters written "Description|*.ext",
// and colours stored as one integer with red in the low byte.
#include <QColor>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace orvalis {

QString Qs(std::string_view utf8);
// A text of a record or file, in Windows-1252.
QString Qs_Win1252(std::string_view win1252);
std::string Utf8(const QString& texto);

QString Qs_Caminho(const std::filesystem::path& caminho);
std::filesystem::path Caminho_De(const QString& texto);

// "Description|*.ext" pairs, one or more, as the file dialogs want them: "Description (*.ext)",
// joined by ";;"; a description that already ends with "(*.ext)" is not given it twice.
QString Filtro_Qt(std::string_view filtro);

// A colour as the program stores it: red in the low byte, then green, then blue.
QColor Cor_Programa(std::uint32_t cor);

} // namespace orvalis
