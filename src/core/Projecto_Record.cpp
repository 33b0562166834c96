#include "core/Projecto_Record.hpp"

#include "core/Codificacao.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/UN_Funcoes.hpp"
#include "loads/Tabelas_Cargas.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

namespace orvalis {

namespace fs = std::filesystem;

int Numero_Fabricante_Valido(long long numero) {
    return numero >= 1 && numero <= 40 ? static_cast<int>(numero) : 1;
}

int Numero_Fabricante_De_Texto(std::string_view texto) {
    const double numero = Ler_Numero(texto);
    if (numero != std::trunc(numero) || std::fabs(numero) > 1e6) return 1;
    return Numero_Fabricante_Valido(static_cast<long long>(numero));
}

std::string Data_Curta(std::chrono::year_month_day data) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02u-%02u-%04d", static_cast<unsigned>(data.day()),
                  static_cast<unsigned>(data.month()), static_cast<int>(data.year()));
    return texto;
}

std::chrono::year_month_day Data_De_Hoje() {
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
    localtime_r(&agora, &local);
    return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

namespace {

// Paths are UTF-8 on this system; the record keeps Windows-1252 texts.
std::string Caminho_Win1252(const fs::path& caminho) {
    return Utf8_Para_Win1252(caminho.string());
}

void Predefinir_Cargas(auto& g, std::int32_t inteiro1, std::int32_t inteiro2) {
    g.Reservado_Inteiro1 = inteiro1;
    g.Reservado_Inteiro2 = inteiro2;
    g.PP_Texto = " A Calcular pela Escolha ";
    g.Reservado_Texto1 = " 2 ";
    g.Pr_Texto = " 2.5";
    g.Pd_Texto = " 0";
    g.Pt_Texto = " 0";
    g.Reservado_Texto2 = " Extra_S";
    g.Reservado_Texto3 = " Acidental_S";
    g.Reservado_Valor1 = 0;
    g.Reservado_Valor2 = 2.0;
    g.Pr = 2.5;
    g.Pd = 0;
    g.Pt = 0;
    g.Reservado_Valor3 = 0;
}

void Predefinir_Sobrecarga(auto& g) {
    g.Categoria = "Compartimentos  : para uso Privado";
    g.Q_Texto = "2.0 kN";
    g.Q = 2.0;
    g.Psi1_Texto = "0.3";
    g.Psi1 = 0.3;
    g.Categoria_Indice = 3;
}

void Predefinir_Bloco_Forma(Bloco_Forma_Laje& b) {
    std::memset(b.Marcas, 1, sizeof b.Marcas);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const double v = i == j ? 1.0 : 0.0;
            b.Coeficientes_A[i][j] = v;
            b.Coeficientes_B[i][j] = v;
            b.Coeficientes_C[i][j] = v;
        }
    b.Formulas[0] = "M = p * L^2 / 8";
    b.Formulas[1] = "V = p * L / 2";
    b.Formulas[2] = "f = 5 * p * L^4 / (384 * EI)";
    b.Formulas[3] = "R = p * L / 2";
}

} // namespace

Registo_Laje Registo_Laje_Novo(const Parametros_Registo_Novo& p) {
    Registo_Laje r{}; // every gap and unnamed byte zero

    r.Marca_Registo = 1;
    r.Codigo_Configuracao = 101;
    r.Configuracao_Nome = "Rectangular Y";
    r.Ficheiro = Caminho_Win1252(p.Caminho_Trabalho / Nome_Laje_Nova);
    r.Ficheiro_Visivel = " - Ficheiro Novo - " + r.Ficheiro.Win1252();
    const std::string hoje = Data_Curta(p.Data);
    r.Data_Criacao = hoje;
    r.Data_Alteracao = hoje;
    r.Aceite = 0;
    r.Fabricante_Nome = p.Fabricante_Nome;
    r.Estado_Texto = " A fazer ";
    r.Fabricante_Numero = Numero_Fabricante_De_Texto(p.Fabricante_Numero);
    r.Identificacao = " Laje do Piso 1 ";
    r.Localizacao.Escrever_Utf8(" Lisboa ");
    r.Designacao.Escrever_Utf8(" Habitação Unifamiliar ");
    r.Observacao1.Escrever_Utf8(" Observação 1 ");
    r.Observacao2.Escrever_Utf8(" Observação 2 ");
    r.Observacao3.Escrever_Utf8(" Observação 3 ");

    r.Classe_Betao = 2;
    r.Classe_Aco = 1;
    r.Classe_Malha = 2;
    r.Betao_Texto = "C20/B25";
    r.Aco_Texto = "A400";
    r.Malha_Texto = "A500";

    static constexpr std::string_view parametros_texto[10] = {" 3.4 ", " 0 ", " 3 ", " 3 ", " 2 ",
                                                              " 2 ",   " 1 ", " 1 ", " 1 ", " 1 "};
    static constexpr double parametros[10] = {3.4, 0, 3, 3, 2, 2, 1, 1, 1, 1};
    for (int k = 0; k < 10; ++k) {
        r.Parametros_Texto[k] = parametros_texto[k];
        r.Parametros[k] = parametros[k];
    }
    for (auto& m : r.Medidas) {
        m.Texto = "3.40";
        m.Valor = 3.4;
    }

    r.Apoio_A_Texto = " 0 %";
    r.Apoio_B_Texto = " 0 %";
    r.Apoio_A = 0;
    r.Apoio_B = 0;
    r.Entrega_B_Texto = "0.15";
    r.Entrega_A_Texto = "0.15";
    r.Entrega_1 = 0.15;
    r.Entrega_2 = 0.15;
    r.Alfa_Texto = "  0.0 ";
    r.Beta_Texto = " 90.0 ";
    r.Alfa = 0;
    r.Beta = 90;
    r.Apoio_Nome[0] = "S1";
    r.Apoio_Nome[1] = "S2";
    r.Apoio_Nome[2] = "S3";

    Predefinir_Cargas(r.Cargas_Tramo1, 1, 2);
    Predefinir_Cargas(r.Cargas_Tramo2, 0, 0);
    r.Reservado_3064 = 0;

    r.Betonilha_Peso_Texto = "2.58";
    r.Betonilha_Peso = 2.58;
    r.Betonilha_Imagem = "1.KORMOP";
    r.Betonilha_Tipo = 1;

    // The partition wall of a new slab: a 10 cm block wall (type 12) 2.70 m high with Cr 30 %, its
    // weight that of the wall table, and the load it proposes worked out by the window's rule
    // Q = height x P x Cr (2.70 x 1.50 x 0.30 = 1.22 kN/m2).
    constexpr int tipo_divisoria = 12;
    const double peso_divisoria = Ler_Numero(Tabela_Paredes[tipo_divisoria - 1].Peso_Texto);
    r.Divisoria_Imagem_Grande = "PD2_2.KORMOP";
    r.Divisoria_Imagem = "PD2_2.KORMOP";
    r.Divisoria_Nome = "Bloco 500x100x200";
    r.Divisoria_Peso_Tabela = peso_divisoria;
    r.Divisoria_Tipo = tipo_divisoria;
    r.Divisoria_Altura_Texto = "2.70";
    r.Divisoria_Altura = 2.7;
    r.Divisoria_Peso_Texto = "";
    r.Divisoria_Peso = peso_divisoria;
    r.Divisoria_Cr = Valores_Cr[0];
    r.Divisoria_Cr_Indice = 0;
    r.Divisoria_Q_Texto = Sem_Espacos(Numero_Texto2(r.Divisoria_Altura * peso_divisoria * r.Divisoria_Cr));
    r.Divisoria_Q = Ler_Numero(r.Divisoria_Q_Texto.Ver());

    r.Transversal_Fc_Texto = "7.02";
    r.Transversal_Fc = 7.02;
    r.Transversal_Imagem_Grande = "PT2_2.KORMOP";
    r.Transversal_Imagem = "PT2_2.KORMOP";
    r.Transversal_Nome = "Bloco  500x100x200";
    r.Transversal_Peso_Tabela = 2.6;
    r.Transversal_Tipo = 12;
    r.Transversal_Alfa_Texto = "0";
    r.Reservado_3664 = 0;
    r.Transversal_X1_Texto = "0.00";
    r.Transversal_X1 = 0;
    r.Transversal_X2_Texto = "";
    r.Transversal_X2 = 0;
    r.Reservado_3752 = "0.00";
    r.Reservado_3784 = 0;
    r.Transversal_Altura_Texto = "2.70";
    r.Transversal_Altura = 2.7;
    r.Transversal_Peso_Texto = "";
    r.Transversal_Peso = 2.6;

    Predefinir_Sobrecarga(r.Sobrecarga_Tramo1);
    Predefinir_Sobrecarga(r.Sobrecarga_Tramo2);
    r.Reservado_4188 = "0";
    r.Reservado_4219 = "0";
    r.Reserva_Dim1 = 0;
    r.Reserva_Dim2 = 0;
    r.Reservado_4272 = 1;

    r.Espessura_Max = 0;
    r.Espessura_Min = 0;
    r.Espessura_Max_Texto = "150";
    r.Espessura_Min_Texto = "220";
    r.Solucao_VIGOTAN = "P3";
    r.Solucao_NUMEROV = "1..1";
    r.Solucao_Imagem = "0";
    r.Solucao_Indice = 0;
    r.Solucao_Nome = "Orvalis";
    static constexpr std::string_view reservados[6] = {" 15 Cm",   " 22 Cm", " Vigota P3",
                                                       " 1 ... 1", " ",      " "};
    for (int k = 0; k < 6; ++k)
        r.Reservado_4657[k] = reservados[k];
    r.Codigo_Configuracao_Texto = "101";
    r.Codigo_Configuracao_Copia = 101;
    Predefinir_Bloco_Forma(r.Bloco_Forma);
    // Seleccoes_Gestor and Solucao_Textos stay zero: no filters chosen, no floor type chosen.
    // The total length and the span for calculation follow the two 3.40 m spans.
    Acertar_Comprimentos(r);
    return r;
}

void Marcar_Ficheiro(Registo_Laje& laje, const fs::path& caminho) {
    laje.Ficheiro = Caminho_Win1252(caminho);
    laje.Ficheiro_Visivel = laje.Ficheiro.Ver();
}

std::string Rotulo_Caminho(const Registo_Laje& laje) {
    return "(Path) " + laje.Ficheiro_Visivel.Utf8();
}

namespace {
constexpr std::string_view Descricao_Projecto = "projecto de laje";
}

Resultado Ler_Laje(const fs::path& caminho, Registo_Laje& laje) {
    return Ler_Registo_Fixo(caminho, &laje, sizeof laje, Descricao_Projecto);
}

Resultado Ler_Laje_Memoria(const void* dados, std::size_t tamanho, Registo_Laje& laje) {
    if (dados == nullptr || tamanho != sizeof laje)
        return Resultado::Falha("Os dados não são um " + std::string(Descricao_Projecto) + " válido: têm " +
                                std::to_string(tamanho) + " bytes em vez de " + std::to_string(sizeof laje) +
                                ".");
    std::memcpy(&laje, dados, sizeof laje);
    return Resultado::Feito();
}

Resultado Escrever_Laje(const fs::path& caminho, const Registo_Laje& laje) {
    return Gravar_Registo_Fixo(caminho, &laje, sizeof laje);
}

Registo_Laje Registo_Clone(const Registo_Laje& laje, int numero_fabricante_actual) {
    Registo_Laje clone = laje;
    clone.Fabricante_Numero = numero_fabricante_actual;
    if (numero_fabricante_actual != laje.Fabricante_Numero) {
        // The chosen type came from another manufacturer's catalogue.
        clone.Solucao_Nome.Escrever_Utf8("Laje não escolhida");
        clone.Solucao_Imagem = "nil";
    }
    return clone;
}

Resultado Criar_Clone(const fs::path& ficheiro_clone, const Registo_Laje& laje,
                      int numero_fabricante_actual) {
    const Registo_Laje clone = Registo_Clone(laje, numero_fabricante_actual);
    return Escrever_Laje(ficheiro_clone, clone);
}

Resultado Ver_Clone(const fs::path& ficheiro_clone, Registo_Laje& laje) {
    std::error_code erro;
    if (!fs::exists(fs::symlink_status(ficheiro_clone, erro)))
        return Resultado::Falha("O ficheiro " + Caminho_Entre_Aspas(ficheiro_clone) + " não existe.");
    Resultado r = Ler_Laje(ficheiro_clone, laje);
    // The clone is used once: emptied, then deleted, whether it could be read or not.
    if (fs::is_regular_file(fs::symlink_status(ficheiro_clone, erro)))
        fs::resize_file(ficheiro_clone, 0, erro);
    fs::remove(ficheiro_clone, erro);
    return r;
}

// ---------------------------------------------------------------------------------------------

Pedido_Dialogo Pergunta_Gravar_Por_Cima(const fs::path& caminho) {
    Pedido_Dialogo p;
    p.Titulo = "ATENÇÃO !!!";
    p.Mensagem = " Ficheiro " + caminho.string() + "  já existente. Quer gravar por cima ? ";
    p.Botoes = T_Botoes::BSIM_NAO;
    p.Tipo = T_Tipo::TInformacao;
    p.Cor_Fundo = 150u | (150u << 8) | (150u << 16);
    return p;
}

Estado_Ficheiro_Laje::Estado_Ficheiro_Laje(fs::path caminho_trabalho)
    : Caminho_Trabalho(std::move(caminho_trabalho)) {}

std::string Estado_Ficheiro_Laje::Nome_Actual() const {
    return Actual.empty() ? std::string("Nil") : Actual.string();
}

Resultado Estado_Ficheiro_Laje::Abrir(const fs::path& caminho, Registo_Laje& laje) {
    Resultado r = Ler_Laje(caminho, laje);
    if (r) Actual = caminho;
    return r;
}

Resultado Estado_Ficheiro_Laje::Guardar_Laje(Registo_Laje& laje, Interface_Gravacao& interface) {
    fs::path destino = Actual;
    if (destino.empty() || Guardar_Como) {
        Guardar_Como = false;
        const auto escolhido = interface.Escolher_Ficheiro(Caminho_Trabalho);
        if (!escolhido || escolhido->empty()) return Resultado::Desistencia();
        std::error_code erro;
        if (fs::exists(*escolhido, erro) &&
            interface.Perguntar(Pergunta_Gravar_Por_Cima(*escolhido)) != Resultado_Sim)
            return Resultado::Desistencia();
        destino = *escolhido;
    }
    // The record on disk names the file it really is in.
    Registo_Laje gravado = laje;
    Marcar_Ficheiro(gravado, destino);
    const Resultado r = Escrever_Laje(destino, gravado);
    if (!r) return r;
    laje = gravado;
    Actual = destino;
    return Resultado::Feito();
}

} // namespace orvalis
