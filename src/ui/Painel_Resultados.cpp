/*
 * Draws the design summary from the panels and slab type stored by Definir. Each paint first draws
 * a heading with the type, or a prompt when there is none. It then draws three stacked frames.
 * Each frame has a coloured band with its title and verdict, and the action and resistance lines
 * below the band.
 */
#include "ui/Painel_Resultados.hpp"

#include "ui/Conversoes_Qt.hpp"
#include "ui/Estilo_Janelas.hpp"

#include <QPainter>

namespace orvalis {

Painel_Resultados::Painel_Resultados(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("Painel_Resultados"));
}

void Painel_Resultados::Definir(const std::array<Painel_Resumo, 3>& paineis, const QString& tipo) {
    // Copies are kept and update() schedules a repaint, so paintEvent works only from this stored
    // state.
    paineis_ = paineis;
    tipo_ = tipo;
    update();
}

void Painel_Resultados::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(rect(), palette().window());

    p.setFont(Fonte_Janela_Pixeis("Verdana", 13, true));
    p.setPen(Cor_Janela::Azul_Escuro);
    // A name of only spaces counts as no type.
    const QString tipo = tipo_.trimmed().isEmpty()
                             ? QStringLiteral("Ainda não foi escolhido um tipo de laje (ver Cálculo).")
                             : QStringLiteral("Tipo de laje :  ") + tipo_.trimmed();
    p.drawText(QRect(12, 8, width() - 24, 22), Qt::AlignLeft | Qt::AlignVCenter, tipo);

    const QFont titulo = Fonte_Janela_Pixeis("Verdana", 12, true);
    // The values line up in their columns: a face of fixed width.
    const QFont linhas = Fonte_Janela_Pixeis("Courier New", 12);

    for (std::size_t i = 0; i < paineis_.size(); ++i) {
        const Painel_Resumo& painel = paineis_[i];
        // Frames are capped at 620 pixels wide. An 800-pixel widget gives 620, a 500-pixel one
        // gives 476.
        const int largura = std::min(width() - 24, 620);
        // The frames start at y = 40, 140 and 240. Each is 88 pixels high, which leaves a 12-pixel
        // gap.
        const int y = 40 + static_cast<int>(i) * Distancia_Paineis_Resultados;
        const QRect moldura(12, y, largura, Distancia_Paineis_Resultados - 12);

        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(QColor(252, 252, 248));
        p.drawRect(moldura);

        const QRect banda(moldura.left() + 1, moldura.top() + 1, moldura.width() - 1, 24);
        // Without a chosen type there is no verdict: a neutral band and the actions alone.
        const QColor fundo = !painel.Com_Veredicto ? QColor(96, 106, 122)
                             : painel.Passa        ? QColor(0, 128, 0)
                                                   : QColor(190, 0, 0);
        p.fillRect(banda, fundo);
        p.setFont(titulo);
        p.setPen(painel.Com_Veredicto && painel.Passa ? QColor(255, 255, 0) : QColor(255, 255, 255));
        p.drawText(banda.adjusted(6, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, Qs(painel.Titulo));
        const QString veredicto = !painel.Com_Veredicto ? QStringLiteral("Tipo de laje por escolher")
                                  : painel.Passa        ? QStringLiteral("Verifica")
                                                        : QStringLiteral("Não verifica");
        p.drawText(banda.adjusted(6, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter, veredicto);

        p.setFont(linhas);
        p.setPen(QColor(20, 20, 20));
        // Up to two pairs: each pair a column, action over resistance. Three pairs: each pair a row,
        // action beside resistance, the rows closer together.
        const int coluna = moldura.width() / 2;
        const bool por_linhas = painel.Linhas.size() > 4;
        for (std::size_t k = 0; k < painel.Linhas.size(); ++k) {
            const Linha_Resumo& l = painel.Linhas[k];
            const int col = static_cast<int>(por_linhas ? k % 2 : k / 2);
            const int lin = static_cast<int>(por_linhas ? k / 2 : k % 2);
            const int x = moldura.left() + 10 + col * coluna;
            const int yl = banda.bottom() + (por_linhas ? 4 + lin * 19 : 8 + lin * 26);
            const QRect zona(x, yl, coluna - 16, 22);
            // The label is padded to 11 characters so the '=' signs line up in the fixed-width
            // face.
            const QString texto = Qs(l.Rotulo).leftJustified(11, QLatin1Char(' ')) + QStringLiteral("= ") +
                                  Qs(l.Valor) + Qs(l.Unidade);
            p.drawText(zona, Qt::AlignLeft | Qt::AlignVCenter, texto);
        }
    }
}

} // namespace orvalis
