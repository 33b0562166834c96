/*
 * Keeps the window-level state that the main window and the slab editors share. This is the
 * request flags and slab count in the global settings, a queue of open requests, the file each
 * editor holds, and the recent-projects list. Each change to the shared flags emits Mudou. Open
 * requests are queued in order, and each editor takes one with Tomar_Pedido_Abertura, after which
 * the flags are rewritten to describe the next request. One instance for the whole process is
 * built on first use.
 */
#include "ui/Coordenador_Janelas.hpp"

#include "core/Pastas.hpp"

#include <QWidget>
#include <algorithm>

namespace orvalis {
namespace fs = std::filesystem;

namespace {
// Two paths name the same file when they lead to the same place once links and "." are resolved.
fs::path Forma_Canonica(const fs::path& p) {
    std::error_code erro;
    // absolute then weakly_canonical resolves the parts that exist and normalizes the rest. On any
    // error the path is only normalized lexically.
    fs::path c = fs::weakly_canonical(fs::absolute(p, erro), erro);
    return erro ? p.lexically_normal() : c;
}
} // namespace

Coordenador_Janelas::Coordenador_Janelas(Configuracao_Global& cfg, QObject* pai, fs::path ficheiro_recentes)
    : QObject(pai), cfg_(cfg), ficheiro_recentes_(std::move(ficheiro_recentes)) {
    // An empty path turns off the recent list's file: it is neither read nor written.
    if (!ficheiro_recentes_.empty()) recentes_ = Projectos_Recentes::Ler(ficheiro_recentes_);
}

void Coordenador_Janelas::Arrancar() {
    // Start-up clears the quit and save requests and the slab count.
    cfg_.Pedido_Sair = false;
    cfg_.Pedido_Guardar = false;
    cfg_.Contador_Lajes = 0;
    emit Mudou();
}

void Coordenador_Janelas::Pedir_Janela_Laje(Abertura_Laje abertura) {
    orvalis::Pedir_Janela_Laje(cfg_, abertura);
    const Abertura a = abertura == Abertura_Laje::Clone      ? Abertura::Clone
                       : abertura == Abertura_Laje::Ficheiro ? Abertura::Ficheiro
                                                             : Abertura::Nada;
    // The request is queued alongside the flags that Pedir_Janela_Laje sets, so several requests
    // in a row are taken in the order they came.
    pedidos_.push_back({a, {}});
    emit Mudou();
}

void Coordenador_Janelas::Pedir_Janela_Laje(const fs::path& ficheiro) {
    orvalis::Pedir_Janela_Laje(cfg_, Abertura_Laje::Ficheiro);
    // The named file travels with its request, and Tomar_Pedido_Abertura hands it back to the
    // editor.
    pedidos_.push_back({Abertura::Ficheiro, ficheiro});
    emit Mudou();
}

void Coordenador_Janelas::Pedir_Fecho() {
    cfg_.Pedido_Sair = true;
    emit Mudou();
}

void Coordenador_Janelas::Pedir_Gravacao() {
    cfg_.Pedido_Guardar = true;
    emit Mudou();
}

bool Coordenador_Janelas::Clone_Pendente() const {
    return cfg_.Clone_Pendente;
}

int Coordenador_Janelas::Contador_Lajes() const {
    return cfg_.Contador_Lajes;
}

bool Coordenador_Janelas::Laje_Aberta() const {
    return cfg_.Laje_Aberta;
}

Estado_Menus Coordenador_Janelas::Menus(int janelas_filhas) const {
    return Estado_Menus_De(cfg_.Contador_Lajes, janelas_filhas);
}

void Coordenador_Janelas::Terminar() {
    cfg_.Laje_Aberta = false;
    emit Mudou();
}

void Coordenador_Janelas::Laje_Criada() {
    cfg_.Laje_Aberta = true;
    emit Mudou();
}

void Coordenador_Janelas::Laje_Fechada() {
    cfg_.Laje_Aberta = false;
    // The count is only lowered while it is above zero, so it never goes negative.
    if (cfg_.Contador_Lajes > 0) --cfg_.Contador_Lajes;
    emit Mudou();
}

Coordenador_Janelas::Abertura Coordenador_Janelas::Tomar_Pedido_Abertura(fs::path* ficheiro) {
    Abertura a = Abertura::Nada;
    fs::path dado;
    // The queue comes first. The flags are used only when the queue is empty, and then they carry
    // no file, so the editor asks the user.
    if (!pedidos_.empty()) {
        a = pedidos_.front().Tipo;
        dado = pedidos_.front().Ficheiro;
        pedidos_.pop_front();
    } else if (cfg_.Abrir_Clone) {
        a = Abertura::Clone;
    } else if (cfg_.Abrir_Ficheiro) {
        a = Abertura::Ficheiro;
    }
    if (ficheiro != nullptr) *ficheiro = dado;
    // Any pending clone counts as taken by whichever window reads a request.
    cfg_.Clone_Pendente = false;
    // The flags say again what the next window to be shown reads.
    const Abertura seguinte = pedidos_.empty() ? Abertura::Nada : pedidos_.front().Tipo;
    // With a file request left in the queue, Abrir_Clone becomes false and Abrir_Ficheiro true.
    // With a clone left, both become true. With an empty queue, both become false.
    cfg_.Abrir_Clone = seguinte == Abertura::Clone;
    cfg_.Abrir_Ficheiro = seguinte != Abertura::Nada;
    emit Mudou();
    return a;
}

void Coordenador_Janelas::Clone_Escrito() {
    cfg_.Clone_Pendente = true;
    emit Mudou();
}

Coordenador_Janelas::Pedido_Fecho Coordenador_Janelas::Tomar_Pedido_Fecho() {
    Pedido_Fecho p = Pedido_Fecho::Nenhum;
    // A save request wins over a quit and clears both flags.
    if (cfg_.Pedido_Guardar) {
        p = Pedido_Fecho::Guardar_E_Fechar;
        cfg_.Pedido_Guardar = false;
        cfg_.Pedido_Sair = false;
    } else if (cfg_.Pedido_Sair) {
        p = Pedido_Fecho::Fechar;
        cfg_.Pedido_Sair = false;
    }
    // Mudou is emitted only when a request was actually taken.
    if (p != Pedido_Fecho::Nenhum) emit Mudou();
    return p;
}

void Coordenador_Janelas::Registar_Ficheiro(QWidget* editor, const fs::path& ficheiro) {
    // Each editor holds one file, so its earlier entry is dropped first.
    Esquecer_Editor(editor);
    // QPointer becomes null when the editor is destroyed, so such entries are skipped in lookups
    // and removed at the next forget.
    ficheiros_.push_back({QPointer<QWidget>(editor), Forma_Canonica(ficheiro)});
}

void Coordenador_Janelas::Esquecer_Editor(QWidget* editor) {
    std::erase_if(ficheiros_,
                  [editor](const Ficheiro_Aberto& f) { return f.Editor.isNull() || f.Editor == editor; });
}

QWidget* Coordenador_Janelas::Editor_Do_Ficheiro(const fs::path& ficheiro, const QWidget* excepto) const {
    const fs::path c = Forma_Canonica(ficheiro);
    for (const Ficheiro_Aberto& f : ficheiros_)
        if (!f.Editor.isNull() && f.Editor != excepto && f.Caminho == c) return f.Editor.data();
    return nullptr;
}

template <class Mudanca> void Coordenador_Janelas::Mudar_Recentes(Mudanca mudanca) {
    // The list is read again before each change, so whatever the file holds since the last read is
    // kept.
    if (!ficheiro_recentes_.empty()) recentes_ = Projectos_Recentes::Ler(ficheiro_recentes_);
    mudanca(recentes_);
    // The list is a convenience: a folder that cannot be written costs the user nothing else.
    if (!ficheiro_recentes_.empty()) (void)recentes_.Gravar(ficheiro_recentes_);
    emit Recentes_Mudaram();
}

void Coordenador_Janelas::Projecto_Usado(const fs::path& ficheiro) {
    Mudar_Recentes([&](Projectos_Recentes& r) { r.Acrescentar(ficheiro); });
}

void Coordenador_Janelas::Retirar_Recente(const fs::path& ficheiro) {
    Mudar_Recentes([&](Projectos_Recentes& r) { r.Retirar(ficheiro); });
}

void Coordenador_Janelas::Limpar_Recentes() {
    Mudar_Recentes([](Projectos_Recentes& r) { r.Limpar(); });
}

void Coordenador_Janelas::Reler_Recentes() {
    if (ficheiro_recentes_.empty()) return;
    recentes_ = Projectos_Recentes::Ler(ficheiro_recentes_);
    emit Recentes_Mudaram();
}

Coordenador_Janelas& Coordenador_Processo() {
    // Built once, on the first call, on the global settings with no parent, keeping its recent
    // list in the user's folder.
    static Coordenador_Janelas coordenador(Var_Global(), nullptr,
                                           Ficheiro_Projectos_Recentes(Pasta_Utilizador()));
    return coordenador;
}

} // namespace orvalis
