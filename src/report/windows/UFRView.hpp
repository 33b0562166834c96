#pragma once
// The report viewer: the modal window in which a built report is seen page by page on a white
// sheet with millimetre rulers, zoomed by buttons, keys or a dragged rectangle, scrolled, picked
// from a column of thumbnails, drawn in black and white or with its pictures in full definition,
// saved and opened as a report script, printed and exported. What it decides lives in
// Modelo_Visor_Reporte; this window forwards its events there and shows the result. One timer
// redraws when something changed, so several changes in a row cost one drawing.
#include "report/Modelo_Visor_Reporte.hpp"

#include <QDialog>
#include <filesystem>
#include <functional>

class QAction;
class QLabel;
class QScrollBar;
class QSplitter;
class QTimer;
class QToolButton;

namespace orvalis {

class Area_Pagina_Visor;
class Miniaturas_Visor;
class Regua_Visor;

class TFRView : public QDialog {
    Q_OBJECT
public:
    explicit TFRView(TReporte& reporte, QWidget* pai = nullptr);
    ~TFRView() override;

    Modelo_Visor_Reporte& Modelo() { return modelo_; }
    Area_Pagina_Visor* Area() const { return area_; }
    Miniaturas_Visor* Lista() const { return lista_; }

    // Reads a report script into the report and shows its first page; a damaged script shows the
    // message naming its line and keeps the pages read before it. A missing file does nothing.
    void Abrir_Ficheiro(const std::filesystem::path& ficheiro);
    // Saves the report as a script; a failure shows its message and leaves any old file whole.
    void Guardar_Ficheiro(const std::filesystem::path& ficheiro);

    // The file dialogs, replaceable (tests answer them without a window). They return an empty
    // path when the user gives up.
    std::function<std::filesystem::path(QWidget*)> Pedir_Abrir;
    std::function<std::filesystem::path(QWidget*)> Pedir_Guardar;

    // One tick of the redraw timer: the layout, rulers and page are redrawn when something asked.
    void Tique();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    void Criar_Barra();
    void Criar_Corpo();
    void Mostrar_Relatorio();
    void Calcular();
    void Actualizar_Zoom();
    bool Tecla_Zoom(QKeyEvent* evento);
    void Coluna_Movida(int largura);
    void Rectangulo_Largado(int x0, int y0, int x1, int y1);
    void Rodar(int oitavos_x, int oitavos_y, bool ctrl);

    TReporte& reporte_;
    Modelo_Visor_Reporte modelo_;
    QSplitter* divisor_ = nullptr;
    QWidget* lateral_ = nullptr;
    Miniaturas_Visor* lista_ = nullptr;
    Area_Pagina_Visor* area_ = nullptr;
    Regua_Visor* regua_h_ = nullptr;
    Regua_Visor* regua_v_ = nullptr;
    QScrollBar* barra_h_ = nullptr;
    QScrollBar* barra_v_ = nullptr;
    QLabel* painel_cursor_ = nullptr;
    QLabel* painel_zoom_ = nullptr;
    QAction* miniaturas_ = nullptr;
    QAction* alta_def_ = nullptr;
    QAction* preto_branco_ = nullptr;
    QToolButton* botao_miniaturas_ = nullptr;
    QTimer* relogio_ = nullptr;
    int resto_zoom_ = 0; // parts of a wheel notch (touchpads) not yet turned into a zoom step
};

} // namespace orvalis
