#include "report/render/Superficie_QPainter.hpp"

#include "core/Codificacao.hpp"
#include "report/render/Cache_Imagens.hpp"

#include <QBrush>
#include <QColor>
#include <QFile>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace orvalis {

namespace {

QColor Cor_Qt(TCor c) {
    return QColor(Vermelho(c), Verde(c), Azul(c));
}

QString Texto_Qt(std::string_view win1252) {
    const std::string utf8 = Win1252_Para_Utf8(win1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString Caminho_Qt(const std::filesystem::path& p) {
    const std::string s = p.string();
    return QString::fromLocal8Bit(s.data(), static_cast<qsizetype>(s.size()));
}

bool Igual_Sem_Caixa(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

Qt::PenStyle Estilo_Qt(std::uint8_t estilo) {
    switch (estilo) {
    case 0:
        return Qt::SolidLine;
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

QRectF Caixa_Qt(const Retangulo_Dispositivo& c) {
    return QRectF(QPointF(std::min(c.Esquerda, c.Direita), std::min(c.Topo, c.Fundo)),
                  QPointF(std::max(c.Esquerda, c.Direita), std::max(c.Topo, c.Fundo)));
}

} // namespace

QString Familia_Fonte(std::string_view nome) {
    // Windows names the reports use, mapped to faces with the same metrics where one exists, so
    // that texts take the room the report writers measured for them. Every face on the right is
    // one the set-up installs (fonts-liberation2, fonts-dejavu-core, fonts-dejavu-extra): a report
    // positions its texts by their measured widths, so the face must never be left to the
    // machine's font configuration, which answers differently on every machine.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> tabela{{
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Times", "Liberation Serif"},
        {"MS Serif", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
        {"Verdana", "DejaVu Sans"},
        {"Tahoma", "DejaVu Sans"},
        {"MS Sans Serif", "DejaVu Sans"},
        {"Arial Narrow", "DejaVu Sans Condensed"},
        // The reports write the diameter sign "Ø" (Windows-1252 0xD8) in this face. The symbol
        // faces of Linux machines (Ghostscript's "Standard Symbols PS") hold other glyphs at that
        // code, so it takes a text face that has the sign itself.
        {"Symbol", "DejaVu Sans"},
    }};
    for (const auto& [windows, aqui] : tabela)
        if (Igual_Sem_Caixa(nome, windows))
            return QString::fromLatin1(aqui.data(), static_cast<qsizetype>(aqui.size()));
    if (nome.empty()) return QStringLiteral("Liberation Mono");
    // Any other name (a report script may name any face) takes one installed face.
    return QString::fromLatin1(Face_Por_Omissao.data(), static_cast<qsizetype>(Face_Por_Omissao.size()));
}

QFont Fonte_Qt(std::string_view nome, int tamanho_pontos, std::uint8_t estilo, double dpi_fonte) {
    QFont f(Familia_Fonte(nome));
    // Sizes beyond any page are held at 100000 pixels so the conversion never wraps.
    const double pixeis = std::clamp(tamanho_pontos * dpi_fonte / 72.0, 1.0, 1.0e5);
    f.setPixelSize(static_cast<int>(std::lround(pixeis)));
    f.setBold((estilo & Fonte_Negrito) != 0);
    f.setItalic((estilo & Fonte_Italico) != 0);
    f.setUnderline((estilo & Fonte_Sublinhado) != 0);
    f.setKerning(false);
    // Widths are measured unhinted across the line whatever hinting the machine's font
    // configuration asks for (full hinting rounds every advance to whole pixels): a report places
    // its texts by these widths, so they must not change from machine to machine.
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

QImage Carregar_Imagem(const std::filesystem::path& ficheiro) {
    // Packed copies and previews may carry names that say nothing of their content: the reader
    // looks at the first bytes, never at the extension.
    QImageReader leitor(Caminho_Qt(ficheiro));
    leitor.setDecideFormatFromContent(true);
    QImage imagem = leitor.read();
    return imagem;
}

Superficie_QPainter::Superficie_QPainter(QPainter& pintor, double dpi_fonte, bool impressora)
    : Pintor_(pintor), Dpi_Fonte_(dpi_fonte > 0 ? dpi_fonte : 96.0), Impressora_(impressora) {
    Pintor_.setRenderHint(QPainter::TextAntialiasing, true);
    Pintor_.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void Superficie_QPainter::Preparar(const Caneta_Dispositivo& caneta, TCor pincel) {
    const Qt::PenStyle estilo = Estilo_Qt(caneta.Estilo);
    if (estilo == Qt::NoPen) {
        Pintor_.setPen(Qt::NoPen);
    } else {
        QPen p(Cor_Qt(caneta.Cor), std::max(1, caneta.Largura), estilo, Qt::RoundCap, Qt::RoundJoin);
        Pintor_.setPen(p);
    }
    Pintor_.setBrush(QBrush(Cor_Qt(pincel)));
}

void Superficie_QPainter::Texto(int x, int y, std::string_view texto, const Fonte_Dispositivo& fonte,
                                TCor cor, bool fundo_opaco, TCor cor_fundo) {
    const QFont f = Fonte_Qt(fonte.Nome, fonte.Tamanho, fonte.Estilo, Dpi_Fonte_);
    const QString t = Texto_Qt(texto);
    const QFontMetricsF m(f, Pintor_.device());
    Pintor_.setFont(f);
    if (fundo_opaco) Pintor_.fillRect(QRectF(x, y, m.horizontalAdvance(t), m.height()), Cor_Qt(cor_fundo));
    Pintor_.setPen(QPen(Cor_Qt(cor)));
    Pintor_.setRenderHint(QPainter::Antialiasing, true);
    Pintor_.drawText(QPointF(x, y + m.ascent()), t);
}

void Superficie_QPainter::Linha(int x1, int y1, int x2, int y2, const Caneta_Dispositivo& caneta) {
    Preparar(caneta, 0);
    // Lines along the axes stay crisp; slanted ones are smoothed.
    Pintor_.setRenderHint(QPainter::Antialiasing, x1 != x2 && y1 != y2);
    Pintor_.drawLine(x1, y1, x2, y2);
}

void Superficie_QPainter::Poligono(const Ponto_Dispositivo* pontos, int n, const Caneta_Dispositivo& caneta,
                                   TCor pincel) {
    if (pontos == nullptr || n < 2) return;
    QPolygon poligono;
    bool inclinado = false;
    for (int i = 0; i < n; ++i) {
        poligono << QPoint(pontos[i].X, pontos[i].Y);
        const Ponto_Dispositivo& seguinte = pontos[(i + 1) % n];
        if (pontos[i].X != seguinte.X && pontos[i].Y != seguinte.Y) inclinado = true;
    }
    Preparar(caneta, pincel);
    Pintor_.setRenderHint(QPainter::Antialiasing, inclinado);
    Pintor_.drawPolygon(poligono);
}

void Superficie_QPainter::Elipse(const Retangulo_Dispositivo& caixa, const Caneta_Dispositivo& caneta,
                                 TCor pincel) {
    Preparar(caneta, pincel);
    Pintor_.setRenderHint(QPainter::Antialiasing, true);
    Pintor_.drawEllipse(Caixa_Qt(caixa));
}

void Superficie_QPainter::Retangulo_Redondo(const Retangulo_Dispositivo& caixa, int largura_canto,
                                            int altura_canto, const Caneta_Dispositivo& caneta, TCor pincel) {
    Preparar(caneta, pincel);
    Pintor_.setRenderHint(QPainter::Antialiasing, true);
    // The corner ellipse is given whole (width by height); Qt takes its half-axes.
    Pintor_.drawRoundedRect(Caixa_Qt(caixa), std::max(0, largura_canto) / 2.0,
                            std::max(0, altura_canto) / 2.0, Qt::AbsoluteSize);
}

void Superficie_QPainter::Imagem_Ficheiro(const Retangulo_Dispositivo& caixa,
                                          const std::filesystem::path& ficheiro) {
    const QImage imagem = Imagem_Em_Cache(ficheiro, false);
    if (imagem.isNull()) return;
    Pintor_.drawImage(Caixa_Qt(caixa), imagem);
}

void Superficie_QPainter::Imagem_Empacotada(const Retangulo_Dispositivo& caixa,
                                            const std::filesystem::path& empacotado) {
    // Straight from memory: no copy is written for the drawing.
    const QImage imagem = Imagem_Em_Cache(empacotado, true);
    if (imagem.isNull()) return;
    Pintor_.drawImage(Caixa_Qt(caixa), imagem);
}

void Superficie_QPainter::Imagem_Memoria(const Retangulo_Dispositivo& caixa, const Imagem_RGB& imagem) {
    if (imagem.Vazia()) return;
    QImage q(imagem.Largura, imagem.Altura, QImage::Format_RGB32);
    for (int y = 0; y < imagem.Altura; ++y) {
        auto* linha = reinterpret_cast<QRgb*>(q.scanLine(y));
        for (int x = 0; x < imagem.Largura; ++x) {
            const TCor c =
                imagem.Pixeis[static_cast<std::size_t>(y) * static_cast<std::size_t>(imagem.Largura) +
                              static_cast<std::size_t>(x)];
            linha[x] = qRgb(Vermelho(c), Verde(c), Azul(c));
        }
    }
    Pintor_.drawImage(Caixa_Qt(caixa), q);
}

bool Superficie_QPainter::Gravar_Cinzento(const std::filesystem::path& origem,
                                          const std::filesystem::path& destino) {
    QImage imagem = Carregar_Imagem(origem);
    if (imagem.isNull()) return false;
    imagem = imagem.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < imagem.height(); ++y) {
        auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
        for (int x = 0; x < imagem.width(); ++x) {
            const int g = (qRed(linha[x]) + qGreen(linha[x]) + qBlue(linha[x])) / 3;
            linha[x] = qRgb(g, g, g);
        }
    }
    // Written whole or not at all: a cache file that exists is always a complete picture.
    QSaveFile ficheiro(Caminho_Qt(destino));
    if (!ficheiro.open(QIODevice::WriteOnly)) return false;
    if (!imagem.convertToFormat(QImage::Format_RGB888).save(&ficheiro, "BMP")) {
        ficheiro.cancelWriting();
        return false;
    }
    return ficheiro.commit();
}

} // namespace orvalis
