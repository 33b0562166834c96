/*
 * Installs Qt's Portuguese translators from a folder, skipping any file that does not load, and
 * then a small in-memory translator that answers only a fixed table of texts. Qt asks the
 * translator installed last first, so the table takes precedence over both files, and whatever the
 * table lacks falls through to them.
 */
#include "ui/Traducoes.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <string_view>

namespace orvalis {
namespace {

// Qt's files, the fallback first: a translator installed later is asked first.
constexpr const char* Ficheiros_Qt[] = {"qtbase_pt_BR", "qt_pt_PT"};

// The names Qt gives its standard buttons (QPlatformTheme; QGnomeTheme under GNOME-like desktops),
// in the European Portuguese the rest of the program speaks, and the odd text Qt's file gets wrong.
struct Texto_Botao {
    // Both are compared by content against the context and source text Qt passes, so a pair must
    // match exactly, ampersand included.
    std::string_view contexto, origem;
    const char* portugues;
};
constexpr Texto_Botao Botoes_Padrao[] = {
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "Save", "Guardar"},
    {"QPlatformTheme", "Save All", "Guardar Tudo"},
    {"QPlatformTheme", "Open", "Abrir"},
    {"QPlatformTheme", "&Yes", "&Sim"},
    {"QPlatformTheme", "Yes to &All", "Sim para &Todos"},
    {"QPlatformTheme", "&No", "&Não"},
    {"QPlatformTheme", "N&o to All", "N&ão para Todos"},
    {"QPlatformTheme", "Abort", "Interromper"},
    {"QPlatformTheme", "Retry", "Tentar Novamente"},
    {"QPlatformTheme", "Ignore", "Ignorar"},
    {"QPlatformTheme", "Close", "Fechar"},
    {"QPlatformTheme", "Cancel", "Cancelar"},
    {"QPlatformTheme", "Discard", "Descartar"},
    {"QPlatformTheme", "Help", "Ajuda"},
    {"QPlatformTheme", "Apply", "Aplicar"},
    {"QPlatformTheme", "Reset", "Repor"},
    {"QPlatformTheme", "Restore Defaults", "Repor Predefinições"},
    {"QGnomeTheme", "&OK", "&OK"},
    {"QGnomeTheme", "&Save", "&Guardar"},
    {"QGnomeTheme", "&Cancel", "&Cancelar"},
    {"QGnomeTheme", "&Close", "&Fechar"},
    {"QGnomeTheme", "Close without Saving", "Fechar sem Guardar"},
    // A slip of Qt's European Portuguese file ("FIcheiros do tipo:").
    {"QFileDialog", "Files of type:", "Ficheiros do tipo:"},
};

class Tradutor_Botoes : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* contexto, const char* origem, const char* desambiguacao,
                      int n) const override {
        (void)desambiguacao;
        (void)n;
        // Null inputs and unmatched pairs both return a null string, which Qt reads as no
        // translation, and the lookup passes on to the next installed translator.
        if (contexto == nullptr || origem == nullptr) return {};
        for (const auto& b : Botoes_Padrao)
            if (b.contexto == contexto && b.origem == origem) return QString::fromUtf8(b.portugues);
        return {};
    }
    // A QTranslator with no loaded .qm data reports itself empty; this one keeps its texts in
    // code, so it says it is not.
    bool isEmpty() const override { return false; }
};

} // namespace

Traducoes_Qt Carregar_Traducoes_Qt(QCoreApplication& app) {
    return Carregar_Traducoes_Qt(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Traducoes_Qt Carregar_Traducoes_Qt(QCoreApplication& app, const QString& pasta) {
    Traducoes_Qt r;
    for (const char* nome : Ficheiros_Qt) {
        auto* t = new QTranslator(&app);
        // A file that is absent or fails to install is deleted and not counted: with only qt_pt_PT
        // present, Ficheiros is 1 and Tradutores holds two entries.
        if (!t->load(QString::fromLatin1(nome), pasta) || !QCoreApplication::installTranslator(t)) {
            delete t;
            continue;
        }
        r.Tradutores.append(t);
        ++r.Ficheiros;
    }
    auto* botoes = new Tradutor_Botoes(&app);
    // Installed after the files, so it is asked before them, and installed even when no file
    // loaded.
    QCoreApplication::installTranslator(botoes);
    r.Tradutores.append(botoes);
    return r;
}

} // namespace orvalis
