/*
 * Builds each named report document. A table maps every name to a function that takes the project
 * (the caller's record or a file), loads the settings through Definicoes_Projecto, reads any
 * catalogue it needs and checks the type or piece asked for. That function then hands the report
 * to the document's writer together with the caller's presentation. Imprimir_Documento looks the
 * name up and checks a required project and the piece number before it calls the entry's function,
 * so each function checks only what is particular to it. Failures come back as a Resultado
 * carrying a Portuguese message, and warnings reach the user through the presentation's Avisar.
 */
#include "documents/Documentos.hpp"

#include "catalogue/Catalogo_Projecto.hpp"
#include "catalogue/Gestor_Calculo.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/Pastas.hpp"
#include "core/UN_VarGlobal.hpp"
#include "documents/Apresentacao_Reporte.hpp"
#include "documents/Exemplo_Legenda.hpp"
#include "documents/Fichas_Catalogo.hpp"
#include "documents/Fichas_Prefabricados.hpp"
#include "documents/Graficos_Diagramas.hpp"
#include "documents/Relatorio_Detalhado.hpp"
#include "documents/Relatorio_Diagramas.hpp"
#include "documents/Relatorio_Dimensionamento.hpp"
#include "documents/Relatorio_Vaos.hpp"
#include "documents/Relatorios_Cargas.hpp"
#include "documents/Tabelas_Tecnicas.hpp"
#include "loads/Validar_Cargas.hpp"

#include <algorithm>
#include <cstring>
#include <memory>

namespace orvalis {
namespace {

// The lambda captures the presentation by reference, so the callback is valid only while that
// presentation lives.
Avisar_Utilizador Avisos(Apresentacao_Reporte& ap) {
    return [&ap](const std::string& aviso) { ap.Avisar(aviso); };
}

// What the analysis takes from a project, checked before it does: the spans, then the loads.
Resultado Verificar_Projecto_Analisavel(const Registo_Laje& laje) {
    // Stops at the first failure: when the spans are refused, the loads are not checked at all.
    if (Resultado r = Verificar_Vaos_Projecto(laje); !r) return r;
    return Verificar_Cargas_Projecto(laje);
}

// The project the caller holds, or its file read into the record, or a record of zeros when
// neither is given (documents that print without a project).
Resultado Ler_Projecto(const Pedido_Documento& p, Registo_Laje& laje) {
    // A caller's record is copied in whole and then checked in the same way as one read from a
    // file.
    if (p.Registo != nullptr) {
        laje = *p.Registo;
        return Verificar_Projecto_Analisavel(laje);
    }
    if (p.Projecto.empty()) {
        // Zero-fills every byte of the record and runs no check on it, so a document made without
        // a project prints from zeros.
        std::memset(static_cast<void*>(&laje), 0, sizeof(Registo_Laje));
        return Resultado::Feito();
    }
    // A damaged span would reach the beam analysis and the charts: refused before either.
    if (Resultado r = Ler_Laje(p.Projecto, laje); !r) return r;
    return Verificar_Projecto_Analisavel(laje);
}

// --- The loads documents: the summary with the four documents after it, and each alone. ---

enum class Cargas { Resumo, Betonilhas, Paredes, Divisorias, Transversais };

// doc is a template argument, so each instantiation runs a single branch of the switch below.
template <Cargas doc>
Resultado Documento_Cargas(const Pedido_Documento& p, TReporte& r, Apresentacao_Reporte& ap) {
    auto laje = std::make_unique<Registo_Laje>();
    if (auto lido = Ler_Projecto(p, *laje); !lido) return lido;
    const bool com_projecto = p.Com_Projecto();
    // Runs only after the project was read. A read failure returns before any setting is loaded.
    // With a project, the settings follow its record; without one, nullptr gives the program's
    // current settings.
    Definicoes_Projecto(com_projecto ? laje.get() : nullptr, Avisos(ap));
    switch (doc) {
    case Cargas::Resumo:
        Imprimir_Resumo_Cargas(*laje, r, ap);
        break;
    case Cargas::Betonilhas:
        // Betonilhas and Paredes take the project as optional, so their writers are told whether
        // there is one.
        Imprimir_Betonilhas(*laje, com_projecto, r, ap);
        break;
    case Cargas::Paredes:
        Imprimir_Tipos_Paredes(*laje, com_projecto, r, ap);
        break;
    case Cargas::Divisorias:
        Imprimir_Paredes_Divisorias(*laje, r, ap);
        break;
    case Cargas::Transversais:
        Imprimir_Paredes_Transversais(*laje, r, ap);
        break;
    }
    return Resultado::Feito();
}

// --- A type of the manufacturer's catalogue: its technical sheet or its one-page summary. ---

template <bool resumo>
Resultado Documento_Tipo(const Pedido_Documento& p, TReporte& r, Apresentacao_Reporte& ap) {
    auto laje = std::make_unique<Registo_Laje>();
    if (auto lido = Ler_Projecto(p, *laje); !lido) return lido;
    // Without a project, the catalogue is the current manufacturer's.
    if (!p.Com_Projecto())
        laje->Fabricante_Numero = Definicoes_Projecto(nullptr, Avisos(ap)).Numero_Fabricante;
    Catalogo_Pavimentos cat;
    // Reads the catalogue from laje's manufacturer, or from the plain file in p.Catalogo when that
    // is given.
    if (auto lido = Ler_Catalogo_Projecto(*laje, p.Catalogo, cat, Avisos(ap)); !lido) return lido;
    // When a plain catalogue file was read, the settings are loaded again without a project
    // record.
    if (p.Catalogo) Definicoes_Projecto(nullptr, Avisos(ap));
    // Tipo counts from 1. With 5 types, 1 to 5 pass and Tipo 5 reads cat.Tipos[4], while 0,
    // negatives and 6 fail with the count in the message. The test for values below 1 comes before
    // the cast, so a negative int never reaches size_t.
    if (p.Tipo < 1 || static_cast<std::size_t>(p.Tipo) > cat.Tipos.size())
        return Resultado::Falha("O catálogo tem " + std::to_string(cat.Tipos.size()) +
                                " tipos; não há o tipo " + std::to_string(p.Tipo) + ".");
    const TPavimento& tipo = cat.Tipos[static_cast<std::size_t>(p.Tipo - 1)];
    const Empresa_Reporte empresa = Empresa_Do_Utilizador();
    // resumo is a template argument: Documento_Tipo<true> prints the one-page summary and
    // Documento_Tipo<false> prints the technical sheet.
    if (resumo)
        Imprimir_Resumo_Tipo(tipo, empresa, r, ap);
    else
        Imprimir_Ficha_Tipo(tipo, empresa, r, ap);
    return Resultado::Feito();
}

// --- The sheets of the fixed catalogues and the technical tables. ---

enum class Folha { Vigotas, Vigota, Abobadilhas, Abobadilha, Tijoleira, Paineis, Tabelas };

template <Folha folha>
Resultado Documento_Folha(const Pedido_Documento& p, TReporte& r, Apresentacao_Reporte& ap) {
    // The fixed sheets read no project and use the current settings. Imprimir_Documento has
    // already checked p.Item against the entry's Itens.
    Definicoes_Projecto(nullptr, Avisos(ap));
    const Empresa_Reporte empresa = Empresa_Do_Utilizador();
    switch (folha) {
    case Folha::Vigotas:
        Imprimir_Tabela_Vigotas(empresa, r, ap);
        break;
    case Folha::Vigota:
        Imprimir_Ficha_Vigota(p.Item, empresa, r, ap);
        break;
    case Folha::Abobadilhas:
        Imprimir_Tabela_Abobadilhas(empresa, r, ap);
        break;
    case Folha::Abobadilha:
        Imprimir_Ficha_Abobadilha(p.Item, empresa, r, ap);
        break;
    case Folha::Tijoleira:
        Imprimir_Ficha_Tijoleira(p.Item, empresa, r, ap);
        break;
    case Folha::Paineis:
        Imprimir_Imagem_Paineis(r, ap);
        break;
    case Folha::Tabelas:
        Imprimir_Tabelas_Tecnicas(r, ap);
        break;
    }
    return Resultado::Feito();
}

// --- The design documents of a project. ---

Resultado Documento_Legenda(const Pedido_Documento&, TReporte& r, Apresentacao_Reporte& ap) {
    // The request is not used; the example is given nullptr instead of anything taken from it.
    Imprimir_Exemplo_Legenda(nullptr, r, ap);
    return Resultado::Feito();
}

// Prints the type already chosen and stored in the project, so unlike the dimensioning and chart
// documents it runs no catalogue search.
Resultado Documento_Detalhado(const Pedido_Documento& p, TReporte& r, Apresentacao_Reporte& ap) {
    auto laje = std::make_unique<Registo_Laje>();
    if (auto lido = Ler_Projecto(p, *laje); !lido) return lido;
    Definicoes_Projecto(laje.get(), Avisos(ap));
    // With no chosen type there is nothing to detail, and the message names the command that
    // chooses one.
    if (!Tem_Tipo_Escolhido(*laje))
        return Resultado::Falha("O projecto não tem um tipo de laje escolhido; escolha um com "
                                "\"orvalis dimensionar --escolher N\".");
    // The type is rebuilt from laje->Solucao_Textos, the solution the project stores, and passed
    // to the writer together with the record.
    auto pedido =
        std::make_unique<Pedido_Detalhado>(Pedido_Detalhado{TPavimento(laje->Solucao_Textos), *laje, true});
    Imprimir_Detalhado(*pedido, r, ap);
    return Resultado::Feito();
}

// The calculation manager's search for the project under the deflection limit asked for, and its
// N-th shown type.
Resultado Gestor_Do_Projecto(const Pedido_Documento& p, Apresentacao_Reporte& ap,
                             std::unique_ptr<Modelo_Gestor_Calculo>& g, TPavimento& tipo) {
    auto laje = std::make_unique<Registo_Laje>();
    if (auto lido = Ler_Projecto(p, *laje); !lido) return lido;
    Definicoes_Projecto(laje.get(), Avisos(ap));
    // Flecha must appear in Divisores_Flecha. Its position there, not the value itself, is what
    // goes to Mudar_Tipo_Laje: a value found third gives index 2.
    const auto i = std::find(Divisores_Flecha.begin(), Divisores_Flecha.end(), p.Flecha);
    if (i == Divisores_Flecha.end())
        return Resultado::Falha("Flecha limite inválida: use 400, 300, 250 ou 500.");
    Catalogo_Pavimentos cat;
    if (auto lido = Ler_Catalogo_Projecto(*laje, p.Catalogo, cat, Avisos(ap)); !lido) return lido;
    // The manager takes the catalogue by move, and cat is not used after this line.
    g = std::make_unique<Modelo_Gestor_Calculo>(*laje, std::move(cat));
    // The filters start from what the manager holds for the project. Only the three modes are
    // replaced, and only when the request differs, because the project keeps the level lists but
    // not their modes.
    if (p.Modo_Exacto != g->Filtros().Modo_Exacto) {
        Estado_Filtros f = g->Filtros();
        f.Modo_Exacto = p.Modo_Exacto;
        g->Mudar_Filtros(f);
    }
    // Set after the filters, so Sem_Solucao and Itens are read from a list that reflects both the
    // modes and the deflection limit.
    g->Mudar_Tipo_Laje(static_cast<int>(i - Divisores_Flecha.begin()));
    if (g->Sem_Solucao()) return Resultado::Falha("A pesquisa do projecto não mostra nenhum tipo de laje.");
    // The shown list counts from 1: with Itens() of 3, Tipo 1 to 3 pass and Tipo 3 reads
    // Tipo_Mostrado(2).
    if (p.Tipo < 1 || static_cast<std::size_t>(p.Tipo) > g->Itens())
        return Resultado::Falha("A lista de tipos mostrados tem " + std::to_string(g->Itens()) +
                                " tipos; não há o tipo " + std::to_string(p.Tipo) + ".");
    // The shown type is copied into the caller's tipo. The manager itself is handed back through
    // g, because the writers also read its record and its deflection divisor.
    tipo = *g->Tipo_Mostrado(static_cast<std::size_t>(p.Tipo - 1));
    return Resultado::Feito();
}

Resultado Documento_Dimensionamento(const Pedido_Documento& p, TReporte& r, Apresentacao_Reporte& ap) {
    std::unique_ptr<Modelo_Gestor_Calculo> g;
    TPavimento tipo;
    if (auto feito = Gestor_Do_Projecto(p, ap, g, tipo); !feito) return feito;
    auto dim = std::make_unique<TDimObject>();
    Imprimir_Dimensionamento(g->Registo(), tipo, g->Divisor_Flecha(), *dim, r, ap);
    return Resultado::Feito();
}

// The charts are pictures in the private temporary folder, drawn by the report when it is shown.
Resultado Documento_Diagramas(const Pedido_Documento& p, TReporte& r, Apresentacao_Reporte& ap) {
    std::unique_ptr<Modelo_Gestor_Calculo> g;
    TPavimento tipo;
    if (auto feito = Gestor_Do_Projecto(p, ap, g, tipo); !feito) return feito;
    // The chart pictures go to the temporary folder before the report is built, because the report
    // draws them only when it is shown.
    const Dados_Diagramas d = Calcular_Diagramas(g->Registo(), tipo);
    const auto pasta = Pasta_Temporaria();
    if (Resultado gravados = Gravar_Graficos_Diagramas(d, pasta); !gravados) {
        // A failed write deletes whatever pictures were already written before the failure is
        // returned.
        Apagar_Graficos(pasta);
        return gravados;
    }
    // If the writer throws, the pictures are deleted and the same exception is rethrown. On
    // success they stay in place for the report to draw.
    try {
        Imprimir_Diagramas(Formulas_Diagramas(d), pasta, r, ap);
    } catch (...) {
        Apagar_Graficos(pasta);
        throw;
    }
    return Resultado::Feito();
}

// The load-span table of the current manufacturer's catalogue (or of the plain file given).
Resultado Documento_Vaos(const Pedido_Documento& p, TReporte& r, Apresentacao_Reporte& ap) {
    // The table options are validated before any catalogue is read.
    if (auto valido = Validar_Opcoes_Vaos(p.Vaos); !valido) return valido;
    Catalogo_Pavimentos cat;
    // No project is read here: the catalogue is the current manufacturer's, or the plain file in
    // p.Catalogo.
    if (auto lido = Ler_Catalogo_Fabricante(p.Catalogo, cat, Avisos(ap)); !lido) return lido;
    if (p.Catalogo) Definicoes_Projecto(nullptr, Avisos(ap));
    // An empty catalogue is refused before the table is built.
    if (cat.Tipos.empty()) return Resultado::Falha("O catálogo não tem tipos de laje.");
    const Tabela_Vaos_Admissiveis tabela = Tabela_Vaos(cat, p.Vaos);
    Imprimir_Tabela_Vaos(cat, tabela, Empresa_Do_Utilizador(), r, ap);
    return Resultado::Feito();
}

// Texts shared by several entries below, for the project's role and for the piece choice.
const std::string Projecto_Do_Documento = "Ficheiro de projecto (.Orvalis)";
const std::string Peca_Da_Lista = "Peça da lista (1 a 12)";

} // namespace

// The list is built once, on the first call, as a function-local static and returned by reference.
// Pointers from Procurar_Documento therefore stay valid until the program ends. Itens of 3 for
// vigota and 12 for abobadilha and tijoleira set the range that Imprimir_Documento checks.
const std::vector<Documento_Relatorio>& Documentos_Relatorio() {
    using U = Uso_Projecto;
    using T = Uso_Tipo;
    static const std::vector<Documento_Relatorio> documentos = {
        {"cargas",
         "Cargas permanentes e sobrecargas do projecto, seguidas das betonilhas, dos tipos de paredes e das "
         "paredes divisórias e transversais (5 páginas; 6 com dois tramos, uma de cargas por tramo)",
         U::Obrigatorio, Projecto_Do_Documento, T::Nenhum, 0, "", Documento_Cargas<Cargas::Resumo>},
        {"betonilhas", "Folha das betonilhas e revestimentos (A3 horizontal)", U::Opcional,
         "Ficheiro de projecto (.Orvalis) cuja identificação é impressa", T::Nenhum, 0, "",
         Documento_Cargas<Cargas::Betonilhas>},
        {"paredes", "Folha dos tipos de paredes (A3 horizontal)", U::Opcional,
         "Ficheiro de projecto (.Orvalis) cuja identificação é impressa", T::Nenhum, 0, "",
         Documento_Cargas<Cargas::Paredes>},
        {"divisorias", "Paredes divisórias do projecto", U::Obrigatorio, Projecto_Do_Documento, T::Nenhum, 0,
         "", Documento_Cargas<Cargas::Divisorias>},
        {"transversais", "Paredes transversais do projecto", U::Obrigatorio, Projecto_Do_Documento, T::Nenhum,
         0, "", Documento_Cargas<Cargas::Transversais>},
        {"ficha", "Ficha técnica de um tipo do catálogo (--tipo N)", U::Opcional,
         "Ficheiro de projecto (.Orvalis) cujo fabricante dá o catálogo (por omissão, o actual)", T::Catalogo,
         0, "", Documento_Tipo<false>},
        {"resumo", "Resumo numa página de um tipo do catálogo (--tipo N)", U::Opcional,
         "Ficheiro de projecto (.Orvalis) cujo fabricante dá o catálogo (por omissão, o actual)", T::Catalogo,
         0, "", Documento_Tipo<true>},
        {"vigotas", "Tabela de vigotas", U::Nenhum, "", T::Nenhum, 0, "", Documento_Folha<Folha::Vigotas>},
        {"vigota", "Ficha de uma vigota (--item N)", U::Nenhum, "", T::Nenhum, 3,
         "Vigota (1 a 3: V3, V4, V5)", Documento_Folha<Folha::Vigota>},
        {"abobadilhas", "Tabela de abobadilhas (A3 horizontal)", U::Nenhum, "", T::Nenhum, 0, "",
         Documento_Folha<Folha::Abobadilhas>},
        {"abobadilha", "Ficha de uma abobadilha (--item N)", U::Nenhum, "", T::Nenhum, 12, Peca_Da_Lista,
         Documento_Folha<Folha::Abobadilha>},
        {"tijoleira", "Ficha de uma tijoleira (--item N)", U::Nenhum, "", T::Nenhum, 12, Peca_Da_Lista,
         Documento_Folha<Folha::Tijoleira>},
        {"paineis", "Imagem dos tipos de painéis de laje (A3 horizontal)", U::Nenhum, "", T::Nenhum, 0, "",
         Documento_Folha<Folha::Paineis>},
        {"legenda", "Exemplo da legenda: o logótipo e as linhas da empresa como os reportes os imprimem",
         U::Nenhum, "", T::Nenhum, 0, "", Documento_Legenda},
        {"tabelas", "Tabelas técnicas: áreas de aço e rede electrossoldada (A3 vertical)", U::Nenhum, "",
         T::Nenhum, 0, "", Documento_Folha<Folha::Tabelas>},
        {"dimensionamento", "Resumo do dimensionamento de um tipo da lista mostrada (A4)", U::Obrigatorio,
         Projecto_Do_Documento, T::Mostrado, 0, "", Documento_Dimensionamento},
        {"detalhado", "Dimensionamento detalhado do tipo escolhido no projecto (A4)", U::Obrigatorio,
         Projecto_Do_Documento, T::Nenhum, 0, "", Documento_Detalhado},
        {"vaos",
         "Tabela de Vãos Admissíveis de todos os tipos do catálogo para as sobrecargas indicadas (A4 "
         "horizontal, uma folha por altura)",
         U::Nenhum, "", T::Tabela_Vaos, 0, "", Documento_Vaos},
        {"diagramas", "Deformadas e diagramas de esforços de um tipo da lista mostrada (A3 horizontal)",
         U::Obrigatorio, Projecto_Do_Documento, T::Mostrado, 0, "", Documento_Diagramas},
    };
    return documentos;
}

// A linear search by exact name. With duplicate names the first entry wins, and an unknown name
// gives nullptr.
const Documento_Relatorio* Procurar_Documento(std::string_view nome) {
    for (const Documento_Relatorio& d : Documentos_Relatorio())
        if (d.Nome == nome) return &d;
    return nullptr;
}

Resultado Imprimir_Documento(std::string_view nome, const Pedido_Documento& pedido, TReporte& reporte,
                             Apresentacao_Reporte& apresentacao) {
    const Documento_Relatorio* d = Procurar_Documento(nome);
    // The checks shared by all documents run in this order: the name, then a required project,
    // then the piece number. The type number and the deflection limit are checked later, by the
    // functions that know the list lengths.
    if (d == nullptr) return Resultado::Falha("Não há o documento \"" + std::string(nome) + "\".");
    if (d->Projecto == Uso_Projecto::Obrigatorio && !pedido.Com_Projecto())
        return Resultado::Falha("O documento \"" + d->Nome + "\" precisa de um ficheiro de projecto.");
    // Itens 0 means the document has no piece choice, so Item is ignored. For vigota, with 3
    // pieces, Item 4 fails with "escolha de 1 a 3".
    if (d->Itens > 0 && (pedido.Item < 1 || pedido.Item > d->Itens))
        return Resultado::Falha("Não há a peça " + std::to_string(pedido.Item) + ": escolha de 1 a " +
                                std::to_string(d->Itens) + ".");
    // The entry's function runs only after these checks. Its Resultado is returned unchanged, and
    // any exception passes through to the caller.
    return d->Imprimir(pedido, reporte, apresentacao);
}

} // namespace orvalis
