#pragma once
// The type information window ("Informação do Pavimento "): the data of one floor type of the
// catalogue (name, concrete and steel, height, sheet, weights, concrete volume, resistances and
// stiffness) with its section picture. A double click on the picture prints the type's one-page
// summary with its picture and profile, the print picture prints its data sheet, and the profile
// picture opens the profile viewer. No title bar: the top band drags it, a picture closes it.
#include "catalogue/TPavimento.hpp"

#include <QDialog>

class QLabel;

namespace orvalis {

class TPavimentos_Impressao : public QDialog {
    Q_OBJECT
public:
    explicit TPavimentos_Impressao(const TPavimento& tipo, QWidget* pai = nullptr);

    const TPavimento& Tipo() const { return tipo_; }

    void Imprimir_Perfil(); // the one-page summary (double click on the picture)
    void Imprimir_Ficha();  // the data sheet (print picture)
    void Ampliar_Perfil();  // the profile viewer

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    void Fechar();

    TPavimento tipo_;
    QLabel* topo_ = nullptr;
    QLabel* imagem_ = nullptr;
    QLabel* perfil_ = nullptr;
    QPoint arrasto_;
    bool a_arrastar_ = false;
    bool mostrada_ = false;
};

} // namespace orvalis
