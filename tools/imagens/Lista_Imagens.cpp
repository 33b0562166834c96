#include "Lista_Imagens.hpp"

#include "Imagens_Cargas.hpp"
#include "Imagens_Catalogo.hpp"
#include "Imagens_Dinamica.hpp"
#include "Imagens_Marca.hpp"
#include "Imagens_Paineis.hpp"
#include "Imagens_Prefabricados.hpp"

namespace orvalis::imagens {

std::vector<Imagem> Lista_Imagens(const std::filesystem::path& lista_paineis) {
    std::vector<Imagem> lista;
    Acrescentar_Imagens_Catalogo(lista);
    Acrescentar_Imagens_Cargas(lista);
    Acrescentar_Imagens_Paineis(lista, lista_paineis);
    Acrescentar_Imagens_Marca(lista);
    Acrescentar_Imagens_Dinamica(lista);
    Acrescentar_Imagens_Prefabricados(lista);
    return lista;
}

} // namespace orvalis::imagens
