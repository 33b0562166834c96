#pragma once
// The small about box of the report viewer, opened from its mark; it closes by itself on the
// fourth tick of its one-second timer (or at once when clicked).
#include <QDialog>

namespace orvalis {

class TForm_RepAbout : public QDialog {
    Q_OBJECT
public:
    explicit TForm_RepAbout(QWidget* pai = nullptr);
    void Tique();
    int Tiques() const { return tiques_; }

protected:
    void mousePressEvent(QMouseEvent* evento) override;

private:
    int tiques_ = 0;
};

} // namespace orvalis
