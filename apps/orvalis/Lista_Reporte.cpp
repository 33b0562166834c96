// The listing of a recorded report, shared by "relatorio script --listar" and the .json output.
#if ORVALIS_COM_RENDER
#include "Lista_Reporte.hpp"

#include "core/Pastas.hpp"
#include "report/Script_Reporte.hpp"

#include <QByteArray>
#include <QCryptographicHash>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace orvalis::cli {
namespace {

using json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// The path below pasta, when it is below it.
std::optional<fs::path> Dentro_De(const fs::path& caminho, const fs::path& pasta) {
    // An empty folder or path never counts as containing anything.
    if (pasta.empty() || caminho.empty()) return std::nullopt;
    // Normalised as text only, without touching the disk: "/a/b/../c" becomes "/a/c".
    const fs::path c = caminho.lexically_normal(), p = pasta.lexically_normal();
    auto i = c.begin();
    for (auto j = p.begin(); j != p.end(); ++j, ++i) {
        // A folder given as "/t/x/" ends in an empty element, which would otherwise fail against
        // any path.
        if (j->empty() && std::next(j) == p.end()) break; // a trailing separator
        // The comparison is by whole component, so "/t/xy/f" is not inside "/t/x".
        if (i == c.end() || *i != *j) return std::nullopt;
    }
    fs::path resto;
    for (; i != c.end(); ++i)
        resto /= *i;
    // "/t/x/Imagens/g.png" inside "/t/x" gives "Imagens/g.png"; the folder itself gives an empty
    // path, which still counts as inside.
    return resto;
}

std::string Digest_Ficheiro(const fs::path& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    // A file that cannot be opened gives "", which is then written as the "conteudo" value.
    if (!f) return {};
    const std::string bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    const QByteArray d = QCryptographicHash::hash(
        QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())), QCryptographicHash::Sha256);
    return "sha256:" + d.toHex().toStdString();
}

// The picture of a command named from the program folder it lies in; the temporary folder's
// pictures with their digest.
void Imagem_Estavel(const std::string& imagem, json& comando) {
    // The raw path is written first and replaced only when it lies under one of the folders.
    comando["imagem"] = imagem;
    if (imagem.empty()) return;
    const fs::path caminho(imagem);
    const Pastas_Programa pastas = Pastas_Do_Processo();
    // The folders are tried as temporary, then root, then user; the first that contains the path
    // names it.
    if (const auto temporaria = Dentro_De(caminho, pastas.Temporaria)) {
        // generic_string uses forward slashes, so the text is the same on every platform.
        comando["imagem"] = "<temporaria>/" + temporaria->generic_string();
        comando["conteudo"] = Digest_Ficheiro(caminho);
    } else if (const auto raiz = Dentro_De(caminho, pastas.Raiz)) {
        comando["imagem"] = "<raiz>/" + raiz->generic_string();
    } else if (const auto utilizador = Dentro_De(caminho, pastas.Utilizador)) {
        comando["imagem"] = "<utilizador>/" + utilizador->generic_string();
    }
}

json Json_Comando(const TComandos& c, bool estavel) {
    const TSettings& s = c.Settings;
    json estilo = json::array();
    // Each set style bit adds one letter, always in the order B, I, U.
    if (s.Estilo_Fonte & Fonte_Negrito) estilo.push_back("B");
    if (s.Estilo_Fonte & Fonte_Italico) estilo.push_back("I");
    if (s.Estilo_Fonte & Fonte_Sublinhado) estilo.push_back("U");
    // ordered_json keeps the keys in the order written here.
    json r = {
        {"tipo", std::string(Nome_Tipo_Comando(c.Tipo))},
        {"x1", s.X1},
        {"y1", s.Y1},
        {"x2", s.X2},
        {"y2", s.Y2},
        {"p1", s.P1},
        {"p2", s.P2},
        {"angulo", s.Angulo},
        {"texto", s.Texto.Utf8()},
        {"fonte", s.Fonte.Utf8()},
        {"tamanho_fonte", s.Tamanho_Fonte},
        {"cor_fonte", s.Cor_Fonte},
        {"estilo_fonte", estilo},
        {"largura_caneta", s.Largura_Caneta},
        {"cor_caneta", s.Cor_Caneta},
        {"estilo_caneta", s.Estilo_Caneta},
        {"cor_pincel", s.Cor_Pincel},
        {"transparente", s.Transparente},
        {"sombra", s.Sombra},
        {"cor_sombra", s.Cor_Sombra},
        {"empacotada", s.Empacotada},
    };
    if (estavel)
        Imagem_Estavel(s.Imagem.Utf8(), r);
    else
        r["imagem"] = s.Imagem.Utf8();
    return r;
}

} // namespace

json Json_Reporte(const TReporte& reporte, bool estavel) {
    json paginas = json::array();
    for (const TPagina& p : reporte.Paginas()) {
        json comandos = json::array();
        // Commands are listed in the order Comandos_Em_Ordem gives for the page.
        for (const TComandos* c : Comandos_Em_Ordem(p))
            comandos.push_back(Json_Comando(*c, estavel));
        json corpo = nullptr;
        // "corpo" stays null when Corpo_Script gives nothing, and is otherwise [left, top, right,
        // bottom].
        if (const auto r = Corpo_Script(p)) corpo = {r->Esquerda, r->Topo, r->Direita, r->Fundo};
        paginas.push_back({{"tipo", p.Tipo()},
                           {"cabecalho", p.Cabecalho().Tipo},
                           {"rodape", p.Rodape().Tipo},
                           {"corpo", corpo},
                           {"comandos", std::move(comandos)}});
    }
    return {{"paginas", std::move(paginas)}};
}

void Escrever_Lista(const TReporte& reporte, std::ostream& saida) {
    int n = 0;
    for (const TPagina& p : reporte.Paginas()) {
        const auto comandos = Comandos_Em_Ordem(p);
        // Pages are numbered from 1 by counting. The name comes from the validated page type, and
        // the raw type is shown beside it.
        saida << "Página " << ++n << ": "
              << Nome_Formato_Pagina[static_cast<std::size_t>(Tipo_Pagina_Valido(p.Tipo()))] << " (tipo "
              << p.Tipo() << "), cabeçalho " << p.Cabecalho().Tipo << ", rodapé " << p.Rodape().Tipo << ", "
              << comandos.size() << " comando(s)\n";
        for (const TComandos* c : comandos) {
            const TSettings& s = c->Settings;
            saida << "  " << Nome_Tipo_Comando(c->Tipo) << " (" << s.X1 << ", " << s.Y1 << ")-(" << s.X2
                  << ", " << s.Y2 << ")";
            // Only text and picture commands add their own details; any other command shows its
            // angle, and only when the angle is not zero.
            if (c->Tipo == T_Tipo_Comando::Texto)
                saida << " \"" << s.Texto.Utf8() << "\" " << s.Fonte.Utf8() << " " << s.Tamanho_Fonte;
            else if (c->Tipo == T_Tipo_Comando::Imagem)
                saida << " " << s.Imagem.Utf8() << (s.Empacotada ? " (empacotada)" : "");
            else if (s.Angulo != 0)
                saida << " " << s.Angulo << "°";
            saida << "\n";
        }
    }
}

} // namespace orvalis::cli
#endif
