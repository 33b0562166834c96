#pragma once
// What the catalogue list window ("Dados dos Pavimentos") shows and does, without the window: the
// catalogue read the list's way, the five text filters and the shown list they rebuild, the
// selected item, the sideways scrolling of the 1600-pixel strips, and the texts of each strip's
// cards. The list only browses the catalogue: no slab, no search, no verification.
#include "catalogue/Catalogo_Pavimentos.hpp"
#include "catalogue/Filtros_Catalogo.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace orvalis {

// How the opening of the list went.
enum class Abertura_Lista {
    Lido,      // the catalogue was read
    Em_Falta,  // no catalogue file: the window says so and stays empty
    Sem_Copia, // the plain copy could not be made: the window closes
};

struct Catalogo_Lista {
    Abertura_Lista Estado = Abertura_Lista::Em_Falta;
    Catalogo_Pavimentos Catalogo;
};

// Reads the packed catalogue through a plain copy in `pasta_temporaria`, deleted afterwards. When
// it is not read the catalogue is empty and its filter lists hold their fixed choices.
Catalogo_Lista Ler_Catalogo_Lista(const std::filesystem::path& empacotado,
                                  const std::filesystem::path& pasta_temporaria);

// The strips are 1600 pixels wide, scrolled by a bar from 0 to 100.
inline constexpr int Largura_Conteudo_Lista = 1600;
inline constexpr int Altura_Item_Lista = 135;
// Pixels scrolled for a bar position: position * 1600 / 100 rounded, at most `limite` (900 when
// scrolling, 1000 after a resize).
int Deslocamento_Lista(int posicao, int limite);
// The page of the bar for a panel width: the part of the 1600 pixels in view, in hundredths.
int Pagina_Lista(int largura_painel);

// One line of a card: the label, then the value, then the unit (UTF-8).
struct Linha_Lista {
    std::string Rotulo, Valor, Unidade;
};
struct Cartao_Lista {
    std::string Cabecalho;
    std::vector<Linha_Lista> Linhas;
};

// The texts of one strip, left to right.
struct Textos_Lista {
    std::string Nome;   // the type's name
    std::string Numero; // "# " and the 1-based position
    Cartao_Lista Geometricos, Materiais, Mecanicos, Rigidez;
    std::string Linha_Chapa; // under the joist picture of the selected strip
};
Textos_Lista Escrever_Textos_Lista(const TPavimento& tipo, std::size_t posicao);

// The weight of the deck sheet as the list writes it: ESPCHAPA * 1.25 * 7.85 / 0.82, width 8,
// two decimals.
std::string Peso_Chapa_Lista(const TPavimento& tipo);

class Modelo_Lista_Pavimentos {
public:
    // The catalogue as read for the list (Variante_Leitura::Lista). Every filter starts on
    // "Todas": the whole catalogue is shown.
    explicit Modelo_Lista_Pavimentos(Catalogo_Pavimentos catalogo);

    const Catalogo_Pavimentos& Catalogo() const { return catalogo_; }
    const Estado_Filtros& Filtros() const { return filtros_; }

    // A change of one of the five text filters (index into its list) rebuilds the shown list.
    void Mudar_Filtro(Lista_Filtro lista, int indice);
    // How many times the shown list was built (the opening builds it once).
    int Numero_Indexacoes() const { return indexacoes_; }

    // Items of the list: one per shown type, or the single item of the no-solution state; none
    // when the catalogue file was missing.
    std::size_t Itens() const { return sem_solucao_ ? 1 : catalogo_.Mostrados.size(); }
    bool Sem_Solucao() const { return sem_solucao_; }
    // The type of a list position; null in the no-solution state or outside the list.
    const TPavimento* Tipo_Mostrado(std::size_t posicao) const;

    // The selected position, -1 when none (at opening and after every filter change).
    int Seleccionado() const { return seleccionado_; }
    void Clicar(int posicao);
    // The type "Ver" opens: the selected one, null when none is selected.
    const TPavimento* Tipo_Seleccionado() const;

    // Sideways scrolling. A bar position gives the offset (cap 900); the list is repainted only
    // when the position moved by more than 5 since the last repaint (the answer of Rolar).
    bool Rolar(int posicao);
    // A resize: the new page of the bar, and the offset recomputed with the cap 1000.
    int Redimensionar(int largura_painel);
    int Deslocamento() const { return deslocamento_; }

private:
    void List_Index();

    Catalogo_Pavimentos catalogo_;
    Estado_Filtros filtros_;
    bool sem_solucao_ = false;
    int seleccionado_ = -1;
    int indexacoes_ = 0;
    int posicao_ = 0;         // the bar
    int posicao_pintada_ = 0; // the bar at the last repaint
    int deslocamento_ = 0;
};

} // namespace orvalis
