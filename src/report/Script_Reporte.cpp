#include "report/Script_Reporte.hpp"

#include "core/Citacao.hpp"
#include "core/Codificacao.hpp"
#include "core/Ficheiro_Registo.hpp"
#include "core/UN_Funcoes.hpp"
#include "report/Limites_Reporte.hpp"
#include "report/UCanvas.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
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

Argumentos Ler_Argumentos(std::string_view valor, int linha) {
    Argumentos a{};
    std::size_t inicio = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const auto fim = valor.find(',', inicio);
        const std::string_view campo = valor.substr(inicio, fim == Npos ? Npos : fim - inicio);
        if (!campo.empty() && So_Digitos(campo)) {
            const std::int64_t v = Valor_Digitos(campo, std::numeric_limits<std::int32_t>::max());
            if (v < 0) Erro_Conversao(linha, campo);
            a[k] = static_cast<std::int32_t>(v);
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

enum class Seccao { Fora, Config, Pagina };

class Leitor {
public:
    Leitor(TReporte& reporte, Estado_Script& estado) : Reporte_(reporte), Estado_(estado) {}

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

    void Comando_Numerico(std::string_view chave, std::string_view valor, int numero) {
        static constexpr std::array<std::string_view, 21> Numericos{
            "MLEFT",  "MTOP",   "MRIGHT", "MBOTTOM", "FONT",     "FSIZE",  "FCOLOR",
            "PCOLOR", "BCOLOR", "PSIZE",  "SCOLOR",  "CURSOR",   "PIC",    "LINE",
            "LINETO", "RECT",   "RECTTO", "RRECT",   "TRIANGLE", "CIRCLE", "ELLIPSE"};
        if (std::find(Numericos.begin(), Numericos.end(), chave) == Numericos.end()) return; // not a command
        const Argumentos a = Ler_Argumentos(valor, numero);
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
            const std::string& imagem = Entrada(Estado_.Imagens, a[0], "a imagem", numero);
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
    }

    TReporte& Reporte_;
    Estado_Script& Estado_;
    Seccao Seccao_ = Seccao::Fora;
    bool A_Ler_Fontes_ = false;
    bool A_Ler_Imagens_ = false;
    std::optional<TPagina> Pagina_;
    TZCanvas Canvas_;
    std::array<std::optional<std::int32_t>, 4> Margens_{}; // left, top, right, bottom
};

// Lines end at LF; a CR before the LF belongs to the line end (plain LF files read the same).
Resultado Ler(std::istream& entrada, TReporte& reporte, Estado_Script& estado, const std::string& descricao) {
    // Section and collection state start afresh with each file; the lists and the three types
    // carry over from the files read before.
    Leitor leitor(reporte, estado);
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
    return Ler(entrada, reporte, estado, "o ficheiro " + Caminho_Entre_Aspas(ficheiro));
}

Resultado Ler_Script(std::istream& entrada, TReporte& reporte, Estado_Script& estado) {
    return Ler(entrada, reporte, estado, "o relatório");
}

void Gravar_Script(std::ostream& saida, const TReporte& reporte, const Estado_Script& estado) {
    auto linha = [&saida](std::string_view texto) { saida << texto << "\r\n"; };
    auto em_branco = [&linha] { linha(" "); };
    auto lista = [&](std::string_view inicio, const std::vector<std::string>& nomes, std::string_view fim) {
        linha(inicio);
        for (std::size_t k = 0; k < nomes.size(); ++k)
            linha(std::to_string(k + 1) + "//" + Sem_Quebras(nomes[k]) + ";");
        linha(fim);
    };

    linha("[REPORT]");
    const int n = reporte.NumeroPaginas();
    for (int i = 1; i <= n; ++i) {
        const TPagina& pagina = *reporte.Pagina(i);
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
            lista("[FONTES]", estado.Fontes, "[END FONTES]");
            em_branco();
            lista("[PICS]", estado.Imagens, "[END PICS]");
        }
        em_branco();
        linha("[END CONFIG]");
        em_branco();
        linha("[PAGE]");
        linha("[END PAGE]");
    }
    em_branco();
    linha("[END REPORT]");
}

Resultado Gravar_Script(const fs::path& ficheiro, const TReporte& reporte, const Estado_Script& estado) {
    std::ostringstream texto(std::ios::binary);
    Gravar_Script(texto, reporte, estado);
    const std::string bytes = std::move(texto).str();
    return Gravar_Registo_Fixo(ficheiro, bytes.data(), bytes.size());
}

std::optional<Retangulo_mm> Corpo_Script(const TPagina& pagina) {
    if (pagina.Blocos().empty()) return std::nullopt;
    const Retangulo_mm& r = pagina.Blocos().front().Retangulo();
    if (r == Retangulo_mm{}) return std::nullopt;
    return r;
}

} // namespace orvalis
