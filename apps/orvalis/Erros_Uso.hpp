#pragma once
// The option parser's usage errors in Portuguese. The parser (CLI11) words its errors in English
// ("Value 999 not in range 1 to 12", "Could not convert: --l1 = abc"); the program's users read
// Portuguese, so each common form is put into Portuguese with its option and value. A form not
// known keeps the parser's words after a Portuguese introduction.
#include <string>
#include <string_view>

namespace orvalis::cli {

std::string Erro_Uso_Portugues(std::string_view mensagem);

} // namespace orvalis::cli
