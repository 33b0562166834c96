/*
 * Checks that Filtro_Qt turns "name|pattern" filter text into Qt's dialog form: each pair becomes
 * "name (patterns)", pairs join with ";;", pattern semicolons become spaces, a name already
 * showing its pattern stays, text without "|" passes through.
 */
#include "ui/Conversoes_Qt.hpp"

#include <gtest/gtest.h>

using namespace orvalis;

TEST(Conversoes_Qt, Filtros_Dos_Dialogos_De_Ficheiros) {
    const struct {
        const char* Filtro;
        QString Qt;
    } casos[] = {
        {"Tarsa ( Tarsa  Calculator )|*.Orvalis", QStringLiteral("Tarsa ( Tarsa  Calculator ) (*.Orvalis)")},
        {"Reportes Kormo|*.Repk|Todos os Ficheiros|*.*",
         QStringLiteral("Reportes Kormo (*.Repk);;Todos os Ficheiros (*.*)")},
        {"Reporte Kormo (*.RepK)|*.RepK", QStringLiteral("Reporte Kormo (*.RepK)")},
        {"Imagens|*.bmp;*.jpg", QStringLiteral("Imagens (*.bmp *.jpg)")},
        {"Sem padrão", QStringLiteral("Sem padrão")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Filtro_Qt(c.Filtro), c.Qt) << c.Filtro;
}
