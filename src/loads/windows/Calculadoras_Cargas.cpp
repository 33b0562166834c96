// The calculators the loads manager opens: each window works on a copy of the record for one span
// and leaves the record it accepted.
#include "loads/windows/UBetonilhas_RTP.hpp"
#include "loads/windows/UParedes_Divisorias.hpp"
#include "loads/windows/UParedes_Transversais.hpp"
#include "loads/windows/UPesos_Sobrecargas.hpp"

namespace orvalis {

Calculadoras_Cargas Calculadoras_Do_Programa() {
    Calculadoras_Cargas c;
    c.Betonilhas = [](const Registo_Laje& laje, int tramo, QWidget* pai) {
        TFBetonilhas_RTP janela(laje, tramo, pai);
        janela.exec();
        return janela.Registo();
    };
    c.Divisorias = [](const Registo_Laje& laje, int tramo, QWidget* pai) {
        TParedes_Divisorias janela(laje, tramo, pai);
        janela.exec();
        return janela.Registo();
    };
    c.Transversais = [](const Registo_Laje& laje, int tramo, QWidget* pai) {
        TParedes_Transversais janela(laje, tramo, pai);
        janela.exec();
        return janela.Registo();
    };
    return c;
}

} // namespace orvalis
