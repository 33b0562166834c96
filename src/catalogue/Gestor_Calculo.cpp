/*
 * Models the calculation manager without its window. It reads the packed catalogue through a
 * temporary plain copy and verifies it. It then holds the slab record, filters and design options,
 * and reruns the search through Pesquisar whenever one of them changes. For one shown type it
 * gathers the card values from the verification, the modal analysis and the sheet formulas. On
 * Escolher, or on a Yes when leaving, it writes the highlighted type back into the record. The
 * highlight and click flags decide which actions are available and whether leaving asks first.
 */
#include "catalogue/Gestor_Calculo.hpp"

#include "core/Dados_Geometricos.hpp"
#include "core/Erros_Sistema.hpp"
#include "core/Ficheiro_Empacotado.hpp"
#include "core/Manifesto_Instalacao.hpp"
#include "core/UN_Funcoes.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace orvalis {

double Vao_Sem_Escoramento(double espessura_chapa, double altura) {
    static constexpr double tabela[4][8] = {
        {2.4, 2.2, 2.2, 2.0, 2.0, 1.8, 1.8, 1.6}, // t <= 0.70
        {2.6, 2.4, 2.2, 2.2, 2.0, 2.0, 1.8, 1.8}, // 0.71 .. 0.80
        {2.8, 2.6, 2.4, 2.4, 2.4, 2.4, 2.0, 2.0}, // 0.81 .. 1.00
        {3.0, 2.8, 2.6, 2.4, 2.4, 2.2, 2.2, 2.2}, // > 1.00
    };
    // A non-finite thickness or height gives 0, a span matching no table cell.
    if (!std::isfinite(espessura_chapa) || !std::isfinite(altura)) return 0;
    // Thickness is rounded to hundredths before choosing the row, and height to whole millimetres
    // before choosing the column. For example, 0.749 mm and 150.4 mm give t = 0.75 (row 1) and h =
    // 150. The first limit not below 150 is 161, so the column is 3 and the span is 2.2 m.
    const double t = std::round(espessura_chapa * 100) / 100;
    const double h = std::round(altura);
    const int linha = t <= 0.70 ? 0 : t <= 0.80 ? 1 : t <= 1.00 ? 2 : 3;
    static constexpr double limites[7] = {101, 121, 141, 161, 181, 201, 221};
    // A height above the last limit (221) keeps column 7.
    int coluna = 7;
    for (int k = 0; k < 7; ++k)
        if (h <= limites[k]) {
            coluna = k;
            break;
        }
    return tabela[linha][coluna];
}

double Peso_Chapa(double espessura_chapa) {
    // For example, 0.8 mm gives 0.8 * 7.85 * 1250 / 820 ≈ 9.57 kg/m2.
    return espessura_chapa * 7.85 * 1250 / 820;
}

int Volume_Betao(double peso_m2) {
    // For example, a self-weight of 2.5 gives 2500 / 25 = 100 litres. A non-finite or huge result
    // returns 0 instead of an out-of-range int conversion.
    const double v = std::nearbyint(peso_m2 * 1000 / 25);
    return std::isfinite(v) && std::fabs(v) < 1e9 ? static_cast<int>(v) : 0;
}

Resultado Modelo_Gestor_Calculo::Ler_Catalogo_Verificado(const std::filesystem::path& empacotado,
                                                         const std::filesystem::path& pasta_temporaria,
                                                         Catalogo_Pavimentos& catalogo) {
    const std::string nome = empacotado.string();
    // Every failure leaves the caller a catalogue read from an empty stream, with
    // Ficheiro_Em_Falta set, so the window still gets its fixed filter choices.
    const auto falha = [&](std::string mensagem) {
        std::istringstream vazio;
        catalogo = Ler_Catalogo(vazio, Variante_Leitura::Gestor);
        catalogo.Ficheiro_Em_Falta = true;
        return Resultado::Falha(std::move(mensagem));
    };
    // An installation already known to be damaged is refused before anything is unpacked.
    if (const auto* dano = Ficheiro_Da_Instalacao_Danificado(empacotado))
        return falha("Instalação danificada: o catálogo " + nome + " não é usado (" + dano->Motivo + ").");
    // An empty plain name means there is no catalogue to unpack, reported as missing.
    const std::filesystem::path ao_lado = Caminho_Simples(empacotado);
    if (ao_lado.empty()) return falha("Falta o Ficheiro do catálogo: " + nome);
    const std::filesystem::path simples = pasta_temporaria / ao_lado.filename();
    switch (Desempacotar_Para(empacotado, simples)) {
    case Resultado_Pacote::Feito:
        break;
    case Resultado_Pacote::Falha_Escrita: {
        // A zero system error gives a generic write message, so a failed copy is never reported as
        // a missing file.
        const int erro = Erro_Sistema_Pacote();
        return falha("Não foi possível preparar a cópia de leitura do catálogo " + nome + " na pasta " +
                     pasta_temporaria.string() + ": " +
                     (erro != 0 ? Texto_Erro_Sistema(erro) : std::string("erro de escrita")) + ".");
    }
    case Resultado_Pacote::Falha_Leitura:
        // Its sum, compared as it was read, may have found it damaged.
        if (const auto* dano = Ficheiro_Da_Instalacao_Danificado(empacotado))
            return falha("Instalação danificada: o catálogo " + nome + " não é usado (" + dano->Motivo +
                         ").");
        return falha("Não foi possível ler o catálogo " + nome + ".");
    case Resultado_Pacote::Nao_Empacotado:
        // A file too short to hold the packing header is reported as damaged, not missing.
        return falha("Catálogo danificado: " + nome + ": o ficheiro é mais curto do que o cabeçalho.");
    default:
        return falha("Falta o Ficheiro do catálogo: " + nome);
    }
    catalogo = Ler_Catalogo(simples, Variante_Leitura::Gestor);
    // The copy is deleted right after reading, before the checks, so a rejected catalogue leaves
    // no copy behind either.
    Apagar_Copia(simples);
    if (catalogo.Ficheiro_Em_Falta) return falha("Falta o Ficheiro do catálogo: " + nome);
    // The verifier's own text becomes the failure message.
    if (auto v = Verificar_Catalogo(catalogo, nome); !v) return falha(v.Texto());
    return Resultado::Feito();
}

std::optional<Catalogo_Pavimentos>
Modelo_Gestor_Calculo::Ler_Catalogo_Empacotado(const std::filesystem::path& empacotado,
                                               const std::filesystem::path& pasta_temporaria) {
    Catalogo_Pavimentos cat;
    // Resultado tests as false on failure; the filled-in empty catalogue is then dropped.
    if (!Ler_Catalogo_Verificado(empacotado, pasta_temporaria, cat)) return std::nullopt;
    return cat;
}

Catalogo_Pavimentos
Modelo_Gestor_Calculo::Ler_Catalogo_Ou_Vazio(const std::filesystem::path& empacotado,
                                             const std::filesystem::path& pasta_temporaria) {
    Catalogo_Pavimentos cat;
    // The result is ignored: on failure cat already holds the empty catalogue with
    // Ficheiro_Em_Falta set.
    Ler_Catalogo_Verificado(empacotado, pasta_temporaria, cat);
    return cat;
}

Modelo_Gestor_Calculo::Modelo_Gestor_Calculo(const Registo_Laje& laje, Catalogo_Pavimentos catalogo)
    : laje_(laje), catalogo_(std::move(catalogo)), chapas_(Tabela_Chapas_Do_Programa()),
      opcoes_(Opcoes_Da_Laje(laje)) {
    filtros_ = Estado_Filtros::De_Seleccoes(laje_.Seleccoes_Gestor);
    // The search must run before Itens() is used below, since the stored index is range-checked
    // against it. An index outside the new list falls back to 0.
    Pesquisar();
    destacado_ = laje_.Solucao_Indice >= 0 && static_cast<std::size_t>(laje_.Solucao_Indice) < Itens()
                     ? laje_.Solucao_Indice
                     : 0;
}

void Modelo_Gestor_Calculo::Pesquisar() {
    // The manager's copy of the record carries the options chosen here, so that the analysis of the
    // search and of the cards designs with them.
    Guardar_Opcoes(laje_, opcoes_);
    List_Index(catalogo_, laje_, filtros_, opcoes_.Divisor_Flecha, pesquisa_);
    ++pesquisas_;
    // A list that shrank under the highlight moves it to the first item. clicado_ is left as it
    // was.
    if (static_cast<std::size_t>(destacado_) >= Itens()) destacado_ = 0;
}

void Modelo_Gestor_Calculo::Mudar_Filtros(const Estado_Filtros& filtros) {
    filtros_ = filtros;
    Pesquisar();
}

void Modelo_Gestor_Calculo::Escolher_Geral(int indice) {
    filtros_.Escolher_Geral(indice);
    Pesquisar();
}

void Modelo_Gestor_Calculo::Mudar_Tipo_Laje(int indice) {
    // An index outside Divisores_Flecha is ignored, and no search runs.
    if (indice < 0 || indice >= static_cast<int>(Divisores_Flecha.size())) return;
    opcoes_.Divisor_Flecha = Divisores_Flecha[static_cast<std::size_t>(indice)];
    Pesquisar();
}

int Modelo_Gestor_Calculo::Indice_Tipo_Laje() const {
    for (std::size_t k = 0; k < Divisores_Flecha.size(); ++k)
        if (Divisores_Flecha[k] == opcoes_.Divisor_Flecha) return static_cast<int>(k);
    // A stored limit that is not in the list shows as the first entry.
    return 0;
}

bool Modelo_Gestor_Calculo::Metodo_Activo() const {
    return Cargas_Da_Laje(laje_).Dois_Tramos();
}

void Modelo_Gestor_Calculo::Mudar_Metodo(int indice) {
    if (indice < 0 || indice >= static_cast<int>(Itens_Metodo_Dois_Tramos.size())) return;
    // The index maps straight onto the enum's values, so Itens_Metodo_Dois_Tramos must list the
    // methods in the enum's order.
    opcoes_.Metodo = static_cast<Metodo_Dois_Tramos>(indice);
    Pesquisar();
}

void Modelo_Gestor_Calculo::Mudar_Escorada(bool escorada) {
    opcoes_.Escorada = escorada;
    Pesquisar();
}

const TPavimento* Modelo_Gestor_Calculo::Tipo_Mostrado(std::size_t posicao) const {
    if (posicao >= pesquisa_.Mostrados.size()) return nullptr;
    // Mostrados holds indices into catalogue_.Tipos, so the pointer stays valid only until the
    // catalogue changes.
    return &catalogo_.Tipos[pesquisa_.Mostrados[posicao]];
}

void Modelo_Gestor_Calculo::Clicar(std::size_t posicao) {
    // In the no-solution state Itens() is 1, so position 0 can still be clicked. This enables
    // Diagramas but not Escolher.
    if (posicao >= Itens()) return;
    destacado_ = static_cast<int>(posicao);
    clicado_ = true;
}

namespace {

// "Ø10//0.15 m  L = 2.80 m" in Windows-1252: the top bars designed over the support.
std::string Texto_Armadura_Apoio(const Veredicto_Tipo& v) {
    // Without a designed diameter, a single placeholder character is written instead of the bars.
    if (v.Diametro_Armadura <= 0) return "\x97";
    return "\xD8" + std::to_string(v.Diametro_Armadura) + "//" + Formatar_Fixo(v.Espacamento_Armadura, 0, 2) +
           " m  L = " + Formatar_Fixo(v.Comprimento_Armadura, 0, 2) + " m";
}

} // namespace

Cartoes_Tipo Modelo_Gestor_Calculo::Cartoes(std::size_t posicao) const {
    Cartoes_Tipo c;
    const TPavimento* tipo = Tipo_Mostrado(posicao);
    // Past the list or in the no-solution state, every card keeps its default values.
    if (!tipo) return c;
    const Valores_Tipo t = Valores_Tipo::De(*tipo);
    const Cargas_Laje cargas = Cargas_Da_Laje(laje_);
    // Scratch result that Analise_Modal fills. Only the returned modal values are kept.
    Resultado_Viga trabalho;
    c.Veredicto = Verificar_Tipo(t, cargas, opcoes_.Divisor_Flecha);
    const Veredicto_Tipo& v = c.Veredicto;
    c.Ved_Max = std::max(std::fabs(v.Ved_Mais), std::fabs(v.Ved_Menos));
    c.VRd = t.VRd;
    c.MRd_Mais = t.MRd_Mais;
    // The hogging resistance of the top bars designed over the support, where the slab hogs.
    c.MRd_Menos = v.Com_Armadura_Apoio && v.MRd_Menos_Armadura > 0 ? v.MRd_Menos_Armadura : t.MRd_Menos;
    c.VL1Rd = t.VL1Rd;
    c.VL2Rd = t.VL2Rd;

    // Span 2 is reported only for a two-span slab whose span-2 deflection level is strictly lower.
    // A tie stays on span 1.
    c.Vao_Flecha = cargas.Dois_Tramos() && v.Niveis_Flecha[1] < v.Niveis_Flecha[0] ? 2 : 1;
    const double vao = c.Vao_Flecha == 2 ? cargas.L2 : cargas.L1;
    // Limits in mm from the chosen span in m. For example, 4.0 m gives 10, 13.33 and 16 mm.
    c.Limite_400 = vao * 1000 / 400;
    c.Limite_300 = vao * 1000 / 300;
    c.Limite_250 = vao * 1000 / 250;
    c.Dy = c.Vao_Flecha == 2 ? v.d2 : v.d1;

    const Resultado_Modal m = Analise_Modal(t, cargas, trabalho);
    c.Frequencia = m.Frequencia;
    c.Massa_Modal = m.Massa_Modal;

    const double espessura = tipo->Espessura_Chapa();
    c.Altura = tipo->Altura();
    c.Acima_Chapa = c.Altura - 60;
    c.Peso_Proprio = t.g0;
    c.Escoramento = Vao_Sem_Escoramento(espessura, c.Altura);
    c.Construcao = Fase_Construcao_Do_Tipo(*tipo, chapas_);
    c.Peso_Chapa = Peso_Chapa(espessura);
    c.Volume_Betao = Volume_Betao(t.g0);

    c.Linha_Betao = "   [  Bet\xE3o de Enchimento : " + std::string(tipo->Texto(Campo_Pavimento::BETAOT)) +
                    " ]         Armadura Distribui\xE7\xE3o  A500 #com 90mm2 ";
    // For a single span, Linha_Apoio_Central stays empty.
    if (cargas.Dois_Tramos())
        c.Linha_Apoio_Central =
            "   [  Apoio Central           : " + std::string(tipo->Texto(Campo_Pavimento::ACO)) +
            " ]       Armadura Refor\xE7o  " + Texto_Armadura_Apoio(v) + " ";
    c.Linha_Chapa =
        "    [  Espessura da Chapa S320GD+Z     : " + std::string(tipo->Texto(Campo_Pavimento::ESPCHAPA)) +
        " mm  ]   ";
    return c;
}

const Registo_Laje& Modelo_Gestor_Calculo::Escolher() {
    // With nothing to choose, the record and respondido_ are left untouched.
    if (!Tipo_Mostrado(static_cast<std::size_t>(destacado_))) return laje_;
    respondido_ = true;
    // laje_ is replaced wholesale, so later searches run on the chosen record.
    laje_ = Registo_Escolhido();
    return laje_;
}

Registo_Laje Modelo_Gestor_Calculo::Registo_Escolhido() const {
    // Works on a copy, so a caller such as printing can preview the choice without changing the
    // model.
    Registo_Laje laje = laje_;
    const TPavimento* tipo = Tipo_Mostrado(static_cast<std::size_t>(destacado_));
    if (!tipo) return laje;
    laje.Solucao_Textos = tipo->Bloco();

    // Heights: the chosen items, or the values "Todas" stands for.
    const std::string_view max = Item_Filtro(catalogo_, filtros_, Filtro_Altura_Max);
    const std::string_view min = Item_Filtro(catalogo_, filtros_, Filtro_Altura_Min);
    // An empty item counts as "Todas", as does one that equals Escolha_Todas once its spaces are
    // removed.
    const auto todas = [](std::string_view s) { return s.empty() || Sem_Espacos(s) == Escolha_Todas; };
    // "Todas" for the maximum falls back to the catalogue's FILTROPU[1], and for the minimum to
    // 100. Both the number and its text are stored.
    const std::string texto_max = todas(max) ? catalogo_.FILTROPU[1] : std::string(max);
    const std::string texto_min = todas(min) ? std::string("100") : std::string(min);
    laje.Espessura_Max = Ler_Numero(texto_max);
    laje.Espessura_Max_Texto.Escrever(texto_max);
    laje.Espessura_Min = Ler_Numero(texto_min);
    laje.Espessura_Min_Texto.Escrever(texto_min);

    laje.Solucao_VIGOTAN.Escrever(tipo->Texto(Campo_Pavimento::VIGOTAN));
    laje.Solucao_NUMEROV.Escrever(tipo->Texto(Campo_Pavimento::NUMEROV));
    laje.Solucao_Imagem.Escrever(tipo->Texto(Campo_Pavimento::BMP));
    laje.Solucao_Nome.Escrever(tipo->Texto(Campo_Pavimento::NOME));
    laje.Solucao_Indice = destacado_;
    const auto s = filtros_.Seleccoes();
    // The filter selections are saved so that reopening the manager restores them through
    // De_Seleccoes.
    std::copy(s.begin(), s.end(), std::begin(laje.Seleccoes_Gestor));

    // The wall distances travel with the loaded type; the four entries after them are cleared.
    laje.Medidas[4].Valor = laje.Transversal_X1;
    laje.Medidas[5].Valor = laje.Transversal_X2;
    for (int k = 6; k <= 9; ++k)
        laje.Medidas[k].Valor = 0;

    Guardar_Opcoes(laje, opcoes_);
    // Marks the record as accepted. This, with the stored type, is what Escolher adds.
    laje.Aceite = 1;
    return laje;
}

std::string Modelo_Gestor_Calculo::Pergunta_Ao_Fechar() const {
    const TPavimento* tipo = Tipo_Mostrado(static_cast<std::size_t>(destacado_));
    std::string nome = tipo != nullptr ? tipo->Texto_Utf8(Campo_Pavimento::NOME) : std::string();
    const auto inicio = nome.find_first_not_of(' ');
    // Leading and trailing spaces are trimmed. With no type or an all-blank name, the question
    // reads "Escolher o tipo  e sair?" with two spaces.
    nome = inicio == std::string::npos ? std::string()
                                       : nome.substr(inicio, nome.find_last_not_of(' ') - inicio + 1);
    return "Escolher o tipo " + nome + " e sair?";
}

Modelo_Gestor_Calculo::Saida Modelo_Gestor_Calculo::Responder_Ao_Fechar(int resposta) {
    if (resposta == Resultado_Sim) {
        // Yes chooses first. respondido_ is then set below even if nothing could be chosen, so the
        // question is not asked again.
        Escolher();
    } else if (resposta != Resultado_Nao) {
        // Any answer other than Yes or No, including a closed dialog, stays and leaves respondido_
        // unset, so the next try asks again.
        return Saida::Ficar;
    }
    respondido_ = true;
    return Saida::Sair;
}

} // namespace orvalis
