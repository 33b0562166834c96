#pragma once
// What the print and export windows ask of the system: the printers and their paper sizes, a
// printer device to print on, the printer's own properties, the file dialogs and the messages.
// The windows take them from one replaceable set, so that tests and batch runs answer instead of
// the system and the user.
#include "report/Calculos_Impressao.hpp"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPrinter;
class QWidget;

namespace orvalis {

struct Impressora_Disponivel {
    QString Nome;
    // Paper sizes in tenths of a millimetre, width x height.
    std::vector<std::pair<int, int>> Papeis;
    // The file printer: the print is written to a PDF file the user names.
    bool Ficheiro_PDF = false;
};

struct Lista_Impressoras {
    std::vector<Impressora_Disponivel> Impressoras;
    int Actual = 0; // the one selected when a window opens
};

struct Escolha_Imagem {
    std::filesystem::path Caminho;
    Formato_Imagem Formato;
};

struct Servicos_Impressao {
    // The installed printers with the file printer after them; the default printer is the current
    // one, or the file printer when none is installed.
    std::function<Lista_Impressoras()> Impressoras;
    // A device for an installed printer (never called for the file printer).
    std::function<std::unique_ptr<QPrinter>(const Impressora_Disponivel&)> Abrir_Impressora;
    // "Propri&edades": the printer's own settings, kept in the device.
    std::function<void(QWidget* pai, QPrinter& impressora)> Propriedades;
    // The PDF file of a print to the file printer; nothing when cancelled.
    std::function<std::optional<std::filesystem::path>(QWidget* pai)> Escolher_PDF;
    // The picture file of an export with its format (from the filter chosen); nothing when cancelled.
    std::function<std::optional<Escolha_Imagem>(QWidget* pai)> Escolher_Imagem;
    // A message box.
    std::function<void(QWidget* pai, const QString& titulo, const QString& mensagem)> Avisar;
};

inline const QString Nome_Impressora_PDF = QStringLiteral("Ficheiro PDF");

// The filters of the export's picture dialog, in Portuguese, and the format each chooses for a
// name typed without a picture extension (index in the list; anything else: bitmap).
QStringList Filtros_Exportacao();
Formato_Imagem Formato_Do_Filtro(int indice);

// The system's: printers from the print system, Qt's page set-up and file dialogs, the program's
// message box.
Servicos_Impressao Servicos_Do_Sistema();

// The set the viewer's windows use; the system's until replaced.
Servicos_Impressao& Servicos_Impressao_Actuais();
void Definir_Servicos_Impressao(Servicos_Impressao servicos);

} // namespace orvalis
