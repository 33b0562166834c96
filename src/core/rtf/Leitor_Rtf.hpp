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
#include <string>
#include <string_view>
#include <vector>

namespace orvalis::rtf {

// True when the bytes begin (after blanks) with "{\rtf".
bool Parece_Rtf(std::string_view bytes);

// Reads the whole document into `destino` (left untouched on failure). On failure `posicao`, when
// given, receives the 0-based byte offset named in the message; Resultado::Linha holds its line.
Resultado Ler_Rtf(std::string_view bytes, Documento& destino, std::size_t* posicao = nullptr);

// What an RTF file holds that the reader does not keep, so that a save would lose it, named for
// the user in the order found: "tamanho e margens da página" (\paperw, \paperh, \margl, \margr,
// \margt, \margb, \landscape), "limites de parágrafo" (\box, \brdrt, \brdrb, \brdrl, \brdrr,
// \brdrbtw), "espaçamento entre linhas" (\sl with a value other than 0) and "tabelas dentro de
// tabelas" (\itap above 1, \nestcell, \nestrow). Control words inside the parts the reader skips
// anyway (header, footer, style sheet, pictures, groups marked \*) do not count: the text is
// scanned as a control-word stream, \bin data and escaped characters skipped. Empty for a file
// that loses nothing.
std::vector<std::string> Formatacao_Nao_Guardada(std::string_view bytes);

} // namespace orvalis::rtf
