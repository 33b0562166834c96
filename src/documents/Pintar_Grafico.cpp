/*
 * Lays out a chart model in a box and paints it with QPainter. Geometria_Grafico is built first:
 * it fits the axis ranges to the data and to any fixed ends, measures the label, title and legend
 * texts to set the margins, places the plot area and legend box, and only then picks the label and
 * light-grid values, because logarithmic labels are spaced by their distance in device units. Its
 * X and Y map values to device points, and Valor_X and Valor_Y map them back. Pintar_Grafico
 * paints in a fixed order: grid and axes, series, supports, arrows and note, the frame and zero
 * line again over the fills, the legend, then the optional read-out. Fontes is rebuilt at the same
 * scale wherever text is measured or drawn, so the sizes measured for the margins match the sizes
 * drawn.
 */
#include "documents/Pintar_Grafico.hpp"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace orvalis {
namespace {

// The byte count is passed explicitly, so the whole std::string is converted, embedded null bytes
// included.
QString Q(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Alpha defaults to opaque; fills pass a lower alpha for translucent areas.
QColor Cor(Cor_Grafico c, int alfa = 255) {
    return QColor(c.R, c.G, c.B, alfa);
}

// Pixel sizes are the base sizes times the scale, rounded, never under 6 px: at e = 0.5 the title
// gets 11 px, the axis font 8, the small font 7; at e = 0.3 the small font gives 3.9, which is
// raised to 6.
struct Fontes {
    QFont Titulo, Eixo, Pequena, Negrito;
    explicit Fontes(double e) {
        auto f = [e](double px, bool negrito) {
            QFont q(QStringLiteral("DejaVu Sans"));
            q.setPixelSize(std::max(6, static_cast<int>(std::lround(px * e))));
            q.setBold(negrito);
            // The chart pictures are compared by their pixels: the glyphs are rasterised the same
            // whatever hinting the machine's font configuration asks for.
            q.setHintingPreference(QFont::PreferVerticalHinting);
            return q;
        };
        Titulo = f(21, true);
        Eixo = f(15, false);
        Pequena = f(13, false);
        Negrito = f(14, true);
    }
};

// A point is drawn only when both coordinates are finite; NaN or infinity in either drops it.
bool Finito(const Ponto_Grafico& q) {
    return std::isfinite(q.x) && std::isfinite(q.y);
}

// The range of the data on one axis (x when `horizontal`), zero included on a linear axis.
void Gama_Dados(const Modelo_Grafico& g, bool horizontal, double& lo, double& hi) {
    // The range code treats the two axes alike except for zero: only the vertical linear axis is
    // forced to reach zero.
    const bool log = horizontal ? g.Eixo_X.Logaritmico : g.Eixo_Y.Logaritmico;
    bool primeiro = true;
    // Non-finite values are skipped, and on a logarithmic axis so are zero and negatives; the
    // first accepted value seeds both ends.
    auto juntar = [&](double v) {
        if (!std::isfinite(v) || (log && v <= 0)) return;
        if (primeiro) lo = hi = v, primeiro = false;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    };
    for (const Serie_Grafico& s : g.Series)
        for (const Ponto_Grafico& q : s.Pontos)
            if (Finito(q)) juntar(horizontal ? q.x : q.y);
    // Arrow ends widen the range too, each coordinate checked on its own rather than as a point.
    for (const Seta_Modelo& s : g.Setas) {
        juntar(horizontal ? s.Inicio.x : s.Inicio.y);
        juntar(horizontal ? s.Fim.x : s.Fim.y);
    }
    // With no usable value the range falls back to 0..1 on a linear axis, 1..10 on a logarithmic
    // one.
    if (primeiro) lo = log ? 1 : 0, hi = log ? 10 : 1;
    // Data from 5 to 9 on a linear vertical axis gives the range 0..9; the horizontal axis keeps
    // 5..9.
    if (!log && !horizontal) lo = std::min(lo, 0.0), hi = std::max(hi, 0.0);
}

} // namespace

// The smaller of the two ratios wins, so the chart fits both ways: a 550 by 560 box gives min(0.5,
// 1.0) = 0.5; nothing goes under 0.3.
double Escala_Grafico(QSizeF t) {
    return std::max(0.3, std::min(t.width() / 1100.0, t.height() / 560.0));
}

std::string Texto_Rotulo_Eixo(const Eixo_Grafico& eixo, double v, double passo) {
    // Thousands labels round to an integer and put a comma every three digits from the right, the
    // sign kept apart so no comma lands beside it: -1234567 becomes "1234567", then "1234,567",
    // then "1,234,567", then "-1,234,567".
    if (eixo.Milhares) {
        long long n = std::llround(v);
        const bool negativo = n < 0;
        std::string s = std::to_string(negativo ? -n : n);
        for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3)
            s.insert(static_cast<std::size_t>(i), ",");
        return negativo ? "-" + s : s;
    }
    // Decimals enough to tell neighbouring labels apart.
    int decimais = 0;
    // The step is multiplied by 10 until it is whole, at most 4 times: a step of 0.25 gives 2.5,
    // then 25, so 2 decimals; a whole step, or a zero step, gives none.
    for (double p = passo; decimais < 4 && std::fabs(p - std::round(p)) > 1e-9; p *= 10)
        ++decimais;
    // A value tiny beside the step is snapped to zero, so a label computed as 1e-12 with a step of
    // 0.5 prints "0.0" and not "-0.0".
    if (std::fabs(v) < std::fabs(passo) * 1e-6) v = 0;
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", decimais, v);
    std::string s = b;
    // On a logarithmic axis the labels differ in their decimals: each keeps only its own.
    if (eixo.Logaritmico && s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

Geometria_Grafico::Geometria_Grafico(const Modelo_Grafico& g, const QRectF& caixa, double escala)
    : modelo_(&g), caixa_(caixa), escala_(escala) {
    const double e = escala;
    // Ranges: fixed ends as given, the rest fitted to the data.
    Gama_Dados(g, true, x0_, x1_);
    Gama_Dados(g, false, y0_, y1_);
    // A fixed end given in the model replaces the fitted end, on each end separately.
    if (g.Eixo_X.Minimo) x0_ = *g.Eixo_X.Minimo;
    if (g.Eixo_X.Maximo) x1_ = *g.Eixo_X.Maximo;
    if (g.Eixo_Y.Minimo) y0_ = *g.Eixo_Y.Minimo;
    if (g.Eixo_Y.Maximo) y1_ = *g.Eixo_Y.Maximo;
    // The negated test also catches NaN ends; an empty or reversed x range becomes one unit wide,
    // a y range is widened by one unit on each side.
    if (!(x1_ > x0_)) x1_ = x0_ + 1;
    if (!(y1_ > y0_)) y0_ -= 1, y1_ += 1;
    // A positive step from the model is used as is; otherwise it is derived from the span by
    // Passo_Redondo, with 10 for x and 8 for y.
    passo_x_ = g.Eixo_X.Passo > 0 ? g.Eixo_X.Passo : Passo_Redondo(x1_ - x0_, 10);
    passo_y_ = g.Eixo_Y.Passo > 0 ? g.Eixo_Y.Passo : Passo_Redondo(y1_ - y0_, 8);
    if (!g.Eixo_Y.Logaritmico) {
        // A free vertical axis keeps some room above and below the data.
        if (!g.Eixo_Y.Minimo) y0_ = std::floor(y0_ / passo_y_ - 0.2) * passo_y_;
        if (!g.Eixo_Y.Maximo) y1_ = std::ceil(y1_ / passo_y_ + 0.2) * passo_y_;
    }

    // Margins from the texts around the plot.
    const Fontes f(e);
    const QFontMetricsF mt(f.Titulo), me(f.Eixo), mp(f.Pequena), mn(f.Negrito);
    double largura_y = 0;
    {
        // On a linear axis the first label is the first step multiple at or above y0; its text,
        // together with those of both ends, sets the label column width.
        const double lo = g.Eixo_Y.Logaritmico ? y0_ : std::ceil(y0_ / passo_y_ - 1e-9) * passo_y_;
        for (double v : {lo, y1_, y0_})
            largura_y =
                std::max(largura_y, mp.horizontalAdvance(Q(Texto_Rotulo_Eixo(g.Eixo_Y, v, passo_y_))));
        // Thousands labels reserve at least the width of a six-digit number, so the margin does
        // not jump as values grow.
        if (g.Eixo_Y.Milhares)
            largura_y = std::max(largura_y, mp.horizontalAdvance(QStringLiteral("100,000")));
    }
    // Any series on the top axis needs a row above the plot for its names.
    bool topo = false;
    for (const Serie_Grafico& s : g.Series)
        topo = topo || s.Eixo_Superior;
    double largura_legenda = 0;
    int entradas = 0;
    // Only series shown in the legend set its width and its number of entries.
    for (const Serie_Grafico& s : g.Series)
        if (s.Na_Legenda) {
            largura_legenda = std::max(largura_legenda, mp.horizontalAdvance(Q(s.Nome)));
            ++entradas;
        }
    double largura_titulo_legenda = 0;
    for (const std::string& t : g.Titulo_Legenda)
        largura_titulo_legenda = std::max(largura_titulo_legenda, mn.horizontalAdvance(Q(t)));
    const double margem = 10 * e;
    // Each title line takes 1.1 line heights, the same advance Grelha_E_Eixos uses when drawing
    // them.
    const double cima = margem + static_cast<double>(g.Titulo.size()) * mt.height() * 1.1 +
                        (topo ? mp.height() + 10 * e : 8 * e);
    // Left margin: outer margin, the rotated axis title, a gap, the widest y label and another
    // gap.
    const double esquerda = margem + me.height() + 8 * e + largura_y + 8 * e;
    const double baixo = 6 * e + mp.height() + 6 * e + me.height() + margem;
    // The legend is as wide as the widest name plus 46 units for the sample and gaps, or the
    // widest legend title plus 16, whichever is more; with no entries it takes no room.
    const double largura_caixa_legenda =
        entradas > 0 ? std::max(largura_legenda + 46 * e, largura_titulo_legenda + 16 * e) : 0;
    const double direita = margem + (entradas > 0 ? largura_caixa_legenda + 12 * e : 12 * e);
    // The plot is never under 10 units each way, even when the box is smaller than its margins.
    area_ = QRectF(caixa.left() + esquerda, caixa.top() + cima,
                   std::max(10.0, caixa.width() - esquerda - direita),
                   std::max(10.0, caixa.height() - cima - baixo));
    if (entradas > 0) {
        // Titles at 1.2 lines, entries at 1.35 lines and 12 units of padding: the same spacing
        // Desenhar_Legenda advances by, so the box fits its contents.
        const double lh = mp.height() * 1.35;
        const double altura =
            static_cast<double>(g.Titulo_Legenda.size()) * mn.height() * 1.2 + entradas * lh + 12 * e;
        legenda_ = QRectF(area_.right() + 12 * e, area_.top(), largura_caixa_legenda, altura);
    }
    // Labels are chosen last because logarithmic spacing is measured through X and Y, which need
    // the final area and ranges.
    Escolher_Rotulos();
}

double Geometria_Grafico::X(double x) const {
    const Eixo_Grafico& a = modelo_->Eixo_X;
    // Zero or negative values on a logarithmic axis are raised to 1e-300 so log10 stays finite;
    // they map far to the left, outside the plot.
    const double t = a.Logaritmico ? (std::log10(std::max(x, 1e-300)) - std::log10(x0_)) /
                                         (std::log10(x1_) - std::log10(x0_))
                                   : (x - x0_) / (x1_ - x0_);
    return area_.left() + t * area_.width();
}

double Geometria_Grafico::Y(double y) const {
    const Eixo_Grafico& a = modelo_->Eixo_Y;
    const double t = a.Logaritmico ? (std::log10(std::max(y, 1e-300)) - std::log10(y0_)) /
                                         (std::log10(y1_) - std::log10(y0_))
                                   : (y - y0_) / (y1_ - y0_);
    // Device y grows downwards, so a normal axis measures up from the bottom edge and an inverted
    // one down from the top.
    return a.Invertido ? area_.top() + t * area_.height() : area_.bottom() - t * area_.height();
}

// Inverse of X: on a logarithmic axis from 1 to 100, the middle of the area (t = 0.5) gives 10^(0
// + 0.5 * 2) = 10.
double Geometria_Grafico::Valor_X(double px) const {
    const double t = (px - area_.left()) / area_.width();
    if (modelo_->Eixo_X.Logaritmico)
        return std::pow(10.0, std::log10(x0_) + t * (std::log10(x1_) - std::log10(x0_)));
    return x0_ + t * (x1_ - x0_);
}

// Inverse of Y, with the same choice of top or bottom edge for inverted axes.
double Geometria_Grafico::Valor_Y(double py) const {
    const Eixo_Grafico& a = modelo_->Eixo_Y;
    const double t =
        a.Invertido ? (py - area_.top()) / area_.height() : (area_.bottom() - py) / area_.height();
    if (a.Logaritmico) return std::pow(10.0, std::log10(y0_) + t * (std::log10(y1_) - std::log10(y0_)));
    return y0_ + t * (y1_ - y0_);
}

void Geometria_Grafico::Escolher_Rotulos() {
    const Fontes f(escala_);
    const QFontMetricsF mp(f.Pequena);
    // Linear axes: every step. Logarithmic axes: the candidates at the axis step (or 1 to 9 in
    // every decade), labelled where the labels have room, the coarser round values first.
    auto linear = [](double lo, double hi, double& passo, std::vector<double>& rotulos) {
        // Marcas_Lineares may settle on another step; that step replaces passo_, and every mark
        // becomes a label, so linear axes get no light grid lines.
        Marcas_Eixo m = Marcas_Lineares(lo, hi, passo);
        passo = m.Passo;
        rotulos = std::move(m.Valores);
    };
    auto logaritmico = [&](const Eixo_Grafico& eixo, double lo, double hi, bool horizontal,
                           std::vector<double>& rotulos, std::vector<double>& grelha) {
        const std::vector<double> candidatos = Candidatos_Logaritmicos(lo, hi, eixo.Passo);
        // The room a label needs: the width of "00.00" plus a gap across, 1.6 lines up the
        // vertical axis.
        const double espaco =
            horizontal ? mp.horizontalAdvance(QStringLiteral("00.00")) + 8 * escala_ : mp.height() * 1.6;
        auto pos = [&](double v) { return horizontal ? X(v) : Y(v); };
        const double niveis_passo[] = {0.25, 0.5, 1, 2, 5, 10, 20, 50, 100};
        double ultimo = -1e300;
        for (double v : candidatos) {
            bool rotular;
            if (eixo.Passo > 0) {
                // The finest round step whose labels clear each other here.
                double passo = niveis_passo[std::size(niveis_passo) - 1];
                for (double s : niveis_passo)
                    if (s >= eixo.Passo && std::fabs(pos(v + s) - pos(v)) >= espaco) {
                        passo = s;
                        break;
                    }
                rotular = std::fabs(v / passo - std::round(v / passo)) < 1e-6;
            } else {
                // d is the decade of v, the 1e-9 guarding values such as 1000 whose log10 comes
                // out just under 3; k is its leading digit.
                const double d = std::pow(10.0, std::floor(std::log10(v) + 1e-9));
                const double k = std::round(v / d);
                // Every power of ten is a candidate label; 2 and 5 only when the gap from 1 to 2
                // in that decade is twice the label room. For v = 500, d = 100 and k = 5, so it is
                // labelled when 100 and 200 lie two label widths apart.
                rotular = k == 1 || ((k == 2 || k == 5) && std::fabs(pos(2 * d) - pos(d)) >= 2 * espaco);
            }
            // A label must also clear the last one kept; ultimo starts far away so the first
            // candidate always passes, and fabs lets vertical positions run either way. Candidates
            // not labelled become light grid lines.
            if (rotular && std::fabs(pos(v) - ultimo) >= espaco) {
                rotulos.push_back(v);
                ultimo = pos(v);
            } else {
                grelha.push_back(v);
            }
        }
    };
    const Modelo_Grafico& g = *modelo_;
    if (g.Eixo_X.Logaritmico)
        logaritmico(g.Eixo_X, x0_, x1_, true, rotulos_x_, grelha_x_);
    else
        linear(x0_, x1_, passo_x_, rotulos_x_);
    if (g.Eixo_Y.Logaritmico)
        logaritmico(g.Eixo_Y, y0_, y1_, false, rotulos_y_, grelha_y_);
    else
        linear(y0_, y1_, passo_y_, rotulos_y_);
}

namespace {

// Width follows the scale but never drops under 0.5; any stroke other than dashed or dotted draws
// solid.
QPen Caneta(const Serie_Grafico& s, double e) {
    const Qt::PenStyle estilo = s.Traco == Traco_Serie::Tracejado    ? Qt::DashLine
                                : s.Traco == Traco_Serie::Pontilhado ? Qt::DotLine
                                                                     : Qt::SolidLine;
    return QPen(Cor(s.Cor), std::max(0.5, s.Espessura * e), estilo, Qt::RoundCap, Qt::RoundJoin);
}

// The outline is a darker shade of the fill. Kinds other than circle and triangle draw nothing,
// and the pen and brush stay set for the caller.
void Marcador(QPainter& p, Marcador_Serie m, QPointF c, double r, const QColor& cor) {
    p.setPen(QPen(cor.darker(140), std::max(0.5, r / 5)));
    p.setBrush(cor);
    if (m == Marcador_Serie::Circulo) {
        p.drawEllipse(c, r, r);
    } else if (m == Marcador_Serie::Triangulo) {
        QPolygonF t;
        // The triangle's apex is the point itself, with the base 1.6 radii below, so a support's
        // tip touches the zero line.
        t << c << QPointF(c.x() - r, c.y() + 1.6 * r) << QPointF(c.x() + r, c.y() + 1.6 * r);
        p.drawPolygon(t);
    }
}

// A label in a white box beside its point: the first place around the point that lies inside the
// limits and clear of the labels already drawn (`ocupados`), which it joins.
void Rotulo(QPainter& p, QPointF a, const QString& texto, const QRectF& limites, double zero,
            const QColor& cor, double e, std::vector<QRectF>& ocupados) {
    // The box is the text plus 4 units each side across and 1 unit each side down; d is the base
    // gap from the point.
    const QFontMetricsF m(p.font());
    const double w = m.horizontalAdvance(texto) + 8 * e, h = m.height() + 2 * e, d = 6 * e;
    // Beside the point on the side away from the zero line first, then the other side.
    const bool abaixo = a.y() > zero;
    std::vector<QRectF> lugares;
    // Three rings at 1, 2.5 and 4 times the gap, four corners each: twelve places, nearer rings
    // first.
    for (double k : {1.0, 2.5, 4.0}) {
        const double dx = d * k, dy = d * k;
        const QRectF cima_dir(a.x() + dx, a.y() - h - dy, w, h), baixo_dir(a.x() + dx, a.y() + dy, w, h);
        const QRectF cima_esq(a.x() - dx - w, a.y() - h - dy, w, h),
            baixo_esq(a.x() - dx - w, a.y() + dy, w, h);
        const std::array<QRectF, 4> ordem =
            abaixo ? std::array<QRectF, 4>{baixo_dir, baixo_esq, cima_dir, cima_esq}
                   : std::array<QRectF, 4>{cima_dir, cima_esq, baixo_dir, baixo_esq};
        lugares.insert(lugares.end(), ordem.begin(), ordem.end());
    }
    QRectF caixa = lugares.front();
    bool achado = false;
    for (const QRectF& l : lugares) {
        // A place must lie wholly inside the limits and overlap no label already placed.
        if (!limites.contains(l)) continue;
        if (std::any_of(ocupados.begin(), ocupados.end(), [&](const QRectF& o) { return o.intersects(l); }))
            continue;
        caixa = l;
        achado = true;
        break;
    }
    // With no free place the first place is pushed back inside: to the left of the point when it
    // runs off the right, clamped at the left, moved below the point when it runs off the top,
    // clamped at the bottom; it may still overlap others.
    if (!achado) {
        if (caixa.right() > limites.right()) caixa.moveRight(a.x() - d);
        if (caixa.left() < limites.left()) caixa.moveLeft(limites.left() + 2 * e);
        if (caixa.top() < limites.top()) caixa.moveTop(a.y() + d);
        if (caixa.bottom() > limites.bottom()) caixa.moveBottom(limites.bottom() - 2 * e);
    }
    // Even a fallback place is recorded, so later labels steer clear of it.
    ocupados.push_back(caixa);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 215));
    p.drawRect(caixa);
    p.setPen(cor);
    p.drawText(caixa, Qt::AlignCenter, texto);
}

void Seta(QPainter& p, QPointF de, QPointF para, const QColor& cor, double e) {
    // The shaft is drawn first, then the filled head over its end.
    p.setPen(QPen(cor, 1.6 * e));
    p.drawLine(de, para);
    const QPointF d = para - de;
    const double n = std::hypot(d.x(), d.y());
    // A zero-length arrow has no direction, so it gets no head.
    if (n < 1e-9) return;
    const QPointF u = d / n, v(-u.y(), u.x());
    // The head is 12 units long, or 60 % of a short arrow, and half as wide as 0.4 of its length:
    // at e = 1 a 10-unit arrow gets a head 6 long and 2.4 each side.
    const double c = std::min(12 * e, n * 0.6);
    QPolygonF cabeca;
    cabeca << para << para - u * c + v * c * 0.4 << para - u * c - v * c * 0.4;
    p.setBrush(cor);
    p.setPen(Qt::NoPen);
    p.drawPolygon(cabeca);
}

void Grelha_E_Eixos(QPainter& p, const Geometria_Grafico& geo, const Modelo_Grafico& g, const Fontes& f) {
    const double e = geo.Escala();
    const QRectF& a = geo.Area();
    p.fillRect(a, QColor(252, 252, 255));
    const QPen grelha(QColor(222, 222, 222), std::max(0.5, e));
    const QPen grelha_fina(QColor(238, 238, 238), std::max(0.5, 0.8 * e));
    p.setFont(f.Pequena);
    const QFontMetricsF mp(f.Pequena);
    // The step passed to the label text is the model's, or else the gap between the first two
    // labels, or 1; on a logarithmic axis that first gap sets the decimals.
    const double passo_x = g.Eixo_X.Passo > 0           ? g.Eixo_X.Passo
                           : geo.Rotulos_X().size() > 1 ? geo.Rotulos_X()[1] - geo.Rotulos_X()[0]
                                                        : 1;
    const double passo_y = g.Eixo_Y.Passo > 0           ? g.Eixo_Y.Passo
                           : geo.Rotulos_Y().size() > 1 ? geo.Rotulos_Y()[1] - geo.Rotulos_Y()[0]
                                                        : 1;
    // Light grid lines go down first so the label lines are drawn over them.
    for (double x : geo.Grelha_X()) {
        p.setPen(grelha_fina);
        p.drawLine(QPointF(geo.X(x), a.top()), QPointF(geo.X(x), a.bottom()));
    }
    for (double y : geo.Grelha_Y()) {
        p.setPen(grelha_fina);
        p.drawLine(QPointF(a.left(), geo.Y(y)), QPointF(a.right(), geo.Y(y)));
    }
    for (double x : geo.Rotulos_X()) {
        p.setPen(grelha);
        p.drawLine(QPointF(geo.X(x), a.top()), QPointF(geo.X(x), a.bottom()));
        p.setPen(Qt::black);
        // Each x label sits in a box 100 units wide centred on its line, just under the plot.
        p.drawText(QRectF(geo.X(x) - 50 * e, a.bottom() + 5 * e, 100 * e, mp.height()),
                   Qt::AlignHCenter | Qt::AlignTop, Q(Texto_Rotulo_Eixo(g.Eixo_X, x, passo_x)));
    }
    for (double y : geo.Rotulos_Y()) {
        p.setPen(grelha);
        p.drawLine(QPointF(a.left(), geo.Y(y)), QPointF(a.right(), geo.Y(y)));
        p.setPen(Qt::black);
        // Y labels fill the space from the box's left edge to 6 units short of the plot,
        // right-aligned.
        p.drawText(QRectF(geo.Caixa().left(), geo.Y(y) - mp.height() / 2,
                          a.left() - geo.Caixa().left() - 6 * e, mp.height()),
                   Qt::AlignRight | Qt::AlignVCenter, Q(Texto_Rotulo_Eixo(g.Eixo_Y, y, passo_y)));
    }
    p.setPen(QPen(Qt::black, 1.2 * e));
    p.setBrush(Qt::NoBrush);
    p.drawRect(a);

    // Axis titles.
    p.setFont(f.Eixo);
    const QFontMetricsF me(f.Eixo);
    p.drawText(QRectF(a.left(), a.bottom() + 10 * e + mp.height(), a.width(), me.height()), Qt::AlignCenter,
               Q(g.Eixo_X.Titulo));
    p.save();
    // The y title is drawn in a frame turned a quarter turn anticlockwise about a point near the
    // left edge at the plot's mid-height; its rect spans the plot height centred on that point.
    p.translate(geo.Caixa().left() + 8 * e, a.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-a.height() / 2, 0, a.height(), me.height()), Qt::AlignCenter, Q(g.Eixo_Y.Titulo));
    p.restore();

    // Title lines.
    p.setFont(f.Titulo);
    p.setPen(QColor(20, 40, 90));
    const QFontMetricsF mt(f.Titulo);
    // Titles start near the top of the whole box and advance by 1.1 lines, matching the room the
    // layout reserved.
    double y = geo.Caixa().top() + 8 * e;
    for (const std::string& linha : g.Titulo) {
        p.drawText(QRectF(geo.Caixa().left(), y, geo.Caixa().width(), mt.height()), Qt::AlignCenter,
                   Q(linha));
        y += mt.height() * 1.1;
    }
}

void Desenhar_Series(QPainter& p, const Geometria_Grafico& geo, const Modelo_Grafico& g, const Fontes& f) {
    const double e = geo.Escala();
    const QRectF& a = geo.Area();
    // The reference line for fills and label sides: y = 0 clamped into the range, or the bottom
    // value on a logarithmic axis.
    const double zero = geo.Y(g.Eixo_Y.Logaritmico ? geo.Y_Min() : std::clamp(0.0, geo.Y_Min(), geo.Y_Max()));
    // The base is the edge where the lowest value lies: the bottom, or the top on an inverted
    // axis.
    const double base = g.Eixo_Y.Invertido ? a.top() : a.bottom();
    std::vector<QRectF> ocupados; // labels drawn so far
    // The curves stay in the plot; markers and labels may reach just past its edge.
    for (const Serie_Grafico& s : g.Series) {
        // Top-axis series are drawn later as supports, not as curves.
        if (s.Eixo_Superior || s.Pontos.empty()) continue;
        QPolygonF linha;
        linha.reserve(static_cast<qsizetype>(s.Pontos.size()));
        // Non-finite points are dropped, so the curve joins straight across the gap.
        for (const Ponto_Grafico& q : s.Pontos)
            if (Finito(q)) linha << geo.Ponto(q.x, q.y);
        if (linha.isEmpty()) continue;
        p.setClipRect(a);
        if (s.Preencher != Preenchimento_Serie::Nenhum && linha.size() > 1) {
            QPolygonF cheio = linha;
            // A fill to the base is opaque and reaches the plot edge; any other fill is
            // translucent and reaches the zero line. The polygon closes with verticals below the
            // last and first points.
            const double y = s.Preencher == Preenchimento_Serie::Ate_Base ? base : zero;
            cheio << QPointF(linha.back().x(), y) << QPointF(linha.front().x(), y);
            p.setPen(Qt::NoPen);
            p.setBrush(Cor(s.Cor, s.Preencher == Preenchimento_Serie::Ate_Base ? 255 : 55));
            p.drawPolygon(cheio);
        }
        if (s.Traco != Traco_Serie::Nenhum) {
            p.setBrush(Qt::NoBrush);
            QPen caneta = Caneta(s, e);
            // Over an opaque fill the curve is drawn darker, so it still shows.
            if (s.Preencher == Preenchimento_Serie::Ate_Base) caneta.setColor(Cor(s.Cor).darker(130));
            p.setPen(caneta);
            p.drawPolyline(linha);
        }
        // Markers may cross the plot edge by 8 units, but only points within one unit of the plot
        // get one.
        p.setClipRect(a.adjusted(-8 * e, -8 * e, 8 * e, 8 * e));
        if (s.Marcador != Marcador_Serie::Nenhum)
            for (const QPointF& c : linha)
                if (a.adjusted(-1, -1, 1, 1).contains(c)) Marcador(p, s.Marcador, c, 4 * e, Cor(s.Cor));
        p.setClipping(false);
        p.setFont(f.Pequena);
        // Labels pair with points by index, non-finite points included, so Rotulos must stay
        // aligned with Pontos.
        for (std::size_t i = 0; i < s.Pontos.size() && i < s.Rotulos.size(); ++i) {
            const Ponto_Grafico& q = s.Pontos[i];
            if (s.Rotulos[i].empty() || !Finito(q)) continue;
            const QPointF c = geo.Ponto(q.x, q.y);
            if (!a.adjusted(-1, -1, 1, 1).contains(c)) continue;
            Rotulo(p, c, Q(s.Rotulos[i]), a, zero, Cor(s.Cor).darker(150), e, ocupados);
        }
    }

    // Supports: marked on the zero line, named on the top axis.
    for (const Serie_Grafico& s : g.Series) {
        if (!s.Eixo_Superior) continue;
        p.setFont(f.Negrito);
        const QFontMetricsF mn(f.Negrito);
        for (std::size_t i = 0; i < s.Pontos.size(); ++i) {
            // Only x is used: supports sit on the zero line whatever their y.
            const double x = geo.X(s.Pontos[i].x);
            if (x < a.left() - 1 || x > a.right() + 1) continue;
            Marcador(p, Marcador_Serie::Triangulo, QPointF(x, zero), 7 * e, QColor(90, 90, 90));
            p.setPen(QPen(Qt::black, std::max(0.5, e)));
            // A short tick above the top edge marks each support, with its name above the tick
            // when one is given.
            p.drawLine(QPointF(x, a.top()), QPointF(x, a.top() - 5 * e));
            if (i < s.Rotulos.size())
                p.drawText(QRectF(x - 30 * e, a.top() - 6 * e - mn.height(), 60 * e, mn.height()),
                           Qt::AlignHCenter | Qt::AlignBottom, Q(s.Rotulos[i]));
        }
    }

    // Arrows, labelled at their tails.
    p.setFont(f.Negrito);
    for (const Seta_Modelo& s : g.Setas) {
        const QPointF de = geo.Ponto(s.Inicio.x, s.Inicio.y), para = geo.Ponto(s.Fim.x, s.Fim.y);
        // The end point gets a small white ring over the shaft after the arrow is drawn.
        Seta(p, de, para, Cor(s.Cor), e);
        p.setPen(QPen(Cor(s.Cor), 1.5 * e));
        p.setBrush(Qt::white);
        p.drawEllipse(para, 3.5 * e, 3.5 * e);
        if (s.Rotulo.empty()) continue;
        const QFontMetricsF m(f.Negrito);
        const QString texto = Q(s.Rotulo).trimmed();
        const double w = m.horizontalAdvance(texto) + 10 * e, h = m.height() + 4 * e;
        QRectF caixa(0, 0, w, h);
        // Beyond the tail, away from the head.
        if (std::fabs(para.x() - de.x()) >= std::fabs(para.y() - de.y()))
            caixa.moveCenter(QPointF(de.x() - (para.x() > de.x() ? 1 : -1) * (w / 2 + 4 * e), de.y()));
        else
            caixa.moveCenter(QPointF(de.x(), de.y() - (para.y() > de.y() ? 1 : -1) * (h / 2 + 4 * e)));
        p.setPen(QPen(Qt::black, std::max(0.5, e)));
        p.setBrush(QColor(255, 255, 230));
        p.drawRect(caixa);
        p.drawText(caixa, Qt::AlignCenter, texto);
    }

    if (!g.Nota.empty()) {
        p.setFont(f.Titulo);
        const QFontMetricsF m(f.Titulo);
        const QString texto = Q(g.Nota);
        // The note sits at the plot's top-left corner, sized to its text.
        const QRectF caixa(a.left() + 12 * e, a.top() + 12 * e, m.horizontalAdvance(texto) + 24 * e,
                           m.height() + 10 * e);
        p.setPen(QPen(QColor(20, 40, 90), 1.5 * e));
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawRect(caixa);
        p.drawText(caixa, Qt::AlignCenter, texto);
    }
}

void Desenhar_Legenda(QPainter& p, const Geometria_Grafico& geo, const Modelo_Grafico& g, const Fontes& f) {
    const QRectF& caixa = geo.Legenda();
    // The layout leaves the legend rect empty when no series is in the legend, so nothing is
    // drawn.
    if (caixa.isEmpty()) return;
    const double e = geo.Escala();
    p.setPen(QPen(QColor(160, 160, 160), std::max(0.5, e)));
    p.setBrush(Qt::white);
    p.drawRect(caixa);
    double y = caixa.top() + 6 * e;
    p.setFont(f.Negrito);
    const QFontMetricsF mn(f.Negrito), mp(f.Pequena);
    p.setPen(Qt::black);
    for (const std::string& t : g.Titulo_Legenda) {
        p.drawText(QRectF(caixa.left() + 6 * e, y, caixa.width() - 12 * e, mn.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, Q(t));
        y += mn.height() * 1.2;
    }
    p.setFont(f.Pequena);
    const double lh = mp.height() * 1.35;
    for (const Serie_Grafico& s : g.Series) {
        if (!s.Na_Legenda) continue;
        const double meio = y + lh / 2;
        const QRectF amostra(caixa.left() + 6 * e, meio - 5 * e, 28 * e, 10 * e);
        // Filled series show a box sample, opaque for a fill to the base, translucent otherwise.
        if (s.Preencher != Preenchimento_Serie::Nenhum) {
            p.setPen(QPen(Cor(s.Cor).darker(130), std::max(0.5, e)));
            p.setBrush(Cor(s.Cor, s.Preencher == Preenchimento_Serie::Ate_Base ? 255 : 90));
            p.drawRect(amostra);
        }
        // A line is drawn across the sample, except over an opaque fill.
        if (s.Traco != Traco_Serie::Nenhum && s.Preencher != Preenchimento_Serie::Ate_Base) {
            p.setPen(Caneta(s, e));
            p.drawLine(QPointF(amostra.left(), meio), QPointF(amostra.right(), meio));
        }
        if (s.Marcador != Marcador_Serie::Nenhum)
            Marcador(p, s.Marcador, amostra.center(), 4 * e, Cor(s.Cor));
        p.setPen(Qt::black);
        p.drawText(QRectF(amostra.right() + 6 * e, y, caixa.right() - amostra.right() - 8 * e, lh),
                   Qt::AlignLeft | Qt::AlignVCenter, Q(s.Nome));
        y += lh;
    }
}

void Desenhar_Leitura(QPainter& p, const Geometria_Grafico& geo, const Marca_Leitura& l, const Fontes& f) {
    const double e = geo.Escala();
    const QRectF& a = geo.Area();
    const double x = geo.X(l.x);
    // The read-out is drawn only when its x falls in the plot, give or take one unit.
    if (x < a.left() - 1 || x > a.right() + 1) return;
    p.setPen(QPen(QColor(40, 40, 40), std::max(0.5, e), Qt::DashLine));
    p.drawLine(QPointF(x, a.top()), QPointF(x, a.bottom()));
    // With no y, the box hangs 20 units below the top.
    double y = a.top() + 20 * e;
    if (l.y) {
        y = geo.Y(*l.y);
        p.drawLine(QPointF(a.left(), y), QPointF(a.right(), y));
    }
    if (l.Linhas.empty()) return;
    p.setFont(f.Pequena);
    const QFontMetricsF m(f.Pequena);
    double w = 0;
    for (const std::string& t : l.Linhas)
        w = std::max(w, m.horizontalAdvance(Q(t)));
    // The box sits 12 units below-right of the mark, flips to the left or upwards when it would
    // leave the plot, and is then held under the top edge.
    QRectF caixa(x + 12 * e, y + 12 * e, w + 16 * e,
                 static_cast<double>(l.Linhas.size()) * m.height() + 10 * e);
    if (caixa.right() > a.right()) caixa.moveRight(x - 12 * e);
    if (caixa.bottom() > a.bottom()) caixa.moveBottom(y - 12 * e);
    if (caixa.top() < a.top()) caixa.moveTop(a.top() + 2 * e);
    p.setPen(QPen(QColor(20, 40, 90), std::max(0.5, e)));
    p.setBrush(QColor(255, 255, 240, 240));
    p.drawRect(caixa);
    p.setPen(Qt::black);
    double ty = caixa.top() + 5 * e;
    for (const std::string& t : l.Linhas) {
        p.drawText(QRectF(caixa.left() + 8 * e, ty, w + 4 * e, m.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   Q(t));
        ty += m.height();
    }
}

} // namespace

void Pintar_Grafico(QPainter& p, const QRectF& caixa, const Modelo_Grafico& g, double escala,
                    const Marca_Leitura* leitura) {
    // The painter's state is saved and restored, so the caller's pen, brush, font and hints are
    // left as they were.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Geometria_Grafico geo(g, caixa, escala);
    const Fontes f(escala);
    Grelha_E_Eixos(p, geo, g, f);
    Desenhar_Series(p, geo, g, f);
    // The frame again over the fills, and the zero line of a linear axis.
    p.setPen(QPen(Qt::black, 1.2 * escala));
    p.setBrush(Qt::NoBrush);
    p.drawRect(geo.Area());
    // The zero line only when zero lies strictly inside a linear vertical range.
    if (!g.Eixo_Y.Logaritmico && geo.Y_Min() < 0 && geo.Y_Max() > 0) {
        p.setPen(QPen(QColor(60, 60, 60), 1.2 * escala));
        p.drawLine(QPointF(geo.Area().left(), geo.Y(0)), QPointF(geo.Area().right(), geo.Y(0)));
    }
    Desenhar_Legenda(p, geo, g, f);
    if (leitura != nullptr) Desenhar_Leitura(p, geo, *leitura, f);
    p.restore();
}

QImage Imagem_Grafico(const Modelo_Grafico& g, int largura, int altura) {
    // Sizes under 1 are raised to 1; the image has no alpha and is filled white before painting.
    QImage img(std::max(1, largura), std::max(1, altura), QImage::Format_RGB888);
    img.fill(Qt::white);
    QPainter p(&img);
    Pintar_Grafico(p, QRectF(0, 0, img.width(), img.height()), g, Escala_Grafico(QSizeF(img.size())));
    return img;
}

} // namespace orvalis
