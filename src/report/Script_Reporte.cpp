#include "report/Script_Reporte.hpp"

#include "core/Citacao.hpp"
#include "core/Codificacao.hpp"
#include "core/Ficheiro_Registo.hpp"
#include "core/Pastas.hpp"
#include "core/UN_Funcoes.hpp"
#include "report/Limites_Reporte.hpp"
#include "report/UCanvas.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <sstream>

namespace orvalis {

namespace fs = std::filesystem;

namespace {

constexpr auto Npos = std::string_view::npos;

// Capacities of the texts a script carries (the command's text fields hold no more).
constexpr std::size_t Maximo_Texto = 128;
constexpr std::size_t Maximo_Fonte = 64;
constexpr std::size_t Maximo_Imagem = 255;

// Coordinates and sizes read from a script are whole millimetres that fit 32 bits, but no paper
// is larger than 1.2 m: anything beyond 100 m is taken as 100 m, so that the sums the canvas and
// the block make (centre plus radius, coordinate plus block edge, cursor plus text height) can
// never leave the 32-bit range.
constexpr std::int32_t Limite_mm = 100000;

std::int32_t Limitar_mm(std::int32_t v) {
    return std::clamp(v, -Limite_mm, Limite_mm);
}

// An error that ends the reading: the line and the Portuguese message for the user.
struct Erro_Script {
    int Linha;
    std::string Mensagem;
};

// A bad field as the message quotes it: its first characters only (one byte a character in
// Windows-1252, so one more than the quote keeps is enough to show it was cut).
std::string Entre_Aspas(std::string_view win1252) {
    return Citar(Win1252_Para_Utf8(win1252.substr(0, Maximo_Citacao + 1)));
}

[[noreturn]] void Erro_Conversao(int linha, std::string_view texto) {
    throw Erro_Script{linha, "Erro de conversão na linha " + std::to_string(linha) + ": " +
                                 Entre_Aspas(texto) + " não é um número inteiro válido."};
}

[[noreturn]] void Erro_Indice(int linha, std::string_view lista, std::int32_t k, std::size_t tamanho) {
    throw Erro_Script{linha, "Índice fora da lista na linha " + std::to_string(linha) + ": " +
                                 std::string(lista) + " " + std::to_string(k) + " não existe (a lista tem " +
                                 std::to_string(tamanho) + (tamanho == 1 ? " entrada)." : " entradas).")};
}

// Magnitude of a text of digits 0..9, or -1 when it is above `maximo`.
std::int64_t Valor_Digitos(std::string_view digitos, std::int64_t maximo) {
    std::int64_t v = 0;
    for (char c : digitos) {
        v = v * 10 + (c - '0');
        if (v > maximo) return -1;
    }
    return v;
}

// An item line "[KEY]VALUE;": the key lies strictly between the last "[" and the last "]"; the
// value is what follows the last "]" without the line's last character, the terminator, which is
// dropped whatever it is.
struct Item {
    bool Valido = false;
    std::string_view Chave;
    std::string_view Valor;
};

Item Ler_Item(std::string_view linha) {
    const auto abre = linha.rfind('[');
    const auto fecha = linha.rfind(']');
    if (abre == Npos || fecha == Npos || fecha < abre) return {};
    Item item;
    item.Valido = true;
    item.Chave = linha.substr(abre + 1, fecha - abre - 1);
    const std::size_t inicio = fecha + 1;
    if (linha.size() > inicio) item.Valor = linha.substr(inicio, linha.size() - 1 - inicio);
    return item;
}

// The numeric arguments of a command: up to six fields cut at ",". A field of digits only is a
// decimal integer (a conversion error when it does not fit 32 bits); an empty field, a field with
// any other character (sign, blank, point) and a missing field are 0.
using Argumentos = std::array<std::int32_t, 6>;

//
// The signed form of a command (its key preceded by "S", which this program writes when a value
// is negative) also takes a field of a minus sign followed by digits.
Argumentos Ler_Argumentos(std::string_view valor, int linha, bool com_sinal = false) {
    Argumentos a{};
    std::size_t inicio = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const auto fim = valor.find(',', inicio);
        const std::string_view campo = valor.substr(inicio, fim == Npos ? Npos : fim - inicio);
        const bool negativo = com_sinal && campo.size() > 1 && campo.front() == '-';
        const std::string_view digitos = negativo ? campo.substr(1) : campo;
        if (!digitos.empty() && So_Digitos(digitos)) {
            const std::int64_t v = Valor_Digitos(
                digitos, std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negativo ? 1 : 0));
            if (v < 0) Erro_Conversao(linha, campo);
            a[k] = static_cast<std::int32_t>(negativo ? -v : v);
        }
        if (fim == Npos) break;
        inicio = fim + 1;
    }
    return a;
}

// TP, TH and TF: a decimal integer (optional sign) that fits 32 bits, anything else is a
// conversion error. The value is kept as an unsigned byte (its low eight bits, as the format has
// always stored it) and then brought into [minimo, maximo]: a page type of 0 is 1 and one above 8
// is 8, so 256 (byte 0) is type 1 and -1 (byte 255) is type 8.
int Ler_Tipo(std::string_view valor, int linha, int minimo, int maximo) {
    std::string_view digitos = valor;
    bool negativo = false;
    if (!digitos.empty() && (digitos.front() == '-' || digitos.front() == '+')) {
        negativo = digitos.front() == '-';
        digitos.remove_prefix(1);
    }
    if (digitos.empty() || !So_Digitos(digitos)) Erro_Conversao(linha, valor);
    const std::int64_t limite = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negativo ? 1 : 0);
    const std::int64_t v = Valor_Digitos(digitos, limite);
    if (v < 0) Erro_Conversao(linha, valor);
    const auto byte = static_cast<std::uint8_t>(static_cast<std::uint64_t>(negativo ? -v : v) & 0xFFu);
    return std::clamp<int>(byte, minimo, maximo);
}

// A line of the font or picture list. As written the line is the entry's number, "//", the name
// and the terminator: the name is what follows that "//". A line without that start takes the
// text after its last "/". Either way the last character (the terminator) is dropped. Taking the
// text after the first "//" keeps a picture path with "/" in it whole.
std::string Nome_Lista(std::string_view linha, std::size_t capacidade) {
    std::size_t numero = 0;
    while (numero < linha.size() && linha[numero] >= '0' && linha[numero] <= '9')
        ++numero;
    std::size_t inicio;
    if (linha.substr(numero, 2) == "//") {
        inicio = numero + 2;
    } else {
        const auto barra = linha.rfind('/');
        inicio = barra == Npos ? 0 : barra + 1;
    }
    if (linha.size() <= inicio) return {};
    return std::string(linha.substr(inicio, std::min(linha.size() - 1 - inicio, capacidade)));
}

TCor Cor_Argumentos(const Argumentos& a) {
    return Cor_RGB(a[0], a[1], a[2]); // low eight bits of each
}

// A text written with TXE: "%" and two hexadecimal digits stand for that byte, so that the text
// may hold "[", "]", "%" and line ends; any other "%" stands for itself.
int Valor_Hexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string Texto_Descodificado(std::string_view valor) {
    std::string t;
    t.reserve(valor.size());
    for (std::size_t i = 0; i < valor.size(); ++i) {
        if (valor[i] == '%' && i + 2 < valor.size()) {
            const int a = Valor_Hexa(valor[i + 1]);
            const int b = Valor_Hexa(valor[i + 2]);
            if (a >= 0 && b >= 0) {
                t += static_cast<char>(a * 16 + b);
                i += 2;
                continue;
            }
        }
        t += valor[i];
    }
    return t;
}

// An in-memory picture kept in a bitmap file beside the script; an empty picture when the file is
// missing or not such a bitmap (it then draws nothing, like a missing picture file).
Imagem_RGB Carregar_Bitmap(const fs::path& caminho) {
    Imagem_RGB imagem;
    std::error_code erro;
    if (!fs::is_regular_file(caminho, erro)) return imagem;
    const auto tamanho = fs::file_size(caminho, erro);
    if (erro || tamanho > 2'000'000'000u) return imagem;
    std::ifstream f(caminho, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(tamanho), '\0');
    if (!f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return imagem;
    Ler_Bitmap(bytes, imagem);
    return imagem;
}

enum class Seccao { Fora, Config, Pagina };

class Leitor {
public:
    Leitor(TReporte& reporte, Estado_Script& estado, fs::path pasta)
        : Reporte_(reporte), Estado_(estado), Pasta_(std::move(pasta)) {}

    void Linha(std::string_view linha, int numero) {
        if (linha.empty()) return;
        if (linha == "[REPORT]" || linha == "[END CONFIG]" || linha == "[END HEADER]" ||
            linha == "[END PAGE]" || linha == "[END FOOTER]")
            Seccao_ = Seccao::Fora;

        if (Seccao_ == Seccao::Fora) {
            if (linha == "[REPORT]") {
                Reporte_.Limpar();
                A_Ler_Fontes_ = A_Ler_Imagens_ = false;
                // A page opened before the report started belongs to no report.
                Pagina_.reset();
            } else if (linha == "[CONFIG]") {
                Seccao_ = Seccao::Config;
                return;
            } else if (linha == "[PAGE]") {
                Seccao_ = Seccao::Pagina;
            }
        }

        if (Seccao_ == Seccao::Config)
            Linha_Config(linha, numero);
        else if (Seccao_ == Seccao::Pagina)
            Linha_Pagina(linha, numero);

        if (linha == "[END PAGE]" && Pagina_) Fechar_Pagina();
    }

private:
    void Linha_Config(std::string_view linha, int numero) {
        const Item item = Ler_Item(linha);
        if (item.Valido) {
            if (item.Chave == "TP")
                Estado_.Tipo_Pagina = Ler_Tipo(item.Valor, numero, 1, 8);
            else if (item.Chave == "TH")
                Estado_.Tipo_Cabecalho = Ler_Tipo(item.Valor, numero, 0, 3);
            else if (item.Chave == "TF")
                Estado_.Tipo_Rodape = Ler_Tipo(item.Valor, numero, 0, 3);
        }
        Lista(linha, "[FONTES]", "[END FONTES]", A_Ler_Fontes_, Estado_.Fontes, Maximo_Fonte);
        Lista(linha, "[PICS]", "[END PICS]", A_Ler_Imagens_, Estado_.Imagens, Maximo_Imagem);
    }

    static void Lista(std::string_view linha, std::string_view inicio, std::string_view fim, bool& a_ler,
                      std::vector<std::string>& lista, std::size_t capacidade) {
        if (linha == inicio) {
            lista.clear();
            a_ler = true;
        } else if (linha == fim) {
            a_ler = false;
        } else if (a_ler) {
            lista.push_back(Nome_Lista(linha, capacidade));
        }
    }

    void Abrir_Pagina(int numero) {
        if (Reporte_.NumeroPaginas() >= Maximo_Paginas_Reporte)
            throw Erro_Script{numero, "O script excede o limite de " +
                                          std::to_string(Maximo_Paginas_Reporte) +
                                          " páginas por relatório (linha " + std::to_string(numero) + ")."};
        Pagina_.emplace(Estado_.Tipo_Pagina, Estado_.Tipo_Cabecalho, Estado_.Tipo_Rodape);
        Margens_ = {};
        Canvas_ = TZCanvas{};
    }

    void Fechar_Pagina() {
        // Handed over, not copied: a page may hold many commands.
        std::vector<TComandos> comandos = Canvas_.RetirarComandos();
        // Without all four margins there is no body block: the commands stand in paper coordinates.
        const bool corpo =
            std::all_of(Margens_.begin(), Margens_.end(), [](const auto& m) { return m.has_value(); });
        TBloco bloco =
            corpo ? TBloco(*Margens_[0], *Margens_[1], *Margens_[2], *Margens_[3]) : TBloco(0, 0, 0, 0);
        bloco.AdicionarComandos(std::move(comandos));
        Pagina_->AdicionarBloco(std::move(bloco));
        Reporte_.AdicionarPagina(std::move(*Pagina_));
        Pagina_.reset();
    }

    const std::string& Entrada(const std::vector<std::string>& lista, std::int32_t k, std::string_view nome,
                               int numero) const {
        if (k < 1 || static_cast<std::size_t>(k) > lista.size()) Erro_Indice(numero, nome, k, lista.size());
        return lista[static_cast<std::size_t>(k - 1)];
    }

    void Linha_Pagina(std::string_view linha, int numero) {
        if (linha == "[PAGE]") {
            Abrir_Pagina(numero);
            return;
        }
        if (!Pagina_) return;
        const Item item = Ler_Item(linha);
        if (!item.Valido) return;
        const std::string_view chave = item.Chave;
        const std::string_view valor = item.Valor;
        TZCanvas& c = Canvas_;

        // Switches and texts.
        if (chave == "TRANSPARENTE") {
            c.Transparente = valor == "S";
        } else if (chave == "SOMBRA") {
            c.Sombra = valor == "S";
        } else if (chave == "DECODE") {
            c.Imagens_Empacotadas = valor == "S";
        } else if (chave == "FSTYLE") {
            Estilo(valor);
        } else if (chave == "TX") {
            c.EscreverLinha(valor.substr(0, Maximo_Texto));
        } else if (chave == "TXE") {
            c.EscreverLinha(std::string_view(Texto_Descodificado(valor)).substr(0, Maximo_Texto));
        } else {
            Comando_Numerico(chave, valor, numero);
        }
        c.Cursor_X = Limitar_mm(c.Cursor_X);
        c.Cursor_Y = Limitar_mm(c.Cursor_Y);
        if (c.Comandos().size() > Maximo_Comandos_Pagina)
            throw Erro_Script{numero,
                              "O script excede o limite de " + std::to_string(Maximo_Comandos_Pagina) +
                                  " comandos de desenho por página (linha " + std::to_string(numero) + ")."};
    }

    // Up to four style letters, left to right, until the first empty field.
    void Estilo(std::string_view valor) {
        std::size_t inicio = 0;
        for (int k = 0; k < 4; ++k) {
            const auto fim = valor.find(',', inicio);
            const std::string_view campo = valor.substr(inicio, fim == Npos ? Npos : fim - inicio);
            if (campo.empty()) return;
            if (campo == "N")
                Canvas_.Estilo_Fonte = 0;
            else if (campo == "B")
                Canvas_.Estilo_Fonte |= Fonte_Negrito;
            else if (campo == "I")
                Canvas_.Estilo_Fonte |= Fonte_Italico;
            else if (campo == "U")
                Canvas_.Estilo_Fonte |= Fonte_Sublinhado;
            if (fim == Npos) return;
            inicio = fim + 1;
        }
    }

    // A picture path of the list: a relative path names a file beside the script when there is one
    // there (the pictures this program writes with a script), else it stays as written.
    std::string Caminho_Imagem(const std::string& entrada) const {
        if (Pasta_.empty() || entrada.empty()) return entrada;
        const fs::path p(entrada);
        if (p.is_absolute()) return entrada;
        std::error_code erro;
        const fs::path junto = Pasta_ / p;
        return fs::exists(junto, erro) ? junto.string() : entrada;
    }

    void Comando_Numerico(std::string_view chave_lida, std::string_view valor, int numero) {
        static constexpr std::array<std::string_view, 24> Numericos{
            "MLEFT",  "MTOP",  "MRIGHT",   "MBOTTOM", "FONT",    "FSIZE",  "FCOLOR", "PCOLOR",
            "BCOLOR", "PSIZE", "SCOLOR",   "CURSOR",  "PIC",     "LINE",   "LINETO", "RECT",
            "RECTTO", "RRECT", "TRIANGLE", "CIRCLE",  "ELLIPSE", "PSTYLE", "MPIC",   "ELLIPSEBOX"};
        auto conhecida = [](std::string_view k) {
            return std::find(Numericos.begin(), Numericos.end(), k) != Numericos.end();
        };
        std::string_view chave = chave_lida;
        bool com_sinal = false;
        if (!conhecida(chave)) {
            // The signed form: "S" before a command's key.
            if (chave.size() < 2 || chave.front() != 'S' || !conhecida(chave.substr(1))) return;
            chave.remove_prefix(1);
            com_sinal = true;
        }
        const Argumentos a = Ler_Argumentos(valor, numero, com_sinal);
        auto m = [&a](std::size_t k) { return Limitar_mm(a[k]); };
        TZCanvas& c = Canvas_;

        if (chave == "MLEFT")
            Margens_[0] = m(0);
        else if (chave == "MTOP")
            Margens_[1] = m(0);
        else if (chave == "MRIGHT")
            Margens_[2] = m(0);
        else if (chave == "MBOTTOM")
            Margens_[3] = m(0);
        else if (chave == "FONT")
            c.Fonte = Entrada(Estado_.Fontes, a[0], "a fonte", numero);
        else if (chave == "FSIZE")
            c.Tamanho_Fonte = a[0];
        else if (chave == "FCOLOR")
            c.Cor_Fonte = Cor_Argumentos(a);
        else if (chave == "PCOLOR")
            c.Cor_Caneta = Cor_Argumentos(a);
        else if (chave == "BCOLOR")
            c.Cor_Pincel = Cor_Argumentos(a);
        else if (chave == "PSIZE")
            c.Largura_Caneta = a[0];
        else if (chave == "SCOLOR")
            c.Cor_Sombra = Cor_Argumentos(a);
        else if (chave == "CURSOR")
            c.Cursor(m(0), m(1));
        else if (chave == "PIC") {
            const std::string imagem = Caminho_Imagem(Entrada(Estado_.Imagens, a[0], "a imagem", numero));
            c.Imagem(c.Cursor_X, c.Cursor_Y, m(1), m(2), imagem);
        } else if (chave == "LINE")
            c.Linha(m(0), m(1), m(2), m(3));
        else if (chave == "LINETO")
            c.LinhaPara(m(0), m(1));
        else if (chave == "RECT")
            c.Retangulo(m(0), m(1), m(2), m(3), a[4]);
        else if (chave == "RECTTO")
            c.Retangulo(c.Cursor_X, c.Cursor_Y, m(0), m(1), a[2]);
        else if (chave == "RRECT")
            c.RetanguloRedondo(m(0), m(1), m(2), m(3), m(4), m(5));
        else if (chave == "TRIANGLE")
            c.Triangulo(m(0), m(1), m(2), m(3), a[4]);
        else if (chave == "CIRCLE")
            c.Circulo(m(0), m(1), m(2));
        else if (chave == "ELLIPSE")
            c.Elipse(m(0), m(1), m(2), m(3));
        // Written by this program for what the commands above cannot say.
        else if (chave == "PSTYLE")
            c.Estilo_Caneta = static_cast<std::uint8_t>(a[0] & 0xFF);
        else if (chave == "ELLIPSEBOX")
            c.ElipseCaixa(m(0), m(1), m(2), m(3));
        else if (chave == "MPIC") {
            // In-memory picture: a bitmap file of the picture list (0: an empty picture), stretched
            // from the cursor to (x2, y2), with its number.
            Imagem_RGB imagem;
            if (a[0] != 0)
                imagem = Carregar_Bitmap(Caminho_Imagem(Entrada(Estado_.Imagens, a[0], "a imagem", numero)));
            c.ImagemMemoria(c.Cursor_X, c.Cursor_Y, m(1), m(2), std::move(imagem), a[3]);
        }
    }

    TReporte& Reporte_;
    Estado_Script& Estado_;
    Seccao Seccao_ = Seccao::Fora;
    bool A_Ler_Fontes_ = false;
    bool A_Ler_Imagens_ = false;
    std::optional<TPagina> Pagina_;
    TZCanvas Canvas_;
    std::array<std::optional<std::int32_t>, 4> Margens_{}; // left, top, right, bottom
    fs::path Pasta_; // the script's folder; empty for a script read from a stream
};

// Lines end at LF; a CR before the LF belongs to the line end (plain LF files read the same).
Resultado Ler(std::istream& entrada, TReporte& reporte, Estado_Script& estado, const std::string& descricao,
              const fs::path& pasta) {
    // Section and collection state start afresh with each file; the lists and the three types
    // carry over from the files read before.
    Leitor leitor(reporte, estado, pasta);
    std::string linha;
    int numero = 0;
    try {
        while (std::getline(entrada, linha, '\n')) {
            ++numero;
            if (!linha.empty() && linha.back() == '\r') linha.pop_back();
            leitor.Linha(linha, numero);
        }
    } catch (const Erro_Script& e) {
        return Resultado::Falha(e.Mensagem, e.Linha);
    }
    if (entrada.bad())
        return Resultado::Falha("Não foi possível ler " + descricao + " depois da linha " +
                                    std::to_string(numero) + ".",
                                numero + 1);
    return Resultado::Feito();
}

// A list entry cannot carry a line feed: one inside a name would cut the entry in two. (A name
// read from a script never holds one; a CR inside a line is read back as it is.)
std::string Sem_Quebras(std::string_view texto) {
    std::string s;
    s.reserve(texto.size());
    for (char c : texto)
        if (c != '\n') s += c;
    return s;
}

} // namespace

Estado_Script& Estado_Script_Global() {
    static Estado_Script estado;
    return estado;
}

Resultado Ler_Script(const fs::path& ficheiro, TReporte& reporte, Estado_Script& estado) {
    std::error_code erro;
    std::ifstream entrada;
    if (!fs::is_directory(ficheiro, erro)) entrada.open(ficheiro, std::ios::binary);
    if (!entrada.is_open())
        return Resultado::Falha("Não foi possível abrir o ficheiro " + Caminho_Entre_Aspas(ficheiro) + ".");
    const fs::path pasta = ficheiro.has_parent_path() ? ficheiro.parent_path() : fs::path(".");
    return Ler(entrada, reporte, estado, "o ficheiro " + Caminho_Entre_Aspas(ficheiro), pasta);
}

Resultado Ler_Script(std::istream& entrada, TReporte& reporte, Estado_Script& estado) {
    return Ler(entrada, reporte, estado, "o relatório", {});
}

namespace {

// Where the pictures a script cannot point at are written: beside the script, named after it
// ("relatorio.RepK" gives "relatorio_1.bmp", "relatorio_2.bmp", ...).
struct Destino_Imagens {
    fs::path Pasta;
    std::string Base;
    int Numero = 0;

    fs::path Proximo(const std::string& extensao) {
        return Pasta / (Base + "_" + std::to_string(++Numero) + extensao);
    }
};

bool Dentro_De(const fs::path& caminho, const fs::path& pasta) {
    if (pasta.empty() || caminho.empty()) return false;
    const fs::path c = caminho.lexically_normal(), p = pasta.lexically_normal();
    auto i = c.begin();
    for (auto j = p.begin(); j != p.end(); ++j, ++i) {
        if (j->empty() && std::next(j) == p.end()) break;
        if (i == c.end() || *i != *j) return false;
    }
    return true;
}

// Writes a report's pages with all their commands. The drawing state a command carries is set by
// the state lines (PSIZE, PCOLOR, FONT, ...) that differ from what the reader's canvas holds at
// that point, then the command itself; every command goes in paper coordinates, or relative to
// the page's body block when the page has one that holds all of them.
//
// Beside the commands of the format, this writer uses a few of its own where those cannot say
// what the page holds (a reader that does not know them skips those lines):
//   PSTYLE n             pen style
//   TXE text             a text with "%" and two hexadecimal digits for "[", "]", "%", CR and LF
//   MPIC k,x2,y2,n       in-memory picture number n, from the bitmap file k of the picture list
//                        (0: an empty picture), stretched from the cursor to (x2, y2)
//   ELLIPSEBOX x1,y1,x2,y2  an ellipse by its box, for boxes of odd width or height
//   "S" + key            the same command with signed arguments ("SLINE 5,-3,20,10;")
class Escritor {
public:
    Escritor(const TReporte& reporte, const Estado_Script& estado, Destino_Imagens* destino)
        : Reporte_(reporte), Destino_(destino), Fontes_(estado.Fontes), Imagens_(estado.Imagens) {}

    std::vector<int> Escrever(std::ostream& saida) {
        Preparar_Listas();
        auto linha = [&saida](std::string_view texto) { saida << texto << "\r\n"; };
        auto em_branco = [&linha] { linha(" "); };
        auto lista = [&](std::string_view inicio, const std::vector<std::string>& nomes,
                         std::string_view fim) {
            linha(inicio);
            for (std::size_t k = 0; k < nomes.size(); ++k)
                linha(std::to_string(k + 1) + "//" + Sem_Quebras(nomes[k]) + ";");
            linha(fim);
        };

        linha("[REPORT]");
        const int n = Reporte_.NumeroPaginas();
        for (int i = 1; i <= n; ++i) {
            const TPagina& pagina = *Reporte_.Pagina(i);
            em_branco();
            em_branco();
            linha("//P\xE1gina " + std::to_string(i)); // "á" in Windows-1252
            em_branco();
            linha("[CONFIG]");
            linha("[TP]" + std::to_string(pagina.Tipo()) + ";");
            linha("[TH]" + std::to_string(pagina.Cabecalho().Tipo) + ";");
            linha("[TF]" + std::to_string(pagina.Rodape().Tipo) + ";");
            if (i == 1) {
                linha("[NP]" + std::to_string(n) + ";");
                em_branco();
                lista("[FONTES]", Fontes_, "[END FONTES]");
                em_branco();
                lista("[PICS]", Imagens_, "[END PICS]");
            }
            em_branco();
            linha("[END CONFIG]");
            em_branco();
            linha("[PAGE]");
            Pagina(saida, pagina, i);
            linha("[END PAGE]");
        }
        em_branco();
        linha("[END REPORT]");
        std::sort(Incompletas_.begin(), Incompletas_.end());
        Incompletas_.erase(std::unique(Incompletas_.begin(), Incompletas_.end()), Incompletas_.end());
        return Incompletas_;
    }

private:
    static int Indice(std::vector<std::string>& lista, const std::string& nome) {
        const auto i = std::find(lista.begin(), lista.end(), nome);
        if (i != lista.end()) return static_cast<int>(i - lista.begin()) + 1;
        lista.push_back(nome);
        return static_cast<int>(lista.size());
    }

    // The font and picture lists the pages need, written in page 1's configuration; the pictures
    // that live only in memory or in this process's temporary folder written beside the script.
    void Preparar_Listas() {
        const fs::path temporaria = Pasta_Temporaria();
        for (int i = 1; i <= Reporte_.NumeroPaginas(); ++i) {
            for (const TComandos* c : Comandos_Em_Ordem(*Reporte_.Pagina(i))) {
                const TSettings& s = c->Settings;
                if (s.Fonte.Ver().find('\n') != std::string_view::npos) Incompletas_.push_back(i);
                Indice(Fontes_, s.Fonte.Win1252());
                if (c->Tipo == T_Tipo_Comando::Imagem) {
                    const std::string caminho = s.Imagem.Win1252();
                    if (Imagem_Ficheiro_.count(caminho)) continue;
                    std::string entrada = caminho;
                    if (Dentro_De(fs::path(caminho), temporaria)) {
                        // Gone when this process ends: a copy beside the script.
                        if (Destino_ == nullptr) {
                            Incompletas_.push_back(i);
                        } else {
                            const fs::path copia = Destino_->Proximo(fs::path(caminho).extension().string());
                            std::error_code erro;
                            if (fs::copy_file(caminho, copia, fs::copy_options::overwrite_existing, erro))
                                entrada = copia.filename().string();
                            else
                                Incompletas_.push_back(i);
                        }
                    }
                    if (entrada.find('\n') != std::string::npos || entrada.size() > Maximo_Imagem)
                        Incompletas_.push_back(i);
                    Imagem_Ficheiro_[caminho] = Indice(Imagens_, entrada);
                } else if (c->Tipo == T_Tipo_Comando::ImagemMemoria) {
                    const TImagemObjecto* objecto = c->Imagem.get();
                    if (objecto == nullptr || objecto->Cor.Vazia()) continue; // an empty picture: MPIC 0
                    if (Imagem_Memoria_.count(objecto)) continue;
                    const std::string bytes = Bitmap_24(objecto->Cor);
                    if (Destino_ == nullptr) {
                        Incompletas_.push_back(i);
                        Imagem_Memoria_[objecto] = 0;
                        continue;
                    }
                    const fs::path ficheiro = Destino_->Proximo(".bmp");
                    if (!Gravar_Registo_Fixo(ficheiro, bytes.data(), bytes.size())) {
                        Incompletas_.push_back(i);
                        Imagem_Memoria_[objecto] = 0;
                        continue;
                    }
                    Imagem_Memoria_[objecto] = Indice(Imagens_, ficheiro.filename().string());
                }
            }
        }
    }

    // One command line: the key (its signed form when a value is negative) and the values.
    static std::string Comando(std::string_view chave, std::initializer_list<std::int64_t> valores) {
        const bool sinal = std::any_of(valores.begin(), valores.end(), [](std::int64_t v) { return v < 0; });
        std::string l = "[";
        if (sinal) l += "S";
        l += chave;
        l += "]";
        bool primeiro = true;
        for (std::int64_t v : valores) {
            if (!primeiro) l += ",";
            primeiro = false;
            l += std::to_string(v);
        }
        return l + ";";
    }

    static std::string Cor(std::string_view chave, TCor cor) {
        return Comando(chave, {Vermelho(cor), Verde(cor), Azul(cor)});
    }

    static std::string Texto(std::string_view texto) {
        const bool simples = texto.find_first_of("[]\r\n") == std::string_view::npos;
        if (simples) return "[TX]" + std::string(texto) + ";";
        static constexpr char Hexa[] = "0123456789ABCDEF";
        std::string l = "[TXE]";
        for (char ch : texto) {
            if (ch == '[' || ch == ']' || ch == '%' || ch == '\r' || ch == '\n') {
                const auto b = static_cast<unsigned char>(ch);
                l += '%';
                l += Hexa[b >> 4];
                l += Hexa[b & 0xF];
            } else {
                l += ch;
            }
        }
        return l + ";";
    }

    void Pagina(std::ostream& saida, const TPagina& pagina, int numero) {
        auto linha = [&saida](const std::string& texto) { saida << texto << "\r\n"; };
        const std::vector<const TComandos*> comandos = Comandos_Em_Ordem(pagina);

        // The body block of the page when every command lies at or beyond its top-left corner;
        // otherwise paper coordinates (no margins).
        int dx = 0, dy = 0;
        if (const auto corpo = Corpo_Script(pagina)) {
            const bool dentro = std::all_of(comandos.begin(), comandos.end(), [&](const TComandos* c) {
                const TSettings& s = c->Settings;
                return std::min(s.X1, s.X2) >= corpo->Esquerda && std::min(s.Y1, s.Y2) >= corpo->Topo;
            });
            if (dentro && corpo->Esquerda >= 0 && corpo->Topo >= 0 && corpo->Direita >= 0 &&
                corpo->Fundo >= 0) {
                dx = corpo->Esquerda;
                dy = corpo->Topo;
                linha(Comando("MLEFT", {corpo->Esquerda}));
                linha(Comando("MTOP", {corpo->Topo}));
                linha(Comando("MRIGHT", {corpo->Direita}));
                linha(Comando("MBOTTOM", {corpo->Fundo}));
            }
        }

        TZCanvas estado; // what the reader's canvas holds: its default state
        for (const TComandos* c : comandos) {
            const TSettings& s = c->Settings;
            const std::int64_t x1 = std::int64_t{s.X1} - dx, y1 = std::int64_t{s.Y1} - dy;
            const std::int64_t x2 = std::int64_t{s.X2} - dx, y2 = std::int64_t{s.Y2} - dy;
            for (std::int64_t v : {x1, y1, x2, y2, std::int64_t{s.P1}, std::int64_t{s.P2}})
                if (v < -Limite_mm || v > Limite_mm) Incompletas_.push_back(numero);

            if (s.Largura_Caneta != estado.Largura_Caneta) linha(Comando("PSIZE", {s.Largura_Caneta}));
            if (s.Cor_Caneta != estado.Cor_Caneta) linha(Cor("PCOLOR", s.Cor_Caneta));
            if (s.Estilo_Caneta != estado.Estilo_Caneta) linha(Comando("PSTYLE", {s.Estilo_Caneta}));
            if (s.Cor_Pincel != estado.Cor_Pincel) linha(Cor("BCOLOR", s.Cor_Pincel));
            if (s.Fonte.Ver() != estado.Fonte) linha(Comando("FONT", {Indice(Fontes_, s.Fonte.Win1252())}));
            if (s.Tamanho_Fonte != estado.Tamanho_Fonte) linha(Comando("FSIZE", {s.Tamanho_Fonte}));
            if (s.Cor_Fonte != estado.Cor_Fonte) linha(Cor("FCOLOR", s.Cor_Fonte));
            if (s.Estilo_Fonte != estado.Estilo_Fonte) {
                std::string estilo = "[FSTYLE]N";
                if (s.Estilo_Fonte & Fonte_Negrito) estilo += ",B";
                if (s.Estilo_Fonte & Fonte_Italico) estilo += ",I";
                if (s.Estilo_Fonte & Fonte_Sublinhado) estilo += ",U";
                linha(estilo + ";");
            }
            if (s.Transparente != estado.Transparente)
                linha(s.Transparente ? "[TRANSPARENTE]S;" : "[TRANSPARENTE]N;");
            if (s.Sombra != estado.Sombra) linha(s.Sombra ? "[SOMBRA]S;" : "[SOMBRA]N;");
            if (s.Cor_Sombra != estado.Cor_Sombra) linha(Cor("SCOLOR", s.Cor_Sombra));
            estado.Largura_Caneta = s.Largura_Caneta;
            estado.Cor_Caneta = s.Cor_Caneta;
            estado.Estilo_Caneta = s.Estilo_Caneta;
            estado.Cor_Pincel = s.Cor_Pincel;
            estado.Fonte = s.Fonte.Win1252();
            estado.Tamanho_Fonte = s.Tamanho_Fonte;
            estado.Cor_Fonte = s.Cor_Fonte;
            estado.Estilo_Fonte = s.Estilo_Fonte;
            estado.Transparente = s.Transparente;
            estado.Sombra = s.Sombra;
            estado.Cor_Sombra = s.Cor_Sombra;

            // What a command of each kind cannot carry (never recorded by the canvas).
            const bool sem_angulo =
                c->Tipo != T_Tipo_Comando::Retangulo && c->Tipo != T_Tipo_Comando::Triangulo;
            if ((sem_angulo && s.Angulo != 0) ||
                (c->Tipo != T_Tipo_Comando::RetanguloRedondo && (s.P1 != 0 || s.P2 != 0)) ||
                (c->Tipo != T_Tipo_Comando::Imagem && (!s.Imagem.Ver().empty() || s.Empacotada)) ||
                (c->Tipo != T_Tipo_Comando::Texto && !s.Texto.Ver().empty()))
                Incompletas_.push_back(numero);

            switch (c->Tipo) {
            case T_Tipo_Comando::Texto:
                if (x2 != x1 || y2 != y1) Incompletas_.push_back(numero);
                linha(Comando("CURSOR", {x1, y1}));
                linha(Texto(s.Texto.Ver()));
                break;
            case T_Tipo_Comando::Linha:
                linha(Comando("LINE", {x1, y1, x2, y2}));
                break;
            case T_Tipo_Comando::Retangulo:
                linha(Comando("RECT", {x1, y1, x2, y2, s.Angulo}));
                break;
            case T_Tipo_Comando::RetanguloRedondo:
                linha(Comando("RRECT", {x1, y1, x2, y2, s.P1, s.P2}));
                break;
            case T_Tipo_Comando::Triangulo:
                linha(Comando("TRIANGLE", {x1, y1, x2, y2, s.Angulo}));
                break;
            case T_Tipo_Comando::Elipse:
                if ((x2 - x1) % 2 == 0 && (y2 - y1) % 2 == 0)
                    linha(Comando("ELLIPSE", {(x1 + x2) / 2, (y1 + y2) / 2, (x2 - x1) / 2, (y2 - y1) / 2}));
                else
                    linha(Comando("ELLIPSEBOX", {x1, y1, x2, y2}));
                break;
            case T_Tipo_Comando::Imagem: {
                if (s.Empacotada != estado.Imagens_Empacotadas) {
                    linha(s.Empacotada ? "[DECODE]S;" : "[DECODE]N;");
                    estado.Imagens_Empacotadas = s.Empacotada;
                }
                linha(Comando("CURSOR", {x1, y1}));
                linha(Comando("PIC", {Imagem_Ficheiro_[s.Imagem.Win1252()], x2, y2}));
                break;
            }
            case T_Tipo_Comando::ImagemMemoria: {
                const TImagemObjecto* objecto = c->Imagem.get();
                int k = 0;
                if (objecto != nullptr && !objecto->Cor.Vazia()) k = Imagem_Memoria_[objecto];
                if (objecto != nullptr && !objecto->Cor.Vazia() && k == 0) Incompletas_.push_back(numero);
                linha(Comando("CURSOR", {x1, y1}));
                linha(Comando("MPIC", {k, x2, y2, objecto != nullptr ? objecto->Numero : 0}));
                break;
            }
            }
        }
    }

    const TReporte& Reporte_;
    Destino_Imagens* Destino_;
    std::vector<std::string> Fontes_;
    std::vector<std::string> Imagens_;
    std::map<std::string, int> Imagem_Ficheiro_;
    std::map<const TImagemObjecto*, int> Imagem_Memoria_;
    std::vector<int> Incompletas_;
};

std::string Lista_Paginas(const std::vector<int>& paginas) {
    std::string t;
    for (std::size_t k = 0; k < paginas.size(); ++k) {
        if (k > 0) t += k + 1 == paginas.size() ? " e " : ", ";
        t += std::to_string(paginas[k]);
    }
    return t;
}

} // namespace

std::vector<int> Gravar_Script(std::ostream& saida, const TReporte& reporte, const Estado_Script& estado) {
    return Escritor(reporte, estado, nullptr).Escrever(saida);
}

Resultado Gravar_Script(const fs::path& ficheiro, const TReporte& reporte, const Estado_Script& estado) {
    Destino_Imagens destino{ficheiro.has_parent_path() ? ficheiro.parent_path() : fs::path("."),
                            ficheiro.stem().string()};
    std::error_code erro;
    // No picture is written for a script that cannot be written at all.
    if (fs::is_directory(ficheiro, erro) || !fs::is_directory(destino.Pasta, erro))
        return Gravar_Registo_Fixo(ficheiro, "", 0);
    std::ostringstream texto(std::ios::binary);
    const std::vector<int> incompletas = Escritor(reporte, estado, &destino).Escrever(texto);
    const std::string bytes = std::move(texto).str();
    if (Resultado r = Gravar_Registo_Fixo(ficheiro, bytes.data(), bytes.size()); !r) return r;
    if (incompletas.empty()) return Resultado::Feito();
    return Resultado::Falha("O reporte foi guardado, mas " +
                            std::string(incompletas.size() == 1 ? "a página " : "as páginas ") +
                            Lista_Paginas(incompletas) +
                            (incompletas.size() == 1 ? " não ficou completa" : " não ficaram completas") +
                            ": há desenhos que o script não consegue guardar ou imagens que não foi "
                            "possível gravar junto dele.");
}

std::optional<Retangulo_mm> Corpo_Script(const TPagina& pagina) {
    if (pagina.Blocos().empty()) return std::nullopt;
    const Retangulo_mm& r = pagina.Blocos().front().Retangulo();
    if (r == Retangulo_mm{}) return std::nullopt;
    return r;
}

} // namespace orvalis
