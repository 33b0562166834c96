#pragma once
// Qt's own texts in Portuguese: the file, colour and font pickers, the standard buttons of message
// boxes and button boxes, the context menus of text fields. Qt ships them as .qm files in its
// translations folder (Debian: package qt6-translations-l10n). The European Portuguese file is an
// older, partial one, so the Brazilian qtbase file is loaded under it for what it lacks, and the
// standard button names are put in European Portuguese above both ("Guardar", not "Salvar"), with
// the odd slip of the European file mended.
// Without the files the pickers stay in English and the program runs as usual.
#include <QList>
#include <QString>

class QCoreApplication;
class QTranslator;

namespace orvalis {

struct Traducoes_Qt {
    QList<QTranslator*> Tradutores; // installed, owned by the application
    int Ficheiros = 0;              // how many of them are Qt's files (0: the pickers stay English)
};

// Loads the translations from Qt's own translations folder.
Traducoes_Qt Carregar_Traducoes_Qt(QCoreApplication& app);

// The same from a given folder.
Traducoes_Qt Carregar_Traducoes_Qt(QCoreApplication& app, const QString& pasta);

} // namespace orvalis
