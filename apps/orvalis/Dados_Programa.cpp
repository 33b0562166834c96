/*
 * Loads what the design commands need (the project, the manufacturer's catalogue, the OM-RMS90
 * tables and the deck-sheet table), each from a plain file named on the command line or from the
 * program's data tree. Failed readings become user errors through Exigir. Initialisation messages
 * go through Avisar_Texto to standard error without stopping the command. Only the sheet table of
 * the data tree falls back to a warning on failure.
 */
#include "Dados_Programa.hpp"

#include "Comandos.hpp"
#include "catalogue/Catalogo_Projecto.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/UN_VarGlobal.hpp"
#include "loads/Validar_Cargas.hpp"
#include "vibration/Tabelas_Programa.hpp"

#include <memory>

namespace orvalis::cli {

namespace {

// A message of the settings' initialisation goes to standard error; the command carries on.
void Avisar_Texto(const std::string& aviso) {
    // Wrapped as a failed outcome because Avisar prints only outcomes that carry a message.
    Avisar(Resultado::Falha(aviso));
}

} // namespace

Registo_Laje Ler_Projecto(const std::string& ficheiro) {
    auto laje = std::make_unique<Registo_Laje>();
    // The reading's own text goes out unprefixed; because Exigir throws, the span and load checks
    // run only on a project that was read.
    Exigir(Ler_Laje(ficheiro, *laje));
    Exigir(Verificar_Vaos_Projecto(*laje), ficheiro);
    Exigir(Verificar_Cargas_Projecto(*laje), ficheiro);
    return *laje;
}

Catalogo_Pavimentos Catalogo_Do_Projecto(const Registo_Laje& laje,
                                         const std::optional<std::string>& simples) {
    Catalogo_Pavimentos cat;
    Exigir(Ler_Catalogo_Projecto(laje, simples, cat, Avisar_Texto));
    return cat;
}

Tabelas_OMRMS90 Tabelas_Do_Programa(const std::optional<std::string>& simples) {
    Tabelas_OMRMS90 t;
    if (simples) {
        t = Ler_Tabelas_OMRMS90(*simples);
    } else {
        const auto& cfg = Definicoes_Fabricante(Var_Global().Numero_Fabricante, Avisar_Texto);
        t = Ler_Tabelas_Do_Programa(cfg.Caminho_Genericos);
    }
    // Applies to both branches, so tables that cannot be read end the command.
    Exigir(t.Leitura);
    return t;
}

Tabela_Chapas Chapas_Do_Programa(const Registo_Laje& laje, const std::optional<std::string>& simples) {
    if (simples) {
        Tabela_Chapas t = Ler_Tabela_Chapas(std::filesystem::path(*simples));
        Exigir(t.Leitura);
        return t;
    }
    // Its result is discarded; it runs before the sheet table is fetched, with its messages sent
    // to standard error.
    Definicoes_Projecto(&laje, Avisar_Texto);
    const Tabela_Chapas& t = Tabela_Chapas_Do_Programa();
    // Unlike the plain-file branch, a failed read only warns, and the table is still returned.
    if (!t.Leitura) Avisar(t.Leitura);
    return t;
}

} // namespace orvalis::cli
