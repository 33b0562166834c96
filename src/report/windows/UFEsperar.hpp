#pragma once
// The busy window a report writer shows while it builds its pages: two lines of text and a spinner
// that turns one step a second; the pointer is the wait cursor while it is up.
#include <QDialog>

class QLabel;
class QTimer;

namespace orvalis {

class TFEsperar : public QDialog {
    Q_OBJECT
public:
    explicit TFEsperar(QWidget* pai = nullptr);
    ~TFEsperar() override;

    // Shows the window at once (painted before the caller goes on with its work).
    void Mostrar();
    void Fechar();
    // One step of the spinner (its one-second timer calls it).
    void Tique();
    QString Rodizio_Actual() const;

private:
    QLabel* rodizio_;
    QTimer* relogio_;
    int tiques_ = 0;
    bool cursor_ = false;
};

} // namespace orvalis
