/*
 * Keeps the viewer's state (current page, zoom, offsets, scroll-bar positions, thumbnail column
 * size and display toggles) and turns window events into changes of it, leaving the arithmetic to
 * helper functions. Each change that alters what is drawn sets Redesenhar_, and the window learns
 * of it through Tique, which also copies the toggles into the display switches. Calcular rewrites
 * the offsets whenever the visible size changes. Preparar_Desenho and Preparar_Miniatura both
 * overwrite the report's Zoom, Pixeis_Por_mm and offsets, so the one matching the next drawing
 * must run just before it.
 */
#include "report/Modelo_Visor_Reporte.hpp"

#include "report/Formatos_Pagina.hpp"
#include "report/Textos_Visor_Reporte.hpp"
#include "report/UComandos.hpp"

#include <algorithm>

namespace orvalis {

// A one-page report gets Uma_Pagina even though its single type trivially matches; two pages of
// types 1 and 2 also get Uma_Pagina.
Janela_Impressao Escolher_Janela_Impressao(const TReporte& reporte) {
    const auto& paginas = reporte.Paginas();
    if (paginas.empty()) return Janela_Impressao::Nenhuma;
    const int tipo = paginas.front().Tipo();
    const bool um_tipo =
        std::all_of(paginas.begin(), paginas.end(), [tipo](const TPagina& p) { return p.Tipo() == tipo; });
    return paginas.size() > 1 && um_tipo ? Janela_Impressao::Reporte : Janela_Impressao::Uma_Pagina;
}

Modelo_Visor_Reporte::Modelo_Visor_Reporte(TReporte& reporte) : Reporte_(reporte) {}

void Modelo_Visor_Reporte::Ir_Para(int pagina) {
    Pagina_ = pagina;
    // The pointer is dereferenced unchecked, so `pagina` must exist: Mostrar and Apos_Abrir call
    // this only when there are pages, and Mostrar_Pagina checks the range first.
    Pagina_Corrente().Definir_Tipo(Reporte_.Pagina(pagina)->Tipo());
    Redesenhar_ = true;
}

void Modelo_Visor_Reporte::Mostrar() {
    // Only a report of exactly one page hides the column; an empty report keeps it visible.
    Coluna_Visivel_ = Reporte_.NumeroPaginas() != 1;
    Zoom_ = 100;
    Desvio_X_ = Desvio_Y_ = 0;
    Posicao_H_ = Posicao_V_ = 0;
    Alta_Def_ = true;
    Preto_Branco_ = false;
    Miniaturas_ = true;
    // Written here as well so that the switches are right before the first Tique, which would
    // otherwise copy them from the toggles only later.
    Alta_Definicao = true;
    Preto_Branco = false;
    // -1 stands for no page and stays so for an empty report.
    Pagina_ = -1;
    if (Com_Paginas()) Ir_Para(1);
    Redesenhar_ = true;
}

void Modelo_Visor_Reporte::Apos_Abrir() {
    Pagina_ = -1;
    if (Com_Paginas()) Ir_Para(1);
    Redesenhar_ = true;
}

void Modelo_Visor_Reporte::Mostrar_Pagina(int pagina) {
    // A number outside 1..NumeroPaginas is ignored: zoom, offsets and page stay as they were.
    if (pagina < 1 || pagina > Reporte_.NumeroPaginas()) return;
    Zoom_ = 100;
    Desvio_X_ = Desvio_Y_ = 0;
    Ir_Para(pagina);
}

void Modelo_Visor_Reporte::Real() {
    if (!Com_Paginas()) return;
    Zoom_ = 100;
    Desvio_X_ = Desvio_Y_ = 0;
    Posicao_H_ = Posicao_V_ = 0;
    Redesenhar_ = true;
}

void Modelo_Visor_Reporte::Aumentar() {
    if (!Com_Paginas()) return;
    Zoom_ = Zoom_Aumentado(Zoom_);
    Redesenhar_ = true;
}

void Modelo_Visor_Reporte::Diminuir() {
    if (!Com_Paginas()) return;
    Zoom_ = Zoom_Diminuido(Zoom_);
    Redesenhar_ = true;
}

Efeito_Rectangulo Modelo_Visor_Reporte::Largar_Rectangulo(int x0, int y0, int x1, int y1, int largura_area,
                                                          int altura_area) {
    if (!Com_Paginas()) return Efeito_Rectangulo::Nada;
    const Resultado_Rectangulo r =
        Rectangulo_Zoom(Zoom_, Desvio_X_, Desvio_Y_, x0, y0, x1, y1, largura_area, altura_area);
    // On Nada the zoom and offsets are left alone and no redraw is asked for.
    if (r.Efeito == Efeito_Rectangulo::Nada) return r.Efeito;
    Zoom_ = r.Zoom;
    Desvio_X_ = r.Desvio_X;
    Desvio_Y_ = r.Desvio_Y;
    Redesenhar_ = true;
    return r.Efeito;
}

Disposicao_Visor Modelo_Visor_Reporte::Calcular(int largura_px, int altura_px) {
    Disposicao_Visor d;
    if (!Com_Paginas()) return d;
    const Pagina_Actual& pagina = Pagina_Corrente();
    d.Visivel_Largura = largura_px / Pixeis_Por_mm_Ecra;
    d.Visivel_Altura = altura_px / Pixeis_Por_mm_Ecra;
    d.Pagina_Largura = Tamanho_Ecra(pagina.Largura, Zoom_);
    d.Pagina_Altura = Tamanho_Ecra(pagina.Altura, Zoom_);
    d.Barra_Horizontal = Barra_Para(d.Visivel_Largura, d.Pagina_Largura);
    d.Barra_Vertical = Barra_Para(d.Visivel_Altura, d.Pagina_Altura);

    // The previous visible size, still in Visivel_Largura_, goes in before being replaced below;
    // on the first call it is 0.
    Desvio_X_ = Desvio_Apos_Layout(Desvio_X_, d.Visivel_Largura, Visivel_Largura_, pagina.Largura);
    Desvio_Y_ = Desvio_Apos_Layout(Desvio_Y_, d.Visivel_Altura, Visivel_Altura_, pagina.Altura);
    Visivel_Largura_ = d.Visivel_Largura;
    Visivel_Altura_ = d.Visivel_Altura;

    // The panel corner uses the offsets just corrected, so these lines must follow the two above.
    d.Painel_Esquerda = Canto_Painel(Desvio_X_, Zoom_);
    d.Painel_Topo = Canto_Painel(Desvio_Y_, Zoom_);
    d.Painel_Largura = Tamanho_Painel(d.Pagina_Largura);
    d.Painel_Altura = Tamanho_Painel(d.Pagina_Altura);
    return d;
}

void Modelo_Visor_Reporte::Mover_Barra(bool horizontal, int posicao) {
    if (!Com_Paginas()) return;
    const Pagina_Actual& pagina = Pagina_Corrente();
    if (horizontal) {
        Posicao_H_ = posicao;
        Desvio_X_ = Desvio_Da_Barra(posicao, pagina.Largura);
    } else {
        Posicao_V_ = posicao;
        Desvio_Y_ = Desvio_Da_Barra(posicao, pagina.Altura);
    }
    Redesenhar_ = true;
}

void Modelo_Visor_Reporte::Preparar_Desenho() {
    // Zoom_ is a double, so 150 gives 1.5, not 1.
    Reporte_.Zoom = static_cast<float>(Zoom_ / 100);
    Reporte_.Pixeis_Por_mm = static_cast<float>(Pixeis_Por_mm_Ecra);
    Reporte_.Desvio_X = Reporte_.Desvio_Y = 0;
}

Geometria_Miniatura Modelo_Visor_Reporte::Preparar_Miniatura(int pagina) {
    const TPagina* p = Reporte_.Pagina(pagina);
    // For a missing page the default geometry is returned and the report's drawing fields stay as
    // they were.
    if (!p) return {};
    const Geometria_Miniatura g =
        Calcular_Miniatura(p->Largura(), p->Altura(), Altura_Item_, Largura_Coluna_);
    Reporte_.Zoom = g.Zoom;
    Reporte_.Pixeis_Por_mm = g.Pixeis_Por_mm;
    Reporte_.Desvio_X = Reporte_.Desvio_Y = 0;
    return g;
}

std::string Modelo_Visor_Reporte::Texto_Zoom_Actual() const {
    return Texto_Zoom(Zoom_);
}

std::string Modelo_Visor_Reporte::Texto_Posicao(int x_px, int y_px) const {
    return Texto_Cursor(Pixeis_Para_mm(x_px, Zoom_), Pixeis_Para_mm(y_px, Zoom_));
}

void Modelo_Visor_Reporte::Definir_Alta_Definicao(bool ligado) {
    // The private toggle and the display switch are set together; Tique would copy the toggle
    // again anyway.
    Alta_Def_ = Alta_Definicao = ligado;
    Redesenhar_ = true;
}

void Modelo_Visor_Reporte::Definir_Preto_Branco(bool ligado) {
    Preto_Branco_ = Preto_Branco = ligado;
    Redesenhar_ = true;
}

bool Modelo_Visor_Reporte::Tique() {
    // Each tick writes the toggles back over the switches, so a switch changed elsewhere lasts
    // only until the next tick.
    Alta_Definicao = Alta_Def_;
    Preto_Branco = Preto_Branco_;
    const bool redesenhar = Redesenhar_;
    Redesenhar_ = false;
    return redesenhar;
}

bool Modelo_Visor_Reporte::Arrastar_Coluna(int pedida, int largura_janela) {
    Largura_Coluna_ = Largura_Coluna(pedida, largura_janela);
    const int altura = Altura_Miniatura(Largura_Coluna_);
    // The new column width is stored even when the rebuild fails; only the item height keeps its
    // old value then.
    if (!Reconstruir_Miniaturas(Altura_Item_, altura)) return false;
    Altura_Item_ = altura;
    return true;
}

} // namespace orvalis
