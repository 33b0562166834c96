/*
 * Builds the export window's two option groups, resolution and colour depth, with their second
 * choices checked, and its two buttons. Exportar asks the injected services for a file and turns
 * the checked choices into dots per inch and bits. It then writes the page under a wait cursor and
 * closes the window only when that succeeds. A failure is shown through the services' Avisar and
 * leaves the window open.
 */
#include "report/windows/FExportar.hpp"

#include "report/Calculos_Impressao.hpp"
#include "report/render/UExportar.hpp"
#include "ui/Conversoes_Qt.hpp"
#include "ui/Cursor_Espera.hpp"
#include "ui/Grupo_Opcoes.hpp"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <algorithm>

namespace orvalis {

namespace {

// The captions line their figures up in the window's font as they always have.
const std::vector<std::string_view> Textos_Resolucao{"Baixa    (   75 dpi )", "Média   ( 150 dpi )",
                                                     "Normal  ( 300 dpi )", "Alta       ( 600 dpi )"};
// The resolution each choice names; the export is made at Dpi_Exportacao of it.
constexpr std::array<int, 4> Dpi_Pedido{75, 150, 300, 600};
const std::vector<std::string_view> Textos_Definicao{"16 Bits", "24 Bits", "32 Bits"};
constexpr std::array<int, 3> Bits{16, 24, 32};

} // namespace

TFExportar::TFExportar(const TReporte& reporte, int pagina, Servicos_Impressao servicos, QWidget* pai)
    : Janela_Edicao(QStringLiteral("Exportar Página"), pai), reporte_(reporte), pagina_(pagina),
      servicos_(std::move(servicos)) {
    setObjectName(QStringLiteral("TFExportar"));
    setMinimumWidth(340);

    const Grupo_Opcoes resolucao = Criar_Grupo_Opcoes(QStringLiteral("Resolução :"), Textos_Resolucao, this);
    const Grupo_Opcoes definicao = Criar_Grupo_Opcoes(QStringLiteral("Definição :"), Textos_Definicao, this);
    grupo_resolucao_ = resolucao.Botoes;
    grupo_definicao_ = definicao.Botoes;
    // Keeps each group's buttons by id 0 and up. These are the same ids checkedId returns and that
    // index Dpi_Pedido and Bits.
    for (std::size_t i = 0; i < resolucoes_.size(); ++i)
        resolucoes_[i] = qobject_cast<QRadioButton*>(grupo_resolucao_->button(static_cast<int>(i)));
    for (std::size_t i = 0; i < definicoes_.size(); ++i)
        definicoes_[i] = qobject_cast<QRadioButton*>(grupo_definicao_->button(static_cast<int>(i)));
    // The window opens on 150 dpi and 24 bits.
    resolucoes_[1]->setChecked(true);
    definicoes_[1]->setChecked(true);

    auto* linha = new QHBoxLayout;
    linha->addWidget(resolucao.Caixa, 3);
    linha->addWidget(definicao.Caixa, 2);
    Corpo()->addLayout(linha);

    Botao(QStringLiteral("&Exportar"), QStringLiteral("Exportar"), [this] { Exportar(); });
    Botao(QStringLiteral("&Cancelar"), QStringLiteral("Cancelar"), [this] { Fechar(); });
}

bool TFExportar::Exportar() {
    // With no file chooser, or when the chooser is cancelled, nothing is written and the window
    // stays open.
    if (!servicos_.Escolher_Imagem) return false;
    const std::optional<Escolha_Imagem> escolha = servicos_.Escolher_Imagem(this);
    if (!escolha) return false;
    // checkedId is -1 when no button is checked. Taking the max with 0 then falls back to the
    // first choice, 75 dpi, so the array index never goes negative.
    const int dpi =
        Dpi_Exportacao(Dpi_Pedido[static_cast<std::size_t>(std::max(grupo_resolucao_->checkedId(), 0))]);
    const int bits = Bits[static_cast<std::size_t>(std::max(grupo_definicao_->checkedId(), 0))];
    Resultado r;
    {
        // The inner block ends the wait cursor before any warning appears.
        Cursor_Espera espera;
        r = Exportar_Pagina(reporte_, pagina_, escolha->Caminho, escolha->Formato, dpi, bits);
    }
    if (!r) {
        if (servicos_.Avisar) servicos_.Avisar(this, windowTitle(), Qs(r.Texto()));
        return false;
    }
    Fechar();
    return true;
}

} // namespace orvalis
