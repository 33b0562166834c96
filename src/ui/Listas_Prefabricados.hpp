#pragma once
// The precast list windows of the main window: "Lista de Vigotas", "Lista de Abobadilhas" and
// "Lista de Tijoleiras". Each is a child window without a title bar: a title picture that moves
// the window when dragged, a close picture, and a gallery of item pictures with a caption panel
// under each. A click on a picture or caption chooses that item (its number, from 1).
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

namespace orvalis {

enum class Tipo_Prefabricado { Vigotas, Abobadilhas, Tijoleiras };

// One item of a gallery.
struct Item_Prefabricado {
    int Numero = 0;       // the number the item's controls hold, from 1
    QString Legenda;      // caption panel
    QString Dica;         // hint of the picture
    int Altura_Grupo = 0; // blocks and tiles: height of the group (mm); 0 for joists
    int Largura_cm = 0, Altura_cm = 0;
    int Fios[3] = {0, 0, 0}; // joists: wires at the top, middle and foot
};

// Window title and the items of each gallery, in the order they are shown.
QString Titulo_Prefabricados(Tipo_Prefabricado tipo);
const std::vector<Item_Prefabricado>& Itens_Prefabricados(Tipo_Prefabricado tipo);

// The picture of a block or tile from the data tree ("Tijoleiras_B/" or "Tijoleiras_c/" and the
// item's caption); null when it is missing, and for the joists, which the window draws itself.
QImage Imagem_Peca(Tipo_Prefabricado tipo, const Item_Prefabricado& item);

class TLista_Prefabricados : public QWidget {
    Q_OBJECT
public:
    explicit TLista_Prefabricados(Tipo_Prefabricado tipo, QWidget* pai = nullptr);

    Tipo_Prefabricado Tipo() const { return tipo_; }

signals:
    // An item picture or caption was clicked.
    void Item_Escolhido(int numero);

protected:
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    // The window that moves when the title picture is dragged: the frame of the child window
    // when there is one.
    QWidget* Moldura();

    Tipo_Prefabricado tipo_;
    QWidget* titulo_ = nullptr;
    QPoint arrasto_;
    bool a_arrastar_ = false;
};

} // namespace orvalis
