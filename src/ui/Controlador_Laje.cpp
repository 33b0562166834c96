/*
 * Carries out a slab editor's project work around one working record. This covers opening through
 * the coordinator's requests, editing windows whose copies come back under Receber_Copia's rules,
 * and the calculation manager run with the manufacturer switched for its duration. It also covers
 * saving guarded against files other editors hold, cloning, and the close decision. Every path
 * that replaces the record as a whole goes through Registo_Substituido, which rebuilds the type,
 * list position and pictures before emitting Registo_Mudou. The coordinator is told when the
 * editor is created and destroyed, and of each file it opens or saves.
 */
#include "ui/Controlador_Laje.hpp"

#include "analysis/Codigos_Configuracao.hpp"
#include "analysis/windows/Paineis_Lista.hpp"
#include "catalogue/windows/Gestor_Pav.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/Ficheiro_Registo.hpp"
#include "core/UN_VarGlobal.hpp"
#include "loads/Validar_Cargas.hpp"
#include "loads/windows/UPesos_Sobrecargas.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Coordenador_Janelas.hpp"
#include "ui/Imagem_Empacotada.hpp"
#include "ui/UDadosGeometricos.hpp"
#include "ui/UDadosInformativos.hpp"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace orvalis {
namespace fs = std::filesystem;

namespace {
// Brings a slab editor to the front, inside the main window's area or on its own.
void Trazer_A_Frente(QWidget* editor) {
    // An editor inside the main window's area has a subwindow as its parent. That frame is
    // restored if minimized and made the active one, instead of acting on the editor itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(editor->parentWidget())) {
        if (sub->isMinimized()) sub->showNormal();
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
        return;
    }
    // A free-standing editor is raised and given focus as its own window.
    editor->raise();
    editor->activateWindow();
}

// The save dialog of an editor, refusing a file another editor holds: two windows saving the
// same file would each overwrite what the other wrote.
class Gravacao_Sem_Conflito : public Interface_Gravacao {
public:
    Gravacao_Sem_Conflito(Dialogos_Laje& dialogos, const Coordenador_Janelas& coordenador,
                          const QWidget* janela)
        : dialogos_(dialogos), coordenador_(coordenador), janela_(janela) {}

    // A chosen file that another editor has registered is refused. The user is warned, and no path
    // is returned in place of the choice.
    std::optional<fs::path> Escolher_Ficheiro(const fs::path& pasta) override {
        auto escolhido = dialogos_.Escolher_Ficheiro(pasta);
        if (escolhido && coordenador_.Editor_Do_Ficheiro(*escolhido, janela_) != nullptr) {
            dialogos_.Avisar(Qs(Titulo_Guardar_Laje),
                             QStringLiteral("O ficheiro %1 está aberto noutra janela de laje; feche-a ou "
                                            "escolha outro nome.")
                                 .arg(Qs(Caminho_Entre_Aspas(*escolhido))));
            return std::nullopt;
        }
        return escolhido;
    }
    // Questions, such as whether to overwrite, pass straight to the editor's own dialogs.
    int Perguntar(const Pedido_Dialogo& pedido) override { return dialogos_.Perguntar(pedido); }

private:
    Dialogos_Laje& dialogos_;
    const Coordenador_Janelas& coordenador_;
    const QWidget* janela_;
};
} // namespace

Controlador_Laje::Controlador_Laje(const Registo_Laje& registo, Coordenador_Janelas& coordenador,
                                   QWidget* janela)
    : QObject(janela), registo_(registo), ficheiro_(fs::path(Var_Global().Caminho_Trabalho)),
      coordenador_(coordenador), janela_(janela), dialogos_(Dialogos_Do_Utilizador(janela)),
      dim_(std::make_unique<TDimObject>()), tipo_(std::make_unique<TPavimento>(registo.Solucao_Textos)) {
    // The coordinator learns that a slab is open before anything else runs. The destructor
    // balances this with Laje_Fechada.
    coordenador_.Laje_Criada();
    numero_fabricante_ = registo_.Fabricante_Numero;
    fabricante_curto_ = Nome_Fabricante_Curto(registo_.Fabricante_Nome.Ver());
    // The slab-type list opens on the entry of the slab's own code.
    const Posicao_Lista pos = Posicao_Do_Codigo(registo_.Codigo_Configuracao);
    linha_lista_ = pos.Linha;
    coluna_lista_ = pos.Coluna;
    codigo_lista_ = registo_.Codigo_Configuracao;
    // Both pictures are read from the configured folders for the record's configuration code and
    // design texts.
    Carregar_Imagens();
}

Controlador_Laje::~Controlador_Laje() {
    // The editor is forgotten first, so later file lookups skip this window.
    coordenador_.Esquecer_Editor(janela_);
    coordenador_.Laje_Fechada();
}

void Controlador_Laje::Definir_Dialogos(std::unique_ptr<Dialogos_Laje> dialogos) {
    // A null replacement is ignored, so this call never leaves the controller without dialogs.
    if (dialogos) dialogos_ = std::move(dialogos);
}

void Controlador_Laje::Carregar_Imagens() {
    const Configuracao_Global& cfg = Var_Global();
    // imagem_forma_ comes from the list folder and the code text. imagem_tipo_ comes from the
    // picture named by the design texts in the print folder.
    imagem_forma_ = Ler_Imagem_Empacotada(
        Imagem_Laje_Painel(cfg.Caminho_Lista, registo_.Codigo_Configuracao_Texto.Utf8()));
    imagem_tipo_ = Ler_Imagem_Empacotada(Textos_Dimensionamento(registo_, cfg.Caminho_Impressao).Imagem);
}

void Controlador_Laje::Registo_Substituido() {
    *tipo_ = TPavimento(registo_.Solucao_Textos);
    const Posicao_Lista pos = Posicao_Do_Codigo(registo_.Codigo_Configuracao);
    linha_lista_ = pos.Linha;
    coluna_lista_ = pos.Coluna;
    codigo_lista_ = registo_.Codigo_Configuracao;
    Carregar_Imagens();
    emit Registo_Mudou();
}

// --- Opening

bool Controlador_Laje::Atender_Pedido_Abertura() {
    fs::path dado;
    // The coordinator hands over the oldest queued request, or the one its flags describe. dado
    // holds a file only when a queued file request named one.
    switch (coordenador_.Tomar_Pedido_Abertura(&dado)) {
    case Coordenador_Janelas::Abertura::Clone:
        return Abrir_Clone_Pedido();
    case Coordenador_Janelas::Abertura::Ficheiro:
        return Abrir_Ficheiro_Pedido(dado);
    case Coordenador_Janelas::Abertura::Nada:
        break;
    }
    // Nothing was requested, so the window stays open on the record it was created with.
    return true;
}

bool Controlador_Laje::Abrir_Clone_Pedido() {
    Configuracao_Global& cfg = Var_Global();
    // When the clone cannot be read, the record stays as it was and the window still opens.
    if (Ver_Clone(cfg.Ficheiro_Clone, registo_)) {
        numero_fabricante_ = registo_.Fabricante_Numero;
        // The clone may belong to another manufacturer: the paths follow it.
        const Resultado r = Mudar_Fabricante(cfg, numero_fabricante_);
        if (r.Tem_Mensagem()) dialogos_->Avisar(QStringLiteral("Configuração"), Qs(r.Texto()));
        // The short name is taken from the settings after the switch, not from the record.
        fabricante_curto_ = Nome_Fabricante_Curto(cfg.P_Fabricante);
        Registo_Substituido();
    }
    return true;
}

bool Controlador_Laje::Abrir_Ficheiro_Pedido(const fs::path& dado) {
    // A request that names a file opens it directly. An empty one asks the user, starting in the
    // working folder.
    const auto escolhido = !dado.empty() ? std::optional<fs::path>(dado)
                                         : dialogos_->Escolher_Abrir(fs::path(Var_Global().Caminho_Trabalho));
    // Nothing chosen: the window that was to show the file is not wanted.
    if (!escolhido) return false;
    // One file, one editor: a second one would silently overwrite what the first saves.
    if (QWidget* outro = coordenador_.Editor_Do_Ficheiro(*escolhido, janela_)) {
        Trazer_A_Frente(outro);
        return false;
    }
    const Resultado r = ficheiro_.Abrir(*escolhido, registo_);
    if (!r) {
        dialogos_->Avisar(Qs(Titulo_Abrir_Laje), Qs(r.Texto()));
        return false;
    }
    numero_fabricante_ = registo_.Fabricante_Numero;
    // The file is registered only after a successful read, so a failed open never blocks it for
    // other editors.
    coordenador_.Registar_Ficheiro(janela_, *escolhido);
    coordenador_.Projecto_Usado(*escolhido);
    // The path label shows the opened file behind the "(Path) " prefix.
    emit Caminho_Mudou(QStringLiteral("(Path) ") + Qs_Caminho(*escolhido));
    Registo_Substituido();
    return true;
}

// --- Editing windows

bool Controlador_Laje::Editar_Dados_Informativos() {
    // The window edits its own copy of the record. Receber_Copia takes it back only when the
    // window was accepted, and its result decides whether anything changed.
    TForm_Dados_Setup janela(registo_, janela_);
    janela.exec();
    if (!Receber_Copia(registo_, janela.Registo(), Devolucao_Registo::Se_Aceite, estado_)) return false;
    emit Registo_Mudou();
    return true;
}

void Controlador_Laje::Editar_Dados_Geometricos() {
    TForm_DadosG janela(registo_, janela_);
    janela.exec();
    // The geometry copy is always taken back, so the pages are refreshed even when the window was
    // cancelled.
    Receber_Copia(registo_, janela.Registo(), Devolucao_Registo::Sempre, estado_);
    emit Registo_Mudou();
}

bool Controlador_Laje::Editar_Cargas() {
    TPesos_Sobrecargas janela(registo_, janela_);
    janela.exec();
    if (!Receber_Copia(registo_, janela.Registo(), Devolucao_Registo::Se_Aceite, estado_)) return false;
    emit Registo_Mudou();
    return true;
}

bool Controlador_Laje::Escolher_Painel() {
    // The list opens at the remembered row, column and code. These change only on a choice, so the
    // next opening returns to the last pick.
    TListas_Paineis lista(linha_lista_, coluna_lista_, codigo_lista_, janela_);
    lista.exec();
    if (!lista.Escolhido()) return false;
    orvalis::Escolher_Painel(registo_, lista.Codigo(), lista.Titulo_Win1252());
    linha_lista_ = lista.Linha();
    coluna_lista_ = lista.Coluna();
    codigo_lista_ = lista.Codigo();
    // Choosing a panel changes the record directly rather than through a copy, so the change is
    // marked here.
    estado_.Marcar_Alteracao();
    // Only the pictures are read again; the type object tipo_ is not rebuilt on this path.
    Carregar_Imagens();
    emit Registo_Mudou();
    return true;
}

bool Controlador_Laje::Calcular() {
    // A project opened from a damaged file may carry spans the geometry form would never accept.
    // The same for loads: a negative or unreadable load would pass every check of the design.
    for (const Resultado& r : {Verificar_Vaos_Projecto(registo_), Verificar_Cargas_Projecto(registo_)})
        if (!r) {
            dialogos_->Avisar(QStringLiteral("Gestor de Cálculo"), Qs(r.Texto()));
            return false;
        }
    Configuracao_Global& cfg = Var_Global();
    // The global manufacturer number is kept so it can be put back after the manager. The paths
    // that Mudar_Fabricante set are not restored.
    const int numero_guardado = cfg.Numero_Fabricante;
    const Resultado r = Mudar_Fabricante(cfg, registo_.Fabricante_Numero);
    if (r.Tem_Mensagem()) dialogos_->Avisar(QStringLiteral("Configuração"), Qs(r.Texto()));
    bool escolhido = false;
    {
        TGestor_Calculo gestor(registo_, janela_);
        gestor.Definir_Ficheiro_Projecto(ficheiro_.Ficheiro_Actual());
        gestor.exec();
        if (Receber_Copia(registo_, gestor.Registo(), Devolucao_Registo::Se_Aceite, estado_)) {
            // Dimensionado is set only when the manager's copy was accepted.
            estado_.Dimensionado = true;
            escolhido = true;
        }
    }
    cfg.Numero_Fabricante = numero_guardado;
    // The chosen type becomes the window's, its picture is read again and every page follows.
    if (escolhido) Registo_Substituido();
    return escolhido;
}

// --- Saving and cloning

bool Controlador_Laje::Guardar() {
    // Before writing, the record takes the short manufacturer name, replacing whatever it held,
    // including the name set after cloning.
    registo_.Fabricante_Nome = fabricante_curto_;
    // The save dialog is wrapped so that a file held by another editor is refused before anything
    // is written.
    Gravacao_Sem_Conflito gravacao(*dialogos_, coordenador_, janela_);
    const Resultado r = ficheiro_.Guardar_Laje(registo_, gravacao);
    // A save the user gave up (a cancelled dialog, "No" to overwriting) has nothing to tell.
    if (r.Tem_Mensagem()) dialogos_->Avisar(Qs(Titulo_Guardar_Laje), Qs(r.Texto()));
    if (!r) return false;
    // After a write, the state is marked saved. The file replaces this editor's earlier entry with
    // the coordinator and goes to the top of the recent list.
    estado_.Marcar_Gravacao();
    coordenador_.Registar_Ficheiro(janela_, ficheiro_.Ficheiro_Actual());
    coordenador_.Projecto_Usado(ficheiro_.Ficheiro_Actual());
    emit Caminho_Mudou(Qs(Rotulo_Caminho(registo_)));
    return true;
}

void Controlador_Laje::Pedir_Guardar_Como() {
    ficheiro_.Pedir_Guardar_Como();
}

void Controlador_Laje::Criar_Clone() {
    const Configuracao_Global& cfg = Var_Global();
    // The clone carries the manufacturer number from the current settings, not the record's.
    const Resultado r = orvalis::Criar_Clone(cfg.Ficheiro_Clone, registo_, cfg.Numero_Fabricante);
    if (!r) {
        dialogos_->Avisar(QStringLiteral("Criar Clone"), Qs(r.Texto()));
        return;
    }
    // Only after a successful write does the record's manufacturer name become
    // Fabricante_Nome_Apos_Clone. Guardar sets the short name again.
    registo_.Fabricante_Nome = Fabricante_Nome_Apos_Clone;
    // The coordinator marks the clone as pending so the main window can open it.
    coordenador_.Clone_Escrito();
}

// --- Closing and results

Fecho_Laje Controlador_Laje::Decidir_Fecho() {
    // Nothing is unsaved, so the window closes without asking.
    if (!estado_.Perguntar_Ao_Fechar()) return Fecho_Laje::Fechar;
    const std::string nome = Nome_Laje_Pergunta(ficheiro_.Ficheiro_Actual(), registo_.Identificacao.Utf8());
    // The answer to the save question, together with the state, chooses between closing, saving
    // then closing, and staying.
    return Decidir_Fecho_Laje(estado_, dialogos_->Perguntar(Pergunta_Guardar_Ao_Fechar(nome)));
}

bool Controlador_Laje::Preparar_Fecho() {
    switch (Decidir_Fecho()) {
    case Fecho_Laje::Fechar:
        return true;
    case Fecho_Laje::Guardar_E_Fechar:
        // Closing now depends on the save. A cancelled or failed save keeps the window open.
        return Guardar();
    case Fecho_Laje::Ficar:
        break;
    }
    return false;
}

std::array<Painel_Resumo, 3> Controlador_Laje::Resumo() {
    // Computed on each call from the design object, the record and the current type.
    return Resumo_Laje(*dim_, registo_, *tipo_);
}

QString Controlador_Laje::Nome_Tipo() const {
    return Qs(tipo_->Texto_Utf8(Campo_Pavimento::NOME));
}

} // namespace orvalis
