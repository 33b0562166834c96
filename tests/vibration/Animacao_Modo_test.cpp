#include "vibration/Animacao_Modo.hpp"

#include <gtest/gtest.h>

using namespace orvalis;

TEST(Animacao_Modo, CadaPassoDizAsPausas) {
    const struct {
        int Decimos, Sentido;         // before the tick
        int Antes, Depois;            // rests asked, ms
        int Decimos_Fim, Sentido_Fim; // after it
    } casos[] = {
        {-10, 1, 0, 0, -9, 1},    // the first tick from the start
        {0, 1, 1000, 0, 1, 1},    // rising through 0.1
        {1, 1, 0, 0, 2, 1},       // 0.2: no rest
        {9, 1, 0, 0, 10, 1},      // reaching 1.0 exactly is drawn at once
        {10, 1, 2500, 0, 10, -1}, // past 1: rest, stop at 1, turn
        {6, -1, 0, 0, 5, -1},     // 0.5 does not round to 0
        {5, -1, 0, 500, 4, -1},   // sinking through the middle: rest after drawing
        {1, -1, 0, 500, 0, -1},   {-3, -1, 0, 500, -4, -1},
        {-4, -1, 0, 0, -5, -1},   {-10, -1, 2500, 0, -10, 1}, // past -1: rest, stop, turn up
        {-1, 1, 0, 0, 0, 1},                                  // rising through 0 does not rest
    };
    for (const auto& c : casos) {
        Animacao_Modo a;
        a.Colocar(c.Decimos, c.Sentido);
        const Animacao_Modo::Passo p = a.Avancar();
        EXPECT_EQ(p.Pausa_Antes_Ms, c.Antes) << c.Decimos << " " << c.Sentido;
        EXPECT_EQ(p.Pausa_Depois_Ms, c.Depois) << c.Decimos << " " << c.Sentido;
        EXPECT_EQ(a.Decimos(), c.Decimos_Fim) << c.Decimos << " " << c.Sentido;
        EXPECT_EQ(a.Sentido(), c.Sentido_Fim) << c.Decimos << " " << c.Sentido;
    }
}

TEST(Animacao_Modo, UmCicloCompletoVoltaAoInicio) {
    // From A = -1 rising: 21 ticks up (the last one past 1), 21 down; the rests of one cycle are
    // both extremes, the rise through 0.1 and the nine sinking frames with |A| < 0.5.
    Animacao_Modo a;
    EXPECT_DOUBLE_EQ(a.Amplitude(), -1.0);
    int pausas = 0, maior = -10, menor = 10;
    for (int i = 0; i < 42; ++i) {
        const auto p = a.Avancar();
        pausas += p.Pausa_Antes_Ms + p.Pausa_Depois_Ms;
        maior = std::max(maior, a.Decimos());
        menor = std::min(menor, a.Decimos());
    }
    EXPECT_EQ(a.Decimos(), -10);
    EXPECT_EQ(a.Sentido(), 1);
    EXPECT_EQ(pausas, 2 * 2500 + 1000 + 9 * 500);
    EXPECT_EQ(maior, 10);
    EXPECT_EQ(menor, -10);
}
