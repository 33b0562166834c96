/*
 * Tests the font dialog TFConfig_Text and the user configuration window TFConfig_Utilizador. Each
 * test gets its own temporary folder for the user record file and the logo. Saving over an
 * existing record asks a question, answered through Definir_Resposta_Automatica held by a Resposta
 * object. The tests cover texts and fonts saved and read back, overwrite only on "Sim", saving on
 * close, logo size limits and conversion, the 24-bit bitmap header and the print preview with the
 * window's texts.
 */
#include "Apoio_Principal.hpp"
#include "core/Fontes_Utilizador.hpp"
#include "core/windows/FConfig_Text.hpp"
#include "core/windows/FConfig_Utilizador.hpp"
#include "report/UPagina.hpp"
#include "report/UReporte.hpp"
#include "report/render/Medidor_Texto_Qt.hpp"
#include "report/windows/UFRView.hpp"
#include "ui/Dialogo_Janela.hpp"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace orvalis;
namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string Ler_Bytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The temporary folder is removed when the object goes; Registo and Logo only name paths in it and
// create nothing.
struct Pasta_Teste {
    QTemporaryDir dir;
    fs::path Raiz() const { return fs::path(dir.path().toStdString()); }
    fs::path Registo() const { return Raiz() / "UDefault.bmp"; }
    fs::path Logo() const { return Raiz() / "Logo.bmp"; }
    // A picture file of the given size and format.
    QString Imagem(int largura, int altura, const char* formato) const {
        // One plain colour, saved with formato as both extension and Qt writer name; the save
        // result is not checked.
        QImage img(largura, altura, QImage::Format_RGB32);
        img.fill(QColor(20, 90, 160));
        const QString nome =
            dir.filePath(QStringLiteral("img_%1x%2.%3").arg(largura).arg(altura).arg(formato));
        img.save(nome, formato);
        return nome;
    }
};

class Resposta {
public:
    // Sets the automatic answer for this object's lifetime; the destructor resets it to 0 even
    // when an assertion leaves the scope early.
    explicit Resposta(int r) { Definir_Resposta_Automatica(r); }
    ~Resposta() { Definir_Resposta_Automatica(0); }
};

TEST(TFConfig_Text, SairSemGuardarDevolveAFonteDeEntrada) {
    casca_testes::Aplicacao app;
    Fonte_Utilizador f;
    // Zeroed so the memcmp below compares every byte of the struct, padding included.
    std::memset(&f, 0, sizeof f);
    Definir_Face(f, 4);
    Definir_Estilo(f, 3);
    f.Cor = 0x800000;
    {
        TFConfig_Text d(f);
        d.Escolher_Face(2);
        d.Escolher_Estilo(2);
        // The sample then shows QColor(255, 0, 0), so the low byte of 0x0000FF is red.
        d.Escolher_Cor(0x0000FF);
        // Cancelling gives back the input font unchanged, whatever was chosen.
        d.reject();
        EXPECT_FALSE(d.Aceite());
        const Fonte_Utilizador r = d.Resultado();
        EXPECT_EQ(std::memcmp(&r, &f, sizeof f), 0);
    }
    TFConfig_Text d(f);
    d.Escolher_Face(2);
    d.Escolher_Estilo(2);
    d.Escolher_Cor(0x0000FF);
    // The sample follows the choice at once.
    const QLabel* exemplo = d.findChild<QLabel*>(QStringLiteral("Exemplo"));
    ASSERT_NE(exemplo, nullptr);
    // Style index 2 shows as italic and not bold.
    EXPECT_TRUE(exemplo->font().italic());
    EXPECT_FALSE(exemplo->font().bold());
    EXPECT_EQ(exemplo->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    d.Guardar();
    EXPECT_TRUE(d.Aceite());
    const Fonte_Utilizador r = d.Resultado();
    // Face index 2 is stored as "Courier", and the style is stored as 2, the same as its index.
    EXPECT_EQ(r.Face, "Courier");
    EXPECT_EQ(r.Face_Indice, 2);
    EXPECT_EQ(r.Estilo_Indice, 2);
    EXPECT_EQ(r.Estilo, 2);
    EXPECT_EQ(r.Cor, 0x0000FF);
}

TEST(TFConfig_Utilizador, GuardaTextosEFontes) {
    casca_testes::Aplicacao app;
    Pasta_Teste p;
    {
        TFConfig_Utilizador janela(p.Registo(), p.Logo(), fs::path());
        EXPECT_EQ(janela.windowTitle(), QStringLiteral("Configuração do Utilizador"));
        janela.Linha(Linha_Nome)->setText(QStringLiteral("Construções Évora, Lda."));
        janela.Linha(Linha_Morada1)->setText(QStringLiteral("Rua do Sol, 12"));
        janela.Linha(Linha_Email)->setText(QStringLiteral("geral@evora.example"));
        // A copy of the record's current font for the name line, changed and then applied; the
        // line edit's font changes at once.
        Fonte_Utilizador f = janela.Registo().Fonte[Linha_Nome];
        Definir_Face(f, 4);
        Definir_Estilo(f, 3);
        f.Cor = 0x008000;
        janela.Aplicar_Fonte(Linha_Nome, f);
        EXPECT_TRUE(janela.Linha(Linha_Nome)->font().bold());
        EXPECT_TRUE(janela.Guardar()); // no file yet: written without asking
    }
    auto lido = std::make_unique<Registo_Utilizador>();
    ASSERT_TRUE(Ler_Utilizador(p.Registo(), *lido));
    EXPECT_EQ(lido->Nome.Utf8(), "Construções Évora, Lda.");
    EXPECT_EQ(lido->Morada1.Utf8(), "Rua do Sol, 12");
    EXPECT_EQ(lido->Email.Utf8(), "geral@evora.example");
    // Face index 4 reads back as "Verdana", and style index 3 as Estilo 1, while index 2 kept 2
    // above, so Estilo is not simply the index.
    EXPECT_EQ(lido->Fonte[Linha_Nome].Face, "Verdana");
    EXPECT_EQ(lido->Fonte[Linha_Nome].Estilo, 1);
    EXPECT_EQ(lido->Fonte[Linha_Nome].Cor, 0x008000);
    // A line whose font was never changed keeps the default face.
    EXPECT_EQ(lido->Fonte[Linha_Fax].Face, "Arial");

    // The window shows what the file holds.
    TFConfig_Utilizador outra(p.Registo(), p.Logo(), fs::path());
    EXPECT_EQ(outra.Linha(Linha_Nome)->text(), QStringLiteral("Construções Évora, Lda."));
    EXPECT_TRUE(outra.Linha(Linha_Nome)->font().bold());
    // The file now exists, so saving asks; the answer 6 lets it write, and the result is not
    // checked.
    Resposta r(6);
    outra.Guardar();
}

TEST(TFConfig_Utilizador, SoEscrevePorCimaComSim) {
    casca_testes::Aplicacao app;
    Pasta_Teste p;
    {
        TFConfig_Utilizador janela(p.Registo(), p.Logo(), fs::path());
        janela.Linha(Linha_Nome)->setText(QStringLiteral("Primeiro"));
        ASSERT_TRUE(janela.Guardar());
    }
    const std::string antes = Ler_Bytes(p.Registo());
    // The file always has the fixed record size.
    ASSERT_EQ(antes.size(), Tamanho_Registo_Utilizador);
    // Answers 7 and 2 both refuse: Guardar returns false and the file keeps its bytes.
    for (int resposta : {7, 2}) {
        Resposta r(resposta);
        TFConfig_Utilizador janela(p.Registo(), p.Logo(), fs::path());
        janela.Linha(Linha_Nome)->setText(QStringLiteral("Segundo"));
        EXPECT_FALSE(janela.Guardar());
        EXPECT_EQ(Ler_Bytes(p.Registo()), antes) << resposta;
    }
    Resposta sim(6);
    TFConfig_Utilizador janela(p.Registo(), p.Logo(), fs::path());
    janela.Linha(Linha_Nome)->setText(QStringLiteral("Segundo"));
    EXPECT_TRUE(janela.Guardar());
    auto lido = std::make_unique<Registo_Utilizador>();
    ASSERT_TRUE(Ler_Utilizador(p.Registo(), *lido));
    EXPECT_EQ(lido->Nome.Utf8(), "Segundo");
}

TEST(TFConfig_Utilizador, FecharAJanelaTambemGuarda) {
    casca_testes::Aplicacao app;
    Pasta_Teste p;
    TFConfig_Utilizador janela(p.Registo(), p.Logo(), fs::path());
    janela.show();
    janela.Linha(Linha_Site)->setText(QStringLiteral("www.evora.example"));
    // Closing saves as well; no answer is needed because the file does not exist yet.
    janela.close();
    ASSERT_TRUE(casca_testes::Esperar([&] { return !janela.isVisible(); }));
    auto lido = std::make_unique<Registo_Utilizador>();
    ASSERT_TRUE(Ler_Utilizador(p.Registo(), *lido));
    EXPECT_EQ(lido->Site.Utf8(), "www.evora.example");
}

TEST(TFConfig_Utilizador, LogoAte256Por96) {
    casca_testes::Aplicacao app;
    Pasta_Teste p;
    Resposta ok(2); // the messages are answered at once
    TFConfig_Utilizador janela(p.Registo(), p.Logo(), fs::path());
    const QLabel* logo = janela.findChild<QLabel*>(QStringLiteral("Logo"));
    ASSERT_NE(logo, nullptr);

    // 256 × 96 is still accepted; the label shows the picture at that size.
    EXPECT_TRUE(janela.Alterar_Logo(p.Imagem(256, 96, "bmp")));
    EXPECT_EQ(janela.Registo().Logo_Largura, 256);
    EXPECT_EQ(janela.Registo().Logo_Altura, 96);
    EXPECT_EQ(logo->pixmap().size(), QSize(256, 96));
    // The logo file is written to be shown, then removed.
    EXPECT_FALSE(fs::exists(p.Logo()));

    // One pixel over in either direction is refused, and the record keeps the previous size.
    for (const auto& [l, a] : {std::pair{257, 96}, std::pair{256, 97}}) {
        EXPECT_FALSE(janela.Alterar_Logo(p.Imagem(l, a, "bmp")));
        EXPECT_EQ(janela.Registo().Logo_Largura, 256);
        EXPECT_EQ(janela.Registo().Logo_Altura, 96);
    }
    // Pictures of other kinds are converted to the 24-bit bitmap the record keeps.
    EXPECT_TRUE(janela.Alterar_Logo(p.Imagem(120, 40, "png")));
    EXPECT_EQ(janela.Registo().Logo_Largura, 120);
    EXPECT_EQ(janela.Registo().Logo_Altura, 40);
    // The stored logo data starts with the "BM" bitmap signature.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(janela.Registo().Logo_Dados), 2), "BM");
    EXPECT_EQ(logo->pixmap().size(), QSize(120, 40));

    // Not a picture at all: refused, logo unchanged.
    const QString texto = p.dir.filePath(QStringLiteral("nota.bmp"));
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("isto nao e uma imagem");
    f.close();
    // Unreadable as a picture: refused, and the width stays 120 from the last accepted logo.
    EXPECT_FALSE(janela.Alterar_Logo(texto));
    EXPECT_EQ(janela.Registo().Logo_Largura, 120);
}

TEST(Bitmap_24_Bits, CabecalhoDe24Bits) {
    casca_testes::Aplicacao app;
    // An image with an alpha channel still comes out as 24 bits per pixel.
    QImage img(3, 2, QImage::Format_ARGB32);
    img.fill(Qt::red);
    const QByteArray b = Bitmap_24_Bits(img);
    // 54 bytes is the 14-byte bitmap file header plus the 40-byte info header.
    ASSERT_GE(b.size(), 54);
    EXPECT_EQ(b.left(2), QByteArray("BM"));
    EXPECT_EQ(static_cast<unsigned char>(b[28]), 24); // bits per pixel
    EXPECT_EQ(static_cast<unsigned char>(b[30]), 0);  // no compression
}

} // namespace

TEST(TFConfig_Utilizador, ImpressoesMostraOExemploDaLegendaComOsTextosDaJanela) {
    casca_testes::Aplicacao app;
    Iniciar_Render();
    Pasta_Teste p;
    TFConfig_Utilizador janela(p.Registo(), p.Logo(), fs::path());
    janela.Linha(Linha_Nome)->setText(QStringLiteral("Construções Évora, Lda."));
    // The texts the page prints, in Windows-1252, and its type, read while the viewer is open.
    std::vector<std::string> textos;
    int tipo = 0;
    // click() runs the preview modally and does not return until it closes, so this 5 ms timer,
    // running inside the modal loop, reads the first page and then closes the viewer.
    QTimer visor;
    visor.setInterval(5);
    QObject::connect(&visor, &QTimer::timeout, [&] {
        if (auto* v = qobject_cast<TFRView*>(QApplication::activeModalWidget())) {
            const TPagina& pagina = Reporte().Paginas().front();
            tipo = pagina.Tipo();
            // Only text commands are kept, in the page's order.
            for (const TComandos* c : Comandos_Em_Ordem(pagina))
                if (c->Tipo == T_Tipo_Comando::Texto) textos.emplace_back(c->Settings.Texto.Ver());
            v->close();
        }
    });
    visor.start();
    auto* impressoes = janela.findChild<QPushButton*>(QStringLiteral("Impressoes"));
    ASSERT_NE(impressoes, nullptr);
    ASSERT_TRUE(impressoes->isEnabled());
    impressoes->click();
    // tipo is set only inside the timer, so it stays 0 if the viewer never opened.
    EXPECT_EQ(tipo, 18);
    EXPECT_NE(std::find(textos.begin(), textos.end(), "Exemplo da legenda"), textos.end());
    EXPECT_NE(std::find(textos.begin(), textos.end(), "Constru\xE7\xF5" "es \xC9vora, Lda."), textos.end())
        << ::testing::PrintToString(textos);
    // Once the viewer closes, the report holds no pages.
    EXPECT_EQ(Reporte().NumeroPaginas(), 0);
    // Nothing was saved by printing.
    EXPECT_FALSE(fs::exists(p.Registo()));
}
