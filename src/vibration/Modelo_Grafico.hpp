#pragma once
// A chart as the program describes it, before any drawing: title lines, two axes (linear or
// logarithmic, fixed or fitted to the data, the vertical one possibly upside down), series of
// points with their look, labels on single points, arrows and a note. One painter draws such a
// chart on the screen, on paper, into exported files and into the pictures of the diagrams report,
// so the numbers shown are the same wherever the chart goes. Texts are UTF-8.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvalis {

struct Ponto_Grafico {
    double x = 0, y = 0;
};

struct Cor_Grafico {
    std::uint8_t R = 0, G = 0, B = 0;
};

enum class Traco_Serie { Continuo, Tracejado, Pontilhado, Nenhum };
enum class Marcador_Serie { Nenhum, Triangulo, Circulo };
enum class Preenchimento_Serie {
    Nenhum,
    Ate_Zero, // the area between the curve and the zero line (internal-force diagrams)
    Ate_Base, // the area from the curve down to the bottom of the chart (comfort zones)
};

struct Serie_Grafico {
    std::string Nome; // in the legend
    std::vector<Ponto_Grafico> Pontos;
    // Label of point i (Rotulos[i]); a missing or empty text leaves the point unlabelled.
    std::vector<std::string> Rotulos;
    Cor_Grafico Cor;
    Traco_Serie Traco = Traco_Serie::Continuo;
    double Espessura = 2; // line width in drawing units
    Marcador_Serie Marcador = Marcador_Serie::Nenhum;
    Preenchimento_Serie Preencher = Preenchimento_Serie::Nenhum;
    bool Na_Legenda = true;
    // Plotted on the top axis: the supports of a diagram, named there, marked on the zero line.
    bool Eixo_Superior = false;
    // Values at the beam's stations: the read-out gives them at the station nearest the pointer.
    bool Estacoes = false;
};

struct Eixo_Grafico {
    std::string Titulo;
    bool Logaritmico = false;
    bool Invertido = false;               // larger values downwards (vertical axis)
    std::optional<double> Minimo, Maximo; // fixed ends; otherwise fitted to the data
    double Passo = 0;                     // step of the labels; 0 chooses a round one
    bool Milhares = false;                // labels "#,##0"
};

struct Seta_Modelo {
    Ponto_Grafico Inicio, Fim; // the head is at Fim
    std::string Rotulo;        // written at the tail
    Cor_Grafico Cor;
};

struct Modelo_Grafico {
    std::vector<std::string> Titulo; // one text per line
    Eixo_Grafico Eixo_X, Eixo_Y;
    std::vector<std::string> Titulo_Legenda;
    std::vector<Serie_Grafico> Series; // drawn in order, each over the previous
    std::vector<Seta_Modelo> Setas;
    std::string Nota; // a text boxed in the corner of the plot
    // Abscissas of the beam's stations the series marked Estacoes are read at (empty: none).
    std::vector<double> Estacoes_X;

    const Serie_Grafico* Serie(std::string_view nome) const;
    Serie_Grafico* Serie(std::string_view nome);
};

// What the pointer reads over a diagram: the station nearest an abscissa and, for every series
// with a value there, its name and value.
struct Valor_Lido {
    std::string Serie;
    double Valor = 0;
};
struct Leitura_Grafico {
    bool Valida = false;
    double x = 0; // the station's abscissa
    std::vector<Valor_Lido> Valores;
    std::vector<std::string> Linhas; // as shown: "x = 2.35 m", then "<serie> = <valor>"
};

// The read-out at abscissa x; not valid for a chart without stations.
Leitura_Grafico Ler_Grafico(const Modelo_Grafico& modelo, double x);

// --- Axis marks. Whatever range an axis is given (a damaged project can carry a span of 1e306 or
// an infinite one), its marks are few: at most Maximo_Marcas_Eixo labels and Maximo_Linhas_Grelha
// candidate lines, a non-finite or empty range giving none. Every loop over an axis runs over an
// index bounded by these, never by adding a step to a value (which stands still once the value is
// large enough beside the step).
inline constexpr std::size_t Maximo_Marcas_Eixo = 50;
inline constexpr std::size_t Maximo_Linhas_Grelha = 1000;

// A round step (1, 2 or 5 times a power of ten) for a range cut in about n parts; 1 for a range
// that is not a positive finite number.
double Passo_Redondo(double gama, int partes);

struct Marcas_Eixo {
    double Passo = 1;            // the step actually used (the one asked, or a coarser round one)
    std::vector<double> Valores; // ascending
};

// Multiples of `passo` between lo and hi (a hair of tolerance at both ends); when there would be
// more than `maximo`, the step grows to the next round steps until there are not.
Marcas_Eixo Marcas_Lineares(double lo, double hi, double passo, std::size_t maximo = Maximo_Marcas_Eixo);

// Candidates of a logarithmic axis from lo to hi (both > 0): lo, lo + passo, ... when passo > 0,
// else 1 to 9 times each power of ten (only the powers of ten, every so many decades, when the
// range spans too many decades for the limit).
std::vector<double> Candidatos_Logaritmicos(double lo, double hi, double passo,
                                            std::size_t maximo = Maximo_Linhas_Grelha);

} // namespace orvalis
