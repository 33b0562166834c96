#pragma once
// Helpers of the rendering tests: one QGuiApplication for the process, a report page made from a
// recording canvas, and the display switches put back at the end of a test.
#include "report/UCanvas.hpp"
#include "report/UReporte.hpp"
#include "report/render/Medidor_Texto_Qt.hpp"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <vector>

namespace orvalis_testes {

inline void Garantir_Aplicacao() {
    if (QGuiApplication::instance() == nullptr) {
        static int argc = 1;
        static char nome[] = "orvalis_render_tests";
        static char* argv[] = {nome, nullptr};
        new QGuiApplication(argc, argv); // lives to the end of the process
    }
    orvalis::Iniciar_Render();
}

// A page of the given type whose content is what the canvas recorded, placed on the whole paper.
inline orvalis::TPagina Pagina_De(const orvalis::TZCanvas& canvas, int tipo = 1) {
    orvalis::TPagina pagina(tipo, 0, 0);
    orvalis::TBloco bloco(0, 0, orvalis::Largura_Pagina[static_cast<std::size_t>(tipo)],
                          orvalis::Altura_Pagina[static_cast<std::size_t>(tipo)]);
    bloco.AdicionarComandos(canvas.Comandos());
    pagina.AdicionarBloco(std::move(bloco));
    return pagina;
}

inline orvalis::TReporte Reporte_De(const orvalis::TZCanvas& canvas, int tipo = 1) {
    orvalis::TReporte r;
    r.AdicionarPagina(Pagina_De(canvas, tipo));
    return r;
}

inline QRgb Pixel(const QImage& imagem, int x, int y) {
    return imagem.pixel(x, y) & 0xFFFFFFu;
}

// Puts the black-and-white and high-definition switches back as they were.
struct Guarda_Interruptores {
    bool preto_branco = orvalis::Preto_Branco;
    bool alta_definicao = orvalis::Alta_Definicao;
    ~Guarda_Interruptores() {
        orvalis::Preto_Branco = preto_branco;
        orvalis::Alta_Definicao = alta_definicao;
    }
};

} // namespace orvalis_testes
