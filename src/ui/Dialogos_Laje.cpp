/*
 * Implements the slab editor's dialog interface with Qt file dialogs and the program's message
 * box, all parented to the window given at creation.
 */
#include "ui/Dialogos_Laje.hpp"

#include "ui/Conversoes_Qt.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Estilo_Janelas.hpp"

#include <QFileDialog>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

class Dialogos_Janela : public Dialogos_Laje {
public:
    explicit Dialogos_Janela(QWidget* pai) : pai_(pai) {}

    // An empty name from the dialog means the user cancelled.
    std::optional<fs::path> Escolher_Abrir(const fs::path& pasta) override {
        const QString f = QFileDialog::getOpenFileName(pai_, Qs(Titulo_Abrir_Laje), Qs_Caminho(pasta),
                                                       Filtro_Qt(Filtro_Abrir_Laje));
        if (f.isEmpty()) return std::nullopt;
        return Caminho_De(f);
    }

    std::optional<fs::path> Escolher_Ficheiro(const fs::path& pasta) override {
        // A dialog object is used instead of the static call so that a default suffix can be set:
        // a name typed without a suffix gets ".Orvalis".
        QFileDialog d(pai_, Qs(Titulo_Guardar_Laje), Qs_Caminho(pasta), Filtro_Qt(Filtro_Guardar_Laje));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(QStringLiteral("Orvalis"));
        // The overwrite question is the program's own.
        d.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
        return Caminho_De(d.selectedFiles().front());
    }

    int Perguntar(const Pedido_Dialogo& pedido) override {
        QFont fonte = Fonte_Normal();
        fonte.setBold(true);
        // Only two button sets reach the box: any set other than BSIM_NAO is shown with Cancel as
        // well. In the same way, any kind other than TInformacao is asked as a confirmation, in a
        // bold font over the request's background colour.
        const QString botoes = pedido.Botoes == T_Botoes::BSIM_NAO ? QStringLiteral("BSIM_NAO")
                                                                   : QStringLiteral("BSIM_NAO_CANCELAR");
        const QString tipo = pedido.Tipo == T_Tipo::TInformacao ? QStringLiteral("TInformacao")
                                                                : QStringLiteral("TConfirmacao");
        return Dialogo(Qs(pedido.Titulo), Qs(pedido.Mensagem), fonte, botoes, tipo,
                       Cor_Programa(pedido.Cor_Fundo), pai_);
    }

    void Avisar(const QString& titulo, const QString& mensagem) override {
        Dialogo(titulo, mensagem, QString(), QStringLiteral("TErro"), pai_);
    }

private:
    // The parent of every dialog; it is not deleted here.
    QWidget* pai_;
};

} // namespace

// The caller owns the returned object.
std::unique_ptr<Dialogos_Laje> Dialogos_Do_Utilizador(QWidget* pai) {
    return std::make_unique<Dialogos_Janela>(pai);
}

} // namespace orvalis
