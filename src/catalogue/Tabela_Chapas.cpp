#include "catalogue/Tabela_Chapas.hpp"

#include "core/Ficheiro_Entrada.hpp"
#include "core/Procurar_Ficheiro.hpp"
#include "core/UN_VarGlobal.hpp"

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>

namespace orvalis {

const Chapa_Construcao* Tabela_Chapas::Procurar(double t_nominal) const {
    if (!std::isfinite(t_nominal)) return nullptr;
    for (const auto& c : Chapas)
        if (std::fabs(c.t_Nominal - t_nominal) < 0.005) return &c;
    return nullptr;
}

Tabela_Chapas Ler_Tabela_Chapas(std::istream& entrada) {
    Tabela_Chapas t;
    std::string linha;
    int numero = 0;
    while (std::getline(entrada, linha)) {
        ++numero;
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        const auto inicio = linha.find_first_not_of(" \t");
        if (inicio == std::string::npos || linha[inicio] == '#') continue;
        std::istringstream campos(linha);
        campos.imbue(std::locale::classic());
        std::array<double, 12> v{};
        bool bom = true;
        for (double& x : v)
            bom = bom && (campos >> x) && std::isfinite(x);
        std::string resto;
        if (!bom || (campos >> resto)) {
            t.Chapas.clear();
            t.Leitura = Resultado::Falha("Tabela das chapas: a linha " + std::to_string(numero) +
                                             " não tem os doze números esperados.",
                                         numero);
            return t;
        }
        bool positivos = true;
        for (std::size_t k = 0; k < v.size(); ++k)
            positivos = positivos && v[k] > 0;
        if (!positivos) {
            t.Chapas.clear();
            t.Leitura = Resultado::Falha("Tabela das chapas: a linha " + std::to_string(numero) +
                                             " tem valores que não são positivos.",
                                         numero);
            return t;
        }
        t.Chapas.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]});
    }
    if (t.Chapas.empty()) t.Leitura = Resultado::Falha("Tabela das chapas sem nenhuma chapa.");
    return t;
}

Tabela_Chapas Ler_Tabela_Chapas(const std::filesystem::path& ficheiro) {
    // A file named by the user: a FIFO or a device would block or never end; the delivered table
    // is a few hundred bytes.
    std::error_code erro;
    if (std::filesystem::exists(ficheiro, erro)) {
        if (Resultado r = Verificar_Ficheiro_Entrada(ficheiro, Maximo_Tabela_Chapas, "uma tabela das chapas");
            !r) {
            Tabela_Chapas t;
            t.Leitura = std::move(r);
            return t;
        }
    }
    std::ifstream entrada(ficheiro, std::ios::binary);
    if (!entrada) {
        Tabela_Chapas t;
        t.Leitura = Resultado::Falha("Falta o Ficheiro da tabela das chapas: " + ficheiro.string());
        return t;
    }
    return Ler_Tabela_Chapas(entrada);
}

const Tabela_Chapas& Tabela_Chapas_Do_Programa() {
    static std::mutex guarda;
    static std::map<std::string, Tabela_Chapas> lidas;
    const std::string pasta = Var_Global().Caminho_Genericos;
    std::lock_guard<std::mutex> fecho(guarda);
    auto it = lidas.find(pasta);
    if (it == lidas.end())
        it = lidas
                 .emplace(pasta,
                          Ler_Tabela_Chapas(Procurar_Ficheiro(std::filesystem::path(pasta) / "Chapas.txt")))
                 .first;
    return it->second;
}

} // namespace orvalis
