#pragma once
// The operating system's reasons for a failed read or write, in Portuguese: the C library's own
// texts follow the process locale and are English on most installations.
#include <string>

namespace orvalis {

// "não há espaço livre no disco" for ENOSPC, and so on for the common causes; any other number
// gives "erro do sistema N".
std::string Texto_Erro_Sistema(int numero);

} // namespace orvalis
