#pragma once
// How a report writer shows itself: the busy window while the pages are built, then the report
// viewer. The desktop program passes its windows; the command line passes one whose "showing"
// writes the report to the file asked for. A writer asked to show its report calls Mostrar_Reporte
// and empties the process-wide report afterwards, as it does after the viewer closes.
namespace orvalis {

class Apresentacao_Reporte {
public:
    virtual ~Apresentacao_Reporte() = default;
    virtual void Mostrar_Espera() {}
    virtual void Fechar_Espera() {}
    // Shows the process-wide report modally; the writer empties the report afterwards.
    virtual void Mostrar_Reporte() {}
};

// Shows nothing (the report is then emptied unseen); for writers called without a window.
Apresentacao_Reporte& Sem_Apresentacao();

} // namespace orvalis
