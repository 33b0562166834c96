#pragma once
// The report's painting surface over a QPainter: screen, export image, PDF and printer all draw
// through it. Font sizes arrive in points for a device of a given font resolution (96 for screen
// and image export, the device's own resolution for PDF and printers) and are set as pixel sizes,
// so the result does not depend on the paint device's logical resolution.
#include "report/Superficie_Desenho.hpp"

#include <QFont>
#include <QImage>
#include <QString>
#include <filesystem>
#include <string_view>

class QPainter;

namespace orvalis {

// The face every font name outside the table below is drawn in.
inline constexpr std::string_view Face_Por_Omissao = "DejaVu Sans";

// Font family used for a recorded (Windows) font name: the metric-compatible Liberation faces for
// Arial, Times New Roman and Courier New, DejaVu Sans for Verdana, Tahoma, "MS Sans Serif" and
// Symbol; any other name takes Face_Por_Omissao, never the font configuration's guess.
QString Familia_Fonte(std::string_view nome_win1252);

// The QFont of a recorded font at a device size in points for a device of dpi_fonte.
QFont Fonte_Qt(std::string_view nome_win1252, int tamanho_pontos, std::uint8_t estilo, double dpi_fonte);

// Loads a picture file by its content (BMP or JPEG, whatever its name says); null on failure.
QImage Carregar_Imagem(const std::filesystem::path& ficheiro);

class Superficie_QPainter : public Superficie_Desenho {
public:
    Superficie_QPainter(QPainter& pintor, double dpi_fonte, bool impressora = false);

    bool Impressora() const override { return Impressora_; }
    void Texto(int x, int y, std::string_view texto, const Fonte_Dispositivo& fonte, TCor cor,
               bool fundo_opaco, TCor cor_fundo) override;
    void Linha(int x1, int y1, int x2, int y2, const Caneta_Dispositivo& caneta) override;
    void Poligono(const Ponto_Dispositivo* pontos, int n, const Caneta_Dispositivo& caneta,
                  TCor pincel) override;
    void Elipse(const Retangulo_Dispositivo& caixa, const Caneta_Dispositivo& caneta, TCor pincel) override;
    void Retangulo_Redondo(const Retangulo_Dispositivo& caixa, int largura_canto, int altura_canto,
                           const Caneta_Dispositivo& caneta, TCor pincel) override;
    void Imagem_Ficheiro(const Retangulo_Dispositivo& caixa, const std::filesystem::path& ficheiro) override;
    void Imagem_Empacotada(const Retangulo_Dispositivo& caixa,
                           const std::filesystem::path& empacotado) override;
    void Imagem_Memoria(const Retangulo_Dispositivo& caixa, const Imagem_RGB& imagem) override;
    bool Gravar_Cinzento(const std::filesystem::path& origem, const std::filesystem::path& destino) override;

private:
    void Preparar(const Caneta_Dispositivo& caneta, TCor pincel);
    QPainter& Pintor_;
    double Dpi_Fonte_;
    bool Impressora_;
};

} // namespace orvalis
