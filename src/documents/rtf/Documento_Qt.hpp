#pragma once
// The editor's document in Qt's text document and back: the bridge between the RTF reader and
// writer (which know no Qt) and the QTextEdit of the document editor. Lengths become pixels at
// 96 per inch (15 twips each), font sizes stay in points, a bulleted paragraph is an item of a
// disc list, and a table a QTextTable with fixed column widths.
#include "core/Resultado.hpp"
#include "core/rtf/Documento_Rtf.hpp"

#include <string>
#include <string_view>

class QTextDocument;

namespace orvalis::rtf {

// Replaces the whole content of `destino` by the document.
void Para_Qt(const Documento& documento, QTextDocument& destino);
Documento De_Qt(const QTextDocument& origem);

// RTF bytes into the text document (left as it was when the bytes cannot be read), and back.
Resultado Ler_Rtf_Qt(std::string_view bytes, QTextDocument& destino);
std::string Escrever_Rtf_Qt(const QTextDocument& origem);

// Plain text: read as UTF-8 or Windows-1252 (see Texto_Simples_Utf8), written as UTF-8 with "\n".
void Ler_Texto_Qt(std::string_view bytes, QTextDocument& destino);
std::string Escrever_Texto_Qt(const QTextDocument& origem);

} // namespace orvalis::rtf
