#include "catalogue/windows/Desenho_Lista.hpp"

#include "catalogue/windows/Desenho_Cartoes.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Estilo_Janelas.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace orvalis {
namespace {

// Colours as the program stores them (red in the low byte): a warm grey strip, lighter when
// selected, the selected name in dark grey.
const QColor Fundo_Item = Cor_Programa(13092807);
const QColor Fundo_Seleccionado = Cor_Programa(14211288);
const QColor Nome_Seleccionado = Cor_Programa(4605510);
const QColor Moldura(90, 90, 90);
const QColor Texto_Cartao(20, 20, 20);
const QColor Faixa_Cartao(72, 86, 110);

constexpr int Largura_Cartao = 212;
constexpr int Altura_Linha = 15;

const QFont& Fonte_Linhas() {
    static const QFont f = Fonte_Janela("Arial", 7);
    return f;
}

// A framed picture: white box, the picture fitted inside, a thin frame.
void Imagem_Emoldurada(QPainter& g, const QImage& imagem, const QRect& caixa) {
    g.fillRect(caixa, Qt::white);
    Desenhar_Imagem_Ajustada(g, imagem, caixa.adjusted(2, 2, -2, -2));
    g.setPen(QPen(Moldura, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(caixa.adjusted(0, 0, -1, -1));
}

// A card: the heading on a band, then label, value and unit one after the other on each line.
void Desenhar_Cartao(QPainter& g, int x, int y, const Cartao_Lista& c) {
    const QRect r(x, y, Largura_Cartao, 14 + 8 + Altura_Linha * static_cast<int>(c.Linhas.size()));
    g.setPen(QPen(Moldura, 1));
    g.setBrush(QColor(250, 250, 246));
    g.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    g.setPen(Qt::NoPen);
    g.setBrush(Faixa_Cartao);
    g.drawRoundedRect(QRect(x + 1, y + 1, Largura_Cartao - 2, 16), 2, 2);
    QFont cabecalho = Fonte_Linhas();
    cabecalho.setBold(true);
    g.setFont(cabecalho);
    g.setPen(Qt::white);
    g.drawText(QRect(x + 5, y + 1, Largura_Cartao - 10, 16), Qt::AlignLeft | Qt::AlignVCenter,
               Qs(c.Cabecalho));

    g.setFont(Fonte_Linhas());
    const QFontMetrics m(Fonte_Linhas());
    // Values line up in one column after the longest label.
    int largura_rotulos = 0;
    for (const Linha_Lista& l : c.Linhas)
        largura_rotulos = std::max(largura_rotulos, m.horizontalAdvance(Qs(l.Rotulo)));
    g.setPen(Texto_Cartao);
    int topo = y + 20;
    for (const Linha_Lista& l : c.Linhas) {
        const QRect linha(x + 5, topo, Largura_Cartao - 10, Altura_Linha);
        g.drawText(linha, Qt::AlignLeft | Qt::AlignVCenter, Qs(l.Rotulo));
        g.drawText(linha.adjusted(largura_rotulos + 2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   Qs(l.Valor) + Qs(l.Unidade));
        topo += Altura_Linha;
    }
}

} // namespace

const std::array<int, 7>& Posicoes_Lista() {
    // 270, 225, 220, 220, 220 and 276 pixels apart. The joist picture's frame is 400 wide, more
    // than the 276 to the next part: the last picture starts after that frame instead.
    static const std::array<int, 7> p = [] {
        std::array<int, 7> r{};
        r[0] = 8;
        r[1] = r[0] + 270;
        r[2] = r[1] + 225;
        r[3] = r[2] + 220;
        r[4] = r[3] + 220;
        r[5] = r[4] + 220;
        r[6] = std::max(r[5] + 276, r[5] + 400 + 12);
        return r;
    }();
    return p;
}

QString Texto_Sem_Solucao_Lista() {
    return QStringLiteral("  Nenhuma solução");
}

void Desenhar_Item_Lista(QPainter& g, const Item_Lista& item) {
    const QRect& r = item.Rectangulo;
    g.fillRect(r, item.Seleccionado ? Fundo_Seleccionado : Fundo_Item);
    g.setPen(QPen(Moldura, 1));
    g.drawLine(r.bottomLeft(), r.bottomRight());

    if (item.Sem_Solucao) {
        g.setFont(Fonte_Janela("Verdana", 20, true));
        g.setPen(Qt::black);
        g.drawText(QPoint(r.left() + 10, r.top() + 30 + QFontMetrics(g.font()).ascent()),
                   Texto_Sem_Solucao_Lista());
        return;
    }
    // A type without its section picture is an empty strip.
    if (item.Textos == nullptr || item.Seccao.isNull()) return;

    const auto& p = Posicoes_Lista();
    const int x0 = r.left() - item.Deslocamento;
    const int y = r.top();
    const Textos_Lista& t = *item.Textos;

    // The type: its name, its section picture framed, its number.
    g.setFont(Fonte_Janela("Arial", 12));
    g.setPen(item.Seleccionado ? Nome_Seleccionado : QColor(Qt::black));
    g.drawText(QRect(x0 + p[0], y + 2, 230, 20), Qt::AlignLeft | Qt::AlignVCenter, Qs(t.Nome));
    Imagem_Emoldurada(g, item.Seccao, QRect(x0 + p[0], y + 23, 222, 106));
    g.setFont(Fonte_Janela("Arial", 9, true));
    g.drawText(QRect(x0 + p[0] + 160, y + 2, 70, 20), Qt::AlignRight | Qt::AlignVCenter, Qs(t.Numero));

    Desenhar_Cartao(g, x0 + p[1], y + 8, t.Geometricos);
    Desenhar_Cartao(g, x0 + p[2], y + 8, t.Materiais);
    Desenhar_Cartao(g, x0 + p[3], y + 8, t.Mecanicos);
    Desenhar_Cartao(g, x0 + p[4], y + 8, t.Rigidez);

    Imagem_Emoldurada(g, item.Vigota, QRect(x0 + p[5], y + 8, 400, 100));
    if (item.Seleccionado) {
        g.setFont(Fonte_Janela("Arial", 8, true));
        g.setPen(Qt::black);
        g.drawText(QRect(x0 + p[5], y + 110, 400, 20), Qt::AlignLeft | Qt::AlignVCenter, Qs(t.Linha_Chapa));
    }
    if (!item.Outra.isNull()) Imagem_Emoldurada(g, item.Outra, QRect(x0 + p[6], y + 8, 262, 112));
}

} // namespace orvalis
