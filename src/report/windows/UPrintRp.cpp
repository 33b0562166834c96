/*
 * Builds the page-choice box and the collate check for the shared print set-up, then turns them
 * and the copies count into a print request. The constructor lays out three mutually exclusive
 * choices, fills the range fields with 1 and the report's page count, and hands the box and check
 * to Construir. Pedido reads the choice and rejects a range end that is not an integer. It
 * attaches an out-of-range message only when the sequence it builds reports a page outside the
 * report.
 */
#include "report/windows/UPrintRp.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orvalis {

TFPrintR::TFPrintR(const TReporte& reporte, int pagina_actual, Servicos_Impressao servicos, QWidget* pai)
    : Configurar_Impressao(QStringLiteral("Configurar Impressão"), reporte, pagina_actual,
                           std::move(servicos), pai) {
    setObjectName(QStringLiteral("TFPrintR"));

    auto* caixa = new QGroupBox(QStringLiteral(" Páginas "), this);
    auto* coluna = new QVBoxLayout(caixa);
    todas_ = new QRadioButton(QStringLiteral("&Todas"), caixa);
    actual_ = new QRadioButton(QStringLiteral("Página Act&ual"), caixa);
    intervalo_ = new QRadioButton(QStringLiteral("&Páginas :"), caixa);
    de_ = new QLineEdit(QStringLiteral("1"), caixa);
    de_->setObjectName(QStringLiteral("De"));
    // The range starts out as the whole report, from page 1 to the page count.
    ate_ = new QLineEdit(QString::number(reporte.NumeroPaginas()), caixa);
    ate_->setObjectName(QStringLiteral("Ate"));
    for (QLineEdit* campo : {de_, ate_})
        campo->setMaximumWidth(50);
    auto* linha_intervalo = new QHBoxLayout;
    linha_intervalo->addWidget(intervalo_);
    linha_intervalo->addWidget(de_);
    linha_intervalo->addWidget(new QLabel(QStringLiteral("a"), caixa));
    linha_intervalo->addWidget(ate_);
    linha_intervalo->addStretch();
    coluna->addWidget(todas_);
    coluna->addWidget(actual_);
    coluna->addLayout(linha_intervalo);
    // All pages is the default. The three radio buttons share the same box as their parent, so
    // checking one clears the others.
    todas_->setChecked(true);

    agrupar_ = new QCheckBox(QStringLiteral("&Agrupar"), this);
    agrupar_->setObjectName(QStringLiteral("Agrupar"));

    // Typing a range chooses it.
    for (QLineEdit* campo : {de_, ate_})
        connect(campo, &QLineEdit::textEdited, this, [this] { intervalo_->setChecked(true); });

    // Construir places this box and the check in the shared dialog, so it runs after every widget
    // above exists.
    Construir(caixa, agrupar_);
}

std::optional<Configurar_Impressao::Pedido_Impressao> TFPrintR::Pedido(int copias) {
    Pedido_Paginas pedido;
    pedido.Numero_Paginas = Reporte_().NumeroPaginas();
    pedido.Actual = Pagina_();
    pedido.Copias = copias;
    pedido.Agrupar = agrupar_->isChecked();
    pedido.Seleccao = todas_->isChecked()    ? Seleccao_Paginas::Todas
                      : actual_->isChecked() ? Seleccao_Paginas::Actual
                                             : Seleccao_Paginas::Intervalo;
    QString aviso_fora;
    if (pedido.Seleccao == Seleccao_Paginas::Intervalo) {
        for (QLineEdit* campo : {de_, ate_}) {
            // Both ends are checked before either is read. The first unreadable one is named in
            // the warning, and no request is made.
            if (!Inteiro_Do_Campo(campo->text())) {
                Avisar(Aviso_Inteiro_Invalido(campo->text()));
                return std::nullopt;
            }
        }
        pedido.De = *Inteiro_Do_Campo(de_->text());
        pedido.Ate = *Inteiro_Do_Campo(ate_->text());
        // The walk from one end of the range to the other stops at the first page outside the
        // report: the first end itself, or the page past the report's first or last one.
        const int n = pedido.Numero_Paginas;
        // For n = 5: De 7 gives 7. De 2 and Ate 9 walk upwards and stop at 6. De 4 and Ate 0 walk
        // downwards and stop at 0.
        const int fora = pedido.De < 1 || pedido.De > n ? pedido.De : pedido.De <= pedido.Ate ? n + 1 : 0;
        aviso_fora = QStringLiteral("A página %1 não existe: o reporte tem %2 %3.")
                         .arg(fora)
                         .arg(n)
                         .arg(n == 1 ? QStringLiteral("página") : QStringLiteral("páginas"));
    }
    Sequencia_Impressao sequencia = Sequencia_Paginas(pedido);
    // The message is written for every range but kept only when the sequence itself found a page
    // outside the report. A range that lies wholly inside the report carries no warning.
    if (!sequencia.Pagina_Fora) aviso_fora.clear();
    return Pedido_Impressao{std::move(sequencia), aviso_fora};
}

} // namespace orvalis
