#include "Dados_Programa.hpp"

#include "Comandos.hpp"
#include "catalogue/Catalogo_Projecto.hpp"
#include "core/Ficheiro_Empacotado.hpp"
#include "core/Pastas.hpp"
#include "core/Procurar_Ficheiro.hpp"
#include "core/UN_VarGlobal.hpp"

#include <iostream>
#include <memory>

namespace orvalis::cli {

namespace {

// A message of the settings' initialisation goes to standard error; the command carries on.
void Avisar(const std::string& aviso) {
    std::cerr << aviso << '\n';
}

} // namespace

Registo_Laje Ler_Projecto(const std::string& ficheiro) {
    auto laje = std::make_unique<Registo_Laje>();
    const auto lido = Ler_Laje(ficheiro, *laje);
    if (!lido) throw Erro_Utilizador(lido.Mensagem);
    return *laje;
}

Catalogo_Pavimentos Catalogo_Do_Projecto(const Registo_Laje& laje,
                                         const std::optional<std::string>& simples) {
    Catalogo_Pavimentos cat;
    if (const Resultado lido = Ler_Catalogo_Projecto(laje, simples, cat, Avisar); !lido)
        throw Erro_Utilizador(lido.Texto());
    return cat;
}

Tabelas_OMRMS90 Tabelas_Do_Programa(const std::optional<std::string>& simples) {
    Tabelas_OMRMS90 t;
    if (simples) {
        t = Ler_Tabelas_OMRMS90(*simples);
    } else {
        const auto& cfg = Definicoes_Fabricante(Var_Global().Numero_Fabricante, Avisar);
        const std::filesystem::path empacotado = Procurar_Ficheiro(cfg.Caminho_Genericos + "OMRMS90.KORMOT");
        const std::filesystem::path copia = Desempacotar(empacotado, Pasta_Temporaria());
        if (copia.empty())
            throw Erro_Utilizador("Falta o Ficheiro das tabelas OM-RMS90: " + empacotado.string());
        t = Ler_Tabelas_OMRMS90(copia);
        Apagar_Copia(copia);
    }
    if (!t.Lidas) throw Erro_Utilizador(t.Erro);
    return t;
}

} // namespace orvalis::cli
