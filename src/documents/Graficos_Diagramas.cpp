/*
 * Turns the diagrams data into the report's chart pictures and their formula captions.
 * Formulas_Diagramas builds the Windows-1252 caption of each chart from the loads, the modal
 * results and the long-term deflection. Diagrama_Do_Grafico maps picture numbers 1..5 to charts,
 * and Desenhar_Grafico_Diagrama paints one. Gravar_Graficos_Diagramas writes all five as bitmaps,
 * first under a ".parcial" name, so the final name appears only after a complete save.
 */
#include "documents/Graficos_Diagramas.hpp"

#include "core/Codificacao.hpp"
#include "documents/Pintar_Grafico.hpp"

#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

// A NaN or infinite value prints as 0. Passing 0.0 when v == 0 also turns a negative zero into a
// plain "0.00" rather than "-0.00".
std::string Numero(const char* formato, double v) {
    if (!std::isfinite(v)) v = 0;
    char b[64];
    std::snprintf(b, sizeof b, formato, v == 0 ? 0.0 : v);
    return b;
}

} // namespace

Textos_Diagramas Formulas_Diagramas(const Dados_Diagramas& d) {
    Textos_Diagramas t;
    // With two spans the load texts carry q2 as well, otherwise only q1. For example, q = {5.123,
    // 4.2} on two spans gives "q1 = 5.12 kN/m ; q2 = 4.20 kN/m ".
    const bool dois = d.Cargas.Dois_Tramos();
    t.Assunto = d.Nome_Tipo;
    auto cargas = [&](const double q[2]) {
        std::string s = "q1 = " + Numero("%.2f", q[0]) + " kN/m";
        if (dois) s += " ; q2 = " + Numero("%.2f", q[1]) + " kN/m";
        return s + " ";
    };
    t.Corte = Utf8_Para_Win1252(cargas(d.q_ELU) + "(1.35 G + 1.5 (RV + PD) + 1.5 SB ; linha 1.5 P)");
    t.Momentos = Utf8_Para_Win1252(cargas(d.q_ELU) + "(1.35 G + 1.5 Q ; 30 % redistribuído no apoio)");
    t.Momentos_K = Utf8_Para_Win1252(cargas(d.q_Car) + "(G + Q ; valores característicos)");
    t.Vibracao =
        Utf8_Para_Win1252("Cargas quase-permanentes (G + psi1 Q = " + Numero("%.2f", d.q_QP[0]) + " kN/m)" +
                          "Frequência própria (Rayleigh f = " + Numero("%.2f", d.Modal.Frequencia) + " Hz)" +
                          "Massa modal (M = " + Numero("%.0f", d.Modal.Massa_Modal) + " kg)" +
                          "Modo normalizado (Dy / max |Dy|)");
    // The deflection limit uses the longer span: L1 = 4.2 and L2 = 5.0 give 1000 · 5.0 / 400 =
    // 12.5 mm.
    const double lm = d.Cargas.L2 >= d.Cargas.L1 ? d.Cargas.L2 : d.Cargas.L1;
    // Largest absolute value of the long-term deflection block, printed ×1000 as millimetres.
    // Starting at 0 means an empty block prints 0.00.
    double flecha = 0;
    for (double v : Bloco(d.Longo_Prazo, Bloco_Flecha))
        flecha = std::max(flecha, std::fabs(v));
    t.Deformada = Utf8_Para_Win1252("Cargas quase-permanentes (G + psi1 Q)"
                                    "Rigidez EI / EIs (" +
                                    Numero("%.0f", d.Tipo.EI) + " / " + Numero("%.0f", d.Tipo.EIs) +
                                    " kN.m2/m)"
                                    "Flecha máxima (Dy = " +
                                    Numero("%.2f", 1000 * flecha) +
                                    " mm)"
                                    "Limite (L / 400 = " +
                                    Numero("%.1f", 1000 * lm / 400) + " mm)");
    return t;
}

// Any n outside 1..4, including 5, gives the deflection chart.
Diagrama Diagrama_Do_Grafico(int n) {
    switch (n) {
    case 1:
        return Diagrama::Corte;
    case 2:
        return Diagrama::Momentos;
    case 3:
        return Diagrama::Momentos_Caracteristicos;
    case 4:
        return Diagrama::Modo;
    default:
        return Diagrama::Deformada;
    }
}

QImage Desenhar_Grafico_Diagrama(const Dados_Diagramas& d, int n, int largura, int altura) {
    return Imagem_Grafico(Grafico_Diagrama(d, Diagrama_Do_Grafico(n)), largura, altura);
}

// An error creating the folder is not reported here; it shows up as failed saves below. Each chart
// is drawn at 1200 × 540 pixels.
Resultado Gravar_Graficos_Diagramas(const Dados_Diagramas& d, const fs::path& pasta) {
    std::error_code ec;
    fs::create_directories(pasta, ec);
    bool tudo = true;
    // One failed chart does not stop the loop: the others are still written, and any failure makes
    // the whole call fail, naming the folder.
    for (int n = 1; n <= 5; ++n) {
        const QImage img = Desenhar_Grafico_Diagrama(d, n, 1200, 540);
        const fs::path destino = pasta / ("ch" + std::to_string(n) + ".bmp");
        const fs::path parcial = pasta / ("ch" + std::to_string(n) + ".bmp.parcial");
        // On a failed save or a failed rename the partial file is removed, so only complete
        // "chN.bmp" files are left in the folder.
        if (!img.save(QString::fromStdString(parcial.string()), "BMP")) {
            fs::remove(parcial, ec);
            tudo = false;
            continue;
        }
        fs::rename(parcial, destino, ec);
        if (ec) {
            fs::remove(parcial, ec);
            tudo = false;
        }
    }
    if (!tudo) return Resultado::Falha("Não foi possível gravar os gráficos em " + pasta.string());
    return Resultado::Feito();
}

} // namespace orvalis
