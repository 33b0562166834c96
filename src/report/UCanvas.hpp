#pragma once
// The recording canvas of the report writers and the script reader: every drawing call becomes a
// command carrying the current drawing state and its coordinates in millimetres, and the cursor
// (current point) moves as each call says.
#include "report/UComandos.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvalis {

// Measures texts for the canvas: width and height in device pixels at 96 pixels per inch with the
// given font (name, size in points, style bits). The Qt side installs the real one; without it a
// rough estimate from the font size is used.
class Medidor_Texto {
public:
    virtual ~Medidor_Texto() = default;
    virtual double Largura_Pixeis(std::string_view texto_win1252, std::string_view fonte, int tamanho,
                                  std::uint8_t estilo) = 0;
    virtual double Altura_Pixeis(std::string_view texto_win1252, std::string_view fonte, int tamanho,
                                 std::uint8_t estilo) = 0;
};
void Definir_Medidor_Texto(std::shared_ptr<Medidor_Texto> medidor);
Medidor_Texto* Medidor_Texto_Actual();

class TZCanvas {
public:
    // Drawing state, copied into every command recorded.
    std::int32_t Largura_Caneta = 1;
    TCor Cor_Caneta = 0;
    std::uint8_t Estilo_Caneta = 0;
    TCor Cor_Pincel = 0;
    std::string Fonte = "Courier New"; // Windows-1252
    std::int32_t Tamanho_Fonte = 10;
    TCor Cor_Fonte = 0;
    std::uint8_t Estilo_Fonte = 0;
    bool Transparente = false;
    bool Sombra = false;
    TCor Cor_Sombra = 0;
    bool Imagens_Empacotadas = false;
    std::int32_t Cursor_X = 0, Cursor_Y = 0;

    // Texts are Windows-1252 bytes, cut to 128 characters when recorded.
    void EscreverEm(int x, int y, std::string_view texto);
    void Escrever(std::string_view texto);
    void EscreverLinha(std::string_view texto);
    void Linha(int x1, int y1, int x2, int y2);
    void LinhaPara(int x, int y);
    void Retangulo(int x1, int y1, int x2, int y2, int angulo = 0);
    void RetanguloRedondo(int x1, int y1, int x2, int y2, int w, int h);
    void Triangulo(int x1, int y1, int x2, int y2, int angulo = 0);
    void Circulo(int cx, int cy, int r);
    void Elipse(int cx, int cy, int rx, int ry);
    // An ellipse in the box (x1, y1)-(x2, y2), which may be odd in width or height; the cursor goes
    // to (x2, y2).
    void ElipseCaixa(int x1, int y1, int x2, int y2);
    void Imagem(int x1, int y1, int x2, int y2, std::string_view caminho);
    void ImagemMemoria(int x1, int y1, int x2, int y2, Imagem_RGB imagem, int numero);
    void Cursor(int x, int y);

    // Width and height of a text in the current font, in mm: round(pixels / 96 x 25.4).
    int LarguraTexto(std::string_view texto) const;
    int AlturaTexto(std::string_view texto) const;

    void LimparComandos() { Comandos_.clear(); }
    // Appends copies of the recorded commands, in order, to the caller's list (the canvas keeps
    // them until LimparComandos).
    void EntregarComandos(std::vector<TComandos>& destino);
    const std::vector<TComandos>& Comandos() const { return Comandos_; }
    // Hands the recorded commands over, leaving the canvas without any.
    std::vector<TComandos> RetirarComandos() { return std::exchange(Comandos_, {}); }

private:
    TComandos& Gravar(T_Tipo_Comando tipo, int x1, int y1, int x2, int y2);
    std::vector<TComandos> Comandos_;
    // The font name and picture path of the last commands recorded, shared with them.
    Texto_Comando<64> fonte_gravada_;
    Texto_Comando<255> imagem_gravada_;
};

} // namespace orvalis
