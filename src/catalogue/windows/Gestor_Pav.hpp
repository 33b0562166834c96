#pragma once
// The calculation manager ("Gestor de Cálculo"): the modal window in which the user picks the
// floor type of the slab being edited. It reads the manufacturer's catalogue, searches it for the
// slab under the filters stored in the slab's record, draws every shown type as a strip of result
// cards, and hands the record back with the chosen type ("Escolher"). From the highlighted type it
// prints the design summary, opens the type's data and its diagrams; "Informações" and
// "Descritiva" open their notes in the document editor (TEditor_Documento). What the window shows
// and writes is the model's (Modelo_Gestor_Calculo); the window draws it.
#include "catalogue/Geometria_Gestor.hpp"
#include "catalogue/Gestor_Calculo.hpp"
#include "ui/Janela_Edicao.hpp"

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;

namespace orvalis {

class Painel_Filtros;
class Vista_Cartoes;
class Vista_Tabela_Solucoes;
struct Pedido_Documento;

class TGestor_Calculo : public Janela_Edicao {
    Q_OBJECT
public:
    // laje: the copy of the slab record to work on. The catalogue is the current manufacturer's
    // (the settings' catalogue file); when it cannot be read the list is empty, in the no-solution
    // state, and the user is told when the window shows.
    explicit TGestor_Calculo(const Registo_Laje& laje, QWidget* pai = nullptr);
    ~TGestor_Calculo() override;

    // The record the window leaves: with the chosen type and Aceite set after "Escolher".
    const Registo_Laje& Registo() const { return modelo_->Registo(); }
    bool Escolhido() const { return Registo().Aceite != 0; }
    const Modelo_Gestor_Calculo& Modelo() const { return *modelo_; }
    // Why the catalogue could not be used (missing, damaged, ...), shown when the window opens;
    // empty when it was read.
    const QString& Mensagem_Catalogo() const { return falta_catalogo_; }
    Vista_Cartoes* Vista() const { return vista_; }
    Vista_Tabela_Solucoes* Tabela() const { return tabela_; }
    // The compact table of the results instead of the cards (and back); the highlighted type stays.
    void Mostrar_Tabela(bool tabela);
    bool Tabela_Visivel() const;
    Painel_Filtros* Filtros() const { return filtros_; }
    // The filter panel's column beside the list.
    QScrollArea* Coluna_Filtros() const { return coluna_filtros_; }

    // Sizes and places the window in a screen's available area (the window manager's frame
    // around it given): the window opens so in the screen of its parent, the frame taken as the
    // main window's (at least a usual frame).
    Disposicao_Gestor Dispor(const Caixa_Gestor& area_disponivel, const Margens_Gestor& moldura);

    // The question asked on leaving after a click ("Escolher o tipo X e sair?"); returns the
    // dialog's answer (6 Yes, 7 No, 2 Cancel). Tests give their own.
    void Definir_Pergunta(std::function<int(const QString& titulo, const QString& texto)> pergunta);
    // The project file the slab belongs to (none for a project never saved): its memo
    // ("Descritiva") is kept beside it.
    void Definir_Ficheiro_Projecto(const std::filesystem::path& ficheiro) { ficheiro_projecto_ = ficheiro; }
    // The project's own memo, which "Descritiva" opens (made from the program's template at first).
    std::filesystem::path Memoria() const;

    // The window's actions.
    void Clicar_Item(int posicao);
    void Duplo_Clique_Item(int posicao);
    void Escolher();
    void Sair(); // the close picture, " Sair" and the window's close box
    void Mudar_Tipo_Laje(int indice);
    void Imprimir();
    void Abrir_Diagramas(); // "Diagramas" and a double click
    void Abrir_Dinamica();  // "Ver Dinâmica ...": the dynamics variant, on the comfort chart
    void Abrir_Informacoes();
    void Abrir_Descritiva();
    void Ver_Dados_Laje();

    // The request that prints the design summary of the highlighted type under the window's
    // filters and deflection limit; `registo` receives the record it points to.
    Pedido_Documento Pedido_Impressao(Registo_Laje& registo) const;

protected:
    void Ao_Pedir_Saida() override { Sair(); }
    void Ao_Mostrar() override;
    void reject() override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    void Construir();
    void Mostrar_Estado();
    void Depois_Da_Pesquisa();
    void Dispor_No_Ecra(QWidget* pai);
    void Abrir_Documento(const QString& caminho, const QString& titulo);
    void Editar_Documento(const std::filesystem::path& caminho, const QString& titulo);
    void Abrir_Diagramas_Tipo(bool dinamica);

    std::unique_ptr<Modelo_Gestor_Calculo> modelo_;
    std::function<int(const QString&, const QString&)> pergunta_;
    QString falta_catalogo_; // the message to give when the window shows
    std::filesystem::path ficheiro_projecto_;
    QStackedWidget* vistas_ = nullptr;
    Vista_Cartoes* vista_ = nullptr;
    Vista_Tabela_Solucoes* tabela_ = nullptr;
    bool tabela_em_dia_ = false; // the table shows the last search
    QPushButton* alternar_vista_ = nullptr;
    Painel_Filtros* filtros_ = nullptr;
    QScrollArea* coluna_filtros_ = nullptr;
    QComboBox* tipo_laje_ = nullptr;
    QComboBox* metodo_ = nullptr;
    QCheckBox* escorada_ = nullptr;
    QPushButton* escolher_ = nullptr;
    QPushButton* diagramas_ = nullptr;
    QPushButton* informacoes_ = nullptr;
    QPushButton* impressoes_ = nullptr; // kept hidden: its state says whether printing applies
    QToolButton* imagem_impressoes_ = nullptr;
    QPoint arrasto_;
    bool a_arrastar_ = false;
};

} // namespace orvalis
