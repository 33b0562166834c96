#pragma once
// How a report writer shows itself: the busy window while the pages are built, then the report
// viewer. The desktop program passes its windows; the command line passes one whose "showing"
// writes the report to the file asked for. A writer asked to show its report calls Mostrar_Reporte
// with the report it filled and empties that report afterwards, as it does after the viewer
// closes.
#include <string>

namespace orvalis {

class TReporte;

class Apresentacao_Reporte {
public:
    virtual ~Apresentacao_Reporte() = default;
    virtual void Mostrar_Espera() {}
    virtual void Fechar_Espera() {}
    // Shows the report modally; the writer empties it afterwards.
    virtual void Mostrar_Reporte(TReporte&) {}
    // A warning the user should read while the document is made anyway (the settings file could
    // not be read and the defaults stand in).
    virtual void Avisar(const std::string&) {}
};

// Shows nothing (the report is then emptied unseen); for writers called without a window.
Apresentacao_Reporte& Sem_Apresentacao();

} // namespace orvalis
