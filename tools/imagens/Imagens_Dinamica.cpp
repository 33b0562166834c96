#include "Imagens_Dinamica.hpp"

#include "Desenho.hpp"

#include <QLinearGradient>

namespace orvalis::imagens {

namespace {

const QColor Azul(22, 52, 96);
const QColor Faixa(226, 234, 244);
const QColor Linha_Tabela(190, 198, 210);

// Frame 1200 x 860 for both pictures.
void Cabecalho(QPainter& p, const QString& titulo, const QString& subtitulo) {
    QLinearGradient g(0, 0, 1200, 0);
    g.setColorAt(0, Azul);
    g.setColorAt(1, QColor(60, 120, 190));
    p.fillRect(QRectF(0, 0, 1200, 92), g);
    p.setPen(Qt::white);
    p.setFont(Fonte(26, true));
    Texto(p, QPointF(40, 44), titulo, Qt::AlignLeft | Qt::AlignBottom);
    p.setFont(Fonte(14));
    Texto(p, QPointF(42, 52), subtitulo, Qt::AlignLeft | Qt::AlignTop);
}

struct Linha_Valor {
    const char* Texto;
    int Valor; // %
};

// A table of one damping part: its heading band, then one row per case with its value in %.
double Tabela(QPainter& p, double x, double y, double largura, const QString& titulo, const QColor& cor,
              std::initializer_list<Linha_Valor> linhas) {
    const double alto = 40;
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawRect(QRectF(x, y, largura, alto));
    p.setPen(Qt::white);
    p.setFont(Fonte(15, true));
    Texto(p, QPointF(x + 14, y + alto / 2), titulo, Qt::AlignLeft | Qt::AlignVCenter);
    y += alto;
    p.setFont(Fonte(14));
    bool par = false;
    for (const Linha_Valor& l : linhas) {
        p.setPen(Qt::NoPen);
        p.setBrush(par ? QColor(246, 248, 251) : Qt::white);
        p.drawRect(QRectF(x, y, largura, 42));
        p.setPen(QPen(Linha_Tabela, 1));
        p.drawLine(QPointF(x, y + 42), QPointF(x + largura, y + 42));
        p.setPen(cor::Tinta);
        Texto(p, QPointF(x + 14, y + 21), QString::fromUtf8(l.Texto), Qt::AlignLeft | Qt::AlignVCenter);
        p.setFont(Fonte(15, true));
        Texto(p, QPointF(x + largura - 18, y + 21), QString::number(l.Valor) + QStringLiteral(" %"),
              Qt::AlignRight | Qt::AlignVCenter);
        p.setFont(Fonte(14));
        y += 42;
        par = !par;
    }
    p.setPen(QPen(cor, 2));
    p.setBrush(Qt::NoBrush);
    return y;
}

void Desenhar_Amortecimento(QPainter& p) {
    Cabecalho(p, QStringLiteral("Coeficiente de Amortecimento"),
              QStringLiteral(
                  "Amortecimento total do pavimento:  D = D1 + D2 + D3  (em % do amortecimento crítico)"));
    const QColor c1(40, 96, 160), c2(60, 140, 90), c3(190, 110, 40);
    const double y1 =
        Tabela(p, 40, 130, 540, QStringLiteral("D1  -  Estrutura do pavimento"), c1,
               {{"Madeira", 6}, {"Betão", 2}, {"Aço", 1}, {"Misto aço-betão (laje com chapa)", 1}});
    Tabela(p, 40, y1 + 30, 540, QStringLiteral("D3  -  Acabamentos"), c3,
           {{"Tecto falso sob a laje", 1}, {"Pavimento flutuante", 0}, {"Betonilha flutuante", 1}});
    Tabela(p, 620, 130, 540, QStringLiteral("D2  -  Mobiliário e ocupação"), c2,
           {{"Escritório tradicional, 1 a 3 pessoas, com divisórias", 2},
            {"Escritório sem papel", 0},
            {"Escritório em espaço aberto", 1},
            {"Biblioteca", 1},
            {"Habitação", 1},
            {"Escola", 0},
            {"Ginásio", 0}});

    // An example, as a bar of the three parts.
    const double y = 600;
    Caixa_Sombra(p, QRectF(40, y, 1120, 210));
    p.setPen(cor::Tinta);
    p.setFont(Fonte(15, true));
    Texto(p, QPointF(64, y + 30), QStringLiteral("Exemplo"), Qt::AlignLeft | Qt::AlignVCenter);
    p.setFont(Fonte(15));
    Texto(p, QPointF(64, y + 64),
          QStringLiteral("Laje mista aço-betão num escritório em espaço aberto, com tecto falso:"),
          Qt::AlignLeft | Qt::AlignVCenter);
    const double x0 = 64, passo = 110, yb = y + 96, hb = 46;
    const struct {
        QColor Cor;
        const char* Nome;
    } partes[] = {{c1, "D1 = 1 %"}, {c2, "D2 = 1 %"}, {c3, "D3 = 1 %"}};
    for (int i = 0; i < 3; ++i) {
        const QRectF r(x0 + i * passo * 1.0, yb, passo - 4, hb);
        p.setPen(Qt::NoPen);
        p.setBrush(partes[i].Cor);
        p.drawRect(r);
        p.setPen(Qt::white);
        p.setFont(Fonte(13, true));
        Texto(p, r.center(), QString::fromUtf8(partes[i].Nome));
    }
    p.setPen(Azul);
    p.setFont(Fonte(20, true));
    Texto(p, QPointF(x0 + 3 * passo + 24, yb + hb / 2), QStringLiteral("D = 1 + 1 + 1 = 3 %"),
          Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(cor::Tinta);
    p.setFont(Fonte(14, false, true));
    Texto(p, QPointF(64, y + 172),
          QStringLiteral("Escolha D na lista \"Amortecimento\" do gráfico OM-RMS90 (de 1 % a 7 %); "
                         "quanto maior o amortecimento, mais larga a zona de conforto."),
          Qt::AlignLeft | Qt::AlignVCenter);
}

void Desenhar_Conforto(QPainter& p) {
    Cabecalho(p, QStringLiteral("Classe de Conforto"),
              QStringLiteral(
                  "Zonas do gráfico OM-RMS90: a zona onde cai o ponto (f, M) do pavimento dá a sua classe"));
    // Zone colours as the comfort chart fills them.
    const struct {
        QColor Cor;
        const char* Zona;
        const char* Velocidade;
        const char* Percepcao;
    } classes[] = {
        {QColor(60, 170, 80), "Zona A", "0.0  a  0.1", "Vibração não perceptível"},
        {QColor(150, 205, 90), "Zona B", "0.1  a  0.2", "Dificilmente perceptível"},
        {QColor(225, 230, 90), "Zona C", "0.2  a  0.8", "Perceptível, raramente incómoda"},
        {QColor(250, 200, 70), "Zona D", "0.8  a  3.2", "Perceptível, pode incomodar"},
        {QColor(245, 145, 60), "Zona E", "3.2  a  12.8", "Claramente perceptível e incómoda"},
        {QColor(225, 70, 50), "Zona F", "12.8  a  51.2", "Muito incómoda"},
        {QColor(120, 30, 40), "Zona Interdita", "acima de 51.2", "Inaceitável: rever a solução"},
    };
    const double x = 40, largura = 1120, y0 = 130, alto = 76;
    const double col[] = {x, x + 300, x + 620};
    p.setPen(Qt::NoPen);
    p.setBrush(Faixa);
    p.drawRect(QRectF(x, y0, largura, 44));
    p.setPen(Azul);
    p.setFont(Fonte(14, true));
    Texto(p, QPointF(col[0] + 16, y0 + 22), QStringLiteral("Classe"), Qt::AlignLeft | Qt::AlignVCenter);
    Texto(p, QPointF(col[1] + 16, y0 + 22), QStringLiteral("OS-RMS90  (mm/s)"),
          Qt::AlignLeft | Qt::AlignVCenter);
    Texto(p, QPointF(col[2] + 16, y0 + 22), QStringLiteral("Percepção da vibração"),
          Qt::AlignLeft | Qt::AlignVCenter);
    double y = y0 + 44;
    for (const auto& c : classes) {
        p.setPen(Qt::NoPen);
        p.setBrush(c.Cor);
        p.drawRect(QRectF(col[0] + 12, y + 10, 46, alto - 20));
        p.setPen(QPen(Linha_Tabela, 1));
        p.drawLine(QPointF(x, y + alto), QPointF(x + largura, y + alto));
        p.setPen(cor::Tinta);
        p.setFont(Fonte(18, true));
        Texto(p, QPointF(col[0] + 74, y + alto / 2), QString::fromUtf8(c.Zona),
              Qt::AlignLeft | Qt::AlignVCenter);
        p.setFont(Fonte(17));
        Texto(p, QPointF(col[1] + 16, y + alto / 2), QString::fromUtf8(c.Velocidade),
              Qt::AlignLeft | Qt::AlignVCenter);
        Texto(p, QPointF(col[2] + 16, y + alto / 2), QString::fromUtf8(c.Percepcao),
              Qt::AlignLeft | Qt::AlignVCenter);
        y += alto;
    }
    p.setPen(QPen(Linha_Tabela, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(x, y0, largura, y - y0));

    p.setPen(cor::Tinta);
    p.setFont(Fonte(14, false, true));
    Texto(p, QPointF(x, y + 40),
          QStringLiteral(
              "OS-RMS90: velocidade eficaz de um passo, excedida por 10 % dos passos de quem anda sobre o "
              "pavimento."),
          Qt::AlignLeft | Qt::AlignVCenter);
    Texto(p, QPointF(x, y + 70),
          QStringLiteral("A classe exigida depende da utilização do pavimento: confirme-a nas recomendações "
                         "aplicáveis ao projecto."),
          Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

void Acrescentar_Imagens_Dinamica(std::vector<Imagem>& lista) {
    lista.push_back(Nova_Imagem("Genericos/Amortecimento.bmp", 1200, 860,
                                "coeficientes de amortecimento D1, D2 e D3 (janela Dinâmica, \"?\")",
                                Desenhar_Amortecimento));
    lista.push_back(Nova_Imagem("Genericos/Classes_Conforto.bmp", 1200, 860,
                                "classes de conforto das zonas OM-RMS90 (janela Dinâmica)",
                                Desenhar_Conforto));
}

} // namespace orvalis::imagens
