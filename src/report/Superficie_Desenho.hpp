#pragma once
// The target a report page is drawn on (viewer, printer, export bitmap, PDF), seen from the model:
// every call is already in device pixels with resolved colours, so a surface only paints. The
// model decides what to draw (mapping, pen widths, text sizes, grey colours, which picture file);
// the Qt side implements the surface over QPainter.
#include "report/Imagem_RGB.hpp"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace orvalis {

struct Ponto_Dispositivo {
    int X = 0, Y = 0; // device pixels
    bool operator==(const Ponto_Dispositivo&) const = default;
};

struct Retangulo_Dispositivo {
    int Esquerda = 0, Topo = 0, Direita = 0, Fundo = 0;
    bool operator==(const Retangulo_Dispositivo&) const = default;
};

struct Caneta_Dispositivo {
    int Largura = 1; // pixels
    TCor Cor = 0;
    std::uint8_t Estilo = 0; // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none
};

enum Estilo_Fonte : std::uint8_t { Fonte_Negrito = 1, Fonte_Italico = 2, Fonte_Sublinhado = 4 };

struct Fonte_Dispositivo {
    std::string_view Nome;   // Windows-1252 font name as recorded ("Arial", "Verdana", ...)
    int Tamanho = 10;        // points, already scaled by the zoom
    std::uint8_t Estilo = 0; // Estilo_Fonte bits
};

class Superficie_Desenho {
public:
    virtual ~Superficie_Desenho() = default;

    // True for a printer (pictures are then always drawn at full definition).
    virtual bool Impressora() const = 0;

    // Text with its top-left corner at (x, y); Windows-1252 bytes. With fundo_opaco the text's
    // box is filled with cor_fundo first.
    virtual void Texto(int x, int y, std::string_view texto, const Fonte_Dispositivo& fonte, TCor cor,
                       bool fundo_opaco, TCor cor_fundo) = 0;
    virtual void Linha(int x1, int y1, int x2, int y2, const Caneta_Dispositivo& caneta) = 0;
    // Closed polygon outlined in the pen and filled with the brush colour.
    virtual void Poligono(const Ponto_Dispositivo* pontos, int n, const Caneta_Dispositivo& caneta,
                          TCor pincel) = 0;
    virtual void Elipse(const Retangulo_Dispositivo& caixa, const Caneta_Dispositivo& caneta,
                        TCor pincel) = 0;
    virtual void Retangulo_Redondo(const Retangulo_Dispositivo& caixa, int largura_canto, int altura_canto,
                                   const Caneta_Dispositivo& caneta, TCor pincel) = 0;
    // A plain (not packed) picture file stretched into the box; a file that does not load draws
    // nothing.
    virtual void Imagem_Ficheiro(const Retangulo_Dispositivo& caixa,
                                 const std::filesystem::path& ficheiro) = 0;
    // A packed picture file stretched into the box. By default its payload is unpacked to a copy
    // in the private temporary folder, drawn and deleted; a surface may draw it from memory.
    virtual void Imagem_Empacotada(const Retangulo_Dispositivo& caixa,
                                   const std::filesystem::path& empacotado);
    virtual void Imagem_Memoria(const Retangulo_Dispositivo& caixa, const Imagem_RGB& imagem) = 0;
    // Loads a picture file, turns it grey by the plain mean and writes it as a plain bitmap;
    // false when the picture does not load or the copy cannot be written.
    virtual bool Gravar_Cinzento(const std::filesystem::path& origem,
                                 const std::filesystem::path& destino) = 0;
};

} // namespace orvalis
