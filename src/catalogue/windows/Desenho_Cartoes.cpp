#include "catalogue/windows/Desenho_Cartoes.hpp"

#include "catalogue/Geometria_Gestor.hpp"
#include "catalogue/Pesquisa_Solucoes.hpp"
#include "catalogue/windows/Imagens_Gestor.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Estilo_Janelas.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace orvalis {
namespace {

// The strip's colours, stored as the program stores colours (red in the low byte).
const QColor Fundo_Item = Cor_Programa(9868950);
const QColor Fundo_Destacado = Cor_Programa(14474460);
const QColor Moldura_Item = Cor_Programa(2763306);

const QColor Fundo_Cartao(248, 248, 244);
const QColor Moldura_Cartao(70, 70, 70);
const QColor Cor_Texto_Cartao(20, 20, 20);

constexpr int Altura_Faixa = 18;
constexpr int Altura_Linha = 14;
constexpr int Topo_Cartoes = 6;
constexpr int Lado_Marca = 30;
constexpr int Lado_Distintivo = 16;
// Checks keep the right of the card for their mark.
constexpr int Limite_Texto_Verificacao = 148;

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
    static const QFont f = Fonte_Janela("Arial", 7);
    return f;
}
const QFont& Fonte_Cabecalho() {
    static const QFont f = Fonte_Janela("Arial", 7.5, true);
    return f;
}

// The marks and badges are drawn once per run.
const QPixmap& Marca(bool passa) {
    static const QPixmap sim = Desenhar_Marca_Verificacao(true, Lado_Marca);
    static const QPixmap nao = Desenhar_Marca_Verificacao(false, Lado_Marca);
    return passa ? sim : nao;
}
const QPixmap& Distintivo(int nivel) {
    static const std::array<QPixmap, 6> d = [] {
        std::array<QPixmap, 6> t;
        for (int k = 0; k < 6; ++k)
            t[static_cast<std::size_t>(k)] = Desenhar_Distintivo_Nivel(k, Lado_Distintivo);
        return t;
    }();
    return d[static_cast<std::size_t>(std::clamp(nivel, 0, 5))];
}

QString Aparado(const std::string& s) {
    return Qs(s).trimmed();
}

// A card with a heading band and its lines: the labels on the left, the values right-aligned in
// one column and the units left-aligned after it. A label too long to share its row with the
// value leaves the value to the next row.
void Desenhar_Cartao(QPainter& g, int x, int y, const Texto_Cartao& c) {
    const QRect r(x, y, Largura_Cartao_Gestor, Altura_Cartao_Gestor);
    g.setPen(QPen(Moldura_Cartao, 1));
    g.setBrush(Fundo_Cartao);
    g.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    const QRect faixa(x + 1, y + 1, Largura_Cartao_Gestor - 2, Altura_Faixa);
    g.setPen(Qt::NoPen);
    g.setBrush(Cor_Faixa(c.Faixa));
    g.drawRoundedRect(faixa, 3, 3);
    g.setFont(Fonte_Cabecalho());
    g.setPen(c.Cabecalho_Realcado ? QColor(255, 230, 0) : QColor(Qt::white));
    g.drawText(faixa.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, Qs(c.Cabecalho));

    const bool verificacao = c.Nivel > 0;
    const int direita = x + (verificacao ? Limite_Texto_Verificacao : Largura_Cartao_Gestor - 6);
    g.setFont(Fonte_Linhas());
    const QFontMetrics m(Fonte_Linhas());
    int largura_unidades = 0;
    for (const Linha_Cartao& l : c.Linhas)
        largura_unidades = std::max(largura_unidades, m.horizontalAdvance(Aparado(l.Unidade)));
    const int x_unidade = direita - largura_unidades;
    const int fim_valor = x_unidade - (largura_unidades > 0 ? 4 : 0);

    g.setPen(Cor_Texto_Cartao);
    int topo = y + Altura_Faixa + 4;
    for (const Linha_Cartao& l : c.Linhas) {
        const QString rotulo = Qs(l.Rotulo).trimmed();
        const QString valor = Aparado(l.Valor);
        if (valor.isEmpty()) {
            QFont negrito = Fonte_Linhas();
            negrito.setBold(true);
            g.setFont(negrito);
            g.drawText(QRect(x + 6, topo, direita - x - 6, Altura_Linha), Qt::AlignLeft | Qt::AlignVCenter,
                       rotulo);
            g.setFont(Fonte_Linhas());
            topo += Altura_Linha;
            continue;
        }
        const int largura_valor = m.horizontalAdvance(valor);
        g.drawText(QRect(x + 6, topo, direita - x - 6, Altura_Linha), Qt::AlignLeft | Qt::AlignVCenter,
                   rotulo);
        if (x + 6 + m.horizontalAdvance(rotulo) + 6 > fim_valor - largura_valor) topo += Altura_Linha;
        g.drawText(QRect(x + 6, topo, fim_valor - x - 6, Altura_Linha), Qt::AlignRight | Qt::AlignVCenter,
                   valor);
        g.drawText(QRect(x_unidade, topo, direita - x_unidade + 2, Altura_Linha),
                   Qt::AlignLeft | Qt::AlignVCenter, Aparado(l.Unidade));
        topo += Altura_Linha;
    }

    if (verificacao) {
        g.drawPixmap(x + 150, y + 30, Marca(c.Passa));
        g.drawPixmap(x + 15, y + 110, Distintivo(c.Nivel));
        QFont rotulo_nivel = Fonte_Linhas();
        rotulo_nivel.setBold(true);
        g.setFont(rotulo_nivel);
        g.setPen(Cor_Nivel(c.Nivel).darker(120));
        g.drawText(QRect(x + 35, y + 110, Largura_Cartao_Gestor - 38, Lado_Distintivo),
                   Qt::AlignLeft | Qt::AlignVCenter, Qs(Rotulo_Nivel(c.Nivel)));
    }
}

void Desenhar_Tipo(QPainter& g, int x, int y, const Item_Gestor& item) {
    QFont nome = Fonte_Janela("Arial", 12);
    g.setFont(nome);
    g.setPen(item.Destacado ? QColor(Qt::black) : QColor(Qt::white));
    g.drawText(QRect(x, y, Largura_Cartao_Tipo_Gestor, 20), Qt::AlignLeft | Qt::AlignVCenter,
               Qs(item.Textos->Nome));
    const QRect caixa(x, y + 22, Largura_Cartao_Tipo_Gestor, 96);
    g.fillRect(caixa, Qt::white);
    Desenhar_Imagem_Ajustada(g, item.Seccao, caixa.adjusted(2, 2, -2, -2));
    g.setPen(QPen(Moldura_Cartao, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(caixa.adjusted(0, 0, -1, -1));
    g.setFont(Fonte_Janela("Arial", 9, true));
    g.setPen(item.Destacado ? QColor(Qt::black) : QColor(Qt::white));
    g.drawText(QRect(x, y + 120, Largura_Cartao_Tipo_Gestor, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("# %1").arg(item.Posicao + 1));
}

void Desenhar_Vigota(QPainter& g, int x, int y, const Item_Gestor& item) {
    // The joist picture keeps its own size (400 x 100); the geometric card follows 435 further.
    const int largura =
        Posicoes_Cartoes_Gestor()[Cartao_Geometricos] - Posicoes_Cartoes_Gestor()[Cartao_Vigota] - 35;
    g.setFont(Fonte_Janela("Arial", 8, true));
    g.setPen(item.Destacado ? QColor(Qt::black) : QColor(Qt::white));
    g.drawText(QRect(x, y, largura, 16), Qt::AlignLeft | Qt::AlignVCenter, Qs(item.Textos->Vigota));
    const QRect caixa(x, y + 18, largura, Altura_Cartao_Gestor - 18);
    g.fillRect(caixa, Qt::white);
    Desenhar_Imagem_Ajustada(g, item.Vigota, caixa.adjusted(2, 2, -2, -2));
    g.setPen(QPen(Moldura_Cartao, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(caixa.adjusted(0, 0, -1, -1));
}

} // namespace

void Desenhar_Imagem_Ajustada(QPainter& g, const QImage& imagem, const QRect& caixa) {
    if (imagem.isNull()) return;
    QSize t = imagem.size();
    if (t.width() > caixa.width() || t.height() > caixa.height()) t.scale(caixa.size(), Qt::KeepAspectRatio);
    QRect destino(QPoint(0, 0), t);
    destino.moveCenter(caixa.center());
    g.drawImage(destino, imagem);
}

QString Texto_Sem_Solucao_Gestor() {
    return Qs(Texto_Sem_Solucao);
}

void Desenhar_Item_Gestor(QPainter& g, const Item_Gestor& item) {
    const QRect& r = item.Rectangulo;
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setRenderHint(QPainter::TextAntialiasing, true);
    g.setRenderHint(QPainter::SmoothPixmapTransform, true);
    g.fillRect(r, item.Destacado ? Fundo_Destacado : Fundo_Item);
    g.setPen(QPen(Moldura_Item, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(r.adjusted(0, 0, -1, -1));

    if (item.Sem_Solucao) {
        g.setFont(Fonte_Janela("Verdana", 20));
        g.setPen(item.Destacado ? QColor(40, 40, 40) : QColor(Qt::white));
        g.drawText(QRect(r.left() + 10, r.top() + 30, r.width() - 20, 60), Qt::AlignLeft | Qt::AlignTop,
                   Texto_Sem_Solucao_Gestor());
        return;
    }
    if (item.Textos == nullptr) return;

    g.save();
    g.setClipRect(r.adjusted(1, 1, -1, -1));
    const auto posicoes = Posicoes_Cartoes_Gestor();
    const int x0 = r.left() - item.Deslocamento;
    const int y = r.top() + Topo_Cartoes;
    const Textos_Cartoes& t = *item.Textos;
    const Texto_Cartao* cartoes[Numero_Cartoes_Gestor] = {nullptr,   &t.Resistencia, &t.Corte,
                                                          &t.Flecha, &t.Vibracao,    &t.Mecanicos,
                                                          nullptr,   &t.Geometricos, &t.Informacao};
    for (int k = 0; k < Numero_Cartoes_Gestor; ++k) {
        const int x = x0 + posicoes[static_cast<std::size_t>(k)];
        const int largura = k == Cartao_Vigota ? 400 : Largura_Cartao_Tipo_Gestor;
        if (x > r.right() || x + largura < r.left()) continue;
        if (k == Cartao_Tipo)
            Desenhar_Tipo(g, x, y, item);
        else if (k == Cartao_Vigota)
            Desenhar_Vigota(g, x, y, item);
        else
            Desenhar_Cartao(g, x, y, *cartoes[k]);
    }

    if (item.Destacado) {
        g.setFont(Fonte_Janela("Arial", 8));
        g.setPen(Qt::black);
        const int xl = x0 + posicoes[Cartao_Tipo];
        const int y1 = r.top() + Topo_Cartoes + Altura_Cartao_Gestor + 4;
        g.drawText(QPoint(xl, y1 + 11), Qs(t.Linha_Betao));
        if (!t.Linha_Apoio_Central.empty()) g.drawText(QPoint(xl, y1 + 27), Qs(t.Linha_Apoio_Central));
        g.drawText(QPoint(xl + 1000, y1 + 11), Qs(t.Linha_Chapa));
    }
    g.restore();
}

} // namespace orvalis
