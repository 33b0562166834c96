#pragma once
// The slab project record. Everything the program knows about one slab project lives in this
// fixed-size record of 10240 bytes, and a project file (".Orvalis", also the clone file) is the
// record written byte for byte: the struct below IS the file format.
//
// Encoding: little-endian int32 and IEEE binary64, texts as Texto_Fixo (length byte + Windows-1252
// bytes). Numbers sit on their natural alignment (int32 on 4, double on 8); the gaps ("Folga_*") and
// every byte not named here ("Reservado_*") carry no meaning, are zero in a new record and survive
// a read/write round trip unchanged. Every field's offset is checked at compile time below.
//
// Numeric fields are paired with the display text written by the same window: the number is what
// the analysis uses, the text is what the windows and reports show.
#include "catalogue/Bloco_Pavimento.hpp"
#include "core/Dialogo.hpp"
#include "core/Ficheiro_Registo.hpp"
#include "core/Texto_Fixo.hpp"

#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace orvalis {

static_assert(std::endian::native == std::endian::little, "the record is the little-endian file layout");

// One measurement: display text and value (span lengths in metres and the like).
struct Medida_Laje {
    Texto_Fixo<20> Texto;
    std::uint8_t Folga[3];
    double Valor;
};
static_assert(sizeof(Medida_Laje) == 32 && offsetof(Medida_Laje, Valor) == 24);

// The load groups of the two spans, and their imposed-load groups, hold the same fields; only the
// gap before their first double differs, because span 1's group starts at an offset that is 4 but
// not 8 bytes aligned. Hence one template per group, parameterised by that gap, packed to 4 bytes
// so that the group itself can start on a 4-byte boundary. Every double still lands on an 8-byte
// boundary of the record.
#pragma pack(push, 4)

template <std::size_t Folga_Valores> struct Grupo_Cargas {
    std::int32_t Reservado_Inteiro1;
    std::int32_t Reservado_Inteiro2;
    Texto_Fixo<30> PP_Texto; // self-weight, as shown
    Texto_Fixo<30> Reservado_Texto1;
    Texto_Fixo<30> Pr_Texto; // screeds and finishes, as shown
    Texto_Fixo<30> Pd_Texto; // partition walls, as shown
    Texto_Fixo<30> Pt_Texto; // transverse-wall line load, as shown
    Texto_Fixo<30> Reservado_Texto2;
    Texto_Fixo<30> Reservado_Texto3;
    std::uint8_t Folga[Folga_Valores];
    double Reservado_Valor1;
    double Reservado_Valor2;
    double Pr; // screeds and finishes, kN/m2
    double Pd; // partition walls, kN/m2
    double Pt; // transverse-wall line load, kN/m
    double Reservado_Valor3;
};

template <std::size_t Folga_Q> struct Grupo_Sobrecarga {
    Texto_Fixo<70> Categoria; // category of use (row text of the imposed-load table)
    Texto_Fixo<30> Q_Texto;
    std::uint8_t Folga1[Folga_Q];
    double Q; // imposed load, kN/m2
    Texto_Fixo<30> Psi1_Texto;
    std::uint8_t Folga2[1];
    double Psi1;                   // combination factor psi1
    std::int32_t Categoria_Indice; // row of the imposed-load table, 0..20
};

#pragma pack(pop)

using Cargas_Tramo_1 = Grupo_Cargas<3>;
using Cargas_Tramo_2 = Grupo_Cargas<7>;
using Sobrecarga_Tramo_1 = Grupo_Sobrecarga<2>;
using Sobrecarga_Tramo_2 = Grupo_Sobrecarga<6>;

static_assert(sizeof(Cargas_Tramo_1) == 276 && sizeof(Cargas_Tramo_2) == 280);
static_assert(offsetof(Cargas_Tramo_1, PP_Texto) == 8 && offsetof(Cargas_Tramo_1, Pr_Texto) == 70);
static_assert(offsetof(Cargas_Tramo_1, Pd_Texto) == 101 && offsetof(Cargas_Tramo_1, Pt_Texto) == 132);
static_assert(offsetof(Cargas_Tramo_1, Reservado_Valor1) == 228 &&
              offsetof(Cargas_Tramo_2, Reservado_Valor1) == 232);
static_assert(offsetof(Cargas_Tramo_1, Pr) == 244 && offsetof(Cargas_Tramo_2, Pr) == 248);
static_assert(offsetof(Cargas_Tramo_1, Reservado_Valor3) == 268 &&
              offsetof(Cargas_Tramo_2, Reservado_Valor3) == 272);
static_assert(sizeof(Sobrecarga_Tramo_1) == 156 && sizeof(Sobrecarga_Tramo_2) == 160);
static_assert(offsetof(Sobrecarga_Tramo_1, Q_Texto) == 71 && offsetof(Sobrecarga_Tramo_1, Q) == 104);
static_assert(offsetof(Sobrecarga_Tramo_2, Q) == 108 && offsetof(Sobrecarga_Tramo_2, Psi1_Texto) == 116);
static_assert(offsetof(Sobrecarga_Tramo_1, Psi1_Texto) == 112 && offsetof(Sobrecarga_Tramo_1, Psi1) == 144);
static_assert(offsetof(Sobrecarga_Tramo_2, Psi1) == 148 &&
              offsetof(Sobrecarga_Tramo_2, Categoria_Indice) == 156);
static_assert(offsetof(Sobrecarga_Tramo_1, Categoria_Indice) == 152);

// The slab-shape block: 815 bytes that no calculation reads; they are kept so that a project file
// carries them unchanged. A new record holds fixed defaults: every flag 1, the three 4 x 4
// coefficient matrices as identity matrices and four reference formulas of a simply supported span
// of length L under a uniform load p. Layout (offsets from the start of the block):
//   +0    8 flag bytes
//   +8    double[4][4] Coeficientes_A      +136  double[4][4] Coeficientes_B
//   +264  double[4][4] Coeficientes_C      +392  4 x text[100] Formulas
//   +796  19 reserved bytes
// The block is byte-aligned (815 is odd); its doubles still lie on 8-byte boundaries of the record.
#pragma pack(push, 1)
struct Bloco_Forma_Laje {
    std::uint8_t Marcas[8];
    double Coeficientes_A[4][4];
    double Coeficientes_B[4][4];
    double Coeficientes_C[4][4];
    Texto_Fixo<100> Formulas[4];
    std::uint8_t Reservado[19];
};
#pragma pack(pop)
static_assert(sizeof(Bloco_Forma_Laje) == 815);
static_assert(offsetof(Bloco_Forma_Laje, Coeficientes_B) == 136 &&
              offsetof(Bloco_Forma_Laje, Formulas) == 392);

struct Registo_Laje {
    std::int32_t Marca_Registo;       // constant 1
    std::int32_t Codigo_Configuracao; // configuration code of the slab (row x 100 + column)
    Texto_Fixo<50> Configuracao_Nome; // title of the chosen configuration
    Texto_Fixo<255> Ficheiro;         // full path of the project file
    Texto_Fixo<255> Ficheiro_Visivel; // path shown in the editor after "(Path) "
    Texto_Fixo<20> Data_Criacao;      // dd-mm-yyyy
    Texto_Fixo<20> Data_Alteracao;    // dd-mm-yyyy
    std::uint8_t Aceite;              // set by an editing window when the user accepts
    Texto_Fixo<20> Fabricante_Nome;   // manufacturer display name
    Texto_Fixo<20> Estado_Texto;      // status text
    std::int32_t Fabricante_Numero;   // manufacturer number, 1..40
    Texto_Fixo<50> Identificacao;     // project identification
    Texto_Fixo<50> Localizacao;       // location of the slab panel
    Texto_Fixo<50> Designacao;        // designation
    Texto_Fixo<50> Observacao1;
    Texto_Fixo<50> Observacao2;
    Texto_Fixo<50> Observacao3;
    std::uint8_t Folga_966[2];
    std::int32_t Classe_Betao; // 0 C12/15, 1 C16/20, 2 C20/25, 3 C25/30, 4 C30/37
    std::int32_t Classe_Aco;   // 0 A235, 1 A400NR, 2 A500NR, 3 A400NRSD, 4 A500NRSD
    std::int32_t Classe_Malha; // 0 A235NR, 1 A400NR, 2 A500NR
    Texto_Fixo<30> Betao_Texto;
    Texto_Fixo<30> Aco_Texto;
    Texto_Fixo<30> Malha_Texto;
    Texto_Fixo<50> Parametros_Texto[10]; // display texts of the ten plan parameters
    std::uint8_t Folga_1583[1];
    double Parametros[10];        // plan parameters, stored and carried
    Medida_Laje Medidas[18];      // 0 calculation span, 1 total L1 + L2, 2 L1, 3 L2, ...
    Texto_Fixo<10> Apoio_A_Texto; // restraint at support A, as shown
    Texto_Fixo<10> Apoio_B_Texto;
    std::uint8_t Folga_2262[2];
    std::int32_t Apoio_A; // restraint at support A, percent
    std::int32_t Apoio_B;
    Texto_Fixo<10> Entrega_B_Texto; // bearing length at support B, m
    Texto_Fixo<10> Entrega_A_Texto;
    std::uint8_t Folga_2294[2];
    double Entrega_1; // bearing lengths (m), stored and carried
    double Entrega_2;
    Texto_Fixo<10> Alfa_Texto; // plan angles (degrees), stored and carried
    Texto_Fixo<10> Beta_Texto;
    std::uint8_t Folga_2334[2];
    double Alfa;
    double Beta;
    Texto_Fixo<50> Apoio_Nome[3]; // support labels
    std::uint8_t Folga_2505[3];
    Cargas_Tramo_1 Cargas_Tramo1;
    Cargas_Tramo_2 Cargas_Tramo2;
    double Reservado_3064;
    // The design options of the slab, in bytes that older files leave zero: zero everywhere reads
    // as a continuous design, unpropped construction and the limit L/400.
    std::int32_t Metodo_Dois_Tramos; // 0 continuous over the interior support, 1 simply supported spans
    std::int32_t Escorada;           // 0 unpropped construction, 1 propped
    std::int32_t Divisor_Flecha;     // n of the deflection limit L/n; 0 stands for 400
    std::uint8_t Reservado_3084[28];
    Texto_Fixo<30> Betonilha_Peso_Texto; // unit weight of the chosen screed, " %10.2f"
    std::uint8_t Folga_3143[1];
    double Betonilha_Peso; // kN/m2
    Texto_Fixo<30> Betonilha_Imagem;
    std::uint8_t Folga_3183[1];
    std::int32_t Betonilha_Tipo; // 1..12
    Texto_Fixo<30> Divisoria_Q_Texto;
    Texto_Fixo<30> Divisoria_Imagem_Grande;
    Texto_Fixo<30> Divisoria_Imagem;
    Texto_Fixo<50> Divisoria_Nome;
    std::uint8_t Folga_3332[4];
    double Divisoria_Peso_Tabela; // weight per m2 of wall proposed by the type table
    double Divisoria_Q;           // proposed partition load Q = height x P x Cr, kN/m2
    std::int32_t Divisoria_Tipo;  // 1..21
    Texto_Fixo<30> Divisoria_Altura_Texto;
    std::uint8_t Folga_3387[5];
    double Divisoria_Altura; // m
    Texto_Fixo<30> Divisoria_Peso_Texto;
    std::uint8_t Folga_3431[1];
    double Divisoria_Peso;            // weight per m2 of wall accepted by the user, kN/m2
    double Divisoria_Cr;              // 0.30, 0.35 or 0.40
    std::int32_t Divisoria_Cr_Indice; // 0, 1, 2
    Texto_Fixo<30> Transversal_Fc_Texto;
    std::uint8_t Folga_3483[5];
    double Transversal_Fc; // proposed transverse-wall line load, kN/m
    Texto_Fixo<30> Transversal_Imagem_Grande;
    Texto_Fixo<30> Transversal_Imagem;
    Texto_Fixo<50> Transversal_Nome;
    std::uint8_t Folga_3609[7];
    double Transversal_Peso_Tabela;
    std::int32_t Transversal_Tipo; // 1..21
    Texto_Fixo<30> Transversal_Alfa_Texto;
    std::uint8_t Folga_3659[5];
    double Reservado_3664;
    Texto_Fixo<30> Transversal_X1_Texto;
    std::uint8_t Folga_3703[1];
    double Transversal_X1; // distance of the wall from support A in span 1, m
    Texto_Fixo<30> Transversal_X2_Texto;
    std::uint8_t Folga_3743[1];
    double Transversal_X2; // distance of the wall in span 2, m
    Texto_Fixo<30> Reservado_3752;
    std::uint8_t Folga_3783[1];
    double Reservado_3784;
    Texto_Fixo<30> Transversal_Altura_Texto;
    std::uint8_t Folga_3823[1];
    double Transversal_Altura; // mean wall height, m
    Texto_Fixo<30> Transversal_Peso_Texto;
    std::uint8_t Folga_3863[1];
    double Transversal_Peso; // kN/m2
    Sobrecarga_Tramo_1 Sobrecarga_Tramo1;
    Sobrecarga_Tramo_2 Sobrecarga_Tramo2;
    Texto_Fixo<30> Reservado_4188;
    Texto_Fixo<30> Reservado_4219;
    std::uint8_t Folga_4250[6];
    double Reserva_Dim1;
    double Reserva_Dim2;
    std::int32_t Reservado_4272;
    std::uint8_t Folga_4276[4];
    double Espessura_Max; // height limits of the calculation manager, mm
    double Espessura_Min;
    Texto_Fixo<50> Espessura_Max_Texto;
    Texto_Fixo<50> Espessura_Min_Texto;
    Texto_Fixo<50> Solucao_VIGOTAN; // VIGOTAN text of the chosen floor type
    Texto_Fixo<50> Solucao_NUMEROV; // NUMEROV text of the chosen floor type
    Texto_Fixo<50> Solucao_Imagem;  // picture of the chosen type (printing folder)
    std::uint8_t Folga_4551[1];
    std::int32_t Solucao_Indice;  // highlighted row of the calculation manager
    Texto_Fixo<100> Solucao_Nome; // NOME of the chosen type, "Laje não escolhida" if none
    Texto_Fixo<20> Reservado_4657[6];
    Texto_Fixo<50> Codigo_Configuracao_Texto;
    std::uint8_t Folga_4834[2];
    std::int32_t Codigo_Configuracao_Copia;
    Bloco_Forma_Laje Bloco_Forma;
    std::uint8_t Reservado_5655[641];
    std::int32_t Seleccoes_Gestor[9]; // filter list indexes of the calculation manager
    std::uint8_t Reservado_6332[3308];
    Bloco_Pavimento Solucao_Textos; // floor type block of the chosen type
    std::uint8_t Reservado_10234[6];
};

inline constexpr std::size_t Tamanho_Registo_Laje = 10240;

static_assert(std::is_trivially_copyable_v<Registo_Laje> && std::is_standard_layout_v<Registo_Laje>);
static_assert(sizeof(Registo_Laje) == Tamanho_Registo_Laje);
static_assert(offsetof(Registo_Laje, Marca_Registo) == 0);
static_assert(offsetof(Registo_Laje, Codigo_Configuracao) == 4);
static_assert(offsetof(Registo_Laje, Configuracao_Nome) == 8);
static_assert(offsetof(Registo_Laje, Ficheiro) == 59);
static_assert(offsetof(Registo_Laje, Ficheiro_Visivel) == 315);
static_assert(offsetof(Registo_Laje, Data_Criacao) == 571);
static_assert(offsetof(Registo_Laje, Data_Alteracao) == 592);
static_assert(offsetof(Registo_Laje, Aceite) == 613);
static_assert(offsetof(Registo_Laje, Fabricante_Nome) == 614);
static_assert(offsetof(Registo_Laje, Estado_Texto) == 635);
static_assert(offsetof(Registo_Laje, Fabricante_Numero) == 656);
static_assert(offsetof(Registo_Laje, Identificacao) == 660);
static_assert(offsetof(Registo_Laje, Localizacao) == 711);
static_assert(offsetof(Registo_Laje, Designacao) == 762);
static_assert(offsetof(Registo_Laje, Observacao1) == 813);
static_assert(offsetof(Registo_Laje, Observacao2) == 864);
static_assert(offsetof(Registo_Laje, Observacao3) == 915);
static_assert(offsetof(Registo_Laje, Classe_Betao) == 968);
static_assert(offsetof(Registo_Laje, Classe_Aco) == 972);
static_assert(offsetof(Registo_Laje, Classe_Malha) == 976);
static_assert(offsetof(Registo_Laje, Betao_Texto) == 980);
static_assert(offsetof(Registo_Laje, Aco_Texto) == 1011);
static_assert(offsetof(Registo_Laje, Malha_Texto) == 1042);
static_assert(offsetof(Registo_Laje, Parametros_Texto) == 1073 && sizeof(Texto_Fixo<50>) == 51);
static_assert(offsetof(Registo_Laje, Parametros) == 1584);
static_assert(offsetof(Registo_Laje, Medidas) == 1664);
static_assert(offsetof(Registo_Laje, Apoio_A_Texto) == 2240);
static_assert(offsetof(Registo_Laje, Apoio_B_Texto) == 2251);
static_assert(offsetof(Registo_Laje, Apoio_A) == 2264);
static_assert(offsetof(Registo_Laje, Apoio_B) == 2268);
static_assert(offsetof(Registo_Laje, Entrega_B_Texto) == 2272);
static_assert(offsetof(Registo_Laje, Entrega_A_Texto) == 2283);
static_assert(offsetof(Registo_Laje, Entrega_1) == 2296);
static_assert(offsetof(Registo_Laje, Entrega_2) == 2304);
static_assert(offsetof(Registo_Laje, Alfa_Texto) == 2312);
static_assert(offsetof(Registo_Laje, Beta_Texto) == 2323);
static_assert(offsetof(Registo_Laje, Alfa) == 2336);
static_assert(offsetof(Registo_Laje, Beta) == 2344);
static_assert(offsetof(Registo_Laje, Apoio_Nome) == 2352);
static_assert(offsetof(Registo_Laje, Cargas_Tramo1) == 2508);
static_assert(offsetof(Registo_Laje, Cargas_Tramo2) == 2784);
static_assert(offsetof(Registo_Laje, Reservado_3064) == 3064);
static_assert(offsetof(Registo_Laje, Metodo_Dois_Tramos) == 3072 &&
              offsetof(Registo_Laje, Reservado_3084) == 3084);
static_assert(offsetof(Registo_Laje, Betonilha_Peso_Texto) == 3112);
static_assert(offsetof(Registo_Laje, Betonilha_Peso) == 3144);
static_assert(offsetof(Registo_Laje, Betonilha_Imagem) == 3152);
static_assert(offsetof(Registo_Laje, Betonilha_Tipo) == 3184);
static_assert(offsetof(Registo_Laje, Divisoria_Q_Texto) == 3188);
static_assert(offsetof(Registo_Laje, Divisoria_Imagem_Grande) == 3219);
static_assert(offsetof(Registo_Laje, Divisoria_Imagem) == 3250);
static_assert(offsetof(Registo_Laje, Divisoria_Nome) == 3281);
static_assert(offsetof(Registo_Laje, Divisoria_Peso_Tabela) == 3336);
static_assert(offsetof(Registo_Laje, Divisoria_Q) == 3344);
static_assert(offsetof(Registo_Laje, Divisoria_Tipo) == 3352);
static_assert(offsetof(Registo_Laje, Divisoria_Altura_Texto) == 3356);
static_assert(offsetof(Registo_Laje, Divisoria_Altura) == 3392);
static_assert(offsetof(Registo_Laje, Divisoria_Peso_Texto) == 3400);
static_assert(offsetof(Registo_Laje, Divisoria_Peso) == 3432);
static_assert(offsetof(Registo_Laje, Divisoria_Cr) == 3440);
static_assert(offsetof(Registo_Laje, Divisoria_Cr_Indice) == 3448);
static_assert(offsetof(Registo_Laje, Transversal_Fc_Texto) == 3452);
static_assert(offsetof(Registo_Laje, Transversal_Fc) == 3488);
static_assert(offsetof(Registo_Laje, Transversal_Imagem_Grande) == 3496);
static_assert(offsetof(Registo_Laje, Transversal_Imagem) == 3527);
static_assert(offsetof(Registo_Laje, Transversal_Nome) == 3558);
static_assert(offsetof(Registo_Laje, Transversal_Peso_Tabela) == 3616);
static_assert(offsetof(Registo_Laje, Transversal_Tipo) == 3624);
static_assert(offsetof(Registo_Laje, Transversal_Alfa_Texto) == 3628);
static_assert(offsetof(Registo_Laje, Reservado_3664) == 3664);
static_assert(offsetof(Registo_Laje, Transversal_X1_Texto) == 3672);
static_assert(offsetof(Registo_Laje, Transversal_X1) == 3704);
static_assert(offsetof(Registo_Laje, Transversal_X2_Texto) == 3712);
static_assert(offsetof(Registo_Laje, Transversal_X2) == 3744);
static_assert(offsetof(Registo_Laje, Reservado_3752) == 3752);
static_assert(offsetof(Registo_Laje, Reservado_3784) == 3784);
static_assert(offsetof(Registo_Laje, Transversal_Altura_Texto) == 3792);
static_assert(offsetof(Registo_Laje, Transversal_Altura) == 3824);
static_assert(offsetof(Registo_Laje, Transversal_Peso_Texto) == 3832);
static_assert(offsetof(Registo_Laje, Transversal_Peso) == 3864);
static_assert(offsetof(Registo_Laje, Sobrecarga_Tramo1) == 3872);
static_assert(offsetof(Registo_Laje, Sobrecarga_Tramo2) == 4028);
static_assert(offsetof(Registo_Laje, Reservado_4188) == 4188);
static_assert(offsetof(Registo_Laje, Reservado_4219) == 4219);
static_assert(offsetof(Registo_Laje, Reserva_Dim1) == 4256);
static_assert(offsetof(Registo_Laje, Reserva_Dim2) == 4264);
static_assert(offsetof(Registo_Laje, Reservado_4272) == 4272);
static_assert(offsetof(Registo_Laje, Espessura_Max) == 4280);
static_assert(offsetof(Registo_Laje, Espessura_Min) == 4288);
static_assert(offsetof(Registo_Laje, Espessura_Max_Texto) == 4296);
static_assert(offsetof(Registo_Laje, Espessura_Min_Texto) == 4347);
static_assert(offsetof(Registo_Laje, Solucao_VIGOTAN) == 4398);
static_assert(offsetof(Registo_Laje, Solucao_NUMEROV) == 4449);
static_assert(offsetof(Registo_Laje, Solucao_Imagem) == 4500);
static_assert(offsetof(Registo_Laje, Solucao_Indice) == 4552);
static_assert(offsetof(Registo_Laje, Solucao_Nome) == 4556);
static_assert(offsetof(Registo_Laje, Reservado_4657) == 4657 && sizeof(Texto_Fixo<20>) == 21);
static_assert(offsetof(Registo_Laje, Codigo_Configuracao_Texto) == 4783);
static_assert(offsetof(Registo_Laje, Codigo_Configuracao_Copia) == 4836);
static_assert(offsetof(Registo_Laje, Bloco_Forma) == 4840);
static_assert(offsetof(Registo_Laje, Reservado_5655) == 5655);
static_assert(offsetof(Registo_Laje, Seleccoes_Gestor) == 6296);
static_assert(offsetof(Registo_Laje, Reservado_6332) == 6332);
static_assert(offsetof(Registo_Laje, Solucao_Textos) == 9640);
static_assert(offsetof(Registo_Laje, Reservado_10234) == 10234);

// Calls f with the load group (or the imposed-load group) of span 1 or 2; the two spans' groups
// are different types only because of their alignment gap.
template <class Registo, class F> decltype(auto) Com_Cargas_Tramo(Registo& r, int tramo, F&& f) {
    return tramo == 2 ? f(r.Cargas_Tramo2) : f(r.Cargas_Tramo1);
}
template <class Registo, class F> decltype(auto) Com_Sobrecarga_Tramo(Registo& r, int tramo, F&& f) {
    return tramo == 2 ? f(r.Sobrecarga_Tramo2) : f(r.Sobrecarga_Tramo1);
}

// ---------------------------------------------------------------------------------------------
// New record

// What the defaults of a new record take from the program's settings.
struct Parametros_Registo_Novo {
    std::filesystem::path Caminho_Trabalho; // working folder of the projects
    std::string Fabricante_Numero = "0";    // first value of N_Fabricante (number text)
    std::string Fabricante_Nome;            // second value of N_Fabricante (Windows-1252)
    std::chrono::year_month_day Data;       // creation date
};

// The file name of a new, never saved project, inside the working folder.
inline constexpr std::string_view Nome_Laje_Nova = "Laje_No_Nome.Orvalis";

// Manufacturer numbers run from 1 to 40; anything else (0, a bad text) falls back to 1.
int Numero_Fabricante_Valido(long long numero);
int Numero_Fabricante_De_Texto(std::string_view texto);

// Short date, "dd-mm-yyyy".
std::string Data_Curta(std::chrono::year_month_day data);
// Today's date in the local time zone.
std::chrono::year_month_day Data_De_Hoje();

// The record every new slab starts from: every default of the record, with the dates, the
// default file name and the manufacturer taken from the parameters.
Registo_Laje Registo_Laje_Novo(const Parametros_Registo_Novo& parametros);

// Stores a path in Ficheiro (cut to 255 characters) and copies it to Ficheiro_Visivel.
void Marcar_Ficheiro(Registo_Laje& laje, const std::filesystem::path& caminho);

// What the slab editor shows on its path label.
std::string Rotulo_Caminho(const Registo_Laje& laje);

// ---------------------------------------------------------------------------------------------
// Project files

// Reads one record from a project file. Anything but a readable file of exactly 10240 bytes is
// refused with a Portuguese message, and `laje` is left as it was.
Resultado Ler_Laje(const std::filesystem::path& caminho, Registo_Laje& laje);
// The same check on bytes already in memory.
Resultado Ler_Laje_Memoria(const void* dados, std::size_t tamanho, Registo_Laje& laje);

// Writes the record as the whole content of the file, safely (complete new file or old file).
Resultado Escrever_Laje(const std::filesystem::path& caminho, const Registo_Laje& laje);

// The clone of a slab for a second window: the manufacturer number becomes the current one, and
// when that differs from the slab's own, the chosen slab type no longer applies.
Registo_Laje Registo_Clone(const Registo_Laje& laje, int numero_fabricante_actual);
// Writes the clone to the clone file (created or replaced).
Resultado Criar_Clone(const std::filesystem::path& ficheiro_clone, const Registo_Laje& laje,
                      int numero_fabricante_actual);
// Reads the clone file into `laje` and then empties and deletes it. A missing or damaged clone
// leaves `laje` unchanged; a damaged one is deleted as well.
Resultado Ver_Clone(const std::filesystem::path& ficheiro_clone, Registo_Laje& laje);

// Texts of the open and save dialogs of the slab editor.
inline constexpr std::string_view Titulo_Abrir_Laje = "Abrir Ficheiro (Tarsa Lajes Mistas )";
inline constexpr std::string_view Filtro_Abrir_Laje = "Tarsa ( Tarsa  Calculator )|*.Orvalis";
inline constexpr std::string_view Titulo_Guardar_Laje = "Salvar para Ficheiro";
inline constexpr std::string_view Filtro_Guardar_Laje = " Ficheiro (Orvalis Lajes Mistas )|*.Orvalis";

// A question for the program's dialog (texts in UTF-8; colour as 0x00BBGGRR; the font of these
// questions is Verdana bold, white).
struct Pedido_Dialogo {
    std::string Titulo;
    std::string Mensagem;
    T_Botoes Botoes = T_Botoes::BSIM_NAO;
    T_Tipo Tipo = T_Tipo::TConfirmacao;
    std::uint32_t Cor_Fundo = 0;
};

// What saving needs from the window: the save dialog and the question dialog.
class Interface_Gravacao {
public:
    virtual ~Interface_Gravacao() = default;
    // Save dialog (title Titulo_Guardar_Laje, filter Filtro_Guardar_Laje) opened in the given
    // folder; nothing when the user cancels.
    virtual std::optional<std::filesystem::path>
    Escolher_Ficheiro(const std::filesystem::path& pasta_inicial) = 0;
    // The program's dialog; returns Resultado_Sim, Resultado_Nao or Resultado_Cancelar.
    virtual int Perguntar(const Pedido_Dialogo& pedido) = 0;
};

// The file side of a slab editor: which file the project belongs to ("Nil" until it is opened or
// saved) and the request to save under another name.
//
// Saving always goes to the file the project was opened from or last saved to, never to the path
// recorded inside the project (Ficheiro): a project file received from someone else records a path
// on their machine, which may name any file here. Ficheiro and Ficheiro_Visivel are brought up to
// date with the real path on every save.
class Estado_Ficheiro_Laje {
public:
    explicit Estado_Ficheiro_Laje(std::filesystem::path caminho_trabalho);

    // Empty until the project is opened or saved.
    const std::filesystem::path& Ficheiro_Actual() const { return Actual; }
    // The current file name as the editor knows it: "Nil" for a project never opened nor saved.
    std::string Nome_Actual() const;

    void Pedir_Guardar_Como() { Guardar_Como = true; }
    bool Guardar_Como_Pedido() const { return Guardar_Como; }

    // Reads the file into `laje`; on success it becomes the current file.
    Resultado Abrir(const std::filesystem::path& caminho, Registo_Laje& laje);

    // Saves `laje`. A project without a current file, or with a "save as" request, asks for a
    // path (the request is cleared) and, when that file exists, whether to overwrite it; refusing
    // leaves the existing file as it was. Otherwise the current file is rewritten without asking.
    // Ficheiro, Ficheiro_Visivel and the current file change only when the file was written.
    // A cancelled dialog or a refused overwrite fails without a message; a write that failed says
    // why.
    Resultado Guardar_Laje(Registo_Laje& laje, Interface_Gravacao& interface);

private:
    std::filesystem::path Caminho_Trabalho;
    std::filesystem::path Actual;
    bool Guardar_Como = false;
};

// The overwrite question of a save.
Pedido_Dialogo Pergunta_Gravar_Por_Cima(const std::filesystem::path& caminho);

} // namespace orvalis
