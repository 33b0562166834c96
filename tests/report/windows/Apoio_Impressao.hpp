#pragma once
// Helpers of the print and export window tests: small reports whose pages carry their own number
// as text, and the system's side of the windows answered by the test (printers, file dialogs,
// messages).
#include "report/UCanvas.hpp"
#include "report/UReporte.hpp"
#include "report/render/Impressao_PDF.hpp"
#include "report/render/Medidor_Texto_Qt.hpp"
#include "report/render/UExportar.hpp"
#include "report/windows/Servicos_Impressao.hpp"
#include "ui/Apoio_Janelas.hpp"

#include <QPrinter>
#include <QStringList>
#include <string>
#include <vector>

namespace orvalis_testes {

// One page per type given, each with the text "Folha <n>" and a frame line.
inline orvalis::TReporte Reporte_Com_Tipos(const std::vector<int>& tipos) {
    Aplicacao app;
    orvalis::Iniciar_Render();
    orvalis::TReporte r;
    int n = 0;
    for (int tipo : tipos) {
        orvalis::TZCanvas c;
        c.Fonte = "Arial";
        c.Tamanho_Fonte = 24;
        c.Transparente = true;
        c.EscreverEm(30, 40, "Folha " + std::to_string(++n));
        c.Linha(10, 10, 150, 10);
        orvalis::TPagina pagina(tipo, 0, 0);
        orvalis::TBloco bloco(0, 0, orvalis::Largura_Pagina[static_cast<std::size_t>(tipo)],
                              orvalis::Altura_Pagina[static_cast<std::size_t>(tipo)]);
        bloco.AdicionarComandos(c.Comandos());
        pagina.AdicionarBloco(std::move(bloco));
        r.AdicionarPagina(std::move(pagina));
    }
    return r;
}

// Paper sizes in tenths of a millimetre.
inline const std::vector<std::pair<int, int>> Papel_A4{{2100, 2970}};
inline const std::vector<std::pair<int, int>> Papeis_Plotter{
    {2100, 2970}, {2970, 4200}, {3250, 4830}, {4200, 5940}, {5940, 8410}, {8410, 11890}, {8600, 12100}};

// The system's side of the windows, answered by the test: the printers given (with the file
// printer last), the PDF and picture files given, the messages kept in order.
struct Sistema_Teste {
    std::vector<orvalis::Impressora_Disponivel> Impressoras;
    int Actual = 0;
    std::optional<std::filesystem::path> PDF;
    std::optional<orvalis::Escolha_Imagem> Imagem;
    QStringList Mensagens;
    int Pedidos_PDF = 0;

    explicit Sistema_Teste(std::vector<orvalis::Impressora_Disponivel> instaladas = {})
        : Impressoras(std::move(instaladas)) {
        Impressoras.push_back({orvalis::Nome_Impressora_PDF, orvalis::Papeis_Impressora_PDF(), true});
    }

    orvalis::Servicos_Impressao Servicos() {
        orvalis::Servicos_Impressao s;
        s.Impressoras = [this] { return orvalis::Lista_Impressoras{Impressoras, Actual}; };
        s.Abrir_Impressora = [](const orvalis::Impressora_Disponivel&) {
            return std::make_unique<QPrinter>();
        };
        s.Propriedades = [](QWidget*, QPrinter&) {};
        s.Escolher_PDF = [this](QWidget*) {
            ++Pedidos_PDF;
            return PDF;
        };
        s.Escolher_Imagem = [this](QWidget*) { return Imagem; };
        s.Avisar = [this](QWidget*, const QString&, const QString& mensagem) { Mensagens << mensagem; };
        return s;
    }
};

} // namespace orvalis_testes
