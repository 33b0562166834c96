/*
 * Provides a proxy style that makes a menu's items at least a given size and sets its small icons
 * to a given side. Also provides the check of whether the computer is on line, which asks Qt's
 * network information for reachability.
 */
#include "ui/Menus_Principal.hpp"

#include "ui/Main.hpp"

#include <QAction>
#include <QMenu>
#include <QNetworkInformation>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace orvalis {
namespace {

// Menu items of a fixed size (at least), with icons of a given side.
class Estilo_Menu : public QProxyStyle {
public:
    Estilo_Menu(QSize item, int icone) : item_(item), icone_(icone) {}

    QSize sizeFromContents(ContentsType tipo, const QStyleOption* opcao, const QSize& tamanho,
                           const QWidget* w) const override {
        QSize r = QProxyStyle::sizeFromContents(tipo, opcao, tamanho, w);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(opcao);
        // Separators keep their natural size. With item 200 x 30, a natural 120 x 22 becomes 200 x
        // 30, and a natural 300 x 22 becomes 300 x 30.
        if (tipo == CT_MenuItem && item != nullptr && item->menuItemType != QStyleOptionMenuItem::Separator)
            r = r.expandedTo(item_);
        return r;
    }
    int pixelMetric(PixelMetric m, const QStyleOption* opcao, const QWidget* w) const override {
        if (m == PM_SmallIconSize) return icone_;
        return QProxyStyle::pixelMetric(m, opcao, w);
    }

private:
    QSize item_;
    int icone_;
};

} // namespace

void Dimensionar_Itens(QMenu* menu, QSize item, int icone) {
    auto* estilo = new Estilo_Menu(item, icone);
    // setStyle does not take ownership, so the style is parented to the menu and deleted with it.
    estilo->setParent(menu);
    menu->setStyle(estilo);
}

bool Computador_Em_Linha() {
    // The backend is loaded once, on the first call, and a failed load is never retried.
    static const bool carregado =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    if (!carregado) return false;
    const QNetworkInformation* info = QNetworkInformation::instance();
    // Any reachability other than Online counts as off line, including Unknown, Local and Site.
    return info != nullptr && info->reachability() == QNetworkInformation::Reachability::Online;
}

} // namespace orvalis
