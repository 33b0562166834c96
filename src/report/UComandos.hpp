#pragma once
// One recorded drawing operation of a report page: a full copy of the drawing state when it was
// recorded, its coordinates in millimetres on the paper, and its kind. A command is small (about
// 120 bytes; its texts are shared handles, see Texto_Comando), so that a script of a million
// commands fits in memory. Drawing a page executes its
// commands in order against a surface with the target's offsets, pixels per millimetre and zoom.
#include "report/Imagem_RGB.hpp"
#include "report/Superficie_Desenho.hpp"
#include "report/Texto_Comando.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace orvalis {

enum class T_Tipo_Comando : std::uint8_t {
    Texto,
    Linha,
    Retangulo,
    RetanguloRedondo,
    Triangulo,
    Elipse,
    Imagem,
    ImagemMemoria,
};

// Name of a kind as the listing of recorded commands shows it ("Texto", "Linha", ...).
std::string_view Nome_Tipo_Comando(T_Tipo_Comando tipo);

struct TSettings {
    std::int32_t Largura_Caneta = 1; // pen units: see Largura_Caneta_Dispositivo
    TCor Cor_Caneta = 0;
    std::uint8_t Estilo_Caneta = 0;
    TCor Cor_Pincel = 0;
    Texto_Comando<128> Texto;
    Texto_Comando<64> Fonte;
    std::int32_t Tamanho_Fonte = 10;
    TCor Cor_Fonte = 0;
    std::uint8_t Estilo_Fonte = 0; // Estilo_Fonte bits
    bool Transparente = false;
    bool Sombra = false;
    TCor Cor_Sombra = 0;
    std::int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::int32_t P1 = 0,
                 P2 =
                     0; // round rectangle: corner ellipse in device pixels; shapes: turning-point shift in mm
    std::int32_t Angulo = 0; // degrees, counter-clockwise on the paper
    Texto_Comando<255> Imagem;
    bool Empacotada = false;
};

// An in-memory picture and its grey copy, made once when the command is recorded.
struct TImagemObjecto {
    int Numero = 0; // non-zero when the object holds a picture
    Imagem_RGB Cor;
    Imagem_RGB Cinzento;
};

struct Parametros_Desenho {
    int Desvio_X = 0, Desvio_Y = 0; // mm subtracted before scaling
    float Pixeis_Por_mm = 3.8592f;
    float Zoom = 1.0f;
};

struct TComandos {
    TSettings Settings;
    T_Tipo_Comando Tipo = T_Tipo_Comando::Linha;
    std::shared_ptr<const TImagemObjecto> Imagem; // ImagemMemoria only

    void Executar(Superficie_Desenho& alvo, const Parametros_Desenho& p) const;
};

// Process-wide display switches, set by the viewer and read on every drawing.
extern bool Preto_Branco;
extern bool Alta_Definicao;

// --- The rules the drawing routines follow, exposed for the renderers and for checking. ---

// Millimetres to device pixels: round((mm - desvio) x zoom x pixels per mm), halves to even.
int Dispositivo(double mm, int desvio, float zoom, float pixeis_por_mm);

// Pen width in device pixels: round(width x zoom / 5 x pixels per mm / 3.8592) + 1.
int Largura_Caneta_Dispositivo(int largura, float zoom, float pixeis_por_mm);

// Grey of a pen or brush colour in black and white: g = round(0.56 r + 0.33 g + 0.11 b).
TCor Cor_Cinzenta(TCor cor);

// Device font size of a text: 0 when it is not drawn (scaled size below 1.85), 2 below 2.99,
// otherwise the rounded scaled size.
int Tamanho_Fonte_Dispositivo(int tamanho, float zoom);

struct Ponto_mm {
    double X = 0, Y = 0;
};
// Corners (unrounded mm) of a turned rectangle (4) and triangle (3), in drawing order, turned by
// angle x 3.1415 / 180 about the middle of the left edge shifted by (p1, p2).
std::array<Ponto_mm, 4> Cantos_Retangulo(const TSettings& s);
std::array<Ponto_mm, 3> Cantos_Triangulo(const TSettings& s);

// Screen preview of a picture: the path up to its first ".", then "_2.", then the text between
// the first and the second "." ("PDA.KORMOP" gives "PDA_2.KORMOP"). Only the file name is
// looked at, so points in folder names do not count.
std::filesystem::path Nome_Previsao(const std::filesystem::path& imagem);

// Where the grey copy of a picture file is kept: in the private temporary folder, one file per
// source path, so packed and program files are never changed.
std::filesystem::path Cache_Cinzento(const std::filesystem::path& origem);

} // namespace orvalis
