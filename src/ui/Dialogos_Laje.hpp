#pragma once
// The file dialogs and questions of the slab editor, behind one interface so that tests and batch
// runs answer them instead of a user.
#include "core/Projecto_Record.hpp"

#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

class QWidget;

namespace orvalis {

class Dialogos_Laje : public Interface_Gravacao {
public:
    // Open dialog (title Titulo_Abrir_Laje, filter Filtro_Abrir_Laje); nothing when cancelled.
    virtual std::optional<std::filesystem::path>
    Escolher_Abrir(const std::filesystem::path& pasta_inicial) = 0;
    // A message (an error reading or writing a file).
    virtual void Avisar(const QString& titulo, const QString& mensagem) = 0;
};

// The real dialogs, over the given window.
std::unique_ptr<Dialogos_Laje> Dialogos_Do_Utilizador(QWidget* pai);

} // namespace orvalis
