/*
 * Draws one strip of the calculation manager onto a QPainter. Desenhar_Item_Gestor fills and
 * frames the strip, then either writes the no-solution text or, when the strip has texts, takes
 * the strip geometry (the item's own, or a base one measured once). It clips to the strip's
 * inside, shifts everything left by the sideways step and walks the card slots, sending the type
 * and joist slots to their picture drawers and every other slot to Desenhar_Cartao. Base pixel
 * values go through Escala, which multiplies and rounds them by the geometry's scale. Marks and
 * badges are cached in function statics and redrawn only when their scaled side changes.
 */
#include "catalogue/windows/Desenho_Cartoes.hpp"

#include "catalogue/Geometria_Gestor.hpp"
#include "catalogue/Pesquisa_Solucoes.hpp"
#include "catalogue/windows/Imagens_Gestor.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Estilo_Janelas.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace orvalis {
namespace {

// The strip's colours, stored as the program stores colours (red in the low byte).
const QColor Fundo_Item = Cor_Programa(9868950);
const QColor Fundo_Destacado = Cor_Programa(14474460);
const QColor Moldura_Item = Cor_Programa(2763306);

const QColor Fundo_Cartao(248, 248, 244);
const QColor Moldura_Cartao(70, 70, 70);
const QColor Cor_Texto_Cartao(20, 20, 20);

// The base layout of a card (lines of text 14 apart), scaled with the strips.
constexpr int Altura_Faixa = 18;
// Lines of text start 22 base pixels below the card's top, just under the 18-pixel heading band.
constexpr int Topo_Texto = 22;
constexpr int Lado_Marca = 30;
constexpr int Lado_Distintivo = 16;
// Checks keep the right of the card for their mark.
constexpr int Limite_Texto_Verificacao = 148;

// The geometry a strip is drawn with, and its scale.
struct Escala {
    const Faixas_Gestor& F;
    // Rounds to the nearest pixel, halves away from zero: at scale 1.25, e(18) = lround(22.5) =
    // 23.
    int operator()(int v) const { return static_cast<int>(std::lround(v * F.Escala)); }
};

// Dados, and any value the switch does not name, falls through to the slate band after the switch.
QColor Cor_Faixa(Faixa_Cartao f) {
    switch (f) {
    case Faixa_Cartao::Passa:
        return QColor(0, 128, 0);
    case Faixa_Cartao::Falha:
        return QColor(192, 0, 0);
    case Faixa_Cartao::Vibracao:
        return QColor(0, 0, 128);
    case Faixa_Cartao::Dados:
        break;
    }
    return QColor(72, 86, 110);
}

const QFont& Fonte_Linhas() {
    return Fonte_Cartao();
}
const QFont& Fonte_Cabecalho() {
    // Built on the first call and shared by every later card.
    static const QFont f = Fonte_Janela("Arial", 9, true);
    return f;
}

// The marks and badges are drawn once per size.
QPixmap Marca(bool passa, int lado) {
    // One cached pixmap per verdict: a call with a side that differs from the cached width
    // replaces it, so the cache holds only the last size drawn.
    static QPixmap sim, nao;
    QPixmap& p = passa ? sim : nao;
    if (p.width() != lado) p = Desenhar_Marca_Verificacao(passa, lado);
    return p;
}
QPixmap Distintivo(int nivel, int lado) {
    static std::array<QPixmap, 6> d;
    // The level is clamped into the six slots, so for example 7 uses slot 5. Each slot keeps only
    // the last side drawn.
    QPixmap& p = d[static_cast<std::size_t>(std::clamp(nivel, 0, 5))];
    if (p.width() != lado) p = Desenhar_Distintivo_Nivel(std::clamp(nivel, 0, 5), lado);
    return p;
}

QString Aparado(const std::string& s) {
    return Qs(s).trimmed();
}

// A card with a heading band and its lines: the labels on the left, the values right-aligned in
// one column and the units left-aligned after it. A label too long to share its row with the
// value leaves the value to the next row.
void Desenhar_Cartao(QPainter& g, int x, int y, const Texto_Cartao& c, const Escala& e) {
    // Every text card takes the resistance card's width, not a width of its own slot.
    const int largura = e.F.Largura_Cartoes[Cartao_Resistencia];
    const int altura_linha = e.F.Altura_Linha;
    const QRect r(x, y, largura, e.F.Altura_Cartao);
    g.setPen(QPen(Moldura_Cartao, 1));
    g.setBrush(Fundo_Cartao);
    // The half-pixel inset keeps the 1-pixel antialiased pen inside the card's rectangle, so the
    // frame is neither blurred across two pixels nor clipped.
    g.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    const QRect faixa(x + 1, y + 1, largura - 2, e(Altura_Faixa));
    g.setPen(Qt::NoPen);
    g.setBrush(Cor_Faixa(c.Faixa));
    g.drawRoundedRect(faixa, 3, 3);
    g.setFont(Fonte_Cabecalho());
    g.setPen(c.Cabecalho_Realcado ? QColor(255, 230, 0) : QColor(Qt::white));
    g.drawText(faixa.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, Qs(c.Cabecalho));

    // A level above 0 marks a check card. Such cards stop their text at base x 148, so that the
    // mark drawn at base x 150 stays clear.
    const bool verificacao = c.Nivel > 0;
    // Data cards keep the same 6-pixel margin on the right as on the left.
    const int direita = x + (verificacao ? e(Limite_Texto_Verificacao) : largura - 6);
    g.setFont(Fonte_Linhas());
    const QFontMetrics m(Fonte_Linhas());
    int largura_unidades = 0;
    for (const Linha_Cartao& l : c.Linhas)
        largura_unidades = std::max(largura_unidades, m.horizontalAdvance(Aparado(l.Unidade)));
    // Units start at the right edge minus the widest unit. Values end 4 pixels before that, or
    // right at it when no line has a unit. Example: with the edge at x+148 and a widest unit of
    // 20, units start at x+128 and values end at x+124.
    const int x_unidade = direita - largura_unidades;
    const int fim_valor = x_unidade - (largura_unidades > 0 ? 4 : 0);

    g.setPen(Cor_Texto_Cartao);
    int topo = y + e(Topo_Texto);
    for (const Linha_Cartao& l : c.Linhas) {
        const QString rotulo = Qs(l.Rotulo).trimmed();
        const QString valor = Aparado(l.Valor);
        // A line with no value is a bold subheading across the row. It takes one row and restores
        // the plain font afterwards.
        if (valor.isEmpty()) {
            QFont negrito = Fonte_Linhas();
            negrito.setBold(true);
            g.setFont(negrito);
            g.drawText(QRect(x + 6, topo, direita - x - 6, altura_linha), Qt::AlignLeft | Qt::AlignVCenter,
                       rotulo);
            g.setFont(Fonte_Linhas());
            topo += altura_linha;
            continue;
        }
        const int largura_valor = m.horizontalAdvance(valor);
        g.drawText(QRect(x + 6, topo, direita - x - 6, altura_linha), Qt::AlignLeft | Qt::AlignVCenter,
                   rotulo);
        // If the label, with 6 pixels on each side, reaches the value's left edge, the value and
        // unit drop one row, so that line takes two rows. Example: values end at x+124 and the
        // value is 30 wide, so it starts at x+94; a 90-wide label needs 6+90+6 = 102 > 94 and
        // wraps.
        if (x + 6 + m.horizontalAdvance(rotulo) + 6 > fim_valor - largura_valor) topo += altura_linha;
        g.drawText(QRect(x + 6, topo, fim_valor - x - 6, altura_linha), Qt::AlignRight | Qt::AlignVCenter,
                   valor);
        // The unit box runs 2 pixels past the right edge, so a unit exactly as wide as the widest
        // one is not cut.
        g.drawText(QRect(x_unidade, topo, direita - x_unidade + 2, altura_linha),
                   Qt::AlignLeft | Qt::AlignVCenter, Aparado(l.Unidade));
        topo += altura_linha;
    }

    if (verificacao) {
        // The mark goes at base (150, 30), right of the text limit. The badge goes at (15, 110),
        // with the level's label beside it from x 35.
        g.drawPixmap(x + e(150), y + e(30), Marca(c.Passa, e(Lado_Marca)));
        g.drawPixmap(x + e(15), y + e(110), Distintivo(c.Nivel, e(Lado_Distintivo)));
        QFont rotulo_nivel = Fonte_Linhas();
        rotulo_nivel.setBold(true);
        g.setFont(rotulo_nivel);
        // darker(120) divides the level colour's brightness by 1.2, so the label stays readable on
        // the light card.
        g.setPen(Cor_Nivel(c.Nivel).darker(120));
        g.drawText(QRect(x + e(35), y + e(110), largura - e(38), e(Lado_Distintivo)),
                   Qt::AlignLeft | Qt::AlignVCenter, Qs(Rotulo_Nivel(c.Nivel)));
    }
}

void Desenhar_Tipo(QPainter& g, int x, int y, const Item_Gestor& item, const Escala& e) {
    const int largura = e.F.Largura_Cartoes[Cartao_Tipo];
    QFont nome = Fonte_Janela("Arial", 12);
    g.setFont(nome);
    g.setPen(item.Destacado ? QColor(Qt::black) : QColor(Qt::white));
    g.drawText(QRect(x, y, largura, e(20)), Qt::AlignLeft | Qt::AlignVCenter, Qs(item.Textos->Nome));
    // The section picture keeps its own size when the box allows it: its texts stay readable.
    const QRect caixa(x, y + e(22), largura, e(96));
    g.fillRect(caixa, Qt::white);
    Desenhar_Imagem_Ajustada(g, item.Seccao, caixa.adjusted(2, 2, -2, -2));
    g.setPen(QPen(Moldura_Cartao, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(caixa.adjusted(0, 0, -1, -1));
    g.setFont(Fonte_Janela("Arial", 10, true));
    g.setPen(item.Destacado ? QColor(Qt::black) : QColor(Qt::white));
    // Shows the 1-based number: Posicao 0 is written "# 1".
    g.drawText(QRect(x, y + e(120), largura, e(18)), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("# %1").arg(item.Posicao + 1));
}

void Desenhar_Vigota(QPainter& g, int x, int y, const Item_Gestor& item, const Escala& e) {
    // The joist picture (400 x 100) keeps its own size inside its box.
    const int largura = e.F.Largura_Cartoes[Cartao_Vigota];
    g.setFont(Fonte_Janela("Arial", 9, true));
    g.setPen(item.Destacado ? QColor(Qt::black) : QColor(Qt::white));
    g.drawText(QRect(x, y, largura, e(16)), Qt::AlignLeft | Qt::AlignVCenter, Qs(item.Textos->Vigota));
    // The picture box fills the card's height below the 18-pixel caption.
    const QRect caixa(x, y + e(18), largura, e.F.Altura_Cartao - e(18));
    g.fillRect(caixa, Qt::white);
    Desenhar_Imagem_Ajustada(g, item.Vigota, caixa.adjusted(2, 2, -2, -2));
    g.setPen(QPen(Moldura_Cartao, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(caixa.adjusted(0, 0, -1, -1));
}

} // namespace

// Scales only down, when either side exceeds the box, keeping the aspect ratio, then centres the
// picture. Example: 400 x 100 into a 300 x 96 box becomes 300 x 75; a 200 x 50 picture keeps its
// size.
void Desenhar_Imagem_Ajustada(QPainter& g, const QImage& imagem, const QRect& caixa) {
    if (imagem.isNull()) return;
    QSize t = imagem.size();
    if (t.width() > caixa.width() || t.height() > caixa.height()) t.scale(caixa.size(), Qt::KeepAspectRatio);
    QRect destino(QPoint(0, 0), t);
    destino.moveCenter(caixa.center());
    g.drawImage(destino, imagem);
}

const QFont& Fonte_Cartao() {
    static const QFont f = Fonte_Janela("Arial", 9);
    return f;
}

QString Texto_Sem_Solucao_Gestor() {
    return Qs(Texto_Sem_Solucao);
}

void Desenhar_Item_Gestor(QPainter& g, const Item_Gestor& item) {
    const QRect& r = item.Rectangulo;
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setRenderHint(QPainter::TextAntialiasing, true);
    g.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The background and frame are drawn before every early return, so an empty or no-solution
    // strip still shows as a strip.
    g.fillRect(r, item.Destacado ? Fundo_Destacado : Fundo_Item);
    g.setPen(QPen(Moldura_Item, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(r.adjusted(0, 0, -1, -1));

    // Returns before the painter is saved, so nothing of the card drawing or its clip applies
    // here.
    if (item.Sem_Solucao) {
        g.setFont(Fonte_Janela("Verdana", 20));
        g.setPen(item.Destacado ? QColor(40, 40, 40) : QColor(Qt::white));
        g.drawText(QRect(r.left() + 10, r.top() + 30, r.width() - 20, 60), Qt::AlignLeft | Qt::AlignTop,
                   Texto_Sem_Solucao_Gestor());
        return;
    }
    if (item.Textos == nullptr) return;

    // Measured once from zero sizes and default parts; used for items that carry no geometry.
    static const Faixas_Gestor base = Medir_Faixas(0, 0, Partes_Gestor{});
    const Escala e{item.Faixas != nullptr ? *item.Faixas : base};
    const Faixas_Gestor& f = e.F;
    g.save();
    // Clipped one pixel inside the frame, so cards shifted sideways never paint over the strip's
    // border.
    g.setClipRect(r.adjusted(1, 1, -1, -1));
    // Card k lands at x0 plus its offset in X_Cartoes, so the slot of the current step lines up
    // with the strip's left edge.
    const int x0 = r.left() - Deslocamento_Passo(f, item.Passo);
    const int y = r.top() + f.Topo_Cartoes;
    const Textos_Cartoes& t = *item.Textos;
    // Any slot left null here must be one that the branches below send to Desenhar_Tipo or
    // Desenhar_Vigota, since the last branch dereferences its pointer.
    const Texto_Cartao* cartoes[Numero_Cartoes_Gestor] = {nullptr,   &t.Resistencia, &t.Corte,
                                                          &t.Flecha, &t.Vibracao,    &t.Mecanicos,
                                                          nullptr,   &t.Geometricos, &t.Informacao};
    // The first and last slots drawn; both stay -1 when no card is wholly visible.
    int primeiro = -1, ultimo = -1;
    for (int k = 0; k < Numero_Cartoes_Gestor; ++k) {
        // Only whole cards: one cut by the list's edge waits for the strip to move.
        if (!Cartao_Visivel(f, k, item.Passo, r.width())) continue;
        if (primeiro < 0) primeiro = k;
        ultimo = k;
        const int x = x0 + f.X_Cartoes[static_cast<std::size_t>(k)];
        if (k == Cartao_Tipo)
            Desenhar_Tipo(g, x, y, item, e);
        else if (k == Cartao_Vigota)
            Desenhar_Vigota(g, x, y, item, e);
        else
            Desenhar_Cartao(g, x, y, *cartoes[k], e);
    }
    // Arrows at the edges tell that more cards lie to the left or to the right.
    const auto seta = [&](bool direita) {
        // The triangle is centred on the card row, with its tip 4 base pixels in from the strip's
        // edge and a half-height and depth of 7.
        const int meio = y + f.Altura_Cartao / 2;
        const int lado = e(7);
        const int ponta = direita ? r.right() - e(4) : r.left() + e(4);
        const int base_x = direita ? ponta - lado : ponta + lado;
        const QPointF p[3] = {QPointF(ponta, meio), QPointF(base_x, meio - lado),
                              QPointF(base_x, meio + lado)};
        g.setPen(Qt::NoPen);
        g.setBrush(item.Destacado ? QColor(60, 60, 60) : QColor(245, 245, 245));
        g.drawPolygon(p, 3);
    };
    // No arrow is drawn when nothing is drawn: primeiro stays -1 and ultimo stays -1.
    if (primeiro > 0) seta(false);
    if (ultimo >= 0 && ultimo < Numero_Cartoes_Gestor - 1) seta(true);

    if (item.Destacado) {
        // The lines stay in view whatever the sideways position: concrete, central support (two
        // spans), sheet.
        g.setFont(Fonte_Cartao());
        g.setPen(Qt::black);
        int topo = r.top() + f.Topo_Linhas;
        // Empty lines are skipped without leaving a gap, so with one span the sheet line moves up
        // into the central-support line's row.
        for (const std::string* linha : {&t.Linha_Betao, &t.Linha_Apoio_Central, &t.Linha_Chapa}) {
            if (linha->empty()) continue;
            g.drawText(QRect(r.left() + f.X_Linhas, topo, r.width() - f.X_Linhas, f.Altura_Linha),
                       Qt::AlignLeft | Qt::AlignVCenter, Qs(*linha));
            topo += f.Altura_Linha;
        }
    }
    // Restores the clip, pen, brush and font set since the save. The render hints and background
    // set before the save stay on the painter.
    g.restore();
}

} // namespace orvalis
