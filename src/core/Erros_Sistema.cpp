#include "core/Erros_Sistema.hpp"

#include <cerrno>

namespace orvalis {

std::string Texto_Erro_Sistema(int numero) {
    switch (numero) {
    case ENOSPC:
        return "não há espaço livre no disco";
    case EDQUOT:
        return "a quota de disco do utilizador está esgotada";
    case EFBIG:
        return "o ficheiro excede o tamanho máximo permitido";
    case EACCES:
    case EPERM:
        return "sem permissão";
    case EROFS:
        return "o sistema de ficheiros só permite leitura";
    case ENOENT:
        return "o ficheiro ou a pasta não existe";
    case ENOTDIR:
        return "uma parte do caminho não é uma pasta";
    case EISDIR:
        return "é uma pasta";
    case EEXIST:
        return "o ficheiro já existe";
    case ENAMETOOLONG:
        return "o nome do ficheiro é comprido demais";
    case EMFILE:
    case ENFILE:
        return "há ficheiros abertos demais";
    case ENOMEM:
        return "falta memória";
    case EIO:
        return "erro de entrada/saída do dispositivo";
    case EBUSY:
        return "o ficheiro ou o dispositivo está ocupado";
    case ETXTBSY:
        return "o ficheiro está em uso";
    case EXDEV:
        return "a origem e o destino estão em sistemas de ficheiros diferentes";
    case ELOOP:
        return "ligações simbólicas em ciclo";
    default:
        return "erro do sistema " + std::to_string(numero);
    }
}

std::string Mensagem_Falha_Gravar(const std::string& caminho, int numero) {
    std::string texto = "Não foi possível gravar o ficheiro \"" + caminho + "\"";
    if (numero != 0) texto += ": " + Texto_Erro_Sistema(numero);
    return texto + ".";
}

} // namespace orvalis
