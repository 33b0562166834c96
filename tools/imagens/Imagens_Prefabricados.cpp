#include "Imagens_Prefabricados.hpp"

#include "Desenho.hpp"
#include "catalogue/Pecas_Prefabricadas.hpp"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <string>

namespace orvalis::imagens {
namespace {

// Design frame of every piece picture: one scale for all, so that a small piece looks small.
constexpr double Largura_Quadro = 480;
constexpr double Altura_Quadro = 330;
constexpr double Escala = 6.6; // pixels per cm of the piece's front
// The length of the piece (cm) drawn receding at 30 degrees, shortened by half.
constexpr double Fuga_Cos = 0.5 * 0.866, Fuga_Sin = 0.5 * 0.5;

struct Peca {
    int Largura_cm, Altura_cm, Comprimento_cm;
    bool Abobadilha; // a block with ledges at the foot; a tile with lips at the top
};

const QColor Barro(196, 108, 62);
const QColor Barro_Escuro(142, 70, 36);
const QColor Alveolo(90, 44, 24);

// The front face, origin at its bottom left, y up, in cm: a block sits on the joists by two
// ledges at its foot ("no ressalto" is the width measured there); a tile rests on them by two lips
// at its top.
QPainterPath Contorno(const Peca& p) {
    const double w = p.Largura_cm, h = p.Altura_cm;
    QPainterPath s;
    if (p.Abobadilha) {
        const double ombro = 2.5, aba = 3.0;
        s.moveTo(0, 0);
        s.lineTo(w, 0);
        s.lineTo(w, aba);
        s.lineTo(w - ombro, aba);
        s.lineTo(w - ombro, h);
        s.lineTo(ombro, h);
        s.lineTo(ombro, aba);
        s.lineTo(0, aba);
    } else {
        const double lab = 2.0;
        s.moveTo(lab, 0);
        s.lineTo(w - lab, 0);
        s.lineTo(w - lab, h - lab);
        s.lineTo(w, h - lab);
        s.lineTo(w, h);
        s.lineTo(0, h);
        s.lineTo(0, h - lab);
        s.lineTo(lab, h - lab);
    }
    s.closeSubpath();
    return s;
}

// The cells of the front: columns of about 6 cm (4.5 for tiles), rows of about 5 cm, 1 cm walls.
std::vector<QRectF> Alveolos(const Peca& p) {
    const double margem_x = p.Abobadilha ? 3.5 : 3.0;
    const double base = p.Abobadilha ? 1.0 : 1.0;
    const double topo = p.Abobadilha ? 1.0 : 3.0;
    const double iw = p.Largura_cm - 2 * margem_x, ih = p.Altura_cm - base - topo;
    const int colunas = std::max(2, static_cast<int>(std::lround(iw / (p.Abobadilha ? 6.0 : 4.5))));
    const int linhas = std::max(2, static_cast<int>(std::lround(ih / 5.0)));
    const double cw = iw / colunas, ch = ih / linhas;
    std::vector<QRectF> r;
    for (int i = 0; i < colunas; ++i)
        for (int j = 0; j < linhas; ++j)
            r.emplace_back(margem_x + i * cw + 0.5, base + j * ch + 0.5, cw - 1.0, ch - 1.0);
    return r;
}

void Desenhar_Peca(QPainter& g, const Peca& p, const QString& nome) {
    const double w = p.Largura_cm * Escala, h = p.Altura_cm * Escala;
    const double dx = p.Comprimento_cm * Fuga_Cos * Escala, dy = p.Comprimento_cm * Fuga_Sin * Escala;
    // The piece, front and receding faces together, centred in the space above the name.
    const double x0 = (Largura_Quadro - (w + dx)) / 2 - 10;
    const double y0 = Altura_Quadro - 96; // bottom of the front face: room for the width and the name
    const auto P = [&](double x_cm, double y_cm) { return QPointF(x0 + x_cm * Escala, y0 - y_cm * Escala); };
    const QPointF fuga(dx, -dy);

    g.setRenderHint(QPainter::Antialiasing, true);
    // Shadow on the ground.
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0, 0, 0, 28));
    QPolygonF sombra;
    sombra << P(0, 0) + QPointF(6, 3) << P(p.Largura_cm, 0) + QPointF(6, 3)
           << P(p.Largura_cm, 0) + fuga + QPointF(10, 3) << P(0, 0) + fuga + QPointF(10, 3);
    g.drawPolygon(sombra);

    // The receding faces: the outline swept back along the piece's length.
    const QPainterPath frente = Contorno(p);
    QTransform para_quadro;
    para_quadro.translate(x0, y0);
    para_quadro.scale(Escala, -Escala);
    const QPainterPath frente_q = para_quadro.map(frente);
    // Only the faces turned towards the viewer (up or right): the outline runs anticlockwise with
    // y up, so an edge's outward normal is (dy, -dx).
    g.setPen(QPen(Barro_Escuro, 1.2));
    const int n = frente.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPointF a = frente.elementAt(i), b = frente.elementAt((i + 1) % n);
        const double nx = b.y() - a.y(), ny = -(b.x() - a.x());
        if (nx * Fuga_Cos + ny * Fuga_Sin <= 1e-9) continue;
        const QPointF qa = para_quadro.map(a), qb = para_quadro.map(b);
        QPolygonF face;
        face << qa << qb << qb + fuga << qa + fuga;
        // Faces that look up are lit, faces that look right are in half shade.
        g.setBrush(ny > 0 ? Barro.lighter(118) : Barro.darker(118));
        g.drawPolygon(face);
    }

    // The front with its cells.
    QLinearGradient luz(P(0, p.Altura_cm), P(p.Largura_cm, 0));
    luz.setColorAt(0, Barro.lighter(108));
    luz.setColorAt(1, Barro.darker(106));
    g.setBrush(luz);
    g.setPen(QPen(Barro_Escuro, 1.6));
    g.drawPath(frente_q);
    g.setPen(Qt::NoPen);
    for (const QRectF& c : Alveolos(p)) {
        const QRectF q = para_quadro.mapRect(c);
        QLinearGradient fundo(q.topLeft(), q.bottomRight());
        fundo.setColorAt(0, Alveolo);
        fundo.setColorAt(1, Alveolo.lighter(150));
        g.setBrush(fundo);
        g.drawRoundedRect(q, 2.5, 2.5);
    }

    // Dimensions in mm: the width at the foot (at the ledges for a block), the height at the right.
    g.setPen(cor::Cota);
    Cota_Horizontal(g, P(0, 0).x(), P(p.Largura_cm, 0).x(), y0 + 24, y0 + 4, y0 + 4,
                    QString::number(p.Largura_cm * 10), 15, true);
    const double xd = std::max(P(p.Largura_cm, 0).x() + dx + 20, P(p.Largura_cm, 0).x() + 30);
    Cota_Vertical(g, y0 - h, y0, xd, P(p.Largura_cm, p.Altura_cm).x() + dx, P(p.Largura_cm, 0).x(),
                  QString::number(p.Altura_cm * 10), 15);

    g.setPen(cor::Tinta);
    g.setFont(Fonte(20, true));
    Texto(g, QPointF(Largura_Quadro / 2, Altura_Quadro - 8), nome, Qt::AlignHCenter | Qt::AlignBottom);
    g.setFont(Fonte(13));
    g.setPen(cor::Cota);
    Texto(g, QPointF(12, 10),
          p.Abobadilha ? QStringLiteral("Abobadilha cerâmica") : QStringLiteral("Tijoleira cerâmica"),
          Qt::AlignLeft | Qt::AlignTop);
}

} // namespace

void Acrescentar_Imagens_Prefabricados(std::vector<Imagem>& lista) {
    // Every block and tile of the program's tables, by the name the list windows and the sheets
    // open it with.
    const struct {
        const char* Pasta;
        bool Abobadilha;
        const std::array<Peca_Ceramica, 12>& Tabela;
        int Comprimento;
    } familias[] = {
        {"Tijoleiras_B/", true, Tabela_Abobadilhas, Comprimento_Abobadilha_cm},
        {"Tijoleiras_c/", false, Tabela_Tijoleiras, Comprimento_Tijoleira_cm},
    };
    for (const auto& f : familias)
        for (const Peca_Ceramica& p : f.Tabela) {
            const std::string nome(p.Nome);
            const Peca peca{p.Largura / 10, p.Altura / 10, f.Comprimento, f.Abobadilha};
            const QString titulo = QString::fromStdString(nome);
            lista.push_back(Nova_Imagem(
                std::string(f.Pasta) + nome + ".bmp", 360, 248,
                std::string(f.Abobadilha ? "abobadilha " : "tijoleira ") + nome,
                [peca, titulo](QPainter& g) { Desenhar_Peca(g, peca, titulo); }, Largura_Quadro,
                Altura_Quadro));
        }
}

} // namespace orvalis::imagens
