#pragma once
// What the calculation manager window shows and does, without the window: it holds the copy of
// the slab record, the catalogue, the filters and the deflection limit, runs the search, gives
// the values of every result card of a shown type, and on "Escolher" writes the chosen type, the
// filter state and the design options into the record.
#include "analysis/Opcoes_Dimensionamento.hpp"
#include "catalogue/Catalogo_Pavimentos.hpp"
#include "catalogue/Fase_Construcao.hpp"
#include "catalogue/Filtros_Catalogo.hpp"
#include "catalogue/Pesquisa_Solucoes.hpp"
#include "core/Projecto_Record.hpp"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace orvalis {

// Largest span without props (m) for a sheet thickness (mm) and a total height (mm).
double Vao_Sem_Escoramento(double espessura_chapa, double altura);
// Weight of the deck sheet per m2 of slab (kg/m2): 1250 mm of coil for 820 mm of cover.
double Peso_Chapa(double espessura_chapa);
// Litres of concrete per m2 for a self-weight at 25 kN/m3 (nearest whole number).
int Volume_Betao(double peso_m2);

// The values of the result cards of one type (numbers in kN, m, mm, Hz, kg as the cards show).
struct Cartoes_Tipo {
    Veredicto_Tipo Veredicto;
    // resistance
    double Ved_Max = 0; // the larger of |Ved+| and |Ved-|
    double VRd = 0, MRd_Mais = 0, MRd_Menos = 0;
    // longitudinal shear
    double VL1Rd = 0, VL2Rd = 0;
    // deflection: the span whose level is lower (span 2 only when strictly lower)
    int Vao_Flecha = 1;
    double Limite_400 = 0, Limite_300 = 0, Limite_250 = 0; // mm
    double Dy = 0;                                         // mm
    // vibration
    double Frequencia = 0, Massa_Modal = 0;
    // geometry and information
    double Altura = 0, Acima_Chapa = 0, Peso_Proprio = 0;
    double Escoramento = 0, Peso_Chapa = 0;
    int Volume_Betao = 0;
    // The unpropped spans computed for the sheet alone (nothing without the sheet's data).
    std::optional<Resultado_Construcao> Construcao;
    // The lines written under the highlighted item (Windows-1252).
    std::string Linha_Betao, Linha_Apoio_Central, Linha_Chapa;
};

class Modelo_Gestor_Calculo {
public:
    // The catalogue read for the calculation manager; the filters, the highlighted index and the
    // design options (deflection limit, two-span method, propping) come from the record, and the
    // search runs once.
    Modelo_Gestor_Calculo(const Registo_Laje& laje, Catalogo_Pavimentos catalogo);

    // Reads the packed catalogue through a plain copy in `pasta_temporaria` (deleted afterwards).
    // Fails with the true cause for the user: the file is missing ("Falta o Ficheiro do
    // catálogo: ..."), the copy could not be written (the system's reason: a full disk is not a
    // missing catalogue), or the catalogue is damaged ("Catálogo danificado: ..."). On failure the
    // catalogue is an empty one with Ficheiro_Em_Falta set, as the window shows it.
    static Resultado Ler_Catalogo_Verificado(const std::filesystem::path& empacotado,
                                             const std::filesystem::path& pasta_temporaria,
                                             Catalogo_Pavimentos& catalogo);
    // The same without the reason. Nothing when the catalogue cannot be read or is damaged.
    static std::optional<Catalogo_Pavimentos>
    Ler_Catalogo_Empacotado(const std::filesystem::path& empacotado,
                            const std::filesystem::path& pasta_temporaria);
    // The same for a caller that carries on without a catalogue: an empty one (the filter lists
    // hold their fixed choices) with Ficheiro_Em_Falta set when it cannot be read.
    static Catalogo_Pavimentos Ler_Catalogo_Ou_Vazio(const std::filesystem::path& empacotado,
                                                     const std::filesystem::path& pasta_temporaria);

    const Catalogo_Pavimentos& Catalogo() const { return catalogo_; }
    // The sheet table of the construction stage: the program's, read when the model is made.
    const Tabela_Chapas& Chapas() const { return chapas_; }
    void Definir_Chapas(Tabela_Chapas chapas) { chapas_ = std::move(chapas); }
    const Registo_Laje& Registo() const { return laje_; }
    const Resultado_Pesquisa& Pesquisa() const { return pesquisa_; }
    const Estado_Filtros& Filtros() const { return filtros_; }
    int Divisor_Flecha() const { return opcoes_.Divisor_Flecha; }
    // The design options as the window shows them; "Escolher" stores them with the design.
    const Opcoes_Dimensionamento& Opcoes() const { return opcoes_; }
    // The position of the stored limit in the "Tipo de Laje" list.
    int Indice_Tipo_Laje() const;
    // The two-span method is a choice only for a slab of two spans.
    bool Metodo_Activo() const;
    // How many times the search ran since the model was made (the opening runs it once).
    int Numero_Pesquisas() const { return pesquisas_; }

    // Every change of a filter, a mode, the general list or the deflection choice reruns the search.
    void Mudar_Filtros(const Estado_Filtros& filtros);
    void Escolher_Geral(int indice);
    void Mudar_Tipo_Laje(int indice); // a position of Itens_Tipo_Laje
    // The two-span method (a position of Itens_Metodo_Dois_Tramos) and the propping; each reruns
    // the search.
    void Mudar_Metodo(int indice);
    void Mudar_Escorada(bool escorada);

    // Items of the list: one per shown type, or the single blank item of the no-solution state.
    std::size_t Itens() const { return pesquisa_.Sem_Solucao() ? 1 : pesquisa_.Mostrados.size(); }
    bool Sem_Solucao() const { return pesquisa_.Sem_Solucao(); }
    // The catalogue type of a list position, or null (no solution, position out of range).
    const TPavimento* Tipo_Mostrado(std::size_t posicao) const;

    int Destacado() const { return destacado_; }
    void Clicar(std::size_t posicao);
    bool Escolher_Activo() const { return clicado_ && !pesquisa_.Sem_Solucao(); }
    bool Diagramas_Activo() const { return clicado_; }

    Cartoes_Tipo Cartoes(std::size_t posicao) const;

    // "Escolher": writes the highlighted type, the filters and the design options into the record
    // and sets Aceite.
    // Nothing happens in the no-solution state.
    const Registo_Laje& Escolher();
    // The record as "Escolher" would leave it now, the model untouched (the record itself when
    // nothing can be chosen). Printing hands it to the design summary, which then searches under
    // the same filters.
    Registo_Laje Registo_Escolhido() const;

    // Leaving after a click on a type that can be chosen asks, once answered, whether to choose
    // it: "Escolher o tipo X e sair?" (UTF-8, X the highlighted type's name).
    bool Perguntar_Ao_Fechar() const { return Escolher_Activo() && !respondido_; }
    std::string Pergunta_Ao_Fechar() const;
    // The answer: Yes chooses the highlighted type and leaves, No leaves without choosing, Cancel
    // (or the question closed unanswered) stays, to be asked again on the next try.
    enum class Saida { Sair, Ficar };
    Saida Responder_Ao_Fechar(int resposta);

private:
    void Pesquisar();

    Registo_Laje laje_;
    Catalogo_Pavimentos catalogo_;
    Tabela_Chapas chapas_;
    Estado_Filtros filtros_;
    Resultado_Pesquisa pesquisa_;
    Opcoes_Dimensionamento opcoes_;
    int pesquisas_ = 0;
    int destacado_ = 0;
    bool clicado_ = false, respondido_ = false;
};

inline constexpr std::string_view Titulo_Pergunta_Sair_Gestor = "!!! ATENÇÃO !!!";

} // namespace orvalis
