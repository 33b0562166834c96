#pragma once
// The operating system's reasons for a failed read or write, in Portuguese: the C library's own
// texts follow the process locale and are English on most installations.
#include <string>

namespace orvalis {

// "não há espaço livre no disco" for ENOSPC, and so on for the common causes; any other number
// gives "erro do sistema N".
std::string Texto_Erro_Sistema(int numero);

// "Não foi possível gravar o ficheiro "PATH": REASON." with the reason of the system's error number
// taken right after the failing call; without one (0), the sentence ends after the path.
std::string Mensagem_Falha_Gravar(const std::string& caminho, int numero);

} // namespace orvalis
