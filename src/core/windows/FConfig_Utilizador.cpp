/*
 * Edits the user record: seven text lines, a font for each line, and a logo. The record starts
 * zeroed, is filled from its file when that file exists, and is then kept in registo_ while the
 * window is open. The line edits are copied into the record only by Guardar_Textos, and each
 * action that reads the record (a font change, the sample print, saving) calls it first. Saving
 * goes through Guardar_Utilizador, and closing the window any other way also attempts a save
 * through reject. The logo is shown by writing it out of the record to a file, loading that file
 * and deleting it, with a default image as fallback.
 */
#include "core/windows/FConfig_Utilizador.hpp"

#include "core/Fontes_Utilizador.hpp"
#include "core/UN_VarGlobal.hpp"
#include "core/windows/FConfig_Text.hpp"
#include "documents/Exemplo_Legenda.hpp"
#include "report/UReporte.hpp"
#include "report/windows/Apresentacao_Janelas.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Desvanecer.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Mostrar_Resultado.hpp"

#include <QBuffer>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <cstring>
#include <system_error>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

// Messages show the box's own OK button (no button set named).
const QString Sem_Botoes;

const QString Titulo_Janela = QStringLiteral("Configuração do Utilizador");

template <std::size_t N> QString Texto_Campo(const Texto_Fixo<N>& t) {
    return Qs(t.Utf8());
}

} // namespace

QByteArray Bitmap_24_Bits(const QImage& imagem) {
    // Qt writes RGB images as 24-bit uncompressed bitmaps, bottom-up.
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An empty array is returned when the BMP cannot be encoded.
    if (!rgb.save(&buffer, "BMP")) return {};
    return bytes;
}

// Delegates with the record, logo and default-logo paths taken from the global configuration; the
// default logo is "Logo.bmp" in the generic folder.
TFConfig_Utilizador::TFConfig_Utilizador(QWidget* pai)
    : TFConfig_Utilizador(fs::path(Var_Global().Caminho_Config) / std::string(Nome_Ficheiro_Utilizador),
                          fs::path(Var_Global().Ficheiro_Logo),
                          fs::path(Var_Global().Caminho_Genericos + "Logo.bmp"), pai) {}

TFConfig_Utilizador::TFConfig_Utilizador(const fs::path& ficheiro_registo, const fs::path& ficheiro_logo,
                                         const fs::path& logo_omissao, QWidget* pai)
    : QDialog(pai), registo_(std::make_unique<Registo_Utilizador>()), ficheiro_registo_(ficheiro_registo),
      ficheiro_logo_(ficheiro_logo), logo_omissao_(logo_omissao) {
    // Every byte of the record is zeroed, so with no file the texts start empty, and
    // Completar_Fontes runs on the record whether or not a file was read.
    std::memset(registo_.get(), 0, sizeof(Registo_Utilizador));
    std::error_code ec;
    if (fs::exists(ficheiro_registo_, ec)) {
        // A read failure is shown, but construction continues with whatever the record then holds.
        Mostrar_Falha(Ler_Utilizador(ficheiro_registo_, *registo_), Titulo_Janela, this);
    }
    Completar_Fontes(*registo_);
    Construir();
}

TFConfig_Utilizador::~TFConfig_Utilizador() = default;

void TFConfig_Utilizador::Construir() {
    setWindowTitle(Titulo_Janela);
    setObjectName(QStringLiteral("TFConfig_Utilizador"));
    setModal(true);
    auto* v = new QVBoxLayout(this);

    auto* dados = new QGroupBox(QStringLiteral("Dados do Utilizador"), this);
    auto* grelha = new QGridLayout(dados);
    grelha->setColumnStretch(1, 1);
    struct Definicao {
        Linha_Utilizador linha;
        const char* rotulo;
        int capacidade;
    };
    // Capacities become the edits' maximum lengths in characters; both address lines share the
    // "Morada" label, so the second one has an empty label.
    const Definicao definicoes[7] = {
        {Linha_Nome, "Nome", 50},         {Linha_Morada1, "Morada", 120}, {Linha_Morada2, "", 120},
        {Linha_Telefone, "Telefone", 20}, {Linha_Fax, "Fax", 20},         {Linha_Email, "Email", 50},
        {Linha_Site, "Site", 50},
    };
    int r = 0;
    for (const auto& d : definicoes) {
        grelha->addWidget(new QLabel(Qs(d.rotulo), dados), r, 0);
        auto* e = new QLineEdit(dados);
        e->setMaxLength(d.capacidade);
        e->setMinimumWidth(380);
        e->setMinimumHeight(28);
        // linhas_ is indexed by the Linha_Utilizador value, the same index used for
        // registo_->Fonte, and Desenhar_Linhas relies on that pairing.
        linhas_[static_cast<std::size_t>(d.linha)] = e;
        grelha->addWidget(e, r, 1);
        auto* fonte = new QPushButton(QStringLiteral("Font"), dados);
        fonte->setObjectName(QStringLiteral("Font%1").arg(static_cast<int>(d.linha)));
        fonte->setToolTip(QStringLiteral("Tipo de letra, estilo e cor desta linha"));
        // The line is copied so that each button's lambda captures its own value.
        const Linha_Utilizador linha = d.linha;
        connect(fonte, &QPushButton::clicked, this, [this, linha] { Escolher_Fonte(linha); });
        grelha->addWidget(fonte, r, 2);
        ++r;
    }
    const Registo_Utilizador& reg = *registo_;
    linhas_[Linha_Nome]->setText(Texto_Campo(reg.Nome));
    linhas_[Linha_Morada1]->setText(Texto_Campo(reg.Morada1));
    linhas_[Linha_Morada2]->setText(Texto_Campo(reg.Morada2));
    linhas_[Linha_Telefone]->setText(Texto_Campo(reg.Telefone));
    linhas_[Linha_Fax]->setText(Texto_Campo(reg.Fax));
    linhas_[Linha_Email]->setText(Texto_Campo(reg.Email));
    linhas_[Linha_Site]->setText(Texto_Campo(reg.Site));
    v->addWidget(dados);

    auto* caixa_logo = new QGroupBox(QStringLiteral("Logo do utilizador    [ 256 x 96 ]"), this);
    auto* hl = new QHBoxLayout(caixa_logo);
    logo_ = new QLabel(caixa_logo);
    logo_->setObjectName(QStringLiteral("Logo"));
    logo_->setFixedSize(260, 100);
    logo_->setAlignment(Qt::AlignCenter);
    Estilo_Moldura_Imagem(logo_);
    hl->addWidget(logo_);
    auto* alterar = new QPushButton(QStringLiteral("Alterar Imagem"), caixa_logo);
    alterar->setObjectName(QStringLiteral("Alterar_Imagem"));
    connect(alterar, &QPushButton::clicked, this, &TFConfig_Utilizador::Escolher_Imagem);
    hl->addWidget(alterar, 0, Qt::AlignBottom);
    hl->addStretch();
    v->addWidget(caixa_logo);

    auto* botoes = new QHBoxLayout;
    auto* impressoes = new QPushButton(QStringLiteral("Impressões"), this);
    impressoes->setObjectName(QStringLiteral("Impressoes"));
    impressoes->setToolTip(
        QStringLiteral("Exemplo da legenda: o logótipo e as linhas como os reportes os imprimem"));
    connect(impressoes, &QPushButton::clicked, this, &TFConfig_Utilizador::Exemplo_Legenda);
    botoes->addWidget(impressoes);
    botoes->addStretch();
    auto* guardar =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Guardar"), this);
    guardar->setObjectName(QStringLiteral("Guardar"));
    guardar->setDefault(true);
    connect(guardar, &QPushButton::clicked, this, [this] { Guardar(); });
    botoes->addWidget(guardar);
    v->addLayout(botoes);

    // Fonts and the logo are applied only once every widget they touch exists.
    Desenhar_Linhas();
    Mostrar_Logo();
}

void TFConfig_Utilizador::Desenhar_Linhas() {
    for (std::size_t k = 0; k < linhas_.size(); ++k) {
        const Fonte_Utilizador& f = registo_->Fonte[k];
        linhas_[k]->setFont(Fonte_Qt(f, 11));
        QPalette p = linhas_[k]->palette();
        p.setColor(QPalette::Text, Cor_Programa(static_cast<std::uint32_t>(f.Cor)));
        linhas_[k]->setPalette(p);
    }
}

void TFConfig_Utilizador::Mostrar_Logo() {
    QImage imagem;
    // The record's logo is written out, read and its file removed, as the reports do.
    if (!ficheiro_logo_.empty() && Escrever_Logo(*registo_, ficheiro_logo_)) {
        imagem.load(Qs_Caminho(ficheiro_logo_), "BMP");
        std::error_code ec;
        fs::remove(ficheiro_logo_, ec);
    }
    if (imagem.isNull() && !logo_omissao_.empty()) imagem.load(Qs_Caminho(logo_omissao_));
    if (imagem.isNull()) {
        logo_->setPixmap({});
        logo_->setText(QStringLiteral("(sem logo)"));
    } else {
        logo_->setPixmap(QPixmap::fromImage(imagem));
    }
}

void TFConfig_Utilizador::Escolher_Imagem() {
    const QString ficheiro = QFileDialog::getOpenFileName(
        this, QStringLiteral("Logo do utilizador"), QString(),
        QStringLiteral("Imagens (*.bmp *.BMP *.jpg *.JPG *.jpeg *.png);;Todos os ficheiros (*)"));
    if (!ficheiro.isEmpty()) Alterar_Logo(ficheiro);
}

bool TFConfig_Utilizador::Alterar_Logo(const QString& ficheiro) {
    QImageReader leitor(ficheiro);
    // The size declared by the file, taken before decoding; both it and the decoded image must fit
    // the limits below, the declared one 256 x 96 as the group caption says.
    const QSize tamanho = leitor.size();
    const QImage imagem = leitor.read();
    if (imagem.isNull()) {
        Dialogo(Titulo_Janela, QStringLiteral("Não foi possível ler a imagem %1").arg(ficheiro), Sem_Botoes,
                QStringLiteral("TErro"), this);
        return false;
    }
    if (imagem.width() > static_cast<int>(Logo_Largura_Maxima) ||
        imagem.height() > static_cast<int>(Logo_Altura_Maxima) || tamanho.width() > 256 ||
        tamanho.height() > 96) {
        Dialogo(Titulo_Janela, Qs(Aviso_Logo_Grande), Sem_Botoes, QStringLiteral("TInformacao"), this);
        return false;
    }
    // The file as it is when it is already what the record keeps; otherwise converted.
    Resultado aceite = Aceitar_Logo_Ficheiro(Caminho_De(ficheiro), *registo_);
    if (!aceite) {
        const QByteArray bmp = Bitmap_24_Bits(imagem);
        aceite =
            Aceitar_Logo(std::string_view(bmp.constData(), static_cast<std::size_t>(bmp.size())), *registo_);
    }
    // A refused logo shows its message and leaves the displayed logo unchanged.
    if (!Mostrar_Falha(aceite, Titulo_Janela, this)) return false;
    Mostrar_Logo();
    return true;
}

void TFConfig_Utilizador::Escolher_Fonte(Linha_Utilizador linha) {
    // exec blocks until the font dialog closes. A dialog left without Guardar returns the original
    // font, so Aplicar_Fonte writes back the same value.
    TFConfig_Text dialogo(registo_->Fonte[linha], this);
    dialogo.exec();
    Aplicar_Fonte(linha, dialogo.Resultado());
}

void TFConfig_Utilizador::Aplicar_Fonte(Linha_Utilizador linha, const Fonte_Utilizador& fonte) {
    // The edit texts are copied into the record before the font changes, keeping the record in
    // step with what is on screen.
    Guardar_Textos();
    registo_->Fonte[linha] = fonte;
    Desenhar_Linhas();
}

void TFConfig_Utilizador::Exemplo_Legenda() {
    Guardar_Textos();
    Apresentacao_Janelas apresentacao(this);
    // The sample print reads the record, which is why the texts are stored first.
    Imprimir_Exemplo_Legenda(registo_.get(), Reporte(), apresentacao);
}

void TFConfig_Utilizador::Guardar_Textos() {
    Registo_Utilizador& reg = *registo_;
    // toStdString gives UTF-8, the form Escrever_Utf8 takes.
    auto T = [this](Linha_Utilizador l) {
        return linhas_[static_cast<std::size_t>(l)]->text().toStdString();
    };
    reg.Nome.Escrever_Utf8(T(Linha_Nome));
    reg.Morada1.Escrever_Utf8(T(Linha_Morada1));
    reg.Morada2.Escrever_Utf8(T(Linha_Morada2));
    reg.Telefone.Escrever_Utf8(T(Linha_Telefone));
    reg.Fax.Escrever_Utf8(T(Linha_Fax));
    reg.Email.Escrever_Utf8(T(Linha_Email));
    reg.Site.Escrever_Utf8(T(Linha_Site));
}

bool TFConfig_Utilizador::Guardar() {
    // terminado_ stops a second save, for example the deferred one from reject arriving after the
    // save button has already saved.
    if (terminado_) return false; // already saved (or left) and closing
    Guardar_Textos();
    // Questions raised during the save are shown as a yes/no/cancel confirmation, and the answer
    // is passed back to Guardar_Utilizador.
    const auto r = Guardar_Utilizador(ficheiro_registo_, *registo_, [this](std::string_view mensagem) {
        return Dialogo(Titulo_Janela, Qs(mensagem), QStringLiteral("BSIM_NAO_CANCELAR"),
                       QStringLiteral("TConfirmacao"), this);
    });
    // Any result that carries a message is shown and keeps the window open, so the user can retry
    // or change the data.
    if (r.Tem_Mensagem()) {
        Mostrar_Falha(r, Titulo_Janela, this);
        return false;
    }
    terminado_ = true;
    Desaparecer_E_Fechar(this);
    // A result with no message closes the window; the caller still learns from the return value
    // whether it was Ok.
    return r.Ok;
}

void TFConfig_Utilizador::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    Aparecer(this);
}

void TFConfig_Utilizador::reject() {
    // Leaving the window (its close button, Escape) saves, as the save button does. Out of the
    // close event, so that the window can close itself once saved.
    if (!terminado_) {
        // Deferred with a zero timer so that the save runs outside the close event. A successful
        // save sets terminado_ and closes the window, so a later reject reaches QDialog::reject; a
        // failed save keeps the window open.
        QTimer::singleShot(0, this, [this] { Guardar(); });
        return;
    }
    QDialog::reject();
}

} // namespace orvalis
