// orvalis catalogo FICHEIRO [--variante gestor|lista] [--json]: reads a plain catalogue file the
// way the calculation manager (gestor) or the catalogue list (lista) reads it.
#include "Comandos.hpp"
#include "catalogue/Catalogo_Pavimentos.hpp"
#include "core/Codificacao.hpp"
#include "core/Ficheiro_Entrada.hpp"

#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace orvalis::cli {
namespace {

// Characters on screen of a UTF-8 text (continuation bytes do not count).
std::size_t Largura_Utf8(const std::string& texto) {
    std::size_t n = 0;
    for (unsigned char c : texto)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Coluna(const std::string& texto, std::size_t largura) {
    const std::size_t n = Largura_Utf8(texto);
    return texto + std::string(n < largura ? largura - n : 0, ' ') + ' ';
}

nlohmann::json Json_Catalogo(const Catalogo_Pavimentos& cat, Variante_Leitura variante) {
    auto utf8 = [](const std::vector<std::string>& itens) {
        nlohmann::json lista = nlohmann::json::array();
        for (const auto& i : itens)
            lista.push_back(Win1252_Para_Utf8(i));
        return lista;
    };
    nlohmann::json j;
    j["FILTROPU"] = {Win1252_Para_Utf8(cat.FILTROPU[0]), Win1252_Para_Utf8(cat.FILTROPU[1])};
    j["FILTRO1"] = utf8(cat.FILTRO1);
    j["FILTRO2"] = utf8(cat.FILTRO2);
    j["FILTRO3"] = Win1252_Para_Utf8(cat.FILTRO3);
    j["FILTRO4"] = Win1252_Para_Utf8(cat.FILTRO4);
    j["FILTRO5"] = Win1252_Para_Utf8(cat.FILTRO5);
    // The list window does not count the records it reads.
    j["registos"] = variante == Variante_Leitura::Gestor ? nlohmann::json(cat.Registos) : nlohmann::json();
    j["variante"] = variante == Variante_Leitura::Gestor ? "gestor" : "lista";
    nlohmann::json tipos = nlohmann::json::array();
    for (const auto& tipo : cat.Tipos) {
        nlohmann::json t = nlohmann::json::object();
        for (const auto& campo : Campos_Pavimento())
            t[std::string(campo.Nome)] = tipo.Texto_Utf8(campo.Campo);
        tipos.push_back(std::move(t));
    }
    j["tipos"] = std::move(tipos);
    return j;
}

void Tabela_Catalogo(const Catalogo_Pavimentos& cat) {
    using C = Campo_Pavimento;
    static constexpr C Colunas[] = {C::NOME, C::ALTURA, C::ESPCHAPA, C::BETAOT,
                                    C::ACO,  C::MRD,    C::MRDN,     C::VRD};
    static constexpr std::size_t Larguras[] = {20, 10, 10, 10, 10, 10, 10, 10};
    std::string linha = Coluna("#", 4);
    for (std::size_t k = 0; k < std::size(Colunas); ++k)
        linha += Coluna(std::string(Info_Campo(Colunas[k]).Nome), Larguras[k]);
    while (!linha.empty() && linha.back() == ' ')
        linha.pop_back();
    std::cout << linha << '\n';
    for (std::size_t i = 0; i < cat.Tipos.size(); ++i) {
        linha = Coluna(std::to_string(i + 1), 4);
        for (std::size_t k = 0; k < std::size(Colunas); ++k)
            linha += Coluna(cat.Tipos[i].Texto_Utf8(Colunas[k]), Larguras[k]);
        while (!linha.empty() && linha.back() == ' ')
            linha.pop_back();
        std::cout << linha << '\n';
    }
    std::cout << cat.Tipos.size()
              << (cat.Tipos.size() == 1 ? " tipo de pavimento\n" : " tipos de pavimento\n");
}

const bool registado = Registar_Comando(
    "catalogo", "Lê um ficheiro de catálogo de pavimentos (texto simples)", [](CLI::App& app) {
        auto ficheiro = std::make_shared<std::string>();
        auto variante = std::make_shared<std::string>("gestor");
        auto json = std::make_shared<bool>(false);
        app.add_option("FICHEIRO", *ficheiro, "Ficheiro de catálogo em texto simples")->required();
        app.add_option("--variante", *variante,
                       "Leitura do gestor de cálculo (gestor) ou da lista de pavimentos (lista)")
            ->check(CLI::IsMember({"gestor", "lista"}));
        app.add_flag("--json", *json, "Escreve um documento JSON");
        return [=]() -> int {
            const auto v = *variante == "lista" ? Variante_Leitura::Lista : Variante_Leitura::Gestor;
            std::error_code erro;
            if (std::filesystem::exists(*ficheiro, erro))
                Exigir(Verificar_Ficheiro_Entrada(*ficheiro, Maximo_Catalogo, "um catálogo"));
            const auto cat = Ler_Catalogo(std::filesystem::path(*ficheiro), v);
            if (cat.Ficheiro_Em_Falta) throw Erro_Utilizador("Falta o Ficheiro do catálogo: " + *ficheiro);
            Exigir(Verificar_Catalogo(cat, *ficheiro));
            if (*json)
                std::cout << Json_Catalogo(cat, v).dump(2) << '\n';
            else
                Tabela_Catalogo(cat);
            return 0;
        };
    });

} // namespace
} // namespace orvalis::cli
