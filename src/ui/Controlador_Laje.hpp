#pragma once
// What a slab editor does with its project, apart from showing it: it owns the working copy of the
// record and its file, answers the main window's open requests when the window is first shown,
// opens the editing windows on copies of the record and takes them back by their rules, saves,
// clones, and decides what closing the window means (nothing to ask, or the save question).
#include "analysis/Resumo_Resultados.hpp"
#include "analysis/U_Dim.hpp"
#include "catalogue/TPavimento.hpp"
#include "core/Gestor_Laje.hpp"
#include "core/Projecto_Record.hpp"
#include "ui/Dialogos_Laje.hpp"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <array>
#include <memory>

class QWidget;

namespace orvalis {

class Coordenador_Janelas;

class Controlador_Laje : public QObject {
    Q_OBJECT
public:
    // janela: the editor (parent of the dialogs and editing windows, and the window the
    // coordinator knows it by).
    Controlador_Laje(const Registo_Laje& registo, Coordenador_Janelas& coordenador, QWidget* janela);
    ~Controlador_Laje() override;

    const Registo_Laje& Registo() const { return registo_; }
    const Estado_Edicao_Laje& Estado() const { return estado_; }
    std::string Nome_Ficheiro() const { return ficheiro_.Nome_Actual(); }
    int Numero_Fabricante() const { return numero_fabricante_; }
    const QImage& Imagem_Forma() const { return imagem_forma_; }
    const QImage& Imagem_Tipo() const { return imagem_tipo_; }
    Coordenador_Janelas& Coordenador() const { return coordenador_; }

    void Definir_Dialogos(std::unique_ptr<Dialogos_Laje> dialogos);

    // The main window's open request, answered when the window is first shown: the clone file, or
    // a project file, the one the request names or else one the user picks. A project file opened
    // or saved goes to the top of the recent-projects list. False when the window has nothing to show: the
    // file could not be read (the user was told), or it is open in another editor, which is brought to the
    // front.
    bool Atender_Pedido_Abertura();

    // The editing windows. The information window and the slab-type list change the record only
    // when accepted (true then); the geometry window's copy is always taken back.
    bool Editar_Dados_Informativos();
    void Editar_Dados_Geometricos();
    // The loads manager of span 1 (which opens span 2's): taken back when accepted (always).
    bool Editar_Cargas();
    bool Escolher_Painel();
    // The calculation manager, on a copy of the record, with the settings switched to the slab's
    // manufacturer (whose catalogue it reads). The record comes back only when a type was chosen
    // (true then); the manufacturer number is restored afterwards, the paths stay the slab's.
    bool Calcular();

    bool Guardar(); // asks for a path when needed; true when written
    void Pedir_Guardar_Como();
    void Criar_Clone(); // writes the clone file and asks the main window to open it

    // What closing the window comes to: close at once (nothing unsaved, or "Não"), save and close
    // ("Sim"), or stay ("Cancelar"). A project with nothing unsaved is not asked about.
    Fecho_Laje Decidir_Fecho();
    // Readies the window to close: asks when the project has unsaved changes and saves on "Sim".
    // True when the window may close now; false when the user cancelled the question or the save
    // (its file dialog, the overwrite question) or the save failed (the user was told).
    bool Preparar_Fecho();

    // The design summary of the results page, for the record's chosen type.
    std::array<Painel_Resumo, 3> Resumo();
    QString Nome_Tipo() const;

signals:
    // The record changed as a whole (opened, cloned, an editing window taken back): every page is
    // shown again.
    void Registo_Mudou();
    void Caminho_Mudou(const QString& texto);

private:
    void Registo_Substituido();
    void Carregar_Imagens();
    bool Abrir_Ficheiro_Pedido(const std::filesystem::path& dado); // empty: the user picks
    bool Abrir_Clone_Pedido();

    Registo_Laje registo_;
    Estado_Edicao_Laje estado_;
    Estado_Ficheiro_Laje ficheiro_;
    Coordenador_Janelas& coordenador_;
    QWidget* janela_;
    std::unique_ptr<Dialogos_Laje> dialogos_;
    std::unique_ptr<TDimObject> dim_;
    std::unique_ptr<TPavimento> tipo_;
    int numero_fabricante_ = 1;
    std::string fabricante_curto_; // Windows-1252
    int linha_lista_ = 0, coluna_lista_ = 0;
    std::int32_t codigo_lista_ = 101;
    QImage imagem_forma_, imagem_tipo_;
};

} // namespace orvalis
