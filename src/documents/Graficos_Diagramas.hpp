#pragma once
// The five charts of the diagrams report, computed from the beam solver for a slab and a type and
// drawn as pictures: design shear, design moments, characteristic moments, the vibration mode and
// the long-term deflection. Each is a 24-bit bitmap "ch1.bmp" .. "ch5.bmp" written to a folder for
// the report writer, which deletes them once the page is built. The same numbers give the formula
// texts printed beside the charts.
#include "analysis/VigaContinua.hpp"
#include "catalogue/Pesquisa_Solucoes.hpp"
#include "catalogue/TPavimento.hpp"
#include "core/Projecto_Record.hpp"
#include "core/Resultado.hpp"

#include <filesystem>
#include <string>

class QImage;

namespace orvalis {

// The solver runs behind the charts (units of the solver: m, kN, kN.m).
struct Dados_Diagramas {
    Cargas_Laje Cargas;
    Valores_Tipo Tipo;
    std::string Nome_Tipo; // Windows-1252
    double q_ELU[2] = {};  // 1.35 g0 + 1.5 (gs + gp + Q), kN/m
    double q_Car[2] = {};  // characteristic g0 + gs + gp + Q, kN/m
    double q_QP[2] = {};   // quasi-permanent g0 + gs + gp + psi1 Q, kN/m
    Resultado_Viga ELU{};  // strength loads, EI over both spans
    Resultado_Viga Caracteristico{};
    Resultado_Viga Longo_Prazo{}; // quasi-permanent loads, EIs over the interior support
    Resultado_Modal Modal;
    double Lt = 0; // total length, m
};

Dados_Diagramas Calcular_Diagramas(const Registo_Laje& registo, const TPavimento& tipo);

// Texts of the diagrams report (Windows-1252): the subject completing the title and the formula of
// each chart. The shear and moment formulas read "<values> (<combination>": what comes before the
// "(" carries the numbers; the vibration and deflection formulas are four parts each closed by ")".
struct Textos_Diagramas {
    std::string Assunto;
    std::string Corte, Momentos, Momentos_K, Vibracao, Deformada;
    int Numero = 1; // 0 blanks the parts of the formulas that carry values
};
Textos_Diagramas Formulas_Diagramas(const Dados_Diagramas& d);

// Chart n (1..5) as a picture of the given size in pixels.
QImage Desenhar_Grafico_Diagrama(const Dados_Diagramas& d, int n, int largura, int altura);

// Writes "ch1.bmp" .. "ch5.bmp" into the folder (each complete or not at all); fails, saying where,
// when one could not be written.
Resultado Gravar_Graficos_Diagramas(const Dados_Diagramas& d, const std::filesystem::path& pasta);

} // namespace orvalis
