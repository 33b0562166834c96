/*
 * Builds the slab editor's "Dados" menu from a list of item descriptions. Each item becomes a
 * QWidgetAction whose default widget is a row painted by the program. Clicking the row hides the
 * menu and triggers the action, and the action runs the item's callback. Items without a callback
 * get a disabled action, and their row carries the unavailable hint as its tooltip.
 */
#include "ui/Menu_Dados_Laje.hpp"

#include "ui/Estilo_Janelas.hpp"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWidgetAction>

namespace orvalis {
namespace {

class Item_Menu_Dados : public QWidget {
public:
    Item_Menu_Dados(const QString& legenda, const QString& sigla, QWidget* pai)
        : QWidget(pai), legenda_(legenda), sigla_(sigla) {
        setFixedSize(250, 56);
        setMouseTracking(true);
        setAttribute(Qt::WA_Hover, true);
    }
    std::function<void()> Ao_Clicar;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        const bool activo = isEnabled();
        // The hover colours only apply to an enabled row, so a disabled item never lights up under
        // the mouse.
        const bool sobre = activo && underMouse();
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, sobre ? QColor(214, 230, 245) : QColor(250, 250, 250));
        g.setColorAt(1, sobre ? QColor(170, 200, 230) : QColor(226, 226, 226));
        p.fillRect(rect(), g);
        p.setPen(QColor(190, 190, 190));
        p.drawLine(0, height() - 1, width(), height() - 1);
        // The item's badge, then its caption.
        const QRect marca(10, 10, 36, 36);
        p.setPen(Qt::NoPen);
        p.setBrush(activo ? Cor_Janela::Azul_Escuro : QColor(160, 160, 160));
        p.drawRoundedRect(marca, 6, 6);
        p.setFont(Fonte_Janela_Pixeis("Verdana", 12, true));
        p.setPen(Qt::white);
        p.drawText(marca, Qt::AlignCenter, sigla_);
        p.setFont(Fonte_Janela_Pixeis("Verdana", 13, true));
        p.setPen(activo ? QColor(20, 20, 20) : QColor(150, 150, 150));
        p.drawText(QRect(58, 0, width() - 62, height()), Qt::AlignVCenter | Qt::AlignLeft, legenda_);
    }
    // The click counts only when released inside the row, so a press dragged off the row does
    // nothing. It also does nothing when no Ao_Clicar was set.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (isEnabled() && rect().contains(e->position().toPoint()) && Ao_Clicar) Ao_Clicar();
    }
    // paintEvent reads underMouse(), so the row is repainted on entering and leaving to move the
    // hover gradient with the mouse.
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }

private:
    QString legenda_, sigla_;
};

} // namespace

QMenu* Criar_Menu_Dados(const std::vector<Item_Dados>& itens, const QString& dica_indisponivel,
                        QWidget* pai) {
    auto* menu = new QMenu(pai);
    menu->setObjectName(QStringLiteral("Menu_Dados"));
    for (const Item_Dados& i : itens) {
        auto* accao = new QWidgetAction(menu);
        accao->setObjectName(QLatin1String(i.Nome));
        accao->setText(i.Accao_Texto);
        auto* w = new Item_Menu_Dados(i.Legenda, i.Sigla, menu);
        // The row handles the click itself, so it closes the menu before triggering the action,
        // and the callback then runs with the menu already gone.
        w->Ao_Clicar = [accao, menu] {
            menu->hide();
            accao->trigger();
        };
        accao->setDefaultWidget(w);
        if (i.Accao) {
            // The menu is the connection's context, so the callback is disconnected once the menu
            // is destroyed.
            QObject::connect(accao, &QAction::triggered, menu, i.Accao);
        } else {
            accao->setEnabled(false);
            w->setToolTip(dica_indisponivel);
        }
        menu->addAction(accao);
    }
    return menu;
}

} // namespace orvalis
