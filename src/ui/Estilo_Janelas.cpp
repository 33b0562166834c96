/*
 * Implements the shared window look. Fonts go through Familia_Fonte, which turns the design name
 * into a family, and then get their size and style set. Definir_Texto sets a widget's font and its
 * text colours through the palette, and the role functions (Estilo_Valor, Estilo_Aviso, the
 * headings and tags) build on it. Bands and bars are drawn with Qt style sheets, using the
 * Cor_Janela constants, and the files share no other state.
 */
#include "ui/Estilo_Janelas.hpp"

#include "report/render/Superficie_QPainter.hpp"

#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <algorithm>

namespace orvalis {

// The size is a double in points, so fractional sizes such as 8.5 pass through unchanged.
QFont Fonte_Janela(std::string_view nome, double pontos, bool negrito, bool italico) {
    QFont f(Familia_Fonte(nome));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    f.setItalic(italico);
    return f;
}

// The pixel size is clamped to at least 1, because QFont ignores a size of zero or less; a picture
// so small that it computes 0 still gets a 1-pixel font.
QFont Fonte_Janela_Pixeis(std::string_view nome, int pixeis, bool negrito) {
    QFont f(Familia_Fonte(nome));
    f.setPixelSize(std::max(1, pixeis));
    f.setBold(negrito);
    return f;
}

QFont Fonte_Titulo() {
    return Fonte_Janela("Verdana", 12, true);
}

QFont Fonte_Normal() {
    return Fonte_Janela("Verdana", 9);
}

// Unlike Fonte_Janela, this names the family directly and skips the Familia_Fonte mapping.
QFont Fonte_Sans(double pontos, bool negrito, bool italico) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    f.setItalic(italico);
    return f;
}

// Three palette roles get the colour, so it shows whether the widget paints its text as window
// text (labels), text (edit fields) or button text.
void Definir_Texto(QWidget* w, const QFont& fonte, const QColor& cor) {
    w->setFont(fonte);
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, cor);
    p.setColor(QPalette::Text, cor);
    p.setColor(QPalette::ButtonText, cor);
    w->setPalette(p);
}

// The label's own font is the starting point, so its family and size stay; only the weight and
// colour change.
void Estilo_Valor(QLabel* rotulo) {
    QFont f = rotulo->font();
    f.setBold(true);
    Definir_Texto(rotulo, f, Cor_Janela::Texto_Valor);
}

void Estilo_Aviso(QLabel* rotulo) {
    QFont f = rotulo->font();
    f.setBold(true);
    Definir_Texto(rotulo, f, Cor_Janela::Aviso);
}

namespace {
// Builds a horizontal gradient (x runs from 0 to 1 and y stays at 0) with one stop per pair. For
// example, {{0, A}, {1, B}} gives "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #rrggbb, stop:1
// #rrggbb)", with each colour written by QColor::name().
QString Gradiente(std::initializer_list<std::pair<double, QColor>> paragens) {
    QString s = QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:0");
    for (const auto& [posicao, cor] : paragens)
        s += QStringLiteral(", stop:%1 %2").arg(posicao).arg(cor.name());
    return s + QLatin1Char(')');
}
} // namespace

void Pintar_Faixa(QWidget* w, Faixa faixa) {
    QString fundo;
    switch (faixa) {
    case Faixa::Titulo_Modal:
        fundo = Gradiente({{0, Cor_Janela::Azul_Escuro}, {1, Cor_Janela::Azul_Claro}});
        break;
    case Faixa::Titulo_Laje:
        fundo = Gradiente(
            {{0, QColor(0x16, 0x3a, 0x5c)}, {0.6, QColor(0x2f, 0x6a, 0x9f)}, {1, QColor(0x8f, 0xb4, 0xd6)}});
        break;
    case Faixa::Titulo_Lista:
        fundo = Gradiente({{0, Cor_Janela::Azul_Marinho}, {1, Cor_Janela::Azul_Medio}});
        break;
    }
    // The sheet uses an ID selector, so the widget needs an object name; an unnamed one becomes
    // "Faixa". Each sheet is set on its own widget, so several bands named "Faixa" do not affect
    // each other, and the selector keeps the background off the children.
    if (w->objectName().isEmpty()) w->setObjectName(QStringLiteral("Faixa"));
    // Without this attribute, a plain QWidget does not paint its style-sheet background.
    w->setAttribute(Qt::WA_StyledBackground, true);
    w->setStyleSheet(QLatin1Char('#') + w->objectName() + QStringLiteral(" { background: ") + fundo +
                     QStringLiteral("; }"));
    // Only a QLabel band gets the white title font; any other widget keeps its own text settings.
    if (qobject_cast<QLabel*>(w) != nullptr) Definir_Texto(w, Fonte_Titulo(), Qt::white);
}

void Estilo_Cabecalho(QLabel* rotulo) {
    // The bottom border is the rule drawn under the heading text, and the padding sets its
    // distance from the text.
    rotulo->setStyleSheet(QStringLiteral("QLabel { border-bottom: 2px solid %1; padding-bottom: 3px; }")
                              .arg(Cor_Janela::Azul_Escuro.name()));
    Definir_Texto(rotulo, Fonte_Titulo(), Cor_Janela::Azul_Escuro);
}

void Estilo_Moldura_Imagem(QLabel* rotulo) {
    rotulo->setStyleSheet(QStringLiteral("QLabel { border: 1px solid %1; background: white; }")
                              .arg(Cor_Janela::Moldura_Imagem.name()));
}

void Estilo_Etiqueta(QLabel* rotulo) {
    rotulo->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 3px; padding: 3px; }")
                              .arg(Cor_Janela::Azul_Marinho.name()));
    Definir_Texto(rotulo, Fonte_Sans(8, true), Qt::white);
}

// Each tool button is at least 104 px wide, so the picture buttons line up in equal widths. The
// two-argument arg fills %1 with the frame colour (the bottom line) and %2 with the text colour.
void Estilo_Barra_Botoes(QWidget* barra) {
    barra->setFont(Fonte_Sans(9));
    barra->setStyleSheet(
        QStringLiteral(
            "QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfdfe, stop:1 #dde3ec);"
            " border-bottom: 1px solid %1; spacing: 6px; padding: 4px 8px; }"
            "QToolButton { min-width: 104px; color: %2; padding: 4px; }"
            "QToolButton:hover { background: #ffffff; border: 1px solid #9fb6d8; border-radius: 4px; }"
            "QToolButton:pressed { background: #cfe0f7; }"
            "QToolButton:disabled { color: #8a93a3; }")
            .arg(Cor_Janela::Moldura_Imagem.name(), Cor_Janela::Azul_Marinho.name()));
}

void Estilo_Barra_Lateral(QWidget* barra) {
    barra->setFont(Fonte_Janela("Verdana", 8, true));
    // A checked button turns gold with dark text, and a focused one gets a 2 px gold border. %1 is
    // the dark-blue end of the normal gradient.
    barra->setStyleSheet(
        QStringLiteral(
            "QToolButton { border: 1px solid #7f98b3; border-radius: 5px; color: white; padding: 4px;"
            " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4f7fae, stop:1 %1); }"
            "QToolButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6d9bc3, stop:1 "
            "#2f5f8f); }"
            "QToolButton:focus { border: 2px solid #ffd76a; }"
            "QToolButton:checked { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffd76a, "
            "stop:1 #e0a020);"
            " color: #202020; border-color: #a07010; }"
            "QToolButton:disabled { background: #b8c2cc; color: #eef2f6; border-color: #a0a8b0; }")
            .arg(Cor_Janela::Azul_Escuro.name()));
}

void Estilo_Botao_Faixa(QWidget* botao) {
    botao->setFont(Fonte_Janela("Verdana", 9, true));
    // The backgrounds are translucent white (alpha 40, and 90 on hover), so the band's gradient
    // shows through the button.
    botao->setStyleSheet(
        QStringLiteral("QToolButton { color: white; border: 1px solid #c0d4e8; border-radius: 3px;"
                       " background: rgba(255,255,255,40); min-width: 28px; min-height: 22px; }"
                       "QToolButton:hover { background: rgba(255,255,255,90); }"));
}

} // namespace orvalis
