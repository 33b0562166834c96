#include "documents/Pintar_Grafico.hpp"
#include "report/render/Apoio_Render.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

using namespace orvalis;

namespace {

// Charts of damaged data: the painter's axes once stepped forever over a range of 1e306 or an
// infinite end. Each chart here is laid out and drawn (which returns: the marks are bounded), with
// few labels on each axis.
TEST(Pintar_Grafico, EixosDeGamasEnormesOuInfinitasTemPoucasMarcas) {
    orvalis_testes::Garantir_Aplicacao();
    const double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        const char* nome;
        double x_fim, y_fim;            // data reach
        std::optional<double> x_maximo; // a fixed end of the horizontal axis
        double passo_x;
        bool logaritmico;
    };
    const Caso casos[] = {
        {"vão de 1e306", 1e306, 5, std::nullopt, 0.5, false},
        {"momento de 1e306", 7, 1e306, std::nullopt, 0, false},
        {"fim infinito", 7, 5, inf, 0.5, false},
        {"gama de todo o double", 1.7e308, -1.7e308, std::nullopt, 0, false},
        {"logarítmico enorme", 1e300, 1e300, std::nullopt, 0, true},
        {"logarítmico com passo", 1e300, 50, std::nullopt, 0.25, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Modelo_Grafico g;
        g.Eixo_X.Passo = c.passo_x;
        g.Eixo_X.Maximo = c.x_maximo;
        g.Eixo_X.Logaritmico = c.logaritmico;
        Serie_Grafico s;
        s.Pontos = {{c.logaritmico ? 1e-300 : 0, 1}, {c.x_fim, c.y_fim}};
        g.Series.push_back(s);
        const Geometria_Grafico geo(g, QRectF(0, 0, 1100, 560), 1);
        EXPECT_LE(geo.Rotulos_X().size(), Maximo_Marcas_Eixo);
        EXPECT_LE(geo.Rotulos_Y().size(), Maximo_Marcas_Eixo);
        EXPECT_LE(geo.Grelha_X().size(), Maximo_Linhas_Grelha);
        EXPECT_LE(geo.Grelha_Y().size(), Maximo_Linhas_Grelha);
        EXPECT_FALSE(Imagem_Grafico(g, 330, 168).isNull());
    }
}

} // namespace
