/*
 * Builds the print services that use the real system and keeps the one process-wide set that the
 * print and export windows read. The printer list comes from QPrinterInfo: each installed printer,
 * with its paper sizes converted to tenths of a millimetre, followed by the PDF file printer. One
 * save-dialog helper serves both the PDF choice and the picture choice. Servicos_Impressao_Actuais
 * builds the system set on its first call, and Definir_Servicos_Impressao overwrites that same
 * object, so every later call sees the replacement.
 */
#include "report/windows/Servicos_Impressao.hpp"

#include "report/render/Impressao_PDF.hpp"
#include "report/render/UExportar.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Dialogo_Janela.hpp"

#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace orvalis {

namespace {

const QString Filtro_PDF = QStringLiteral("PDF (*.pdf)");

// Each size is taken in millimetres, multiplied by 10 and rounded. For example, A4 (210 x 297 mm)
// becomes (2100, 2970). The sizes keep the order Qt reports them in.
std::vector<std::pair<int, int>> Papeis_Da(const QPrinterInfo& info) {
    std::vector<std::pair<int, int>> r;
    for (const QPageSize& tamanho : info.supportedPageSizes()) {
        const QSizeF mm = tamanho.size(QPageSize::Millimeter);
        r.emplace_back(static_cast<int>(std::lround(mm.width() * 10)),
                       static_cast<int>(std::lround(mm.height() * 10)));
    }
    return r;
}

Lista_Impressoras Impressoras_Do_Sistema() {
    Lista_Impressoras lista;
    const QString omissao = QPrinterInfo::defaultPrinterName();
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        // The size of the list before push_back is the index this printer is about to get. If the
        // default name matches no listed printer, Actual stays 0.
        if (info.printerName() == omissao) lista.Actual = static_cast<int>(lista.Impressoras.size());
        lista.Impressoras.push_back({info.printerName(), Papeis_Da(info), false});
    }
    // With no default printer, the PDF printer appended next becomes current. For example, with
    // two installed printers Actual becomes 2.
    if (omissao.isEmpty()) lista.Actual = static_cast<int>(lista.Impressoras.size());
    lista.Impressoras.push_back({Nome_Impressora_PDF, Papeis_Impressora_PDF(), true});
    return lista;
}

// Returns nothing when the dialog is cancelled or no file is selected. The chosen filter is
// reported only when the caller passes a place for it.
std::optional<std::filesystem::path> Dialogo_Gravar(QWidget* pai, const QString& titulo,
                                                    const QStringList& filtros, const QString& sufixo,
                                                    int* filtro_escolhido) {
    QFileDialog d(pai, titulo);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilters(filtros);
    d.setDefaultSuffix(sufixo);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    if (filtro_escolhido != nullptr)
        *filtro_escolhido = static_cast<int>(filtros.indexOf(d.selectedNameFilter()));
    return Caminho_De(d.selectedFiles().front());
}

} // namespace

QStringList Filtros_Exportacao() {
    return {QStringLiteral("Imagem bitmap (*.bmp)"), QStringLiteral("Imagem JPEG (*.jpeg *.jpg)"),
            QStringLiteral("Imagem PNG (*.png)")};
}

// The indices follow the order of Filtros_Exportacao: 0 is bmp, 1 is jpeg and 2 is png.
Formato_Imagem Formato_Do_Filtro(int indice) {
    switch (indice) {
    case 1:
        return Formato_Imagem::Jpeg;
    case 2:
        return Formato_Imagem::Png;
    default:
        return Formato_Imagem::Bitmap;
    }
}

Servicos_Impressao Servicos_Do_Sistema() {
    Servicos_Impressao s;
    s.Impressoras = Impressoras_Do_Sistema;
    s.Abrir_Impressora = [](const Impressora_Disponivel& impressora) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(impressora.Nome);
        // The device is looked up by the printer's name and opened at high resolution, so the
        // print is laid out at the printer's own resolution.
        return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    };
    s.Propriedades = [](QWidget* pai, QPrinter& impressora) {
        // The set-up dialog works on the caller's device itself, so the settings it applies stay
        // in that QPrinter. Its result is not checked.
        QPageSetupDialog d(&impressora, pai);
        d.exec();
    };
    s.Escolher_PDF = [](QWidget* pai) {
        return Dialogo_Gravar(pai, QStringLiteral("Imprimir para ficheiro PDF"), {Filtro_PDF},
                              QStringLiteral("pdf"), nullptr);
    };
    s.Escolher_Imagem = [](QWidget* pai) -> std::optional<Escolha_Imagem> {
        int filtro = 0;
        // No default suffix: the extension the user types decides the format (Destino_Exportacao).
        auto caminho =
            Dialogo_Gravar(pai, QStringLiteral("Exportar página"), Filtros_Exportacao(), QString(), &filtro);
        if (!caminho) return std::nullopt;
        return Escolha_Imagem{*caminho, Formato_Do_Filtro(filtro)};
    };
    s.Avisar = [](QWidget* pai, const QString& titulo, const QString& mensagem) {
        Dialogo(titulo, mensagem, QString(), QStringLiteral("TErro"), pai);
    };
    return s;
}

Servicos_Impressao& Servicos_Impressao_Actuais() {
    // A function-local static, so it is built once, on first use, and C++ makes that first
    // construction thread-safe.
    static Servicos_Impressao servicos = Servicos_Do_Sistema();
    return servicos;
}

void Definir_Servicos_Impressao(Servicos_Impressao servicos) {
    // A move-assignment into the shared object, so references taken earlier from
    // Servicos_Impressao_Actuais stay valid and see the new callbacks.
    Servicos_Impressao_Actuais() = std::move(servicos);
}

} // namespace orvalis
