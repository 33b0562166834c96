#pragma once
// Reading RTF into the editor's document. The reader takes the part of RTF that word processors
// write for ordinary documents: groups, control words with their numeric parameter, control
// symbols, \'hh escapes of the code page (Windows-1252) and \uN Unicode escapes with their
// \ucN fallback skipped, \bin data skipped, font and colour tables, character formats (font,
// size, bold, italic, underline, colour), paragraph formats (alignment, indents, spacing),
// bullets (\pntext, \pn, \listtext, and the "•" + tab items with a hanging indent of the
// program's own documents) and tables (\trowd, \cellx, \cell, \row, \intbl). Header, footer,
// style sheet, document information, pictures and any group marked \* are skipped; an unknown
// control word is skipped alone, so the text around it is kept.
//
// The input is outside input: its size and group nesting are bounded, and a file that cannot be
// read (not RTF, truncated, a broken escape) is refused with a message naming the byte where
// reading stopped.
#include "core/Resultado.hpp"
#include "core/rtf/Documento_Rtf.hpp"

#include <cstddef>
#include <string_view>

namespace orvalis::rtf {

// True when the bytes begin (after blanks) with "{\rtf".
bool Parece_Rtf(std::string_view bytes);

// Reads the whole document into `destino` (left untouched on failure). On failure `posicao`, when
// given, receives the 0-based byte offset named in the message; Resultado::Linha holds its line.
Resultado Ler_Rtf(std::string_view bytes, Documento& destino, std::size_t* posicao = nullptr);

} // namespace orvalis::rtf
