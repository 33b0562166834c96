/*
 * Models the catalogue list window without its window. Ler_Catalogo_Lista reads the packed
 * catalogue through a temporary copy and reports how the opening went. The model rebuilds the
 * shown list from the text filters on every filter change, which also clears the selection. It
 * turns the 0..100 scrollbar into a pixel offset and decides when to repaint.
 * Escrever_Textos_Lista produces each strip's card texts from the type's fields.
 */
#include "catalogue/Lista_Pavimentos.hpp"

#include "core/Ficheiro_Empacotado.hpp"
#include "core/UN_Funcoes.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <system_error>

namespace orvalis {
namespace fs = std::filesystem;

namespace {

Catalogo_Pavimentos Catalogo_Vazio() {
    std::istringstream vazio;
    // A catalogue read from an empty stream: no types, only the fixed filter choices.
    return Ler_Catalogo(vazio, Variante_Leitura::Lista);
}

} // namespace

Catalogo_Lista Ler_Catalogo_Lista(const fs::path& empacotado, const fs::path& pasta_temporaria) {
    Catalogo_Lista r;
    std::error_code erro;
    // The error_code overload keeps a filesystem error from throwing; it counts as a missing file.
    if (empacotado.empty() || !fs::is_regular_file(empacotado, erro)) {
        r.Estado = Abertura_Lista::Em_Falta;
        r.Catalogo = Catalogo_Vazio();
        r.Catalogo.Ficheiro_Em_Falta = true;
        return r;
    }
    const fs::path simples = Desempacotar(empacotado, pasta_temporaria);
    if (simples.empty() || !fs::is_regular_file(simples, erro)) {
        r.Estado = Abertura_Lista::Sem_Copia;
        r.Catalogo = Catalogo_Vazio();
        // Even a failed unpack may leave a file, so a non-empty path is deleted.
        if (!simples.empty()) Apagar_Copia(simples);
        return r;
    }
    r.Catalogo = Ler_Catalogo(simples, Variante_Leitura::Lista);
    Apagar_Copia(simples);
    // A copy that vanished or could not be read counts as a failed copy, not a missing catalogue.
    r.Estado = r.Catalogo.Ficheiro_Em_Falta ? Abertura_Lista::Sem_Copia : Abertura_Lista::Lido;
    return r;
}

int Deslocamento_Lista(int posicao, int limite) {
    // For example, position 60 gives 960 pixels, cut to 900 with the scrolling cap but kept with
    // the resize cap of 1000. Negative positions give 0.
    const long d = std::lround(static_cast<double>(posicao) * Largura_Conteudo_Lista / 100.0);
    return static_cast<int>(std::clamp<long>(d, 0, limite));
}

int Pagina_Lista(int largura_painel) {
    const double p =
        std::nearbyint(static_cast<double>(std::max(0, largura_painel)) / Largura_Conteudo_Lista * 100);
    return static_cast<int>(std::clamp(p, 0.0, 100.0));
}

std::string Peso_Chapa_Lista(const TPavimento& tipo) {
    // The same ratio as Peso_Chapa (1.25 * 7.85 / 0.82), formatted for the list.
    return Formatar_Fixo(tipo.Espessura_Chapa() * 1.25 * 7.85 / 0.82, 8, 2);
}

Textos_Lista Escrever_Textos_Lista(const TPavimento& tipo, std::size_t posicao) {
    const auto t = [&tipo](Campo_Pavimento c) { return tipo.Texto_Utf8(c); };
    Textos_Lista r;
    r.Nome = t(Campo_Pavimento::NOME);
    // Positions are 0-based, so position 0 is labelled "# 1".
    r.Numero = "# " + std::to_string(posicao + 1);

    r.Geometricos.Cabecalho = "Dados Geométricos :";
    r.Geometricos.Linhas = {
        {"Altura       ", t(Campo_Pavimento::ALTURA), "( mm )"},
        {"Esp.Chapa  ", t(Campo_Pavimento::ESPCHAPA), "( mm )"},
        {"Betao ", t(Campo_Pavimento::BETAOT), ""},
        {"Peso Próprio ", t(Campo_Pavimento::PESOM2), "( kN / m2)"},
    };

    r.Materiais.Cabecalho = "Q/Materiais :";
    r.Materiais.Linhas = {
        {"Peso Chapa ", ":" + Peso_Chapa_Lista(tipo), "  kg / m2 "},
        {"Aço  ", ":  " + t(Campo_Pavimento::ACO), "  Reforço "},
        {"Volume ", "   :" + t(Campo_Pavimento::QBETAO), "  Litros / m2 "},
    };

    r.Mecanicos.Cabecalho = "Dados Mecânicos :";
    r.Mecanicos.Linhas = {
        {" MRd+", t(Campo_Pavimento::MRD), "( kN m /m )"},
        {" VRd", t(Campo_Pavimento::VRD), "( kN   /m )"},
        {" MRd-", t(Campo_Pavimento::MRDN), "( kN m /m )"},
        {" EI (  Médio )", t(Campo_Pavimento::EI), "( kN m2/m )"},
    };

    // The list reads EIP into offset 55 and EIN into offset 66.
    r.Rigidez.Cabecalho = "Dados Mecânicos :";
    r.Rigidez.Linhas = {
        {" EI-", t(Campo_Pavimento::Rigidez_55), " kN m2 /m "},
        {" VL1Rd", t(Campo_Pavimento::VL1RD), "(1/ls)* kN/m "},
        {" VL2Rd", t(Campo_Pavimento::VL2RD), " kN   /m "},
        {" EI+", t(Campo_Pavimento::Rigidez_66), " kN.m2/m "},
    };

    r.Linha_Chapa = "[  Espessura da Chapa S320GD+Z     : " + t(Campo_Pavimento::ESPCHAPA) + " mm  ]   ";
    return r;
}

Modelo_Lista_Pavimentos::Modelo_Lista_Pavimentos(Catalogo_Pavimentos catalogo)
    : catalogo_(std::move(catalogo)) {
    List_Index();
}

void Modelo_Lista_Pavimentos::List_Index() {
    catalogo_.Mostrados.clear();
    for (std::size_t i = 0; i < catalogo_.Tipos.size(); ++i)
        if (Passa_Filtros_Texto(catalogo_.Tipos[i], catalogo_, filtros_, Janela_Filtros::Lista))
            catalogo_.Mostrados.push_back(i);
    // Nothing passes: one empty item stands for "no solution". Without a catalogue file the list
    // stays empty.
    sem_solucao_ = catalogo_.Mostrados.empty() && !catalogo_.Ficheiro_Em_Falta;
    // Positions change with the filter, so the old selection is dropped.
    seleccionado_ = -1;
    ++indexacoes_;
}

void Modelo_Lista_Pavimentos::Mudar_Filtro(Lista_Filtro lista, int indice) {
    const auto k = static_cast<std::size_t>(lista);
    if (k >= filtros_.Textos.size()) return;
    // An out-of-range list is ignored. A negative index becomes the list's first entry.
    filtros_.Textos[k] = std::max(0, indice);
    List_Index();
}

const TPavimento* Modelo_Lista_Pavimentos::Tipo_Mostrado(std::size_t posicao) const {
    if (sem_solucao_ || posicao >= catalogo_.Mostrados.size()) return nullptr;
    return &catalogo_.Tipos[catalogo_.Mostrados[posicao]];
}

void Modelo_Lista_Pavimentos::Clicar(int posicao) {
    // In the no-solution state position 0 can be selected, but Tipo_Seleccionado still gives null.
    if (posicao < 0 || static_cast<std::size_t>(posicao) >= Itens()) return;
    seleccionado_ = posicao;
}

const TPavimento* Modelo_Lista_Pavimentos::Tipo_Seleccionado() const {
    if (seleccionado_ < 0) return nullptr;
    return Tipo_Mostrado(static_cast<std::size_t>(seleccionado_));
}

bool Modelo_Lista_Pavimentos::Rolar(int posicao) {
    posicao_ = std::clamp(posicao, 0, 100);
    deslocamento_ = Deslocamento_Lista(posicao_, 900);
    // The offset is updated even when no repaint is needed. For example, with the last repaint at
    // 10, moving to 14 (a change of 4) does not repaint. Moving to 16 repaints and records 16.
    if (std::abs(posicao_ - posicao_pintada_) <= 5) return false;
    posicao_pintada_ = posicao_;
    return true;
}

int Modelo_Lista_Pavimentos::Redimensionar(int largura_painel) {
    // Only the offset is recomputed, now with the cap 1000. The repaint position is left as it
    // was.
    deslocamento_ = Deslocamento_Lista(posicao_, 1000);
    return Pagina_Lista(largura_painel);
}

} // namespace orvalis
