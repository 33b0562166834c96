#pragma once
// The deck profile viewer ("Perfil", "Tarsa "): the profile drawing as large as the screen
// allows (at most 1206 x 920, centred), with the sheet thickness it was opened for. It has no
// title bar: holding a button over the picture drags it, releasing the button there closes it,
// and so does its close picture.
#include <QDialog>
#include <QString>

class QLabel;

namespace orvalis {

class TPavimentos_Ver : public QDialog {
    Q_OBJECT
public:
    // espessura: the sheet thickness as the type's text (ESPCHAPA, Windows-1252).
    explicit TPavimentos_Ver(const std::string& espessura, QWidget* pai = nullptr);

    QString Texto_Espessura() const;

    // Where the viewer goes on a screen of this size: at (1, 1) filling it, then centred and cut
    // to 1206 wide and 920 high on larger screens.
    static QRect Lugar_No_Ecra(const QRect& ecra);

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Fechar();

    QLabel* imagem_ = nullptr;
    QLabel* espessura_ = nullptr;
    QPoint arrasto_;
    bool mostrada_ = false;
};

} // namespace orvalis
