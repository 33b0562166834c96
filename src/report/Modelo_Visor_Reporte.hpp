#pragma once
// What the report viewer decides, apart from its window: which page is shown and at which zoom,
// where the page sits when scrolled, which scroll bars it needs, the thumbnail column, the display
// switches and which print set-up window a report takes. The window forwards its events here and
// draws what this model says; the report itself is only read, never changed.
#include "report/Geometria_Visor.hpp"
#include "report/UReporte.hpp"

namespace orvalis {

// The print set-up a report opens: the report window (`TFPrintR`, page ranges and collation) when
// it has more than one page and all its pages share one paper format, else the single-page one
// (`TFPrint1`); nothing for an empty report.
enum class Janela_Impressao { Nenhuma, Uma_Pagina, Reporte };
Janela_Impressao Escolher_Janela_Impressao(const TReporte& reporte);

// The result of laying the page out in a page area of a given client size.
struct Disposicao_Visor {
    double Visivel_Largura = 0, Visivel_Altura = 0; // mm
    int Pagina_Largura = 0, Pagina_Altura = 0;      // page on screen, screen mm
    Barra_Deslocamento Barra_Horizontal, Barra_Vertical;
    int Painel_Esquerda = 0, Painel_Topo = 0, Painel_Largura = 0, Painel_Altura = 0; // pixels
};

class Modelo_Visor_Reporte {
public:
    explicit Modelo_Visor_Reporte(TReporte& reporte);

    // The viewer is shown: page 1 at 100 % without offsets, the current page size from page 1's
    // type, the thumbnail column hidden for a one-page report, high definition on and black and
    // white off (written to the display switches at once).
    void Mostrar();
    // A script was read into the report: page 1 again, with its size; zoom and switches stay.
    void Apos_Abrir();
    // A thumbnail was double-clicked: that page at 100 % without offsets, the size of its type.
    void Mostrar_Pagina(int pagina);

    // Zoom by the tool buttons and the keypad keys. Nothing happens without pages.
    void Real();
    void Aumentar();
    void Diminuir();
    // The zoom rectangle was released; the page area's client size decides the new zoom.
    Efeito_Rectangulo Largar_Rectangulo(int x0, int y0, int x1, int y1, int largura_area, int altura_area);

    // Lays the page out in a page area of this client size (pixels). Without pages nothing moves
    // and the result is empty.
    Disposicao_Visor Calcular(int largura_px, int altura_px);
    void Mover_Barra(bool horizontal, int posicao);

    // Prepares the report for drawing the current page on the viewer's page (zoom / 100, 3.8592
    // pixels per mm, no offsets).
    void Preparar_Desenho();
    // Prepares the report for drawing page n as a thumbnail and gives the picture's geometry.
    Geometria_Miniatura Preparar_Miniatura(int pagina);
    // Status-bar texts.
    std::string Texto_Zoom_Actual() const;
    std::string Texto_Posicao(int x_px, int y_px) const;

    // The toggle buttons: high definition and black and white set the display switches and redraw.
    void Definir_Alta_Definicao(bool ligado);
    void Definir_Preto_Branco(bool ligado);
    void Definir_Miniaturas(bool ligado) { Miniaturas_ = ligado; }
    // A timer tick while the viewer is idle: copies the toggles into the display switches and says
    // whether a redraw is due (clearing it). Several changes in a row cost one redraw.
    bool Tique();
    void Pedir_Redesenho() { Redesenhar_ = true; }

    // The border of the thumbnail column was dragged to `pedida` pixels: true when the list must
    // be rebuilt with the new item height.
    bool Arrastar_Coluna(int pedida, int largura_janela);

    Janela_Impressao Janela_Para_Imprimir() const { return Escolher_Janela_Impressao(Reporte_); }

    double Zoom() const { return Zoom_; }
    int Desvio_X() const { return Desvio_X_; }
    int Desvio_Y() const { return Desvio_Y_; }
    int Posicao_Barra_H() const { return Posicao_H_; }
    int Posicao_Barra_V() const { return Posicao_V_; }
    int Pagina() const { return Pagina_; } // -1 when none
    int Numero_Paginas() const { return Reporte_.NumeroPaginas(); }
    bool Coluna_Visivel() const { return Coluna_Visivel_; }
    int Largura_Coluna_Actual() const { return Largura_Coluna_; }
    int Altura_Item() const { return Altura_Item_; }
    bool Alta_Definicao_Ligada() const { return Alta_Def_; }
    bool Preto_Branco_Ligado() const { return Preto_Branco_; }
    bool Miniaturas_Ligadas() const { return Miniaturas_; }
    bool Redesenho_Pendente() const { return Redesenhar_; }

private:
    bool Com_Paginas() const { return Reporte_.NumeroPaginas() > 0; }
    void Ir_Para(int pagina);

    TReporte& Reporte_;
    double Zoom_ = 100;
    int Desvio_X_ = 0, Desvio_Y_ = 0;
    int Posicao_H_ = 0, Posicao_V_ = 0;
    double Visivel_Largura_ = 0, Visivel_Altura_ = 0;
    int Pagina_ = -1;
    bool Coluna_Visivel_ = true;
    int Largura_Coluna_ = Largura_Coluna_Inicial;
    int Altura_Item_ = Altura_Miniatura_Inicial;
    bool Alta_Def_ = true, Preto_Branco_ = false, Miniaturas_ = true;
    bool Redesenhar_ = false;
};

} // namespace orvalis
