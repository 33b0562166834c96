#pragma once
// The arithmetic of printing and exporting a report page: print targets from the paper choice,
// size classes, the scale from a page's format to the paper's, the offsets, the paper formats a
// printer offers, the order pages and copies are printed in, and the export resolutions.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace orvalis {

// The picture formats of a page export.
enum class Formato_Imagem { Bitmap, Jpeg, Png };

// The file and format an export writes for the name the user gave with the filter chosen: a name
// whose extension names a picture format (".png"; ".jpg" or ".jpeg"; ".bmp"; any case) is written
// as it was typed, in that format; any other name gets the chosen filter's extension (".bmp",
// ".jpeg", ".png") after it and is written in the filter's format.
struct Destino_Imagem {
    std::filesystem::path Caminho;
    Formato_Imagem Formato = Formato_Imagem::Bitmap;
};
Destino_Imagem Destino_Exportacao(const std::filesystem::path& escolhido, Formato_Imagem filtro);

// The paper choices of the print set-up windows, in their order on the window.
enum class Papel : std::uint8_t { A4, A3, A3_Mais, A2, A2_Mais, A1, A1_Mais, A0, A0_Mais };
inline constexpr int Numero_Papeis = 9;
inline constexpr std::array<std::string_view, Numero_Papeis> Legenda_Papel{
    "A&4", "A&3", "A3 +", "A&2", "A2 +", "A&1", "A1 +", "A&0", "A0 +"};

// Print target 1..17, numbered like the page types: the paper choice with the orientation (odd
// upright, even turned). "A0 +" is always 17 (it has no turned form).
int Alvo_Impressao(Papel papel, bool horizontal);

// The paper choice that prints a page type (or a target) in its own format: 1, 2 A4; 3, 4 A3;
// 5, 6 A3+; ...; 17 A0+. Types outside 1..17 give A4.
Papel Papel_Do_Tipo(int tipo);

// Size class of a page type or target: 0 A4 (1, 2), 1 A3 (3..6), 2 A2 (7..10), 3 A1 (11..14),
// 4 A0 (15..17); a "+" format shares the class of the format below it. Others: A4.
int Classe_Tamanho(int tipo);

// Long side of a size class in mm: 297, 420, 594, 841, 1189.
int Lado_Maior_Classe(int classe);

// The scale table: long side of the target class over the long side of the page class, as a
// 32-bit real.
float Escala_Classes(int classe_pagina, int classe_alvo);

// Short over long side of a target's paper: 210/297 for 1, 2; 297/420 for 3..7; 420/594 for 8..11;
// 594/841 for 12..14; 841/1189 for 15..17.
float Factor_Orientacao(int alvo);

// True for the "+" targets 5, 6, 9, 10, 13, 14, 17.
bool Alvo_Mais(int alvo);

// Scale of a page type printed on a target: the table entry for their classes, times the target's
// orientation factor when one is upright and the other turned.
float Escala_Impressao(int tipo_pagina, int alvo);

// Device units of a printer to whole millimetres: round(units / dpi x 25.4); 0 without a
// resolution.
int Unidades_Para_mm(int unidades, int dpi);

// How a page is mapped onto a printer: pixels per mm from the horizontal resolution, the scale as
// zoom, the unprintable left and top margins (mm) as offsets, each plus 10 mm on a "+" target.
struct Parametros_Impressao {
    float Pixeis_Por_mm = 0;
    float Zoom = 1;
    int Desvio_X = 0, Desvio_Y = 0;
};
Parametros_Impressao Calcular_Parametros_Impressao(int tipo_pagina, int alvo, int dpi_x,
                                                   int margem_esquerda_mm, int margem_topo_mm);

// The paper a printer is set to for targets 1..4 before printing (other targets print on the
// printer's current paper and orientation). "Rodado" is the turned form of the paper.
enum class Papel_Impressora : std::uint8_t { Actual, A4, A4_Rodado, A3, A3_Rodado };
struct Preparacao_Papel {
    bool Definir_Orientacao = false;
    bool Horizontal = false;
    Papel_Impressora Papel = Papel_Impressora::Actual;
};
Preparacao_Papel Preparar_Papel(int tipo_pagina, int alvo);

// Which paper choices a printer offers, from its paper sizes in tenths of a millimetre
// (width, height): A4..A0 exactly, the "+" formats within their ranges, bounds included.
using Papeis_Oferecidos = std::array<bool, Numero_Papeis>;
Papeis_Oferecidos Papeis_Da_Impressora(const std::vector<std::pair<int, int>>& tamanhos_decimas_mm);
// Caption of the paper group: " Formatos do Papel " when A3 is offered, else " Formato do Papel ".
std::string_view Titulo_Grupo_Papel(const Papeis_Oferecidos& oferecidos);

// The choice a set-up window starts with for a page: its own format when offered, else A4 when
// offered, else nothing selected. The orientation follows the page type's parity.
std::optional<Papel> Papel_Inicial(int tipo_pagina, const Papeis_Oferecidos& oferecidos);
inline bool Orientacao_Inicial_Horizontal(int tipo_pagina) {
    return tipo_pagina % 2 == 0;
}

// Pages and copies of the report print set-up, in printing order.
enum class Seleccao_Paginas : std::uint8_t { Todas, Actual, Intervalo };
struct Pedido_Paginas {
    Seleccao_Paginas Seleccao = Seleccao_Paginas::Todas;
    int Numero_Paginas = 0; // pages of the report
    int Actual = 1;         // current page
    int De = 1, Ate = 1;    // range, in either direction
    int Copias = 1;
    bool Agrupar = false; // collation: n passes, one copy each
};
struct Impressao_Pagina {
    int Pagina = 0;
    int Copias = 1;
    bool operator==(const Impressao_Pagina&) const = default;
};
struct Sequencia_Impressao {
    std::vector<Impressao_Pagina> Paginas;
    // A page outside the report was reached: printing ends there, the pages before stay printed.
    bool Pagina_Fora = false;
};
// Copies are taken within 0..Maximo_Copias.
inline constexpr int Maximo_Copias = 999;
Sequencia_Impressao Sequencia_Paginas(const Pedido_Paginas& pedido);

// Export resolutions by choice 0..3 ("Baixa", "Média", "Normal", "Alta"): 75, 150, 300 and 300 (the
// high choice exports at 300 dots per inch, like the normal one).
inline constexpr std::array<int, 4> Resolucao_Exportacao{75, 150, 300, 300};
// The resolution an export is made at for a requested one: 75, 150 and 300 as they are, 600 at
// 300; 0 for anything else.
int Dpi_Exportacao(int dpi_pedido);

} // namespace orvalis
