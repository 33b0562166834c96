#pragma once
// The slab editor ("Gestor de laje"): the child window of one slab project inside the main
// window. Its controller owns the project (record, file, editing windows, saving, cloning, the
// closing rules); the window shows it on six pages (set-up, slab shape, geometry, loads, chosen
// slab type, results) with the side bar, the "Dados" menu and the title picture, rolls up and
// down, and answers the main window's requests through the window coordinator: the open request
// when first shown, the close and save requests on its one-second timer while it is the active
// child.
#include "ui/Controlador_Laje.hpp"
#include "ui/Dialogos_Laje.hpp"

#include <QString>
#include <QWidget>
#include <memory>

class QButtonGroup;
class QLabel;
class QTabWidget;
class QTimer;
class QToolButton;

namespace orvalis {

class Coordenador_Janelas;
class Painel_Resultados;
class Pagina_Setup_Laje;
class Pagina_Forma_Laje;
class Pagina_Geometria_Laje;
class Pagina_Cargas_Laje;
class Pagina_Dimensionamento_Laje;
class Pagina_Resultados_Laje;

// The pages of the notebook.
enum Pagina_Laje_Indice {
    Separador_Setup = 0,
    Separador_Forma,
    Separador_Geometria,
    Separador_Cargas,
    Separador_Dimensionamento,
    Separador_Resultados
};

class TForm_NovaLaje : public QWidget {
    Q_OBJECT
public:
    // registo: the working copy the window starts from (a new record, or the record a file or the
    // clone is read into when the window is shown, as the coordinator's open request says);
    // rotulo_caminho: the text of the path label; coordenador: the process's when none is given.
    TForm_NovaLaje(const Registo_Laje& registo, const QString& rotulo_caminho, QWidget* pai = nullptr,
                   Coordenador_Janelas* coordenador = nullptr);
    ~TForm_NovaLaje() override;

    const Registo_Laje& Registo() const { return controlador_->Registo(); }
    const Estado_Edicao_Laje& Estado() const { return controlador_->Estado(); }
    // "Nil" until the project is opened or saved.
    std::string Nome_Ficheiro() const { return controlador_->Nome_Ficheiro(); }
    int Numero_Fabricante() const { return controlador_->Numero_Fabricante(); }
    QString Texto_Caminho() const;
    QTabWidget* Paginas() const { return paginas_; }
    Painel_Resultados* Resultados() const;
    bool Enrolada() const { return enrolada_; }

    void Definir_Dialogos(std::unique_ptr<Dialogos_Laje> dialogos);

    // The editor's actions (the side bar, the "Dados" menu, the page labels call these).
    void Abrir_Dados_Informativos();
    void Abrir_Dados_Geometricos();
    void Abrir_Cargas();
    void Abrir_Lista_Paineis();
    void Abrir_Calculo(); // the calculation manager; page 4 shows the chosen type
    void Criar_Clone_Laje();
    bool Guardar();          // save (asks for a path when needed); true when written
    bool Guardar_Como();     // save under another name, which the window then belongs to
    void Guardar_E_Fechar(); // save, then close when it was written
    // Every way of closing the window (the band's "X", the close box, "Fechar" of the main
    // window): asks "Guardar as alterações?" when the project has unsaved changes; "Sim" saves
    // first, "Não" drops them, "Cancelar" (or a save given up) keeps the window.
    void Pedir_Fecho();
    // For the main window closing every slab window at once: asks and saves as Pedir_Fecho does,
    // without closing; true when the window may close. Fechar_Ja then closes it without a fade.
    bool Preparar_Fecho();
    void Fechar_Ja();
    void Enrolar();    // "^^"
    void Desenrolar(); // "VV"
    void Mostrar_Pagina(int pagina);
    void Actualizar_Paginas();

    // What the one-second timer does: the main window's close and save requests, answered only by
    // the active slab window.
    void Verificar_Pedidos();
    // What showing the window does the first time: the open request of the main window. A window
    // left with nothing to show (the file could not be read, the user gave up choosing one, or it
    // is already open in another editor) closes.
    void Ao_Mostrar();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    QWidget* Criar_Titulo();
    QWidget* Criar_Barra_Lateral();
    QWidget* Criar_Barra_Caminho(const QString& rotulo_caminho);

    void Calcular_Resultados();
    void Imprimir_Dimensionamento();
    void Fechar_Agora();
    bool E_Activa() const;
    QWidget* Moldura() const; // the MDI sub-window holding the editor, or the editor itself
    void Passo_Rolar();

    Controlador_Laje* controlador_ = nullptr;
    bool mostrada_ = false;
    bool fechar_ = false;
    bool a_perguntar_ = false; // the closing question (or its save) is open
    bool enrolada_ = false;
    int sentido_rolar_ = 0; // -1 rolling up, +1 rolling down
    QPoint arrasto_;
    bool a_arrastar_ = false;

    QWidget* titulo_ = nullptr;
    QLabel* titulo_texto_ = nullptr;
    QToolButton* botao_enrolar_ = nullptr;
    QToolButton* imprimir_ = nullptr;
    QToolButton* botao_desenrolar_ = nullptr;
    QLabel* caminho_ = nullptr;
    QWidget* corpo_ = nullptr; // side bar and pages
    QTabWidget* paginas_ = nullptr;
    QButtonGroup* lateral_ = nullptr;
    QTimer* relogio_ = nullptr;
    QTimer* rolar_ = nullptr;

    Pagina_Setup_Laje* pagina_setup_ = nullptr;
    Pagina_Forma_Laje* pagina_forma_ = nullptr;
    Pagina_Geometria_Laje* pagina_geometria_ = nullptr;
    Pagina_Cargas_Laje* pagina_cargas_ = nullptr;
    Pagina_Dimensionamento_Laje* pagina_dimensionamento_ = nullptr;
    Pagina_Resultados_Laje* pagina_resultados_ = nullptr;
};

} // namespace orvalis
