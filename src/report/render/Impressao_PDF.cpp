/*
 * Writes a print as one PDF through a QSaveFile, so the file appears only when commit succeeds,
 * and every failure path cancels it. Each page's layout comes from the target's paper size,
 * without margins, and is set before the page begins. The drawing map is then taken from that
 * layout, and each sheet is drawn at Dpi_PDF.
 */
#include "report/render/Impressao_PDF.hpp"

#include "core/Erros_Sistema.hpp"
#include "report/render/Impressao.hpp"
#include "report/render/UExportar.hpp"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <string>

namespace orvalis {

namespace fs = std::filesystem;

namespace {

QString Caminho_Qt(const fs::path& p) {
    const std::string s = p.string();
    return QString::fromLocal8Bit(s.data(), static_cast<qsizetype>(s.size()));
}

// The paper of a target's format on the file printer, turned for an even target, without margins.
QPageLayout Folha_Do_Alvo(int alvo) {
    // Sizes are in tenths of a millimetre: 2100 by 2970 becomes a 210 by 297 mm page, laid out
    // landscape when alvo is even.
    const auto& [w, h] = Papeis_Impressora_PDF()[static_cast<std::size_t>(Papel_Do_Tipo(alvo))];
    const QPageSize tamanho(QSizeF(w / 10.0, h / 10.0), QPageSize::Millimeter, QString(),
                            QPageSize::FuzzyMatch);
    return QPageLayout(tamanho, alvo % 2 == 0 ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// errno is read at once, while it still holds the reason of the system call that failed.
Resultado Falha_Gravar(const fs::path& destino) {
    return Resultado::Falha(Mensagem_Falha_Gravar(destino.string(), errno));
}

} // namespace

const std::vector<std::pair<int, int>>& Papeis_Impressora_PDF() {
    static const std::vector<std::pair<int, int>> papeis{{2100, 2970}, {2970, 4200},  {3300, 4830},
                                                         {4200, 5940}, {4450, 6190},  {5940, 8410},
                                                         {6190, 8860}, {8410, 11890}, {8660, 12140}};
    return papeis;
}

Resultado Imprimir_PDF(const TReporte& reporte, const std::vector<Impressao_Pagina>& paginas, int alvo,
                       const fs::path& destino) {
    if (alvo < 1 || alvo > 17) return Resultado::Falha("Formato de papel desconhecido.");
    int folhas = 0;
    for (const Impressao_Pagina& p : paginas) {
        if (reporte.Pagina(p.Pagina) == nullptr) {
            return Resultado::Falha("O reporte não tem a página " + std::to_string(p.Pagina) + ".");
        }
        // Negative copies count as none; a print whose copies sum to zero fails before the file is
        // opened.
        folhas += std::max(p.Copias, 0);
    }
    if (folhas == 0) return Resultado::Falha("Não há páginas para imprimir.");

    QSaveFile ficheiro(Caminho_Qt(destino));
    // errno is cleared so that a failure reports this call's reason and not an older one.
    errno = 0;
    if (!ficheiro.open(QIODevice::WriteOnly)) return Falha_Gravar(destino);
    QPdfWriter pdf(&ficheiro);
    pdf.setResolution(Dpi_PDF);
    pdf.setTitle(QString::fromLatin1(Titulo_Trabalho_Impressao));
    pdf.setCreator(QStringLiteral("Orvalis Designer"));

    QPainter pintor;
    bool primeira = true;
    for (const Impressao_Pagina& p : paginas) {
        for (int k = 0; k < p.Copias; ++k) {
            // The paper is set before each page is begun: it takes effect on that page.
            pdf.setPageLayout(Folha_Do_Alvo(alvo));
            // Mapa_Impressao reads the layout just set, so it must come after setPageLayout.
            const Parametros_Desenho mapa = Mapa_Impressao(pdf, reporte.Pagina(p.Pagina)->Tipo(), alvo);
            if (primeira) {
                if (!pintor.begin(&pdf)) {
                    // cancelWriting discards the partial file, so the destination is left as it
                    // was.
                    ficheiro.cancelWriting();
                    return Resultado::Falha("Não foi possível criar o documento PDF.");
                }
                primeira = false;
            } else if (!pdf.newPage()) {
                pintor.end();
                ficheiro.cancelWriting();
                return Falha_Gravar(destino);
            }
            Desenhar_Pagina_Impressa(pintor, Dpi_PDF, reporte, p.Pagina, mapa);
        }
    }
    errno = 0;
    // end flushes the PDF into the save file and commit renames it into place; if either fails,
    // nothing is committed and the earlier file stays.
    if (!pintor.end() || !ficheiro.commit()) return Falha_Gravar(destino);
    return Resultado::Feito();
}

} // namespace orvalis
