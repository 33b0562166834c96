#include "core/Pastas.hpp"

#include "core/Limpeza_Temporarios.hpp"
#include "core/Sinais_Terminacao.hpp"

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

// The value of an environment variable, empty when unset.
std::string Variavel(const char* nome) {
    const char* v = std::getenv(nome);
    return v ? std::string(v) : std::string();
}

fs::path Absoluto(const fs::path& p) {
    std::error_code ec;
    fs::path a = fs::absolute(p, ec);
    return (ec ? p : a).lexically_normal();
}

} // namespace

fs::path Pasta_Do_Executavel() {
    std::error_code ec;
    const fs::path programa = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && programa.has_parent_path()) return programa.parent_path();
    const fs::path actual = fs::current_path(ec);
    return ec ? fs::path(".") : actual;
}

fs::path Pasta_Programa(const fs::path& pasta_binario) {
    if (const std::string casa = Variavel("ORVALIS_HOME"); !casa.empty()) return Absoluto(casa);
    std::error_code ec;
    const fs::path instalada = pasta_binario / ".." / "share" / "orvalis";
    if (fs::is_directory(instalada, ec)) return Absoluto(instalada);
    return Absoluto(pasta_binario);
}

fs::path Pasta_Utilizador() {
    if (const std::string propria = Variavel("ORVALIS_USER_DIR"); !propria.empty()) return Absoluto(propria);
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules ask.
    if (const fs::path xdg = Variavel("XDG_DATA_HOME"); xdg.is_absolute())
        return (xdg / "orvalis").lexically_normal();
    std::string casa = Variavel("HOME");
    if (casa.empty())
        if (const passwd* conta = getpwuid(getuid()); conta && conta->pw_dir) casa = conta->pw_dir;
    if (!casa.empty()) return (fs::path(casa) / ".local" / "share" / "orvalis").lexically_normal();
    std::error_code ec;
    return fs::temp_directory_path(ec) / ("orvalis-utilizador-" + std::to_string(getuid()));
}

namespace {

class Pasta_Privada {
public:
    Pasta_Privada() { Criar(); }
    ~Pasta_Privada() {
        if (criada_) {
            Registar_Pasta_Para_Sinais({});
            std::error_code ec;
            fs::remove_all(caminho_, ec);
        }
    }
    Pasta_Privada(const Pasta_Privada&) = delete;
    Pasta_Privada& operator=(const Pasta_Privada&) = delete;

    const fs::path& Caminho() {
        std::error_code ec;
        if (!fs::is_directory(caminho_, ec)) {
            if (criada_)
                fs::create_directories(caminho_, ec);
            else
                Criar();
        }
        return caminho_;
    }

private:
    void Criar() {
        std::error_code ec;
        fs::path base = fs::temp_directory_path(ec);
        if (ec) base = "/tmp";
        // Folders of earlier runs that were killed go first. This process's folder carries its
        // pid so that a later run can tell whether its owner still runs.
        Apagar_Pastas_Abandonadas(base);
        std::string molde = (base / Molde_Pasta_Privada(static_cast<long>(::getpid()))).string();
        std::vector<char> texto(molde.begin(), molde.end());
        texto.push_back('\0');
        if (mkdtemp(texto.data())) {
            caminho_ = texto.data();
            criada_ = true;
            Registar_Pasta_Para_Sinais(caminho_);
        } else {
            caminho_ = base; // never removed: it is not ours
            criada_ = false;
        }
    }

    fs::path caminho_;
    bool criada_ = false;
};

} // namespace

const fs::path& Pasta_Temporaria() {
    static Pasta_Privada pasta;
    return pasta.Caminho();
}

void Definir_Pasta_Execucao_Se_Falta() {
    if (!Variavel("XDG_RUNTIME_DIR").empty()) return;
    const fs::path& pasta = Pasta_Temporaria();
    ::setenv("XDG_RUNTIME_DIR", pasta.c_str(), 1);
}

Pastas_Programa Pastas_Do_Processo() {
    return {Pasta_Programa(Pasta_Do_Executavel()), Pasta_Utilizador(), Pasta_Temporaria()};
}

} // namespace orvalis
