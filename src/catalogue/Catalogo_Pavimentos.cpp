#include "catalogue/Catalogo_Pavimentos.hpp"

#include "core/Citacao.hpp"
#include "core/Codificacao.hpp"
#include "core/UN_Funcoes.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

namespace orvalis {

namespace {

// One line at a time; a CR left by CR LF line ends is dropped. At end of file the line is empty.
bool Ler_Linha(std::istream& entrada, std::string& linha) {
    if (!std::getline(entrada, linha)) {
        linha.clear();
        return false;
    }
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    return true;
}

// Section headers are recognised with every blank removed, in exact case.
bool E_Seccao(std::string_view linha, std::string_view seccao) {
    return Sem_Espacos(linha) == seccao;
}

std::string Maiusculas(std::string texto) {
    for (char& c : texto)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return texto;
}

// The [CONFIG] block: six lines, one key each, in a fixed order. A line that does not carry the
// expected key is used up all the same and leaves that filter unfilled.
void Ler_Config(std::istream& entrada, Catalogo_Pavimentos& cat) {
    static constexpr std::string_view Chaves[6] = {"FILTROPU", "FILTRO1", "FILTRO2",
                                                   "FILTRO3",  "FILTRO4", "FILTRO5"};
    std::string linha;
    for (std::size_t i = 0; i < 6; ++i) {
        Ler_Linha(entrada, linha);
        if (Sem_Espacos(Chave_Linha(linha)) != Chaves[i]) continue;
        const std::string valor = Valor_Linha(linha);
        cat.Filtro_Lido[i] = true;
        switch (i) {
        case 0:
            cat.FILTROPU = {Campo(valor, ',', 1), Campo(valor, ',', 2)};
            break;
        case 1:
            cat.FILTRO1 = Itens_Lista_Alturas(valor);
            break;
        case 2:
            cat.FILTRO2 = Itens_Lista_Alturas(valor);
            break;
        case 3:
            cat.FILTRO3 = valor;
            break;
        case 4:
            cat.FILTRO4 = valor;
            break;
        default:
            cat.FILTRO5 = valor;
            break;
        }
    }
}

void Preencher_Listas_Filtro(Catalogo_Pavimentos& cat) {
    auto alturas = [](const std::vector<std::string>& itens) {
        std::vector<std::string> lista{Escolha_Todas, "100", "110"};
        lista.insert(lista.end(), itens.begin(), itens.end());
        return lista;
    };
    cat.Listas_Filtro[0] = alturas(cat.FILTRO1);
    cat.Listas_Filtro[1] = alturas(cat.FILTRO2);
    cat.Listas_Filtro[2] = {Escolha_Todas, "C20/25", "C25/30", "C30/37"};
    cat.Listas_Filtro[3] = {Escolha_Todas, "0.7", "0.8", "1.0", "1.2"};
    cat.Listas_Filtro[4] = {Escolha_Todas, "A400", "A500"};
}

// The block slot a stiffness key fills, which depends on who reads.
std::optional<Campo_Pavimento> Campo_Rigidez(std::string_view chave, Variante_Leitura variante) {
    const bool gestor = variante == Variante_Leitura::Gestor;
    if (chave == "EIF") return gestor ? Campo_Pavimento::Rigidez_55 : Campo_Pavimento::Rigidez_77;
    if (chave == "EIP") return gestor ? Campo_Pavimento::Rigidez_77 : Campo_Pavimento::Rigidez_55;
    if (chave == "EIN" && !gestor) return Campo_Pavimento::Rigidez_66;
    return std::nullopt;
}

// Where the reader stands, and the first damage it met (kept; later ones are not recorded).
struct Vigia_Dano {
    Catalogo_Pavimentos& Cat;
    int Linha = 0;
    int Tipo = 0;

    void Marcar(std::string motivo) {
        if (!Cat.Danificado) Cat.Danificado = Catalogo_Pavimentos::Dano{Tipo, Linha, std::move(motivo)};
    }
    // Control characters have no place in a text file: zeros or binary bytes where text was.
    void Controlo(std::string_view linha) {
        for (unsigned char c : linha)
            if ((c < 0x20 && c != '\t') || c == 0x7F) {
                Marcar("a linha tem caracteres de controlo (código " + std::to_string(c) + ").");
                return;
            }
    }
};

// The keys whose values the program reads as numbers (QBETAO and the stiffness keys included).
bool E_Campo_Numerico(std::string_view chave, Variante_Leitura variante) {
    if (chave == "QBETAO" || chave == "EIF" || chave == "EIP") return true;
    if (chave == "EIN") return variante == Variante_Leitura::Lista;
    const auto campo = Campo_Da_Chave(chave);
    if (!campo) return false;
    switch (*campo) {
    case Campo_Pavimento::ESPCHAPA:
    case Campo_Pavimento::MRDN:
    case Campo_Pavimento::VL1RD:
    case Campo_Pavimento::VL2RD:
    case Campo_Pavimento::ALTURA:
    case Campo_Pavimento::ALTURAAB:
    case Campo_Pavimento::VIGOTAT:
    case Campo_Pavimento::PESOM2:
    case Campo_Pavimento::MRD:
    case Campo_Pavimento::VRD:
    case Campo_Pavimento::MFCTK:
    case Campo_Pavimento::EI:
    case Campo_Pavimento::QVIGOTAS:
    case Campo_Pavimento::QBLOCOS:
    case Campo_Pavimento::DEVIGOTAS:
        return true;
    default:
        return false;
    }
}

// A whole record line: something before a "<" at or after the third character, and a ">" after it.
bool Linha_Registo_Completa(std::string_view linha) {
    const auto menor = linha.rfind('<');
    if (menor == std::string_view::npos || menor < 2) return false;
    const auto maior = linha.rfind('>');
    return maior != std::string_view::npos && maior > menor;
}

// "//TIPOS<n>" in the first section: the number of types the file announces.
std::optional<long long> Numero_Tipos_Anunciado(std::string_view linha) {
    if (!Linha_Registo_Completa(linha)) return std::nullopt;
    const auto menor = linha.rfind('<');
    if (Maiusculas(Sem_Espacos(linha.substr(2, menor - 2))) != Chave_Numero_Tipos) return std::nullopt;
    const std::string valor = Sem_Espacos(linha.substr(menor + 1, linha.rfind('>') - menor - 1));
    if (valor.empty() || valor.size() > 9 || !So_Digitos(valor)) return std::nullopt;
    return std::stoll(valor);
}

// A record line: two leading characters (normally "//"), the key up to the last "<" (blanks
// removed, any case), the value between the last "<" and the last ">" exactly as written. A line
// without a "<" after its first two characters, without a ">" after the last "<", or with an
// unknown key changes nothing.
void Ler_Linha_Registo(std::string_view linha, Variante_Leitura variante, TPavimento& tipo,
                       Vigia_Dano* vigia) {
    const auto menor = linha.rfind('<');
    if (menor == std::string_view::npos || menor < 2) return;
    const auto maior = linha.rfind('>');
    if (maior == std::string_view::npos || maior < menor) return;
    const std::string chave = Maiusculas(Sem_Espacos(linha.substr(2, menor - 2)));
    const std::string_view valor = linha.substr(menor + 1, maior - menor - 1);

    if (vigia && E_Campo_Numerico(chave, variante) && !Sem_Espacos(valor).empty() && !Numero_Legivel(valor))
        vigia->Marcar("o valor de " + chave + " não é um número: " + Citar(Win1252_Para_Utf8(valor)) + ".");

    if (chave == "QBETAO") {
        // Stored as litres per m2: the file value over the reader's divisor, width 8, no decimals.
        const double divisor = variante == Variante_Leitura::Gestor ? 2.4 : 2.5;
        tipo.Escrever(Campo_Pavimento::QBETAO, Numero_Texto0(Ler_Numero(valor) / divisor));
        return;
    }
    auto campo = Campo_Rigidez(chave, variante);
    if (!campo) campo = Campo_Da_Chave(chave);
    if (campo) tipo.Escrever(*campo, valor);
}

} // namespace

std::vector<std::string> Itens_Lista_Alturas(std::string_view valor) {
    std::vector<std::string> itens;
    std::size_t inicio = 0;
    while (inicio <= valor.size()) {
        auto fim = valor.find(',', inicio);
        if (fim == std::string_view::npos) fim = valor.size();
        if (fim > inicio) itens.emplace_back(valor.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    return itens;
}

std::string QBETAO_Fecho(double peso_m2) {
    double litros = std::nearbyint(peso_m2 * 1000.0 / 25.0) + 0.0; // + 0.0: no "-0"
    if (!std::isfinite(litros)) litros = 0.0;
    return "   " + Formatar_Fixo(litros, 0, 0);
}

Catalogo_Pavimentos Ler_Catalogo(std::istream& entrada, Variante_Leitura variante) {
    Catalogo_Pavimentos cat;
    std::string linha;
    Vigia_Dano vigia{cat};

    // The first line opens the [CONFIG] block, or is passed over.
    Ler_Linha(entrada, linha);
    vigia.Linha = 1;
    if (E_Seccao(linha, "[CONFIG]")) {
        Ler_Config(entrada, cat);
        vigia.Linha += 6;
    }
    Preencher_Listas_Filtro(cat);

    // Headers are skipped; the line where they stop is passed over too. What follows belongs to a
    // first section that never becomes a catalogue entry.
    TPavimento actual;
    int tipo = 0; // 0: the first section; then the 1-based entry being read
    std::optional<long long> anunciados;
    while (Ler_Linha(entrada, linha)) {
        ++vigia.Linha;
        if (!E_Seccao(linha, "[PAVIMENTO]")) break;
    }

    bool completa = true; // the last line read ended with a line end
    std::string ultima;   // and what it held
    while (Ler_Linha(entrada, linha)) {
        ++vigia.Linha;
        completa = !entrada.eof();
        if (!completa) ultima = linha;
        if (E_Seccao(linha, "[PAVIMENTO]")) {
            // A following section closes the record: its concrete volume comes from its weight.
            actual.Escrever(Campo_Pavimento::QBETAO, QBETAO_Fecho(actual.Peso_M2()));
            cat.Tipos.push_back(actual);
            if (variante == Variante_Leitura::Gestor) ++cat.Registos;
            actual = TPavimento();
            ++tipo;
        } else if (tipo == 0) {
            Ler_Linha_Registo(linha, variante, actual, nullptr);
            if (auto n = Numero_Tipos_Anunciado(linha)) anunciados = n;
        } else {
            vigia.Tipo = tipo;
            vigia.Controlo(linha);
            Ler_Linha_Registo(linha, variante, actual, &vigia);
        }
    }
    // The last record is taken as it stands, and the first section is dropped.
    cat.Tipos.push_back(actual);
    cat.Tipos.erase(cat.Tipos.begin());

    // A last line without its line end that is not a whole record line: cut inside the last type.
    if (!completa && !Linha_Registo_Completa(ultima) && !E_Seccao(ultima, "[PAVIMENTO]")) {
        // A cut section header is the start of one more type.
        vigia.Tipo = !ultima.empty() && ultima.front() == '[' ? tipo + 1 : tipo;
        vigia.Marcar(vigia.Tipo == 0 ? "o ficheiro acaba antes do primeiro tipo, a meio de uma linha."
                                     : "o tipo está cortado: a última linha do ficheiro está incompleta.");
    }
    if (anunciados && *anunciados != static_cast<long long>(cat.Tipos.size())) {
        const long long tem = static_cast<long long>(cat.Tipos.size());
        vigia.Linha = 0;
        vigia.Tipo = static_cast<int>(std::min(*anunciados, tem) + 1);
        vigia.Marcar("o catálogo anuncia " + std::to_string(*anunciados) + " tipos e tem " +
                     std::to_string(tem) + (tem < *anunciados ? "; falta o tipo " : "; está a mais o tipo ") +
                     std::to_string(vigia.Tipo) + ".");
    }

    cat.Mostrados.resize(cat.Tipos.size());
    for (std::size_t i = 0; i < cat.Mostrados.size(); ++i)
        cat.Mostrados[i] = i;
    return cat;
}

Resultado Verificar_Catalogo(const Catalogo_Pavimentos& cat, const std::string& ficheiro) {
    if (!cat.Danificado) return Resultado::Feito();
    const auto& d = *cat.Danificado;
    std::string onde;
    if (d.Tipo > 0) onde = "tipo " + std::to_string(d.Tipo);
    if (d.Linha > 0)
        onde += (onde.empty() ? "linha " : " (linha ") + std::to_string(d.Linha) + (d.Tipo > 0 ? ")" : "");
    return Resultado::Falha(
        "Catálogo danificado: " + ficheiro + ": " + (onde.empty() ? "" : onde + ": ") + d.Motivo, d.Linha);
}

Catalogo_Pavimentos Ler_Catalogo(const std::filesystem::path& ficheiro, Variante_Leitura variante) {
    std::error_code erro;
    std::ifstream entrada;
    if (!std::filesystem::is_directory(ficheiro, erro)) entrada.open(ficheiro, std::ios::binary);
    if (!entrada.is_open()) {
        Catalogo_Pavimentos cat;
        Preencher_Listas_Filtro(cat);
        cat.Ficheiro_Em_Falta = true;
        return cat;
    }
    return Ler_Catalogo(entrada, variante);
}

} // namespace orvalis
