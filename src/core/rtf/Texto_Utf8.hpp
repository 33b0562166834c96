#pragma once
// The small UTF-8 and Windows-1252 pieces the RTF reader and writer share: one code point encoded
// and decoded, and a code point's Windows-1252 byte when the code page holds it.
#include <cstddef>
#include <string>
#include <string_view>

namespace orvalis::rtf {

void Acrescentar_Utf8(std::string& saida, char32_t cp);

// The code point at `i`, moving `i` past it; a malformed sequence gives U+FFFD and one byte.
char32_t Proximo_Codigo(std::string_view texto, std::size_t& i);

// The UTF-8 text of one Windows-1252 byte.
const std::string& Utf8_De_Byte(unsigned char byte);

// The Windows-1252 byte of a code point at or above 0x80, or -1 when the code page lacks it.
int Byte_1252(char32_t cp);

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool Utf8_Valido(std::string_view bytes);

} // namespace orvalis::rtf

namespace orvalis::rtf {

// A plain-text file as UTF-8: taken as it is when it is valid UTF-8 (a leading byte-order mark
// dropped), else read as Windows-1252, the code page of the program's older files.
std::string Texto_Simples_Utf8(std::string_view bytes);

} // namespace orvalis::rtf
