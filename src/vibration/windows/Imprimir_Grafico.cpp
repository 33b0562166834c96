/*
 * Draws a chart three ways. It shows a print preview on a printer chosen from the report engine's
 * print services. It writes a chart file under a temporary name and then renames it into place. It
 * also runs the export dialog, which gathers format, size and file name. The preview can be
 * replaced by a function kept in a static. When one is set, it runs instead of any printer or
 * dialog. Writing a file goes from size checks to Escrever, one branch per format, and then to the
 * rename.
 */
#include "vibration/windows/Imprimir_Grafico.hpp"

#include "documents/Pintar_Grafico.hpp"
#include "report/windows/Servicos_Impressao.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Dialogo_Janela.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <system_error>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

// Function-local static, so it is built on first use and stays for the program's run; empty until
// Definir_Pre_Visualizacao_Grafico sets it.
Pre_Visualizacao_Grafico& Substituto() {
    static Pre_Visualizacao_Grafico f;
    return f;
}

QString Titulo_Do(const Modelo_Grafico& m) {
    // The first title line, trimmed, names the window, the document and the file title; a chart
    // with no title is called "Gráfico".
    return m.Titulo.empty() ? QStringLiteral("Gráfico") : Qs(m.Titulo.front()).trimmed();
}

// The printer the print set-up would use first: the default installed one, else the PDF file.
std::unique_ptr<QPrinter> Impressora_Do_Sistema() {
    Servicos_Impressao& s = Servicos_Impressao_Actuais();
    std::unique_ptr<QPrinter> impressora;
    if (s.Impressoras && s.Abrir_Impressora) {
        const Lista_Impressoras lista = s.Impressoras();
        // Lista_Impressoras::Actual is cast to size_t, so a negative index becomes huge and fails
        // the bounds test, falling back to the PDF printer.
        const auto i = static_cast<std::size_t>(lista.Actual);
        // The PDF file printer of the list is skipped here; the fallback below builds its own
        // high-resolution PDF printer instead.
        if (i < lista.Impressoras.size() && !lista.Impressoras[i].Ficheiro_PDF)
            impressora = s.Abrir_Impressora(lista.Impressoras[i]);
    }
    if (!impressora) {
        impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
        impressora->setOutputFormat(QPrinter::PdfFormat);
    }
    return impressora;
}

// The size range and default size for a format, with the unit the dialog shows beside the size
// boxes.
struct Limites {
    int Min, Max, Largura, Altura;
    const char* Unidade;
};
Limites Limites_Do(Formato_Grafico f) {
    // PDF sizes are page millimetres, 20 to 2000, default 297 x 210 (A4 landscape). PNG and SVG
    // sizes are pixels, 100 to 12000, default 1600 x 900.
    if (f == Formato_Grafico::PDF) return {20, 2000, 297, 210, "mm"};
    return {100, 12000, 1600, 900, "píxeis"};
}

const char* Extensao(Formato_Grafico f) {
    return f == Formato_Grafico::PNG ? "png" : f == Formato_Grafico::SVG ? "svg" : "pdf";
}

// Writes the chart in one format at w x h. Every failure here carries an empty text, because
// Exportar_Grafico replaces it with its own message naming the file.
Resultado Escrever(const Modelo_Grafico& m, const fs::path& destino, Formato_Grafico formato, int w, int h) {
    const QString caminho = Qs_Caminho(destino);
    switch (formato) {
    case Formato_Grafico::PNG: {
        if (!Imagem_Grafico(m, w, h).save(caminho, "PNG")) return Resultado::Falha("");
        return Resultado::Feito();
    }
    case Formato_Grafico::SVG: {
        // The view box matches the size, so one drawing unit is one pixel of the stated size. A
        // white rectangle is painted first, so the drawing has a background.
        QSvgGenerator svg;
        svg.setFileName(caminho);
        svg.setSize(QSize(w, h));
        svg.setViewBox(QRect(0, 0, w, h));
        svg.setTitle(Titulo_Do(m));
        QPainter p;
        if (!p.begin(&svg)) return Resultado::Falha("");
        p.fillRect(QRectF(0, 0, w, h), Qt::white);
        Pintar_Grafico(p, QRectF(0, 0, w, h), m, Escala_Grafico(QSizeF(w, h)));
        if (!p.end()) return Resultado::Falha("");
        return Resultado::Feito();
    }
    case Formato_Grafico::PDF: {
        QPdfWriter pdf(caminho);
        pdf.setPageSize(QPageSize(QSizeF(w, h), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // At 300 dots per inch the painter works in dots. A 297 x 210 mm page is about 3508 x 2480
        // dots.
        pdf.setResolution(300);
        pdf.setTitle(Titulo_Do(m));
        pdf.setCreator(QStringLiteral("Orvalis Designer"));
        QPainter p;
        if (!p.begin(&pdf)) return Resultado::Falha("");
        // A 10 mm border of white paper around the chart.
        const double margem = 10 * 300 / 25.4;
        const QRectF caixa(margem, margem, pdf.width() - 2 * margem, pdf.height() - 2 * margem);
        Pintar_Grafico(p, caixa, m, Escala_Grafico(caixa.size()));
        if (!p.end()) return Resultado::Falha("");
        return Resultado::Feito();
    }
    }
    return Resultado::Falha("");
}

} // namespace

// Moving an empty function in clears the substitute, and Pre_Visualizar_Grafico goes back to the
// real preview.
void Definir_Pre_Visualizacao_Grafico(Pre_Visualizacao_Grafico substituto) {
    Substituto() = std::move(substituto);
}

void Pre_Visualizar_Grafico(QWidget* pai, const Modelo_Grafico& modelo) {
    // While a substitute is set, no printer is opened and no dialog is shown.
    if (Substituto()) {
        Substituto()(pai, modelo);
        return;
    }
    const std::unique_ptr<QPrinter> impressora = Impressora_Do_Sistema();
    impressora->setPageOrientation(QPageLayout::Landscape);
    impressora->setDocName(Titulo_Do(modelo));
    QPrintPreviewDialog d(impressora.get(), pai);
    d.setWindowTitle(QStringLiteral("Pré-visualização - ") + Titulo_Do(modelo));
    // The dialog asks for a repaint whenever it needs one, such as on a page set-up change. Each
    // repaint paints the chart over the printer's whole page rectangle, scaled to that size. The
    // lambda holds modelo by reference, which is safe only because exec below returns before the
    // caller's model goes away.
    QObject::connect(&d, &QPrintPreviewDialog::paintRequested, &d, [&modelo](QPrinter* pr) {
        QPainter p(pr);
        const QRectF caixa(0, 0, pr->width(), pr->height());
        Pintar_Grafico(p, caixa, modelo, Escala_Grafico(caixa.size()));
    });
    d.resize(1000, 760);
    d.exec();
}

Resultado Exportar_Grafico(const Modelo_Grafico& modelo, const fs::path& ficheiro, Formato_Grafico formato,
                           int largura, int altura) {
    // The size is checked first. For PNG, 50 x 900 fails with "O tamanho tem de estar entre 100 e
    // 12000 píxeis.".
    const Limites l = Limites_Do(formato);
    if (largura < l.Min || largura > l.Max || altura < l.Min || altura > l.Max)
        return Resultado::Falha("O tamanho tem de estar entre " + std::to_string(l.Min) + " e " +
                                std::to_string(l.Max) + " " + l.Unidade + ".");
    if (ficheiro.empty() || ficheiro.filename().empty())
        return Resultado::Falha("Indique o ficheiro para onde exportar o gráfico.");
    // The chart is written beside the target under a temporary name: "graf.png" is first written
    // as "graf.png.parcial".
    const fs::path parcial = ficheiro.parent_path() / (ficheiro.filename().string() + ".parcial");
    std::error_code ec;
    const Resultado escrito = Escrever(modelo, parcial, formato, largura, altura);
    // The rename runs only after a successful write. It replaces the target and leaves the error
    // in ec instead of throwing.
    if (escrito) fs::rename(parcial, ficheiro, ec);
    if (!escrito || ec) {
        // On any failure the temporary file is removed. A failed remove only overwrites ec, which
        // is not read again.
        fs::remove(parcial, ec);
        return Resultado::Falha("Não foi possível escrever o ficheiro " + ficheiro.string());
    }
    return Resultado::Feito();
}

// Builds the form, then shows PNG's limits and default size. The dialog keeps a reference to the
// chart model, so the model must outlive the dialog.
TFExportar_Grafico::TFExportar_Grafico(const Modelo_Grafico& modelo, QWidget* pai)
    : QDialog(pai), modelo_(modelo) {
    setWindowTitle(QStringLiteral("Exportar - ") + Titulo_Do(modelo));
    setModal(true);
    formato_ = new QComboBox(this);
    formato_->setObjectName(QStringLiteral("Formato"));
    formato_->addItems({QStringLiteral("PNG - imagem"), QStringLiteral("SVG - desenho vectorial"),
                        QStringLiteral("PDF - página")});
    largura_ = new QSpinBox(this);
    largura_->setObjectName(QStringLiteral("Largura"));
    altura_ = new QSpinBox(this);
    altura_->setObjectName(QStringLiteral("Altura"));
    unidade_ = new QLabel(this);
    ficheiro_ = new QLineEdit(this);
    ficheiro_->setObjectName(QStringLiteral("Ficheiro"));
    auto* procurar = new QPushButton(QStringLiteral("Procurar ..."), this);
    // Not auto-default, so Enter in the form goes to the default Exportar button rather than
    // opening the file browser.
    procurar->setAutoDefault(false);

    auto* tamanho = new QHBoxLayout;
    tamanho->addWidget(largura_);
    tamanho->addWidget(new QLabel(QStringLiteral("x"), this));
    tamanho->addWidget(altura_);
    tamanho->addWidget(unidade_);
    tamanho->addStretch();
    auto* linha_ficheiro = new QHBoxLayout;
    linha_ficheiro->addWidget(ficheiro_, 1);
    linha_ficheiro->addWidget(procurar);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Formato"), formato_);
    form->addRow(QStringLiteral("Tamanho"), tamanho);
    form->addRow(QStringLiteral("Ficheiro"), linha_ficheiro);

    auto* botoes = new QDialogButtonBox(this);
    auto* exportar = botoes->addButton(QStringLiteral("Exportar"), QDialogButtonBox::AcceptRole);
    exportar->setObjectName(QStringLiteral("Exportar"));
    botoes->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(botoes);

    connect(formato_, &QComboBox::currentIndexChanged, this, &TFExportar_Grafico::Mudar_Formato);
    connect(procurar, &QPushButton::clicked, this, &TFExportar_Grafico::Procurar);
    // Exportar shows its own message on failure. The window closes only when the file was written.
    connect(botoes, &QDialogButtonBox::accepted, this, [this] {
        if (Exportar()) accept();
    });
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // addItems already selected index 0 before the signal was connected. This call fills the size
    // range, default size and unit for the first format.
    Mudar_Formato(0);
}

void TFExportar_Grafico::Mudar_Formato(int indice) {
    // The combo's items are in the same order as Formato_Grafico (PNG, SVG, PDF), so the index
    // casts straight to the format.
    const auto f = static_cast<Formato_Grafico>(indice);
    const Limites l = Limites_Do(f);
    // The range is set before the values, so the defaults are never clamped to the old format's
    // range.
    for (QSpinBox* s : {largura_, altura_})
        s->setRange(l.Min, l.Max);
    // Switching format always resets the size to the new format's default, discarding a size typed
    // before.
    largura_->setValue(l.Largura);
    altura_->setValue(l.Altura);
    unidade_->setText(Qs(l.Unidade));
    // A file already named takes the new format's extension.
    QString nome = ficheiro_->text().trimmed();
    if (!nome.isEmpty()) {
        const qsizetype ponto = nome.lastIndexOf('.');
        // Only a dot after the last '/' is an extension. "out/graf.png" becomes "out/graf" and
        // then "out/graf.svg". In "out.v/graf" the dot is in a folder name, so nothing is cut and
        // the result is "out.v/graf.svg".
        if (ponto > nome.lastIndexOf('/')) nome.truncate(ponto);
        ficheiro_->setText(nome + '.' + QString::fromLatin1(Extensao(f)));
    }
}

void TFExportar_Grafico::Procurar() {
    const auto f = static_cast<Formato_Grafico>(formato_->currentIndex());
    const QString filtro = f == Formato_Grafico::PNG   ? QStringLiteral("PNG (*.png)")
                           : f == Formato_Grafico::SVG ? QStringLiteral("SVG (*.svg)")
                                                       : QStringLiteral("PDF (*.pdf)");
    QFileDialog d(this, windowTitle());
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(filtro);
    // The dialog adds the format's extension to a name typed without one.
    d.setDefaultSuffix(QString::fromLatin1(Extensao(f)));
    if (!ficheiro_->text().isEmpty()) d.selectFile(ficheiro_->text());
    // Cancelling, or accepting with nothing selected, leaves the current file name as it was.
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
        ficheiro_->setText(d.selectedFiles().front());
}

bool TFExportar_Grafico::Exportar() {
    const auto f = static_cast<Formato_Grafico>(formato_->currentIndex());
    QString nome = ficheiro_->text().trimmed();
    fs::path destino;
    // An empty name leaves destino empty, so Exportar_Grafico fails with its "Indique o ficheiro"
    // message.
    if (!nome.isEmpty()) {
        destino = Caminho_De(nome);
        // An extension is added only when there is none. "graf" becomes "graf.pdf" for PDF, but
        // "graf.png" stays as typed even when SVG is chosen.
        if (destino.extension().empty()) destino += std::string(".") + Extensao(f);
    }
    const Resultado r = Exportar_Grafico(modelo_, destino, f, largura_->value(), altura_->value());
    if (!r) Dialogo(windowTitle(), Qs(r.Texto()), QString(), QStringLiteral("TErro"), this);
    return static_cast<bool>(r);
}

} // namespace orvalis
