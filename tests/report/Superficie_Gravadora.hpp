/*
 * Records every drawing call a report page makes into a list instead of painting, so tests can
 * check what reached the device. Each override builds one Chamada_Superficie, fills only the
 * fields its call carries and appends it to Chamadas in call order; fields a call does not use
 * keep their defaults. Impressora() answers with E_Impressora, so a test chooses printer or screen
 * behaviour by setting that flag before drawing. Gravar_Cinzento writes a marked copy of a file
 * and counts each copy it writes.
 */
#pragma once
// A painting surface that only writes down what it is asked to paint, for checking what the
// report model sends to a device.
#include "report/Superficie_Desenho.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace orvalis_testes {

// One recorded call. Pontos holds different things by kind: the origin of a text, the two ends of
// a line, the corners of a polygon, or the corner width and height of a rounded rectangle as a
// single pair.
struct Chamada_Superficie {
    std::string Tipo; // "Texto", "Linha", "Poligono", "Elipse", "RetanguloRedondo", "Ficheiro", "Memoria"
    std::vector<orvalis::Ponto_Dispositivo> Pontos;
    orvalis::Retangulo_Dispositivo Caixa{};
    orvalis::Caneta_Dispositivo Caneta{};
    orvalis::TCor Cor = 0; // brush of shapes, colour of texts
    int Tamanho_Fonte = 0;
    bool Opaco = false;
    std::string Texto;
    std::filesystem::path Ficheiro;
};

class Superficie_Gravadora : public orvalis::Superficie_Desenho {
public:
    std::vector<Chamada_Superficie> Chamadas;
    bool E_Impressora = false;
    // Counts only grey copies that were written; a source that cannot be opened does not count.
    int Cinzentos_Gravados = 0;

    bool Impressora() const override { return E_Impressora; }
    // The last colour argument is not recorded, so it cannot be checked from Chamadas. The text is
    // copied because a string_view does not own its characters.
    void Texto(int x, int y, std::string_view texto, const orvalis::Fonte_Dispositivo& fonte,
               orvalis::TCor cor, bool opaco, orvalis::TCor) override {
        Chamada_Superficie c;
        c.Tipo = "Texto";
        c.Pontos = {{x, y}};
        c.Texto = std::string(texto);
        c.Tamanho_Fonte = fonte.Tamanho;
        c.Cor = cor;
        c.Opaco = opaco;
        Chamadas.push_back(c);
    }
    void Linha(int x1, int y1, int x2, int y2, const orvalis::Caneta_Dispositivo& caneta) override {
        Chamada_Superficie c;
        c.Tipo = "Linha";
        c.Pontos = {{x1, y1}, {x2, y2}};
        c.Caneta = caneta;
        Chamadas.push_back(c);
    }
    void Poligono(const orvalis::Ponto_Dispositivo* p, int n, const orvalis::Caneta_Dispositivo& caneta,
                  orvalis::TCor pincel) override {
        Chamada_Superficie c;
        c.Tipo = "Poligono";
        // Copies exactly n points starting at p, so p must point to at least n valid points.
        c.Pontos.assign(p, p + n);
        c.Caneta = caneta;
        c.Cor = pincel;
        Chamadas.push_back(c);
    }
    void Elipse(const orvalis::Retangulo_Dispositivo& caixa, const orvalis::Caneta_Dispositivo& caneta,
                orvalis::TCor pincel) override {
        Chamada_Superficie c;
        c.Tipo = "Elipse";
        c.Caixa = caixa;
        c.Caneta = caneta;
        c.Cor = pincel;
        Chamadas.push_back(c);
    }
    void Retangulo_Redondo(const orvalis::Retangulo_Dispositivo& caixa, int w, int h,
                           const orvalis::Caneta_Dispositivo& caneta, orvalis::TCor pincel) override {
        Chamada_Superficie c;
        c.Tipo = "RetanguloRedondo";
        c.Caixa = caixa;
        c.Pontos = {{w, h}};
        c.Caneta = caneta;
        c.Cor = pincel;
        Chamadas.push_back(c);
    }
    void Imagem_Ficheiro(const orvalis::Retangulo_Dispositivo& caixa,
                         const std::filesystem::path& f) override {
        Chamada_Superficie c;
        c.Tipo = "Ficheiro";
        c.Caixa = caixa;
        c.Ficheiro = f;
        // What the file held when it was drawn (plain copies are removed right after).
        std::ifstream e(f, std::ios::binary);
        // A missing or unreadable file leaves Texto empty and the call is still recorded.
        c.Texto.assign(std::istreambuf_iterator<char>(e), std::istreambuf_iterator<char>());
        Chamadas.push_back(c);
    }
    void Imagem_Memoria(const orvalis::Retangulo_Dispositivo& caixa,
                        const orvalis::Imagem_RGB& imagem) override {
        Chamada_Superficie c;
        c.Tipo = "Memoria";
        c.Caixa = caixa;
        // Only the first pixel is kept, which is enough to tell single-colour test pictures apart;
        // an empty picture records 0.
        c.Cor = imagem.Pixeis.empty() ? 0 : imagem.Pixeis.front();
        Chamadas.push_back(c);
    }
    // The "grey" copy of a test picture is its bytes with "cinzento:" in front.
    bool Gravar_Cinzento(const std::filesystem::path& origem, const std::filesystem::path& destino) override {
        std::ifstream e(origem, std::ios::binary);
        // An unreadable source returns false and leaves both the destination and the counter
        // untouched.
        if (!e) return false;
        std::string bytes((std::istreambuf_iterator<char>(e)), std::istreambuf_iterator<char>());
        std::ofstream(destino, std::ios::binary) << "cinzento:" << bytes;
        ++Cinzentos_Gravados;
        return true;
    }
};

} // namespace orvalis_testes
