#include "catalogue/Textos_Cartoes.hpp"

#include "core/Codificacao.hpp"
#include "core/UN_Funcoes.hpp"

namespace orvalis {
namespace {

// Numbers of the cards: width 8, two decimals unless a line says otherwise.
std::string N(double v, int decimais = 2) {
    return Formatar_Fixo(v, 8, decimais);
}

Texto_Cartao Verificacao(std::string cabecalho, bool passa, int nivel) {
    Texto_Cartao t;
    t.Cabecalho = std::move(cabecalho);
    t.Faixa = passa ? Faixa_Cartao::Passa : Faixa_Cartao::Falha;
    t.Passa = passa;
    t.Nivel = nivel;
    return t;
}

} // namespace

Textos_Cartoes Escrever_Cartoes(const TPavimento& tipo, const Cartoes_Tipo& c) {
    const Veredicto_Tipo& v = c.Veredicto;
    Textos_Cartoes t;
    t.Nome = tipo.Texto_Utf8(Campo_Pavimento::NOME);
    t.Vigota = tipo.Texto_Utf8(Campo_Pavimento::VIGOTAN);

    t.Resistencia = Verificacao(" E.L. de Resistência", v.Passa_Resistencia, v.Nivel_Resistencia);
    t.Resistencia.Cabecalho_Realcado = v.Passa_Resistencia;
    t.Resistencia.Linhas = {
        {"Ved ( max)", N(c.Ved_Max), " kN /m "},       {"VRd", N(c.VRd), " kN /m "},
        {"Med( + ) Max ", N(v.Med_Mais), " kN.m/m "},  {"MRd + ", N(c.MRd_Mais), " kN.m/m "},
        {"Med( - ) Max ", N(v.Med_Menos), " kN.m/m "}, {"MRd -  ", N(c.MRd_Menos), " kN.m/m "},
    };

    t.Corte = Verificacao(" E.L. de ( Transverso e Corte H )", v.Passa_Corte, v.Nivel_Corte);
    t.Corte.Linhas = {
        {"VL1Rd", N(c.VL1Rd), " (1/ls) kN /m "}, {"VL2Rd", N(c.VL2Rd), " kN /m "},
        {"LS (m)", N(v.LSmax), "  m "},          {"Ved", N(v.Vmax), " kN /m "},
        {"VLRD", N(v.VlRd), " kN /m "},
    };

    t.Flecha = Verificacao(" E.L. de Deformação", v.Passa_Flecha, v.Nivel_Flecha);
    t.Flecha.Linhas = {
        {" L/400", N(c.Limite_400), " mm "},
        {" L/300", N(c.Limite_300), " mm "},
        {" L/250", "=" + N(c.Limite_250), " mm "},
        {" Dy", N(c.Dy), " mm "},
    };

    t.Vibracao.Cabecalho = " E.L. Vibração ( Dinâmica )";
    t.Vibracao.Faixa = Faixa_Cartao::Vibracao;
    t.Vibracao.Linhas = {
        {"FREQUÊNCIA", "", ""},
        {"f =", N(c.Frequencia), " Hz "},
        {"Massa Modal", "", ""},
        {"M =", N(c.Massa_Modal, 0), " kg "},
    };

    const auto campo = [&tipo](Campo_Pavimento k) { return ": " + tipo.Texto_Utf8(k); };
    t.Mecanicos.Cabecalho = "Dados Mecânicos :";
    t.Mecanicos.Linhas = {
        {" MRd", campo(Campo_Pavimento::MRD), "( kN m /m )"},
        {" VRd", campo(Campo_Pavimento::VRD), "( kN   /m )"},
        {" MRD-", campo(Campo_Pavimento::MRDN), "( kN m /m )"},
        {" EImédio", campo(Campo_Pavimento::EI), "( kN m2/m )"},
    };

    t.Geometricos.Cabecalho = "Dados Geométricos :";
    t.Geometricos.Linhas = {
        {"Altura       ", campo(Campo_Pavimento::ALTURA), "( mm )"},
        {"Acima Chapa  ", ": " + Formatar_Fixo(c.Acima_Chapa, 0, 0), "( mm )"},
        {"Entre nervura", ": 205", "( mm )"},
        {"Peso Próprio ", campo(Campo_Pavimento::PESOM2), "( kN / m2)"},
    };

    t.Informacao.Cabecalho = "Informação:";
    t.Informacao.Linhas = {
        {"Escoramento   ( Vao Max. ) Livre ", ": " + N(c.Escoramento), " metros "},
        {"Peso Chapa    : ", N(c.Peso_Chapa), " kg / m2 Laje"},
        {"Volume de Betão :", std::to_string(c.Volume_Betao), "   Litros / m2 "},
        // Beside the table's propping distance, the one computed for the sheet alone: one span,
        // then continuous over two spans.
        {"Calculado (1 | 2 vãos)",
         c.Construcao ? ": " + Formatar_Fixo(c.Construcao->Um_Tramo.Vao, 0, 2) + " | " +
                            Formatar_Fixo(c.Construcao->Dois_Tramos.Vao, 0, 2)
                      : std::string(": -"),
         " metros "},
    };

    t.Linha_Betao = Win1252_Para_Utf8(c.Linha_Betao);
    t.Linha_Apoio_Central = Win1252_Para_Utf8(c.Linha_Apoio_Central);
    t.Linha_Chapa = Win1252_Para_Utf8(c.Linha_Chapa);
    return t;
}

} // namespace orvalis
