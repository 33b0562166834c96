#pragma once
// Writing the editor's document as RTF: plain 7-bit text declaring the Windows-1252 code page, the
// font and colour tables of what the document uses, each run as a group with its whole character
// format, bullets as \pntext + \pn (so that readers without list support still show the mark),
// and tables as bordered rows. Characters outside ASCII are \'hh escapes when Windows-1252 holds
// them, else \uN escapes followed by "?" for readers that know no Unicode.
#include "core/rtf/Documento_Rtf.hpp"

#include <string>

namespace orvalis::rtf {

std::string Escrever_Rtf(const Documento& documento);

} // namespace orvalis::rtf
