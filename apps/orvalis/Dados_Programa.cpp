#include "Dados_Programa.hpp"

#include "Comandos.hpp"
#include "catalogue/Gestor_Calculo.hpp"
#include "core/Ficheiro_Empacotado.hpp"
#include "core/Pastas.hpp"
#include "core/Procurar_Ficheiro.hpp"
#include "core/UN_VarGlobal.hpp"

#include <cstring>
#include <iostream>

namespace orvalis::cli {

Registo_Laje Ler_Projecto(const std::string& ficheiro) {
    auto laje = std::make_unique<Registo_Laje>();
    Exigir(Ler_Laje(ficheiro, *laje));
    return *laje;
}

std::unique_ptr<Registo_Laje> Ler_Projecto_Ou_Vazio(const std::string& ficheiro) {
    auto laje = std::make_unique<Registo_Laje>();
    if (!ficheiro.empty())
        *laje = Ler_Projecto(ficheiro);
    else
        std::memset(static_cast<void*>(laje.get()), 0, sizeof(Registo_Laje));
    return laje;
}

namespace {

// Settings of the program, with the data paths of the given manufacturer (when one is given).
const Configuracao_Global& Definicoes(std::optional<int> numero_fabricante) {
    Configuracao_Global& cfg = Var_Global();
    auto r = Inicializacao_Arranque(cfg, Pastas_Do_Processo());
    if (numero_fabricante && *numero_fabricante != cfg.Numero_Fabricante)
        r = Mudar_Fabricante(cfg, *numero_fabricante);
    Avisar(r);
    return cfg;
}

} // namespace

void Preparar_Definicoes(const Registo_Laje* laje) {
    if (laje)
        Definicoes(Numero_Fabricante_Valido(laje->Fabricante_Numero));
    else
        Definicoes(std::nullopt);
}

Catalogo_Pavimentos Catalogo_Do_Projecto(const Registo_Laje& laje,
                                         const std::optional<std::string>& simples) {
    if (simples) {
        Catalogo_Pavimentos cat = Ler_Catalogo(*simples, Variante_Leitura::Gestor);
        if (cat.Ficheiro_Em_Falta) throw Erro_Utilizador("Falta o Ficheiro do catálogo: " + *simples);
        return cat;
    }
    const auto& cfg = Definicoes(Numero_Fabricante_Valido(laje.Fabricante_Numero));
    const std::filesystem::path empacotado = Procurar_Ficheiro(cfg.Ficheiro_Catalogo);
    auto cat = Modelo_Gestor_Calculo::Ler_Catalogo_Empacotado(empacotado, Pasta_Temporaria());
    if (!cat) throw Erro_Utilizador("Falta o Ficheiro do catálogo: " + cfg.Ficheiro_Catalogo);
    return std::move(*cat);
}

Tabelas_OMRMS90 Tabelas_Do_Programa(const std::optional<std::string>& simples) {
    Tabelas_OMRMS90 t;
    if (simples) {
        t = Ler_Tabelas_OMRMS90(*simples);
    } else {
        const auto& cfg = Definicoes(Var_Global().Numero_Fabricante);
        const std::filesystem::path empacotado = Procurar_Ficheiro(cfg.Caminho_Genericos + "OMRMS90.KORMOT");
        const std::filesystem::path copia = Desempacotar(empacotado, Pasta_Temporaria());
        if (copia.empty())
            throw Erro_Utilizador("Falta o Ficheiro das tabelas OM-RMS90: " + empacotado.string());
        t = Ler_Tabelas_OMRMS90(copia);
        Apagar_Copia(copia);
    }
    Exigir(t.Leitura);
    return t;
}

} // namespace orvalis::cli
