#pragma once
// The texts of the report viewer and of the busy window shown while a report is built: action
// captions, tool-button hints, file filters, the status-bar texts and the busy spinner.
#include <array>
#include <string>
#include <string_view>

namespace orvalis {

enum class Accao_Visor { Abrir, Guardar, Imprimir, Real, Aumentar, Diminuir, Alta_Def, Miniaturas, P_Branco };
inline constexpr int Numero_Accoes_Visor = 9;

struct Texto_Accao_Visor {
    Accao_Visor Accao;
    std::string_view Nome;
    std::string_view Legenda;
};
inline constexpr std::array<Texto_Accao_Visor, Numero_Accoes_Visor> Accoes_Visor{{
    {Accao_Visor::Abrir, "AcAbrir", "&Abrir"},
    {Accao_Visor::Guardar, "AcGuardar", "&Guardar"},
    {Accao_Visor::Imprimir, "AcImprimir", "&Imprimir"},
    {Accao_Visor::Real, "AcReal", "&Página"},
    {Accao_Visor::Aumentar, "AcAumentar", "A&umentar"},
    {Accao_Visor::Diminuir, "AcDimunuir", "&Dimunuir"},
    {Accao_Visor::Alta_Def, "AcAltaDef", "Alta &Definição"},
    {Accao_Visor::Miniaturas, "AcMiniaturas", "P. Redu&zidas"},
    {Accao_Visor::P_Branco, "AcPretoBranco", "Preto &Branco"},
}};
std::string_view Legenda_Accao(Accao_Visor accao);

// Hints of the tool buttons that have one, by button name.
struct Dica_Botao_Visor {
    std::string_view Botao;
    std::string_view Dica;
};
inline constexpr std::array<Dica_Botao_Visor, 5> Dicas_Visor{{
    {"tbAbrir", "Abrir um Reporte já existente"},
    {"tbGuardar", "Guardar o Reporte actual"},
    {"tbAumentar", "Aumentar o zoom da folha actual"},
    {"tbDiminuir", "Reduzir o Zoom da folha actual"},
    {"tbExportar", "Exportar folha actual para uma imagem"},
}};
// The two tool-bar pictures that move the window when pressed.
inline constexpr std::string_view Dica_Mover_Janela = "Clicar para mover ...";
// The one item of the export button's menu.
inline constexpr std::string_view Item_Exportar = "Exportar  para BitMap / Jpeg";

// File-dialog filters, "Description|pattern" pairs.
inline constexpr std::string_view Filtro_Abrir_Reporte = "Reportes Kormo|*.Repk|Todos os Ficheiros|*.*";
inline constexpr std::string_view Filtro_Guardar_Reporte = "Reporte Kormo (*.RepK)|*.RepK";

// Status bar: panel 0 (90 pixels wide) shows the cursor while a button is held on the page,
// panel 1 the zoom.
inline constexpr int Largura_Painel_Cursor = 90;
// "  ZOOM: " + the zoom as a whole number right-aligned in 5 characters + " %".
std::string Texto_Zoom(double zoom);
// "  X: " + x + "  Y: " + y, millimetres from the corner of the visible page.
std::string Texto_Cursor(int x_mm, int y_mm);

// Busy window: two labels and a spinner turned one step per one-second tick.
inline constexpr std::string_view Texto_Gerar_Impressao = "A gerar impressão  . . .";
inline constexpr std::string_view Texto_Aguarde = "Aguarde por favor  . . .";
inline constexpr std::array<std::string_view, 4> Passos_Rodizio{"|", "/", "-", "\\"};
// The spinner's character after `tiques` ticks.
std::string_view Rodizio(int tiques);

// The viewer's about box closes itself on this tick of its one-second timer.
inline constexpr int Tique_Fecho_Sobre = 4;

} // namespace orvalis
