// The output side shared by every "orvalis relatorio ..." subcommand.
#include "Relatorio_Saida.hpp"

#include "core/Erros_Sistema.hpp"
#include "report/Limites_Reporte.hpp"
#include "report/UComandos.hpp"
#include "report/UReporte.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>

#if ORVALIS_COM_RENDER
#include "Lista_Reporte.hpp"
#include "core/Pastas.hpp"
#include "report/Calculos_Impressao.hpp"
#include "report/Script_Reporte.hpp"
#include "report/render/Medidor_Texto_Qt.hpp"
#include "report/render/UExportar.hpp"

#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#endif

namespace orvalis::cli {

namespace {

std::string Extensao_Minuscula(const std::filesystem::path& p) {
    std::string e = p.extension().string();
    std::transform(e.begin(), e.end(), e.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return e;
}

} // namespace

void Acrescentar_Opcoes_Saida(CLI::App& sub, Opcoes_Saida& o, bool saida_obrigatoria) {
    auto* saida = sub.add_option(
        "-o,--saida", o.Saida,
        "Ficheiro a gravar: .pdf (todas as páginas), .png, .bmp ou .jpeg (uma página), "
        ".RepK (o script do reporte, como o \"Guardar\" do visor, com as imagens ao lado), .json (as páginas "
        "e os comandos gravados, como \"relatorio script --listar --json\", com as "
        "imagens nomeadas a partir das pastas do programa)");
    if (saida_obrigatoria) saida->required();
    sub.add_option("--pagina", o.Pagina, "Página a gravar numa imagem (de 1 em diante)")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    sub.add_option("--dpi", o.Dpi, "Resolução de uma imagem: 75, 150, 300 ou 600 (600 grava a 300)")
        ->check(CLI::IsMember({75, 150, 300, 600}))
        ->capture_default_str();
    sub.add_flag("--pb", o.Preto_Branco, "Desenha a preto e branco");
}

#if ORVALIS_COM_RENDER

namespace {

// Qt's own diagnostics (run-time folder, font fallbacks) are not for the user of the command
// line; only its errors get through.
void Mensagens_Qt(QtMsgType tipo, const QMessageLogContext&, const QString& mensagem) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        std::fprintf(stderr, "orvalis: %s\n", qPrintable(mensagem));
}

// The recorded pages and commands, as "relatorio script --listar --json" prints them but with the
// pictures named from the program's folders (the form the stored references compare); written
// whole or not at all.
Resultado Gravar_Lista_Json(const TReporte& reporte, const std::filesystem::path& destino) {
    const std::string texto =
        Json_Reporte(reporte, true).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    QSaveFile ficheiro(QString::fromStdString(destino.string()));
    errno = 0;
    if (!ficheiro.open(QIODevice::WriteOnly) ||
        ficheiro.write(texto.data(), static_cast<qint64>(texto.size())) !=
            static_cast<qint64>(texto.size()) ||
        !ficheiro.commit())
        return Resultado::Falha(Mensagem_Falha_Gravar(destino.string(), errno));
    return Resultado::Feito();
}

} // namespace

void Preparar_Render() {
    if (QGuiApplication::instance() == nullptr) {
        qInstallMessageHandler(Mensagens_Qt);
        // Without a display the pages are drawn off screen; a platform chosen by the user stays.
        const char* plataforma = std::getenv("QT_QPA_PLATFORM");
        if (plataforma == nullptr || *plataforma == '\0') ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        orvalis::Definir_Pasta_Execucao_Se_Falta();
        static int argc = 1;
        static char nome[] = "orvalis";
        static char* argv[] = {nome, nullptr};
        // Never destroyed: at exit Qt's own globals go first, and destroying the application after
        // them crashes the program once its work is done (status 139 instead of 0).
        (void)new QGuiApplication(argc, argv);
    }
    Iniciar_Render();
}

Resultado Gravar_Reporte(const TReporte& reporte, const Opcoes_Saida& o) {
    Preparar_Render();
    if (reporte.NumeroPaginas() == 0) return Resultado::Falha("O reporte não tem páginas: nada foi gravado.");
    const std::filesystem::path destino(o.Saida);
    const std::string extensao = Extensao_Minuscula(destino);
    if (extensao == ".json") return Gravar_Lista_Json(reporte, destino);
    if (extensao == ".repk") return Gravar_Script(destino, reporte);

    // Drawn as the viewer starts out (pictures at full definition, not their screen previews),
    // in colour or black and white as asked; the switches are put back afterwards.
    struct Repor {
        bool preto_branco = Preto_Branco, alta_definicao = Alta_Definicao;
        ~Repor() {
            Preto_Branco = preto_branco;
            Alta_Definicao = alta_definicao;
        }
    } repor;
    Preto_Branco = o.Preto_Branco;
    Alta_Definicao = true;

    if (extensao == ".pdf") return Exportar_PDF(reporte, destino);
    Formato_Imagem formato;
    if (extensao == ".png")
        formato = Formato_Imagem::Png;
    else if (extensao == ".bmp")
        formato = Formato_Imagem::Bitmap;
    else if (extensao == ".jpeg" || extensao == ".jpg")
        formato = Formato_Imagem::Jpeg;
    else
        return Resultado::Falha("Extensão desconhecida em \"" + o.Saida +
                                "\": use .pdf, .png, .bmp, .jpeg, .RepK ou .json.");
    if (o.Pagina < 1 || o.Pagina > reporte.NumeroPaginas())
        return Resultado::Falha("A página " + std::to_string(o.Pagina) + " não existe: o reporte tem " +
                                std::to_string(reporte.NumeroPaginas()) + " página(s).");
    const int dpi = Dpi_Exportacao(o.Dpi);
    if (dpi == 0) return Resultado::Falha("Resolução inválida: use 75, 150, 300 ou 600.");
    const TPagina& pagina = *reporte.Pagina(o.Pagina);
    if (Resultado r = Verificar_Pixeis_Pagina(pagina.Largura(), pagina.Altura(), dpi); !r) return r;
    const QImage imagem = Desenhar_Pagina_Imagem(reporte, o.Pagina, dpi, 24);
    if (imagem.isNull()) return Resultado::Falha("Não há memória para a imagem da página.");
    return Gravar_Imagem(imagem, destino, formato, dpi);
}

void Apresentacao_Ficheiro::Mostrar_Reporte(TReporte& reporte) {
    gravado_ = Gravar_Reporte(reporte, o_);
}

void Apresentacao_Ficheiro::Avisar(const std::string& aviso) {
    std::cerr << aviso << '\n';
}

void Apresentacao_Ficheiro::Confirmar() const {
    if (!gravado_) throw Erro_Utilizador(gravado_.Texto());
}

#else

void Preparar_Render() {}

Resultado Gravar_Reporte(const TReporte&, const Opcoes_Saida&) {
    return Resultado::Falha("Este programa foi construído sem o desenho de reportes (Qt).");
}

#endif

} // namespace orvalis::cli
