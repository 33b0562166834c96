/*
 * Records drawing calls as commands. Each drawing method goes through Gravar, which appends a
 * command stamped with a copy of the current pen, brush, font and shadow state, then fills in its
 * own extra fields and moves the cursor. Text widths and heights, used to advance the cursor after
 * writing, come from the installed Medidor_Texto or, when none is installed, from a font-size
 * estimate, both turned from pixels into millimetres. The font name and picture path are kept in
 * handles shared by consecutive commands, so a repeated value allocates nothing new.
 */
#include "report/UCanvas.hpp"

#include <cmath>

namespace orvalis {
namespace {

std::shared_ptr<Medidor_Texto>& Medidor() {
    // One measurer per process, shared by every canvas; Definir_Medidor_Texto replaces it for all
    // of them at once.
    static std::shared_ptr<Medidor_Texto> medidor;
    return medidor;
}

// Without a font engine (the plain core, its tests): an average glyph of 0.55 em and a line of
// 1.15 em, at 96 pixels per inch.
double Largura_Estimada(std::string_view texto, int tamanho) {
    // Example: 10 characters at 10 points give 10 × 10 × 96/72 × 0.55 ≈ 73.3 pixels, which
    // Pixeis_Para_mm turns into 19 mm.
    return static_cast<double>(texto.size()) * tamanho * 96.0 / 72.0 * 0.55;
}
double Altura_Estimada(int tamanho) {
    // Example: 10 points give 10 × 96/72 × 1.15 ≈ 15.3 pixels, 4 mm; the text itself does not
    // count.
    return tamanho * 96.0 / 72.0 * 1.15;
}

// Measures beyond any paper (absurd font sizes) are held at 10 million pixels, about 2.6 km, so
// the result always fits the cursor arithmetic.
int Pixeis_Para_mm(double pixeis) {
    // The negated test also sends NaN to 0, since every comparison with NaN is false.
    if (!(pixeis >= 0)) return 0;
    // 96 pixels per inch over 25.4 mm per inch; nearbyint rounds halves to even under the default
    // rounding mode.
    return static_cast<int>(std::nearbyint(std::fmin(pixeis, 1.0e7) / 96.0 * 25.4));
}

} // namespace

void Definir_Medidor_Texto(std::shared_ptr<Medidor_Texto> medidor) {
    Medidor() = std::move(medidor);
}
Medidor_Texto* Medidor_Texto_Actual() {
    return Medidor().get();
}

TComandos& TZCanvas::Gravar(T_Tipo_Comando tipo, int x1, int y1, int x2, int y2) {
    // The returned reference lasts only until the next command is appended, since emplace_back may
    // move the vector's elements.
    TComandos& c = Comandos_.emplace_back();
    c.Tipo = tipo;
    TSettings& s = c.Settings;
    s.Largura_Caneta = Largura_Caneta;
    s.Cor_Caneta = Cor_Caneta;
    s.Estilo_Caneta = Estilo_Caneta;
    s.Cor_Pincel = Cor_Pincel;
    // Consecutive commands share one copy of the font name.
    if (fonte_gravada_.Ver() != std::string_view(Fonte).substr(0, fonte_gravada_.Capacidade))
        fonte_gravada_.Escrever(Fonte);
    // Copying the handle only adds to the shared count; the comparison uses the name cut to 64
    // bytes, the same cut Escrever makes, so an unchanged name is never copied again.
    s.Fonte = fonte_gravada_;
    s.Tamanho_Fonte = Tamanho_Fonte;
    s.Cor_Fonte = Cor_Fonte;
    s.Estilo_Fonte = Estilo_Fonte;
    s.Transparente = Transparente;
    s.Sombra = Sombra;
    s.Cor_Sombra = Cor_Sombra;
    s.X1 = x1;
    s.Y1 = y1;
    s.X2 = x2;
    s.Y2 = y2;
    return c;
}

int TZCanvas::LarguraTexto(std::string_view texto) const {
    // Only the first 128 bytes are measured, the part a text command keeps, so the cursor advances
    // by what is actually drawn.
    const std::string_view t = texto.substr(0, 128);
    if (Medidor_Texto* m = Medidor_Texto_Actual())
        return Pixeis_Para_mm(m->Largura_Pixeis(t, Fonte, Tamanho_Fonte, Estilo_Fonte));
    return Pixeis_Para_mm(Largura_Estimada(t, Tamanho_Fonte));
}

int TZCanvas::AlturaTexto(std::string_view texto) const {
    const std::string_view t = texto.substr(0, 128);
    if (Medidor_Texto* m = Medidor_Texto_Actual())
        return Pixeis_Para_mm(m->Altura_Pixeis(t, Fonte, Tamanho_Fonte, Estilo_Fonte));
    return Pixeis_Para_mm(Altura_Estimada(Tamanho_Fonte));
}

void TZCanvas::EscreverEm(int x, int y, std::string_view texto) {
    // Escrever on the command's handle cuts the text to 128 bytes; both recorded points are the
    // text's starting point.
    Gravar(T_Tipo_Comando::Texto, x, y, x, y).Settings.Texto.Escrever(texto);
    // The cursor ends just after the text on the same line.
    Cursor_X = x + LarguraTexto(texto);
    Cursor_Y = y;
}

void TZCanvas::Escrever(std::string_view texto) {
    Gravar(T_Tipo_Comando::Texto, Cursor_X, Cursor_Y, Cursor_X, Cursor_Y).Settings.Texto.Escrever(texto);
    Cursor_X += LarguraTexto(texto);
}

void TZCanvas::EscreverLinha(std::string_view texto) {
    Gravar(T_Tipo_Comando::Texto, Cursor_X, Cursor_Y, Cursor_X, Cursor_Y).Settings.Texto.Escrever(texto);
    // Like a line break: x returns to 0, not to where the text began, and y moves down by the
    // text's height.
    Cursor_X = 0;
    Cursor_Y += AlturaTexto(texto);
}

void TZCanvas::Linha(int x1, int y1, int x2, int y2) {
    Gravar(T_Tipo_Comando::Linha, x1, y1, x2, y2);
    // Leaving the cursor at the end point lets LinhaPara chain segments.
    Cursor(x2, y2);
}

void TZCanvas::LinhaPara(int x, int y) {
    Linha(Cursor_X, Cursor_Y, x, y);
}

void TZCanvas::Retangulo(int x1, int y1, int x2, int y2, int angulo) {
    Gravar(T_Tipo_Comando::Retangulo, x1, y1, x2, y2).Settings.Angulo = angulo;
    Cursor(x2, y2);
}

void TZCanvas::RetanguloRedondo(int x1, int y1, int x2, int y2, int w, int h) {
    TSettings& s = Gravar(T_Tipo_Comando::RetanguloRedondo, x1, y1, x2, y2).Settings;
    // The corner ellipse sizes go into P1 and P2, which Executar hands to the surface unscaled.
    s.P1 = w;
    s.P2 = h;
    Cursor(x2, y2);
}

void TZCanvas::Triangulo(int x1, int y1, int x2, int y2, int angulo) {
    Gravar(T_Tipo_Comando::Triangulo, x1, y1, x2, y2).Settings.Angulo = angulo;
    Cursor(x2, y2);
}

void TZCanvas::Circulo(int cx, int cy, int r) {
    Elipse(cx, cy, r, r);
}

void TZCanvas::Elipse(int cx, int cy, int rx, int ry) {
    // Example: centre (50, 40) with radii 10 and 5 records the box (40, 35)-(60, 45) and puts the
    // cursor at (60, 45).
    Gravar(T_Tipo_Comando::Elipse, cx - rx, cy - ry, cx + rx, cy + ry);
    Cursor(cx + rx, cy + ry);
}

void TZCanvas::ElipseCaixa(int x1, int y1, int x2, int y2) {
    Gravar(T_Tipo_Comando::Elipse, x1, y1, x2, y2);
    Cursor(x2, y2);
}

void TZCanvas::Imagem(int x1, int y1, int x2, int y2, std::string_view caminho) {
    TSettings& s = Gravar(T_Tipo_Comando::Imagem, x1, y1, x2, y2).Settings;
    // Compared against the path cut to 255 bytes, as Escrever would store it.
    if (imagem_gravada_.Ver() != caminho.substr(0, imagem_gravada_.Capacidade))
        imagem_gravada_.Escrever(caminho);
    s.Imagem = imagem_gravada_;
    // The packed flag is copied per command, so changing Imagens_Empacotadas affects only later
    // pictures.
    s.Empacotada = Imagens_Empacotadas;
    Cursor(x2, y2);
}

void TZCanvas::ImagemMemoria(int x1, int y1, int x2, int y2, Imagem_RGB imagem, int numero) {
    auto objecto = std::make_shared<TImagemObjecto>();
    objecto->Numero = numero;
    // The grey copy is made once here, so black-and-white drawing only picks it instead of
    // converting on every draw.
    objecto->Cinzento = Em_Cinzento(imagem);
    objecto->Cor = std::move(imagem);
    // The picture object is shared by every copy of this command.
    Gravar(T_Tipo_Comando::ImagemMemoria, x1, y1, x2, y2).Imagem = std::move(objecto);
    Cursor(x2, y2);
}

void TZCanvas::Cursor(int x, int y) {
    Cursor_X = x;
    Cursor_Y = y;
}

void TZCanvas::EntregarComandos(std::vector<TComandos>& destino) {
    // Copies, not moves: the canvas still holds its commands, and each copied text handle only
    // gains a count.
    destino.insert(destino.end(), Comandos_.begin(), Comandos_.end());
}

} // namespace orvalis
