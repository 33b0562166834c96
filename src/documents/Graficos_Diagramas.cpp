#include "documents/Graficos_Diagramas.hpp"

#include "core/Codificacao.hpp"
#include "core/UN_Funcoes.hpp"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <system_error>
#include <vector>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

QString Q(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string Numero(const char* formato, double v) {
    if (!std::isfinite(v)) v = 0;
    char b[64];
    std::snprintf(b, sizeof b, formato, v == 0 ? 0.0 : v);
    return b;
}

void Correr(Resultado_Viga& r, double EI1, double EI2, const Cargas_Laje& c, double W1, double W2, double q1,
            double q2) {
    double f = 0, m = 0;
    if (c.Dois_Tramos())
        Calcular_Viga(r, f, m, EI1, EI2, c.L1, c.L2, c.a[0], c.a[1], W1, W2, q1, q2);
    else
        Calcular_Viga1Tramo(r, f, m, EI1, EI2, c.L1, 0, c.a[0], 0, W1, 0, q1, 0);
}

// ---- Chart drawing ----

struct Serie {
    std::vector<QPointF> Pontos;
    QColor Cor;
    Qt::PenStyle Estilo = Qt::SolidLine;
    double Espessura = 2.0;
    QString Nome;
    bool Preencher = false; // filled down to zero (diagram style)
    std::vector<std::pair<QPointF, QString>> Rotulos;
};

struct Grafico {
    QString Titulo, Eixo_X, Eixo_Y;
    std::vector<Serie> Series;
    bool Invertido = false; // positive values downwards
    std::optional<double> Y_Min, Y_Max;
    std::vector<std::pair<double, QString>> Apoios; // x and name
};

// A "nice" tick step for a range divided in about n intervals.
double Passo_Escala(double gama, int n) {
    if (!(gama > 0) || !std::isfinite(gama)) return 1;
    const double bruto = gama / n;
    const double p = std::pow(10.0, std::floor(std::log10(bruto)));
    const double r = bruto / p;
    return (r < 1.5 ? 1 : r < 3 ? 2 : r < 7 ? 5 : 10) * p;
}

QString Texto_Escala(double v, double passo) {
    const int decimais = passo >= 1 ? 0 : passo >= 0.1 ? 1 : 2;
    if (std::fabs(v) < passo * 1e-6) v = 0;
    return QString::number(v, 'f', decimais);
}

QImage Desenhar(const Grafico& g, int largura, int altura) {
    QImage img(largura, altura, QImage::Format_RGB888);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = altura / 540.0; // drawing unit: sizes hold for any picture height

    QFont fonte_titulo("DejaVu Sans");
    fonte_titulo.setPixelSize(std::max(8, int(24 * u)));
    fonte_titulo.setBold(true);
    QFont fonte("DejaVu Sans");
    fonte.setPixelSize(std::max(7, int(17 * u)));
    QFont fonte_pequena("DejaVu Sans");
    fonte_pequena.setPixelSize(std::max(6, int(15 * u)));

    // Data range.
    double x0 = 0, x1 = 1, y0 = 0, y1 = 0;
    bool primeiro = true;
    for (const Serie& s : g.Series)
        for (const QPointF& q : s.Pontos) {
            if (!std::isfinite(q.x()) || !std::isfinite(q.y())) continue;
            if (primeiro) x0 = x1 = q.x(), primeiro = false;
            x0 = std::min(x0, q.x());
            x1 = std::max(x1, q.x());
            y0 = std::min(y0, q.y());
            y1 = std::max(y1, q.y());
        }
    if (g.Y_Min) y0 = *g.Y_Min;
    if (g.Y_Max) y1 = *g.Y_Max;
    if (!(x1 > x0)) x1 = x0 + 1;
    if (!(y1 > y0)) y0 -= 1, y1 += 1;
    const double py = Passo_Escala(y1 - y0, 6);
    if (!g.Y_Min) y0 = std::floor(y0 / py - 0.15) * py;
    if (!g.Y_Max) y1 = std::ceil(y1 / py + 0.15) * py;
    const double px = Passo_Escala(x1 - x0, 8);

    // Plot area.
    const QFontMetrics mf(fonte);
    const double esquerda = 40 * u + mf.horizontalAdvance("-0000.0") + 8 * u;
    const QRectF area(esquerda, 60 * u, largura - esquerda - 24 * u, altura - 60 * u - 78 * u);
    auto X = [&](double x) { return area.left() + (x - x0) / (x1 - x0) * area.width(); };
    auto Y = [&](double y) {
        const double t = (y - y0) / (y1 - y0);
        return g.Invertido ? area.top() + t * area.height() : area.bottom() - t * area.height();
    };

    p.setFont(fonte_titulo);
    p.setPen(QColor(20, 40, 90));
    p.drawText(QRectF(0, 8 * u, largura, 34 * u), Qt::AlignCenter, g.Titulo);

    // Grid and scales.
    p.setFont(fonte_pequena);
    p.setPen(QPen(QColor(225, 225, 225), 1));
    p.fillRect(area, QColor(252, 252, 255));
    for (double y = std::ceil(y0 / py) * py; y <= y1 + py * 1e-6; y += py) {
        p.setPen(QPen(QColor(222, 222, 222), 1));
        p.drawLine(QPointF(area.left(), Y(y)), QPointF(area.right(), Y(y)));
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left() - 90 * u, Y(y) - 10 * u, 84 * u, 20 * u),
                   Qt::AlignRight | Qt::AlignVCenter, Texto_Escala(y, py));
    }
    for (double x = std::ceil(x0 / px) * px; x <= x1 + px * 1e-6; x += px) {
        p.setPen(QPen(QColor(222, 222, 222), 1));
        p.drawLine(QPointF(X(x), area.top()), QPointF(X(x), area.bottom()));
        p.setPen(Qt::black);
        p.drawText(QRectF(X(x) - 40 * u, area.bottom() + 4 * u, 80 * u, 20 * u),
                   Qt::AlignHCenter | Qt::AlignTop, Texto_Escala(x, px));
    }
    p.setPen(QPen(Qt::black, 1.2 * u));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
    if (y0 < 0 && y1 > 0) {
        p.setPen(QPen(QColor(60, 60, 60), 1.4 * u));
        p.drawLine(QPointF(area.left(), Y(0)), QPointF(area.right(), Y(0)));
    }

    // Axis titles.
    p.setFont(fonte);
    p.setPen(Qt::black);
    p.drawText(QRectF(area.left(), area.bottom() + 26 * u, area.width(), 24 * u), Qt::AlignCenter, g.Eixo_X);
    p.save();
    p.translate(12 * u, area.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-area.height() / 2, 0, area.height(), 24 * u), Qt::AlignCenter, g.Eixo_Y);
    p.restore();

    // Series, clipped to the plot.
    p.setClipRect(area.adjusted(-1, -1, 1, 1));
    for (const Serie& s : g.Series) {
        if (s.Pontos.empty()) continue;
        QPolygonF linha;
        for (const QPointF& q : s.Pontos)
            if (std::isfinite(q.x()) && std::isfinite(q.y())) linha << QPointF(X(q.x()), Y(q.y()));
        if (s.Preencher && linha.size() > 1) {
            QPolygonF cheio = linha;
            cheio << QPointF(linha.back().x(), Y(std::clamp(0.0, y0, y1)))
                  << QPointF(linha.front().x(), Y(std::clamp(0.0, y0, y1)));
            QColor c = s.Cor;
            c.setAlpha(50);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawPolygon(cheio);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(s.Cor, s.Espessura * u, s.Estilo, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(linha);
        p.setFont(fonte_pequena);
        for (const auto& [ponto, texto] : s.Rotulos) {
            const QPointF a(X(ponto.x()), Y(ponto.y()));
            p.setPen(s.Cor.darker(130));
            const QRectF caixa(a.x() + 4 * u, a.y() - 20 * u,
                               QFontMetrics(fonte_pequena).horizontalAdvance(texto) + 6 * u, 18 * u);
            QRectF dentro = caixa;
            if (dentro.right() > area.right()) dentro.moveRight(a.x() - 4 * u);
            if (dentro.top() < area.top()) dentro.moveTop(a.y() + 2 * u);
            p.fillRect(dentro, QColor(255, 255, 255, 210));
            p.drawText(dentro, Qt::AlignCenter, texto);
        }
    }
    p.setClipping(false);

    // Supports on the zero line.
    p.setFont(fonte);
    for (const auto& [x, nome] : g.Apoios) {
        const double yz = Y(std::clamp(0.0, y0, y1));
        const QPointF a(X(x), yz);
        QPolygonF t;
        t << a << QPointF(a.x() - 9 * u, a.y() + 14 * u) << QPointF(a.x() + 9 * u, a.y() + 14 * u);
        p.setPen(QPen(Qt::black, 1.2 * u));
        p.setBrush(QColor(90, 90, 90));
        p.drawPolygon(t);
        p.setPen(Qt::black);
        p.drawText(QRectF(a.x() - 20 * u, a.y() + 14 * u, 40 * u, 20 * u), Qt::AlignCenter, nome);
    }

    // Legend, top right inside the plot.
    int n = 0;
    for (const Serie& s : g.Series)
        n += !s.Nome.isEmpty();
    if (n > 0) {
        p.setFont(fonte_pequena);
        const QFontMetrics m(fonte_pequena);
        double w = 0;
        for (const Serie& s : g.Series)
            if (!s.Nome.isEmpty()) w = std::max<double>(w, m.horizontalAdvance(s.Nome));
        const double lh = 19 * u;
        QRectF caixa(area.right() - w - 52 * u, area.top() + 6 * u, w + 46 * u, n * lh + 8 * u);
        if (g.Invertido) caixa.moveBottom(area.bottom() - 6 * u);
        p.setPen(QPen(QColor(160, 160, 160), 1));
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawRect(caixa);
        double y = caixa.top() + 4 * u + lh / 2;
        for (const Serie& s : g.Series) {
            if (s.Nome.isEmpty()) continue;
            p.setPen(QPen(s.Cor, s.Espessura * u, s.Estilo));
            p.drawLine(QPointF(caixa.left() + 6 * u, y), QPointF(caixa.left() + 34 * u, y));
            p.setPen(Qt::black);
            p.drawText(QRectF(caixa.left() + 40 * u, y - lh / 2, w + 4 * u, lh),
                       Qt::AlignLeft | Qt::AlignVCenter, s.Nome);
            y += lh;
        }
    }
    return img;
}

Serie Curva(const Resultado_Viga& r, Bloco_Viga bloco, double factor, QColor cor, QString nome) {
    Serie s;
    const auto x = Bloco(r, Bloco_Abcissa);
    const auto v = Bloco(r, bloco);
    for (int i = 0; i < Estacoes_Viga; ++i)
        s.Pontos.emplace_back(x[static_cast<std::size_t>(i)], factor * v[static_cast<std::size_t>(i)]);
    s.Cor = cor;
    s.Nome = std::move(nome);
    return s;
}

const QColor Azul_Diagrama(20, 90, 200), Cinza_Diagrama(130, 130, 130);

// A design diagram over its elastic one: the elastic curve dotted in grey, the design curve filled
// in blue.
void Curvas_Calculo(Grafico& g, const Resultado_Viga& r, Bloco_Viga elastico, Bloco_Viga calculo,
                    QString nome_elastico, QString nome_calculo) {
    Serie el = Curva(r, elastico, 1, Cinza_Diagrama, nome_elastico);
    el.Estilo = Qt::DotLine;
    el.Espessura = 1.5;
    g.Series.push_back(el);
    Serie calc = Curva(r, calculo, 1, Azul_Diagrama, nome_calculo);
    calc.Preencher = true;
    g.Series.push_back(calc);
}

Serie Recta(double xa, double xb, double y, QColor cor, QString nome, QString rotulo) {
    Serie s;
    s.Pontos = {QPointF(xa, y), QPointF(xb, y)};
    s.Cor = cor;
    s.Estilo = Qt::DashLine;
    s.Espessura = 1.6;
    s.Nome = std::move(nome);
    if (!rotulo.isEmpty()) s.Rotulos.push_back({QPointF(xa + 0.02 * (xb - xa), y), rotulo});
    return s;
}

std::vector<std::pair<double, QString>> Apoios(const Dados_Diagramas& d) {
    std::vector<std::pair<double, QString>> a{{0.0, "A"}, {d.Cargas.L1, "B"}};
    if (d.Cargas.Dois_Tramos()) a.push_back({d.Lt, "C"});
    return a;
}

} // namespace

Dados_Diagramas Calcular_Diagramas(const Registo_Laje& registo, const TPavimento& tipo) {
    Dados_Diagramas d;
    d.Cargas = Cargas_Da_Laje(registo);
    d.Tipo = Valores_Tipo::De(tipo);
    d.Nome_Tipo = std::string(tipo.Texto(Campo_Pavimento::NOME));
    const Cargas_Laje& c = d.Cargas;
    const double g0 = d.Tipo.g0;
    for (int i = 0; i < 2; ++i) {
        d.q_ELU[i] = 1.35 * g0 + 1.5 * c.gs[i] + 1.5 * c.gp[i] + 1.5 * c.Q[i];
        d.q_Car[i] = g0 + c.gs[i] + c.gp[i] + c.Q[i];
        d.q_QP[i] = g0 + c.gs[i] + c.gp[i] + c.c[i] * c.Q[i];
    }
    const double EI = d.Tipo.EI, EIs = d.Tipo.EIs;
    Correr(d.ELU, EI, EI, c, 1.5 * c.P[0], 1.5 * c.P[1], d.q_ELU[0], d.q_ELU[1]);
    Correr(d.Caracteristico, EI, EI, c, c.P[0], c.P[1], d.q_Car[0], d.q_Car[1]);
    Correr(d.Longo_Prazo, EI, EIs, c, c.P[0], c.P[1], d.q_QP[0], d.q_QP[1]);
    Resultado_Viga trabalho;
    d.Modal = Analise_Modal(d.Tipo, c, trabalho);
    d.Lt = Bloco(d.ELU, Bloco_Abcissa)[Estacoes_Viga - 1];
    if (!(d.Lt > 0)) d.Lt = c.Dois_Tramos() ? c.L1 + c.L2 : c.L1;
    return d;
}

Textos_Diagramas Formulas_Diagramas(const Dados_Diagramas& d) {
    Textos_Diagramas t;
    const bool dois = d.Cargas.Dois_Tramos();
    t.Assunto = d.Nome_Tipo;
    auto cargas = [&](const double q[2]) {
        std::string s = "q1 = " + Numero("%.2f", q[0]) + " kN/m";
        if (dois) s += " ; q2 = " + Numero("%.2f", q[1]) + " kN/m";
        return s + " ";
    };
    t.Corte = Utf8_Para_Win1252(cargas(d.q_ELU) + "(1.35 G + 1.5 (RV + PD) + 1.5 SB ; linha 1.5 P)");
    t.Momentos = Utf8_Para_Win1252(cargas(d.q_ELU) + "(1.35 G + 1.5 Q ; 30 % redistribuído no apoio)");
    t.Momentos_K = Utf8_Para_Win1252(cargas(d.q_Car) + "(G + Q ; valores característicos)");
    t.Vibracao =
        Utf8_Para_Win1252("Cargas quase-permanentes (G + psi1 Q = " + Numero("%.2f", d.q_QP[0]) + " kN/m)" +
                          "Frequência própria (Rayleigh f = " + Numero("%.2f", d.Modal.Frequencia) + " Hz)" +
                          "Massa modal (M = " + Numero("%.0f", d.Modal.Massa_Modal) + " kg)" +
                          "Modo normalizado (Dy / max |Dy|)");
    const double lm = d.Cargas.L2 >= d.Cargas.L1 ? d.Cargas.L2 : d.Cargas.L1;
    double flecha = 0;
    for (double v : Bloco(d.Longo_Prazo, Bloco_Flecha))
        flecha = std::max(flecha, std::fabs(v));
    t.Deformada = Utf8_Para_Win1252("Cargas quase-permanentes (G + psi1 Q)"
                                    "Rigidez EI / EIs (" +
                                    Numero("%.0f", d.Tipo.EI) + " / " + Numero("%.0f", d.Tipo.EIs) +
                                    " kN.m2/m)"
                                    "Flecha máxima (Dy = " +
                                    Numero("%.2f", 1000 * flecha) +
                                    " mm)"
                                    "Limite (L / 400 = " +
                                    Numero("%.1f", 1000 * lm / 400) + " mm)");
    return t;
}

QImage Desenhar_Grafico_Diagrama(const Dados_Diagramas& d, int n, int largura, int altura) {
    Grafico g;
    g.Apoios = Apoios(d);
    const double Lt = d.Lt;
    const QColor azul = Azul_Diagrama, vermelho(200, 40, 30), verde(20, 140, 60);
    switch (n) {
    case 1: {
        g.Titulo = Q("Diagrama de Esforço Transverso");
        g.Eixo_X = Q("Desenvolvimento ( L ) em metros");
        g.Eixo_Y = Q("Ved ( kN / m )");
        Curvas_Calculo(g, d.ELU, Bloco_Corte, Bloco_Corte_Calculo, Q("Esforço de cálculo"), Q("Esforço Ved"));
        g.Series.push_back(Recta(0, Lt, d.Tipo.VRd, vermelho, Q("VRd"), Q("+VRd")));
        g.Series.push_back(Recta(0, Lt, -d.Tipo.VRd, vermelho, {}, Q("-VRd")));
        break;
    }
    case 2:
    case 3: {
        const bool k = n == 3;
        g.Titulo = Q(k ? "Diagrama de Momentos Característicos" : "Diagrama de Momentos de Cálculo");
        g.Eixo_X = Q("Desenvolvimento ( L ) em metros");
        g.Eixo_Y = Q(k ? "Medk ( kN.m / m )" : "Med ( kN.m / m )");
        g.Invertido = true;
        if (k) {
            Serie m = Curva(d.Caracteristico, Bloco_Momento, 1, verde, Q("Momento característico Msdk"));
            m.Preencher = true;
            g.Series.push_back(m);
        } else {
            Curvas_Calculo(g, d.ELU, Bloco_Momento, Bloco_Momento_Calculo, Q("Momento elástico"),
                           Q("Momento Med"));
            g.Series.push_back(Recta(0, Lt, d.Tipo.MRd_Mais, vermelho, Q("MRd+ / MRd-"), Q("MRd+")));
            if (d.Cargas.Dois_Tramos())
                g.Series.push_back(Recta(0, Lt, -std::fabs(d.Tipo.MRd_Menos), vermelho, {}, Q("MRd-")));
        }
        break;
    }
    case 4: {
        g.Titulo = Q("Modo de Vibração");
        g.Eixo_X = Q("Desenvolvimento ( L ) em metros");
        g.Eixo_Y = Q("Dy normalizado");
        g.Y_Min = -1.5;
        g.Y_Max = 1.5;
        Serie s;
        const auto x = Bloco(d.ELU, Bloco_Abcissa);
        for (int i = 0; i < Estacoes_Viga; ++i)
            s.Pontos.emplace_back(x[static_cast<std::size_t>(i)], d.Modal.Modo[static_cast<std::size_t>(i)]);
        s.Cor = azul;
        s.Preencher = true;
        s.Nome = Q("Deformada do modo");
        s.Rotulos.push_back({QPointF(0.02 * Lt, 1.45),
                             Q("Freq. própria = " + Numero("%.2f", d.Modal.Frequencia) +
                               " Hz   Massa modal = " + Numero("%.0f", d.Modal.Massa_Modal) + " kg")});
        g.Series.push_back(s);
        break;
    }
    default: {
        g.Titulo = Q("Deformada a Longo Prazo");
        g.Eixo_X = Q("Desenvolvimento ( L ) em metros");
        g.Eixo_Y = Q("Dy ( mm )");
        const double lm = d.Cargas.L2 >= d.Cargas.L1 ? d.Cargas.L2 : d.Cargas.L1;
        const char* vao = d.Cargas.L2 >= d.Cargas.L1 && d.Cargas.Dois_Tramos() ? "L2" : "L1";
        Serie s = Curva(d.Longo_Prazo, Bloco_Flecha, 1000, azul, Q("Deformada"));
        s.Preencher = true;
        g.Series.push_back(s);
        double minimo = 0;
        for (const QPointF& q : s.Pontos)
            minimo = std::min(minimo, q.y());
        const int div[] = {400, 300, 250};
        const QColor cores[] = {vermelho, QColor(230, 120, 0), QColor(150, 60, 160)};
        for (int i = 0; i < 3; ++i) {
            const QString nome = Q(std::string(vao) + " / " + std::to_string(div[i]));
            g.Series.push_back(Recta(0, Lt, -1000 * lm / div[i], cores[i], nome, nome));
        }
        g.Y_Min = std::min(-35.0, std::floor(std::min(minimo, -1000 * lm / 250) * 1.15 / 5) * 5);
        g.Y_Max = 10;
        break;
    }
    }
    return Desenhar(g, largura, altura);
}

Resultado Gravar_Graficos_Diagramas(const Dados_Diagramas& d, const fs::path& pasta) {
    std::error_code ec;
    fs::create_directories(pasta, ec);
    bool tudo = true;
    for (int n = 1; n <= 5; ++n) {
        const QImage img = Desenhar_Grafico_Diagrama(d, n, 1200, 540);
        const fs::path destino = pasta / ("ch" + std::to_string(n) + ".bmp");
        const fs::path parcial = pasta / ("ch" + std::to_string(n) + ".bmp.parcial");
        if (!img.save(QString::fromStdString(parcial.string()), "BMP")) {
            fs::remove(parcial, ec);
            tudo = false;
            continue;
        }
        fs::rename(parcial, destino, ec);
        if (ec) {
            fs::remove(parcial, ec);
            tudo = false;
        }
    }
    if (!tudo) return Resultado::Falha("Não foi possível gravar os gráficos em " + pasta.string());
    return Resultado::Feito();
}

} // namespace orvalis
