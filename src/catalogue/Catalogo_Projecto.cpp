#include "catalogue/Catalogo_Projecto.hpp"

#include "catalogue/Gestor_Calculo.hpp"
#include "core/Ficheiro_Entrada.hpp"
#include "core/Pastas.hpp"
#include "core/Procurar_Ficheiro.hpp"

namespace orvalis {

Configuracao_Global& Definicoes_Fabricante(std::optional<int> numero_fabricante,
                                           const Avisar_Utilizador& avisar) {
    Configuracao_Global& cfg = Var_Global();
    // The start-up clears the requests and counters through which the windows coordinate; a
    // document printed from a window must leave them as they are.
    const Configuracao_Global antes = cfg;
    auto r = Inicializacao_Arranque(cfg, Pastas_Do_Processo());
    Copiar_Sinais_Janelas(antes, cfg);
    if (numero_fabricante && *numero_fabricante != cfg.Numero_Fabricante)
        r = Mudar_Fabricante(cfg, *numero_fabricante);
    if (r.Tem_Mensagem() && avisar) avisar(r.Texto());
    return cfg;
}

Configuracao_Global& Definicoes_Projecto(const Registo_Laje* laje, const Avisar_Utilizador& avisar) {
    return Definicoes_Fabricante(
        laje ? std::optional<int>(Numero_Fabricante_Valido(laje->Fabricante_Numero)) : std::nullopt, avisar);
}

Resultado Catalogo_Conhecido(const Configuracao_Global& cfg) {
    if (!cfg.P_Fabricante.empty()) return Resultado::Feito();
    std::string causa = !cfg.Config_Lida ? std::string(Mensagem_Configuracao_Removida)
                        : !cfg.Dano_Configuracao.empty()
                            ? cfg.Dano_Configuracao
                            : "o ficheiro de configuração não indica P_Fabricante.";
    return Resultado::Falha("Não se sabe que catálogo ler: " + causa);
}

namespace {

Resultado Ler_Catalogo_De(const Registo_Laje* laje, const std::optional<std::string>& simples,
                          Catalogo_Pavimentos& catalogo, const Avisar_Utilizador& avisar) {
    if (simples) {
        // A missing file keeps the manager's own message; anything else but a regular file of a
        // sane size is refused before it is opened.
        std::error_code erro;
        if (std::filesystem::exists(*simples, erro))
            if (Resultado r = Verificar_Ficheiro_Entrada(*simples, Maximo_Catalogo, "um catálogo"); !r)
                return r;
        catalogo = Ler_Catalogo(*simples, Variante_Leitura::Gestor);
        if (catalogo.Ficheiro_Em_Falta) return Resultado::Falha("Falta o Ficheiro do catálogo: " + *simples);
        return Verificar_Catalogo(catalogo, *simples);
    }
    const Configuracao_Global& cfg = Definicoes_Projecto(laje, avisar);
    const std::filesystem::path empacotado = Procurar_Ficheiro(cfg.Ficheiro_Catalogo);
    const Resultado lido =
        Modelo_Gestor_Calculo::Ler_Catalogo_Verificado(empacotado, Pasta_Temporaria(), catalogo);
    // Without a catalogue name in the settings the true cause is the configuration file.
    if (!lido && !Catalogo_Conhecido(cfg)) return Catalogo_Conhecido(cfg);
    return lido;
}

} // namespace

Resultado Ler_Catalogo_Projecto(const Registo_Laje& laje, const std::optional<std::string>& simples,
                                Catalogo_Pavimentos& catalogo, const Avisar_Utilizador& avisar) {
    return Ler_Catalogo_De(&laje, simples, catalogo, avisar);
}

Resultado Ler_Catalogo_Fabricante(const std::optional<std::string>& simples, Catalogo_Pavimentos& catalogo,
                                  const Avisar_Utilizador& avisar) {
    return Ler_Catalogo_De(nullptr, simples, catalogo, avisar);
}

} // namespace orvalis
