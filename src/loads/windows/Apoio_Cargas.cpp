/*
 * Builds the helpers shared by the load windows. Pictures of the loads folder go through the
 * packed-image reader and become pixmaps. Numbers held as Windows-1252 text become trimmed Qt
 * strings. TMensagem_PP lays out a fixed two-line information dialog whose OK button accepts it.
 * None of these keep state between calls.
 */
#include "loads/windows/Apoio_Cargas.hpp"

#include "core/Codificacao.hpp"
#include "core/UN_Funcoes.hpp"
#include "core/UN_VarGlobal.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Dialogo_Janela.hpp"
#include "ui/Estilo_Janelas.hpp"
#include "ui/Imagem_Empacotada.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

namespace orvalis {
namespace {

// The name arrives in Windows-1252 and is converted to UTF-8 before it is joined to
// Var_Global().Caminho_Cargas.
std::filesystem::path Caminho_Carga(std::string_view nome_win1252) {
    return std::filesystem::path(Var_Global().Caminho_Cargas) / Win1252_Para_Utf8(nome_win1252);
}

} // namespace

QPixmap Imagem_Carga(std::string_view nome_win1252, QSize caixa) {
    const QImage imagem = Ler_Imagem_Empacotada(Caminho_Carga(nome_win1252));
    // A picture that cannot be read gives a null pixmap, so callers can test isNull() instead of
    // checking the file first.
    if (imagem.isNull()) return {};
    QPixmap p = QPixmap::fromImage(imagem);
    // A default, invalid caixa means no scaling, so the picture keeps its own size. Otherwise it
    // fits inside caixa: a 600x400 picture in a 300x300 box becomes 300x200.
    if (caixa.isValid()) p = p.scaled(caixa, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return p;
}

QString Texto_Numero_Janela(std::string_view win1252) {
    return Qs_Win1252(Virgula_Ponto(win1252)).trimmed();
}

TMensagem_PP::TMensagem_PP(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("TMensagem_PP"));
    setWindowTitle(QStringLiteral("    Mensagem de Informação"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(24, 18, 24, 14);
    for (const QString& t :
         {QStringLiteral("Valor Calculado Automáticamente "), QStringLiteral("Pelo Programa")}) {
        auto* l = new QLabel(t, this);
        Definir_Texto(l, Fonte_Janela("Verdana", 11, true), Cor_Janela::Texto_Normal);
        l->setAlignment(Qt::AlignCenter);
        v->addWidget(l);
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    v->addSpacing(8);
    v->addWidget(ok, 0, Qt::AlignCenter);
}

} // namespace orvalis
