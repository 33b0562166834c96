#pragma once
// Texts several windows share.
#include <QString>

namespace orvalis {

// The hint of an entry whose window comes with later work: present, disabled, saying so.
inline const QString Texto_Proxima_Versao = QStringLiteral("Disponível numa próxima versão");

} // namespace orvalis
