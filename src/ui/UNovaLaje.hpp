#pragma once
// The slab editor ("Gestor de laje"): the child window of one slab project inside the main
// window. It owns the working copy of the project record, shows it on six pages (set-up, slab
// shape, geometry, loads, chosen slab type, results), opens the editing windows on copies of the
// record and takes them back by their rules, and opens, saves and clones project files.
//
// It coordinates with the main window through the flags of the global settings: it reads the
// open requests (a project file, the clone) when first shown, answers the close and save requests
// on its one-second timer while it is the active child, sets Clone_Pendente after writing a clone,
// and keeps Laje_Aberta and Contador_Lajes.
#include "analysis/U_Dim.hpp"
#include "catalogue/TPavimento.hpp"
#include "core/Gestor_Laje.hpp"
#include "core/Projecto_Record.hpp"

#include <QImage>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>

class QLabel;
class QMenu;
class QTabWidget;
class QTimer;
class QToolButton;
class QButtonGroup;

namespace orvalis {

class Painel_Resultados;
class Rotulo_Accao;

// The file dialogs and questions of the editor (replaced in tests and batch runs).
class Dialogos_Laje : public Interface_Gravacao {
public:
    // Open dialog (title Titulo_Abrir_Laje, filter Filtro_Abrir_Laje); nothing when cancelled.
    virtual std::optional<std::filesystem::path>
    Escolher_Abrir(const std::filesystem::path& pasta_inicial) = 0;
    // A message (an error reading or writing a file).
    virtual void Avisar(const QString& titulo, const QString& mensagem) = 0;
};

// The pages of the notebook.
enum Pagina_Laje {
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
    // clone is read into when the window is shown, by the flags of the global settings);
    // rotulo_caminho: the text of the path label.
    TForm_NovaLaje(const Registo_Laje& registo, const QString& rotulo_caminho, QWidget* pai = nullptr);
    ~TForm_NovaLaje() override;

    const Registo_Laje& Registo() const { return registo_; }
    const Estado_Edicao_Laje& Estado() const { return estado_; }
    // "Nil" until the project is opened or saved.
    std::string Nome_Ficheiro() const { return ficheiro_.Nome_Actual(); }
    int Numero_Fabricante() const { return numero_fabricante_; }
    QString Texto_Caminho() const;
    QTabWidget* Paginas() const { return paginas_; }
    Painel_Resultados* Resultados() const { return resultados_; }
    bool Enrolada() const { return enrolada_; }

    void Definir_Dialogos(std::unique_ptr<Dialogos_Laje> dialogos);

    // The editor's actions (the side bar, the "Dados" menu, the page labels call these).
    void Abrir_Dados_Informativos();
    void Abrir_Dados_Geometricos();
    void Abrir_Lista_Paineis();
    void Criar_Clone_Laje();
    bool Guardar();          // save (asks for a path when needed); true when written
    void Guardar_Como();     // save under another name
    void Guardar_E_Fechar(); // save, then close when it was written
    void Enrolar();          // "^^"
    void Desenrolar();       // "VV"
    void Mostrar_Pagina(int pagina);
    void Actualizar_Paginas();

    // What the one-second timer does: the main window's close and save requests, answered only by
    // the active slab window.
    void Verificar_Pedidos();
    // What showing the window does the first time: the open requests of the main window.
    void Ao_Mostrar();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    QWidget* Criar_Titulo();
    QWidget* Criar_Barra_Lateral();
    QMenu* Criar_Menu_Dados();
    QWidget* Criar_Pagina_Setup();
    QWidget* Criar_Pagina_Forma();
    QWidget* Criar_Pagina_Geometria();
    QWidget* Criar_Pagina_Cargas();
    QWidget* Criar_Pagina_Dimensionamento();
    QWidget* Criar_Pagina_Resultados();

    void Registo_Substituido(); // after opening a file or the clone
    void Carregar_Imagens();
    void Calcular_Resultados();
    void Pedir_Fecho();
    void Fechar_Agora();
    bool E_Activa() const;
    QWidget* Moldura() const; // the MDI sub-window holding the editor, or the editor itself
    void Passo_Rolar();

    Registo_Laje registo_;
    Estado_Edicao_Laje estado_;
    Estado_Ficheiro_Laje ficheiro_;
    std::unique_ptr<Dialogos_Laje> dialogos_;
    std::unique_ptr<TDimObject> dim_;
    std::unique_ptr<TPavimento> tipo_;
    int numero_fabricante_ = 1;
    std::string fabricante_curto_; // Windows-1252
    int linha_lista_ = 0, coluna_lista_ = 0;
    std::int32_t codigo_lista_ = 101;
    bool mostrada_ = false;
    bool fechar_ = false;
    bool enrolada_ = false;
    int sentido_rolar_ = 0; // -1 rolling up, +1 rolling down
    QPoint arrasto_;
    bool a_arrastar_ = false;

    QImage imagem_forma_, imagem_tipo_;

    QWidget* titulo_ = nullptr;
    QLabel* titulo_texto_ = nullptr;
    QToolButton* botao_enrolar_ = nullptr;
    QToolButton* botao_desenrolar_ = nullptr;
    QLabel* caminho_ = nullptr;
    QWidget* corpo_ = nullptr; // side bar and pages
    QTabWidget* paginas_ = nullptr;
    QButtonGroup* lateral_ = nullptr;
    QTimer* relogio_ = nullptr;
    QTimer* rolar_ = nullptr;
    Painel_Resultados* resultados_ = nullptr;

    // Page widgets refreshed from the record.
    QLabel* setup_textos_[3] = {};
    QButtonGroup* setup_classes_[3] = {};
    QLabel* forma_imagem_ = nullptr;
    QLabel* forma_nome_ = nullptr;
    QLabel* geometria_[8] = {};
    QLabel* geometria_rotulo_l2_ = nullptr;
    QLabel* cargas_[2][8] = {};
    QLabel* cargas_titulo_tramo2_ = nullptr;
    QLabel* dim_imagem_ = nullptr;
    QLabel* dim_textos_[5] = {};
};

} // namespace orvalis
