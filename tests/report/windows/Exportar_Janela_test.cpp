#include "Apoio_Impressao.hpp"
#include "Apoio_Testes.hpp"
#include "report/windows/FExportar.hpp"
#include "report/windows/UPrintRp.hpp"

#include <QImage>
#include <QRadioButton>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace orvalis;
using namespace orvalis_testes;
namespace fs = std::filesystem;

namespace {

std::int32_t Int32_Em(const std::string& bytes, std::size_t pos) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
    return static_cast<std::int32_t>(v);
}

// A folder nobody may add files to while the guard lives: read-only, and immutable as well when
// the test runs with the rights to write anywhere (root ignores the permissions, not the flag).
class Pasta_Fechada {
public:
    explicit Pasta_Fechada(const fs::path& pasta) : pasta_(pasta) {
        fs::permissions(pasta_, fs::perms::owner_read | fs::perms::owner_exec);
        if (!Gravavel()) return;
        const int fd = ::open(pasta_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        int marcas = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &marcas) == 0) {
            marcas |= FS_IMMUTABLE_FL;
            imutavel_ = ::ioctl(fd, FS_IOC_SETFLAGS, &marcas) == 0;
        }
        ::close(fd);
    }
    ~Pasta_Fechada() {
        if (imutavel_) {
            const int fd = ::open(pasta_.c_str(), O_RDONLY | O_DIRECTORY);
            int marcas = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &marcas) == 0) {
                marcas &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &marcas);
            }
            if (fd >= 0) ::close(fd);
        }
        fs::permissions(pasta_, fs::perms::owner_all);
    }
    // Whether a file can still be made in the folder.
    bool Gravavel() const {
        const fs::path sonda = pasta_ / "sonda";
        const int fd = ::open(sonda.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0) return false;
        ::close(fd);
        ::unlink(sonda.c_str());
        return true;
    }

private:
    fs::path pasta_;
    bool imutavel_ = false;
};

} // namespace

// "Alta ( 600 dpi )" exports at 300 dots per inch: an upright A4 page of 2480 x 3508 pixels whose
// bitmap header states 11811 pixels per metre, under the name chosen.
TEST(TFExportar, Alta_Resolucao_Exporta_A_300_dpi) {
    Aplicacao app;
    Pasta_Temporaria pasta;
    Sistema_Teste sistema;
    sistema.Imagem = Escolha_Imagem{pasta / "pagina.final.bmp", Formato_Imagem::Bitmap};
    const TReporte r = Reporte_Com_Tipos({1});
    TFExportar janela(r, 1, sistema.Servicos());
    EXPECT_EQ(janela.Botao_Resolucao(3)->text(), QStringLiteral("Alta       ( 600 dpi )"));
    janela.Botao_Resolucao(3)->click();
    janela.Botao_Definicao(2)->click();
    ASSERT_TRUE(janela.Exportar()) << sistema.Mensagens.join(QLatin1Char('\n')).toStdString();

    const fs::path gravado = pasta / "pagina.final.bmp";
    const QImage imagem(QString::fromStdString(gravado.string()));
    EXPECT_EQ(imagem.size(), QSize(2480, 3508));
    const std::string bytes = Ler_Ficheiro(gravado);
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(Int32_Em(bytes, 38), 11811);
    EXPECT_EQ(Int32_Em(bytes, 42), 11811);
    EXPECT_TRUE(sistema.Mensagens.isEmpty());
}

// A folder that cannot be written: the export and the file printer say so, and the files already
// there keep their bytes.
TEST(TFExportar, Pasta_Sem_Escrita_Mantem_O_Que_La_Estava) {
    Aplicacao app;
    Pasta_Temporaria pasta;
    const fs::path fechada = pasta / "fechada";
    Escrever_Ficheiro(fechada / "pagina.BMP", "imagem antiga");
    Escrever_Ficheiro(fechada / "reporte.pdf", "pdf antigo");
    Pasta_Fechada guarda(fechada);
    if (guarda.Gravavel()) GTEST_SKIP() << "não foi possível fechar a pasta à escrita";

    const TReporte r = Reporte_Com_Tipos({1, 1});
    Sistema_Teste sistema;
    sistema.Imagem = Escolha_Imagem{fechada / "pagina.BMP", Formato_Imagem::Bitmap};
    sistema.PDF = fechada / "reporte.pdf";

    TFExportar exportar(r, 1, sistema.Servicos());
    EXPECT_FALSE(exportar.Exportar());
    TFPrintR imprimir(r, 1, sistema.Servicos());
    imprimir.Escolher_Impressora(0);
    EXPECT_FALSE(imprimir.Imprimir());

    ASSERT_EQ(sistema.Mensagens.size(), 2);
    for (const QString& m : sistema.Mensagens)
        EXPECT_TRUE(m.startsWith(QStringLiteral("Não foi possível gravar o ficheiro"))) << m.toStdString();
    EXPECT_EQ(Ler_Ficheiro(fechada / "pagina.BMP"), "imagem antiga");
    EXPECT_EQ(Ler_Ficheiro(fechada / "reporte.pdf"), "pdf antigo");
}

// The picture dialog offers bitmap, JPEG and PNG with Portuguese names; the extension the user
// typed decides the format and is kept as typed; a name without a picture extension takes the
// chosen filter's format and extension.
TEST(TFExportar, Extensao_Escrita_Decide_O_Formato) {
    EXPECT_EQ(Filtros_Exportacao(), (QStringList{QStringLiteral("Imagem bitmap (*.bmp)"),
                                                 QStringLiteral("Imagem JPEG (*.jpeg *.jpg)"),
                                                 QStringLiteral("Imagem PNG (*.png)")}));
    EXPECT_EQ(Formato_Do_Filtro(2), Formato_Imagem::Png);
    EXPECT_EQ(Formato_Do_Filtro(1), Formato_Imagem::Jpeg);
    EXPECT_EQ(Formato_Do_Filtro(0), Formato_Imagem::Bitmap);

    Aplicacao app;
    const TReporte r = Reporte_Com_Tipos({1});
    const struct {
        const char* Escrito;
        Formato_Imagem Filtro;
        const char* Gravado;
        const char* Assinatura; // first bytes of the file
    } casos[] = {
        {"planta.png", Formato_Imagem::Bitmap, "planta.png", "\x89PNG"},
        {"planta.PNG", Formato_Imagem::Jpeg, "planta.PNG", "\x89PNG"},
        {"planta.jpg", Formato_Imagem::Png, "planta.jpg", "\xFF\xD8\xFF"},
        {"planta.jpeg", Formato_Imagem::Bitmap, "planta.jpeg", "\xFF\xD8\xFF"},
        {"planta.bmp", Formato_Imagem::Png, "planta.bmp", "BM"},
        {"planta", Formato_Imagem::Png, "planta.png", "\x89PNG"},
        {"planta", Formato_Imagem::Jpeg, "planta.jpeg", "\xFF\xD8\xFF"},
        {"planta", Formato_Imagem::Bitmap, "planta.bmp", "BM"},
        {"laje.v2", Formato_Imagem::Png, "laje.v2.png", "\x89PNG"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Escrito);
        Pasta_Temporaria pasta;
        Sistema_Teste sistema;
        sistema.Imagem = Escolha_Imagem{pasta / c.Escrito, c.Filtro};
        TFExportar janela(r, 1, sistema.Servicos());
        janela.Botao_Resolucao(0)->click();
        ASSERT_TRUE(janela.Exportar()) << sistema.Mensagens.join(QLatin1Char('\n')).toStdString();
        std::vector<std::string> ficheiros;
        for (const auto& f : fs::directory_iterator(pasta.Caminho))
            ficheiros.push_back(f.path().filename().string());
        EXPECT_EQ(ficheiros, std::vector<std::string>{c.Gravado});
        EXPECT_TRUE(Ler_Ficheiro(pasta / c.Gravado).starts_with(c.Assinatura));
    }
}
