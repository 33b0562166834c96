/*
 * Builds the three precast list windows and the data behind them. The gallery items come from a
 * fixed joist table and from the two twelve-piece clay tables, made once and shared through
 * Itens_Prefabricados. TLista_Prefabricados lays out a draggable title strip and either one row of
 * joist pictures or columns of three blocks or tiles. One event filter serves the whole window: on
 * the title strip it moves the frame while the left button is held, and on any picture or caption
 * it turns a left-button release into Item_Escolhido with the item's number.
 */
#include "ui/Listas_Prefabricados.hpp"

#include "catalogue/Pecas_Prefabricadas.hpp"
#include "core/UN_VarGlobal.hpp"
#include "ui/Botao_Imagem.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Imagem_Empacotada.hpp"
#include "ui/Imagens_Principal.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvalis {
namespace {

// Joists are numbered from 1 in table order, and fios holds the top, middle and foot wire counts
// in that order; the second entry gives 1 top wire, 0 middle and 3 in the foot.
std::vector<Item_Prefabricado> Criar_Vigotas() {
    std::vector<Item_Prefabricado> v;
    // The hint is the joist's name and the caption spells out its wires; these two strings are all
    // the window shows as text.
    const struct {
        const char* dica;
        const char* legenda;
        int fios[3];
    } dados[] = {{"Vigota P2", "1 x 4 mm + 2 x 5 mm", {1, 0, 2}},
                 {"Vigota P4", "1 x 4 mm + 3 x 5 mm", {1, 0, 3}},
                 {"Vigota P5", "1x 4mm + 1x 5mm + 3x 5mm", {1, 1, 3}}};
    int n = 0;
    for (const auto& d : dados) {
        Item_Prefabricado i;
        i.Numero = ++n;
        i.Dica = Qs(d.dica);
        i.Legenda = Qs(d.legenda);
        for (int k = 0; k < 3; ++k)
            i.Fios[k] = d.fios[k];
        v.push_back(i);
    }
    return v;
}

// The twelve pieces of a clay table, as the gallery shows them: named as the table names them, in
// its order, grouped by height.
std::vector<Item_Prefabricado> Criar_Pecas(const std::array<Peca_Ceramica, 12>& tabela) {
    std::vector<Item_Prefabricado> v;
    int n = 0;
    for (const Peca_Ceramica& p : tabela) {
        Item_Prefabricado i;
        i.Numero = ++n;
        i.Altura_Grupo = p.Altura;
        // The table's sizes are in mm and are integer-divided down to whole cm: 250 mm gives 25,
        // and 255 mm gives 25 as well.
        i.Largura_cm = p.Largura / 10;
        i.Altura_cm = p.Altura / 10;
        i.Legenda = Qs(p.Nome);
        // Blocks and tiles have no separate hint, so the hint repeats the table's name.
        i.Dica = i.Legenda;
        v.push_back(i);
    }
    return v;
}

} // namespace

QImage Imagem_Peca(Tipo_Prefabricado tipo, const Item_Prefabricado& item) {
    // Joists have no picture file: an empty image tells the caller to draw one.
    if (tipo == Tipo_Prefabricado::Vigotas) return {};
    // Any type that is not a block is taken for a tile and read from the tile folder.
    const char* pasta = tipo == Tipo_Prefabricado::Abobadilhas ? "Tijoleiras_B/" : "Tijoleiras_c/";
    // The file name is the caption plus a fixed extension, so a caption with characters a path
    // cannot hold finds no file and gives a null image.
    return Ler_Imagem_Empacotada(std::filesystem::path(Var_Global().Caminho_Dados) / pasta /
                                 Caminho_De(item.Legenda + QStringLiteral(".KORMOP")));
}

QString Titulo_Prefabricados(Tipo_Prefabricado tipo) {
    switch (tipo) {
    case Tipo_Prefabricado::Vigotas:
        return QStringLiteral("Lista de Vigotas");
    case Tipo_Prefabricado::Abobadilhas:
        return QStringLiteral("Lista de Abobadilhas");
    case Tipo_Prefabricado::Tijoleiras:
        return QStringLiteral("Lista de Tijoleiras");
    }
    // Only reached for a value outside the enum; the window title is then empty.
    return {};
}

const std::vector<Item_Prefabricado>& Itens_Prefabricados(Tipo_Prefabricado tipo) {
    // Function-local statics are built on the first call and then shared, so every caller gets
    // references that stay valid for the rest of the program.
    static const std::vector<Item_Prefabricado> vigotas = Criar_Vigotas();
    static const std::vector<Item_Prefabricado> blocos = Criar_Pecas(Tabela_Abobadilhas);
    static const std::vector<Item_Prefabricado> tijoleiras = Criar_Pecas(Tabela_Tijoleiras);
    switch (tipo) {
    case Tipo_Prefabricado::Vigotas:
        return vigotas;
    case Tipo_Prefabricado::Abobadilhas:
        return blocos;
    case Tipo_Prefabricado::Tijoleiras:
        return tijoleiras;
    }
    // A value outside the enum falls back to the joists.
    return vigotas;
}

TLista_Prefabricados::TLista_Prefabricados(Tipo_Prefabricado tipo, QWidget* pai) : QWidget(pai), tipo_(tipo) {
    // The window deletes itself when closed, so each menu request builds a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Titulo_Prefabricados(tipo));
    setObjectName(QStringLiteral("Lista_Prefabricados"));
    setAutoFillBackground(true);
    // An auto-filled palette background gives the list its own colour instead of the area's
    // gradient.
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Cor_Janela::Fundo_Lista);
    setPalette(paleta);

    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 8);
    principal->setSpacing(8);

    // Title picture with the close picture at its right.
    titulo_ = new QWidget(this);
    titulo_->setObjectName(QStringLiteral("Titulo"));
    Pintar_Faixa(titulo_, Faixa::Titulo_Lista);
    // The event filter on the strip is what moves the window, since it has no title bar of its
    // own.
    titulo_->setCursor(Qt::SizeAllCursor);
    titulo_->installEventFilter(this);
    auto* barra = new QHBoxLayout(titulo_);
    barra->setContentsMargins(12, 6, 6, 6);
    auto* texto = new QLabel(Titulo_Prefabricados(tipo), titulo_);
    Definir_Texto(texto, Fonte_Sans(13, true), Qt::white);
    texto->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label lets mouse events through, so a press on the title text still reaches the strip's
    // filter and starts a drag.
    texto->setAttribute(Qt::WA_TransparentForMouseEvents);
    barra->addWidget(texto, 1);
    auto* fechar = Botao_Imagem(Desenhar_Botao(Imagem_Botao::Fechar, 24), QSize(22, 22),
                                QStringLiteral("Fechar"), titulo_, QStringLiteral("Fechar"));
    // Inside the multi-document area the frame is closed, which takes the list with it; on its own
    // the list closes itself.
    connect(fechar, &QToolButton::clicked, this, [this] {
        if (QWidget* m = Moldura(); m != this)
            m->close();
        else
            close();
    });
    barra->addWidget(fechar);
    principal->addWidget(titulo_);

    const QSize tamanho_imagem(180, 120);
    auto Item = [&](const Item_Prefabricado& item) {
        auto* caixa = new QWidget(this);
        auto* v = new QVBoxLayout(caixa);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(3);
        QPixmap imagem;
        // Joists are always drawn from their wire counts. Blocks and tiles use the data tree's
        // picture, scaled to fit 180 x 120 without changing its proportions, and only when that is
        // missing fall back to a sketch made from their size in cm.
        if (tipo == Tipo_Prefabricado::Vigotas)
            imagem = Desenhar_Vigota(item.Fios[0], item.Fios[1], item.Fios[2], tamanho_imagem.width(),
                                     tamanho_imagem.height());
        else if (const QImage peca = Imagem_Peca(tipo, item); !peca.isNull())
            imagem = QPixmap::fromImage(
                peca.scaled(tamanho_imagem, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // Without the data tree's picture, a sketch drawn here.
        else if (tipo == Tipo_Prefabricado::Abobadilhas)
            imagem = Desenhar_Abobadilha(item.Largura_cm, item.Altura_cm, tamanho_imagem.width(),
                                         tamanho_imagem.height());
        else
            imagem = Desenhar_Tijoleira(item.Largura_cm, item.Altura_cm, tamanho_imagem.width(),
                                        tamanho_imagem.height());
        auto* figura = new QLabel(caixa);
        figura->setPixmap(imagem);
        // The picture label is 4 px wider and taller than the picture area, and the caption below
        // it is given the same width so the two line up.
        figura->setFixedSize(tamanho_imagem + QSize(4, 4));
        figura->setAlignment(Qt::AlignCenter);
        Estilo_Moldura_Imagem(figura);
        auto* legenda = new QLabel(item.Legenda, caixa);
        legenda->setAlignment(Qt::AlignCenter);
        Estilo_Etiqueta(legenda);
        legenda->setFixedWidth(tamanho_imagem.width() + 4);
        for (QLabel* controlo : {figura, legenda}) {
            controlo->setToolTip(item.Dica);
            controlo->setCursor(Qt::PointingHandCursor);
            // The item number is stored on both controls; eventFilter reads it back on release to
            // know which item was clicked.
            controlo->setProperty("orvalis_item", item.Numero);
            controlo->installEventFilter(this);
        }
        v->addWidget(figura);
        v->addWidget(legenda);
        return caixa;
    };

    const auto& itens = Itens_Prefabricados(tipo);
    auto* galeria = new QHBoxLayout;
    galeria->setContentsMargins(12, 4, 12, 4);
    galeria->setSpacing(12);
    if (tipo == Tipo_Prefabricado::Vigotas) {
        for (const auto& item : itens)
            galeria->addWidget(Item(item));
    } else {
        // One column per height group.
        for (std::size_t i = 0; i < itens.size(); i += 3) {
            auto* grupo = new QGroupBox(QStringLiteral("Altura %1 mm").arg(itens[i].Altura_Grupo), this);
            grupo->setFont(Fonte_Sans(9, true));
            auto* coluna = new QVBoxLayout(grupo);
            coluna->setSpacing(8);
            // The k < size test lets a last group of fewer than three items still show.
            for (std::size_t k = i; k < i + 3 && k < itens.size(); ++k)
                coluna->addWidget(Item(itens[k]));
            galeria->addWidget(grupo);
        }
    }
    principal->addLayout(galeria);
    // A fixed gallery: the window keeps its size when the child windows are arranged.
    titulo_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The size is fixed from the finished layout; TMainForm::Ladrilhar leaves any window whose
    // minimum size equals its maximum where it is.
    setFixedSize(sizeHint());
}

QWidget* TLista_Prefabricados::Moldura() {
    QWidget* p = parentWidget();
    // Matching the class by name finds the multi-document frame the list was added to; a list
    // shown on its own moves itself.
    if (p != nullptr && p->inherits("QMdiSubWindow")) return p;
    return this;
}

bool TLista_Prefabricados::eventFilter(QObject* objecto, QEvent* evento) {
    if (objecto == titulo_) {
        // The cast is only read inside the three mouse cases below.
        auto* rato = static_cast<QMouseEvent*>(evento);
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
            if (rato->button() == Qt::LeftButton) {
                a_arrastar_ = true;
                // The offset between the cursor and the frame's corner is kept for the whole drag:
                // frame at (100, 50) and a press at (130, 60) give (30, 10), so a cursor moved to
                // (200, 90) puts the frame at (170, 80).
                arrasto_ = rato->globalPosition().toPoint() - Moldura()->pos();
                // The press is consumed, so the strip itself never sees it.
                return true;
            }
            break;
        case QEvent::MouseMove:
            if (a_arrastar_) {
                Moldura()->move(rato->globalPosition().toPoint() - arrasto_);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            // The release ends the drag but is still passed on.
            a_arrastar_ = false;
            break;
        default:
            break;
        }
        return QWidget::eventFilter(objecto, evento);
    }
    // Only controls that were given an item number react; any other watched object falls through
    // to the default handling.
    if (evento->type() == QEvent::MouseButtonRelease) {
        const QVariant numero = objecto->property("orvalis_item");
        auto* rato = static_cast<QMouseEvent*>(evento);
        if (numero.isValid() && rato->button() == Qt::LeftButton) {
            emit Item_Escolhido(numero.toInt());
            return true;
        }
    }
    return QWidget::eventFilter(objecto, evento);
}

} // namespace orvalis
